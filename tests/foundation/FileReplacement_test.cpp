#include "foundation/FileReplacement.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "foundation/MessageFormat.h"
#include "foundation/error.h"
#include "support/TestSupport.h"

using test_support::TempDir;

namespace fs = std::filesystem;

namespace {

mode_t modeOf(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// A file another writer finished beside the target takes the target's name
// with the mode it has (or the one set), and nothing else is left.
TEST(FileReplacementTakeOver, FinishedFileTakesTheName) {
  TempDir dir;
  const std::string target = dir.write("list", "old\n");
  const std::string done = dir.write("list.tmp", "new\n");
  ASSERT_EQ(::chmod(done.c_str(), 0640), 0);
  const int fd = ::open(done.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  FileReplacement::takeOver(target, done, fd)->commit();
  ::close(fd);
  EXPECT_EQ(TempDir::read(target), "new\n");
  EXPECT_EQ(modeOf(target), 0640u);
  EXPECT_FALSE(fs::exists(done));

  const std::string second = dir.write("list.tmp", "newer\n");
  std::unique_ptr<FileReplacement> file = FileReplacement::takeOver(target, second);
  file->setMode(0500);
  file->commit();
  EXPECT_EQ(TempDir::read(target), "newer\n");
  EXPECT_EQ(modeOf(target), 0500u);
}

// What stands at the temporary name when it is taken over is not the
// writer's file: it is refused, nothing is followed or renamed, and it stays.
TEST(FileReplacementTakeOver, WhatIsNotTheWritersFileIsRefused) {
  struct Case {
    const char* what;
    std::function<int(const std::string& tmp, const std::string& victim)> plant;  // a descriptor or -1
  } cases[] = {
      {"a link to another file",
       [](const std::string& tmp, const std::string& victim) { return ::symlink(victim.c_str(), tmp.c_str()) == 0 ? -1 : -2; }},
      {"a pipe", [](const std::string& tmp, const std::string&) { return ::mkfifo(tmp.c_str(), 0600) == 0 ? -1 : -2; }},
      {"a directory", [](const std::string& tmp, const std::string&) { return ::mkdir(tmp.c_str(), 0700) == 0 ? -1 : -2; }},
      {"another file than the writer's descriptor",
       [](const std::string& tmp, const std::string& victim) {
         test_support::writeFile(tmp, "planted\n");
         return ::open(victim.c_str(), O_RDONLY | O_CLOEXEC);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string target = dir.write("list", "old\n");
    const std::string victim = dir.write("victim", "secret\n");
    ASSERT_EQ(::chmod(victim.c_str(), 0600), 0);
    const std::string tmp = dir.file("list.tmp");
    const int fd = c.plant(tmp, victim);
    ASSERT_NE(fd, -2);
    EXPECT_THROW(FileReplacement::takeOver(target, tmp, fd)->commit(), error);
    if (fd >= 0) ::close(fd);
    EXPECT_EQ(TempDir::read(target), "old\n");
    EXPECT_EQ(TempDir::read(victim), "secret\n");
    EXPECT_EQ(modeOf(victim), 0600u);
    std::error_code ec;
    EXPECT_TRUE(fs::exists(fs::symlink_status(tmp, ec)));
  }
}

// Every writer's file (options.ini, records, lists, patched files) goes
// through the same opening of its directory: a link another account could
// have put on the way, higher up than the last directory too, is refused
// with an error naming the file and the link, and nothing is written where
// it leads; root's own link among root's directories is followed.
TEST(FileReplacementDirectory, LinksOnTheWay) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a directory away";
  const uid_t nobody = static_cast<uid_t>(std::stoul(test_support::runTool("id -u nobody").out));
  TempDir dir;
  fs::create_directories(dir / "roots/b");
  fs::create_directories(dir / "customer");
  ASSERT_EQ(::chown((dir / "customer").c_str(), nobody, static_cast<gid_t>(-1)), 0);
  fs::create_symlink(dir / "roots", dir / "customer/a");
  ASSERT_EQ(::lchown((dir / "customer/a").c_str(), nobody, static_cast<gid_t>(-1)), 0);
  fs::create_symlink("roots", dir / "alias");
  struct Case {
    std::string target;
    std::string link;  // "" where the file is written
  } cases[] = {
      {dir / "customer/a/b/file", dir / "customer/a"},
      {dir / "customer/a/file", dir / "customer/a"},
      {dir / "alias/b/file", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    try {
      FileReplacement::replace(c.target, "written\n", 0644);
      EXPECT_EQ(c.link, "");
      EXPECT_EQ(TempDir::read(dir / "roots/b/file"), "written\n");
    } catch (const error& e) {
      EXPECT_EQ(e.text(), (formatMessage("err_path_link") % c.target % c.link).str() + "\n");
      EXPECT_NE(c.link, "");
    }
  }
  // Only the file written through root's link, and no temporary file.
  std::vector<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(dir / "roots")) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"b", "file"}));
}

}  // namespace
