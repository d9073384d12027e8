// The component tree answer, the dependency information and the component
// selection requests.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AnswerSupport.h"
#include "components/ComponentManager.h"
#include "components/ComponentsChangeset.h"
#include "components/TreeFixture.h"
#include "foundation/LogCapture.h"
#include "webui/BackendProtocol.h"

using answer_test::printed;
using answer_test::Request;
using answer_test::wellFormed;
using answer_test::xpath;
using treefixture::makeBuild;
using treefixture::makeComponent;

namespace {

// korvu: base (installed, required); group "Optional" with extras (hidden)
// and docs; radio group "Web" with apache (selected) and nginx; a second group
// "Optional" with mail; a hidden component shown once installed.
// ghost: only hidden components.  skipped: a group with one component.
class Tree {
 public:
  // Nodes go into the manager in this order, and the answer keeps it: korvu's components element
  // gets base, the first group, the radio group, the second group and agent, so five children. The
  // hidden, uninstalled secret is left out.
  Tree() {
    korvu = makeBuild("korvu", "Debian", Release::UPGRADE);
    // The build's flag shows up as uninstall_support="true" on the product element, while base's
    // own false flag shows up on its component.
    korvu->uninstallSupport = true;
    ghost = makeBuild("ghost");
    skipped = makeBuild("skipped");

    auto base = component(korvu, "base", KwComponent::UPGRADABLE, REQ_INSTALL);
    base->required = true;
    base->installedVersion = "1.0-1";
    base->availableVersion = "1.1-2";
    base->installedBuildTime = 1700000000;
    base->availableBuildTime = 1710000000;
    base->uninstall_support = false;
    manager.topNodes.push_back(base);

    auto optional = std::make_shared<KwSubGroup>("Optional", "Optional parts", korvu);
    // Extras is hidden, so the first group in the answer holds only docs.
    auto extras = component(korvu, "extras", KwComponent::NOT_INSTALLED);
    extras->hidden = true;
    optional->children.push_back(extras);
    optional->children.push_back(component(korvu, "docs", KwComponent::NOT_INSTALLED, REQ_REMOVE));
    manager.topNodes.push_back(optional);

    auto web = std::make_shared<KwRadioGroup>("Web", "Web server", korvu);
    web->addComponent(component(korvu, "apache", KwComponent::NOT_INSTALLED, REQ_INSTALL));
    web->addComponent(component(korvu, "nginx", KwComponent::NOT_INSTALLED));
    manager.topNodes.push_back(web);

    auto optional2 = std::make_shared<KwSubGroup>("Optional", "More optional parts", korvu);
    optional2->children.push_back(component(korvu, "mail", KwComponent::INSTALLED));
    manager.topNodes.push_back(optional2);

    auto agent = component(korvu, "agent", KwComponent::INSTALLED);
    agent->hidden = true;
    agent->show_installed_hidden = true;
    manager.topNodes.push_back(agent);
    auto secret = component(korvu, "secret", KwComponent::NOT_INSTALLED);
    secret->hidden = true;
    secret->show_installed_hidden = true;
    manager.topNodes.push_back(secret);

    // The ghost build has nothing but this hidden component, so no product element is written for
    // it.
    auto hidden = component(ghost, "hidden", KwComponent::NOT_INSTALLED);
    hidden->hidden = true;
    manager.topNodes.push_back(hidden);

    auto group = std::make_shared<KwSubGroup>("Tools", "Tools", skipped);
    group->children.push_back(component(skipped, "tool", KwComponent::NOT_INSTALLED));
    manager.topNodes.push_back(group);
  }

  // Stores a raw pointer by name so tests can later change hidden or installMode. The pointer
  // stays valid while the tree node that owns the returned shared pointer is alive, which is as
  // long as the Tree.
  KwComponentPtr component(const BuildPtr& build, const std::string& name, KwComponent::InstallMode mode,
                           ComponentRequest request = REQ_LEAVE) {
    auto c = makeComponent(build, name, mode, request);
    byName[name] = c.get();
    return c;
  }

