// The installation plan: the releases that are selected or installed and
// one row per component, over a small catalogue and component tree.

#include "report/ToInstallReporter.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "catalogue/BuildManager.h"
#include "components/ComponentManager.h"
#include "components/KwComponent.h"
#include "components/KwRadioGroup.h"
#include "components/KwSubGroup.h"
#include "foundation/error.h"

namespace {

// Pads on the right with spaces and never cuts; pad("base", 25) is "base" plus 21 spaces. A longer
// text such as a long release id comes back whole and pushes the following columns right.
std::string pad(const std::string& text, size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

// The column widths 6, 25, 10 and 70 match the layout that row() builds below.
const std::string kHeader = "==== Components ====================\n" + pad("chked", 6) + pad("component", 25) +
                            pad("mode", 10) + pad("'from => to' versions (use only as a hint)", 70) +
                            "   description\n";

class ToInstallReporterTest : public ::testing::Test {
 protected:
  // The release name is the id plus " name", which the expected error lines quote, e.g. "release
  // web-1 name".
  ReleasePtr release(const std::string& productId, const std::string& id, const std::string& version,
                     Release::State state, Release::UpdateMode mode, const std::string& installed, bool selected) {
    auto product = bm.getProduct(productId);
    if (!product) product = std::make_shared<Product>(productId, productId, false);
    auto r = std::make_shared<Release>(product, id, id + " name", "", version, "0");
    r->state = state;
    r->updateMode = mode;
    r->installedVersion = installed;
    r->selected = selected;
    bm.addRelease(r);
    return r;
  }
  // The component is returned unplaced, so the caller decides whether it sits at the top, in a sub
  // group or in a radio group. Its description is "The " plus the name.
  std::shared_ptr<KwComponent> component(const std::string& name, KwComponent::InstallMode mode,
                                         ComponentRequest request, const std::string& from, const std::string& to) {
    auto c = std::make_shared<KwComponent>(build, name, "The " + name, "", std::vector<Component::KeypackagesSet>{});
    c->installMode = mode;
    c->request = request;
    c->installedVersion = from;
    c->availableVersion = to;
    return c;
  }
  // A new reporter is built on each call, so it reads the fixture's catalogue and tree as they
  // stand at that moment.
  std::string put() {
    ToInstallReporter reporter(&bm, &cm);
    std::ostringstream out;
    reporter.put(out);
    return out.str();
  }
  // Gives the letter, the mark in brackets, the name padded to 25, the mode in brackets padded to
  // 7, the versions padded to 70, then " - " and the description. For example, row('L', '=',
  // "base", "up2date", …) starts "L [=] base".
  static std::string row(char letter, char mark, const std::string& name, const std::string& mode,
                         const std::string& versions, const std::string& description) {
    return std::string(1, letter) + " [" + mark + "] " + pad(name, 25) + "[" + pad(mode, 7) + "] " +
           pad(versions, 70) + " - " + description + "\n";
  }

  BuildManager bm;
  ComponentManager cm;
  BuildPtr build;
};

// Installed-only releases are listed as Installed and selected ones as Selected. A release that is
// both is listed once as Selected. korvu-19 is neither and is left out. The NOT_ACTUAL release
// gets a suffix, and the uncalculated mode turns web's line into an error in angle brackets.
TEST_F(ToInstallReporterTest, ReleasesAndComponentRows) {
  release("korvu", "korvu-17", "17.0", Release::ACTUAL, Release::UP2DATE, "17.0", false);  // installed only
  auto next = release("korvu", "korvu-18", "18.0", Release::ACTUAL, Release::UPDATE, "17.0", true);
  release("korvu", "korvu-19", "19.0", Release::ACTUAL, Release::UPDATE, "17.0", false);  // neither: not listed
  release("mail", "mail-a-rather-long-id", "2.0", Release::ACTUAL, Release::UP2DATE, "2.0", true);  // both
  release("vop", "vop-1", "1.0", Release::NOT_ACTUAL, Release::INSTALL, "", true);
  release("web", "web-1", "1.0", Release::ACTUAL, Release::NOT_CALCULATED, "", true);  // its line fails
  // The build is attached to the selected korvu-18, and every component made after this line
  // refers to it.
  build = std::make_shared<Build>(next, "Linux", "CentOS", "7", "x86_64", "", "", "b.inf3", "");
  next->addBuild(build);

  // Children of the sub group and the radio group are listed in tree order, with no row for either
  // group itself.
  auto group = std::make_shared<KwSubGroup>("extras", "Extras", build);
  auto radio = std::make_shared<KwRadioGroup>("db", "Database", build);
  cm.topNodes.push_back(component("base", KwComponent::INSTALLED, REQ_LEAVE, "17.0", "18.0"));
  cm.topNodes.push_back(component("web", KwComponent::NOT_INSTALLED, REQ_INSTALL, "", "18.0"));
  group->children.push_back(component("gone", KwComponent::NOT_INSTALLED, REQ_REMOVE, "", "1.2"));
  group->children.push_back(component("old", KwComponent::INSTALLED, REQ_REMOVE, "1.1", "1.2"));
  group->children.push_back(component("newer", KwComponent::UPGRADABLE, REQ_LEAVE, "1.1", "1.2"));
  group->children.push_back(component("newer-too", KwComponent::UPGRADABLE, REQ_INSTALL, "1.1", "1.2"));
  cm.topNodes.push_back(group);
  radio->addComponent(component("mysql", KwComponent::ERROR, REQ_UNSPECIFIED, "5.5", "5.6"));
  auto strange = component("strange", KwComponent::NOT_INSTALLED, REQ_LEAVE, "", "1");
  // An install mode outside the enumerators drives the reporter into its unknown-code line, which
  // ends that row early.
  strange->installMode = static_cast<KwComponent::InstallMode>(9);
  radio->addComponent(strange);
  cm.topNodes.push_back(radio);

  // The letter follows the request: REQ_UNSPECIFIED and REQ_LEAVE give L. The mark and mode follow
  // request and state together. For example, an upgradable component left alone has a blank mark
  // and no mode, while one requested for install is "*" and "upgrade".
  EXPECT_EQ(put(),
            "==== Releases ======================\n"
            "Installed korvu           korvu-17        [up2date]\n"
            "Selected  korvu           korvu-18        [update]\n"
            "Selected  mail            mail-a-rather-long-id [up2date]\n"  // padded, never cut
            "Selected  vop             vop-1           [install] (release not installable!)\n"
            "Selected  web             web-1           < release web-1 name: update mode is not calculated.\n"
            " >\n" +
                kHeader +                                                        //
                row('L', '=', "base", "up2date", "'17.0 => 18.0'", "The base") +  //
                row('I', '*', "web", "install", "' => 18.0'", "The web") +        //
                row('R', 'X', "gone", "", "' => 1.2'", "The gone") +              // not installed: no "remove"
                row('R', 'X', "old", "remove", "'1.1 => 1.2'", "The old") +       //
                row('L', ' ', "newer", "", "'1.1 => 1.2'", "The newer") +         // an upgrade nobody asked for
                row('I', '*', "newer-too", "upgrade", "'1.1 => 1.2'", "The newer-too") +
                row('L', '!', "mysql", "error", "'5.5 => 5.6'", "The mysql") +
                "L [ ] " + pad("strange", 25) + "< unknown code was assigned to the product component.\n >\n");
}

// Both headings are written even with nothing under them.
TEST_F(ToInstallReporterTest, EmptyCatalogueAndTreeGiveTheHeadingsOnly) {
  EXPECT_EQ(put(), "==== Releases ======================\n" + kHeader);
}

// This build is not attached to the release; the components here only need a build to refer to.
TEST_F(ToInstallReporterTest, UncheckedStates) {
  auto r = release("korvu", "k", "1.0", Release::ACTUAL, Release::INSTALL, "", true);
  build = std::make_shared<Build>(r, "Linux", "CentOS", "7", "x86_64", "", "", "b.inf3", "");

  // A selected release whose state was never computed gets an error line.
  r->state = Release::NOT_CHECKED;
  // A component never checked but to be removed still has its mark.
  cm.topNodes.push_back(component("leaving", KwComponent::NOT_CHECKED, REQ_REMOVE, "", ""));
  const std::string text = put();
  EXPECT_NE(text.find("Selected  korvu           k               < release k name installation state not checked yet\n"
                      " >\n"),
            std::string::npos)
      << text;
  // The removal mark and letter are written before the error text replaces the rest of the row.
  EXPECT_NE(text.find("R [X] " + pad("leaving", 25) + "< An internal error occured"), std::string::npos) << text;

  // Any other component never checked has no mark either: the report ends.
  cm.topNodes.push_back(component("unknown", KwComponent::NOT_CHECKED, REQ_INSTALL, "", ""));
  // The error propagates out of put instead of being written into the row.
  EXPECT_THROW(put(), error);
  // The throwing component is removed so that the next check exercises only the release path.
  cm.topNodes.pop_back();

  // So does a release whose state was never computed and that is not selected:
  // whether it is installed cannot be told.
  r->selected = false;
  EXPECT_THROW(put(), error);
}

// In each case, any null manager raises error class 3 before a byte reaches the stream. rfind(…,
// 0) == 0 checks that the text starts with the prefix.
TEST_F(ToInstallReporterTest, MissingCatalogueOrComponentsRaiseBeforeWriting) {
  struct Case {
    BuildManager* catalogue;
    ComponentManager* components;
  } cases[] = {{nullptr, &cm}, {&bm, nullptr}, {nullptr, nullptr}};
  for (const Case& c : cases) {
    ToInstallReporter reporter(c.catalogue, c.components);
    std::ostringstream out;
    try {
      reporter.put(out);
      ADD_FAILURE() << "no error";
    } catch (const error& e) {
      EXPECT_EQ(e.errorClass, 3);
      EXPECT_EQ(e.text().rfind("Try of use NULL pointer: ", 0), 0u) << e.text();
    }
    EXPECT_EQ(out.str(), "");
  }
  // A reporter that has not yet reported holds status 0 with an empty message and error class.
  ToInstallReporter reporter(&bm, &cm);
  EXPECT_EQ(reporter.status(), 0);
  EXPECT_EQ(reporter.message(), "");
  EXPECT_EQ(reporter.errorClass(), "");
}

}  // namespace
