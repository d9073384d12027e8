#pragma once
// Record locks on single bytes of the installer lock file, released by the
// system when the holding process ends, however it ends:
//   0  the installer run,
//   1  the status server,
//   2  the shared-memory status segment, around each access to it.
//
// The lock file is opened on first use and closed when the last lock object
// of the process goes.  Record locks exclude processes, not threads: two
// threads of one process never block each other here (the status segment
// guard adds its own in-process mutex for that).

#include "foundation/UnwindDetector.h"

class InstallerLock {
 public:
  enum { INSTALLER = 0, STATUS_SERVER = 1, STATUS_SEGMENT = 2 };

  // Takes lock n.  With wait it blocks until the lock is free; without it, a
  // lock held by another process raises err_lock_locked.
  InstallerLock(unsigned n, bool wait);
  // Releases the lock; failures raise (or are only logged while another
  // exception is on its way).
  ~InstallerLock() noexcept(false);
  InstallerLock(const InstallerLock&) = delete;
  InstallerLock& operator=(const InstallerLock&) = delete;

  // The process id of another process that holds lock n, or 0.  Never takes
  // a lock and never blocks; the caller's own locks do not count.
  static int isLockedByOther(unsigned n);

  static const char* path();

  // Registers the handlers that keep a fork from leaving the child's copy of
  // the lock's state mutex held (once; the lock's own file does so when the
  // program starts).  Code whose own mutex is held while it makes a lock
  // object calls this before registering its handlers, so that a fork, which
  // runs the later handlers first, takes the two mutexes in that order too.
  static void registerForkHandlers();

 private:
  unsigned n_;
  UnwindDetector unwind_;
};
