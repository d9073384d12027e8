// Examination scripts of the selection, from a local catalogue directory and
// from a server on 127.0.0.1: scopes, de-duplication, exit codes, the results
// text, launchers and options, hostile script names and the catalogue's modes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "components/ComponentManager.h"
#include "components/TreeFixture.h"
#include "foundation/DownloadServers.h"
#include "foundation/FileFetcher.h"
#include "foundation/LogCapture.h"
#include "install/ComponentsExamine.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using treefixture::makeBuild;
using treefixture::makeComponent;
typedef KwComponent K;

// Every entry uses "checks/" as its script directory, and the fetched scripts land under the
// target's checks/ directory (see the launcher test).
Component::examine_t entry(const std::string& scope, const std::string& name, const std::string& script,
                           const std::string& launcher = "", const std::string& options = "") {
  return {scope, name, script, launcher, options, "checks/"};
}

class ExamineTest : public ::testing::Test {
 protected:
  // ok exits 0, warn exits 1 with padded stderr lines, and crit exits 2. launcher writes its
  // arguments one per line into the target's "launched" file, so the tests can read back what it
  // received.
  void SetUp() override {
    fs::create_directories(catalogue.path() + "/checks");
    script("ok.sh", "echo fine; echo noise >&2; exit 0");
    script("warn.sh", "echo out; printf ' first line \\nsecond\\n' >&2; exit 1");
    script("crit.sh", "echo 'data would be lost' >&2; exit 2");
    script("launcher.sh", "printf '%s\\n' \"$@\" > '" + target.file("launched") + "'; exit 0");
  }
  // Scripts are written with mode 0644, not executable. LocalCatalogueKeepsItsModes checks that
  // the fetched copy gains owner rwx while the catalogue file keeps its mode.
  void script(const std::string& name, const std::string& body) {
    const std::string p = catalogue.path() + "/checks/" + name;
    test_support::writeFile(p, "#!/bin/sh\n" + body + "\n");
    ::chmod(p.c_str(), 0644);
  }
  // One component of a fresh install with the given entries.
  ComponentsExamine examine(const std::vector<Component::examine_t>& entries, const std::string& source) {
    // Each call builds a fresh one-component tree. The fetcher is kept in the fixture, so the raw
    // pointer given to ComponentsExamine still points at a live object after examine returns.
    auto build = makeBuild("korvu", "CentOS", Release::INSTALL);
    auto c = makeComponent(build, "base", K::NOT_INSTALLED, REQ_INSTALL);
    c->examine = entries;
    tree.topNodes = {c};
    fetcher = std::make_unique<FileFetcher>(source, target.path());
    return ComponentsExamine(&tree, fetcher.get());
  }
  // The catalogue file itself is never written by these tests; only the path is handed to
  // FileFetcher.
  std::string localSource() { return catalogue.path() + "/products.inf3"; }

  test_support::TempDir catalogue;
  test_support::TempDir target;
  ComponentManager tree;
  std::unique_ptr<FileFetcher> fetcher;
};

// A script that exits 0 leaves no result, so four entries give three results, in entry order:
// Warn, Crit, Gone. Exit 1 is non-critical and keeps stdout as output. Exit 2 is critical. A
// missing script is non-critical, and its errors start with the launch-failure message.
TEST_F(ExamineTest, ExitCodesAndResultsText) {
  auto x = examine({entry("pre_install", "Ok", "ok.sh"), entry("pre_install", "Warn", "warn.sh"),
                    entry("pre_any", "Crit", "crit.sh"), entry("pre_install", "Gone", "missing.sh")},
                   localSource());
  EXPECT_FALSE(x.doPreExamine());
  ASSERT_EQ(x.preResults.size(), 3u);
  EXPECT_EQ(x.preResults[0].name, "Warn");
  EXPECT_EQ(x.preResults[0].output, "out\n");
  EXPECT_FALSE(x.preResults[0].critical);
  EXPECT_TRUE(x.preResults[1].critical);
  EXPECT_FALSE(x.preResults[2].critical);
  EXPECT_EQ(x.preResults[2].errors.rfind("Failed to launch the checking script 'missing.sh'.\n", 0), 0u)
      << x.preResults[2].errors;
  // Each result prints its name, then each stderr line trimmed and indented by two spaces, so "
  // first line " comes out as "  first line".
  const std::string text = ComponentsExamine::formatResults(ExamineResultFormatter(), x.preResults);
  EXPECT_EQ(text.substr(0, text.find("Gone\n")), "Warn\n  first line\n  second\nCrit\n  data would be lost\n");
  // This returns false because Crit is critical. doPostExamine returns true because no post_*
  // entries exist.
  EXPECT_FALSE(x.doPreExamineAndCheckForCriticalIssues());
  EXPECT_TRUE(x.doPostExamine());  // nothing after the installation
}

// Warn and Gone both fail, yet neither is critical, so the check returns true while still keeping
// both results.
TEST_F(ExamineTest, CriticalCheckIgnoresOrdinaryFailures) {
  auto x = examine({entry("pre_install", "Warn", "warn.sh"), entry("pre_install", "Gone", "missing.sh")},
                   localSource());
  EXPECT_TRUE(x.doPreExamineAndCheckForCriticalIssues());
  EXPECT_EQ(x.preResults.size(), 2u);
}

