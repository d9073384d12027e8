#include "foundation/InstallerLock.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "../support/Peer.h"
#include "../support/PrivateNamespace.h"
#include "messages/Messages.h"
#include "support/IsolatedMain.h"

namespace {

namespace fs = std::filesystem;
using kwtest::Peer;

const std::string kPath = "/tmp/zoq-installer.lock";

// Takes byte N of a file with fcntl record locks (what lockf does in
// Python); prints "held PID" and keeps it until its input ends, or prints
// "busy" when another process holds it.
const char* kHolder = R"(
import fcntl, os, sys
f = open(sys.argv[1], 'a')
try:
    fcntl.lockf(f, fcntl.LOCK_EX | fcntl.LOCK_NB, 1, int(sys.argv[2]))
except OSError:
    print('busy', flush=True)
    sys.exit(0)
print('held', os.getpid(), flush=True)
sys.stdin.read()
)";

std::string holderLine(Peer& p) { return p.readLine(); }

// Lets the process-wide descriptor go, so the next operation opens the file
// anew: the descriptor is closed when the last lock object is released.
void closeLockFile() {
  try {
    InstallerLock l(2, true);
  } catch (const error&) {
    // the file is refused: nothing is open
  }
}

class LockFile : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test_support::inPrivateNamespace()) GTEST_SKIP() << "needs root for private namespaces";
  }
};

bool lockFileOpen() {
  for (const auto& e : fs::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    if (fs::read_symlink(e.path(), ec) == kPath) return true;
  }
  return false;
}

void expectCodes(const error& e, int c, int r, int s, int n) {
  EXPECT_EQ(e.errorClass, c);
  EXPECT_EQ(e.reportAgain, r);
  EXPECT_EQ(e.systemState, s);
  EXPECT_EQ(e.supportNeed, n);
}

