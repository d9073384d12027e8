/*
 * Sends the log into one temporary file shared by every capture in the process and sets the file
 * level to 3. The file's size at construction becomes the start mark, so text() returns only what
 * was logged after this capture began.
 */
#pragma once
// Test helper: sends the log to a private file and reads back what was logged
// since the capture began.

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/Log.h"

class LogCapture {
 public:
  LogCapture() {
    static TempFile file;
    // Opens only when the log points elsewhere, so a later capture reuses the already open file
    // and relies on its own start mark.
    if (Log::fileName() != file.path) Log::open(file.path, true);
    Log::fileLevel = 3;
    start_ = size();
  }

  std::string text() const {
    std::ifstream in(Log::fileName(), std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    std::string s = all.str();
    // Empty when the file has not grown past the start mark, including when it is shorter than the
    // mark.
    return s.size() > start_ ? s.substr(start_) : std::string();
  }

 private:
  struct TempFile {
    TempFile() {
      char name[] = "/tmp/kw_log_XXXXXX";
      int fd = mkstemp(name);
      if (fd >= 0) close(fd);
      path = name;
    }
    ~TempFile() { unlink(path.c_str()); }
    std::string path;
  };
  static size_t size() {
    std::ifstream in(Log::fileName(), std::ios::binary | std::ios::ate);
    return in ? static_cast<size_t>(in.tellg()) : 0;
  }
  size_t start_;
};
