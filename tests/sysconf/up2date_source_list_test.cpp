// up2date's source list for the length of a run: the lines of the product
// sources, the appended block, the backup and its restoring, a list the run
// created, and a backup left by an interrupted run.  They run in private
// namespaces with a tmpfs on "/etc/sysconfig/rhn".
#include "sysconf/Up2dateSourceList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "../foundation/LogCapture.h"
#include "Up2dateTestSupport.h"
#include "catalogue/Build.h"
#include "catalogue/BuildInfFile.h"
#include "foundation/FileFetcher.h"
#include "foundation/error.h"
#include "packages/Repository.h"
#include "packages/SourceKorvu.h"
#include "packages/SourceManager.h"

KW_ISOLATED_TEST_MAIN(up2date_test::isolation());

namespace {

namespace fs = std::filesystem;
using test_support::readFile;
using test_support::writeFile;

const std::string list = "/etc/sysconfig/rhn/sources";
const std::string backup = "/etc/sysconfig/rhn/sources.kwback";

const std::string block =
    "\n## This is temporary appended by Kitwright in order to \n"
    "## specify source of product's packages for up2date.\n";

std::shared_ptr<Build> makeBuild(const std::string& release, const std::string& config) {
  auto build = std::make_shared<Build>(nullptr, "Linux", "RedHat", "el4", "x86_64", "", "", config, "");
  build->description = std::make_shared<BuildInfFile>(config);
  build->description->release_id = release;
  build->description->build_dir = "packages";
  build->description->updates_dir = "updates";
  build->description->thirdparty_dir = "3rd";
  return build;
}

// The sources of two builds (each with updates and thirdparty packages) of a
// catalogue at `catalogue`.
struct Sources {
  explicit Sources(const std::string& catalogue) : fetcher(catalogue, "/tmp/kw-target"), manager(&repository) {
    manager.addBuildSources(fetcher, makeBuild("demo-1.0", "rpm/demo-1.0-el4.inf3"));
    manager.addBuildSources(fetcher, makeBuild("addon-2", "addon/el4.inf3"));
  }
  FileFetcher fetcher;
  Repository repository;
  SourceManager manager;
};

class Up2dateSourceListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIRE_RHN_NAMESPACE();
    for (const auto& e : fs::directory_iterator("/etc/sysconfig/rhn")) fs::remove_all(e.path());
  }
  static std::vector<std::string> asides() {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator("/etc/sysconfig/rhn"))
      if (e.path().filename().string().rfind("sources.replaced-", 0) == 0) found.push_back(e.path().string());
    return found;
  }
};

TEST_F(Up2dateSourceListTest, LinesOfTheProductSources) {
  EXPECT_EQ(Up2dateSourceList::kindWord('b'), "dist");
  EXPECT_EQ(Up2dateSourceList::kindWord('t'), "thirdparty");
  EXPECT_EQ(Up2dateSourceList::kindWord('u'), "unkn");
  EXPECT_EQ(Up2dateSourceList::kindWord('x'), "unkn");
  struct Case {
    std::string catalogue;
    std::vector<std::string> lines;
  } cases[] = {
      {"/srv/korvu/products.inf3",
       {"dir demo-1.0-dist-rpms /srv/korvu/rpm/packages/", "dir demo-1.0-thirdparty-rpms /srv/korvu/rpm/3rd/",
        "dir addon-2-dist-rpms /srv/korvu/addon/packages/", "dir addon-2-thirdparty-rpms /srv/korvu/addon/3rd/"}},
      {"http://mirror.example.com/korvu/products.inf3",
       {"yum demo-1.0-dist-rpms http://mirror.example.com/korvu/rpm/packages/",
        "yum demo-1.0-thirdparty-rpms http://mirror.example.com/korvu/rpm/3rd/",
        "yum addon-2-dist-rpms http://mirror.example.com/korvu/addon/packages/",
        "yum addon-2-thirdparty-rpms http://mirror.example.com/korvu/addon/3rd/"}},
      // A directory whose path is no single word of the list is named by its
      // escaped "file:" URL; a "#" or a "%" alone keeps the plain path.
      {"/srv/my cat/products.inf3",
       {"yum demo-1.0-dist-rpms file:///srv/my%20cat/rpm/packages/",
        "yum demo-1.0-thirdparty-rpms file:///srv/my%20cat/rpm/3rd/",
        "yum addon-2-dist-rpms file:///srv/my%20cat/addon/packages/",
        "yum addon-2-thirdparty-rpms file:///srv/my%20cat/addon/3rd/"}},
      {"/srv/no#1%/products.inf3",
       {"dir demo-1.0-dist-rpms /srv/no#1%/rpm/packages/", "dir demo-1.0-thirdparty-rpms /srv/no#1%/rpm/3rd/",
        "dir addon-2-dist-rpms /srv/no#1%/addon/packages/", "dir addon-2-thirdparty-rpms /srv/no#1%/addon/3rd/"}},
  };
  for (const Case& c : cases) {
    Sources s(c.catalogue);
    ASSERT_EQ(s.manager.sources.size(), 6u);  // the update sources are left out of the lines
    EXPECT_EQ(Up2dateSourceList::linesOf(c.catalogue, s.manager), c.lines) << c.catalogue;
  }
}

