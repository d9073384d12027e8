// The web login's password check under pam_wrapper: the services are files of
// the test, the password database is pam_matrix's, pam_chatty talks, and a
// module of our own asks a radio question.  Each check runs in a fresh child
// with pam_wrapper preloaded.

#include "webserver/password_check.h"

#include <glob.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/Log.h"
#include "foundation/error.h"
#include "support/TestSupport.h"

using test_support::TempDir;

namespace {

std::string wrapperModule(const std::string& name) {
  glob_t g;
  std::string found;
  if (::glob(("/usr/lib/*/pam_wrapper/" + name).c_str(), 0, nullptr, &g) == 0 && g.gl_pathc > 0) found = g.gl_pathv[0];
  ::globfree(&g);
  return found;
}

// The service the check picks on this machine.
std::string hostService() {
  if (::access("/etc/pam.d/system-auth", F_OK) == 0) return "system-auth";
  if (::access("/etc/pam.d/common-auth", F_OK) == 0) return "common-auth";
  return "other";
}

const char kPassword[] = "Wr4pped-s3cret";

// The preload list of a check: under AddressSanitizer its runtime must come
// first in a child's list, before the wrapper.
std::string preloaded(const std::string& library) {
#ifdef __SANITIZE_ADDRESS__
  std::string runtime;
  ::dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        const std::string name = info->dlpi_name ? info->dlpi_name : "";
        if (name.find("/libasan.so") == std::string::npos) return 0;
        *static_cast<std::string*>(data) = name;
        return 1;
      },
      &runtime);
  if (!runtime.empty()) return runtime + " " + library;
#endif
  return library;
}

struct Check {
  bool answer = false;
  std::string log;
  std::string out;
};

// Writes the stack as every service name the check may choose and runs the check.
Check runCheck(const TempDir& dir, const std::string& stack, const std::string& user, const std::string& password) {
  const std::string services = dir.file("services");
  ::mkdir(services.c_str(), 0700);
  for (const char* s : {"system-auth", "common-auth", "other"}) test_support::writeFile(services + "/" + s, stack);
  const std::string log = dir.file("check.log");
  const auto r = test_support::runChild(
      "PamCheck", {"LD_PRELOAD=" + preloaded("libpam_wrapper.so"), "PAM_WRAPPER=1", "PAM_WRAPPER_SERVICE_DIR=" + services,
                   "KW_LOG=" + log, "KW_USER=" + user, "KW_PASSWORD=" + password});
  Check c;
  c.answer = test_support::childValue(r.out, "answer") == "1";
  c.log = test_support::readFile(log);
  c.out = r.out;
  return c;
}

}  // namespace

KW_TEST_CHILD(PamCheck) {
  Log::open(std::getenv("KW_LOG"), true);
  Log::fileLevel = 3;
  try {
    const bool ok = checkPassword(std::getenv("KW_USER"), std::getenv("KW_PASSWORD"), "192.0.2.7");
    test_support::printChildValue("answer", ok ? "1" : "0");
  } catch (const error& e) {
    test_support::printChildValue("error", e.text());
  }
}

TEST(PasswordCheck, CurrentUser) {
  const std::string name = currentUserName();
  EXPECT_FALSE(name.empty());
  EXPECT_TRUE(isCurrentUser(name.c_str()));
  std::string upper = name;
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  EXPECT_FALSE(isCurrentUser(upper.c_str()));
  EXPECT_FALSE(isCurrentUser((name + " ").c_str()));
  EXPECT_FALSE(isCurrentUser(""));
}

