// The background daemon forks while other threads may be inside the lock
// file's and the status segment's mutex sections: the child must find both
// mutexes free.  A child that hangs on one of them is the fault.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "foundation/InstallerLock.h"
#include "progress/StatusShm.h"
#include "support/IsolatedMain.h"
#include "support/TestSupport.h"

namespace {

// Forks `rounds` times while a thread runs `use` without pause; each child
// runs `use` once.  Returns the number of children that did not end in time.
int hungChildren(const std::function<void()>& use, int rounds) {
  std::atomic<bool> stop{false};
  std::thread busy([&] {
    while (!stop) use();
  });
  int hung = 0;
  for (int i = 0; i < rounds; ++i) {
    pid_t pid = ::fork();
    if (pid == 0) {
      use();
      ::_exit(0);
    }
    if (pid < 0) {
      ADD_FAILURE() << "fork failed";
      break;
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (::waitpid(pid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        ++hung;
        break;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (hung) break;  // one is proof enough
  }
  stop = true;
  busy.join();
  return hung;
}

TEST(DaemonFork, TheLockFileMutexIsFreeInTheChild) {
  if (!test_support::inPrivateNamespace()) GTEST_SKIP() << "needs root for private namespaces";
  EXPECT_EQ(hungChildren([] { InstallerLock::isLockedByOther(InstallerLock::INSTALLER); }, 200), 0);
}

TEST(DaemonFork, TheSegmentMutexIsFreeInTheChild) {
  if (!test_support::inPrivateNamespace()) GTEST_SKIP() << "needs root for private namespaces";
  EXPECT_EQ(hungChildren([] { StatusShm shm; }, 200), 0);
}

}  // namespace

KW_ISOLATED_TEST_MAIN(test_support::Isolation::full());
