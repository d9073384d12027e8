/*
 * Writes a file by way of a temporary sibling that is renamed over the target only once it is
 * complete and synced. openDirectory splits the target and keeps its directory open. The
 * constructor or takeOver then sets the temporary name, its descriptor and its device and inode,
 * and sameFile compares these with whatever stands under a name before it is removed or renamed.
 * Content arrives through write, copyFrom or the stdio stream. commit flushes, syncs, sets owner
 * and mode, closes and renames, while discard, run by the destructor, closes both descriptors and
 * removes the temporary name unless the rename was reached.
 */
#include "foundation/FileReplacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/error.h"
#include "foundation/fileops.h"

namespace {

// Builds a system-class error from the message key, the path and the errno text; callers pass
// errno saved before any later call could change it.
error writeError(const char* key, const std::string& path, int err) {
  error e(error::CLASS_SYSTEM, 2, 1, 2);
  e << (formatMessage(key) % path % std::strerror(err));
  return e;
}

// Eight characters drawn from the 62 letters and digits: sizeof also counts the closing NUL, so
// the highest index is sizeof - 2 = 61. The generator is seeded once per thread.
std::string randomSuffix() {
  static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static thread_local std::mt19937 generator{std::random_device{}()};
  std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof letters) - 2);
  std::string s;
  for (int i = 0; i < 8; ++i) s += letters[pick(generator)];
  return s;
}

// True only when NAME, not followed if it is a link, has the recorded device and inode; a missing
// name counts as a different file.
bool sameFile(int dirFd, const std::string& name, dev_t dev, ino_t ino) {
  struct stat st;
  return ::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && st.st_dev == dev && st.st_ino == ino;
}

}  // namespace

// A target without a slash lies in "."; "/x" gives directory "/" and name "x"; "a/b/c" gives "a/b"
// and "c". A trailing slash leaves an empty name, which is refused as EISDIR.
void FileReplacement::openDirectory(const std::string& target) {
  target_ = target;
  const std::string::size_type slash = target.rfind('/');
  if (slash == std::string::npos) {
    directory_ = ".";
    leaf_ = target;
  } else {
    directory_ = slash == 0 ? "/" : target.substr(0, slash);
    leaf_ = target.substr(slash + 1);
  }
  if (leaf_.empty() || leaf_ == "." || leaf_ == "..") throw writeError("err_filewrite1", target, EISDIR);
  std::string link;
  // open_directory fills LINK with the refused link, so ELOOP with a link gets a message naming
  // it.
  dirFd_ = fileops::open_directory(directory_, &link);
  if (dirFd_ >= 0) return;
  const int err = errno;
  if (err == ELOOP && !link.empty())
    throw error(error::CLASS_SYSTEM, 2, 1, 2) << formatMessage("err_path_link") % target % link;
  throw writeError("err_filewrite1", target, err);
}

bool FileReplacement::targetStatus(struct stat* st) const {
  return ::fstatat(dirFd_, leaf_.c_str(), st, AT_SYMLINK_NOFOLLOW) == 0;
}

bool FileReplacement::directoryStatus(struct stat* st) const { return ::fstat(dirFd_, st) == 0; }

FileReplacement::FileReplacement(const std::string& target, const std::string& prefix) {
  openDirectory(target);
  // A name already taken (EEXIST) draws new letters, up to 101 tries. Any other failure, or the
  // last try, closes the directory here, because the destructor does not run for an object whose
  // constructor throws.
  for (int attempt = 0;; ++attempt) {
    // The default prefix keeps at most 200 characters of the target's name, so "data.xml" gives
    // ".data.xml." followed by eight random characters.
    temporary_ = (prefix.empty() ? "." + leaf_.substr(0, 200) + "." : prefix) + randomSuffix();
    fd_ = ::openat(dirFd_, temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd_ >= 0) break;
    const int err = errno;
    if (err != EEXIST || attempt >= 100) {
      ::close(dirFd_);
      throw writeError("err_filewrite1", target, err);
    }
  }
  struct stat st;
  if (::fstat(fd_, &st) != 0) {
    const int err = errno;
    discard();
    throw writeError("err_filewrite1", target, err);
  }
  // The device and inode recorded here are what sameFile checks in discard and around the rename
  // in commit.
  dev_ = st.st_dev;
  ino_ = st.st_ino;
}

