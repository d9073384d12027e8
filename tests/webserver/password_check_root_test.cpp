// The password check, and the web login's queue of checks, against the real
// pam_unix, as root, in a private mount namespace whose /etc is an overlay
// (the host's /etc below, a tmpfs above): root's password is set there, the
// services are edited there, and the host's files are never written.

#include "webserver/password_check.h"

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iterator>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "foundation/Log.h"
#include "support/IsolatedMain.h"
#include "support/TestSupport.h"
#include "QueuedChecks.h"

namespace {

std::string scratch;      // tmpfs of the namespace: overlay layers and the view of the host's /etc
std::string hostShadow;   // the host's /etc/shadow before the tests

bool overlayOnEtc() {
  hostShadow = test_support::readFile("/etc/shadow");
  char tmpl[] = "/tmp/kw-etc.XXXXXX";
  if (::mkdtemp(tmpl) == nullptr) return false;
  scratch = tmpl;
  if (::mount("tmpfs", scratch.c_str(), "tmpfs", 0, "mode=0700") != 0) return false;
  for (const char* d : {"/upper", "/work", "/host-etc"}) ::mkdir((scratch + d).c_str(), 0700);
  // The host's /etc stays visible beside the overlay, read only.
  if (::mount("/etc", (scratch + "/host-etc").c_str(), nullptr, MS_BIND, nullptr) != 0) return false;
  ::mount(nullptr, (scratch + "/host-etc").c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr);
  const std::string options = "lowerdir=/etc,upperdir=" + scratch + "/upper,workdir=" + scratch + "/work";
  return ::mount("overlay", "/etc", "overlay", 0, options.c_str()) == 0;
}

void leaveScratch() {
  ::umount2("/etc", MNT_DETACH);
  ::umount2((scratch + "/host-etc").c_str(), MNT_DETACH);
  ::umount2(scratch.c_str(), MNT_DETACH);
  ::rmdir(scratch.c_str());
}

const char kRootPassword[] = "0verlay-Root-pw";

class RootPassword : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test_support::inPrivateNamespace()) GTEST_SKIP() << "needs root for a private mount namespace";
    log_ = dir_.file("check.log");
    Log::open(log_, true);
    Log::fileLevel = 3;
    // Each test starts from the host's services.
    for (const char* name : {"system-auth", "common-auth", "other"}) {
      const std::string host = scratch + "/host-etc/pam.d/" + name, here = std::string("/etc/pam.d/") + name;
      if (::access(host.c_str(), F_OK) == 0)
        test_support::writeFile(here, test_support::readFile(host));
      else
        ::unlink(here.c_str());
    }
    const auto set = test_support::runTool(std::string("echo 'root:") + kRootPassword + "' | chpasswd");
    ASSERT_EQ(set.status, 0) << set.out;
  }
  std::string log() const { return test_support::readFile(log_); }

  test_support::TempDir dir_;
  std::string log_;
};

}  // namespace

TEST_F(RootPassword, CommonAuthWithFailDelay) {
  if (::access("/etc/pam.d/common-auth", F_OK) != 0 || ::access("/etc/pam.d/system-auth", F_OK) == 0)
    GTEST_SKIP() << "a Debian system's common-auth is needed";
  int64_t delay = -1;
  EXPECT_TRUE(checkPassword("root", kRootPassword, "127.0.0.1", &delay));
  EXPECT_EQ(delay, 0);

  // pam_unix asks for about two seconds after a failure: reported, not slept.
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(checkPassword("root", "wrong-password", nullptr, &delay));
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_LT(took, std::chrono::microseconds(delay));
  EXPECT_GE(delay, 1000000);
  EXPECT_LE(delay, 3000000);
  EXPECT_NE(log().find("DEBUG: pam_authenticate failed. facility=common-auth: 7 - Authentication failure"),
            std::string::npos)
      << log();
  // The check itself keeps no delay: the queue of the web login does.
  EXPECT_TRUE(checkPassword("root", kRootPassword));
  EXPECT_EQ(log().find(kRootPassword), std::string::npos);
}

