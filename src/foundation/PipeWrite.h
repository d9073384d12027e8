#pragma once
// Writing into a pipe whose reader may be gone.  The installer ignores SIGPIPE,
// but this also holds in any process that has not: SIGPIPE is blocked on the
// calling thread for the write and a signal raised by it is taken back, so a
// vanished reader only makes the write fail with EPIPE.

#include <sys/types.h>

#include <cstddef>

// One write(2) without the broken-pipe signal; the result and errno of write.
ssize_t writeWithoutSigpipe(int fd, const void* data, size_t length);
// Writes everything, repeating after EINTR and short writes; false on failure.
bool writeAllWithoutSigpipe(int fd, const void* data, size_t length);
