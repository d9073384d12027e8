// Release state over installed sets, the best build, the display policy, the
// update-mode names and the queries that read the states.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CatalogueFixture.h"
#include "driver/Options.h"
#include "foundation/LogCapture.h"
#include "foundation/error.h"
#include "packages/Source.h"

namespace {

using catfix::Catalogue;
using catfix::loadPackages;

// ACTUAL falls out of the switch so that its update-mode name is appended. This lets the tables
// compare the state and the mode as one string.
std::string stateName(const Release& r) {
  switch (r.state) {
    case Release::NOT_CHECKED:
      return "NOT_CHECKED";
    case Release::NOT_ACTUAL:
      return "NOT_ACTUAL";
    case Release::ACTUAL:
      break;
  }
  return "ACTUAL " + r.getUpdateModeName();
}

// The installed system's source as far as the release state asks it: the
// version its package database has installed of a name.
class PackageDatabase : public Source {
 public:
  PackageDatabase(Repository* repository, std::map<std::string, std::string> installed)
      : Source(repository), installed(std::move(installed)) {}
  bool isSystemSource() const override { return true; }
  // An unknown name yields an empty string. In the catalogue-package cases, only a version this
  // map reports makes a catalogue package count as installed.
  std::string getPkgVersionFromSystemDirectly(const std::string& name) override {
    const auto found = installed.find(name);
    return found == installed.end() ? "" : found->second;
  }

 protected:
  // The source loads nothing; it answers only from the map it was given.
  void doGetBrief() override {}
  void doGetFull() override {}

