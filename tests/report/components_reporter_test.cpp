// The components report: the text lines with their 18-column names, the
// settings listing (values, stars for passwords, hidden settings, groups and
// branches), and the XML of the selected releases' components.

#include "report/ComponentsReporter.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <memory>
#include <string>

#include "../foundation/LogCapture.h"
#include "ReportTestSupport.h"
#include "catalogue/BuildManager.h"
#include "components/ComponentManager.h"
#include "components/KwComponent.h"
#include "components/Param.h"
#include "components/ParamManager.h"
#include "driver/Options.h"
#include "foundation/error.h"
#include "foundation/xmlbind.h"
#include "messages/Messages.h"
#include "report/ReleasesReporter.h"

namespace {

using report_test::pad;
using report_test::put;
using report_test::xpath;

// Fixture that builds a small catalogue in memory: a BuildManager with releases of one product, a
// ComponentManager whose top nodes are KwComponents tied to those releases' builds, and a
// ParamManager holding their settings. report() renders all three through ComponentsReporter, as
// text or XML depending on Reporter::xmlOutput.
class ComponentsReport : public report_test::ReportTest {
 protected:
  // Options::get() and ReleasesReporter::installedPatches are process-wide, so both are set to
  // known values. The settings listing is turned off, and the hook answers every product and
  // version with an empty InstalledPatches, so no release gets an installed_patch unless a test
  // installs its own hook. The settings file points into the fixture's temporary directory.
  void SetUp() override {
    report_test::ReportTest::SetUp();
    Options::get().showOptions = false;
    params.settingsFile = home.file("options.ini");
    ReleasesReporter::installedPatches = [](const std::string&, const std::string&) {
      return ReleasesReporter::InstalledPatches();
    };
  }
  // Puts the same globals back after the test, since a hook installed here would otherwise answer
  // for later tests in the process.
  void TearDown() override {
    report_test::ReportTest::TearDown();
    Options::get().showOptions = false;
    ReleasesReporter::installedPatches = [](const std::string&, const std::string&) {
      return ReleasesReporter::InstalledPatches();
    };
  }
  ReleasePtr release(const std::string& id, bool selected) {
    // The product is made on first use, so every release in a test belongs to the same product.
    if (!product) product = std::make_shared<Product>("korvu", "Korvu", false);
    // The version comes from the id without its first character: "k1" gives "1:1.0" and "k3" gives
    // "1:3.0", which are the version attributes the XML test expects.
    auto r = std::make_shared<Release>(product, id, id + " name", "", "1:" + id.substr(1) + ".0", "0");
    r->state = Release::ACTUAL;
    r->updateMode = Release::INSTALL;
    r->selected = selected;
    bm.addRelease(r);
    // Each release gets exactly one build, stored under the release id so that component() can
    // attach components to it.
    auto b = std::make_shared<Build>(r, "Linux", "CentOS", "7", "x86_64", "", "", id + ".inf3", "");
    r->addBuild(b);
    builds[id] = b;
    return r;
  }
  KwComponent* component(const std::string& release, const std::string& name, KwComponent::InstallMode mode,
                         const std::string& description = "") {
    // Without an explicit description, the component is described as "The " plus its name, which
    // is the text after " - " in the expected lines.
    auto c = std::make_shared<KwComponent>(builds[release], name, description.empty() ? "The " + name : description,
                                           "", std::vector<Component::KeypackagesSet>{});
    c->installMode = mode;
    // Components appear in the report in the order they are pushed onto topNodes. The manager
    // holds the shared pointer, so the returned raw pointer stays usable while the fixture lives.
    cm.topNodes.push_back(c);
    return c.get();
  }
  void settings(KwComponent* c, const std::string& xml) {
    TiXmlDocument doc;
    doc.Parse(xml.c_str());
    // ASSERT_FALSE returns only from this helper, so after a parse error the test body still runs
    // on, with the failure recorded.
    ASSERT_FALSE(doc.Error()) << doc.ErrorDesc();
    // Both components' settings end up in the same manager, with the first one parsed at the front
    // of params.params, which SettingsListing relies on.
    params.createFromNode(c, xmlbind::Element(doc.RootElement()));
  }
  std::string report() { return put(ComponentsReporter(&bm, &cm, &params)); }

