/*
 * Creates a file with a unique name from a mkstemp template and writes the text plus a line end
 * through the descriptor mkstemp returned. On any failure it removes the file and throws a
 * system-class error naming WHAT. The destructor unlinks the path unless release() has emptied it.
 */
#include "sysconf/AutoremovedTempfile.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "foundation/error.h"

namespace {

error cannotCreate(const std::string& what, int code) {
  return error(error::CLASS_SYSTEM, 1, 1, 2)
         << "Can not create temporary file to store " << what << ": " << std::strerror(code);
}

}  // namespace

AutoremovedTempfile::AutoremovedTempfile(const std::string& text)
    : AutoremovedTempfile(text, "/tmp/gpg.public.key.XXXXXXXX") {}

AutoremovedTempfile::AutoremovedTempfile(const std::string& text, const std::string& pattern,
                                         const std::string& what) {
  // mkstemp rewrites the X's in place, so it needs a writable, NUL-terminated copy of the pattern.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) throw cannotCreate(what, errno);
  path = name.data();
  // Written through the descriptor mkstemp made: opening the name again
  // could follow whatever replaced it meanwhile.
  const std::string content = text + "\n";
  size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    // An interrupted write is retried; a write that returns 0 is treated as ENOSPC, so the loop
    // cannot spin without making progress.
    if (n < 0 && errno == EINTR) continue;
    // A throwing constructor never reaches the destructor, so each failure path unlinks the file
    // itself.
    if (n <= 0) {
      const int code = n < 0 ? errno : ENOSPC;
      ::close(fd);
      ::unlink(path.c_str());
      throw cannotCreate(what, code);
    }
    done += static_cast<size_t>(n);
  }
  // close can report a write failure that was deferred, so its result is checked like a write's.
  if (::close(fd) != 0) {
    const int code = errno;
    ::unlink(path.c_str());
    throw cannotCreate(what, code);
  }
}

AutoremovedTempfile::~AutoremovedTempfile() {
  if (!path.empty()) ::unlink(path.c_str());
}
