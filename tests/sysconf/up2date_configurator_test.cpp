// The RHN check and the up2date configurator on up2date's fixed paths, in
// private namespaces with /etc and /usr as overlays and the up2date stand-in's
// configuration module installed there.
#include "sysconf/Up2dateConfigurator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "../foundation/LogCapture.h"
#include "Up2dateTestSupport.h"
#include "catalogue/Build.h"
#include "catalogue/BuildInfFile.h"
#include "foundation/FileFetcher.h"
#include "foundation/Opsys.h"
#include "foundation/error.h"
#include "install/InstallUp2date.h"
#include "messages/Messages.h"
#include "packages/Repository.h"
#include "packages/SourceManager.h"
#include "sysconf/ConfiguratorFactory.h"
#include "sysconf/RHNChecker.h"
#include "sysconf/YumConfigurator.h"
#include "components/ComponentManager.h"
#include "components/TreeFixture.h"
#include "driver/Options.h"
#include "packages/RPMPackage.h"
#include "sysconf/Up2dateConfigureScript.h"

// The whole program sees a RedHat el4 server: the factory and the
// configurator read the detected system.
KW_ISOLATED_TEST_MAIN(up2date_test::isolation().preparedBy([] {
  // The overrides are set inside the preparation, before prepareRhnPaths runs, so the preparation
  // and every test after it detect this system; the lambda returns whatever prepareRhnPaths
  // returns.
  Opsys::overrideVendor = "RedHat";
  Opsys::overrideVersion = "el4";
  return up2date_test::prepareRhnPaths();
}));