// Under INSTALL, build entries match *_install and *_any. Under UPDATE they match *_upgrade and
// *_any, and under UP2DATE only *_any. The misspelled "pre_instal" matches nothing in any mode.
// The REQ_LEAVE component contributes no entries.
TEST_F(ExamineTest, ScopeTableAndDeduplication) {
  // Build-level entries by the release's update mode; component entries by install mode.
  struct Case {
    Release::UpdateMode mode;
    K::InstallMode install;
    const char* pre;
    const char* post;
  } cases[] = {
      {Release::INSTALL, K::NOT_INSTALLED, "b-pre_install b-pre_any c-pre_install c-pre_any ",
       "b-post_install b-post_any c-post_install c-post_any "},
      {Release::UPDATE, K::UPGRADABLE, "b-pre_upgrade b-pre_any c-pre_upgrade c-pre_any ",
       "b-post_upgrade b-post_any c-post_upgrade c-post_any "},
      {Release::UP2DATE, K::UPGRADABLE, "b-pre_any c-pre_upgrade c-pre_any ", "b-post_any c-post_upgrade c-post_any "},
  };
  const char* scopes[] = {"pre_install", "pre_upgrade", "pre_any", "post_install", "post_upgrade", "post_any",
                          "pre_instal"};
  for (const Case& c : cases) {
    auto build = makeBuild("korvu", "CentOS", c.mode);
    for (const char* s : scopes) build->examines.push_back(entry(s, std::string("b-") + s, "b.sh"));
    auto first = makeComponent(build, "first", c.install, REQ_INSTALL);
    auto second = makeComponent(build, "second", c.install, REQ_INSTALL);
    auto idle = makeComponent(build, "idle", K::NOT_INSTALLED, REQ_LEAVE);
    for (const char* s : scopes) first->examine.push_back(entry(s, std::string("c-") + s, "c.sh"));
    second->examine = first->examine;  // the same entries: collected once
    idle->examine.push_back(entry("pre_any", "idle", "i.sh"));
    ComponentManager m;
    m.topNodes = {first, second, idle};
    FileFetcher f(localSource(), target.path());
    ComponentsExamine x(&m, &f);
    std::string pre, post;
    for (const auto& e : x.preExaminations) pre += e.name + " ";
    for (const auto& e : x.postExaminations) post += e.name + " ";
    EXPECT_EQ(pre, c.pre);
    EXPECT_EQ(post, c.post);
    // Build entries carry the build name as context. Component entries carry "first", because the
    // equal entries of "second" are dropped as duplicates.
    for (const auto& e : x.preExaminations) EXPECT_EQ(e.context, e.name[0] == 'b' ? "korvu" : "first");
  }
}

// The launcher receives the fetched script's full path as one argument, then the options text
// split into words: -v, --level, 2.
TEST_F(ExamineTest, LauncherAndOptionsAreQuotedWordsThenShellText) {
  auto x = examine({entry("pre_install", "L", "ok.sh", "launcher.sh", "-v --level 2")}, localSource());
  EXPECT_TRUE(x.doPreExamine());
  EXPECT_EQ(test_support::readFile(target.file("launched")),
            target.path() + "/checks/ok.sh\n-v\n--level\n2\n");
}

// The name mixes a space, a quote, $() and backticks. The errors text "ran\n" proves that exact
// file ran, and the absent marker proves no substitution in the name ran.
TEST_F(ExamineTest, HostileScriptNameRunsAsThatFile) {
  // The marker is named relative to the working directory: a script name holds no "/".
  const std::string marker = "kw-examine-X";
  const std::string name = "we ird'$(touch " + marker + ")`touch " + marker + "`.sh";
  script(name, "echo ran >&2; exit 1");
  LogCapture log;
  auto x = examine({entry("pre_install", "H", name)}, localSource());
  EXPECT_FALSE(x.doPreExamine());
  ASSERT_EQ(x.preResults.size(), 1u);
  EXPECT_EQ(x.preResults[0].errors, "ran\n");
  EXPECT_FALSE(fs::exists(marker));
}

// modes records every path under the catalogue with its permission bits, so equal snapshots before
// and after show a local fetch changed no modes.
TEST_F(ExamineTest, LocalCatalogueKeepsItsModes) {
  auto modes = [&] {
    std::string all;
    for (const auto& e : fs::recursive_directory_iterator(catalogue.path()))
      all += e.path().string() + " " + std::to_string(static_cast<int>(e.status().permissions())) + "\n";
    return all;
  };
  const std::string before = modes();
  auto x = examine({entry("pre_install", "Ok", "ok.sh"), entry("pre_install", "L", "warn.sh", "launcher.sh")},
                   localSource());
  x.doPreExamine();
  EXPECT_EQ(modes(), before);
  EXPECT_EQ(fs::status(target.path() + "/checks/ok.sh").permissions() & fs::perms::owner_all, fs::perms::owner_all);
}

// The server offers only warn.sh. missing.sh therefore fails to launch, and Warn's stderr is kept
// verbatim, padding included.
TEST_F(ExamineTest, ScriptsServedOverHttp) {
  testservers::Http server;
  server.put("checks/warn.sh", test_support::readFile(catalogue.path() + "/checks/warn.sh"));
  auto x = examine({entry("pre_install", "Warn", "warn.sh"), entry("pre_install", "Gone", "missing.sh")},
                   server.url + "files/products.inf3");
  EXPECT_FALSE(x.doPreExamine());
  ASSERT_EQ(x.preResults.size(), 2u);
  EXPECT_EQ(x.preResults[0].errors, " first line \nsecond\n");
  EXPECT_EQ(x.preResults[1].errors.rfind("Failed to launch the checking script 'missing.sh'.\n", 0), 0u);
  // A second run replaces the results.
  EXPECT_FALSE(x.doPreExamine());
  // The second run replaces the results rather than appending, so the size stays at two instead of
  // becoming four.
  EXPECT_EQ(x.preResults.size(), 2u);
}

}  // namespace
