#include "foundation/fileops.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/PrivateNamespace.h"
#include "support/TestSupport.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/StdioFile.h"
#include "foundation/error.h"
#include "support/IsolatedMain.h"

using test_support::TempDir;
using test_support::TmpfsMount;

namespace fs = std::filesystem;

namespace {

std::string M(const char* key, const std::string& a) { return (formatMessage(key) % a).str(); }
std::string M(const char* key, const std::string& a, const std::string& b) {
  return (formatMessage(key) % a % b).str();
}

// Names in the directory other than the ones given (left-over temporary files).
std::vector<std::string> entries(const std::string& dir) {
  std::vector<std::string> out;
  for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
  return out;
}

TEST(FileopsPathText, Table) {
  struct Case {
    std::string path, parent, leaf;
  } cases[] = {
      {"a", "", "a"},
      {"/a", "", "a"},  // a name under the root has the empty parent
      {"/a/b", "/a", "b"},
      {"a/b/", "a/b", ""},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fileops::parent(c.path), c.parent) << c.path;
    EXPECT_EQ(fileops::leaf(c.path), c.leaf) << c.path;
  }
  EXPECT_EQ(fileops::append_if_missing("", '/'), "/");
  EXPECT_EQ(fileops::append_if_missing("a/", '/'), "a/");
  EXPECT_EQ(fileops::append_if_missing("a", '/'), "a/");
  EXPECT_EQ(fileops::strip_trailing("name///", '/'), "name");
  EXPECT_EQ(fileops::strip_trailing("///", '/'), "");
  EXPECT_EQ(fileops::strip_trailing("a/b", '/'), "a/b");
}

TEST(FileopsTests, ExistsAndKinds) {
  TempDir d;
  std::string f = d.write("f", "x");
  EXPECT_FALSE(fileops::exists("http://" + f));
  EXPECT_FALSE(fileops::exists("ftp://" + f));
  EXPECT_FALSE(fileops::exists("https://example.invalid/x"));
  EXPECT_TRUE(fileops::exists(f));
  EXPECT_TRUE(fileops::is_file(f));
  EXPECT_FALSE(fileops::is_directory(f));
  EXPECT_TRUE(fileops::is_directory(d.path()));
  EXPECT_FALSE(fileops::is_file(d.path()));
  EXPECT_FALSE(fileops::is_file(d / "missing"));
  // A status that cannot be read is "not a directory", not an exception.
  EXPECT_FALSE(fileops::is_directory(f + "/below-a-file"));
  EXPECT_EQ(fileops::file_size(f), 1u);
  EXPECT_GT(fileops::last_write_time(f), 0);
  EXPECT_THROW(fileops::file_size(d / "missing"), fs::filesystem_error);
  EXPECT_THROW(fileops::last_write_time(d / "missing"), fs::filesystem_error);
}

TEST(FileopsTests, ExistsLogsNotLocalRightAfterThePath) {
  TempDir d;
  Log::open(d / "log", true);
  int saved = Log::fileLevel;
  Log::fileLevel = 3;
  fileops::exists("http://host/p");
  Log::fileLevel = saved;
  EXPECT_NE(TempDir::read(d / "log").find("fileops::exists: http://host/pno (not local)"), std::string::npos);
}

TEST(FileopsCreateDirectory, CreatesMissingParentsAndRefusesFiles) {
  TempDir d;
  std::string cwd = fs::current_path();
  ASSERT_EQ(chdir(d.path().c_str()), 0);
  bool made = fileops::create_directory("one/two/three");
  ASSERT_EQ(chdir(cwd.c_str()), 0);
  EXPECT_TRUE(made);
  EXPECT_TRUE(fs::is_directory(d / "one/two/three"));

  EXPECT_TRUE(fileops::create_directory(d / "x//y/"));
  EXPECT_TRUE(fs::is_directory(d / "x/y"));
  EXPECT_FALSE(fileops::create_directory(d / "x"));

  std::string file = d.write("file", "");
  EXPECT_FALSE(fileops::create_directory(file));
  EXPECT_TRUE(fs::is_regular_file(file));

  try {
    fileops::create_directory(file + "/sub");
    FAIL() << "no error";
  } catch (const error& e) {
    EXPECT_EQ(e.errorClass, 4);
    EXPECT_EQ(e.reportAgain, 1);
    EXPECT_EQ(e.supportNeed, 2);
    // The prefix "file" exists as a regular file, so creating it fails with EEXIST.
    EXPECT_EQ(e.text(), M("err_mkdir", file + "/sub", std::strerror(EEXIST)) + "\n");
  }
}

