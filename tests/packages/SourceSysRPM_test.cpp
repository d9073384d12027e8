// The installed rpm system through a private rpm database: brief and full
// reads, the cache file, and the direct version query.
#include "packages/SourceSysRPM.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "../foundation/LogCapture.h"
#include "SourceFixtures.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "packages/Repository.h"

namespace {

using srcfix::RpmSpec;

class SourceSysRPMTest : public ::testing::Test {
 protected:
  // The packages are built once for the whole program.
  static void SetUpTestSuite() {
    // Outside a private namespace nothing is built and rpms stays empty.
    if (!test_support::inPrivateNamespace()) return;
    // The static directory keeps the built files alive for every test in the program.
    static TempDir built;
    for (const char* n : {"alpha", "beta", "gamma"}) {
      RpmSpec s;
      s.name = n;
      s.files = {std::string("/opt/kwtest/") + n + ".txt"};
      s.provides = {std::string("cap-") + n + " = 2"};
      // Only beta has a require, which lets tests tell a brief record (no requires) from a full
      // one.
      if (std::string(n) == "beta") s.requires_ = {"cap-alpha >= 1"};
      // SetUp treats an empty result for any name as a failed build.
      rpms[n] = srcfix::buildRpm(built, s);
    }
  }
  void SetUp() override {
    REQUIRE_ISOLATED();
    for (const auto& r : rpms) ASSERT_FALSE(r.second.empty()) << r.first;
    // Each test gets a fresh private database in its own directory holding alpha and beta. Tests
    // install gamma themselves.
    db.reset(new srcfix::PrivateRpmDb(dir));
    ASSERT_TRUE(db->install(rpms["alpha"]));
    ASSERT_TRUE(db->install(rpms["beta"]));
  }
  std::vector<std::string> names(const Repository& r) {
    std::vector<std::string> out;
    for (Package* p : r.getPackages()) out.push_back(p->getName());
    return out;
  }

