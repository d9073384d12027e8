#include "sysconf/AutoremovedTempfile.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "foundation/error.h"

namespace {

error cannotCreate(int code) {
  return error(error::CLASS_SYSTEM, 1, 1, 2)
         << "Can not create temporary file to store gpg public key: " << std::strerror(code);
}

}  // namespace

AutoremovedTempfile::AutoremovedTempfile(const std::string& text) {
  char name[] = "/tmp/gpg.public.key.XXXXXXXX";
  const int fd = ::mkstemp(name);
  if (fd < 0) throw cannotCreate(errno);
  path = name;
  // Written through the descriptor mkstemp made: opening the name again
  // could follow whatever replaced it meanwhile.
  const std::string content = text + "\n";
  size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int code = n < 0 ? errno : ENOSPC;
      ::close(fd);
      ::unlink(name);
      throw cannotCreate(code);
    }
    done += static_cast<size_t>(n);
  }
  if (::close(fd) != 0) {
    const int code = errno;
    ::unlink(name);
    throw cannotCreate(code);
  }
}

AutoremovedTempfile::~AutoremovedTempfile() { ::unlink(path.c_str()); }
