// The action time record: the file after an installation, an upgrade and a
// patch-only action (golden XML with the time fields masked), the failures
// that are only logged, and the file kept whole or aside.

#include "report/TimeReport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <string>

#include "../foundation/LogCapture.h"
#include "ReportTestSupport.h"
#include "catalogue/BuildManager.h"
#include "components/ComponentManager.h"
#include "components/KwComponent.h"

namespace {

namespace fs = std::filesystem;

// logDirectory is static, so SetUp points it at a per-test temporary directory and TearDown
// restores the default. Otherwise later tests would write into a deleted directory.
class TimeRecord : public ::testing::Test {
 protected:
  void SetUp() override { TimeReport::logDirectory = dir.path(); }
  void TearDown() override { TimeReport::logDirectory = "/var/log/korvu/install"; }

  // The product is reused when the catalogue already has it. Every release is ACTUAL. Only the
  // first release created gets the fixture's single build, and all components hang on that build.
  ReleasePtr release(const std::string& product, const std::string& id, const std::string& version,
                     Release::UpdateMode mode, const std::string& installed, bool selected) {
    auto p = bm.getProduct(product);
    if (!p) p = std::make_shared<Product>(product, product, false);
    auto r = std::make_shared<Release>(p, id, id, "", version, "0");
    r->state = Release::ACTUAL;
    r->updateMode = mode;
    r->installedVersion = installed;
    r->selected = selected;
    bm.addRelease(r);
    if (!build) {
      build = std::make_shared<Build>(r, "Linux", "CentOS", "7", "x86_64", "", "", "b.inf3", "");
      r->addBuild(build);
    }
    return r;
  }
  // The component goes straight into the top level of the tree. Versions default to empty, which
  // is the case for a component never installed.
  void component(const std::string& name, KwComponent::InstallMode mode, ComponentRequest request,
                 const std::string& from = "", const std::string& to = "") {
    auto c = std::make_shared<KwComponent>(build, name, name, "", std::vector<Component::KeypackagesSet>{});
    c->installMode = mode;
    c->request = request;
    c->installedVersion = from;
    c->availableVersion = to;
    cm.topNodes.push_back(c);
  }
  std::string file() const { return dir.file("kw_action_time.xml"); }
  // The file with the time stamps and durations replaced by "T" and "D".
  std::string masked() const {
    std::string text = test_support::readFile(file());
    // Timestamps of eight digits, "T" and six digits become "T", and any run of digits in a
    // duration becomes "D". This makes the golden text independent of when and how fast the test
    // runs.
    text = std::regex_replace(text, std::regex("timestamp=\"[0-9]{8}T[0-9]{6}\""), "timestamp=\"T\"");
    return std::regex_replace(text, std::regex("duration=\"[0-9]+\""), "duration=\"D\"");
  }
  // directory_iterator has no defined order, so the names are sorted before they are compared.
  std::vector<std::string> filesInDirectory() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.path())) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  test_support::TempDir dir;
  BuildManager bm;
  ComponentManager cm;
  BuildPtr build;
};

// Every saved file starts with this declaration and the opening reports element. New actions are
// inserted before the closing tag.
const std::string kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n<reports>\n";

// Only the main product's release appears. "version" is empty because nothing was installed. The
// kept component is installed and left alone, so only "base" is listed, with mode I.
TEST_F(TimeRecord, InstallationUpgradeAndPatchesAccumulate) {
  release("korvu", "korvu-18", "18.0", Release::INSTALL, "", true);
  release("other", "other-1", "1.0", Release::INSTALL, "", true);  // not a main product
  component("base", KwComponent::NOT_INSTALLED, REQ_INSTALL, "", "18.0");
  component("kept", KwComponent::INSTALLED, REQ_LEAVE, "18.0", "18.0");
  TimeReport().report(bm, &cm, true);
  const std::string first = kHead +
                            "    <action version=\"1.0.0\" timestamp=\"T\" duration=\"D\" status=\"success\">\n"
                            "        <release version=\"\" new_version=\"korvu-18\" mode=\"install\" />\n"
                            "        <components>\n"
                            "            <component name=\"korvu/base\" mode=\"I\" />\n"
                            "        </components>\n"
                            "    </action>\n";
  EXPECT_EQ(masked(), first + "</reports>\n");
  report_test::expectWellFormed(test_support::readFile(file()));

  // An upgrade from the installed release: the lower id is "version", the
  // higher "new_version" with its kind; it fails and says so.
  for (const ReleasePtr& r : bm.releases) r->builds.clear();  // builds refer back to their releases
  // The catalogue and the tree are emptied but the file is kept, so the next report appends a
  // second action.
  bm.releases.clear();
  cm.topNodes.clear();
  release("korvu", "korvu-19", "19.0", Release::UPDATE, "18.0", true);
  release("korvu", "korvu-18", "18.0", Release::UP2DATE, "18.0", false);
  component("base", KwComponent::UPGRADABLE, REQ_INSTALL, "18.0", "19.0");
  // An installed component to remove is listed with mode R. "absent" is to be removed but is not
  // installed, so it gets no row.
  component("old", KwComponent::INSTALLED, REQ_REMOVE, "1.0", "1.0");
  component("absent", KwComponent::NOT_INSTALLED, REQ_REMOVE);
  // Passing false records status="failed".
  TimeReport().report(bm, &cm, false);
  const std::string second = "    <action version=\"1.0.0\" timestamp=\"T\" duration=\"D\" status=\"failed\">\n"
                              "        <release version=\"korvu-18\" new_version=\"korvu-19\" mode=\"upgrade\" />\n"
                              "        <components>\n"
                              "            <component name=\"korvu/base\" mode=\"U\" from=\"18.0\" to=\"19.0\" />\n"
                              "            <component name=\"korvu/old\" mode=\"R\" />\n"
                              "        </components>\n"
                              "    </action>\n";
  EXPECT_EQ(masked(), first + second + "</reports>\n");

  // Patches only: no component tree, the greatest id, an empty "components".
  TimeReport().report(bm, nullptr, true);
  const std::string third = "    <action version=\"1.0.0\" timestamp=\"T\" duration=\"D\" status=\"success\">\n"
                            "        <release version=\"korvu-19\" mode=\"mu_install\" />\n"
                            "        <components />\n"
                            "    </action>\n";
  // The earlier actions stay unchanged and in order; each call adds one action at the end.
  EXPECT_EQ(masked(), first + second + third + "</reports>\n");
  // Each save went through a temporary file that is gone.
  EXPECT_EQ(filesInDirectory(), std::vector<std::string>{"kw_action_time.xml"});
}

