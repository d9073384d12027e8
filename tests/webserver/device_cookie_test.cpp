// The web login's device cookie: what verifies (a cookie made under the key,
// for its user, not expired) and what does not (forged, altered, expired,
// another user's, garbage); the key file made once and read again after a
// restart, and never read when it could be anyone else's (a planted link, a
// file open to others or of another account, no regular file): a fresh key
// takes its place, and a directory that is not the account's alone leaves
// the web mode without device cookies.

#include "webserver/DeviceCookie.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

const int64_t kNow = 1765800000;  // seconds since the epoch

class TempDir {
 public:
  TempDir() {
    char name[] = "/tmp/kw-device-cookie-XXXXXX";
    path = ::mkdtemp(name);
  }
  ~TempDir() { (void)std::system(("rm -rf '" + path + "'").c_str()); }
  std::string path;
};

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write(const std::string& path, const std::string& bytes, mode_t mode) {
  std::ofstream(path, std::ios::binary) << bytes;
  ASSERT_EQ(::chmod(path.c_str(), mode), 0);
}

// The key file as it must be: a regular file of this account's, 0600, 32 bytes.
void expectSafeKey(const std::string& path) {
  struct stat st;
  ASSERT_EQ(::lstat(path.c_str(), &st), 0) << path;
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_EQ(st.st_uid, ::geteuid());
  EXPECT_EQ(st.st_size, static_cast<off_t>(DeviceCookie::keyBytes));
}

// Replaces one character of the value at `at` by another hex digit.
std::string altered(std::string value, size_t at) {
  value[at] = value[at] == '0' ? '1' : '0';
  return value;
}

}  // namespace

TEST(DeviceCookie, OnlyACookieMadeUnderTheKeyForItsUserAndNotExpiredVerifies) {
  TempDir dir;
  const DeviceCookie cookie(dir.path + "/web-login.key");
  ASSERT_TRUE(cookie.enabled());
  const std::string value = cookie.issue("root", kNow);
  const std::string nonce = cookie.verify(value, "root", kNow);
  EXPECT_EQ(nonce.size(), 32u) << value;
  EXPECT_EQ(value.find("root"), std::string::npos) << "the user is in hex, no password nor name in clear";
  EXPECT_NE(cookie.verify(cookie.issue("root", kNow), "root", kNow), nonce) << "each cookie its own nonce";
  EXPECT_EQ(cookie.verify(value, "root", kNow + DeviceCookie::maxAgeSeconds - 1), nonce);

  TempDir otherDir;
  const DeviceCookie otherKey(otherDir.path + "/web-login.key");
  const size_t macAt = value.rfind('.') + 1, issuedAt = value.find('.', 3) + 1;
  const struct {
    const char* name;
    std::string value, user;
    int64_t now;
  } refused[] = {
      {"another user", value, "admin", kNow},
      {"the user's name with a byte more", value, "root ", kNow},
      {"expired", value, "root", kNow + DeviceCookie::maxAgeSeconds},
      {"issued in the future", cookie.issue("root", kNow + 3600), "root", kNow},
      {"made under another key", otherKey.issue("root", kNow), "root", kNow},
      {"MAC altered", altered(value, macAt + 10), "root", kNow},
      {"issue time altered", altered(value, issuedAt + 9), "root", kNow},
      {"nonce altered", altered(value, macAt - 5), "root", kNow},
      {"MAC cut short", value.substr(0, value.size() - 2), "root", kNow},
      {"MAC in capitals", value.substr(0, macAt) + "ABCDEF" + value.substr(macAt + 6), "root", kNow},
      {"another version", "v2" + value.substr(2), "root", kNow},
      {"a part more", value + ".00", "root", kNow},
      {"empty", "", "root", kNow},
      {"no parts", "v1", "root", kNow},
      {"empty parts", "v1....", "root", kNow},
      {"overlong", std::string(100000, 'a'), "root", kNow},
      {"MAC of another cookie", value.substr(0, macAt) + cookie.issue("root", kNow).substr(macAt), "root", kNow},
  };
  for (const auto& r : refused) EXPECT_EQ(cookie.verify(r.value, r.user, r.now), "") << r.name;
}

TEST(DeviceCookie, HeadersAndCookieLines) {
  const std::string set = DeviceCookie::setCookie("v1.x", true);
  for (const char* part : {"kw_device=v1.x;", "Max-Age=2592000", "Path=/", "Secure", "HttpOnly", "SameSite=Strict"})
    EXPECT_NE(set.find(part), std::string::npos) << part << " in " << set;
  EXPECT_EQ(DeviceCookie::setCookie("v1.x", false).find("Secure"), std::string::npos);
  EXPECT_EQ(DeviceCookie::fromHeader("sessionID=abc; kw_device=v1.y; lang=de"), "v1.y");
  EXPECT_EQ(DeviceCookie::fromHeader("kw_device=v1.z"), "v1.z");
  EXPECT_EQ(DeviceCookie::fromHeader("xkw_device=v1.z; sessionID=abc"), "");
  EXPECT_EQ(DeviceCookie::fromHeader(nullptr), "");
}