std::unique_ptr<FileReplacement> FileReplacement::takeOver(const std::string& target, const std::string& temporary,
                                                           int descriptor) {
  // The object is owned by the unique_ptr from here on, so a throw below runs the destructor,
  // which closes the directory and any descriptor opened.
  std::unique_ptr<FileReplacement> file(new FileReplacement());
  file->openDirectory(target);
  const std::string::size_type slash = temporary.rfind('/');
  const std::string directory =
      slash == std::string::npos ? std::string(".") : (slash == 0 ? std::string("/") : temporary.substr(0, slash));
  const std::string name = slash == std::string::npos ? temporary : temporary.substr(slash + 1);
  // Renamed within one directory only: both names go through its descriptor.
  if (directory != file->directory_ || name.empty() || name == "." || name == ".." || name == file->leaf_)
    throw internalError("FileReplacement", __LINE__);
  // Opened without blocking: a pipe planted under the name is refused, not waited on.
  const int fd = ::openat(file->dirFd_, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw writeError("err_fileread1", temporary, errno);
  file->fd_ = fd;
  struct stat st;
  if (::fstat(fd, &st) != 0) throw writeError("err_fileread1", temporary, errno);
  // Not a name of this object's own until it is known to be the file meant:
  // whatever else stands there is not removed.
  struct stat held;
  if (!S_ISREG(st.st_mode) ||
      (descriptor >= 0 && (::fstat(descriptor, &held) != 0 || held.st_dev != st.st_dev || held.st_ino != st.st_ino)))
    throw error(error::CLASS_SYSTEM, 2, 1, 2)
        << formatMessage("err_rename") % temporary % target % "the file was replaced by another meanwhile";
  // temporary_ is set only after every check has passed, so a throw above leaves discard an empty
  // name and nothing is unlinked.
  file->temporary_ = name;
  file->dev_ = st.st_dev;
  file->ino_ = st.st_ino;
  // The file's present mode becomes what commit's fchmod applies unless setMode changes it.
  file->mode_ = st.st_mode & 07777;
  return file;
}

FileReplacement::~FileReplacement() { discard(); }

// Every handle is reset after closing, so a second call, such as the destructor's after a commit,
// does nothing more.
void FileReplacement::discard() {
  if (stream_) std::fclose(stream_);
  stream_ = nullptr;
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  // The name goes only while it is still the file made here; whatever
  // another account put in its place is its own (a link is never followed
  // by unlinkat either, so removing it would be harmless, but it is not ours).
  if (dirFd_ >= 0 && !committed_ && !temporary_.empty()) {
    if (sameFile(dirFd_, temporary_, dev_, ino_)) ::unlinkat(dirFd_, temporary_.c_str(), 0);
  }
  if (dirFd_ >= 0) ::close(dirFd_);
  dirFd_ = -1;
}

std::string FileReplacement::temporaryPath() const {
  // For a target "/x" the result is "/.x." plus the random characters rather than a path starting
  // with "//".
  return directory_ == "/" ? "/" + temporary_ : directory_ + "/" + temporary_;
}

std::FILE* FileReplacement::stream() {
  if (stream_) return stream_;
  // The stream writes through a duplicate of fd_, so fclose in commit or discard closes only the
  // copy and fd_ stays open for fsync, fchown and fchmod; both share one file offset.
  const int copy = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
  if (copy < 0 || !(stream_ = ::fdopen(copy, "w"))) {
    const int err = errno;
    if (copy >= 0) ::close(copy);
    throw writeError("err_filewrite1", target_, err);
  }
  return stream_;
}

void FileReplacement::write(const std::string& data) {
  // Bytes still buffered in the stream go out first, so printed text and raw writes land in the
  // order they were made.
  if (stream_ && std::fflush(stream_) != 0) throw writeError("err_filewrite2", target_, errno);
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd_, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A write that returns zero without an errno is reported as ENOSPC.
    if (n <= 0) throw writeError("err_filewrite2", target_, n < 0 ? errno : ENOSPC);
    done += static_cast<size_t>(n);
  }
}

