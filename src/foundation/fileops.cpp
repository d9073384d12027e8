#include "foundation/fileops.h"

#include <fcntl.h>
#include <limits.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#if __has_include(<linux/openat2.h>)
#include <linux/openat2.h>
#endif

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <vector>

#include "foundation/FileReplacement.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/error.h"

namespace fs = std::filesystem;

namespace fileops {

namespace {

// An error of the copy and write operations: class 4, report again, stable
// system, support may help; one line made of an optional tag and the text of
// the key filled with the path and the system's reason.
error ioError(const char* tag, const char* key, const std::string& path, int err) {
  error e(error::CLASS_SYSTEM, 2, 1, 2);
  e << tag << (formatMessage(key) % path % std::strerror(err));
  return e;
}

// Closes a descriptor on every exit unless released.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Closes now and gives close's result (errno set on failure).
  int close() {
    int fd = fd_;
    fd_ = -1;
    return ::close(fd);
  }

 private:
  int fd_;
};

// Copies everything from one descriptor to the other, checking every read and
// every write, then syncs and closes the target and closes the source.
void copyDescriptors(Fd& in, const std::string& source, Fd& out, const std::string& target) {
  char buf[4096];
  for (;;) {
    ssize_t got = ::read(in.get(), buf, sizeof buf);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw ioError("", "err_fileread2", source, errno);
    }
    if (got == 0) break;
    ssize_t done = 0;
    while (done < got) {
      ssize_t put = ::write(out.get(), buf + done, static_cast<size_t>(got - done));
      if (put < 0) {
        if (errno == EINTR) continue;
        throw ioError("", "err_filewrite2", target, errno);
      }
      if (put == 0) throw ioError("", "err_filewrite2", target, ENOSPC);
      done += put;
    }
  }
  if (::fsync(out.get()) != 0) throw ioError("[fsync] ", "err_filewrite2", target, errno);
  if (out.close() != 0) throw ioError("[close] ", "err_filewrite2", target, errno);
  if (in.close() != 0) throw ioError("[close] ", "err_fileread2", source, errno);
}

// Network addresses are not local paths.
bool isRemote(const std::string& path) {
  return path.compare(0, 7, "http://") == 0 || path.compare(0, 6, "ftp://") == 0;
}

int openSource(const std::string& source) {
  int fd = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw ioError("", "err_fileread1", source, errno);
  return fd;
}

// Whether a directory is left to root (or the running account) alone: theirs,
// and writable by no one else.  With STICKY a directory that others may write
// counts when its sticky bit is set (like /tmp): no one else can rename or
// remove in it what is not theirs.
bool ownedAlone(const struct stat& st, bool sticky) {
  if (st.st_uid != 0 && st.st_uid != ::geteuid()) return false;
  if ((st.st_mode & (S_IWGRP | S_IWOTH)) == 0) return true;
  return sticky && (st.st_mode & S_ISVTX) != 0;
}

std::string joined(const std::string& dir, const std::string& name) {
  return dir == "/" ? "/" + name : dir + "/" + name;
}