  test_support::TempDir home;
  ProductPtr product;
  std::map<std::string, BuildPtr> builds;
  BuildManager bm;
  ComponentManager cm;
  ParamManager params;
};

// Names are padded to 18 columns. A longer name is neither cut nor followed by a space, so its
// mode runs straight on. INSTALLED shows as up2date, NOT_INSTALLED as install and UPGRADABLE as
// upgrade.
TEST_F(ComponentsReport, TextLines) {
  release("k1", true);
  release("k2", false);
  component("k1", "base", KwComponent::INSTALLED);
  component("k2", "a-component-with-a-long-name", KwComponent::NOT_INSTALLED);
  component("k1", "web", KwComponent::UPGRADABLE);
  // Every component of the tree, selected release or not.
  EXPECT_EQ(report(), "  " + pad("base", 18) + "[up2date] - The base\n" +
                          "  a-component-with-a-long-name[install] - The a-component-with-a-long-name\n" + "  " +
                          pad("web", 18) + "[upgrade] - The web\n");
}

// One settings tree covers several kinds: a boolean with a branch, a password, a secure string, a
// hidden setting, an enum with a branch per choice, a group, and a setting with neither value nor
// default.
TEST_F(ComponentsReport, SettingsListing) {
  release("k1", true);
  KwComponent* base = component("k1", "base", KwComponent::NOT_INSTALLED);
  KwComponent* other = component("k1", "other", KwComponent::NOT_INSTALLED);
  settings(base,
           "<s><setting id='ssl' type='boolean'><name>SSL</name><description>Use SSL</description>"
           "<setting id='port' type='integer' default-value='443'><name>Port</name><description>TLS port</description>"
           "</setting></setting>"
           "<setting id='pw' type='password'><name>Password</name><description>Admin password</description></setting>"
           "<setting id='token' type='string' behaviour='secure'><name>Token</name><description>API token</description>"
           "</setting>"
           "<setting id='secret' type='hidden'><name>Hidden</name><description>never shown</description></setting>"
           "<setting id='mode' type='enum'><name>Mode</name><description>Run mode</description>"
           "<choice id='fast'><name>Fast</name><setting id='workers' type='string'><name>Workers</name>"
           "<description>How many</description></setting></choice><choice id='safe'><name>Safe</name></choice>"
           "</setting>"
           "<group><description>Mail</description><setting id='relay' type='host-name'><name>Relay</name>"
           "<description>Mail relay</description></setting></group>"
           "<setting id='note' type='string'><name>Note</name><description>No value</description></setting></s>");
  // A second component's settings, which are listed under that component's own line.
  settings(other, "<s><setting id='x' type='string'><name>X</name><description>other's</description></setting></s>");
  // Values are set by matching each parameter's id, and setValue must accept each one. The branch
  // settings (port, workers) stay unset.
  for (const auto& [id, value] : std::vector<std::pair<std::string, std::string>>{
           {"ssl", "false"}, {"pw", "s3cr3t!"}, {"token", "tok-123"}, {"secret", "h1dden"}})
    for (const ParamPtr& p : params.params)
      if (p->getId() == id) { ASSERT_TRUE(p->setValue(value)) << id; }

  // Settings appear in the text only with showOptions set; without it, TextLines shows just the
  // component lines.
  Options::get().showOptions = true;
  // In the expected text, the boolean set false shows "no" and none of its branch. The
  // seven-character password shows seven stars, while the seven-character secure string shows
  // three. The hidden setting is missing entirely. The enum lists its choices, then each choice's
  // sub-options one level deeper. The group gets a "=== name ===" heading over indented members.
  // The setting with no value and no default shows no Current or Default line.
  const std::string text = report();
  // Each setting by its id (what `--options NAME=VALUE` takes), not its label.
  EXPECT_EQ(text,
            "  " + pad("base", 18) + "[install] - The base\n"
            "    Option: ssl - Use SSL\n"
            "      Current: no\n"
            "    Option: pw - Admin password\n"
            "      Current: *******\n"
            "    Option: token - API token\n"
            "      Current: ***\n"
            "    Option: mode - Run mode\n"
            "      fast - Fast\n"
            "      safe - Safe\n"
            "    For variant 'fast' following sub-options available:\n"
            "      Option: workers - How many\n"
            "    === Mail ===\n"
            "      Option: relay - Mail relay\n"
            "    Option: note - No value\n" +
                "  " + pad("other", 18) + "[install] - The other\n" +
                "    Option: x - other's\n");
  // None of the set values may appear anywhere in the text, including the hidden one that is never
  // listed.
  for (const char* secret : {"s3cr3t!", "tok-123", "h1dden"}) EXPECT_EQ(text.find(secret), std::string::npos);

  // A boolean switched on shows its branch as "yes"; a container counts as
  // set once its branch is, and an unset setting shows its default.
  for (const ParamPtr& p : params.params)
    if (p->getId() == "ssl") { ASSERT_TRUE(p->setValue("true")); }
  // With ssl true but port unset, ssl shows no Current line, and its branch is listed under
  // variant 'yes' with port's declared default of 443.
  const std::string on = report();
  EXPECT_NE(on.find("    Option: ssl - Use SSL\n    For variant 'yes' following sub-options "
                    "available:\n      Option: port - TLS port\n        Default: 443\n    Option: pw"),
            std::string::npos)
      << on;
  // ssl is the first setting parsed, so it sits at the front of params.params. The cast reaches
  // its branch for the value "true", which holds only port.
  auto ssl = std::dynamic_pointer_cast<SubParams>(params.params.front());
  ASSERT_TRUE(ssl && ssl->getBranch("true").size() == 1);
  ASSERT_TRUE(ssl->getBranch("true").front()->setValue("8443"));
  // Once port holds 8443, ssl reports Current: yes, and port reports its value in place of the
  // default.
  EXPECT_NE(report().find("    Option: ssl - Use SSL\n      Current: yes\n    For variant 'yes' following sub-options "
                          "available:\n      Option: port - TLS port\n        Current: 8443\n"),
            std::string::npos);
}

// With showOptions on and no settings parsed, the text carries only the component line, and the
// comps_no_options message goes to the log, where LogCapture catches it.
TEST_F(ComponentsReport, NoSettingsAnywhere) {
  release("k1", true);
  component("k1", "base", KwComponent::INSTALLED);
  Options::get().showOptions = true;
  LogCapture log;
  EXPECT_EQ(report(), "  " + pad("base", 18) + "[up2date] - The base\n");
  EXPECT_NE(log.text().find(Messages::getMessage("comps_no_options")), std::string::npos);
}

// The XML lists only the selected releases, k1 and k3, each with its components; k2 and its
// component are left out.
TEST_F(ComponentsReport, XmlOfTheSelectedReleases) {
  release("k1", true);
  release("k2", false);
  release("k3", true);
  KwComponent* base = component("k1", "base", KwComponent::UPGRADABLE, "Base & core");
  // Classes are written sorted and comma-joined as "core,web", whatever order they are stored in.
  base->classes = {"web", "core"};
  base->availableBuildTime = 1503420000;
  base->installedBuildTime = 1400000000;
  base->availableVersion = "18.0";
  base->installedVersion = "17.0";
  base->required = true;
  // Dependencies come out grouped as hardwired, then required, then conflicts, each group in
  // stored order.
  base->hardwired_with = {"lib"};
  base->requires = {"db", "mail"};
  base->conflicts = {"old"};
  KwComponent* legacy = component("k1", "legacy", KwComponent::NOT_INSTALLED);
  legacy->legacy = true;
  // A component with component_1 set is written as a component_1 element with legacy="true" before
  // id. Its zero build times and empty versions are still written, and required is left out when
  // false.
  legacy->component_1 = true;
  // This component belongs to the unselected k2 and must not appear in the XML.
  component("k2", "elsewhere", KwComponent::NOT_INSTALLED);
  // The hook gives a last patch only for k1's version "1:1.0", so k3's release element has no
  // installed_patch. k3 has no components and gets an empty components element.
  ReleasesReporter::installedPatches = [](const std::string& product, const std::string& version) {
    ReleasesReporter::InstalledPatches state;
    if (product == "korvu" && version == "1:1.0") state.lastPatch = "1:1.0.2";
    return state;
  };
  Reporter::xmlOutput = true;
  const std::string xml = report();
  report_test::expectWellFormed(xml);
  EXPECT_EQ(xml,
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?><kitwright status=\"ok\"><releases>"
            "<release id=\"k1\" version=\"1:1.0\" installed_patch=\"1:1.0.2\"><description>k1 name</description>"
            "<components><component id=\"base\" classes=\"core,web\" action=\"upgrade\" serverbuildtime=\"1503420000\" "
            "localbuildtime=\"1400000000\" serverversion=\"18.0\" localversion=\"17.0\" kernelupdate=\"false\" "
            "required=\"true\"><description>Base &amp; core</description><dependencies><dependency id=\"lib\" "
            "type=\"hardwired\" /><dependency id=\"db\" type=\"required\" /><dependency id=\"mail\" type=\"required\" "
            "/><dependency id=\"old\" type=\"conflict\" /></dependencies></component><component_1 legacy=\"true\" "
            "id=\"legacy\" classes=\"\" action=\"install\" serverbuildtime=\"0\" localbuildtime=\"0\" serverversion=\"\" "
            "localversion=\"\" kernelupdate=\"false\"><description>The legacy</description><dependencies />"
            "</component_1></components></release><release id=\"k3\" version=\"1:3.0\"><description>k3 name"
            "</description><components /></release></releases></kitwright>\n");

  // Settings have no XML form: an internal error at the first component.
  Options::get().showOptions = true;
  std::ostringstream out;
  try {
    ComponentsReporter(&bm, &cm, &params).put(out);
    ADD_FAILURE();
  } catch (const error& e) {
    EXPECT_EQ(e.errorClass, 3);
    EXPECT_NE(e.text().find("ComponentsReporter: --show-options with --enable-xml-output is not implemented."),
              std::string::npos);
  }
  // The stream stays empty: the error is thrown before any of the document reaches the output.
  EXPECT_EQ(out.str(), "");
}

// NOT_CHECKED has no report form, so rendering throws error in text and again in XML.
TEST_F(ComponentsReport, AnUncheckedComponentFails) {
  release("k1", true);
  component("k1", "base", KwComponent::NOT_CHECKED);
  EXPECT_THROW(report(), error);
  Reporter::xmlOutput = true;
  EXPECT_THROW(report(), error);
}

}  // namespace
