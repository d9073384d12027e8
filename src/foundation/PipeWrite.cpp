#include "foundation/PipeWrite.h"

#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

ssize_t writeWithoutSigpipe(int fd, const void* data, size_t length) {
  sigset_t pipeOnly, old;
  sigemptyset(&pipeOnly);
  sigaddset(&pipeOnly, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipeOnly, &old);
  sigset_t pending;
  sigpending(&pending);
  bool wasPending = sigismember(&pending, SIGPIPE) == 1;

  ssize_t written = ::write(fd, data, length);
  int saved = errno;
  // A reader that goes away raises the signal even when the write returns a
  // partial count, so look at what is pending rather than at the result.
  if (!wasPending) {
    sigpending(&pending);
    if (sigismember(&pending, SIGPIPE) == 1) {
      struct timespec zero = {0, 0};
      while (sigtimedwait(&pipeOnly, nullptr, &zero) < 0 && errno == EINTR) {
      }
    }
  }
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  errno = saved;
  return written;
}

bool writeAllWithoutSigpipe(int fd, const void* data, size_t length) {
  const char* p = static_cast<const char*>(data);
  while (length > 0) {
    ssize_t w = writeWithoutSigpipe(fd, p, length);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += w;
    length -= static_cast<size_t>(w);
  }
  return true;
}
