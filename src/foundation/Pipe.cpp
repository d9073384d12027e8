/*
 * Creates one pipe with pipe2 and O_CLOEXEC, then moves each end above descriptor 2 before storing
 * it. Each end is kept as an open descriptor or -1 once closed or released. The accessors raise an
 * internal error on an end that is -1, and a close that fails with anything but EINTR raises a
 * system error.
 */
#include "foundation/Pipe.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "foundation/error.h"

namespace {

// Moves a descriptor that landed on a standard stream number to 3 or above.
int aboveStandardStreams(int fd) {
  if (fd > 2) return fd;
  // F_DUPFD_CLOEXEC takes the lowest free number from 3 up and keeps close-on-exec; the low
  // descriptor is closed whether or not the copy succeeded, and errno is restored so the caller
  // sees fcntl's error.
  int moved = fcntl(fd, F_DUPFD_CLOEXEC, 3);
  int saved = errno;
  ::close(fd);
  errno = saved;
  return moved;
}

}  // namespace

Pipe::Pipe() {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0)
    throw error(error::CLASS_SYSTEM, 2, 1, 1) << "Pipe: Can't create pipe: " << strerror(errno);
  out_ = aboveStandardStreams(fds[0]);
  // Keeps the first failure: when both moves fail, the read end's errno is the one reported.
  int moveError = out_ < 0 ? errno : 0;
  in_ = aboveStandardStreams(fds[1]);
  if (in_ < 0 && !moveError) moveError = errno;
  // A throwing constructor runs no destructor, so whichever end did survive is closed here before
  // the error leaves.
  if (moveError) {
    if (out_ >= 0) ::close(out_);
    if (in_ >= 0) ::close(in_);
    throw error(error::CLASS_SYSTEM, 2, 1, 1) << "Pipe: Can't create pipe: " << strerror(moveError);
  }
}

Pipe::~Pipe() {
  if (in_ != -1) ::close(in_);
  if (out_ != -1) ::close(out_);
}

int Pipe::in() const {
  if (in_ == -1) throw error(error::CLASS_INTERNAL, 2, 1, 3) << "Pipe: in() end is already closed";
  return in_;
}

int Pipe::out() const {
  if (out_ == -1) throw error(error::CLASS_INTERNAL, 2, 1, 3) << "Pipe: out() end is already closed";
  return out_;
}

void Pipe::closeIn() { closeEnd(in_, " Can't close in fd "); }

void Pipe::closeOut() { closeEnd(out_, " Can't close out fd "); }

int Pipe::releaseOut() {
  // Goes through out(), so releasing an end that is already closed or released raises instead of
  // handing out -1.
  int fd = out();
  out_ = -1;
  return fd;
}

void Pipe::closeEnd(int& fd, const char* which) {
  if (fd == -1) return;
  int closing = fd;
  // The end is marked closed before close runs, so a raised error leaves it -1 and the destructor
  // never closes that number a second time.
  fd = -1;
  // On Linux the descriptor is gone even when close reports EINTR.
  if (::close(closing) != 0 && errno != EINTR)
    throw error(error::CLASS_SYSTEM, 2, 1, 1)
        << "Pipe: " << static_cast<const void*>(this) << which << closing << ":" << strerror(errno);
}