// Directories of root's and of another account's (nobody) with links in
// them, for the link-aware directory openings.
class FileopsOpenDirectory : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give files to nobody";
    nobody = static_cast<uid_t>(std::stoul(test_support::runTool("id -u nobody").out));
    // root's: real/ with links to it, relative and absolute, and a loop.
    dir("root", 0755, 0);
    dir("root/real", 0755, 0);
    link("root/alias", "real", 0);
    link("root/absolute", d / "root/real", 0);
    link("root/loop", "loop", 0);
    d.write("root/file", "");
    // A link of nobody's where only root writes (chowned after the fact).
    dir("root/target", 0755, 0);
    link("root/nobodys", "target", nobody);
    // nobody's directory: its own link, a link of root's, and a directory
    // of root's with a link of root's in it.
    dir("customer", 0755, nobody);
    link("customer/own", "../root/real", nobody);
    link("customer/roots", "../root/real", 0);
    dir("customer/rootdir", 0755, 0);
    link("customer/rootdir/link", "../../root/real", 0);
    // A sticky directory that everyone writes, and one group-writable.
    dir("sticky", 01777, 0);
    link("sticky/roots", "../root/real", 0);
    link("sticky/own", "../root/real", nobody);
    dir("group", 0775, 0);
    link("group/roots", "../root/real", 0);
  }

  void dir(const std::string& name, mode_t mode, uid_t owner) {
    ASSERT_EQ(::mkdir((d / name).c_str(), 0700), 0) << name;
    ASSERT_EQ(::chown((d / name).c_str(), owner, static_cast<gid_t>(-1)), 0);
    ASSERT_EQ(::chmod((d / name).c_str(), mode), 0);
  }
  void link(const std::string& name, const std::string& to, uid_t owner) {
    ASSERT_EQ(::symlink(to.c_str(), (d / name).c_str()), 0) << name;
    ASSERT_EQ(::lchown((d / name).c_str(), owner, static_cast<gid_t>(-1)), 0);
  }
  // The inode of the directory an opening gave, 0 for none.
  static ino_t inodeOf(int fd) {
    struct stat st;
    const ino_t ino = fd >= 0 && ::fstat(fd, &st) == 0 ? st.st_ino : 0;
    if (fd >= 0) ::close(fd);
    return ino;
  }
  ino_t inodeOf(const std::string& name) const {
    struct stat st;
    return ::stat((d / name).c_str(), &st) == 0 ? st.st_ino : 0;
  }

  TempDir d;
  uid_t nobody = 0;
};