 private:
  const std::map<std::string, std::string> installed;
};

TEST(ReleaseState, Table) {
  catfix::machine();
  struct Case {
    const char* what;
    std::vector<std::string> installed;  // type 's'
    std::vector<std::string> catalogue;  // type 'b', the catalogue's own packages
    bool buildHere;
    std::string state, installedVersion, logged;
    std::map<std::string, std::string> database;  // what the system's package database has installed
  } cases[] = {
      {"nothing installed", {}, {}, true, "ACTUAL install", "", "Release r no previously installed", {}},
      {"same version", {"k1 12.0-3"}, {}, true, "ACTUAL up2date", "12.0", "Release r is currently installed", {}},
      {"lower, above the floor", {"k1 11.0"}, {}, true, "ACTUAL update", "11.0", "Release r is actual", {}},
      {"equal to the floor", {"k1 10.0"}, {}, true, "ACTUAL update", "10.0", "Release r is actual", {}},
      {"below the floor", {"k1 9.9"}, {}, true, "NOT_ACTUAL", "9.9",
       "Release r not fit because too new: upgrade are allowed only begins from 10.0 version", {}},
      {"higher", {"k1 13.0"}, {}, true, "NOT_ACTUAL", "13.0", "Release r too old: 13.0 is installed.", {}},
      {"higher, no build here: still too old", {"k1 13.0"}, {}, false, "NOT_ACTUAL", "13.0",
       "Release r too old: 13.0 is installed.", {}},
      {"no build here", {}, {}, false, "NOT_ACTUAL", "", "Release r contains no any build for this OS", {}},
      {"epoch counts", {"k1 1:11.0-2"}, {}, true, "NOT_ACTUAL", "1:11.0", "too old: 1:11.0 is installed.", {}},
      {"second group only", {"k3 11.0"}, {}, true, "ACTUAL update", "11.0", "", {}},
      {"first group wins over the second", {"k3 12.0", "k1 11.0"}, {}, true, "ACTUAL update", "11.0", "", {}},
      {"second name of the first group", {"k2 12.0", "k3 11.0"}, {}, true, "ACTUAL up2date", "12.0", "", {}},
      {"highest version of the name", {"k1 11.0", "k1 12.0", "k1 11.5"}, {}, true, "ACTUAL up2date", "12.0", "", {}},
      // After the package manager installed the release the states are computed
      // again over the catalogue's packages: they make the release current
      // when the system's package database has them installed.
      {"catalogue packages count", {"k1 11.0"}, {"k1 12.0-1"}, true, "ACTUAL up2date", "12.0", "", {{"k1", "12.0"}}},
      // A key package loaded with a build but not installed does not.
      {"catalogue package not installed", {"k1 11.0"}, {"k1 12.0-1"}, true, "ACTUAL update", "11.0", "",
       {{"k1", "11.0"}}},
      {"catalogue package, nothing installed", {}, {"k1 12.0-1", "k3 11.0"}, true, "ACTUAL install", "", "", {}},
      {"the installed one of two catalogue versions", {}, {"k1 12.0-1", "k1 11.0-1"}, true, "ACTUAL update", "11.0",
       "", {{"k1", "11.0"}}},
  };
  for (const Case& t : cases) {
    Catalogue c;
    // The key packages form two ordered groups. A name in the first group decides the version even
    // when the second group reports a higher one.
    c.product("korvu", {{"k1", "k2"}, {"k3"}});
    auto r = c.release("korvu", "r", "12.0", "10.0");
    // The other branch gives the release only a Debian 12 build, which the fixture's machine does
    // not match.
    if (t.buildHere)
      c.build(r, "centos7.inf3");
    else
      c.build(r, "deb.inf3", "Debian", "12");
    Repository repository;
    // The database is built over the same repository before states are computed, so the
    // catalogue-package cases can ask it what is installed.
    PackageDatabase database(&repository, t.database);
    // Worked example, "epoch counts": 1:11.0-2 is above 12.0 because of its epoch, so r is too
    // old. installedVersion keeps the epoch but drops the release part, giving "1:11.0". "same
    // version" shows the same trimming: 12.0-3 compares equal to 12.0.
    loadPackages(repository, t.installed);
    loadPackages(repository, t.catalogue, Package::TYPE_BUILD);

    LogCapture log;
    c.bm.calculateReleasesState(&repository);
    EXPECT_EQ(stateName(*r), t.state) << t.what;
    EXPECT_EQ(r->installedVersion, t.installedVersion) << t.what;
    // Cases with an empty expected fragment always pass this check, because find("") returns 0.
    EXPECT_NE(log.text().find(t.logged), std::string::npos) << t.what << "\n" << log.text();
  }
}

TEST(ReleaseState, RecomputedFromTheRepositoryAsItIsNow) {
  catfix::machine();
  Catalogue c;
  auto r = c.release("korvu", "r", "12.0", "10.0");
  c.build(r, "c.inf3");
  Repository repository;
  // No product is declared here, and installed "key" 13.0 still makes r not actual. So this
  // release's product reads the "key" package.
  loadPackages(repository, {"key 13.0"});
  r->calculateState(&repository);
  EXPECT_EQ(r->state, Release::NOT_ACTUAL);
  EXPECT_EQ(r->updateMode, Release::NOT_CALCULATED);  // a release found not actual keeps its mode
  EXPECT_THROW(r->getUpdateMode(), error);

  Repository later;
  loadPackages(later, {"key 11.0"});
  // A second computation over another repository overwrites both the state and the mode. State
  // always reflects the repository passed last.
  r->calculateState(&later);
  EXPECT_EQ(r->getUpdateMode(), Release::UPDATE);
  EXPECT_EQ(r->installedVersion, "11.0");
}

TEST(ReleaseState, ReadBeforeComputedIsAnInternalError) {
  Catalogue c;
  // The fifth argument is the display name, which appears in the error text.
  auto r = c.release("korvu", "r", "1.0", "0", "Korvu One");
  // Every query that depends on the state, on a release or on the whole catalogue, must throw an
  // internal error of class 3 before any state is computed.
  const std::function<void()> reads[] = {
      [&] { r->isCurrent(); },       [&] { r->isActual(); },          [&] { r->getTierLabel(); },
      [&] { r->getCaution(); },      [&] { r->isVisibleFor(1); },     [&] { r->getUpdateMode(); },
      [&] { c.bm.getCurrentReleaseId("korvu"); }, [&] { c.bm.getInstalledVersion("korvu"); },
      [&] { c.bm.getInstalledProductIds(); },     [&] { getCurrentReleaseNames(c.bm.releases); },
  };
  for (const auto& read : reads) {
    try {
      read();
      ADD_FAILURE() << "no error";
    } catch (const error& e) {
      EXPECT_EQ(e.errorClass, 3);
      EXPECT_EQ(e.text(), "release Korvu One installation state not checked yet\n");
    }
  }
}

TEST(BestBuild, Table) {
  const Opsys plain("Linux", "CentOS", "7", "x86_64", "");
  const Opsys underE("Linux", "CentOS", "7", "x86_64", "E");
  const Opsys longer("Linux", "CentOS", "7.9", "x86_64", "");
  // The last Opsys argument is the environment a build's env is matched against.
  struct B {
    std::string config, version, env;
    bool deprecated;
  };
  struct Case {
    const char* what;
    std::vector<B> builds;
    const Opsys* os;
    std::string best;  // config, "" for none
    bool usable;
  } cases[] = {
      {"plain build on a plain machine", {{"a", "7", "", false}, {"b", "7", "E", false}}, &plain, "a", true},
      {"the environment's build", {{"a", "7", "", false}, {"b", "7", "E", false}}, &underE, "b", true},
      {"the last of two exact ones", {{"a", "7", "", false}, {"b", "7", "", false}}, &plain, "b", true},
      {"first compatible as fallback", {{"a", "7", "E", false}, {"b", "7", "F", false}}, &longer, "a", true},
      {"exact wins over an earlier fallback", {{"a", "7", "", false}, {"b", "7.9", "", false}}, &longer, "b", true},
      {"deprecated best build leaves none usable", {{"a", "7", "", false}, {"b", "7", "", true}}, &plain, "b",
       false},
      {"deprecated fallback", {{"a", "7", "E", true}, {"b", "7", "F", false}}, &plain, "a", false},
      {"nothing compatible", {{"a", "8", "", false}}, &plain, "", false},
      {"no builds", {}, &plain, "", false},
  };
  for (const Case& t : cases) {
    Catalogue c;
    auto r = c.release("korvu", "r", "1.0");
    for (const B& b : t.builds) c.build(r, b.config, "CentOS", b.version, b.env, b.deprecated);
    auto best = r->builds.getBestBuild(*t.os);
    EXPECT_EQ(best ? best->config : "", t.best) << t.what;
    // SelectBestBuild must return the very build getBestBuild chose.
    EXPECT_EQ(r->SelectBestBuild(*t.os), best) << t.what;
    EXPECT_EQ(r->hasUsableBuildFor(*t.os), t.usable) << t.what;
  }

  Catalogue c;
  auto r = c.release("korvu", "r", "1.0");
  c.build(r, "deb.inf3", "Debian", "12");
  c.build(r, "c7.inf3");
  LogCapture log;
  EXPECT_EQ(r->SelectBestBuild(plain)->config, "c7.inf3");
  // The log lists the machine, each incompatible build with its config, and the final choice.
  EXPECT_NE(log.text().find("DEBUG: BuildList::getBestBuild for 'CentOS' 'Linux' '7' 'x86_64'"), std::string::npos)
      << log.text();
  EXPECT_NE(log.text().find("DEBUG: build for Linux Debian 12 x86_64 (deb.inf3) is not compatible"),
            std::string::npos);
  EXPECT_NE(log.text().find("The SelectBestBuild function has selected the build c7.inf3 for installation."),
            std::string::npos);
}

// A release in a given state: current (installed in its own version) or not.
ReleasePtr stated(Catalogue& c, bool current, int hideTags, const std::string& tiers) {
  // Ids are numbered from the release count, so each call adds a distinct release. The state is
  // set directly, bypassing calculateReleasesState. A current release is UP2DATE with its own
  // version installed.
  auto r = c.release("korvu", "r" + std::to_string(c.bm.releases.size()), "2.0");
  r->state = Release::ACTUAL;
  r->updateMode = current ? Release::UP2DATE : Release::INSTALL;
  r->installedVersion = current ? "2.0" : "";
  r->hideTags = hideTags;
  if (!tiers.empty()) r->tiers.parse(tiers);
  return r;
}

TEST(ReleaseVisibility, Table) {
  Options& options = Options::get();
  // Options is process-wide, so the tier list and query command are saved here and restored after
  // the loop for later tests.
  const auto savedTiers = options.releaseTiers;
  const int savedQuery = options.queryCommand;
  enum Filter { ON, OFF_EMPTY_LIST, OFF_QUERY_ALL };
  struct Case {
    int hideTags;
    std::string tiers;
    bool current;
    Filter filter;
    std::string shown;  // in the wizard (1), on the web (2), in the reports (4): "1" shown, "0" hidden
  } cases[] = {
      {0, "", false, ON, "111"},
      {Release::HIDE_CLI | Release::HIDE_AUTOASSIGNED, "", false, ON, "011"},
      {Release::HIDE_CLI | Release::HIDE_AUTOASSIGNED, "beta", false, ON, "111"},  // has a tier of its own
      {Release::HIDE_CLI | Release::HIDE_AUTOASSIGNED, "", true, ON, "111"},       // the current release
      {Release::HIDE_INANYCASE, "", false, ON, "111"},                             // no context bits
      {Release::HIDE_ALL | Release::HIDE_FILTERED, "", false, ON, "000"},
      {Release::HIDE_ALL | Release::HIDE_FILTERED, "", false, OFF_QUERY_ALL, "111"},
      {Release::HIDE_ALL | Release::HIDE_FILTERED, "", false, OFF_EMPTY_LIST, "111"},
      {Release::HIDE_ALL | Release::HIDE_NONFILTERED, "", false, ON, "111"},
      {Release::HIDE_ALL | Release::HIDE_NONFILTERED, "", false, OFF_EMPTY_LIST, "000"},
      {Release::HIDE_WEB | Release::HIDE_QUERY | Release::HIDE_NONFILTERED, "", false, OFF_QUERY_ALL, "100"},
      {Release::HIDE_ALL | Release::HIDE_INANYCASE, "", true, ON, "111"},
  };
  // As the table expects, HIDE_FILTERED acts only while filtering is on. HIDE_NONFILTERED acts
  // when filtering is off by either route. A release with its own tier, or a current one, stays
  // shown despite the hide bits in those cases.
  for (const Case& t : cases) {
    // ON means the tier list "stable" and no query command. The two OFF modes either empty the
    // tier list or ask the query for all releases.
    options.releaseTiers = t.filter == OFF_EMPTY_LIST ? std::list<std::string>{} : std::list<std::string>{"stable"};
    options.queryCommand = t.filter == OFF_QUERY_ALL ? Options::QC_ALL_RELEASES : Options::QC_NONE;
    Catalogue c;
    auto r = stated(c, t.current, t.hideTags, t.tiers);
    std::string shown;
    for (int context : {Release::CONTEXT_WIZARD, Release::CONTEXT_WEB, Release::CONTEXT_QUERY})
      shown += r->isVisibleFor(context) ? "1" : "0";
    EXPECT_EQ(shown, t.shown) << t.hideTags << " '" << t.tiers << "' current=" << t.current << " filter=" << t.filter;
  }
  options.releaseTiers = savedTiers;
  options.queryCommand = savedQuery;
}

TEST(ReleaseModes, NamesKindsAndMarks) {
  struct Case {
    Release::UpdateMode mode;
    bool current;
    const char* mark;  // "", "micro" or "component"
    std::string name, kind;
    int availability;
  } cases[] = {
      {Release::INSTALL, false, "", "install", "install", 0},
      {Release::INSTALL, false, "micro", "install", "install", 0},  // marks change nothing here
      {Release::UPDATE, false, "component", "update", "upgrade", 0},
      {Release::UPGRADE, false, "", "upgrade", "upgrade", 0},
      {Release::UP2DATE, true, "", "up2date", "up2date", 0},
      {Release::UP2DATE, true, "micro", "update", "update", 1},
      {Release::UP2DATE, true, "component", "update", "update", 2},
  };
  for (const Case& t : cases) {
    Catalogue c;
    auto r = stated(c, t.current, 0, "");
    r->updateMode = t.mode;
    // Marks matter only on a current UP2DATE release. "micro" renames it "update" with
    // availability 1, "component" does the same with availability 2. UPDATE always reports the
    // kind "upgrade".
    if (std::string(t.mark) == "micro") r->markMicroUpdateAvailable();
    if (std::string(t.mark) == "component") r->markComponentUpdateAvailable();
    EXPECT_EQ(r->getUpdateModeName(), t.name) << t.mode << t.mark;
    EXPECT_EQ(r->getUpdateKind(), t.kind) << t.mode << t.mark;
    EXPECT_EQ(r->getUpdatesAvailability(), t.availability) << t.mode << t.mark;
  }

  Catalogue c;
  auto r = stated(c, false, 0, "");
  r->updateMode = Release::NOT_CALCULATED;
  EXPECT_THROW(r->getUpdateKind(), error);
  // An out-of-range mode must throw, and the error text shows its numeric value.
  r->updateMode = static_cast<Release::UpdateMode>(9);
  try {
    r->getUpdateKind();
    ADD_FAILURE();
  } catch (const error& e) {
    EXPECT_EQ(e.text(), "release " + r->name + ": update mode have invalid value: 9\n");
  }
}

TEST(ReleaseTexts, TierLabelCautionAndNotInstalledComponents) {
  Catalogue c;
  auto current = stated(c, true, 0, "beta");
  auto other = stated(c, false, 0, "beta, Release");
  for (const auto& r : {current, other}) {
    r->tierLabel = "release";
    r->caution = "Back up first";
  }
  auto unlabelled = stated(c, false, 0, "");
  // A current release reads "currently installed" whatever its label. A release with no tiers and
  // no label reads "stable".
  EXPECT_EQ(current->getTierLabel(), "currently installed");
  EXPECT_EQ(other->getTierLabel(), "release");
  EXPECT_EQ(unlabelled->getTierLabel(), "stable");
  other->tierLabel = "";
  // With no label, the tiers are shown lowercased and joined by commas without spaces ("beta,
  // Release" becomes "beta,release").
  EXPECT_EQ(other->getTierLabel(), "beta,release");
  EXPECT_EQ(current->getCaution(), "");
  EXPECT_EQ(other->getCaution(), "Back up first");

  current->addNotInstalledComponent("docs");
  // Components not installed are recorded only on the current release, and the caution is likewise
  // empty for it.
  other->addNotInstalledComponent("docs");
  EXPECT_EQ(current->notInstalledComponents, std::vector<std::string>{"docs"});
  EXPECT_TRUE(other->notInstalledComponents.empty());
}

TEST(CatalogueStateQueries, CurrentAndInstalled) {
  catfix::machine();
  Catalogue c;
  c.product("korvu", {{"korvu-core"}});
  c.product("vop", {{"vop-core"}});
  c.product("web", {{"web-core"}});
  auto k1 = c.release("korvu", "k1", "11.0", "10.0", "Korvu 11");
  // Installed 1:12.5-3 matches k2's 1:12.5 but not k3's epochless 12.5, so k2 alone is current.
  // Its reported version "12.5" drops the epoch.
  auto k2 = c.release("korvu", "k2", "1:12.5", "10.0", "Korvu 12.5");
  auto k3 = c.release("korvu", "k3", "12.5", "10.0", "Korvu 12.5 without epoch");
  // Installed 2.0 is below v1's floor of 9.0, so v1 is not actual. The catalogue then reports no
  // installed version for vop, though v1 records 2.0.
  auto v1 = c.release("vop", "v1", "3.0", "9.0");     // installed 2.0 is below its floor
  auto w1 = c.release("web", "w1", "1.0", "0");       // not installed
  for (const auto& r : {k1, k2, k3, v1, w1}) c.build(r, r->id + ".inf3");
  Repository repository;
  loadPackages(repository, {"korvu-core 1:12.5-3", "vop-core 2.0"});
  c.bm.calculateReleasesState(&repository);

  EXPECT_EQ(c.bm.getCurrentReleaseId("korvu"), "k2");
  EXPECT_EQ(c.bm.getCurrentReleaseVersion("korvu"), "12.5");  // neither epoch nor release part
  EXPECT_EQ(c.bm.getInstalledVersion("korvu"), "1:12.5");
  EXPECT_EQ(c.bm.getCurrentReleaseId("vop"), "");
  EXPECT_EQ(c.bm.getCurrentReleaseVersion("vop"), "");
  EXPECT_EQ(c.bm.getInstalledVersion("vop"), "");  // only actual releases tell it
  EXPECT_EQ(v1->installedVersion, "2.0");
  EXPECT_EQ(c.bm.getInstalledVersion("web"), "");
  EXPECT_EQ(c.bm.getInstalledProductIds(), std::vector<std::string>{"korvu"});
  EXPECT_EQ(getCurrentReleaseNames(c.bm.releases), std::vector<std::string>{"Korvu 12.5"});

  // Of a product whose actual release is not current, the installed version still shows.
  Catalogue d;
  d.product("korvu", {{"korvu-core"}});
  auto next = d.release("korvu", "n", "1:13.0", "1:10.0");
  d.build(next, "n.inf3");
  // The same repository is reused. Installed 1:12.5 is at or above the floor 1:10.0 and below
  // 1:13.0, so n is actual without being current.
  d.bm.calculateReleasesState(&repository);
  EXPECT_EQ(d.bm.getCurrentReleaseId("korvu"), "");
  EXPECT_EQ(d.bm.getInstalledVersion("korvu"), "1:12.5");
}

TEST(ProductInstalledVersion, KeyPackageGroupsInOrder) {
  struct Answers : Product::GetSystemPackage {
    std::map<std::string, std::string> versions;
    // It is mutable because operator() is const and still records each name asked.
    mutable std::vector<std::string> asked;
    std::string operator()(const std::string& name) const override {
      asked.push_back(name);
      auto it = versions.find(name);
      return it == versions.end() ? "" : it->second;
    }
  };
  Product p("korvu", "Korvu", false);
  p._keypackages = {{"k1", "k2"}, {"k3"}};
  struct Case {
    std::map<std::string, std::string> installed;
    std::string version;
    std::vector<std::string> asked;
  } cases[] = {
      {{}, "", {"k1", "k2", "k3"}},
      {{{"k3", "3.0"}}, "3.0", {"k1", "k2", "k3"}},
      {{{"k1", "1.0"}, {"k3", "3.0"}}, "1.0", {"k1"}},
      {{{"k2", "2.0"}, {"k3", "3.0"}}, "2.0", {"k1", "k2"}},
  };
  for (const Case& t : cases) {
    Answers answers;
    answers.versions = t.installed;
    // Groups are asked in order, and names within a group in order. The search stops at the first
    // non-empty answer. For example, with k2 and k3 installed only k1 and k2 are asked, and the
    // result is "2.0".
    EXPECT_EQ(p.detectInstalledVersion(answers), t.version);
    EXPECT_EQ(answers.asked, t.asked);
  }
}

}  // namespace
