// What the APT configurator asks before apt reads a product repository as
// root: apt's download account, whether it may read a directory (tried as
// that account), and whether anyone but root could change what apt reads.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "support/TestSupport.h"
#include "sysconf/AptSandbox.h"

namespace {

namespace fs = std::filesystem;
using test_support::TempDir;

class AptSandboxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "reading as another account needs root";
  }
};

// apt's own setting names the account; root, nobody at all or an account
// that does not exist mean apt fetches as root anyway.
TEST_F(AptSandboxTest, TheAccountIsAptsSetting) {
  TempDir dir;
  const struct {
    const char* setting;
    const char* account;
  } rows[] = {
      {nullptr, "_apt"},
      {"APT::Sandbox::User \"nobody\";\n", "nobody"},
      {"APT::Sandbox::User \"root\";\n", ""},
      {"APT::Sandbox::User \"\";\n", ""},
      {"APT::Sandbox::User \"kw-no-such-account\";\n", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.setting ? row.setting : "(apt's default)");
    if (row.setting) ::setenv("APT_CONFIG", dir.write("apt.conf", row.setting).c_str(), 1);
    EXPECT_EQ(AptSandbox::account(), row.account);
    ::unsetenv("APT_CONFIG");
  }
}

// A tree the account may read whole, and the ways it may not: a directory
// above it closed, one inside closed or not searchable, a file it may not open.
TEST_F(AptSandboxTest, CanReadTriesAsTheAccount) {
  TempDir dir;  // 0700: closed to everybody but root
  const std::string repo = dir.file("repo");
  auto build = [&] {
    fs::remove_all(repo);
    fs::create_directories(repo + "/dists/bookworm");
    test_support::writeFile(repo + "/dists/bookworm/InRelease", "signed\n");
    ::chmod(repo.c_str(), 0755);
    ::chmod((repo + "/dists").c_str(), 0755);
    ::chmod((repo + "/dists/bookworm").c_str(), 0755);
    ::chmod((repo + "/dists/bookworm/InRelease").c_str(), 0644);
  };
  build();
  EXPECT_FALSE(AptSandbox::canRead("_apt", repo)) << "the directory above is 0700";
  ::chmod(dir.path().c_str(), 0755);
  EXPECT_TRUE(AptSandbox::canRead("_apt", repo));
  EXPECT_FALSE(AptSandbox::canRead("_apt", repo + "/no-such-directory"));
  const struct {
    const char* path;
    mode_t mode;
  } closed[] = {{"", 0700}, {"/dists", 0750}, {"/dists/bookworm", 0744}, {"/dists/bookworm/InRelease", 0600}};
  for (const auto& c : closed) {
    SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.mode));
    build();
    ::chmod((repo + c.path).c_str(), c.mode);
    EXPECT_FALSE(AptSandbox::canRead("_apt", repo));
    EXPECT_TRUE(AptSandbox::canRead("root", repo));
  }
}