// A link is followed only where no account but root could have put it:
// root's links in root's directories (relative, absolute, and back up with
// ".."), and root's links in a sticky directory.  Any link in or below a
// directory that another account can write is refused and named, whoever
// owns it, and so is a link of another account's anywhere.
TEST_F(FileopsOpenDirectory, FollowsOnlyLinksNoOtherAccountCouldHavePut) {
  struct Case {
    const char* path;
    const char* opens;    // the directory opened, or "" when refused
    const char* refused;  // the link named
    int err;
  } cases[] = {
      {"root/real", "root/real", "", 0},
      {"root/alias", "root/real", "", 0},
      {"root/absolute", "root/real", "", 0},
      {"root/alias/../alias/.", "root/real", "", 0},
      {"sticky/roots", "root/real", "", 0},
      {"customer/rootdir", "customer/rootdir", "", 0},
      {"root/nobodys", "", "root/nobodys", ELOOP},
      {"customer/own", "", "customer/own", ELOOP},
      {"customer/roots", "", "customer/roots", ELOOP},
      {"customer/rootdir/link", "", "customer/rootdir/link", ELOOP},
      {"customer/../root/alias", "", "root/alias", ELOOP},
      {"sticky/own", "", "sticky/own", ELOOP},
      {"group/roots", "", "group/roots", ELOOP},
      {"root/loop", "", "", ELOOP},
      {"root/missing", "", "", ENOENT},
      {"root/file", "", "", ENOTDIR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::string refused = "untouched";
    errno = 0;
    const int fd = fileops::open_directory(d / c.path, &refused);
    const int err = errno;
    if (*c.opens) {
      ASSERT_GE(fd, 0) << std::strerror(err);
      EXPECT_EQ(::fcntl(fd, F_GETFD) & FD_CLOEXEC, FD_CLOEXEC);
      EXPECT_EQ(inodeOf(fd), inodeOf(c.opens));
      EXPECT_EQ(refused, "untouched");
    } else {
      EXPECT_EQ(fd, -1);
      EXPECT_EQ(err, c.err) << std::strerror(err);
      EXPECT_EQ(refused, *c.refused ? d / c.refused : std::string());
    }
  }
  // A relative path is taken from the working directory.
  const std::string cwd = fs::current_path();
  ASSERT_EQ(::chdir((d / "root").c_str()), 0);
  const ino_t relative = inodeOf(fileops::open_directory("alias"));
  std::string refused;
  const int fd = fileops::open_directory("../customer/own", &refused);
  ASSERT_EQ(::chdir(cwd.c_str()), 0);
  EXPECT_EQ(relative, inodeOf("root/real"));
  EXPECT_EQ(fd, -1);
  EXPECT_EQ(refused, d / "customer/own");
}

// The download directory: every directory on the way must be root's alone
// (a sticky parent excepted) and every link root's; the missing parts are
// made only below a directory that passed, and a refusal makes nothing.
TEST_F(FileopsOpenDirectory, PrivateDirectoryIsJudgedBeforeAnythingIsMade) {
  struct Case {
    const char* path;
    const char* made;  // the directory made and opened, or "" when refused
    const char* part;  // the part at fault
    int err;
  } cases[] = {
      {"root/new/a/b", "root/new/a/b", "", 0},
      {"root/alias/made", "root/real/made", "", 0},
      {"sticky/sub", "sticky/sub", "", 0},
      {"sticky", "", "sticky", EPERM},
      {"customer/x/y", "", "customer", EPERM},
      {"customer/own/x", "", "customer", EPERM},
      {"root/nobodys/x", "", "root/nobodys", EPERM},
      {"sticky/own/x", "", "sticky/own", EPERM},
      {"group/y", "", "group", EPERM},
      {"root/file/z", "", "root/file", ENOTDIR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::string part;
    errno = 0;
    const int fd = fileops::open_private_directory(d / c.path, &part);
    const int err = errno;
    if (*c.made) {
      ASSERT_GE(fd, 0) << std::strerror(err) << " at " << part;
      EXPECT_EQ(inodeOf(fd), inodeOf(c.made));
      struct stat st;
      ASSERT_EQ(::lstat((d / c.made).c_str(), &st), 0);
      EXPECT_EQ(st.st_uid, 0u);
      EXPECT_EQ(st.st_mode & 022, 0u);
    } else {
      EXPECT_EQ(fd, -1);
      EXPECT_EQ(err, c.err) << std::strerror(err);
      EXPECT_EQ(part, d / c.part);
    }
  }
  // Nothing was made where a refused path led.
  EXPECT_TRUE(fs::is_empty(d / "root/target"));
  EXPECT_EQ(entries(d / "root/real"), std::vector<std::string>{"made"});
  EXPECT_FALSE(fs::exists(d / "group/y"));
  EXPECT_FALSE(fs::exists(d / "customer/x"));
}

// What apt reads as root: the same judgement as the download directory,
// making nothing, ending in a directory or a file of any kind (a pipe is not
// opened), the path without links given; a part that does not exist is
// named with ENOENT.
TEST_F(FileopsOpenDirectory, TrustedPathIsJudgedAndMakesNothing) {
  ASSERT_EQ(::mkfifo((d / "root/real/pipe").c_str(), 0644), 0);
  link("root/hop", "alias/pipe", 0);
  struct Case {
    const char* path;
    const char* physical;  // what is opened, or "" when refused
    const char* part;      // the part at fault
    int err;
  } cases[] = {
      {"root/alias", "root/real", "", 0},
      {"root/hop", "root/real/pipe", "", 0},
      {"root/file", "root/file", "", 0},
      {"sticky/roots", "root/real", "", 0},
      {"root/nobodys", "", "root/nobodys", EPERM},
      {"customer/rootdir", "", "customer", EPERM},
      {"sticky/own", "", "sticky/own", EPERM},
      {"sticky/later", "", "sticky/later", ENOENT},
      {"root/new", "", "root/new", ENOENT},
      {"root/file/z", "", "root/file", ENOTDIR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::string part = "untouched";
    std::string physical = "untouched";
    errno = 0;
    const int fd = fileops::open_trusted(d / c.path, &part, &physical);
    const int err = errno;
    if (*c.physical) {
      ASSERT_GE(fd, 0) << std::strerror(err) << " at " << part;
      EXPECT_EQ(physical, d / c.physical);
      EXPECT_EQ(inodeOf(fd), inodeOf(c.physical));
    } else {
      EXPECT_EQ(fd, -1);
      EXPECT_EQ(err, c.err) << std::strerror(err);
      EXPECT_EQ(part, d / c.part);
    }
  }
  EXPECT_FALSE(fs::exists(d / "root/new"));
}

TEST(FileopsRemoveRename, MissingIsNoErrorNonEmptyDirectoryIs) {
  TempDir d;
  fileops::remove(d / "missing");
  std::string f = d.write("f", "1");
  fileops::rename(f, d / "g");
  EXPECT_EQ(TempDir::read(d / "g"), "1");
  fileops::remove(d / "g");
  EXPECT_FALSE(fs::exists(d / "g"));
  fs::create_directories(d / "full/inner");
  EXPECT_THROW(fileops::remove(d / "full"), fs::filesystem_error);
  EXPECT_THROW(fileops::rename(d / "missing", d / "h"), fs::filesystem_error);
}

TEST(FileopsCopyFile, CopiesAndReplacesWithoutLeftovers) {
  TempDir d;
  std::string big(100000, 'q');
  std::string src = d.write("src", big);
  std::string dst = d.write("dst", "old");
  fileops::copy_file(src, dst);
  EXPECT_EQ(TempDir::read(dst), big);
  EXPECT_EQ(entries(d.path()).size(), 2u);

  // A new target gets the default permissions (0666 before the umask).
  mode_t mask = umask(022);
  fileops::copy_file(src, d / "new");
  umask(mask);
  EXPECT_EQ(fs::status(d / "new").permissions(), fs::perms(0644));

  // An empty directory in the way is replaced, a non-empty one is not.
  fs::create_directory(d / "emptydir");
  fileops::copy_file(src, d / "emptydir");
  EXPECT_EQ(TempDir::read(d / "emptydir"), big);
  fs::create_directories(d / "busy/x");
  EXPECT_THROW(fileops::copy_file(src, d / "busy"), fs::filesystem_error);
}

TEST(FileopsCopyFile, KeyedErrors) {
  TempDir d;
  struct Case {
    std::string source, target, text;
  } cases[] = {
      {d / "missing", d / "t", M("err_copy1", d / "missing")},
      {d.path(), d / "t", M("err_copy2", d.path(), d / "t")},
  };
  for (const auto& c : cases) {
    try {
      fileops::copy_file(c.source, c.target);
      ADD_FAILURE() << "no error for " << c.source;
    } catch (const error& e) {
      EXPECT_EQ(e.text(), c.text + "\n");
      EXPECT_EQ(e.errorClass, 4);
      EXPECT_EQ(e.reportAgain, 1);
    }
  }
  // A target in a missing directory cannot be written.
  std::string src = d.write("s", "x");
  try {
    fileops::copy_file(src, d / "nodir/t");
    FAIL() << "no error";
  } catch (const error& e) {
    EXPECT_EQ(e.text(), M("err_filewrite1", d / "nodir/t", std::strerror(ENOENT)) + "\n");
    EXPECT_EQ(e.reportAgain, 2);
  }
}

TEST(FileopsCopyFile, DevFullRaisesInsteadOfSucceeding) {
  TempDir d;
  std::string src = d.write("s", std::string(8192, 'z'));
  for (auto copy : {&fileops::copy_file, &fileops::copy_contents}) {
    try {
      copy(src, "/dev/full");
      ADD_FAILURE() << "copy to /dev/full succeeded";
    } catch (const error& e) {
      EXPECT_EQ(e.text(), M("err_filewrite2", "/dev/full", std::strerror(ENOSPC)) + "\n");
    }
  }
  struct stat st;
  ASSERT_EQ(stat("/dev/full", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
}

TEST(FileopsCopyContents, WritesInPlaceAndReportsOpenFailures) {
  TempDir d;
  std::string src = d.write("s", "content");
  std::string dst = d.write("t", "much longer old content");
  fileops::write_file(src, dst);
  EXPECT_EQ(TempDir::read(dst), "content");
  try {
    fileops::copy_contents(d / "missing", dst);
    FAIL() << "no error";
  } catch (const error& e) {
    EXPECT_EQ(e.text(), M("err_fileread1", d / "missing", std::strerror(ENOENT)) + "\n");
    EXPECT_EQ(e.errorClass, 4);
    EXPECT_EQ(e.reportAgain, 2);
    EXPECT_EQ(e.supportNeed, 2);
  }
  EXPECT_THROW(fileops::copy_contents(src, d / "nodir/x"), error);
  // Reading a directory fails at the first read.
  try {
    fileops::copy_contents(d.path(), d / "fromdir");
    FAIL() << "no error";
  } catch (const error& e) {
    EXPECT_EQ(e.text(), M("err_fileread2", d.path(), std::strerror(EISDIR)) + "\n");
  }
}

TEST(FileopsCreateFile, TruncatesWithMode0600) {
  TempDir d;
  std::string f = d.write("f", "data");
  fileops::create_file(f);
  EXPECT_EQ(fs::file_size(f), 0u);
  fileops::create_file(d / "new");
  EXPECT_EQ(fs::status(d / "new").permissions(), fs::perms(0600));
  EXPECT_THROW(fileops::create_file(d / "nodir/f"), error);
}

TEST(FileopsHome, IsAnExistingDirectory) {
  std::string home = fileops::home_directory();
  EXPECT_FALSE(home.empty());
  EXPECT_EQ(fileops::home_directory(), home);
}

TEST(StdioFileTest, OpenFailuresUseTheModesKey) {
  TempDir d;
  std::string missing = d / "nodir/f";
  struct Case {
    const char* mode;
    const char* key;
  } cases[] = {{"r", "err_fileread1"}, {"a", "err_fileread1"}, {"wb", "err_filewrite1"}};
  for (const auto& c : cases) {
    try {
      StdioFile f(missing, c.mode);
      ADD_FAILURE() << c.mode;
    } catch (const error& e) {
      EXPECT_EQ(e.text(), M(c.key, missing, std::strerror(ENOENT)) + "\n") << c.mode;
    }
  }
  {
    StdioFile f(d / "w", "w");
    std::fputs("hello", f);
  }
  EXPECT_EQ(TempDir::read(d / "w"), "hello");
}

TEST(StdioFileTest, FailedCloseRaisesUnlessAnotherErrorIsOnItsWay) {
  // A stream's buffered data meets a full device at the close.
  bool raised = false;
  try {
    StdioFile f("/dev/full", "w");
    std::fputs("x", f);
  } catch (const error& e) {
    raised = true;
    EXPECT_EQ(e.text(), M("err_filewrite2", "/dev/full", std::strerror(ENOSPC)) + "\n");
  }
  EXPECT_TRUE(raised);
  try {
    StdioFile f("/dev/full", "w");
    std::fputs("x", f);
    throw std::runtime_error("first");
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "first");
  }
}

// Copies onto a file system that fills up: a 64 KiB tmpfs, mounted in the
// private mount namespace the program runs in.
TEST(FileopsFullDisk, CopyOntoFullTmpfsRaisesAndKeepsTheOldTarget) {
  if (!test_support::inPrivateNamespace()) GTEST_SKIP() << "needs root for a private mount namespace";
  TempDir mnt;
  TmpfsMount full(mnt.path(), "64k");
  ASSERT_TRUE(full.ok());
  std::string d = mnt.path();
  TempDir outside;
  std::string src = outside.write("big", std::string(256 * 1024, 'b'));
  std::string target = d + "/target";
  std::ofstream(target) << "old";
  try {
    fileops::copy_file(src, target);
    FAIL() << "copy onto a full file system succeeded";
  } catch (const error& e) {
    EXPECT_EQ(e.text(), M("err_filewrite2", target, std::strerror(ENOSPC)) + "\n");
  }
  EXPECT_EQ(TempDir::read(target), "old");
  EXPECT_EQ(entries(d), std::vector<std::string>{"target"});

  EXPECT_THROW(fileops::copy_contents(src, d + "/inplace"), error);
}

}  // namespace

KW_ISOLATED_TEST_MAIN(test_support::Isolation::only({"--mount"}));