  TempDir dir;
  std::unique_ptr<srcfix::PrivateRpmDb> db;
  static std::map<std::string, std::string> rpms;
};
std::map<std::string, std::string> SourceSysRPMTest::rpms;

TEST_F(SourceSysRPMTest, BriefThenFullKeepsPositionsAndAppendsPackagesInstalledInBetween) {
  Repository repository;
  SourceSysRPM source(&repository);
  source.getBrief();
  ASSERT_EQ(names(repository), (std::vector<std::string>{"alpha", "beta"}));
  std::vector<Package*> brief = repository.getPackages();
  // Beta is the one package with a require, so an empty list here shows that brief records omit
  // requires.
  EXPECT_TRUE(brief[1]->getRequires().empty());  // the brief list has no requires

  // Changing the database between the two reads shows how getFull merges with what getBrief
  // already listed.
  ASSERT_TRUE(db->install(rpms["gamma"]));
  ASSERT_TRUE(db->erase("alpha"));
  source.getFull();
  // alpha (removed in between) keeps its brief record, beta is replaced in
  // place by its full record, gamma is appended.
  ASSERT_EQ(names(repository), (std::vector<std::string>{"alpha", "beta", "gamma"}));
  // Same pointer as before: the full read keeps the brief record of a package no longer installed
  // rather than freeing or replacing it.
  EXPECT_EQ(repository.getPackages()[0], brief[0]);
  Package* beta = repository.getPackages()[1];
  EXPECT_FALSE(beta->getRequires().empty());
  bool fileProvide = false;
  for (const auto& p : beta->getProvides())
    if (dynamic_cast<DependencyFile*>(p.get())) fileProvide = true;
  EXPECT_TRUE(fileProvide);
  for (Package* p : repository.getPackages()) {
    EXPECT_EQ(p->getType(), Package::TYPE_SYSTEM);
    EXPECT_EQ(p->getSource(), &source);
  }

  // The cache file is the full list, private to root.
  struct stat st;
  // lstat is used, so a symbolic link at the cache name would be reported as a link and fail
  // S_ISREG.
  ASSERT_EQ(lstat(SourceSysRPM::cacheFilePath(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  // Only the permission bits are compared: 0600 is read and write for the owner alone.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  std::string cache = TempDir::read(SourceSysRPM::cacheFilePath());
  EXPECT_NE(cache.find("N:gamma"), std::string::npos);
  // The cache holds full records, so beta's require line is present.
  EXPECT_NE(cache.find("R:cap-alpha >= 1"), std::string::npos);

  // A second full read runs nothing.
  ASSERT_TRUE(db->erase("gamma"));
  // Gamma is erased yet the count stays at 3, so the second getFull reuses the loaded list without
  // querying rpm.
  source.getFull();
  EXPECT_EQ(repository.getPackages().size(), 3u);
}

TEST_F(SourceSysRPMTest, FullReadReplacesALinkPlantedOnTheCacheNameWithoutFollowingIt) {
  // The victim file holds "untouched", and a symbolic link planted at the cache name points to it.
  std::string victim = dir.write("victim", "untouched");
  unlink(SourceSysRPM::cacheFilePath());
  ASSERT_EQ(symlink(victim.c_str(), SourceSysRPM::cacheFilePath()), 0);
  Repository repository;
  SourceSysRPM source(&repository);
  source.getFull();
  // The victim keeps its text, so the write did not go through the link. The cache name is now a
  // regular file of its own.
  EXPECT_EQ(TempDir::read(victim), "untouched");
  struct stat st;
  ASSERT_EQ(lstat(SourceSysRPM::cacheFilePath(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
}

TEST_F(SourceSysRPMTest, ADirectoryAtTheCacheNameCostsTheCopyNotTheRead) {
  // Another account's directory with an entry: the list is read all the
  // same, the directory stays as it was and no temporary file is left.
  unlink(SourceSysRPM::cacheFilePath());
  ASSERT_EQ(mkdir(SourceSysRPM::cacheFilePath(), 0755), 0);
  const std::string entry = std::string(SourceSysRPM::cacheFilePath()) + "/x";
  test_support::writeFile(entry, "theirs");
  Repository repository;
  SourceSysRPM source(&repository);
  LogCapture log;
  source.getFull();
  // Both packages are still listed, and beta has its requires, so the full read succeeds without
  // writing the cache.
  EXPECT_EQ(names(repository), (std::vector<std::string>{"alpha", "beta"}));
  EXPECT_FALSE(repository.getPackages()[1]->getRequires().empty());
  EXPECT_EQ(TempDir::read(entry), "theirs");
  EXPECT_NE(log.text().find("Warning: the list of installed packages is not kept as"), std::string::npos);
  // rfind at position 0 tests for a prefix. Any /tmp entry named as the cache path followed by a
  // dot counts as a leftover temporary file.
  for (const auto& e : std::filesystem::directory_iterator("/tmp"))
    EXPECT_EQ(e.path().string().rfind(std::string(SourceSysRPM::cacheFilePath()) + ".", 0), std::string::npos) << e.path();
  // Removes the directory so later tests start with nothing at the cache name.
  unlink(entry.c_str());
  rmdir(SourceSysRPM::cacheFilePath());
}

TEST_F(SourceSysRPMTest, ReloadBriefPurgesAndRereads) {
  Repository repository;
  SourceSysRPM source(&repository);
  source.getFull();
  ASSERT_TRUE(db->install(rpms["gamma"]));
  // After a full read, reloadBrief drops the records and reads the brief list again. Gamma
  // appears, and beta is back to having no requires.
  source.reloadBrief();
  EXPECT_EQ(names(repository), (std::vector<std::string>{"alpha", "beta", "gamma"}));
  EXPECT_TRUE(repository.getPackages()[1]->getRequires().empty());
}

TEST_F(SourceSysRPMTest, DirectVersionQuery) {
  Repository repository;
  SourceSysRPM source(&repository);
  EXPECT_EQ(source.getPkgVersionFromSystemDirectly("alpha"), "1.0");
  LogCapture log;
  EXPECT_EQ(source.getPkgVersionFromSystemDirectly("no-such-package"), "");
  // The debug line must name both the method and the package, which shows the missing-package
  // branch was taken.
  EXPECT_NE(log.text().find("DEBUG: SourceSysRPM::getPkgVersionFromSystemDirectly no-such-package not installed in system"),
            std::string::npos);
  // Names are one shell word each: nothing in them runs.
  std::string marker = dir / "marker";
  for (std::string name : {"x; touch " + marker, "$(touch " + marker + ")", "`touch " + marker + "`",
                           "a' ; touch " + marker + " ; '"}) {
    EXPECT_EQ(source.getPkgVersionFromSystemDirectly(name), "");
  }
  EXPECT_FALSE(std::ifstream(marker).good());
}

TEST_F(SourceSysRPMTest, FailingRpmGivesTheBriefErrorAndLeavesTheFlagClear) {
  Repository repository;
  SourceSysRPM source(&repository);
  // The macros point the database at a directory that does not exist. The rpm script placed first
  // on PATH writes to stderr and exits 3, so getBrief cannot succeed.
  std::ofstream(db->home + "/.rpmmacros") << "%_dbpath " << dir.path() << "/no/such/db\n";
  setenv("PATH", (dir.path() + ":" + std::getenv("PATH")).c_str(), 1);
  std::ofstream(dir / "rpm") << "#!/bin/sh\necho broken >&2\nexit 3\n";
  chmod((dir / "rpm").c_str(), 0755);
  try {
    source.getBrief();
    FAIL() << "no error";
  } catch (const error& e) {
    // This failure is raised with error class 4.
    EXPECT_EQ(e.errorClass, 4);
    EXPECT_NE(e.text().find(Messages::getMessage("err_rpm_info_brief")), std::string::npos);
  }
  unlink((dir / "rpm").c_str());
  // Both the script and the database path are restored. The same source then reads two packages,
  // so the flag that marks the list as read stayed clear after the failure.
  std::ofstream(db->home + "/.rpmmacros") << "%_dbpath " << db->db << "\n";
  source.getBrief();  // tried again
  EXPECT_EQ(repository.getPackages().size(), 2u);
}

}  // namespace

KW_ISOLATED_TEST_MAIN(test_support::Isolation::full());
