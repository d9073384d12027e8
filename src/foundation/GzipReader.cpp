/*
 * Reads a gzip file through zlib's gz functions and caps the unpacked bytes, counting them in
 * total_. read is the single path for data: copyTo writes its output to a descriptor, and stream
 * wraps it in a glibc cookie stream. That stream's callback keeps a thrown error in failure_ so
 * that failure() can raise it afterwards.
 */
#include "foundation/GzipReader.h"

#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <algorithm>
#include <cstring>

#include "foundation/MessageFormat.h"
#include "messages/Messages.h"

namespace {

gzFile handle(void* file) { return static_cast<gzFile>(file); }

}  // namespace

GzipReader::GzipReader(const std::string& path, uint64_t limit) : path_(path), limit_(limit) {
  file_ = gzopen(path.c_str(), "rb");
  if (!file_) {
    const int e = errno;
    throw error(error::CLASS_SYSTEM, 1, 1, 2) << formatMessage("err_fileread1") % path % std::strerror(e);
  }
  // Gives zlib a 128 KiB buffer for its reads from the file.
  gzbuffer(handle(file_), 128 * 1024);
}

GzipReader::~GzipReader() {
  if (stream_) std::fclose(stream_);
  if (file_) gzclose(handle(file_));
}

size_t GzipReader::read(char* data, size_t size) {
  if (size == 0) return 0;
  // One byte more than the limit allows shows that there is more.
  const uint64_t room = limit_ - std::min(total_, limit_) + 1;
  const unsigned wanted = static_cast<unsigned>(std::min<uint64_t>({size, room, 1u << 30}));
  const int n = gzread(handle(file_), data, wanted);
  if (n <= 0) {
    // A cut-off file ends without more data and with the error "unexpected end of file".
    int code = Z_OK;
    const char* text = gzerror(handle(file_), &code);
    // At a real end, n is zero with Z_OK and gzeof set; a truncated or corrupt stream leaves an
    // error code and throws.
    if (n < 0 || code != Z_OK || !gzeof(handle(file_)))
      throw error(error::CLASS_REPOSITORY, 1, 1, 2)
          << "The compressed file " << path_ << " is damaged: " << (text && *text ? text : "read error") << ".";
  }
  // After the first data, gzdirect tells whether zlib found no gzip header and passed the bytes
  // through unchanged; such a file is refused.
  if (total_ == 0 && n > 0 && gzdirect(handle(file_)))
    throw error(error::CLASS_REPOSITORY, 1, 1, 2) << "The file " << path_ << " is not in gzip format.";
  total_ += static_cast<uint64_t>(n);
  if (total_ > limit_)
    throw error(error::CLASS_REPOSITORY, 1, 1, 2)
        << "The unpacked content of " << path_ << " is larger than " << limit_
        << " bytes, the most that is accepted for it.";
  return static_cast<size_t>(n);
}

void GzipReader::copyTo(int fd, const std::string& targetName) {
  std::unique_ptr<char[]> buffer(new char[128 * 1024]);
  for (;;) {
    const size_t n = read(buffer.get(), 128 * 1024);
    if (n == 0) return;
    for (size_t done = 0; done < n;) {
      const ssize_t w = ::write(fd, buffer.get() + done, n - done);
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) {
        const int e = w < 0 ? errno : ENOSPC;
        throw error(error::CLASS_SYSTEM, 1, 1, 2) << formatMessage("err_filewrite2") % targetName % std::strerror(e);
      }
      done += static_cast<size_t>(w);
    }
  }
}

ssize_t GzipReader::streamRead(void* cookie, char* data, size_t size) {
  GzipReader* reader = static_cast<GzipReader*>(cookie);
  // Once a read has failed, every later call fails at once without touching the file again.
  if (reader->failure_) return -1;
  try {
    return static_cast<ssize_t>(reader->read(data, size));
  } catch (const error& e) {
    // An exception cannot pass through the C stdio layer, so the error is kept and EIO is returned
    // in its place.
    reader->failure_ = std::make_unique<error>(e);
    errno = EIO;
    return -1;
  }
}

FILE* GzipReader::stream() {
  if (stream_) return stream_;
  cookie_io_functions_t functions{};
  functions.read = &GzipReader::streamRead;
  stream_ = fopencookie(this, "r", functions);
  if (!stream_) {
    const int e = errno;
    throw error(error::CLASS_SYSTEM, 1, 1, 2) << formatMessage("err_fileread1") % path_ % std::strerror(e);
  }
  return stream_;
}

void GzipReader::failure() const {
  if (failure_) throw error(*failure_);
}
