#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "foundation/error.h"

// The unpacked content of a gzip file, read in this process as a stream and
// never more than a given number of bytes: data past the limit, damaged or
// cut-off data and a file that is not gzip at all raise an error (class
// system for a file that cannot be opened, class repository otherwise).
class GzipReader {
 public:
  GzipReader(const std::string& path, uint64_t limit);
  ~GzipReader();
  GzipReader(const GzipReader&) = delete;
  GzipReader& operator=(const GzipReader&) = delete;

  // Up to size bytes of unpacked data; 0 at the end.
  size_t read(char* data, size_t size);
  // Writes the rest of the unpacked data to the descriptor.
  void copyTo(int fd, const std::string& targetName);
  // A stdio stream over read(), owned by the reader.  A failure of the
  // stream's reads ends the stream; failure() then raises it.
  FILE* stream();
  void failure() const;

  uint64_t bytesRead() const { return total_; }

 private:
  static ssize_t streamRead(void* cookie, char* data, size_t size);

  std::string path_;
  uint64_t limit_;
  uint64_t total_ = 0;
  void* file_ = nullptr;  // gzFile
  FILE* stream_ = nullptr;
  std::unique_ptr<error> failure_;
};
