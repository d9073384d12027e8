// Installation state of components over small fixture repositories:
// own packages, positive, negative and key-provide sets, the sticky error
// state, packages found missing, the release marks and the configurator.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "TreeFixture.h"
#include "components/ComponentManager.h"
#include "foundation/Log.h"
#include "foundation/StringPool.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "packages/Repository.h"
#include "support/PackageRecords.h"
#include "install/Installer.h"
#include "sysconf/SystemSpecificConfigurator.h"

using namespace treefixture;
typedef KwComponent K;
typedef Component::KeypackagesSet Keys;

namespace {

// Records of package cache text: "name version [provide...]" per entry.
std::string cacheText(const std::vector<std::string>& entries) {
  // Each record gets its own B: value, 1000 plus the length of the text gathered so far. The first
  // entry gets 1000 and each later entry a larger number.
  std::string text;
  for (const std::string& entry : entries) {
    std::istringstream in(entry);
    std::string name, version, provide;
    in >> name >> version;
    std::string lines = "B:" + std::to_string(1000 + text.size()) + "\n";
    while (in >> provide) lines += "P:" + provide + "\n";
    text += test_support::record(name, version, "x86_64", lines);
  }
  return text;
}

// Installed entries are loaded as TYPE_SYSTEM and product entries as TYPE_BUILD, so a name can
// have both a system and a build package in the one repository.
struct Fixture {
  Repository repository;
  BuildPtr build;

  Fixture(const std::vector<std::string>& installed, const std::vector<std::string>& product,
          const std::string& osName = "CentOS")
      : build(makeBuild("alpha", osName)) {
    load(installed, Package::TYPE_SYSTEM);
    load(product, Package::TYPE_BUILD);
  }
  void load(const std::vector<std::string>& entries, Package::type_t type) {
    test_support::loadRecords(repository, cacheText(entries), type);
  }
  // Returns the first TYPE_BUILD package of that name and passes over the installed copy. Returns
  // nullptr when the product list lacks the name.
  Package* product(const std::string& name) {
    for (Package* p : repository.getPackagesByName(StringPool::intern(name)))
      if (p->getType() == Package::TYPE_BUILD) return p;
    return nullptr;
  }
  // Each component starts as NOT_CHECKED with REQ_LEAVE. Own names are resolved through product(),
  // so a name missing from the product entries would push nullptr.
  KwComponentPtr component(const std::vector<Keys>& keys, const std::vector<std::string>& own = {}) {
    auto c = makeComponent(build, "web", K::NOT_CHECKED, REQ_LEAVE, keys);
    for (const std::string& name : own) c->packages.push_back(product(name));
    return c;
  }
};

// A configurator that answers availability from its own repository, loaded as TYPE_UPDATE, and
// records each name it is asked for in asked.
class Offering : public SystemSpecificConfigurator {
 public:
  explicit Offering(std::vector<std::string> entries) {
    test_support::loadRecords(repository, cacheText(entries), Package::TYPE_UPDATE);
  }
  std::vector<std::string> asked;
  void doReconfigureSystem() override {}
  std::unique_ptr<Installer> createInstaller(ComponentManager*) override { return nullptr; }

 protected:
  void doConfigureSystem() override {}
  void doRestoreSystem() override {}
  // Only the part after the last slash is looked up, so "y/z2" finds "z2". The asked list keeps
  // the whole text.
  const Package* doGetAvailablePackage(const std::string& name) override {
    asked.push_back(name);
    const size_t slash = name.rfind('/');
    return repository.findLatestPackage(slash == std::string::npos ? name : name.substr(slash + 1));
  }

