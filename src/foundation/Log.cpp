#include "foundation/Log.h"

#include <fcntl.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <sstream>
#include <string_view>

#include "foundation/SourceUrl.h"
#include "messages/Messages.h"

namespace {

// Process-wide state of the log; all of it is guarded by logMutex().
struct LogState {
  bool atLineStart = true;
  uint64_t lastInPlaceLength = 0;
  int fd = -1;
  bool opened = false;  // Log::open was called: file text no longer goes to the early buffer
  std::string fileName;
  std::string earlyBuffer;
  // The summary for the mail: its first kSummaryPart bytes, then the
  // last lines (from kSummaryPart to twice that); what falls between is
  // counted, not kept.
  std::string summary;
  std::string summaryTail;
  uint64_t summaryLeftOutBytes = 0;
  uint64_t summaryLeftOutLines = 0;
  std::string* consoleBuffer = nullptr;
  std::string cachedLocale;
  bool cachedAnswer = false;
  bool cacheValid = false;
};

std::recursive_mutex& logMutex() {
  static std::recursive_mutex* m = new std::recursive_mutex;  // never destroyed: lines may be logged at exit
  return *m;
}

LogState& state() {
  static LogState* s = new LogState;
  return *s;
}

uint64_t codePoints(const std::string& s) {
  uint64_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

void writeAll(int fd, const char* data, size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, data, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return;  // a log that cannot be written loses its text silently
    }
    data += w;
    n -= static_cast<size_t>(w);
  }
}

std::string timeStamp() {
  struct timeval tv;
  gettimeofday(&tv, nullptr);
  struct tm tm;
  localtime_r(&tv.tv_sec, &tm);
  char buf[64];
  std::snprintf(buf, sizeof buf, "[%04d-%02d-%02d %02d:%02d:%02d.%06ld] ", tm.tm_year + 1900, tm.tm_mon + 1,
                tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<long>(tv.tv_usec));
  return buf;
}

void logNotice(int level, const std::string& line) { Log(level, true) << line; }

// Half of what the summary keeps at most: a run that logs a line for each
// of millions of entries still mails a bounded summary.
constexpr size_t kSummaryPart = 512 * 1024;

void addToSummary(LogState& s, const std::string& text) {
  if (s.summaryTail.empty() && s.summary.size() + text.size() <= kSummaryPart) {
    s.summary += text;
    return;
  }
  s.summaryTail += text;
  if (s.summaryTail.size() <= 2 * kSummaryPart) return;
  // Down to the last kSummaryPart bytes, from a line's start.
  size_t cut = s.summaryTail.size() - kSummaryPart;
  const size_t lineEnd = s.summaryTail.find('\n', cut);
  if (lineEnd != std::string::npos) cut = lineEnd + 1;
  s.summaryLeftOutBytes += cut;
  s.summaryLeftOutLines += static_cast<uint64_t>(std::count(s.summaryTail.begin(), s.summaryTail.begin() + cut, '\n'));
  s.summaryTail.erase(0, cut);
}

// The message catalogue hands its own notices to the log; those it made
// before are written now.  Called wherever the log is first used (and at
// start-up), never with the log mutex held, so no line is cut in two.
void takeCatalogueNotices() {
  static std::atomic<bool> taken{false};
  if (!taken.exchange(true)) Messages::setLogSink(&logNotice);
}

const bool noticesTakenAtStart = (takeCatalogueNotices(), true);

}  // namespace

int Log::consoleLevel = Log::LEVEL_CONSOLE;
int Log::fileLevel = Log::LEVEL_INFO;
int Log::summaryLevel = Log::LEVEL_NOTABLE;
int Log::consoleBufferLevel = Log::LEVEL_CONSOLE;
bool Log::inPlaceConsole = false;
int Log::nestingDepth = 0;

Log::Log(int lvl, bool lineEnd)
    : level(lvl), mode(lineEnd ? 1 : 0), lock_((takeCatalogueNotices(), logMutex())) {
  begin();
}

Log::Log(int lvl, int md) : level(lvl), mode(md), lock_((takeCatalogueNotices(), logMutex())) { begin(); }

