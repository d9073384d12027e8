#pragma once
// The guard of one access to the shared-memory status segment: made, used and
// released within one operation.  It holds lock 2 of the installer lock file
// (other processes) and an in-process mutex (other threads) for its whole
// life, gets and attaches the segment, and detaches it when it goes.
//
// When the segment cannot be had, the guard serves the process's private
// status block instead, so the run can go on recording its progress.

#include <mutex>

#include "foundation/InstallerLock.h"
#include "progress/StatusShmData.h"

class StatusShm {
 public:
  // Raises error when the segment exists but cannot be attached.
  StatusShm();
  // Detaches the segment, then releases lock 2 and the mutex.
  ~StatusShm() noexcept(false);
  StatusShm(const StatusShm&) = delete;
  StatusShm& operator=(const StatusShm&) = delete;

  // The attached segment, or the private status block.
  StatusShmData* data();
  bool attached() const { return attached_; }
  // Marks the segment for removal; the system destroys it once every process
  // has detached.
  void markForRemoval();

 private:
  std::unique_lock<std::mutex> threadLock_;
  InstallerLock lock_;
  bool attached_ = false;
  int shmId_ = -1;
  void* address_ = nullptr;
};