// The delays are kept per IPv4 address and per IPv6 /64; the order of the
// checks looks at the failures of the network, an IPv4 /24 or an IPv6 /48,
// and takes turns between coarse networks: an IPv4 /16, an IPv6 /32, all of
// loopback as one.
TEST(PasswordCheck, ClientKeys) {
  const struct {
    const char* address;
    const char* key;
    const char* network;
    const char* coarse;
  } cases[] = {
      {"192.0.2.7", "192.0.2.7", "192.0.2.0/24", "192.0.0.0/16"},
      {"::ffff:192.0.2.7", "192.0.2.7", "192.0.2.0/24", "192.0.0.0/16"},
      {"192.0.3.255", "192.0.3.255", "192.0.3.0/24", "192.0.0.0/16"},
      {"10.255.3.1", "10.255.3.1", "10.255.3.0/24", "10.255.0.0/16"},
      {"2001:db8:1:2::5", "2001:db8:1:2::/64", "2001:db8:1::/48", "2001:db8::/32"},
      {"2001:db8:1:2:ffff:eeee:dddd:cccc", "2001:db8:1:2::/64", "2001:db8:1::/48", "2001:db8::/32"},
      {"2001:db8:1:3::5", "2001:db8:1:3::/64", "2001:db8:1::/48", "2001:db8::/32"},
      {"2001:db8:2:2::5", "2001:db8:2:2::/64", "2001:db8:2::/48", "2001:db8::/32"},
      {"2001:db9:2:2::5", "2001:db9:2:2::/64", "2001:db9:2::/48", "2001:db9::/32"},
      {"127.0.0.1", "127.0.0.1", "127.0.0.0/24", "loopback"},
      {"127.101.7.1", "127.101.7.1", "127.101.7.0/24", "loopback"},
      {"::ffff:127.9.0.1", "127.9.0.1", "127.9.0.0/24", "loopback"},
      {"::1", "::/64", "::/48", "loopback"},
      {"::2", "::/64", "::/48", "::/32"},
      {"fe80::1", "fe80::/64", "fe80::/48", "fe80::/32"},
      {"", "", "", ""},
      {"not an address", "not an address", "not an address", "not an address"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(passwordClientKey(c.address), c.key) << c.address;
    EXPECT_EQ(passwordNetworkKey(c.address), c.network) << c.address;
    EXPECT_EQ(passwordCoarseNetworkKey(c.address), c.coarse) << c.address;
  }
  EXPECT_EQ(passwordClientKey(nullptr), "");
  EXPECT_EQ(passwordNetworkKey(nullptr), "");
  EXPECT_EQ(passwordCoarseNetworkKey(nullptr), "");
}

TEST(PasswordCheck, UnderPamWrapper) {
  const std::string matrix = wrapperModule("pam_matrix.so"), chatty = wrapperModule("pam_chatty.so");
  if (matrix.empty() || chatty.empty()) GTEST_SKIP() << "libpam-wrapper is not installed";
  TempDir dir;
  const std::string user = currentUserName(), service = hostService();
  std::string passdb;
  for (const char* s : {"system-auth", "common-auth", "other"}) passdb += user + ":" + kPassword + ":" + s + "\n";
  test_support::writeFile(dir.file("passdb"), passdb);
  const std::string db = " passdb=" + dir.file("passdb") + "\n";
  const std::string plain = "auth required " + matrix + db + "account required pam_permit.so\n";

  Check right = runCheck(dir, plain, user, kPassword);
  EXPECT_TRUE(right.answer) << right.out << right.log;
  EXPECT_NE(right.log.find("DEBUG: checkPassword: PAM service " + service), std::string::npos) << right.log;

  Check wrong = runCheck(dir, plain, user, "not-the-password");
  EXPECT_FALSE(wrong.answer) << wrong.out;
  EXPECT_NE(wrong.log.find("] DEBUG: pam_authenticate failed. facility=" + service + ": 7 - Authentication failure\n"),
            std::string::npos)
      << wrong.log;

  Check unknown = runCheck(dir, plain, "kw-no-such-user", kPassword);
  EXPECT_FALSE(unknown.answer) << unknown.out;
  EXPECT_NE(unknown.log.find("DEBUG: pam_authenticate failed. facility=" + service), std::string::npos);

  // Messages of a module are logged and the check goes on.
  Check talk = runCheck(dir, "auth optional " + chatty + " info\nauth optional " + chatty + " error\n" + plain, user,
                        kPassword);
  EXPECT_TRUE(talk.answer) << talk.out << talk.log;
  EXPECT_NE(talk.log.find("] Notice: PAM Message: "), std::string::npos) << talk.log;
  EXPECT_NE(talk.log.find("] ERROR: PAM Error: "), std::string::npos) << talk.log;

  // A radio question fails the conversation, so the check fails.
  Check radio = runCheck(dir, "auth required " + std::string(KW_BIN_DIR) + "/../lib/pam_kw_radio.so\n" + plain, user,
                         kPassword);
  EXPECT_FALSE(radio.answer) << radio.out << radio.log;

  // An account that PAM's account step refuses does not log in on its password.
  Check refused = runCheck(dir, "auth required " + matrix + db + "account required pam_deny.so\n", user, kPassword);
  EXPECT_FALSE(refused.answer) << refused.out << refused.log;
  EXPECT_NE(refused.log.find("DEBUG: pam_acct_mgmt failed. facility=" + service), std::string::npos) << refused.log;

  for (const Check* c : {&right, &wrong, &unknown, &talk, &radio, &refused})
    EXPECT_EQ(c->log.find(kPassword), std::string::npos) << c->log;
}