// Made once, 0600; a second start (the web mode restarted) reads the same
// key, so the cookies it gave out still verify.
TEST(DeviceCookie, TheKeyOutlivesARestart) {
  TempDir dir;
  const std::string path = dir.path + "/web-login.key";
  std::string value;
  {
    const DeviceCookie first(path);
    value = first.issue("root", kNow);
  }
  expectSafeKey(path);
  const std::string key = contents(path);
  const DeviceCookie second(path);
  EXPECT_NE(second.verify(value, "root", kNow), "");
  EXPECT_EQ(contents(path), key);
}

// A key file someone else could have written or could read is never used: a
// cookie made under the bytes it holds does not verify, a fresh key file
// takes its place (a link is replaced itself, its target left as it was).
TEST(DeviceCookie, AKeyFileThatIsNotRootsAloneIsReplaced) {
  TempDir dir;
  // The key an attacker knows, and a cookie made under it.
  const std::string knownPath = dir.path + "/known/web-login.key";
  ASSERT_EQ(::mkdir((dir.path + "/known").c_str(), 0700), 0);
  std::string forged;
  {
    const DeviceCookie known(knownPath);
    forged = known.issue("root", kNow);
  }
  const std::string known = contents(knownPath);
  ASSERT_EQ(known.size(), DeviceCookie::keyBytes);
  const std::string target = dir.path + "/planted-target";
  write(target, known, 0600);

  const struct {
    const char* name;
    const char* setup;  // shell, in the key's directory ($K the key file, $T the link target, $N the known key)
    bool asRootOnly;
  } cases[] = {
      {"readable by others", "cp $N $K && chmod 0644 $K", false},
      {"writable by the group", "cp $N $K && chmod 0620 $K", false},
      {"owned by another account", "cp $N $K && chmod 0600 $K && chown 65534 $K", true},
      {"a link to a file of root's", "ln -s $T $K", false},
      {"a second name of another file", "ln $T $K", false},
      {"too short", "head -c 16 $N >$K && chmod 0600 $K", false},
      {"a named pipe", "mkfifo -m 0600 $K", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.asRootOnly && ::geteuid() != 0) continue;
    const std::string sub = dir.path + "/case";
    ASSERT_EQ(std::system(("rm -rf " + sub + " && mkdir -m 0700 " + sub).c_str()), 0);
    const std::string path = sub + "/web-login.key";
    const std::string setup = std::string("K=") + path + " T=" + target + " N=" + knownPath + "; " + c.setup;
    ASSERT_EQ(std::system(setup.c_str()), 0) << setup;
    const DeviceCookie cookie(path);
    ASSERT_TRUE(cookie.enabled());
    EXPECT_EQ(cookie.verify(forged, "root", kNow), "");
    expectSafeKey(path);
    EXPECT_NE(contents(path), known);
    EXPECT_EQ(contents(target), known) << "the link's target is left as it was";
    // The fresh key is the one read from now on.
    const std::string value = cookie.issue("root", kNow);
    EXPECT_NE(DeviceCookie(path).verify(value, "root", kNow), "");
  }
}

// A directory another account owns could have the file swapped at any
// time: no key is read or made there, the web mode runs without device
// cookies (logins go on as ordinary ones).  One of this account's open to
// others is narrowed to 0700 first, as for the certificate.
TEST(DeviceCookie, ADirectoryThatIsNotRootsAloneMeansNoCookies) {
  TempDir dir;
  if (::geteuid() == 0) {
    const std::string sub = dir.path + "/others";
    ASSERT_EQ(std::system(("mkdir -m 0700 " + sub + " && chown 65534 " + sub).c_str()), 0);
    const DeviceCookie cookie(sub + "/web-login.key");
    EXPECT_FALSE(cookie.enabled());
    EXPECT_EQ(cookie.issue("root", kNow), "");
    struct stat st;
    EXPECT_NE(::lstat((sub + "/web-login.key").c_str(), &st), 0) << "no key made there";
  }
  const std::string open = dir.path + "/open";
  ASSERT_EQ(std::system(("mkdir -m 0700 " + open + " && chmod 1777 " + open).c_str()), 0);
  EXPECT_TRUE(DeviceCookie(open + "/web-login.key").enabled());
  struct stat st;
  ASSERT_EQ(::lstat(open.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0700u);
  expectSafeKey(open + "/web-login.key");

  // Where something else than a file holds the name and cannot be replaced.
  const std::string sub = dir.path + "/taken";
  ASSERT_EQ(std::system(("mkdir -m 0700 " + sub + " && mkdir " + sub + "/web-login.key && touch " + sub +
                         "/web-login.key/x").c_str()),
            0);
  EXPECT_FALSE(DeviceCookie(sub + "/web-login.key").enabled());
}