TEST_F(Up2dateSourceListTest, BlockAppendedBehindACopyAndPutBack) {
  const std::string before = "up2date default\n# a comment\n";
  writeFile(list, before);
  Sources s("/srv/korvu/products.inf3");
  LogCapture log;
  Up2dateSourceList sources;
  sources.backupAndAppend(Up2dateSourceList::linesOf("/srv/korvu/products.inf3", s.manager));
  EXPECT_EQ(readFile(list), before + block +
                                "dir demo-1.0-dist-rpms /srv/korvu/rpm/packages/\n"
                                "dir demo-1.0-thirdparty-rpms /srv/korvu/rpm/3rd/\n"
                                "dir addon-2-dist-rpms /srv/korvu/addon/packages/\n"
                                "dir addon-2-thirdparty-rpms /srv/korvu/addon/3rd/\n");
  EXPECT_EQ(readFile(backup), before);
  EXPECT_NE(log.text().find("add line 'dir addon-2-dist-rpms /srv/korvu/addon/packages/' to up2date's sources"),
            std::string::npos);
  EXPECT_FALSE(sources.createdList());
  sources.restore();
  EXPECT_EQ(readFile(list), before);
  EXPECT_FALSE(fs::exists(backup));
}

TEST_F(Up2dateSourceListTest, LinesAlreadyPresentAreNotAddedTwice) {
  const std::string a = "dir demo-1.0-dist-rpms /srv/a/", b = "yum demo-1.0-thirdparty-rpms http://h/b/";
  struct Case {
    std::string before;
    std::string after;
  } cases[] = {
      {"up2date default\n" + a + "\n", "up2date default\n" + a + "\n" + block + b + "\n"},
      {"  " + a + " \t\n", "  " + a + " \t\n" + block + b + "\n"},
      {"\t" + a + "\n  " + b + "  \n", "\t" + a + "\n  " + b + "  \n"},  // all present: nothing appended
  };
  for (const Case& c : cases) {
    writeFile(list, c.before);
    Up2dateSourceList sources;
    sources.backupAndAppend({a, b});
    EXPECT_EQ(readFile(list), c.after) << c.before;
    EXPECT_EQ(readFile(backup), c.before);
    sources.restore();
    EXPECT_EQ(readFile(list), c.before);
  }
}

TEST_F(Up2dateSourceListTest, AListTheRunCreatedGoesOnRestore) {
  Up2dateSourceList sources;
  sources.backupAndAppend({"dir demo-1.0-dist-rpms /srv/a/"});
  EXPECT_TRUE(sources.createdList());
  EXPECT_FALSE(fs::exists(backup));
  EXPECT_EQ(readFile(list), block + "dir demo-1.0-dist-rpms /srv/a/\n");
  sources.restore();
  EXPECT_FALSE(fs::exists(list));
  // Nothing to add and no list: nothing is created.
  Up2dateSourceList none;
  none.backupAndAppend({});
  EXPECT_FALSE(fs::exists(list));
  none.restore();
  EXPECT_FALSE(fs::exists(list));
}

