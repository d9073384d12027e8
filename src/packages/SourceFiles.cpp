/*
 * Implements the path check for names taken from remote lists, and an owned temporary file that is
 * unlinked on destruction unless it was renamed.
 */
#include "packages/SourceFiles.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "foundation/FileReplacement.h"
#include "foundation/MessageFormat.h"
#include "foundation/error.h"

namespace sourcefiles {

void checkRemotePath(const std::string& path, const std::string& sourceName) {
  // Splits the path at '/' and rejects any part that is exactly "..". So "a/../b" fails, while
  // "a/..." and "a/b/" pass; the last one ends with an empty part.
  bool bad = path.empty() || path[0] == '/' || path.find('\0') != std::string::npos;
  std::string::size_type start = 0;
  while (!bad && start <= path.size()) {
    std::string::size_type end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (path.compare(start, end - start, "..") == 0 && end - start == 2) bad = true;
    start = end + 1;
  }
  if (bad)
    throw error(error::CLASS_REPOSITORY, 1, 1, 2) << "The package source " << sourceName << " names the file '" << path
                            << "' outside its directory.";
}

TempFile::TempFile(const std::string& prefix) {
  // mkstemp rewrites the X's in place, so the name is built in a writable, NUL-terminated buffer.
  std::vector<char> name(prefix.begin(), prefix.end());
  for (char c : std::string(".XXXXXX")) name.push_back(c);
  name.push_back('\0');
  fd_ = mkstemp(name.data());
  if (fd_ < 0) {
    // errno is saved before the message is built, because building it may change errno.
    int e = errno;
    throw error(error::CLASS_SYSTEM, 1, 1, 2) << formatMessage("err_filewrite1") % (prefix + ".XXXXXX") % std::strerror(e);
  }
  path_ = name.data();
}

TempFile::~TempFile() {
  if (fd_ >= 0) close(fd_);
  if (!keep_) unlink(path_.c_str());
}

int TempFile::release() {
  int fd = fd_;
  fd_ = -1;
  return fd;
}

void TempFile::renameTo(const std::string& target) {
  // Synced and renamed through the directory's descriptor, and only while
  // the name is still the file made here.
  FileReplacement::takeOver(target, path_, fd_)->commit();
  // After the rename the destructor no longer unlinks, and path() reports the target.
  keep_ = true;
  path_ = target;
}

}  // namespace sourcefiles
