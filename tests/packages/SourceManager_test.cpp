// The source manager: sources of builds, additional sources and the yum
// decision, and the build settings it collects.
#include "packages/SourceManager.h"

#include <gtest/gtest.h>

#include "../foundation/LogCapture.h"
#include "SourceFixtures.h"
#include "catalogue/Build.h"
#include "foundation/FileFetcher.h"
#include "foundation/error.h"
#include "packages/Repository.h"
#include "packages/SourceDirectory.h"
#include "packages/SourceDistKorvu.h"

namespace {

// Empty updates or thirdparty names make addBuildSources skip the 'u' or 't' source for that
// build.
std::shared_ptr<Build> makeBuild(const std::string& updates, const std::string& thirdparty) {
  auto build = std::make_shared<Build>(nullptr, "Linux", "CentOS", "7", "x86_64", "", "", "builds/b.inf3", "");
  build->description = std::make_shared<BuildInfFile>("builds/b.inf3");
  build->description->release_id = "KORVU_1";
  build->description->build_dir = "dist";
  build->description->updates_dir = updates;
  build->description->thirdparty_dir = thirdparty;
  return build;
}

TEST(SourceManager, YumDecisionTableForAdditionalSources) {
  REQUIRE_ISOLATED();
  TempDir dir;
  // Two directory definitions on the same temporary folder.
  std::list<Options::AdditionalSource> two(2);
  for (auto& d : two) {
    d.type = "directory";
    d.url = dir.path();
  }
  struct Case {
    int useYum;
    bool repodata;
    bool definitions;
    size_t created;
    bool warned;
  } cases[] = {{2, false, true, 2, false}, {2, true, true, 0, true},  {0, true, true, 2, false},
               {1, false, true, 0, true},  {1, false, false, 0, false}, {2, true, false, 0, false}};
  for (const Case& c : cases) {
    // Options is process-wide, so useYum is set back to 2 after the loop.
    Options::get().useYum = c.useYum;
    Repository repository;
    SourceManager manager(&repository);
    manager.useRepodata = c.repodata;
    LogCapture log;
    manager.addAdditionalSources(c.definitions ? two : std::list<Options::AdditionalSource>(), dir.path());
    EXPECT_EQ(manager.sources.size(), c.created) << c.useYum << c.repodata << c.definitions;
    const std::string text = log.text();
    const std::string warning = "WARNING: additional sources from '--add-source' CLI option";
    EXPECT_EQ(text.find(warning) != std::string::npos, c.warned) << c.useYum << c.repodata << c.definitions;
    // With two definitions dropped the warning still comes once: its first and last positions
    // match.
    if (c.warned) { EXPECT_EQ(text.find(warning), text.rfind(warning)); }
  }
  Options::get().useYum = 2;
}

TEST(SourceManager, BadTypeIsAUserErrorAndEarlierSourcesStay) {
  REQUIRE_ISOLATED();
  TempDir dir;
  std::list<Options::AdditionalSource> defs(2);
  defs.front().type = "directory";
  defs.front().url = dir.path();
  // Type names are case-sensitive: lowercase repomd is accepted below, while REPOMD is refused.
  defs.back().type = "REPOMD";
  Repository repository;
  SourceManager manager(&repository);
  try {
    manager.addAdditionalSources(defs, dir.path());
    FAIL() << "no error";
  } catch (const error& e) {
    EXPECT_EQ(e.errorClass, 2);
  }
  // The directory source added before the refusal is kept; definitions are not rolled back.
  EXPECT_EQ(manager.sources.size(), 1u);
}

// A directory source given as a file URL of this server reads the local
// path (a repository's URL goes through the source URL rules); a file URL of
// another host is the user's error for either.
TEST(SourceManager, FileUrlsOfAdditionalSourcesAreLocalPaths) {
  REQUIRE_ISOLATED();
  TempDir dir;
  std::list<Options::AdditionalSource> defs(2);
  defs.front().type = defs.back().type = "directory";
  defs.front().url = "file://localhost" + dir.path() + "/";
  // The %20 is decoded, giving the folder sub dir; the localhost form keeps its trailing slash.
  defs.back().url = "file:" + dir.path() + "/sub%20dir";
  Repository repository;
  SourceManager manager(&repository);
  manager.addAdditionalSources(defs, dir.path());
  ASSERT_EQ(manager.sources.size(), 2u);
  EXPECT_EQ(dynamic_cast<SourceDirectory&>(*manager.sources.front()).directory, dir.path() + "/");
  EXPECT_EQ(dynamic_cast<SourceDirectory&>(*manager.sources.back()).directory, dir.path() + "/sub dir");
  for (const char* type : {"directory", "repomd"}) {
    SCOPED_TRACE(type);
    std::list<Options::AdditionalSource> elsewhere(1);
    elsewhere.front().type = type;
    elsewhere.front().url = "file://mirror.example" + dir.path();
    // A new manager on the same repository, so the emptiness check counts only this refusal.
    SourceManager refusing(&repository);
    try {
      refusing.addAdditionalSources(elsewhere, dir.path());
      ADD_FAILURE() << "no error";
    } catch (const error& e) {
      EXPECT_EQ(e.errorClass, error::CLASS_USER);
      EXPECT_NE(e.text().find("mirror.example"), std::string::npos) << e.text();
    }
    EXPECT_TRUE(refusing.sources.empty());
  }
}

TEST(SourceManager, BuildSourcesByKindAndDropping) {
  REQUIRE_ISOLATED();
  TempDir dir;
  FileFetcher fetcher(dir.path() + "/catalogue/products.inf3", dir / "target");
  Repository repository;
  SourceManager manager(&repository);
  auto full = makeBuild("upd", "3rd");
  auto plain = makeBuild("", "");
  manager.addBuildSources(fetcher, full);
  manager.addBuildSources(fetcher, plain);
  // full yields dist, updates and thirdparty sources, and plain only dist: 3 + 1 = 4.
  ASSERT_EQ(manager.sources.size(), 4u);
  auto* dist = dynamic_cast<SourceKorvu*>(manager.sources[0].get());
  ASSERT_TRUE(dist);
  // The text joins the kind letter b with the release id KORVU_1.
  EXPECT_EQ(dist->printText(), "KorvuSource_b_KORVU_1");
  EXPECT_EQ(dist->fetcher.subdirOffset, "builds/dist/");
  EXPECT_EQ(dynamic_cast<SourceKorvu*>(manager.sources[1].get())->kind, 'u');
  EXPECT_EQ(dynamic_cast<SourceKorvu*>(manager.sources[2].get())->kind, 't');
  // Dropping removes each source of full, leaving only plain's dist source.
  manager.dropBuildSources(full);
  ASSERT_EQ(manager.sources.size(), 1u);
  EXPECT_EQ(dynamic_cast<SourceKorvu*>(manager.sources[0].get())->getBuild().lock(), plain);

  // With updates off, full adds dist and thirdparty only, 1 + 2 = 3; the option is restored
  // afterwards.
  Options::get().useKorvuUpdates = false;
  manager.addBuildSources(fetcher, full);
  EXPECT_EQ(manager.sources.size(), 3u);  // no kind 'u'
  Options::get().useKorvuUpdates = true;
}

TEST(SourceManager, BuildSettings) {
  Repository repository;
  SourceManager manager(&repository);
  // The archive of the highest version is kept: b at 11.5 is ignored, while c at an equal 12.0
  // replaces a.
  manager.setPortsArchive("a", "12.0");
  manager.setPortsArchive("b", "11.5");
  EXPECT_EQ(manager.portsArchiveUrl, "a");
  manager.setPortsArchive("c", "12.0");
  EXPECT_EQ(manager.portsArchiveUrl, "c");

  manager.osSettings->setOsTemplateName("t1");
  // Repeating the same template name is accepted; a different one throws.
  manager.osSettings->setOsTemplateName("t1");
  EXPECT_THROW(manager.osSettings->setOsTemplateName("t2"), error);

  LogCapture log;
  manager.osSettings->setPortOptions("p", {{"a", "1"}});
  // An identical repeat logs nothing; conflicting options log both the old and the new value.
  manager.osSettings->setPortOptions("p", {{"a", "1"}});
  EXPECT_EQ(log.text().find("Options for port"), std::string::npos);
  manager.osSettings->setPortOptions("p", {});
  EXPECT_NE(log.text().find("\"p:(a=1) from previous config and \"p:(empty) try set now."), std::string::npos);

  manager.offerYumSource("s1", "3.0");
  // s1 at 3.0 is kept over s2 at 2.0; with no apt source offered, getAptSources throws.
  manager.offerYumSource("s2", "2.0");
  EXPECT_EQ(manager.yumSource, "s1");
  EXPECT_THROW(manager.getAptSources(), error);
}

}  // namespace

KW_ISOLATED_TEST_MAIN(test_support::Isolation::full());