// Only root can change the tree: root's entries that neither group nor
// others may write, every directory and link on the way to it and to where
// its links lead judged hop by hop; /tmp above may be written by others
// (sticky).  Otherwise the first part that others may change, or a link that
// leads nowhere.
TEST_F(AptSandboxTest, FirstPartOthersMayChange) {
  TempDir dir;
  TempDir outside;
  const std::string repo = dir.file("repo");
  const uid_t nobody = 65534;
  auto build = [&] {
    fs::remove_all(repo);
    fs::create_directories(repo + "/dists/bookworm");
    fs::create_directories(repo + "/pool");
    test_support::writeFile(repo + "/dists/bookworm/InRelease", "signed\n");
    test_support::writeFile(repo + "/pool/a.deb", "deb\n");
    for (const char* d : {"", "/dists", "/dists/bookworm", "/pool"}) ::chmod((repo + d).c_str(), 0755);
    ::chmod(outside.path().c_str(), 0755);
  };
  // A link of nobody's at PATH to TARGET.
  auto nobodysLink = [&](const std::string& target, const std::string& path) {
    fs::create_symlink(target, path);
    ASSERT_EQ(::lchown(path.c_str(), nobody, 0), 0);
  };
  const struct {
    const char* change;
    std::function<void()> make;
    std::string first;
    bool nowhere;
  } rows[] = {
      {"nothing", [] {}, "", false},
      {"a group-writable directory inside", [&] { ::chmod((repo + "/pool").c_str(), 0775); }, repo + "/pool", false},
      {"a file others may write", [&] { ::chmod((repo + "/pool/a.deb").c_str(), 0646); }, repo + "/pool/a.deb", false},
      {"a file of another account",
       [&] { ASSERT_EQ(::chown((repo + "/dists/bookworm/InRelease").c_str(), nobody, 0), 0); },
       repo + "/dists/bookworm/InRelease", false},
      {"the repository of another account", [&] { ASSERT_EQ(::chown(repo.c_str(), nobody, 0), 0); }, repo, false},
      {"a link of another account inside", [&] { nobodysLink(outside.path(), repo + "/pool/more"); },
       repo + "/pool/more", false},
      {"a link to a directory others may write",
       [&] {
         ::chmod(outside.path().c_str(), 0777);
         fs::create_directory_symlink(outside.path(), repo + "/pool/more");
       },
       outside.path(), false},
      {"a link to a directory only root may write, holding a file of another account",
       [&] {
         test_support::writeFile(outside.file("b.deb"), "deb\n");
         ASSERT_EQ(::chown(outside.file("b.deb").c_str(), nobody, 0), 0);
         fs::create_directory_symlink(outside.path(), repo + "/pool/more");
       },
       outside.file("b.deb"), false},
      {"a link through a link of another account in a directory only root may write",
       [&] {
         fs::create_directory(outside.file("sub"));
         nobodysLink(outside.file("sub"), outside.file("hop"));
         fs::create_directory_symlink(outside.file("hop"), repo + "/pool/more");
       },
       outside.file("hop"), false},
      {"a link through a directory of another account",
       [&] {
         fs::create_directory(outside.file("theirs"));
         ASSERT_EQ(::chown(outside.file("theirs").c_str(), nobody, 0), 0);
         fs::create_directory_symlink(repo + "/dists", outside.file("theirs/hop"));
         fs::create_directory_symlink(outside.file("theirs/hop"), repo + "/pool/more");
       },
       outside.file("theirs"), false},
      {"a link to an absent path in a directory of another account",
       [&] {
         fs::create_directory(outside.file("theirs"));
         ASSERT_EQ(::chown(outside.file("theirs").c_str(), nobody, 0), 0);
         fs::create_symlink(outside.file("theirs/later"), repo + "/pool/d.deb");
       },
       outside.file("theirs"), false},
      {"a link to a file only root may write", [&] { fs::create_symlink("/etc/hostname", repo + "/pool/c.deb"); }, "",
       false},
      {"a link that leads nowhere", [&] { fs::create_symlink(repo + "/none", repo + "/pool/d.deb"); },
       repo + "/pool/d.deb", true},
      {"a link to an absent path below a sticky directory",
       [&] {
         ::chmod(outside.path().c_str(), 01777);
         fs::create_symlink(outside.file("later"), repo + "/pool/d.deb");
       },
       repo + "/pool/d.deb", true},
      {"a link back up the tree", [&] { fs::create_directory_symlink(repo, repo + "/pool/loop"); }, "", false},
      {"a pipe of root's (never opened)", [&] { ASSERT_EQ(::mkfifo((repo + "/pool/p").c_str(), 0644), 0); }, "",
       false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.change);
    fs::remove_all(outside.path());
    fs::create_directory(outside.path());
    build();
    row.make();
    const AptSandbox::Fault fault = AptSandbox::firstPartOthersMayChange(repo);
    EXPECT_EQ(fault.part, row.first);
    EXPECT_EQ(fault.nowhere, row.nowhere);
  }
  // The directories above: /tmp is writable by all, with the sticky bit.
  build();
  ::chmod(dir.path().c_str(), 0775);
  EXPECT_EQ(AptSandbox::firstPartOthersMayChange(repo).part, dir.path());
  ::chmod(dir.path().c_str(), 01777);
  EXPECT_EQ(AptSandbox::firstPartOthersMayChange(repo).part, "") << "a sticky directory above";
  ::chmod(repo.c_str(), 01777);
  EXPECT_EQ(AptSandbox::firstPartOthersMayChange(repo).part, repo) << "the repository itself, sticky or not";
  ::chmod(repo.c_str(), 0755);
  ::chmod(dir.path().c_str(), 0700);
  // The path as written: a link from a directory others may write, and
  // root's link through a link of another account.
  ::chmod(outside.path().c_str(), 0777);
  fs::create_directory_symlink(repo, outside.file("link"));
  EXPECT_EQ(AptSandbox::firstPartOthersMayChange(outside.file("link")).part, outside.path());
  ::chmod(outside.path().c_str(), 0755);
  fs::remove(outside.file("link"));
  nobodysLink(repo, outside.file("link"));
  fs::create_directory_symlink(outside.file("link"), dir.file("alias"));
  EXPECT_EQ(AptSandbox::firstPartOthersMayChange(dir.file("alias")).part, outside.file("link"));
}

}  // namespace