 private:
  Repository repository;
};

// The log file's text written while f runs, at debug level.
std::string logOf(const std::function<void()>& f) {
  // Every call reuses the same path, so the text is cut at the last marker to exclude earlier
  // runs.
  const std::string path = ::testing::TempDir() + "component_status_test.log";
  const int level = Log::fileLevel;
  Log::fileLevel = 3;
  Log::open(path, true);
  Log(3, true) << "-- start --";  // opening copies what was logged before
  f();
  // The previous file level is restored before reading, so later tests log at their usual level.
  Log::fileLevel = level;
  std::ifstream in(path);
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  return text.substr(text.rfind("-- start --"));
}

// The search resumes one character after each match, so overlapping matches count: "aa" occurs
// twice in "aaa".
size_t count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

}  // namespace

TEST(ComponentStatusTest, ModesFromOwnPackagesAndKeypackageSets) {
  struct Row {
    const char* what;
    std::vector<std::string> installed, product;
    std::vector<Keys> keys;
    std::vector<std::string> own;
    K::InstallMode mode;
    const char* installedVersion;
    const char* availableVersion;
  } rows[] = {
      {"own packages all current", {"a 1-1", "b 2-1"}, {"a 1-1", "b 2-1"}, {}, {"a", "b"}, K::INSTALLED, "2-1", "2-1"},
      {"own package older", {"a 1-1", "b 1-1"}, {"a 1-1", "b 2-1"}, {}, {"a", "b"}, K::UPGRADABLE, "1-1", "2-1"},
      {"own packages partly installed", {"a 1-1"}, {"a 1-1", "b 2-1"}, {}, {"a", "b"}, K::UPGRADABLE, "1-1", "2-1"},
      {"own packages absent", {}, {"a 1-1"}, {}, {"a"}, K::NOT_INSTALLED, "", "1-1"},
      {"no keys, no packages", {"a 1-1"}, {}, {}, {}, K::ERROR, "", ""},
      {"key current", {"k 3-1"}, {"k 3-1"}, {{{"k"}, {}, {}}}, {"k"}, K::INSTALLED, "3-1", "3-1"},
      {"key older", {"k 3-1"}, {"k 4-1"}, {{{"prefix/k"}, {}, {}}}, {"k"}, K::UPGRADABLE, "3-1", "4-1"},
      {"key current, own package older", {"k 3-1", "x 1-1"}, {"k 3-1", "x 2-1"}, {{{"k"}, {}, {}}}, {"k", "x"},
       K::UPGRADABLE, "3-1", "3-1"},
      {"key installed, nothing available", {"k 3-1"}, {}, {{{"k"}, {}, {}}}, {}, K::INSTALLED, "3-1", "3-1"},
      {"key available only", {}, {"k 3-1"}, {{{"k"}, {}, {}}}, {"k"}, K::NOT_INSTALLED, "", "3-1"},
      {"key nowhere", {}, {}, {{{"k"}, {}, {}}}, {}, K::ERROR, "", ""},
      {"negative installed", {"k 3-1", "old 1-1"}, {"k 3-1"}, {{{"k"}, {"old"}, {}}}, {"k"}, K::NOT_INSTALLED, "",
       "3-1"},
      {"second set matches", {"k2 1-1"}, {"k1 1-1", "k2 1-1"}, {{{"k1"}, {}, {}}, {{"k2"}, {}, {}}}, {"k2"},
       K::INSTALLED, "1-1", "1-1"},
      {"second set matches, own package missing", {"k2 1-1"}, {"k1 1-1", "k2 1-1"},
       {{{"k1"}, {}, {}}, {{"k2"}, {}, {}}}, {"k1", "k2"}, K::UPGRADABLE, "1-1", "1-1"},
      {"key provide older than offered", {"mta 1-1 smtp"}, {"mta 2-1 smtp"}, {{{}, {}, {"smtp"}}}, {},
       K::UPGRADABLE, "1-1", "2-1"},
      {"key provide without provider", {"mta 1-1"}, {}, {{{}, {}, {"smtp"}}}, {}, K::ERROR, "", ""},
      // The repository's newest package of the provider's name is the installed one itself.
      {"key provide installed, nothing offered", {"mta 1-1 smtp"}, {}, {{{}, {}, {"smtp"}}}, {}, K::INSTALLED, "1-1",
       "1-1"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Fixture f(r.installed, r.product);
    auto c = f.component(r.keys, r.own);
    // Passing no configurator means availability comes only from the fixture's repository. When
    // key sets exist, the versions follow the key package even if an own package makes the mode
    // UPGRADABLE: in "key current, own package older" both versions read "3-1".
    c->checkInstalled(f.repository, nullptr);
    EXPECT_EQ(c->installMode, r.mode);
    EXPECT_EQ(c->installedVersion, r.installedVersion);
    EXPECT_EQ(c->availableVersion, r.availableVersion);
  }
}

TEST(ComponentStatusTest, KeyProvideNewestProviderNotInstalled) {
  // Product and update packages provide the capability in newer versions than
  // the installed provider; the installed one decides.
  Fixture f({"mta 1-1 smtp", "other 5-1"}, {"mta 2-1 smtp", "postfix 9-1 smtp"});
  // A single set holding only the key provide "smtp": the installed mta 1-1 provides it, while
  // product mta 2-1 and postfix 9-1 only offer newer versions.
  auto c = f.component({{{}, {}, {"smtp"}}});
  c->checkInstalled(f.repository, nullptr);
  EXPECT_EQ(c->installMode, K::UPGRADABLE);
  EXPECT_EQ(c->installedVersion, "1-1");
  EXPECT_TRUE(c->isKeypackagesSetInstalled(f.repository, c->keypackages[0]));

  Fixture none({}, {"postfix 9-1 smtp"});  // only a product provider: not installed
  // The first set wants the provide "smtp" and the second wants postfix by name. Since nothing is
  // installed, the component counts as not installed rather than ERROR.
  auto d = none.component({{{}, {}, {"smtp"}}, {{"postfix"}, {}, {}}}, {"postfix"});
  d->checkInstalled(none.repository, nullptr);
  EXPECT_EQ(d->installMode, K::NOT_INSTALLED);
  EXPECT_FALSE(d->isKeypackagesSetInstalled(none.repository, d->keypackages[0]));
}

TEST(ComponentStatusTest, KeypackagesSetInstalledTable) {
  Fixture f({"a 1-1", "b 1-1 cap", "neg 1-1"}, {"c 1-1 other"});
  struct Row {
    Keys set;
    bool installed;
  } rows[] = {
      {{{"a", "x/b"}, {}, {}}, true},      {{{"a", "c"}, {}, {}}, false}, {{{"a"}, {"neg"}, {}}, false},
      {{{"a"}, {"gone"}, {"cap"}}, true},  {{{}, {}, {"other"}}, false},  {{{}, {}, {"cap", "nothing"}}, false},
  };
  // For each row, a component without sets checks the given set. "x/b" matches the installed b by
  // the name after the slash. "c" exists only in the product, and the installed "neg" is negative.
  // An uninstalled negative "gone" does not block, and "cap" is provided by installed b. "other"
  // is provided only by product c. Every key provide must be found, so "nothing" fails the last
  // set.
  for (const Row& r : rows) EXPECT_EQ(f.component({})->isKeypackagesSetInstalled(f.repository, r.set), r.installed);
}

TEST(ComponentStatusTest, MissedPackageAddedOnceAndErrorIsSticky) {
  Fixture f({"k 3-1", "k-extra 1-1"}, {"k 3-1"});
  // k-extra is installed and named as a key package but is not among the component's own packages.
  auto c = f.component({{{"k", "k-extra"}, {}, {}}}, {"k"});
  const std::string log = logOf([&] {
    c->checkInstalled(f.repository, nullptr);
    c->checkInstalled(f.repository, nullptr);
  });
  // Two checks ran, yet the missed package was added and logged only once. The mode line at the
  // end was logged on both checks.
  EXPECT_EQ(count(log, "adding missed base package k-extra-1-1.x86_64 to component web web text"), 1u);
  ASSERT_EQ(c->packages.size(), 2u);
  EXPECT_EQ(std::string(c->packages[1]->getName()), "k-extra");
  EXPECT_EQ(count(log, "Component alpha/web: mode up2date, "), 2u);

  // A key package found neither installed nor in the product drives the component to ERROR.
  auto broken = f.component({{{"nothing"}, {}, {}}});
  broken->checkInstalled(f.repository, nullptr);
  EXPECT_EQ(broken->installMode, K::ERROR);
  const std::string again = logOf([&] { broken->checkInstalled(f.repository, nullptr); });
  EXPECT_EQ(broken->installMode, K::ERROR);
  // The second check logs its header once but does no key package work, so the ERROR mode is kept
  // and not recomputed.
  EXPECT_EQ(count(again, "Check installation state for component alpha/web:"), 1u);
  EXPECT_EQ(count(again, "by keypackages"), 0u);
}

TEST(ComponentStatusTest, ConfiguratorOffersAndReleaseMarks) {
  Fixture f({"k 3-1", "z 1-1"}, {"k 3-1"});
  Offering offering({"k 5-1"});
  auto c = f.component({{{"k"}, {}, {}}}, {"k"});
  EXPECT_THROW(c->checkInstalled(f.repository, &offering), error);  // not configured yet
  offering.configureSystem();
  // The configurator offers k 5-1, newer than the product's 3-1. That makes the component
  // upgradable and marks the release as having a component update.
  c->checkInstalled(f.repository, &offering);
  EXPECT_EQ(c->installMode, K::UPGRADABLE);
  EXPECT_EQ(c->availableVersion, "5-1");
  EXPECT_TRUE(f.build->getRelease()->componentUpdateAvailable);

  // No package named z2 exists in the fixture, so only the configurator can offer it.
  auto absent = f.component({{{"y/z2"}, {}, {}}});
  Offering z2({"z2 1-1"});
  z2.configureSystem();
  absent->checkInstalled(f.repository, &z2);
  EXPECT_EQ(absent->installMode, K::NOT_INSTALLED);
  EXPECT_EQ(z2.asked, std::vector<std::string>{"y/z2"});  // the whole name, prefix included
  // Only the absent component is recorded; the earlier one was upgradable.
  EXPECT_EQ(f.build->getRelease()->notInstalledComponents, std::vector<std::string>{"web"});
}

TEST(ComponentStatusTest, FreeBSDSkipsAvailabilityOfPlainNames) {
  Fixture f({"k 3-1"}, {"k 4-1"}, "FreeBSD");
  Offering offering({"k 6-1"});
  offering.configureSystem();
  auto c = f.component({{{"k"}, {}, {}}});
  c->checkInstalled(f.repository, &offering);
  EXPECT_EQ(c->installMode, K::INSTALLED);  // no times, no versions, availability kept
  EXPECT_EQ(c->installedVersion, "");
  // The configurator was never consulted for the plain key name.
  EXPECT_TRUE(offering.asked.empty());
}

TEST(ComponentStatusTest, CheckInstalledVisitorAndEqualVersionsPreferOwnPackage) {
  Fixture f({"k 3-1"}, {"k 3-1"});
  ComponentManager m;
  auto c = f.component({{{"k"}, {}, {}}}, {"k"});
  auto d = f.component({});
  // The first component has a matching key set; the second has neither keys nor packages, as in
  // the table's ERROR row.
  m.topNodes = {c, d};
  {
    // The visitor is applied to every top node through accept. The inner block ends its lifetime
    // before the results are read.
    ComponentManager::CheckInstalled check(f.repository, nullptr);
    m.accept(check);
  }
  EXPECT_EQ(c->installMode, K::INSTALLED);
  EXPECT_EQ(d->installMode, K::ERROR);
  Package* own = f.product("k");
  f.load({"k 3-1"}, Package::TYPE_UPDATE);  // same version from elsewhere
  // After an update package of the same version is loaded, the component's own build package is
  // still the one returned.
  EXPECT_EQ(c->findLatestAvailable("k", f.repository, nullptr, false), own);
}