void FileReplacement::copyFrom(const std::string& source) {
  const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) throw writeError("err_fileread1", source, errno);
  // The descriptor is closed on both paths, and the copy's exception is rethrown unchanged.
  try {
    copyFrom(in, source);
  } catch (...) {
    ::close(in);
    throw;
  }
  ::close(in);
}

void FileReplacement::copyFrom(int in, const std::string& source) {
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(in, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw writeError("err_fileread2", source, errno);
    if (got == 0) break;
    // Each chunk of up to 64 KiB goes through write, which also flushes anything buffered in the
    // stream.
    write(std::string(buffer, static_cast<size_t>(got)));
  }
}

void FileReplacement::commit() {
  // A second commit, or one after the descriptor was closed, is a program error.
  if (committed_ || fd_ < 0) throw internalError("FileReplacement", __LINE__);
  if (stream_) {
    const bool flushed = std::fflush(stream_) == 0 && !std::ferror(stream_);
    // errno is saved after the flush so that fclose cannot overwrite it; when no errno was set,
    // the error becomes EIO.
    const int err = errno;
    const bool closed = std::fclose(stream_) == 0;
    stream_ = nullptr;
    if (!flushed || !closed) throw writeError("err_filewrite2", target_, flushed ? errno : (err ? err : EIO));
  }
  // Syncing before the rename is what lets a crash leave either the old content or the complete
  // new one.
  if (::fsync(fd_) != 0) throw writeError("err_filewrite2", target_, errno);
  // The owner first: a change of owner clears the set-id bits the mode sets.
  if ((uid_ != static_cast<uid_t>(-1) || gid_ != static_cast<gid_t>(-1)) && ::fchown(fd_, uid_, gid_) != 0)
    throw writeError("err_filewrite2", target_, errno);
  if (::fchmod(fd_, mode_) != 0) throw writeError("err_filewrite2", target_, errno);
  if (::close(fd_) != 0) {
    fd_ = -1;
    throw writeError("err_filewrite2", target_, errno);
  }
  fd_ = -1;
  // Another account that can write the directory may have put something else
  // under the temporary name: it is not renamed over the target.
  if (!sameFile(dirFd_, temporary_, dev_, ino_))
    throw error(error::CLASS_SYSTEM, 2, 1, 2)
        << formatMessage("err_rename") % temporaryPath() % target_ % "the file was replaced by another meanwhile";
  if (::renameat(dirFd_, temporary_.c_str(), dirFd_, leaf_.c_str()) != 0) {
    const int err = errno;
    throw error(error::CLASS_SYSTEM, 2, 1, 2) << formatMessage("err_rename") % temporaryPath() % target_ %
                                                     std::strerror(err);
  }
  // Set straight after the rename: the temporary name is gone, and discard must not unlink by that
  // name even when the check below throws.
  committed_ = true;
  if (!sameFile(dirFd_, leaf_, dev_, ino_)) {
    // Swapped between the check and the rename: what now stands at the
    // target came from the other account, not from this program.
    throw error(error::CLASS_SYSTEM, 2, 1, 2)
        << formatMessage("err_rename") % temporaryPath() % target_ % "the file was replaced by another meanwhile";
  }
  // A directory that cannot be synced is only logged, because the rename has already taken place.
  if (::fsync(dirFd_) != 0)
    Log(Log::LEVEL_DEBUG, true) << "FileReplacement: cannot sync " << directory_ << ": " << std::strerror(errno);
}

// The mode is only stored here and takes effect in commit.
void FileReplacement::replace(const std::string& target, const std::string& content, mode_t mode) {
  FileReplacement file(target);
  file.write(content);
  file.setMode(mode);
  file.commit();
}
