#include "foundation/fileops.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>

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

}  // namespace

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
