// Signing keys: the temporary key file, the key manager per system family,
// rpm's installed maker keys erased in a private rpm database, and APT's key files,
// all in a throwaway root (its /tmp is private, so every key file the run
// leaves there is ours).

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "SysconfTestSupport.h"
#include "foundation/Opsys.h"
#include "foundation/error.h"
#include "support/TestSupport.h"
#include "sysconf/AptGpgKeyManager.h"
#include "sysconf/AutoremovedTempfile.h"
#include "sysconf/GpgKeyManager.h"
#include "sysconf/YumGpgKeyManager.h"

namespace {

namespace fs = std::filesystem;
using test_support::runTool;

int keyFilesInTmp() {
  int n = 0;
  for (const auto& entry : fs::directory_iterator("/tmp"))
    n += entry.path().filename().string().rfind("gpg.public.key.", 0) == 0;
  return n;
}

// A fresh armored public key with the user id.
std::string makeKey(const test_support::TempDir& dir, const std::string& uid) {
  static int count = 0;
  const std::string home = dir.file("gnupg-" + std::to_string(++count));
  fs::create_directories(home);
  fs::permissions(home, fs::perms::owner_all);
  const auto gen = runTool("GNUPGHOME=" + home + " gpg --batch --passphrase '' --quick-gen-key '" + uid +
                           "' ed25519 sign never");
  EXPECT_EQ(gen.status, 0) << gen.out;
  return runTool("GNUPGHOME=" + home + " gpg --armor --export 2>/dev/null").out;
}

// The installed rpm keys: "name summary" lines.
std::string installedKeys() {
  return runTool("rpm -qa 'gpg-pubkey*' --queryformat '%{Summary}\\n' 2>/dev/null | sort").out;
}

TEST(SigningKeys, TemporaryFile) {
  if (!apt_root::inside()) return apt_root::rerun();
  std::string path;
  {
    AutoremovedTempfile empty("");
    path = empty.getPath();
    EXPECT_EQ(path.rfind("/tmp/gpg.public.key.", 0), 0u);
    EXPECT_EQ(path.size(), std::string("/tmp/gpg.public.key.").size() + 8);
    EXPECT_EQ(test_support::readFile(path), "\n");
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
  }
  EXPECT_FALSE(fs::exists(path));
  // No place for the file: the system's reason.
  ASSERT_EQ(runTool("mount -t tmpfs -o size=4k,nr_inodes=2 full /tmp").status, 0);
  try {
    AutoremovedTempfile a("k");
    AutoremovedTempfile b("k");
    FAIL() << "two files on a tmpfs of one free inode";
  } catch (const error& e) {
    EXPECT_EQ(e.errorClass, 4);
    EXPECT_EQ(e.text().rfind("Can not create temporary file to store gpg public key: ", 0), 0u) << e.text();
  }
  EXPECT_EQ(keyFilesInTmp(), 0);
}

KW_MAIN_CHILD(KeyManagerKind) {
  Opsys::overrideVendor = sysconf_test::env("KW_VENDOR");
  std::string kind;
  try {
    auto manager = GpgKeyManager::create();
    kind = dynamic_cast<AptGpgKeyManager*>(manager.get())   ? "apt"
           : dynamic_cast<YumGpgKeyManager*>(manager.get()) ? "yum"
                                                            : "other";
  } catch (const error& e) {
    kind = e.text() + " " + std::to_string(e.errorClass);
  }
  test_support::printChildValue("kind", kind);
}

TEST(SigningKeys, ManagerPerFamily) {
  const std::pair<const char*, const char*> rows[] = {
      {"Debian", "apt"},     {"Ubuntu", "apt"},  {"CentOS", "yum"},
      {"RedHat", "yum"},     {"CloudLinux", "yum"}, {"QVLinux", "yum"},
      {"SuSE", "GpgKeyManager is not implemented for current OS\\n 1"},
  };
  for (const auto& row : rows) {
    auto r = test_support::runChild("KeyManagerKind", {std::string("KW_VENDOR=") + row.first});
    EXPECT_EQ(test_support::childValue(r.out, "kind"), row.second) << row.first;
  }
}

// The maker's keys are erased before each rpm import, in one command and only
// on an exact summary; other keys stay.
TEST(SigningKeys, RpmImportErasesTheMakersKeysFirst) {
  if (!apt_root::inside()) return apt_root::rerun();
  test_support::TempDir dir;
  fs::create_directories(dir.file("home"));
  test_support::writeFile(dir.file("home/.rpmmacros"), "%_dbpath " + dir.file("rpmdb") + "\n");
  ::setenv("HOME", dir.file("home").c_str(), 1);
  ASSERT_EQ(runTool("rpm --initdb").status, 0);
  const std::string& own = korvuKeySummaries().at(0);            // gpg(Korvu Package <pkg@example.com>)
  const std::string uid = own.substr(4, own.size() - 5);
  const std::string makerA = makeKey(dir, uid);
  const std::string other = makeKey(dir, "Someone Else <else@example.com>");
  const std::string cased = makeKey(dir, "korvu package <pkg@example.com>");
  const std::string longer = makeKey(dir, "Korvu Package <pkg@example.com.org>");
  for (const std::string* key : {&other, &cased, &longer})
    ASSERT_EQ(runTool("echo '" + *key + "' > /tmp/k.asc && rpm --import /tmp/k.asc && rm /tmp/k.asc").status, 0);
  // Two maker keys with the same summary.
  const std::string twin = makeKey(dir, uid);
  for (const std::string* key : {&makerA, &twin})
    ASSERT_EQ(runTool("echo '" + *key + "' > /tmp/k.asc && rpm --import /tmp/k.asc && rm /tmp/k.asc").status, 0);
  const std::string before = installedKeys();
  ASSERT_EQ(std::count(before.begin(), before.end(), '\n'), 5) << before;
  EXPECT_TRUE(isKorvuKeySummary(uid + " public key"));
  EXPECT_TRUE(isKorvuKeySummary(own));
  EXPECT_FALSE(isKorvuKeySummary("korvu package <pkg@example.com> public key"));
  EXPECT_FALSE(isKorvuKeySummary(own + " "));

  YumGpgKeyManager manager;
  manager.importKey(other);  // erases both maker keys, imports a key already there
  const std::string after = installedKeys();
  EXPECT_EQ(after.find(uid + " public key"), std::string::npos) << after;
  EXPECT_NE(after.find("korvu package <pkg@example.com> public key"), std::string::npos) << after;
  EXPECT_NE(after.find("Korvu Package <pkg@example.com.org> public key"), std::string::npos) << after;
  EXPECT_NE(after.find("Someone Else <else@example.com> public key"), std::string::npos) << after;

  // Importing a maker key and then another key: the maker key goes again.
  manager.importKey(makerA);
  EXPECT_NE(installedKeys().find(uid + " public key"), std::string::npos);
  manager.importKey(other);
  EXPECT_EQ(installedKeys().find(uid + " public key"), std::string::npos);
  EXPECT_EQ(keyFilesInTmp(), 0);
}

// Nothing of the maker installed: only the query runs, and a failing query
// is logged, not raised.
TEST(SigningKeys, EraseWithoutMakerKeysOrWithoutRpmDatabase) {
  if (!apt_root::inside()) return apt_root::rerun();
  test_support::TempDir dir;
  fs::create_directories(dir.file("home"));
  test_support::writeFile(dir.file("home/.rpmmacros"), "%_dbpath " + dir.file("missing/db") + "\n");
  ::setenv("HOME", dir.file("home").c_str(), 1);
  EXPECT_NO_THROW(removeInstalledKorvuKeys());
}

// APT's key is a file among its trusted keys, one per key text (that APT
// trusts it is the configurator's test); removing the run's files leaves
// the others.
TEST(SigningKeys, AptKeyFiles) {
  if (!apt_root::inside()) return apt_root::rerun();
  test_support::TempDir dir;
  const std::string first = makeKey(dir, "Korvu Apt Test <apt@example.com>");
  const std::string second = makeKey(dir, "Korvu Apt Other <other@example.com>");
  test_support::writeFile("/etc/apt/trusted.gpg.d/local-admin.asc", first);
  AptGpgKeyManager keys;
  keys.importKey(first);
  keys.importKey(second);
  keys.importKey(first);
  const std::string one = AptGpgKeyManager::keyFile(first), two = AptGpgKeyManager::keyFile(second);
  EXPECT_NE(one, two);
  EXPECT_EQ(test_support::readFile(one), first + "\n");
  EXPECT_EQ(test_support::readFile(two), second + "\n");
  EXPECT_EQ(runTool("find /etc/apt/trusted.gpg.d -name '*50tn_kitwright*' -printf '%m\\n'").out, "644\n644\n");
  EXPECT_EQ(keyFilesInTmp(), 0);

  AptGpgKeyManager::removeKeyFiles();
  EXPECT_FALSE(fs::exists(one));
  EXPECT_FALSE(fs::exists(two));
  EXPECT_TRUE(fs::exists("/etc/apt/trusted.gpg.d/local-admin.asc"));
}

}  // namespace