// There are two unusable files: an unclosed document and a document whose root is not reports. In
// each case the report writes a new file holding only the new action and renames the old one to a
// ".broken_" name with a stamp. Sorting puts the broken file second, because the live file's name
// is a prefix of it.
TEST_F(TimeRecord, AMalformedFileIsKeptAside) {
  release("korvu", "korvu-18", "18.0", Release::UP2DATE, "18.0", false);
  for (const std::string& old : {std::string("<reports><action>"), std::string("<other />")}) {
    fs::remove_all(dir.path());
    fs::create_directories(dir.path());
    test_support::writeFile(file(), old);
    TimeReport().report(bm, nullptr, true);
    EXPECT_EQ(masked(), kHead +
                            "    <action version=\"1.0.0\" timestamp=\"T\" duration=\"D\" status=\"success\">\n"
                            "        <release version=\"korvu-18\" mode=\"mu_install\" />\n"
                            "        <components />\n"
                            "    </action>\n</reports>\n");
    const std::vector<std::string> names = filesInDirectory();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_TRUE(std::regex_match(names[1], std::regex("kw_action_time\\.xml\\.broken_[0-9]{8}T[0-9]{6}"))) << names[1];
    EXPECT_EQ(test_support::readFile(dir.file(names[1])), old);
  }
}

// None of these cases may throw out of report; each failure appears only as a log line.
TEST_F(TimeRecord, FailuresAreOnlyLogged) {
  LogCapture log;
  // No release record at all.
  TimeReport().report(bm, nullptr, true);
  EXPECT_NE(log.text().find("Unable to save time statistics to file - "), std::string::npos) << log.text();

  // Three releases with components.
  release("korvu", "a", "1.0", Release::INSTALL, "", true);
  release("vop", "b", "1.0", Release::INSTALL, "", true);
  release("vopmn", "c", "1.0", Release::INSTALL, "", true);
  component("x", KwComponent::NOT_INSTALLED, REQ_INSTALL);
  TimeReport().report(bm, &cm, true);
  EXPECT_NE(log.text().find("Unable to save time statistics to file - unexpected releases quantity"),
            std::string::npos);

  // An accessor's error: the update mode of a release whose state is unknown.
  bm.releases.front()->updateMode = Release::NOT_CALCULATED;
  bm.releases.front()->state = Release::NOT_CHECKED;
  TimeReport().report(bm, &cm, true);
  EXPECT_NE(log.text().find("Unable to save time statistics to log file: unexpected error"), std::string::npos);

  // The log directory missing: nothing written.
  for (size_t i = 1; i < bm.releases.size(); ++i) bm.releases[i]->builds.clear();
  bm.releases.resize(1);
  bm.releases.front()->state = Release::ACTUAL;
  bm.releases.front()->updateMode = Release::INSTALL;
  // The report does not create a missing log directory, so neither that directory nor any file
  // appears.
  TimeReport::logDirectory = dir.file("missing");
  TimeReport().report(bm, &cm, true);
  EXPECT_NE(log.text().find("Unable to save time statistics: missed directory " + dir.file("missing")),
            std::string::npos);
  EXPECT_FALSE(fs::exists(dir.file("missing")));
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

}  // namespace