// Adds the names of PATH in front of the names still to walk, which are kept
// last first (the next one is back()); empty and "." names are dropped.
void pushNames(std::vector<std::string>& names, const std::string& path) {
  std::vector<std::string> forward;
  std::string::size_type start = 0;
  while (start <= path.size()) {
    std::string::size_type end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (end > start && path.compare(start, end - start, ".") != 0) forward.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  names.insert(names.end(), forward.rbegin(), forward.rend());
}

// What a walk is for: open_directory, open_private_directory or
// open_trusted.
enum class Walk { Open, MakePrivate, Judge };

// The walk of open_directory, open_private_directory and open_trusted: one
// name at a time from "/", each opened with O_PATH and O_NOFOLLOW from the
// descriptor of the directory before it.  A link is read and its names
// walked in its place only when nothing but root could have put it there; a
// link's path is always the physical one, so ".." goes back to a directory
// already judged.  The physical path of what was opened goes to PHYSICAL.
int walkPath(const std::string& path, Walk walk, std::string* part, std::string* physical = nullptr) {
  const bool judged = walk != Walk::Open;  // every part must be trusted
  if (path.empty()) {
    errno = ENOENT;
    return -1;
  }
  std::string absolute = path;
  if (absolute[0] != '/') {
    char cwd[PATH_MAX];
    if (!::getcwd(cwd, sizeof cwd)) return -1;
    absolute = std::string(cwd) + "/" + absolute;
  }
  int current = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (current < 0) return -1;
  std::string shown = "/";
  // Set when a walk ends early: closes the current directory, names the part.
  auto fail = [&](int err, const std::string& at) {
    ::close(current);
    if (part) *part = at;
    errno = err;
    return -1;
  };
  struct stat st;
  if (::fstat(current, &st) != 0) return fail(errno, shown);
  // Whether every directory so far is root's alone: only then may a link of
  // root's be followed.
  bool rootsAlone = ownedAlone(st, true);
  if (judged && !rootsAlone) return fail(EPERM, shown);
  std::vector<std::string> names;
  pushNames(names, absolute);
  int links = 0;
  while (!names.empty()) {
    const std::string name = names.back();
    names.pop_back();
    if (name == "..") {
      const int up = ::openat(current, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
      if (up < 0) return fail(errno, shown);
      ::close(current);
      current = up;
      shown = parent(shown);
      if (shown.empty()) shown = "/";
      continue;
    }
    const std::string here = joined(shown, name);
    int next = ::openat(current, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (next < 0 && errno == ENOENT && walk == Walk::MakePrivate) {
      if (::mkdirat(current, name.c_str(), 0755) != 0 && errno != EEXIST) return fail(errno, here);
      Log(Log::LEVEL_DEBUG, true) << "fileops: made directory " << here;
      next = ::openat(current, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    }
    if (next < 0) return fail(errno, here);
    if (::fstat(next, &st) != 0) {
      const int err = errno;
      ::close(next);
      return fail(err, here);
    }
    if (S_ISLNK(st.st_mode)) {
      const bool rootsOwn = rootsAlone && (st.st_uid == 0 || st.st_uid == ::geteuid());
      if (!rootsOwn) {
        ::close(next);
        return fail(judged ? EPERM : ELOOP, here);
      }
      char target[PATH_MAX];
      const ssize_t length = ::readlinkat(next, "", target, sizeof target);
      const int err = errno;
      ::close(next);
      if (length < 0) return fail(err, here);
      if (static_cast<size_t>(length) >= sizeof target) return fail(ENAMETOOLONG, here);
      if (length == 0) return fail(ENOENT, here);
      // Too many links on the way: no link is at fault, none is named.
      if (++links > 40) return fail(ELOOP, std::string());
      const std::string to(target, static_cast<size_t>(length));
      pushNames(names, to);
      if (to[0] == '/') {
        const int top = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (top < 0) return fail(errno, here);
        ::close(current);
        current = top;
        shown = "/";
      }
      continue;
    }
    if (!S_ISDIR(st.st_mode)) {
      // Judged, a walk may end in a file of any kind (never opened).
      if (walk == Walk::Judge && names.empty()) {
        ::close(current);
        current = next;
        shown = here;
        break;
      }
      ::close(next);
      return fail(ENOTDIR, here);
    }
    const bool alone = ownedAlone(st, true);
    if (judged && !alone) {
      ::close(next);
      return fail(EPERM, here);
    }
    rootsAlone = rootsAlone && alone;
    ::close(current);
    current = next;
    shown = here;
  }
  // The directory itself may be written by no one else, sticky or not.
  if (judged && (::fstat(current, &st) != 0 || !ownedAlone(st, false))) return fail(EPERM, shown);
  if (physical) *physical = shown;
  if (walk == Walk::Judge) return current;
  const int fd = ::openat(current, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return fail(errno, shown);
  ::close(current);
  return fd;
}

}  // namespace

int open_directory(const std::string& path, std::string* refused) {
#if defined(SYS_openat2) && defined(RESOLVE_NO_SYMLINKS)
  // Most paths hold no link at all: the kernel opens those in one call and
  // refuses every link; only then is the path walked name by name.
  struct open_how how = {};
  how.flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
  how.resolve = RESOLVE_NO_SYMLINKS;
  const long fd = ::syscall(SYS_openat2, AT_FDCWD, path.c_str(), &how, sizeof how);
  if (fd >= 0) return static_cast<int>(fd);
#endif
  std::string part;
  const int fd2 = walkPath(path, Walk::Open, &part);
  if (fd2 < 0 && refused) {
    const int err = errno;
    *refused = err == ELOOP ? part : std::string();
    errno = err;
  }
  return fd2;
}

int open_private_directory(const std::string& path, std::string* part) {
  return walkPath(path, Walk::MakePrivate, part);
}

int open_trusted(const std::string& path, std::string* part, std::string* physical) {
  return walkPath(path, Walk::Judge, part, physical);
}

bool exists(const std::string& path) {
  Log log(Log::LEVEL_DEBUG, true);
  log << "fileops::exists: " << path;
  if (isRemote(path)) {
    log << "no (not local)";
    return false;
  }
  bool yes = fs::exists(fs::status(path));
  log << (yes ? " - yes" : " - no");
  return yes;
}

bool is_file(const std::string& path) {
  if (isRemote(path)) return false;
  fs::file_status st = fs::status(path);
  return fs::exists(st) && !fs::is_directory(st);
}

bool is_directory(const std::string& path) {
  try {
    return fs::is_directory(fs::status(path));
  } catch (const fs::filesystem_error& e) {
    Log(Log::LEVEL_DEBUG, true) << e.what();
    return false;
  }
}

std::time_t last_write_time(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0)
    throw fs::filesystem_error("last_write_time", path, std::error_code(errno, std::generic_category()));
  return st.st_mtime;
}

uint64_t file_size(const std::string& path) { return fs::file_size(path); }

bool create_directory(const std::string& path, unsigned lastMode) {
  Log(Log::LEVEL_DEBUG, true) << "fileops::create_directory(" << path << ")";
  if (exists(path)) return false;
  for (size_t i = 1; i <= path.size(); ++i) {
    if (i < path.size() && path[i] != '/') continue;
    std::string prefix = path.substr(0, i);
    struct stat st;
    if (::stat(prefix.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) continue;
    if (::mkdir(prefix.c_str(), i == path.size() || path.find_first_not_of('/', i) == std::string::npos
                                    ? static_cast<mode_t>(lastMode)
                                    : 0755) != 0) {
      int err = errno;
      // Another process may have made it meanwhile.
      if (err == EEXIST && ::stat(prefix.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) continue;
      Log(Log::LEVEL_NOTABLE, true) << "Can't create directory " << path << ": error in create " << prefix << ": "
                                    << std::strerror(err);
      error e(error::CLASS_SYSTEM, 1, 1, 2);
      e << (formatMessage("err_mkdir") % path % std::strerror(err));
      throw e;
    }
  }
  return true;
}

void create_private_directory(const std::string& path) {
  if (create_directory(path, 0700)) {
    // The umask may have taken bits away, never added: set the mode exactly.
    ::chmod(path.c_str(), 0700);
    return;
  }
  struct stat st;
  if (::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & 07777) != 0700 &&
      st.st_uid == ::geteuid() && ::chmod(path.c_str(), 0700) == 0)
    Log(Log::LEVEL_DEBUG, true) << "fileops::create_private_directory: " << path << " narrowed to mode 0700";
}

void remove(const std::string& path) {
  Log(Log::LEVEL_DEBUG, true) << "fileops::remove(" << path << ")";
  fs::remove(path);
}

void rename(const std::string& from, const std::string& to) {
  Log(Log::LEVEL_DEBUG, true) << "fileops::rename(" << from << ", " << to << ")";
  fs::rename(from, to);
}

void copy_file(const std::string& source, const std::string& target) {
  Log(Log::LEVEL_DEBUG, true) << "fileops::copy_file(" << source << ", " << target << ")";
  if (!exists(source)) {
    error e(error::CLASS_SYSTEM, 1, 1, 2);
    e << (formatMessage("err_copy1") % source);
    throw e;
  }
  if (is_directory(source)) {
    error e(error::CLASS_SYSTEM, 1, 1, 2);
    e << (formatMessage("err_copy2") % source % target);
    throw e;
  }
  // A file is replaced by the rename; a directory in the way must go first
  // (a non-empty one makes the removal fail).
  if (is_directory(target)) {
    remove(target);
    if (exists(target)) {
      error e(error::CLASS_SYSTEM, 1, 1, 2);
      e << (formatMessage("err_copy3") % source % target);
      throw e;
    }
  }
  // A device, pipe or socket is written in place: renaming over it would
  // replace the node itself.
  struct stat st;
  if (::stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    copy_contents(source, target);
    return;
  }
  FileReplacement file(target);
  file.setMode(0644);
  file.copyFrom(source);
  try {
    file.commit();
  } catch (error& e) {
    e.addLine(error::CLASS_SYSTEM, 1, 1, 2) << (formatMessage("err_copy3") % source % target);
    throw;
  }
}

void create_file(const std::string& path) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) throw ioError("", "err_filewrite1", path, errno);
  ::close(fd);
}

void copy_contents(const std::string& source, const std::string& target) {
  Fd in(openSource(source));
  int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) throw ioError("", "err_filewrite1", target, errno);
  Fd out(fd);
  copyDescriptors(in, source, out, target);
}

std::string parent(const std::string& path) {
  size_t pos = path.rfind('/');
  return pos == std::string::npos ? std::string() : path.substr(0, pos);
}

std::string leaf(const std::string& path) {
  size_t pos = path.rfind('/');
  return pos == std::string::npos ? path : path.substr(pos + 1);
}

std::string append_if_missing(const std::string& text, char c) {
  if (!text.empty() && text.back() == c) return text;
  return text + c;
}

std::string strip_trailing(const std::string& text, char c) {
  size_t end = text.size();
  while (end > 0 && text[end - 1] == c) --end;
  return text.substr(0, end);
}

std::string home_directory() {
  static std::mutex mutex;
  static std::string cached;
  std::lock_guard<std::mutex> lock(mutex);
  if (!cached.empty()) return cached;

  uid_t uid = ::geteuid();
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: get_home_dir: myUID=" << uid;

  // Reentrant lookups: the user database's iteration state is process-wide.
  std::string result;
  bool found = false;
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::string buffer(size > 0 ? static_cast<size_t>(size) : 16384, '\0');
  struct passwd entry;
  struct passwd* hit = nullptr;
  int rc = ::getpwuid_r(uid, &entry, &buffer[0], buffer.size(), &hit);
  {
    Log log(Log::LEVEL_DEBUG, true);
    log << "DEBUG: get_home_dir: myPWD=" << (hit ? "found" : "0");
    if (!hit) log << "\nDEBUG: get_home_dir: Can't get getpwuid: " << std::strerror(rc ? rc : ENOENT);
  }
  if (hit && hit->pw_dir) {
    found = true;
    result = std::string(hit->pw_dir).substr(0, 4095);
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: get_home_dir: passwdLine not NULL, get value " << result;
  }
  if (!found) {
    if (exists("/root")) {
      result = "/root";
      Log(Log::LEVEL_DEBUG, true) << "DEBUG: get_home_dir: passwdLine is NULL, return /root";
    } else {
      result = "/";
      Log(Log::LEVEL_DEBUG, true) << "DEBUG: get_home_dir: passwdLine is NULL, return /";
    }
  }
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: get_home_dir: return " << result;
  if (!result.empty()) cached = result;
  return result;
}

}  // namespace fileops