  BuildPtr korvu, ghost, skipped;
  ComponentManager manager;
  std::map<std::string, KwComponent*> byName;
};

TEST(ComponentsAnswer, TreeOfEveryProduct) {
  Tree t;
  BackendProtocol p;
  p.reset();
  LogCapture log;
  // The id "other" matches no build. The debug line lists each excluded id in quotes, after two
  // spaces.
  p.sendComponents(&t.manager, {"skipped", "other"});
  EXPECT_NE(log.text().find("DEBUG: BackendProtocol::sendComponents: show_prod_ids:  'skipped' 'other'"),
            std::string::npos);
  const std::string xml = wellFormed(printed(p));

  // Only hidden components: no product; an excluded product keeps its groups, empty.
  EXPECT_EQ(xpath(xml, "count(//product[@id=\"ghost\"])"), "0");
  EXPECT_NE(xml.find("<product id=\"skipped\" name=\"skipped\" action=\"up2date\" uninstall_support=\"false\">"
                     "<components><group name=\"Tools\" description=\"Tools\" /></components></product>"),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<product id=\"korvu\" name=\"korvu\" action=\"upgrade\" uninstall_support=\"true\">"
                     "<components><component id=\"base\" action=\"upgrade\" serverbuildtime=\"1710000000\" "
                     "localbuildtime=\"1700000000\" serverversion=\"1.1-2\" localversion=\"1.0-1\" "
                     "kernelupdate=\"false\" markedForInstall=\"true\" markedForRemove=\"false\" installed=\"true\" "
                     "uninstall_support=\"false\" required=\"true\" description=\"base text\" />"),
            std::string::npos)
      << xml;
  const std::string korvu = "/kitwright/products/product[@id=\"korvu\"]/components";
  // The five children are base, group(docs), alternative_components(apache, nginx), group(mail)
  // and agent; the radio group is selected because apache requests install.
  EXPECT_EQ(xpath(xml, "count(" + korvu + "/*)"), "5");
  EXPECT_EQ(xpath(xml, "string(" + korvu + "/group[1]/component/@id)"), "docs");
  EXPECT_EQ(xpath(xml, "string(" + korvu + "/group[1]/component/@markedForRemove)"), "true");
  EXPECT_EQ(xpath(xml, "string(" + korvu + "/group[2]/component/@id)"), "mail") << "each sibling group keeps its own members";
  EXPECT_EQ(xpath(xml, "string(" + korvu + "/alternative_components/@selected)"), "true");
  EXPECT_EQ(xpath(xml, "count(" + korvu + "/alternative_components/component)"), "2");
  EXPECT_EQ(xpath(xml, "string(" + korvu + "/component[2]/@id)"), "agent");
  EXPECT_EQ(xpath(xml, "count(//component[@id=\"extras\" or @id=\"secret\" or @id=\"hidden\"])"), "0");
  EXPECT_EQ(xpath(xml, "count(//component[@kernelupdate!=\"false\"])"), "0");
  // Only base sets required, so only one component carries the attribute.
  EXPECT_EQ(xpath(xml, "count(//component[@required])"), "1");

  // Nothing excluded, nothing hidden: every component once.
  for (auto& entry : t.byName) entry.second->hidden = false;
  p.reset();
  p.sendComponents(&t.manager, {});
  const std::string all = wellFormed(printed(p));
  EXPECT_EQ(xpath(all, "count(//component)"), std::to_string(t.byName.size()));

  // A component whose state was never checked fails; what was written stays.
  t.byName["tool"]->installMode = KwComponent::NOT_CHECKED;
  p.reset();
  try {
    p.sendComponents(&t.manager, {});
    ADD_FAILURE();
  } catch (const error& e) {
    p.sendError(e);
  }
  const std::string failed = wellFormed(printed(p));
  EXPECT_EQ(xpath(failed, "string(/kitwright/@error_class)"), "internal");
  EXPECT_EQ(xpath(failed, "count(//product[@id=\"korvu\"]//component)"), "8");
  EXPECT_THROW(p.sendComponents(nullptr, {}), error);
}