namespace {

namespace fs = std::filesystem;
using test_support::readFile;
using test_support::writeFile;

// The configurator keeps the original list in the backup while its block is appended;
// restoreSystem, a failed configure and construction over a leftover copy all end with no backup
// left.
const std::string list = "/etc/sysconfig/rhn/sources";
const std::string backup = "/etc/sysconfig/rhn/sources.kwback";
// ConfiguratorTest installs the "configfile" layout, so after configureSystem this file starts
// with "# saved by ConfigFile".
const std::string config = "/etc/sysconfig/rhn/up2date";
// The expected list is the old content, then this block, then the source lines; with no earlier
// list the block opens the file.
const std::string block =
    "\n## This is temporary appended by Kitwright in order to \n"
    "## specify source of product's packages for up2date.\n";

Opsys os(const std::string& vendor, const std::string& version) { return Opsys("Linux", vendor, version, "x86_64", ""); }

class RhnTest : public ::testing::Test {
 protected:
  // Every entry under /etc/sysconfig/rhn is removed, so no list, backup, systemid or configuration
  // from an earlier test in the same namespace changes the outcome.
  void SetUp() override {
    REQUIRE_RHN_NAMESPACE();
    for (const auto& e : fs::directory_iterator("/etc/sysconfig/rhn")) fs::remove_all(e.path());
  }
};

// Each row sets or removes systemid, builds a checker and compares its configured flag,
// isLegacyRedHat and a log line; for example, RedHat el4 without systemid gives configured false
// and legacy true, and the log names the absent path.
TEST_F(RhnTest, CheckerTable) {
  struct Case {
    std::string vendor, version;
    bool systemid;
    bool configured;
    bool legacy;
    // This is a substring searched for in the captured log, so a short entry such as "absent"
    // matches any message that contains it.
    std::string line;
  } cases[] = {
      {"CentOS", "4.9", true, false, false, "DEBUG: RHNChecker: os vendor not RedHat: CentOS"},
      {"CentOS", "el4", false, false, false, "DEBUG: RHNChecker: os vendor not RedHat: CentOS"},
      {"RedHat", "el4", true, true, true, "Notice: seems up2date is configured and ready to use."},
      {"RedHat", "el4", false, false, true, "Notice: seems up2date is not configured: absent /etc/sysconfig/rhn/systemid"},
      {"RedHat", "el3.9", true, true, true, "Notice: seems up2date is configured and ready to use."},
      {"RedHat", "el5", true, true, false, "Notice: seems up2date is configured and ready to use."},
      {"RedHat", "el2", false, false, true, "absent"},
      // The whole major number counts: el10 is a current release.
      {"RedHat", "el10.0", true, true, false, "ready to use"},
      {"RedHat", "es4", true, true, false, "ready to use"},
      {"RedHat", "el", true, true, false, "ready to use"},
      {"RedHat", "", true, true, false, "ready to use"},
  };
  for (const Case& c : cases) {
    // Rows share the directory and SetUp runs once per test, not per row, so each row writes or
    // removes the file itself.
    if (c.systemid)
      writeFile(RHNChecker::systemIdPath, "registered\n");
    else
      fs::remove(RHNChecker::systemIdPath);
    // The capture lives only for one row, so each search sees only the messages of that row's
    // checker.
    LogCapture log;
    RHNChecker checker(os(c.vendor, c.version));
    EXPECT_EQ(checker.configured, c.configured) << c.vendor << " " << c.version;
    // This is checked apart from configured: RedHat el5 with systemid is configured but not
    // legacy, and in this table only the el2, el3.9 and el4 RedHat rows are legacy.
    EXPECT_EQ(RHNChecker::isLegacyRedHat(os(c.vendor, c.version)), c.legacy) << c.vendor << " " << c.version;
    EXPECT_NE(log.text().find(c.line), std::string::npos) << log.text();
  }
}

// A catalogue at /srv/korvu with one el4 build (distribution, updates and
// thirdparty packages).
struct RunSetup {
  // Members initialise in declaration order, so repository exists before sources receives its
  // address; fetcher stages under /tmp/kw-target.
  explicit RunSetup(const std::string& catalogue = "/srv/korvu/products.inf3")
      : url(catalogue), fetcher(catalogue, "/tmp/kw-target"), sources(&repository) {
    // The source directories come from the catalogue's directory plus this file's "rpm/" and the
    // build's directory names: /srv/korvu/products.inf3 with "packages" gives
    // /srv/korvu/rpm/packages/.
    auto build = std::make_shared<Build>(nullptr, "Linux", "RedHat", "el4", "x86_64", "", "", "rpm/demo-1.1-el4.inf3", "");
    build->description = std::make_shared<BuildInfFile>("rpm/demo-1.1-el4.inf3");
    build->description->release_id = "demo-1.1";
    build->description->build_dir = "packages";
    build->description->updates_dir = "updates";
    build->description->thirdparty_dir = "3rd";
    sources.addBuildSources(fetcher, build);
  }
  std::string url;
  FileFetcher fetcher;
  Repository repository;
  SourceManager sources;
};

// Only the distribution and thirdparty directories appear, as "dir" entries for a local catalogue;
// the updates directory gives no line.
const std::string kLines =
    "dir demo-1.1-dist-rpms /srv/korvu/rpm/packages/\n"
    "dir demo-1.1-thirdparty-rpms /srv/korvu/rpm/3rd/\n";

class ConfiguratorTest : public RhnTest {
 protected:
  void SetUp() override {
    RhnTest::SetUp();
    // The configure script needs this module layout and up2date's configuration file; without the
    // file it fails, as FailingScriptLeavesTheListUntouched shows.
    up2date_test::installStandIn("configfile", true);
  }
};

TEST_F(ConfiguratorTest, ConfiguresRestoresAndCreatesItsInstaller) {
  writeFile(list, "up2date default\n");
  RunSetup run;
  Up2dateConfigurator configurator(run.url, &run.sources, &run.repository);
  configurator.configureSystem();
  EXPECT_EQ(readFile(list), "up2date default\n" + block + kLines);
  EXPECT_EQ(readFile(config),
            "# saved by ConfigFile\n# up2date configuration of the test stand-in\ndebug=0\nnoReplaceConfig=0\n"
            "pkgSkipList=kernel*;dummy-selinux-*;\nretrieveOnly=0\nuseNoSSLForPackages=0\n");
  // This configurator finds no package by that name here, and checkConfiguration returns an empty
  // string.
  EXPECT_EQ(configurator.getAvailablePackage("korvu-demo-base"), nullptr);
  EXPECT_EQ(configurator.checkConfiguration(), "");
  std::unique_ptr<Installer> installer = configurator.createInstaller(nullptr);
  EXPECT_NE(dynamic_cast<InstallUp2date*>(installer.get()), nullptr);
  // The installer points back to the configurator that created it.
  EXPECT_EQ(installer->configurator, &configurator);

  // Reconfiguring starts from the restored list: no second block.
  configurator.doReconfigureSystem();
  EXPECT_EQ(readFile(list), "up2date default\n" + block + kLines);
  // Restoring takes back the saved copy: the list is as it was before configuring, and the backup
  // file is gone.
  configurator.restoreSystem();
  EXPECT_EQ(readFile(list), "up2date default\n");
  EXPECT_FALSE(fs::exists(backup));
}

TEST_F(ConfiguratorTest, FailingScriptLeavesTheListUntouched) {
  writeFile(list, "up2date default\n");
  fs::remove(config);  // the script fails without up2date's configuration
  RunSetup run;
  Up2dateConfigurator configurator(run.url, &run.sources, &run.repository);
  try {
    configurator.configureSystem();
    FAIL() << "no error";
  } catch (const error& e) {
    // The failure has error class 4, and its last line is the err_up2date_configure_failed
    // message.
    EXPECT_EQ(e.lines.back(), Messages::getMessage("err_up2date_configure_failed"));
    EXPECT_EQ(e.errorClass, 4);
  }
  // After the failed configure the configurator does not report itself configured, the list holds
  // its old content and no backup is left.
  EXPECT_FALSE(configurator.isConfigured());
  EXPECT_EQ(readFile(list), "up2date default\n");
  EXPECT_FALSE(fs::exists(backup));
}

// A backup that is a non-empty directory cannot be replaced, so configureSystem throws and the
// list keeps its old content.
TEST_F(ConfiguratorTest, FailedBackupLeavesTheList) {
  writeFile(list, "up2date default\n");
  // An old copy that cannot be replaced (a directory with content; the
  // constructor leaves it, as it is no file to take back).
  fs::create_directories(backup + "/x");
  RunSetup run;
  Up2dateConfigurator configurator(run.url, &run.sources, &run.repository);
  EXPECT_THROW(configurator.configureSystem(), error);
  EXPECT_EQ(readFile(list), "up2date default\n");
}

// The list still holds an earlier block; building the configurator alone brings the backup back
// and deletes it, before any configure, and a full configure and restore cycle then ends at the
// same content.
TEST_F(ConfiguratorTest, LeftoverBackupIsTakenBackAtConstruction) {
  writeFile(list, "up2date default\n" + block + kLines);
  writeFile(backup, "up2date default\n");
  RunSetup run;
  Up2dateConfigurator configurator(run.url, &run.sources, &run.repository);
  EXPECT_EQ(readFile(list), "up2date default\n");
  EXPECT_FALSE(fs::exists(backup));
  configurator.configureSystem();
  configurator.restoreSystem();
  EXPECT_EQ(readFile(list), "up2date default\n");
}

TEST_F(ConfiguratorTest, CreatedListIsRemovedOnRestore) {
  // A remote catalogue turns each source into a "yum" entry under the URL's directory; with no
  // list before, restoring deletes the file.
  RunSetup run("http://mirror.example.com/korvu/products.inf3");
  Up2dateConfigurator configurator(run.url, &run.sources, &run.repository);
  configurator.configureSystem();
  EXPECT_EQ(readFile(list), block +
                                "yum demo-1.1-dist-rpms http://mirror.example.com/korvu/rpm/packages/\n"
                                "yum demo-1.1-thirdparty-rpms http://mirror.example.com/korvu/rpm/3rd/\n");
  configurator.restoreSystem();
  EXPECT_FALSE(fs::exists(list));
}

TEST_F(ConfiguratorTest, FactoryChoosesUp2dateOnlyWhenAllowedAndRegistered) {
  // The yum preparation is replaced with a no-op, so a yum choice runs no real preparation.
  driver::yum_preparation = [](YumConfigurator&) {};
  RunSetup run;
  ComponentManager components;
  auto base = treefixture::makeComponent(treefixture::makeBuild("korvu", "RedHat"), "base");
  RPMPackage package("korvu-demo-base", "1.1.0-1");
  base->packages.push_back(&package);
  components.topNodes = {base};
  auto kind = [&](const SystemSpecificConfigurator* c) -> std::string {
    if (!c) return "null";
    if (dynamic_cast<const Up2dateConfigurator*>(c)) return "up2date";
    if (dynamic_cast<const YumConfigurator*>(c)) return "yum";
    return "other";
  };
  // Up2date wins whenever it is allowed and systemid exists, whatever the repository data;
  // otherwise yum is chosen only with repository data.
  struct Case {
    bool allowed, registered, repodata;
    std::string chosen;
  } cases[] = {
      {true, true, false, "up2date"},
      {true, true, true, "up2date"},
      // Otherwise the yum table decides: "el4" starts with a letter, above '5'.
      {false, true, true, "yum"},
      {false, true, false, "null"},
      {true, false, true, "yum"},
      {true, false, false, "null"},
  };
  for (const Case& c : cases) {
    Options::get().allowUp2date = c.allowed;
    run.sources.useRepodata = c.repodata;
    if (c.registered)
      writeFile(RHNChecker::systemIdPath, "registered\n");
    else
      fs::remove(RHNChecker::systemIdPath);
    // All rows reuse one component tree and one set of sources; only allowUp2date, useRepodata and
    // the systemid file change between calls.
    auto chosen = driver::create_system_configurator(&run.repository, run.url, &components, &run.sources);
    EXPECT_EQ(kind(chosen.get()), c.chosen) << c.allowed << c.registered << c.repodata;
  }
  // Options::get() is shared by later tests in this process, so the flag goes back to allowing
  // up2date.
  Options::get().allowUp2date = true;
}

}  // namespace