TEST_F(LockFile, TestCreatesMissingFileOwnerOnly) {
  closeLockFile();
  fs::remove(kPath);
  EXPECT_EQ(InstallerLock::isLockedByOther(0), 0);
  struct stat st;
  ASSERT_EQ(::stat(kPath.c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_EQ(st.st_uid, 0u);
}

TEST_F(LockFile, PeerHoldingByteZero) {
  closeLockFile();
  Peer peer(Peer::python(kHolder, {kPath, "0"}));
  ASSERT_EQ(holderLine(peer), "held " + std::to_string(peer.pid()));

  EXPECT_EQ(InstallerLock::isLockedByOther(0), peer.pid());
  EXPECT_EQ(InstallerLock::isLockedByOther(1), 0);
  try {
    InstallerLock l(0, false);
    FAIL() << "a lock held elsewhere was taken";
  } catch (const error& e) {
    expectCodes(e, 4, 2, 1, 1);
    EXPECT_EQ(e.text(), Messages::getMessage("err_lock_locked") + "\n");
  }
  // Other bytes stay free, and the failed take did not disturb the file.
  { InstallerLock other(1, false); }
  peer.wait();
  EXPECT_EQ(InstallerLock::isLockedByOther(0), 0);
  InstallerLock now(0, false);
}

TEST_F(LockFile, OwnLocksDoNotCountButBlockOthers) {
  closeLockFile();
  InstallerLock l(0, false);
  EXPECT_EQ(InstallerLock::isLockedByOther(0), 0);
  Peer peer(Peer::python(kHolder, {kPath, "0"}));
  EXPECT_EQ(holderLine(peer), "busy");
  Peer free1(Peer::python(kHolder, {kPath, "1"}));
  EXPECT_EQ(holderLine(free1), "held " + std::to_string(free1.pid()));
}

TEST_F(LockFile, LockNumberAboveTwo) {
  for (unsigned n : {3u, 4u, 1000u}) {
    try {
      InstallerLock l(n, false);
      FAIL() << n;
    } catch (const error& e) {
      expectCodes(e, 3, 1, 1, 3);
    }
    EXPECT_THROW(InstallerLock::isLockedByOther(n), error);
  }
}

TEST_F(LockFile, FileClosedWithTheLastLock) {
  closeLockFile();
  EXPECT_FALSE(lockFileOpen());
  auto first = std::make_unique<InstallerLock>(0, false);
  auto second = std::make_unique<InstallerLock>(2, true);
  EXPECT_TRUE(lockFileOpen());
  first.reset();
  EXPECT_TRUE(lockFileOpen());
  // Still held: closing the file would have dropped every lock of the process.
  Peer peer(Peer::python(kHolder, {kPath, "2"}));
  EXPECT_EQ(holderLine(peer), "busy");
  second.reset();
  EXPECT_FALSE(lockFileOpen());
  // A test alone leaves the file open.
  InstallerLock::isLockedByOther(1);
  EXPECT_TRUE(lockFileOpen());
}

// Anybody can create files in /tmp: a lock file that is not a plain file of
// root's is refused, and nothing behind it is touched.
TEST_F(LockFile, ForeignOrLinkedLockFileRefused) {
  const std::string target = "/tmp/victim";
  struct Case {
    const char* name;
    std::function<void()> make;
  };
  std::vector<Case> cases = {
      {"dangling symlink", [&] { fs::create_symlink(target, kPath); }},
      {"symlink to a root file",
       [&] {
         std::ofstream(target) << "data";
         fs::create_symlink(target, kPath);
       }},
      {"file of another user",
       [&] {
         std::ofstream(kPath) << "";
         ASSERT_EQ(::chown(kPath.c_str(), 65534, 65534), 0);
       }},
      {"hard link to a root file",
       [&] {
         std::ofstream(target) << "data";
         fs::create_hard_link(target, kPath);
       }},
      {"directory", [&] { fs::create_directory(kPath); }},
      {"fifo", [&] { ASSERT_EQ(::mkfifo(kPath.c_str(), 0600), 0); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    closeLockFile();
    fs::remove_all(kPath);
    fs::remove(target);
    c.make();
    try {
      InstallerLock::isLockedByOther(0);
      ADD_FAILURE() << "accepted";
    } catch (const error& e) {
      expectCodes(e, 4, 1, 1, 2);
    }
    EXPECT_THROW(InstallerLock(0, false), error);
    EXPECT_FALSE(lockFileOpen());
    if (fs::exists(target)) {
      std::ifstream in(target);
      std::string s;
      in >> s;
      EXPECT_EQ(s, "data");
      Peer peer(Peer::python(kHolder, {target, "0"}));
      EXPECT_EQ(holderLine(peer), "held " + std::to_string(peer.pid()));
    } else {
      EXPECT_FALSE(fs::exists(fs::symlink_status(target)));
    }
  }
  fs::remove_all(kPath);
  EXPECT_EQ(InstallerLock::isLockedByOther(0), 0);
}

void noteSignal(int) {}

TEST_F(LockFile, WaitingTakeOutlastsSignalsUntilReleased) {
  closeLockFile();
  struct sigaction sa = {};
  sa.sa_handler = noteSignal;  // no restart: the wait sees EINTR
  sigaction(SIGUSR1, &sa, nullptr);

  Peer peer(Peer::python(kHolder, {kPath, "2"}));
  ASSERT_EQ(holderLine(peer), "held " + std::to_string(peer.pid()));
  std::atomic<bool> taken{false};
  std::thread waiter([&] {
    InstallerLock l(2, true);
    taken = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(taken);
  pthread_kill(waiter.native_handle(), SIGUSR1);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(taken);
  peer.wait();
  waiter.join();
  EXPECT_TRUE(taken);
  signal(SIGUSR1, SIG_DFL);
}

// Lock objects made and dropped on several threads share one descriptor and
// one count: the file must stay open (and lock 0 held) while any lock lives.
TEST_F(LockFile, ThreadsShareDescriptorSafely) {
  closeLockFile();
  InstallerLock held(0, false);
  std::vector<std::thread> threads;
  std::atomic<int> failures{0};
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t, &failures] {
      for (int i = 0; i < 300; ++i) {
        try {
          InstallerLock l(1 + (t + i) % 2, false);
          if (InstallerLock::isLockedByOther(0) != 0) ++failures;
        } catch (const error&) {
          ++failures;
        }
      }
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(failures, 0);
  EXPECT_TRUE(lockFileOpen());
  Peer peer(Peer::python(kHolder, {kPath, "0"}));
  EXPECT_EQ(holderLine(peer), "busy");
}

}  // namespace

KW_ISOLATED_TEST_MAIN(test_support::Isolation::full());
