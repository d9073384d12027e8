// The reports over the sample catalogue as the run loads it: the catalogue
// read from disk with its states against an installed set, demo-1.1 selected
// as an upgrade of the installed demo-1.0, its CentOS 7 build loaded into the
// component tree with its settings and installation types, the install
// states checked, then every report of the command line and the time record.
// The installed-patches record lives on a tmpfs /root of a private mount
// namespace (as root; elsewhere the record's tests skip).

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/date_time/posix_time/posix_time.hpp>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../packages/CacheTextFile.h"
#include "ReportTestSupport.h"
#include "catalogue/CatalogueFixture.h"
#include "catalogue/SampleCatalogueRun.h"
#include "components/KwComponent.h"
#include "driver/Options.h"
#include "foundation/error.h"
#include "microupdates/MUInstalledDB.h"
#include "microupdates/MicroUpdatesTestSupport.h"
#include "report/ComponentsReporter.h"
#include "report/InstallationTypesReporter.h"
#include "report/OSListReporter.h"
#include "report/ProductsReporter.h"
#include "report/ReleasesReporter.h"
#include "report/TimeReport.h"
#include "report/ToInstallReporter.h"

namespace {

namespace fs = std::filesystem;
using report_test::pad;
using report_test::put;
using report_test::xpath;

const std::string kSample = std::string(KW_BIN_DIR) + "/../samples/catalogue";

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> all;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) all.push_back(line);
  return all;
}

// Whether TEXT holds LINES one after the other, each a whole line of its own.
bool hasLines(const std::string& text, const std::vector<std::string>& lines) {
  const std::vector<std::string> all = linesOf(text);
  return std::search(all.begin(), all.end(), lines.begin(), lines.end()) != all.end();
}

class SampleCatalogueReports : public report_test::ReportTest, protected sample_run::SampleObjects {
 protected:
  void SetUp() override {
    if (!fs::exists(kSample + "/products.inf3")) GTEST_SKIP() << "no sample catalogue";
    report_test::ReportTest::SetUp();
    if (test_support::inPrivateNamespace()) {
      mu_test::clearDirectory("/root");
      fs::create_directories("/var/vellacore");
    }
    MUInstalledDB::discard();
    catfix::machine();  // CentOS 7 x86_64
    Options& o = Options::get();
    o.releaseSelectors.clear();
    o.releaseTiers.clear();
    o.commandKind = Options::CK_NONE;
    o.showOptions = false;
    CacheTextFile installed(installedSet());
    repository.addFromCache(installed.get(), Package::TYPE_SYSTEM, Repository::DUPS_APPEND, nullptr);
    open(kSample + "/");
  }
  void TearDown() override {
    report_test::ReportTest::TearDown();
    MUInstalledDB::discard();
    Options::get().showOptions = false;
    TimeReport::logDirectory = "/var/log/korvu/install";
  }
  virtual std::string installedSet() const { return "N:korvu-demo-base\nV:1.0.0-1\nA:noarch\nX:\n"; }
  // Selects the release and loads its build into the tree, states checked.
  void load(const std::string& release) {
    SampleObjects::load(release);
    ComponentManager::CheckInstalled check(repository, nullptr);
    components.accept(check);
  }
};

TEST_F(SampleCatalogueReports, ProductsReleasesAndSystems) {
  EXPECT_EQ(put(ProductsReporter(catalogue.get())),
            pad("--- prod_id", 12) + " " + pad("(description) ---", 40) + "\n" + pad("korvu", 12) + " " +
                pad("(Korvu)", 40) + "\n");
  const std::string releases = put(ReleasesReporter(catalogue.get(), microUpdates.get(), ReleasesReporter::LIST));
  EXPECT_TRUE(hasLines(releases, {pad("korvu", 12) + " " + pad("demo-1.0", 20) + " " + pad("(Korvu demo 1.0)", 40) +
                                       " (currently installed)"}))
      << releases;
  EXPECT_TRUE(hasLines(releases, {pad("korvu", 12) + " " + pad("demo-1.2", 20) + " " + pad("(Korvu demo 1.2)", 40) +
                                       " (beta)"}))
      << releases;

  Reporter::xmlOutput = true;
  const std::string updates = put(ReleasesReporter(catalogue.get(), microUpdates.get(), ReleasesReporter::UPDATE_CHECK));
  report_test::expectWellFormed(updates);
  EXPECT_EQ(xpath(updates, "count(//release[@id=\"demo-1.0\"])"), "0");  // installed and up to date
  EXPECT_EQ(xpath(updates, "string(//release[@id=\"demo-1.1\"]/@action)"), "update");
  EXPECT_EQ(xpath(updates, "string(//release[@id=\"demo-1.2\"]/version)"), "1.2.0");
  Reporter::xmlOutput = false;

  catalogue->selectRelease("korvu", "demo-1.1");
  EXPECT_EQ(put(OSListReporter(catalogue.get())),
            "     Debian12: deb12.inf3\n      CentOS7: demo-1.1-c7.inf3\n      CentOS8: demo-1.1-c8.inf3\n"
            "    RedHatel4: demo-1.1-el4.inf3\n");
}