void Log::begin() {
  LogState& s = state();
  if (level <= fileLevel && s.atLineStart && mode != 2) {
    std::string stamp = timeStamp();
    if (s.fd >= 0) {
      // The nesting marks go to the file only, after the stamp.
      if (nestingDepth > 0) stamp.append(static_cast<size_t>(nestingDepth), '#');
      writeAll(s.fd, stamp.data(), stamp.size());
    } else if (!s.opened) {
      s.earlyBuffer += stamp;
    }
    s.atLineStart = false;
  }
}

void Log::console(const char* data, size_t n) {
  if (mode == 2 && !consoleInPlaceAllowed()) return;
  if (level <= consoleLevel) {
    std::fwrite(data, 1, n, stderr);
    std::fflush(stderr);
  }
}

void Log::record(const std::string& text) {
  if (mode == 2) return;
  LogState& s = state();
  if (level <= summaryLevel) addToSummary(s, text);
  if (level <= fileLevel) {
    if (s.fd >= 0)
      writeAll(s.fd, text.data(), text.size());
    else if (!s.opened)
      s.earlyBuffer += text;  // a file that failed to open loses its text
  }
  if (s.consoleBuffer && level <= consoleBufferLevel) *s.consoleBuffer += text;
}

// A URL's user information never reaches the console or the log file, whoever
// wrote the line (a path probe, a command line, a package tool's output).
// Text without "://" (nearly every piece) is passed on as it is, uncopied.
static bool mayHoldAddress(const char* bytes, size_t length) {
  return std::string_view(bytes, length).find("://") != std::string_view::npos;
}

void Log::put(const std::string& in) {
  if (in.empty()) return put("~empty");
  const std::string masked = mayHoldAddress(in.data(), in.size()) ? maskUrlUserinfo(in) : std::string();
  const std::string& text = masked.empty() ? in : masked;
  console(text.data(), text.size());
  record(text);
  total += codePoints(text);
}

void Log::putRaw(const char* bytes, size_t length) {
  if (level > fileLevel) return;
  std::string masked;
  if (mayHoldAddress(bytes, length)) {
    masked = maskUrlUserinfo(std::string(bytes, length));
    bytes = masked.data();
    length = masked.size();
  }
  console(bytes, length);
  std::string filtered;
  filtered.reserve(length);
  for (size_t i = 0; i < length; ++i) {
    unsigned char c = static_cast<unsigned char>(bytes[i]);
    // Control bytes other than the line feed are dropped; UTF-8 text is kept.
    if (c >= 0x20 || c == '\n') filtered += static_cast<char>(c);
  }
  record(filtered);
  total += codePoints(filtered);
}

Log& Log::operator<<(double value) {
  std::ostringstream os;
  os << value;
  put(os.str());
  return *this;
}

Log& Log::operator<<(std::ostream& (*manip)(std::ostream&)) {
  std::ostringstream os;
  manip(os);
  put(os.str());
  return *this;
}

Log& Log::operator<<(const std::vector<std::string>& items) {
  std::string text;
  for (const auto& i : items) text += " '" + i + "'";
  put(text);
  return *this;
}

Log::~Log() {
  LogState& s = state();
  bool inPlace = mode == 2 || (mode == 3 && consoleInPlaceAllowed());
  if (mode == 1 || (mode == 3 && !inPlace)) {
    put("\n");
    if (level <= fileLevel) s.atLineStart = true;
  } else if (inPlace) {
    uint64_t prev = s.lastInPlaceLength;
    s.lastInPlaceLength = total;
    uint64_t fill = prev > total ? prev - total : 0;
    // Console rules of put: mode 3 is not gated by the locale here (it is allowed).
    std::string erase(fill, ' ');
    erase.append(fill + total, '\b');
    console(erase.data(), erase.size());
    if (mode == 3) {
      record("\n");
      if (level <= fileLevel) s.atLineStart = true;
    }
  }
}

void Log::open(const std::string& name, bool truncate) {
  takeCatalogueNotices();
  std::lock_guard<std::recursive_mutex> g(logMutex());
  LogState& s = state();
  if (s.fd >= 0) {
    ::close(s.fd);
    s.fd = -1;
  }
  s.fileName = name;
  s.opened = true;
  // Created owner-only without touching the process umask (other threads run).
  int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_APPEND | (truncate ? O_TRUNC : 0);
  s.fd = ::open(name.c_str(), flags, 0600);
  if (s.fd >= 0) {
    writeAll(s.fd, s.earlyBuffer.data(), s.earlyBuffer.size());
  }
  s.earlyBuffer.clear();
}

