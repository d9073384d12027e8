/*
 * Tests free-space lookup, grouping of directories by file system, and the disk-space page built
 * from required sizes in KiB. The namespace test mounts two tmpfs file systems of known size and
 * traces the page's exact text.
 */
#include "foundation/DiskSpace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "../support/PrivateNamespace.h"
#include "support/TestSupport.h"
#include "foundation/MessageFormat.h"
#include "messages/Messages.h"
#include "support/IsolatedMain.h"

using test_support::TempDir;
using test_support::TmpfsMount;

namespace fs = std::filesystem;

namespace {

TEST(DiskSpace, MissingDirectoryCountsOnItsParent) {
  TempDir d;
  // A directory that does not exist yet is measured on an existing ancestor. Both paths therefore
  // fall into one group.
  uint64_t here = freeSpaceKb(d.path());
  EXPECT_GT(here, 0u);
  // The free space may move a little between two calls; the file system is the same.
  uint64_t below = freeSpaceKb(d / "not/yet/there");
  EXPECT_GT(below, 0u);
  std::list<FilesystemSpace> groups;
  groupByFilesystem({d.path(), d / "not/yet/there"}, groups);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups.front().directories.size(), 2u);
}

TEST(DiskSpace, EmptyRequirementsWriteNothing) {
  std::ostringstream out;
  // An empty requirement map counts as enough space and prints no page.
  EXPECT_TRUE(diskSpacePage({}, out));
  EXPECT_EQ(out.str(), "");
}

// Two tmpfs mounts of 1 MiB and 2 MiB in the private mount namespace the
// program runs in.
TEST(DiskSpacePrivate, PageOverTwoFileSystems) {
  // Skipped unless the isolated main put the process in a private mount namespace.
  if (!test_support::inPrivateNamespace()) GTEST_SKIP() << "needs root for a private mount namespace";
  TempDir base;
  const std::string a = base / "a", b = base / "b";
  fs::create_directory(a);
  fs::create_directory(b);
  TmpfsMount ma(a, "1m"), mb(b, "2m");
  ASSERT_TRUE(ma.ok() && mb.ok());
  fs::create_directory(a + "/x");
  // A 1m tmpfs shows 1024 KiB free. A path below it that does not exist is measured on the same
  // mount.
  EXPECT_EQ(freeSpaceKb(a), 1024u);
  EXPECT_EQ(freeSpaceKb(a + "/new/sub"), 1024u);
  EXPECT_EQ(freeSpaceKb(b), 2048u);

  std::list<FilesystemSpace> groups;
  // Groups keep first-seen order, and a group's directories keep input order: a/x, then a/new,
  // then b in its own group.
  groupByFilesystem({a + "/x", b, a + "/new"}, groups);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups.front().directories, (std::list<std::string>{a + "/x", a + "/new"}));
  EXPECT_EQ(groups.front().free, 1024u);
  EXPECT_EQ(groups.back().free, 2048u);

  // a: 512 + 512 KiB of 1024 is exactly enough; b: 3072 KiB of 2048 is short.
  std::map<std::string, uint64_t> need{{a + "/x", 512}, {a + "/new", 512}, {a + "/zero", 0}, {b, 3072}};
  std::ostringstream out;
  EXPECT_FALSE(diskSpacePage(need, out));
  const std::string head = Messages::getMessage("diskspace_page_required_in_dirs");
  std::string expected = head + (formatMessage("diskspace_page_dir_required") % (a + "/new") % 0.5).str() +
                         (formatMessage("diskspace_page_dir_required") % (a + "/x") % 0.5).str() +
                         (formatMessage("diskspace_page_total_required") % 1.0 % 1.0).str() + "\n" + head +
                         (formatMessage("diskspace_page_dir_required") % b % 3.0).str() +
                         (formatMessage("diskspace_page_total_required") % 3.0 % 2.0).str() +
                         (formatMessage("diskspace_page_need_free") % 1.0).str() + "\n";
  EXPECT_EQ(out.str(), expected);

  std::ostringstream enough;
  // Requirements equal to the free space on both file systems are enough.
  EXPECT_TRUE(diskSpacePage({{a + "/x", 1024}, {b, 2048}}, enough));
}

}  // namespace

// The tests run in an isolated main that gets a private mount namespace.
KW_ISOLATED_TEST_MAIN(test_support::Isolation::only({"--mount"}));