TEST_F(Up2dateSourceListTest, LeftoverBackupKeepsTheReplacedListUnderADatedName) {
  writeFile(backup, "up2date default\n");
  writeFile(list, "up2date default\nchanged by the administrator\n");
  LogCapture log;
  Up2dateSourceList::takeBackLeftover();
  EXPECT_EQ(readFile(list), "up2date default\n");
  EXPECT_FALSE(fs::exists(backup));
  const auto kept = asides();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(readFile(kept[0]), "up2date default\nchanged by the administrator\n");
  EXPECT_NE(log.text().find("is kept as " + kept[0]), std::string::npos) << log.text();
  // A second leftover in the same second gets a name of its own.
  writeFile(backup, "second\n");
  Up2dateSourceList::takeBackLeftover();
  EXPECT_EQ(asides().size(), 2u);
  EXPECT_EQ(readFile(list), "second\n");
  // Without a backup nothing happens; a backup without a list just comes back.
  Up2dateSourceList::takeBackLeftover();
  EXPECT_EQ(readFile(list), "second\n");
  fs::remove(list);
  writeFile(backup, "third\n");
  Up2dateSourceList::takeBackLeftover();
  EXPECT_EQ(readFile(list), "third\n");
  EXPECT_EQ(asides().size(), 2u);
  // Only a file counts as a copy of the list.
  fs::create_directories(backup + "/x");
  Up2dateSourceList::takeBackLeftover();
  EXPECT_EQ(readFile(list), "third\n");
  EXPECT_TRUE(fs::is_directory(backup));
}

// What a killed run left: the list it created (no copy, the run's block
// first) goes; a copy comes back; an administrator's list without a copy stays.
TEST_F(Up2dateSourceListTest, LeftoversOfAKilledRunGo) {
  Up2dateSourceList created;
  created.backupAndAppend({"dir demo-1.0-dist-rpms /srv/a/"});
  Up2dateSourceList::removeLeftovers();
  EXPECT_FALSE(fs::exists(list));

  writeFile(list, "up2date default\n");
  Up2dateSourceList appended;
  appended.backupAndAppend({"dir demo-1.0-dist-rpms /srv/a/"});
  Up2dateSourceList::removeLeftovers();
  EXPECT_EQ(readFile(list), "up2date default\n");
  EXPECT_FALSE(fs::exists(backup));

  writeFile(list, "up2date default\n" + block + "dir demo-1.0-dist-rpms /srv/a/\n");
  Up2dateSourceList::removeLeftovers();
  EXPECT_EQ(readFile(list), "up2date default\n" + block + "dir demo-1.0-dist-rpms /srv/a/\n");
}

TEST_F(Up2dateSourceListTest, RunsInARowLeaveTheListAsItWas) {
  const std::string before = "up2date default\n";
  writeFile(list, before);
  const std::vector<std::string> lines = {"dir demo-1.0-dist-rpms /srv/a/"};
  for (int run = 0; run < 2; ++run) {
    Up2dateSourceList::takeBackLeftover();
    Up2dateSourceList sources;
    sources.backupAndAppend(lines);
    EXPECT_EQ(readFile(list), before + block + lines[0] + "\n") << run;
    sources.restore();
    EXPECT_EQ(readFile(list), before) << run;
  }
  // An interrupted run: the next one starts from the list as it was.
  Up2dateSourceList interrupted;
  interrupted.backupAndAppend(lines);
  Up2dateSourceList::takeBackLeftover();
  EXPECT_EQ(readFile(list), before);
  ASSERT_EQ(asides().size(), 1u);
  EXPECT_EQ(readFile(asides()[0]), before + block + lines[0] + "\n");
}

}  // namespace