std::string Log::fileName() {
  std::lock_guard<std::recursive_mutex> g(logMutex());
  return state().fileName;
}

std::string Log::summaryText() {
  takeCatalogueNotices();
  std::lock_guard<std::recursive_mutex> g(logMutex());
  const LogState& s = state();
  if (!s.summaryLeftOutBytes) return s.summary + s.summaryTail;
  std::string text = s.summary;
  if (!text.empty() && text.back() != '\n') text += '\n';
  text += "[... " + std::to_string(s.summaryLeftOutLines) + " lines (" + std::to_string(s.summaryLeftOutBytes) +
          " bytes) left out here";
  if (!s.fileName.empty()) text += "; the log " + s.fileName + " has them";
  text += " ...]\n";
  return text + s.summaryTail;
}

bool Log::consoleInPlaceAllowed() {
  if (!inPlaceConsole) return false;
  std::lock_guard<std::recursive_mutex> g(logMutex());
  LogState& s = state();
  std::string locale = Messages::getLocale();
  if (!s.cacheValid || locale != s.cachedLocale) {
    s.cachedLocale = locale;
    s.cachedAnswer = isSingleWidthLocale(locale);
    s.cacheValid = true;
  }
  return s.cachedAnswer;
}

Log::ConsoleMessages::ConsoleMessages() {
  std::lock_guard<std::recursive_mutex> g(logMutex());
  LogState& s = state();
  delete s.consoleBuffer;
  s.consoleBuffer = new std::string;
  filePos = s.fd >= 0 ? ::lseek(s.fd, 0, SEEK_END) : 0;
  if (filePos < 0) filePos = 0;
}

Log::ConsoleMessages::~ConsoleMessages() {
  std::lock_guard<std::recursive_mutex> g(logMutex());
  LogState& s = state();
  delete s.consoleBuffer;
  s.consoleBuffer = nullptr;
}

std::string Log::ConsoleMessages::get_log(uint64_t maximum) {
  std::lock_guard<std::recursive_mutex> g(logMutex());
  LogState& s = state();
  if (s.fd < 0) return std::string();
  off_t end = ::lseek(s.fd, 0, SEEK_END);
  int in = ::open(s.fileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0 || end < 0) {
    if (in >= 0) ::close(in);
    return std::string();
  }
  off_t pos = filePos;
  bool cut = false;
  if (end > pos && static_cast<uint64_t>(end - pos) > maximum) {
    pos = end - static_cast<off_t>(maximum);
    cut = true;
  }
  std::string out;
  if (end > pos) {
    out.resize(static_cast<size_t>(end - pos));
    ssize_t got = ::pread(in, &out[0], out.size(), pos);
    out.resize(got > 0 ? static_cast<size_t>(got) : 0);
  }
  ::close(in);
  if (cut) {
    // Skip the partial first line: up to and including the next line feed, at most 300 characters.
    size_t limit = std::min<size_t>(out.size(), 300);
    size_t nl = out.find('\n');
    size_t skip = (nl != std::string::npos && nl < limit) ? nl + 1 : limit;
    out.erase(0, skip);
  }
  return out;
}

std::string Log::ConsoleMessages::getNew() {
  std::lock_guard<std::recursive_mutex> g(logMutex());
  LogState& s = state();
  if (!s.consoleBuffer) return std::string();
  const std::string& text = *s.consoleBuffer;
  size_t nl = text.rfind('\n');
  if (nl == std::string::npos || nl < readPos) return std::string();
  std::string out = text.substr(readPos, nl + 1 - readPos);
  readPos = nl + 1;
  return out;
}

std::string Log::ConsoleMessages::getAll() {
  std::lock_guard<std::recursive_mutex> g(logMutex());
  LogState& s = state();
  if (!s.consoleBuffer) return std::string();
  readPos = std::min<uint64_t>(s.consoleBuffer->size(), 262144);
  return s.consoleBuffer->substr(0, readPos);
}

