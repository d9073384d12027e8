#include "progress/StatusShm.h"

#include <pthread.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "foundation/Log.h"

namespace {

// Serialises the guards of the threads of this process; lock 2 only
// separates processes.
std::mutex segmentMutex;

// A fork while another thread holds the segment guard would leave the
// child's copy of the mutex locked for good: the fork waits for it.  The
// handlers are registered while the program starts, before any thread can
// fork or hold the guard (registered on first use instead, a fork in the
// middle of that first use would leave the child a half-made registration
// that its own first use waits on for good), and after the installer lock's
// own: a fork runs the later ones first, so it takes the segment guard
// before the lock's state guard, in the order the constructor below takes them.
const int forkHandlers = (InstallerLock::registerForkHandlers(),
                          ::pthread_atfork([] { segmentMutex.lock(); }, [] { segmentMutex.unlock(); },
                                           [] { segmentMutex.unlock(); }));

std::mutex& segmentGuard() {
  (void)forkHandlers;
  return segmentMutex;
}

// Made the first time the segment cannot be had; lives until the process ends.
StatusShmData* privateBlock = nullptr;

// The segment holds the status cookie and is written by root alone: one that
// anybody else made or owns is not ours to read or write.  A root segment
// left readable by others (by an older run) is closed down to 0600.
bool checkOwner(int id, std::string& why) {
  struct shmid_ds ds;
  if (::shmctl(id, IPC_STAT, &ds) != 0) {
    why = std::strerror(errno);
    return false;
  }
  if (ds.shm_perm.uid != 0 || ds.shm_perm.cuid != 0) {
    why = "the segment is not owned by root";
    return false;
  }
  if ((ds.shm_perm.mode & 0077) != 0) {
    ds.shm_perm.mode = 0600;
    if (::shmctl(id, IPC_SET, &ds) != 0) {
      why = std::strerror(errno);
      return false;
    }
  }
  return true;
}

}  // namespace

StatusShm::StatusShm() : threadLock_(segmentGuard()), lock_(InstallerLock::STATUS_SEGMENT, true) {
  std::string why;
  int id = ::shmget(StatusShmData::kKey, StatusShmData::kSize, IPC_CREAT | 0600);
  if (id == -1) {
    why = std::strerror(errno);
  } else if (!checkOwner(id, why)) {
    id = -1;
  }
  if (id == -1) {
    Log(Log::LEVEL_CONSOLE, true) << "Error: Can't create/access to shm segment: " << why;
    Log(Log::LEVEL_CONSOLE, true) << "Remove status reporter feature will unavailable.";
    if (!privateBlock) privateBlock = new StatusShmData();  // zeroed
    return;
  }
  void* address = ::shmat(id, nullptr, 0);
  if (address == reinterpret_cast<void*>(-1)) {
    throw error(error::CLASS_SYSTEM, 1, 1, 2) << "Can't access to shm segment: " << std::strerror(errno);
  }
  shmId_ = id;
  address_ = address;
  attached_ = true;
}

StatusShm::~StatusShm() noexcept(false) {
  if (attached_ && ::shmdt(address_) != 0) {
    Log(Log::LEVEL_CONSOLE, true) << "Warning: shmdt error: " << std::strerror(errno);
  }
  attached_ = false;
  // lock_ and then threadLock_ are released as the members go, in that order.
}

StatusShmData* StatusShm::data() { return attached_ ? static_cast<StatusShmData*>(address_) : privateBlock; }

void StatusShm::markForRemoval() {
  if (attached_ && ::shmctl(shmId_, IPC_RMID, nullptr) != 0) {
    Log(Log::LEVEL_CONSOLE, true) << "Warning: can't set delete flag for shm: " << std::strerror(errno);
  }
}
