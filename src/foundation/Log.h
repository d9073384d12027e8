#pragma once
// One Log object is one log line.  It holds the process-wide log mutex while it
// lives, so lines of different threads never interleave; text is written to
// each sink as it is added, and the destructor ends the line.
//
// Levels: 0 most important (console) .. 3 debug.  Modes: 0 text without line
// end, 1 ordinary line, 2 in-place console line, 3 in-place console line that
// the recording sinks receive as an ordinary line.

#include <cstdint>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "foundation/TextOf.h"

class Log {
 public:
  // The levels: what the user must see on the console, notable events that
  // belong in the mail, ordinary information, debug detail.
  enum { LEVEL_CONSOLE = 0, LEVEL_NOTABLE = 1, LEVEL_INFO = 2, LEVEL_DEBUG = 3 };

  Log(int level, bool lineEnd);
  Log(int level, int mode);
  ~Log();
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;

  template <class T>
  Log& operator<<(const T& value) {
    put(textof::of(value));
    return *this;
  }
  Log& operator<<(double value);
  Log& operator<<(float value) { return *this << static_cast<double>(value); }
  Log& operator<<(std::ostream& (*manip)(std::ostream&));
  Log& operator<<(const std::vector<std::string>& items);

  // False when a line of that level reaches no sink: callers may then skip
  // building costly text.
  static bool wanted(int level) {
    return level <= consoleLevel || level <= fileLevel || level <= summaryLevel || level <= consoleBufferLevel;
  }

  void put(const std::string& text);
  void putRaw(const char* bytes, size_t length);

  // Opens (or switches to) the log file; text logged before is copied into it.
  static void open(const std::string& name, bool truncate);
  static std::string fileName();
  static bool consoleInPlaceAllowed();
  // Text kept for the notification mail (levels up to summaryLevel): at
  // most its first and its last 512 KiB, with a note of how many lines
  // and bytes were left out between them.
  static std::string summaryText();

  // Settings: plain values, written by their owners before threads start.
  static int consoleLevel;
  static int fileLevel;
  static int summaryLevel;
  static int consoleBufferLevel;
  static bool inPlaceConsole;
  static int nestingDepth;

  // The web log view: a console buffer that lives as long as this object.
  class ConsoleMessages {
   public:
    ConsoleMessages();
    ~ConsoleMessages();
    std::string get_log(uint64_t maximum);
    std::string getNew();
    std::string getAll();

   private:
    uint64_t readPos = 0;
    int64_t filePos = 0;
  };

  // Raises the nesting depth for the life of the object; restored on every exit.
  class Nesting {
   public:
    Nesting() { ++nestingDepth; }
    ~Nesting() { --nestingDepth; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
  };

 private:
  void begin();
  void console(const char* data, size_t n);
  void record(const std::string& text);

  int level;
  int mode;
  uint64_t total = 0;
  std::unique_lock<std::recursive_mutex> lock_;
};
