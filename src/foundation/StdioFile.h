#pragma once
// One stdio stream opened on a path, closed by the destructor.  Open and close
// failures raise `error` with the file's read or write keys; a mode with "w"
// counts as writing.  A failed close while another exception is already on
// its way is only logged.

#include <cstdio>
#include <string>

#include "foundation/UnwindDetector.h"

class StdioFile {
 public:
  StdioFile(const std::string& path, const char* mode);
  ~StdioFile() noexcept(false);
  StdioFile(const StdioFile&) = delete;
  StdioFile& operator=(const StdioFile&) = delete;

  FILE* get() const { return file_; }
  operator FILE*() const { return file_; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  FILE* file_;
  bool writing_;
  UnwindDetector unwind_;
};
