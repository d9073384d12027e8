// The wizard's pages over the catalogue fixture in tests/data/wizard/, read
// and loaded as a run does it: the releases page with the installed product
// and its upgrade, the compatibility warning and error, then the loaded tree
// of the chosen releases on the installation types, components and settings
// pages.  Screens are compared with tests/data/wizard/screens/
// (KW_WIZARD_SCREENS_RECORD=1 writes them anew).

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/BuildLoader.h"
#include "catalogue/BuildManager.h"
#include "catalogue/CatalogueFixture.h"
#include "components/ComponentManager.h"
#include "components/Param.h"
#include "components/ParamManager.h"
#include "foundation/FileFetcher.h"
#include "foundation/MessageFormat.h"
#include "messages/Messages.h"
#include "microupdates/MicroUpdateManager.h"
#include "packages/Repository.h"
#include "packages/SourceManager.h"
#include "progress/Feedback.h"
#include "support/TestSupport.h"
#include "textui/ConsoleSupport.h"
#include "textui/DlgComponents.h"
#include "textui/DlgInstTypes.h"
#include "textui/DlgOptions.h"
#include "textui/DlgReleases.h"
#include "textui/TextDlgComponents.h"
#include "textui/TextDlgMaker.h"
#include "textui/TextDlgReleases.h"

namespace {

using textui_test::Console;

const std::string kData = std::string(KW_TEST_DATA) + "/wizard/";

std::string msg(const char* key) { return Messages::getMessage(key); }

// Compares a captured screen with screens/<name>.txt. Only the presence of
// KW_WIZARD_SCREENS_RECORD is tested, so any value, even "0", writes the file and skips the
// comparison.
void expectScreen(const std::string& name, const std::string& screen) {
  const std::string path = kData + "screens/" + name + ".txt";
  if (std::getenv("KW_WIZARD_SCREENS_RECORD")) {
    test_support::writeFile(path, screen);
    return;
  }
  EXPECT_EQ(screen, test_support::TempDir::read(path)) << path;
}

// One run's objects over the fixture: the installed set, the catalogue with
// its release states, and after load() the tree of the selected releases.
struct WizardRun {
  // The order matters. The machine fixture comes first. Feedback is pointed into the temp dir and
  // disabled. The installed set is then read from installed.cache.txt, skipping empty lines. Next
  // the catalogue is built from products.inf3 through the fetcher. Release states are computed
  // against that repository last, because the releases page shows them.
  WizardRun() {
    catfix::machine();
    Feedback::baseDirectory = dir.file("vellacore");
    Feedback::set_enabled(false);
    params.settingsFile = dir.file("options.ini");
    std::ifstream installed(kData + "installed.cache.txt");
    std::vector<std::string> specs;
    for (std::string line; std::getline(installed, line);)
      if (!line.empty()) specs.push_back(line);
    catfix::loadPackages(repository, specs);
    // A construction error becomes a test failure carrying its text. It is then rethrown, so no
    // test goes on with a null catalogue.
    try {
      catalogue = std::make_unique<BuildManager>(fetcher, "products.inf3");
    } catch (const error& e) {
      ADD_FAILURE() << e.text();
      throw;
    }
    catalogue->calculateReleasesState(&repository);
  }
  // Builds the tree of the releases selected on the catalogue. The loader is filled by visiting
  // the catalogue and only takes effect at commit(). The CheckInstalled visitor lives in its own
  // block, so it is destroyed before the shrinking visitor runs over the same manager.
  void load() {
    BuildLoader loader(&repository, &manager, &fetcher, &sources, &params, &microUpdates, &guards);
    try {
      catalogue->accept(loader);
    } catch (const error& e) {
      ADD_FAILURE() << e.text();
      throw;
    } catch (const xmlbind::err& e) {
      ADD_FAILURE() << e.text;
      throw;
    }
    loader.commit();
    {
      ComponentManager::CheckInstalled check(repository, nullptr);
      manager.accept(check);
    }
    ComponentManager::ShriveledRadioGroupsRemover shrink(manager);
    manager.accept(shrink);
  }
  // Runs one page against scripted console input; hidden holds the answers for hidden prompts such
  // as passwords. out and rest are only updated when the page returns. Tests check rest == "" to
  // prove every scripted line was read.
  DialogResult run(Dialog& dialog, const std::string& input, std::deque<std::string> hidden = {}) {
    Console console(input, std::move(hidden));
    DialogResult r = DIALOG_DONE;
    try {
      r = dialog.run();
    } catch (const error& e) {
      // The output captured so far goes into the failure message, because out is not set on this
      // path.
      ADD_FAILURE() << e.text() << "after:\n" << console.output();
      throw;
    }
    out = console.output();
    rest = console.rest();
    return r;
  }
  bool shows(const std::string& text) const { return out.find(text) != std::string::npos; }