// The web login's queue over the real pam_unix: a failure delays the client
// that failed (its IPv4 address, its IPv6 /64) by PAM's delay, and its answer
// with it, the others only by the short pause after any failure, and the
// delayed client's right password is checked after its wait, never refused.
TEST_F(RootPassword, FailDelayHoldsOnlyTheFailingClient) {
  using namespace queued_checks;
  if (::access("/etc/pam.d/common-auth", F_OK) != 0 || ::access("/etc/pam.d/system-auth", F_OK) == 0)
    GTEST_SKIP() << "a Debian system's common-auth is needed";
  // Each check PAM made: its client, start and end (steady clock, microseconds), the delay PAM asked for.
  struct Made {
    std::string client;
    int64_t startedAt, endedAt, delay;
  };
  std::vector<Made> made;  // written by the queue's thread, read once `checked` tells
  std::atomic<size_t> checked{0};
  // The second failed check is given back to the queue only once the right
  // passwords below that may go first are all queued, so that the queue
  // chooses among all of them however late this thread runs.
  std::atomic<bool> allQueued{false};
  PasswordCheckQueue queue([&](const std::string& user, const std::string& password, const std::string& client,
                               int64_t* delay) {
    const int64_t start = nowMicroseconds();
    const bool right = checkPassword(user.c_str(), password.c_str(), client.c_str(), delay);
    made.push_back(Made{client, start, nowMicroseconds(), *delay});
    ++checked;
    for (int i = 0; i < 60000 && made.size() == 2 && !allQueued; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return right;
  });
  // The queue checks one at a time: the second failure waits for the pause
  // after the first.
  const Submitted wrong4 = submit(queue, "wrong-password", "192.0.2.7");
  const Submitted wrong6 = submit(queue, "wrong-password", "2001:db8:1:2::5");
  for (int i = 0; i < 10000 && checked < 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_EQ(checked, 2u);
  // (Either may go first: the second may come after the first check began.)
  const bool fourFirst = made.at(0).client == "192.0.2.7";
  const Made failed = made.at(fourFirst ? 0 : 1), failed6 = made.at(fourFirst ? 1 : 0);
  const Made latest = made.at(1);
  ASSERT_EQ(failed.client, "192.0.2.7");
  ASSERT_EQ(failed6.client, "2001:db8:1:2::5");
  EXPECT_GE(failed.delay, 1000000);
  EXPECT_LE(failed.delay, 3000000);
  // The right password from the failed clients and from others.
  const struct {
    const char* client;
    const Made* delayedBy;  // the failure whose delay it waits, or null
  } cases[] = {
      {"192.0.2.7", &failed},         {"::ffff:192.0.2.7", &failed},       {"2001:db8:1:2::6", &failed6},
      {"2001:db8:1:2:ffff:1:2:3", &failed6}, {"192.0.2.8", nullptr}, {"2001:db8:1:3::5", nullptr},
      {"127.0.0.1", nullptr},         {"192.0.3.9", nullptr},
  };
  // While the second failed check is held, its client's share is taken:
  // the others come first, the clients of the second failure once the queue
  // has it back (and answers it after PAM's delay).
  const Made* second = fourFirst ? &failed6 : &failed;
  const Submitted& secondWrong = fourFirst ? wrong6 : wrong4;
  std::vector<Submitted> submitted(std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i)
    if (cases[i].delayedBy != second) submitted[i] = submit(queue, kRootPassword, cases[i].client);
  allQueued = true;
  PasswordCheckQueue::Answer secondAnswer = PasswordCheckQueue::WAITING;
  for (int i = 0; i < 60000; ++i) {
    int waitMs = 0;
    secondAnswer = queue.answer(secondWrong.ticket, &waitMs);
    if (secondAnswer != PasswordCheckQueue::WAITING || waitMs > 0) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  for (size_t i = 0; i < std::size(cases); ++i)
    if (cases[i].delayedBy == second) submitted[i] = submit(queue, kRootPassword, cases[i].client);
  for (const auto& s : submitted) {
    ASSERT_NE(s.ticket, 0u);
    EXPECT_EQ(await(queue, s).answer, PasswordCheckQueue::ACCEPTED);
  }
  for (const Submitted* w : {&wrong4, &wrong6}) {
    const bool taken = w == &secondWrong && secondAnswer != PasswordCheckQueue::WAITING;
    EXPECT_EQ(taken ? secondAnswer : await(queue, *w).answer, PasswordCheckQueue::REFUSED);
  }
  ASSERT_EQ(made.size(), 2 + std::size(cases));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.client);
    const auto check = std::find_if(made.begin() + 2, made.end(), [&](const Made& m) { return m.client == c.client; });
    ASSERT_NE(check, made.end());
    if (c.delayedBy != nullptr) {
      EXPECT_GE(check->startedAt - c.delayedBy->endedAt, c.delayedBy->delay);
    }
    // Every check waits the pause after the start of the latest failed one.
    EXPECT_GE(check->startedAt - latest.startedAt, 500000);
  }
  // Each coarse network (192.0.0.0/16, 2001:db8::/32, loopback) has one
  // check in its turn, those whose turn came before loopback's login first;
  // inside 192.0.0.0/16 the client whose /24 never failed goes first.
  EXPECT_EQ((std::set<std::string>{made[2].client, made[3].client}),
            (std::set<std::string>{"192.0.3.9", "2001:db8:1:3::5"}));
  EXPECT_EQ(made[4].client, "127.0.0.1");
  EXPECT_EQ(log().find(kRootPassword), std::string::npos);
}

TEST_F(RootPassword, ServiceChoice) {
  test_support::writeFile("/etc/pam.d/system-auth", "auth required pam_deny.so\n");
  EXPECT_FALSE(checkPassword("root", kRootPassword));
  EXPECT_NE(log().find("DEBUG: pam_authenticate failed. facility=system-auth"), std::string::npos) << log();
  ::unlink("/etc/pam.d/system-auth");
  ::unlink("/etc/pam.d/common-auth");
  test_support::writeFile("/etc/pam.d/other", "auth required pam_unix.so\naccount required pam_unix.so\n");
  EXPECT_TRUE(checkPassword("root", kRootPassword));
  EXPECT_NE(log().find("DEBUG: checkPassword: PAM service other"), std::string::npos) << log();
  EXPECT_FALSE(checkPassword("root", "wrong-password"));
  EXPECT_NE(log().find("DEBUG: pam_authenticate failed. facility=other"), std::string::npos) << log();
}

TEST_F(RootPassword, ExpiredPasswordLogsInWithANotice) {
  ASSERT_EQ(test_support::runTool("chage -d 0 root").status, 0);
  EXPECT_TRUE(checkPassword("root", kRootPassword));
  EXPECT_NE(log().find("Notice: the password of root has expired"), std::string::npos) << log();
}

TEST_F(RootPassword, HostFilesUntouched) {
  EXPECT_NE(test_support::readFile("/etc/shadow"), hostShadow);  // the overlay's, with the test's password
  EXPECT_EQ(test_support::readFile(scratch + "/host-etc/shadow"), hostShadow);
}

KW_ISOLATED_TEST_MAIN(test_support::Isolation::only({"--mount"}).preparedBy(overlayOnEtc).finishedBy(leaveScratch));
