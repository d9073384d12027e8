#include "foundation/InstallerLock.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>

#include "foundation/Log.h"
#include "foundation/MessageFormat.h"

namespace {

const char* const kLockPath = "/tmp/zoq-installer.lock";

// The process-wide descriptor (-1 while the file is not open) and the number
// of lock objects that hold, or are about to take, a lock through it.  The
// descriptor is closed only when that number returns to 0, so it stays valid
// for every holder between the mutex sections below.
std::mutex stateMutex;
int lockFd = -1;
unsigned useCount = 0;

// Registered while the program starts, before any thread exists.
const bool forkHandlersAtStart = (InstallerLock::registerForkHandlers(), true);

std::string systemText(int err) { return std::strerror(err); }

error lockFileError(const std::string& reason) {
  return error(error::CLASS_SYSTEM, 1, 1, 2) << (formatMessage("err_lock_file") % kLockPath % reason);
}

// Opens the lock file when it is not open; stateMutex is held.  /tmp is
// writable by everyone, so the file must be our own: no symlink is followed,
// and a file that is not a plain, singly linked file owned by root is refused
// (whoever made it could otherwise hold the lock or point us elsewhere);
// O_NONBLOCK keeps a FIFO planted there from stalling the open.
void openLockFile() {
  if (lockFd != -1) return;
  int fd = ::open(kLockPath, O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
  if (fd == -1) throw lockFileError(systemText(errno));
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    int err = errno;
    ::close(fd);
    throw lockFileError(systemText(err));
  }
  if (!S_ISREG(st.st_mode) || st.st_uid != 0 || st.st_nlink != 1) {
    ::close(fd);
    throw lockFileError("not a regular file owned by root");
  }
  lockFd = fd;
}

void checkLockNumber(unsigned n) {
  if (n > 2) throw error(error::CLASS_INTERNAL, 1, 1, 3) << formatMessage("err_bad_semnum");
}

struct flock byteLock(short type, unsigned n) {
  struct flock fl;
  std::memset(&fl, 0, sizeof fl);
  fl.l_type = type;
  fl.l_whence = SEEK_SET;
  fl.l_start = static_cast<off_t>(n);
  fl.l_len = 1;
  return fl;
}

}  // namespace

const char* InstallerLock::path() { return kLockPath; }

// A fork (the background daemon) while another thread is inside a mutex
// section would leave the child's copy locked for good: the fork waits for
// the mutex and both sides let it go.
void InstallerLock::registerForkHandlers() {
  static const int registered = ::pthread_atfork([] { stateMutex.lock(); }, [] { stateMutex.unlock(); },
                                                 [] { stateMutex.unlock(); });
  (void)registered;
}

InstallerLock::InstallerLock(unsigned n, bool wait) : n_(n) {
  int fd;
  {
    std::lock_guard<std::mutex> g(stateMutex);
    openLockFile();
    checkLockNumber(n);
    fd = lockFd;
    ++useCount;  // keeps the descriptor open while this thread waits
  }
  struct flock fl = byteLock(F_WRLCK, n);
  int rc;
  while ((rc = ::fcntl(fd, wait ? F_SETLKW : F_SETLK, &fl)) == -1 && errno == EINTR) {
  }
  if (rc == 0) return;
  int err = errno;
  {
    // A failed take leaves the count as it was and the file open.
    std::lock_guard<std::mutex> g(stateMutex);
    --useCount;
  }
  if (!wait && (err == EAGAIN || err == EACCES))
    throw error(error::CLASS_SYSTEM, 2, 1, 1) << formatMessage("err_lock_locked");
  throw error(error::CLASS_SYSTEM, 2, 1, 2) << (formatMessage("err_lock_failed") % kLockPath % systemText(err));
}

InstallerLock::~InstallerLock() noexcept(false) {
  std::unique_lock<std::mutex> g(stateMutex);
  if (lockFd == -1) return;
  struct flock fl = byteLock(F_UNLCK, n_);
  int rc;
  while ((rc = ::fcntl(lockFd, F_SETLK, &fl)) == -1 && errno == EINTR) {
  }
  int unlockErr = rc == 0 ? 0 : errno;
  // The count goes down whatever happened above: a lock object that failed
  // to unlock still no longer holds the file open.
  int closeErr = 0;
  if (useCount > 0 && --useCount == 0) {
    if (::close(lockFd) != 0) closeErr = errno;
    lockFd = -1;  // the descriptor is gone even when close reports an error
  }
  g.unlock();

  if (unlockErr != 0) {
    unwind_.raiseOrLog(error(error::CLASS_SYSTEM, 1, 1, 2)
                       << (formatMessage("err_unlock_failed") % kLockPath % systemText(unlockErr)));
  }
  if (closeErr != 0) {
    std::string text = (formatMessage("err_lock_shutdown") % kLockPath).str();
    Log(Log::LEVEL_NOTABLE, true) << text << systemText(closeErr);
    unwind_.raiseOrLog(error(error::CLASS_SYSTEM, 1, 1, 1) << text);
  }
}

int InstallerLock::isLockedByOther(unsigned n) {
  checkLockNumber(n);
  std::lock_guard<std::mutex> g(stateMutex);
  openLockFile();
  struct flock fl = byteLock(F_WRLCK, n);
  if (::fcntl(lockFd, F_GETLK, &fl) != 0) {
    throw error(error::CLASS_SYSTEM, 2, 1, 2) << (formatMessage("err_lock_test") % kLockPath % systemText(errno));
  }
  return fl.l_type == F_UNLCK ? 0 : static_cast<int>(fl.l_pid);
}