TEST_F(SampleCatalogueReports, TheLoadedTree) {
  load("demo-1.1");
  const std::string text = put(ComponentsReporter(catalogue.get(), &components, &params));
  for (const char* line : {"  base              [upgrade] - Korvu demo base",
                           "  extras            [install] - Korvu demo extras",
                           "  docs              [install] - Korvu demo documentation",
                           "  broken            [install] - A component whose package cannot be installed"})
    EXPECT_TRUE(hasLines(text, {line})) << text;

  Options::get().showOptions = true;
  const std::string withSettings = put(ComponentsReporter(catalogue.get(), &components, &params));
  // The component's line, its setting's line by the id that `--options NAME=VALUE` takes, then the default.
  const std::vector<std::string> settings = linesOf(withSettings);
  const auto extras = std::find(settings.begin(), settings.end(), "  extras            [install] - Korvu demo extras");
  ASSERT_LT(extras + 2, settings.end()) << withSettings;
  EXPECT_EQ(extras[1], "    Option: demo_greeting - The greeting the demo shows its visitors") << withSettings;
  EXPECT_EQ(extras[2], "      Default: Hello from Korvu demo") << withSettings;
  Options::get().showOptions = false;

  Reporter::xmlOutput = true;
  const std::string xml = put(ComponentsReporter(catalogue.get(), &components, &params));
  report_test::expectWellFormed(xml);
  EXPECT_EQ(xpath(xml, "count(//release)"), "1");
  EXPECT_EQ(xpath(xml, "string(//release/@id)"), "demo-1.1");
  // The release's four components and the add-on attached to it.
  EXPECT_EQ(xpath(xml, "count(//release/components/*)"), "5");
  EXPECT_EQ(xpath(xml, "string(//component[@id=\"addon\"]/@action)"), "install");
  EXPECT_EQ(xpath(xml, "string(//component[@id=\"base\"]/@localversion)"), "1.0.0-1");
  EXPECT_EQ(xpath(xml, "string(//component[@id=\"base\"]/@action)"), "upgrade");

  // An installed product offers no installation types.
  EXPECT_THROW(put(InstallationTypesReporter(&components)), error);
  Reporter::xmlOutput = false;

  // The plan after asking for extras: the time record of that upgrade.
  struct Request : ComponentManager::Visitor {
    void visitComponent(KwComponent& c) override {
      if (c.name == "extras" || c.name == "base") c.requestInstall();
    }
  } request;
  components.accept(request);
  const std::string plan = put(ToInstallReporter(catalogue.get(), &components));
  EXPECT_TRUE(hasLines(plan, {"==== Releases ======================",
                              "Selected  korvu           demo-1.1        [update]",
                              "Installed korvu           demo-1.0        [up2date]"}))
      << plan;

  TimeReport::logDirectory = dir.path();
  TimeReport().report(*catalogue, &components, true);
  const std::string record = test_support::readFile(dir.file("kw_action_time.xml"));
  report_test::expectWellFormed(record);
  EXPECT_TRUE(hasLines(record, {"        <release version=\"demo-1.0\" new_version=\"demo-1.1\" mode=\"upgrade\" />",
                                "        <components>",
                                "            <component name=\"korvu/base\" mode=\"U\" from=\"1.0.0-1\" to=\"1.1.0-1\" />",
                                "            <component name=\"korvu/extras\" mode=\"I\" />"}))
      << record;
}