// Docs is in userRequestedNames and agent is REQ_LEAVE, so neither is listed. Extras appears both
// as an install request and as a conflict, and the expected text reports it once, as install.
// Nginx is reported as a conflict.
TEST(ComponentsAnswer, DependenciesInfo) {
  Tree t;
  ComponentsChangeset changes;
  changes.requests[t.byName["extras"]] = REQ_INSTALL;
  changes.requests[t.byName["mail"]] = REQ_REMOVE;
  changes.requests[t.byName["docs"]] = REQ_INSTALL;
  changes.requests[t.byName["agent"]] = REQ_LEAVE;
  changes.userRequestedNames = {"docs"};
  changes.conflictingNames = {"extras", "nginx"};
  BackendProtocol p;
  p.reset();
  p.sendComponents(&t.manager, {});
  p.sendComponentsDependenciesInfo(&t.manager, changes);
  const std::string xml = wellFormed(printed(p));
  EXPECT_EQ(xpath(xml, "string(/kitwright/@status)"), "warning");
  EXPECT_NE(xml.find("<dependencies_info><component id=\"extras\" description=\"extras text\" type=\"install\" />"
                     "<component id=\"mail\" description=\"mail text\" type=\"remove\" />"
                     "<component id=\"nginx\" description=\"nginx text\" type=\"conflict\" /></dependencies_info>"),
            std::string::npos)
      << xml;
}

// The second product has no id, yet it still gives an entry with an empty productId. Install ids
// keep their request order, web then dns. The leave state is only logged.
TEST(ComponentSelectionRequest, Parser) {
  BackendProtocol p;
  Request r(
      "<request><command value=\"component_selection\"/><products>"
      "<product id=\"korvu\"><components><component id=\"web\" state=\"install\"/>"
      "<component id=\"mail\" state=\"remove\"/><component id=\"docs\" state=\"leave\"/>"
      "<component id=\"dns\" state=\"install\"/></components></product>"
      "<product><components/></product></products>"
      "<reinstall_old_patch confirm=\"on\"/></request>");
  LogCapture log;
  const std::vector<ComponentSelection> s = p.parseComponentSelection(r.root);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].productId, "korvu");
  EXPECT_EQ(s[0].installIds, (std::vector<std::string>{"web", "dns"}));
  EXPECT_EQ(s[0].removeIds, (std::vector<std::string>{"mail"}));
  EXPECT_EQ(s[1].productId, "");
  EXPECT_NE(log.text().find("DEBUG: BackendProtocol::parseComponentSelection : ignored state (leave) of component docs"),
            std::string::npos);

  // The parser returns whether reinstall_old_patch is present and writes confirm only when it is:
  // "on" gives true, "off" gives false, and a missing element leaves the value as it was.
  bool confirm = false;
  EXPECT_TRUE(p.parseConfirmReinstallOldPatch(r.root, confirm));
  EXPECT_TRUE(confirm);
  Request without("<request><command value=\"component_selection\"/><products/></request>");
  confirm = true;
  EXPECT_FALSE(p.parseConfirmReinstallOldPatch(without.root, confirm));
  EXPECT_TRUE(confirm) << "left unchanged";
  Request no("<request><reinstall_old_patch confirm=\"off\"/></request>");
  EXPECT_TRUE(p.parseConfirmReinstallOldPatch(no.root, confirm));
  EXPECT_FALSE(confirm);

  // One request has no products element and the other has a product without components. Both are
  // rejected with xmlbind::notfound, whose text names the missing child.
  for (const char* bad : {"<request><command/></request>", "<request><products><product id=\"a\"/></products></request>"}) {
    Request b(bad);
    try {
      p.parseComponentSelection(b.root);
      ADD_FAILURE() << bad;
    } catch (const xmlbind::notfound& e) {
      EXPECT_EQ(e.text.rfind("There is no child element '", 0), 0u);
    }
  }

  p.reset();
  // The sender writes its flag as the needs_confirm attribute of a reinstall_old_patch element.
  p.sendConfirmReinstallOldPatch(true);
  EXPECT_NE(printed(p).find("<reinstall_old_patch needs_confirm=\"true\" />"), std::string::npos);
}

}  // namespace
