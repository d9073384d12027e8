#include "foundation/StdioFile.h"

#include <cerrno>
#include <cstring>

#include "foundation/MessageFormat.h"

StdioFile::StdioFile(const std::string& path, const char* mode)
    : path_(path), file_(nullptr), writing_(std::strchr(mode, 'w') != nullptr) {
  // "e": the stream's descriptor is not inherited by commands run meanwhile.
  std::string withCloexec = std::string(mode) + "e";
  file_ = std::fopen(path.c_str(), withCloexec.c_str());
  if (!file_) {
    int err = errno;
    error e(error::CLASS_SYSTEM, 1, 1, 2);
    e << (formatMessage(writing_ ? "err_filewrite1" : "err_fileread1") % path % std::strerror(err));
    throw e;
  }
}

StdioFile::~StdioFile() noexcept(false) {
  if (std::fclose(file_) == 0) return;
  int err = errno;
  error e(error::CLASS_SYSTEM, 1, 1, 2);
  e << (formatMessage(writing_ ? "err_filewrite2" : "err_fileread2") % path_ % std::strerror(err));
  unwind_.raiseOrLog(e);
}
