// The background daemon forks while other threads may be inside the lock
// file's and the status segment's mutex sections: the child must find both
// mutexes free.  A child that hangs on one of them is the fault; a child
// that is only slow (a loaded machine, or the lock file's byte that a busy
// thread of the parent takes again and again) is not, and the tests tell
// the two apart.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "foundation/InstallerLock.h"
#include "progress/StatusShm.h"
#include "support/IsolatedMain.h"
#include "support/Process.h"
#include "support/TestSupport.h"

namespace {

// The system call a process waits in, by name where the tests know it.
std::string waitingIn(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/syscall");
  std::string number;
  in >> number;
#if defined(__x86_64__)
  if (number == "202") return "futex (a mutex or a one-time initialisation)";
  if (number == "72") return "fcntl (the lock file's byte)";
#endif
  return number.empty() ? std::string("unknown") : "system call " + number;
}

enum class End { IN_TIME, LATE, HUNG };

// Waits for the child: first `soon`, then, after `relieve` has taken away
// whatever of the parent's may stand in its way, `late` more.  A hung child
// is killed; `where` tells what it waited in when first overdue.
End awaitChild(pid_t pid, std::chrono::seconds soon, const std::function<void()>& relieve, std::chrono::seconds late,
               std::string& where) {
  auto wait = [pid](std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  };
  if (wait(soon)) return End::IN_TIME;
  where = waitingIn(pid);
  relieve();
  if (wait(late)) return End::LATE;
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  return End::HUNG;
}

// A thread that runs `use` without pause until stopped.
class Busy {
 public:
  explicit Busy(std::function<void()> use) : use_(std::move(use)) { start(); }
  ~Busy() { stop(); }
  void start() {
    stop_ = false;
    thread_ = std::thread([this] {
      while (!stop_) use_();
    });
  }
  // Asks the thread to stop after its current round, without waiting (that
  // round may wait for a lock a hung child holds until it is killed).
  void ask() { stop_ = true; }
  void stop() {
    ask();
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::function<void()> use_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

struct Forks {
  int late = 0;       // ended only once the busy thread had stopped
  int hung = 0;       // did not end even then
  std::string where;  // what the first overdue child waited in
};

// Forks `rounds` times while a thread runs `use` without pause; each child
// runs `use` once.  A child not ended within 3 s may only be slow: the
// machine is loaded, or it waits for the lock file's byte, which the busy
// thread takes again at once (record locks are not handed over in turn).
// The thread stops, and the child gets a long while more: one that still
// does not end waits on a copy of a mutex that no thread of its own will
// ever release.
Forks forkBeside(const std::function<void()>& use, int rounds) {
  Forks f;
  Busy busy(use);
  for (int i = 0; i < rounds && f.hung == 0; ++i) {
    pid_t pid = ::fork();
    if (pid == 0) {
      use();
      ::_exit(0);
    }
    if (pid < 0) {
      ADD_FAILURE() << "fork failed";
      break;
    }
    std::string where;
    const End end = awaitChild(pid, std::chrono::seconds(3), [&] { busy.ask(); },
                               std::chrono::seconds(60 * test_support::slowBuildFactor()), where);
    if (end == End::IN_TIME) continue;
    if (f.where.empty()) f.where = where;
    busy.stop();
    if (end == End::HUNG) {
      ++f.hung;
    } else {
      ++f.late;
      busy.start();
    }
  }
  return f;
}

TEST(DaemonFork, TheLockFileMutexIsFreeInTheChild) {
  if (!test_support::inPrivateNamespace()) GTEST_SKIP() << "needs root for private namespaces";
  const Forks f = forkBeside([] { InstallerLock::isLockedByOther(InstallerLock::INSTALLER); }, 200);
  EXPECT_EQ(f.hung, 0) << "a child hung in " << f.where;
}

TEST(DaemonFork, TheSegmentMutexIsFreeInTheChild) {
  if (!test_support::inPrivateNamespace()) GTEST_SKIP() << "needs root for private namespaces";
  const Forks f = forkBeside([] { StatusShm shm; }, 200);
  EXPECT_EQ(f.hung, 0) << "a child hung in " << f.where << " (" << f.late << " only late)";
}

// A fresh process (see main) whose first use of the segment, in a thread,
// meets a fork at once; the child uses the segment too.  Exits 0 when the
// child ended, 1 when it hung.
const char* const kFirstUseRun = "KW_DAEMON_FORK_FIRST_USE";

int firstUseBesideAFork() {
  std::thread first([] { StatusShm shm; });
  const pid_t pid = ::fork();
  if (pid == 0) {
    StatusShm shm;
    ::_exit(0);
  }
  first.join();
  std::string where;
  const End end = awaitChild(pid, std::chrono::seconds(3), [] {}, std::chrono::seconds(30), where);
  if (end == End::HUNG) std::printf("hung in %s\n", where.c_str());
  return end == End::HUNG ? 1 : 0;
}

TEST(DaemonFork, TheFirstUseOfTheSegmentBesideAForkLeavesTheChildFree) {
  if (!test_support::inPrivateNamespace()) GTEST_SKIP() << "needs root for private namespaces";
  char self[4096] = {};
  ASSERT_GT(::readlink("/proc/self/exe", self, sizeof self - 1), 0);
  for (int i = 0; i < 300; ++i) {
    test_support::Process run({"/usr/bin/env", std::string(kFirstUseRun) + "=1", self});
    const std::string out = run.readAll();
    run.wait();
    ASSERT_TRUE(WIFEXITED(run.status()) && WEXITSTATUS(run.status()) == 0) << "run " << i << ": " << out;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv(kFirstUseRun)) return firstUseBesideAFork();
  return test_support::runIsolatedTests(argc, argv, test_support::Isolation::full());
}