  // Members are initialised in declaration order. dir must precede fetcher, which uses dir.file().
  // repository precedes sources, and fetcher and manager precede microUpdates.
  test_support::TempDir dir;
  Repository repository;
  FileFetcher fetcher{kData, dir.file("target")};
  std::unique_ptr<BuildManager> catalogue;
  ComponentManager manager;
  SourceManager sources{&repository};
  ParamManager params;
  MicroUpdateManager microUpdates{fetcher, &manager};
  std::vector<ProductInf3FileGuardPtr> guards;
  TextDlgMaker maker;
  std::string out, rest;
};

// One page object is run three times, and its selections persist between runs. "2\n5\nf\n\nq\n"
// toggles Korvu 2.0 and Old Gate, tries to go forward, answers the error with an empty line and
// quits.
TEST(WizardCatalogue, ReleasesPage) {
  WizardRun r;
  std::unique_ptr<Dialog> page(r.maker.makeReleases(*r.catalogue, r.repository));
  EXPECT_EQ(r.run(*page, "q\n"), DIALOG_QUIT);
  expectScreen("wizard_releases", r.out);
  EXPECT_FALSE(r.shows("Relay"));  // no build for this system
  // Korvu 2.0 and Old Gate: the error as a message, no question.
  EXPECT_EQ(r.run(*page, "2\n5\nf\n\nq\n"), DIALOG_QUIT);
  // formatMessage substitutes the two names in order, first "Old Gate", then "Korvu". The text
  // must follow a blank line.
  EXPECT_TRUE(r.shows("\n\n" + (formatMessage("err_incompatible_products") % "Old Gate" % "Korvu").str()));
  EXPECT_FALSE(r.shows("[Y/n]"));
  // Without Old Gate, with Mail Gate 2.5: the warning asks once; yes goes on.
  EXPECT_EQ(r.run(*page, "5\n4\nf\ny\n"), DIALOG_FORWARD);
  EXPECT_TRUE(r.shows("\nKorvu 2.0 works better with Mail Gate 3.0, but Mail Gate 2.5 was selected\n\n" +
                      msg("question_continue") + " [Y/n]: "));
  EXPECT_EQ(r.catalogue->getSelectedReleaseIds(), (std::vector<std::string>{"korvu-2.0", "mail-2.5"}));
  EXPECT_EQ(r.rest, "");
}

// Releases are selected directly on the catalogue instead of through the page, then load() builds
// the tree.
TEST(WizardCatalogue, LoadedTreeOnThePages) {
  WizardRun r;
  r.catalogue->selectRelease("korvu", "korvu-2.0");
  r.catalogue->selectRelease("mail", "mail-2.5");
  r.load();

  std::unique_ptr<Dialog> types(r.maker.makeInstTypes(r.manager));
  EXPECT_EQ(r.run(*types, "f\n"), DIALOG_FORWARD);
  expectScreen("wizard_insttypes", r.out);

  std::unique_ptr<Dialog> dialog(r.maker.makeComponents(r.manager, *r.catalogue));
  auto* components = dynamic_cast<DlgComponents*>(dialog.get());
  // The product list the page offers is set by hand after the maker builds the page.
  components->productIds = {"korvu", "mail"};
  EXPECT_EQ(r.run(*dialog, "q\n"), DIALOG_QUIT);
  expectScreen("wizard_components", r.out);
  // The web server on, then Mail Gate's gate.
  std::istringstream screen(r.out);
  std::string webNumber;
  for (std::string line; std::getline(screen, line);)
    if (line.find("] Web server") != std::string::npos) webNumber = line.substr(0, line.find('.'));
  ASSERT_FALSE(webNumber.empty());
  EXPECT_EQ(r.run(*dialog, webNumber + "\n2\n3\nf\n"), DIALOG_FORWARD);
  EXPECT_EQ(r.rest, "");

  std::unique_ptr<Dialog> settings(r.maker.makeOptions(r.params, r.repository));
  // Scripted answers for the settings page, with the two hidden answers for the admin password.
  // rest == "" below proves the whole script was read.
  EXPECT_EQ(r.run(*settings, "f\n\n/etc/panel.d\n/etc/panel/certs\n\n4\nexample\npanel.example.com\n\nrelay.example.com\n\n",
                  {"secret-pass", "secret-pass"}),
            DIALOG_FORWARD);
  expectScreen("wizard_settings", r.out);
  EXPECT_EQ(r.rest, "");
  // Collects "id=value " for each parameter. The value is the stored one when the parameter is set
  // itself, else "-", as for "none" in the expected text.
  struct Values : ParamManager::Visitor {
    void visit(const ParamPtr& p) override { text += p->getId() + "=" + (p->isOwnSet() ? p->getStoredValue() : "-") + " "; }
    std::string text;
  } values;
  r.params.accept(values);
  EXPECT_EQ(values.text,
            "https=true cert=/etc/panel/certs engine=b workers=4 admin_password=secret-pass "
            "notice=The panel listens on port 8443. token=internal none=- hostname=panel.example.com "
            "relay_host=relay.example.com ");
}

}  // namespace