// demo-1.0 installed, its build loaded: the patch its catalogue offers, and
// the installed patch state read back from the record file.
TEST_F(SampleCatalogueReports, TheInstalledReleasesPatches) {
  if (!test_support::inPrivateNamespace()) GTEST_SKIP() << "needs root for a private mount namespace";
  load("demo-1.0");
  Reporter::xmlOutput = true;
  const std::string offered = put(ReleasesReporter(catalogue.get(), microUpdates.get(), ReleasesReporter::LIST));
  report_test::expectWellFormed(offered);
  EXPECT_NE(offered.find("<release id=\"demo-1.0\" action=\"update\" available_patch=\"1\"><patches>"
                         "<patch version=\"1\" timestamp=\"2023-11-14 22:13:20\" type=\"bugfix\" /></patches>"),
            std::string::npos)
      << offered;
  EXPECT_EQ(xpath(offered, "count(//release[@id=\"demo-1.1\"]/patches)"), "0");

  // The run registers the installed release and records the applied patch.
  microUpdates->cleanInstalledMUDB(catalogue.get());
  MUInstalledDB::instance().setInstalled(*microUpdates->getLatestPatch("korvu", "1.0.0"));
  MUInstalledDB::instance().flush();
  MUInstalledDB::discard();
  const std::string patched = put(ReleasesReporter(catalogue.get(), microUpdates.get(), ReleasesReporter::LIST));
  const MUInstalledDB::PatchRecord* last = MUInstalledDB::instance().getLastInstalledPatch("korvu", "1.0.0");
  ASSERT_TRUE(last);
  const std::string lastUpdate = boost::posix_time::to_simple_string(last->installedAt);
  EXPECT_NE(patched.find("<release id=\"demo-1.0\" action=\"update\" installed_patch=\"1\" last_update=\"" +
                         lastUpdate + "\" available_patch=\"1\">"),
            std::string::npos)
      << patched;
  // The list of all releases has no manager: the installed state only.
  const std::string all = put(ReleasesReporter(catalogue.get(), nullptr, ReleasesReporter::LIST));
  EXPECT_NE(all.find("installed_patch=\"1\" last_update=\"" + lastUpdate + "\"><description>"), std::string::npos)
      << all;
  const std::string tree = put(ComponentsReporter(catalogue.get(), &components, &params));
  EXPECT_EQ(xpath(tree, "string(//release[@id=\"demo-1.0\"]/@installed_patch)"), "1") << tree;
}

// Nothing installed: a fresh installation of the latest stable release.
class SampleCatalogueFreshInstall : public SampleCatalogueReports {
 protected:
  std::string installedSet() const override { return ""; }
};

TEST_F(SampleCatalogueFreshInstall, InstallationTypesAndTheTimeRecord) {
  load("demo-1.1");
  EXPECT_EQ(put(InstallationTypesReporter(&components)),
            "Installation types for Korvu:\n    Typical - Base and extras\n    Full - Install all components.\n"
            "    Custom - Custom components selection. Recommended only for experienced users.\n");
  Reporter::xmlOutput = true;
  const std::string types = put(InstallationTypesReporter(&components));
  report_test::expectWellFormed(types);
  EXPECT_EQ(xpath(types, "string(//product[@id=\"korvu\"]/@name)"), "Korvu");
  EXPECT_EQ(xpath(types, "count(//installation_types/type)"), "3");
  Reporter::xmlOutput = false;

  struct Request : ComponentManager::Visitor {
    void visitComponent(KwComponent& c) override {
      if (c.name == "base") c.requestInstall();
    }
  } request;
  components.accept(request);
  TimeReport::logDirectory = dir.path();
  TimeReport().report(*catalogue, &components, false);
  const std::string record = test_support::readFile(dir.file("kw_action_time.xml"));
  EXPECT_NE(record.find("status=\"failed\">\n        <release version=\"\" new_version=\"demo-1.1\" mode=\"install\" />\n"
                        "        <components>\n            <component name=\"korvu/base\" mode=\"I\" />\n"),
            std::string::npos)
      << record;
}

}  // namespace

KW_ISOLATED_TEST_MAIN(mu_test::isolation());
