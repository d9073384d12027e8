// The password check against the real pam_unix, as root, in a private mount
// namespace whose /etc is an overlay (the host's /etc below, a tmpfs above):
// root's password is set there, the services are edited there, and the host's
// files are never written.

#include "webserver/password_check.h"

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "foundation/Log.h"
#include "support/IsolatedMain.h"
#include "support/TestSupport.h"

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

int64_t fakeMicroseconds = 0;
int64_t fakeClock() { return fakeMicroseconds; }
// What the checks slept, on the fake clock.
int64_t fakeSlept = 0;
void fakeSleep(int64_t microseconds) {
  fakeSlept += microseconds;
  fakeMicroseconds += microseconds;
}

const char kRootPassword[] = "0verlay-Root-pw";

class RootPassword : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test_support::inPrivateNamespace()) GTEST_SKIP() << "needs root for a private mount namespace";
    log_ = dir_.file("check.log");
    Log::open(log_, true);
    Log::fileLevel = 3;
    passwordCheckClock = fakeClock;
    passwordCheckSleep = fakeSleep;
    fakeSlept = 0;
    fakeMicroseconds += 3600LL * 1000000;  // past any delay of an earlier test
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
  EXPECT_TRUE(checkPassword("root", kRootPassword, "127.0.0.1"));

  // pam_unix asks for about two seconds after a failure: recorded, not slept.
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(checkPassword("root", "wrong-password"));
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_LT(took, std::chrono::microseconds(recordedFailDelay()));
  EXPECT_GE(recordedFailDelay(), 1000000);
  EXPECT_LE(recordedFailDelay(), 3000000);
  EXPECT_NE(log().find("DEBUG: pam_authenticate failed. facility=common-auth: 7 - Authentication failure"),
            std::string::npos)
      << log();
  // Within the delay the right password waits for its end, then PAM answers it.
  fakeMicroseconds += recordedFailDelay() - 1000;
  EXPECT_EQ(passwordCheckWait(nullptr), 1000);
  EXPECT_TRUE(checkPassword("root", kRootPassword));
  EXPECT_EQ(fakeSlept, 1000);
  EXPECT_NE(log().find("DEBUG: the password check waits 1 ms for the delay after a failed login"), std::string::npos)
      << log();
  EXPECT_EQ(passwordCheckWait(nullptr), 0);
  EXPECT_TRUE(checkPassword("root", kRootPassword));
  EXPECT_EQ(fakeSlept, 1000);
  EXPECT_EQ(log().find(kRootPassword), std::string::npos);
}

// A failure delays the client that failed (its IPv4 address, its IPv6 /64);
// the others wait only the short shared pause after any failure, so wrong
// guesses from one address cannot keep the right password out elsewhere and
// guesses from many addresses stay at two a second in all.
TEST_F(RootPassword, FailDelayHoldsOnlyTheFailingClient) {
  if (::access("/etc/pam.d/common-auth", F_OK) != 0 || ::access("/etc/pam.d/system-auth", F_OK) == 0)
    GTEST_SKIP() << "a Debian system's common-auth is needed";
  EXPECT_FALSE(checkPassword("root", "wrong-password", "192.0.2.7"));
  ASSERT_GE(recordedFailDelay(), 1000000);
  // Right after a failure every client waits the shared pause; one that failed
  // lately a little longer, so that the others go first.
  EXPECT_EQ(passwordCheckWait("192.0.2.8"), 500000);
  EXPECT_EQ(passwordCheckWait("2001:db8:9::1"), 500000);
  fakeMicroseconds += 500000;
  EXPECT_EQ(passwordCheckWait("192.0.2.8"), 0);
  EXPECT_FALSE(checkPassword("root", "wrong-password", "2001:db8:1:2::5"));
  EXPECT_EQ(passwordCheckWait("192.0.2.8"), 500000);
  fakeMicroseconds += recordedFailDelay() / 2;
  const struct {
    const char* client;
    bool waits;
  } cases[] = {
      {"192.0.2.7", true},         {"::ffff:192.0.2.7", true},     {"127.0.0.1", false},
      {"192.0.2.8", false},        {nullptr, false},               {"2001:db8:1:2::5", true},
      {"2001:db8:1:2::6", true},   {"2001:db8:1:2:ffff:1:2:3", true}, {"2001:db8:1:3::5", false},
      {"::1", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(passwordCheckWait(c.client) > 0, c.waits) << (c.client ? c.client : "no address");
  // The right password from the delayed clients: answered after the wait, never refused.
  EXPECT_TRUE(checkPassword("root", kRootPassword, "192.0.2.7"));
  EXPECT_GT(fakeSlept, 0);
  EXPECT_TRUE(checkPassword("root", kRootPassword, "2001:db8:1:2::6"));
  EXPECT_TRUE(checkPassword("root", kRootPassword, "127.0.0.1"));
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
  fakeMicroseconds += 3600LL * 1000000;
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
