// The component manager: the walk and its visitors, base-component lookup,
// request rules for nodes, and the shrinking of radio groups.

#include <gtest/gtest.h>

#include "TreeFixture.h"
#include "components/ComponentManager.h"
#include "components/ComponentsChangeset.h"
#include "foundation/error.h"
#include "messages/Messages.h"

using namespace treefixture;
typedef KwComponent K;

namespace {

// Records one event per callback in call order, so the walk's nesting can be compared as a flat
// list.
struct Recorder : ComponentManager::Visitor {
  std::vector<std::string> events;
  void visitComponent(KwComponent& c) override { events.push_back("visit " + c.name); }
  void enterRadioGroup(KwRadioGroup& g) override { events.push_back("enterRadio " + g.name); }
  void leaveRadioGroup(KwRadioGroup& g) override { events.push_back("leaveRadio " + g.name); }
  void enterSubGroup(KwSubGroup& g) override { events.push_back("enterSub " + g.name); }
  void leaveSubGroup(KwSubGroup& g) override { events.push_back("leaveSub " + g.name); }
};

std::vector<std::string> walk(ComponentManager& m) {
  Recorder r;
  m.accept(r);
  return r.events;
}

std::shared_ptr<KwRadioGroup> radio(const BuildPtr& build, const std::string& name,
                                    const std::vector<KwComponentPtr>& members) {
  auto g = std::make_shared<KwRadioGroup>(name, name + " text", build);
  for (const auto& m : members) g->addComponent(m);
  return g;
}

// A tree of product alpha: base, a sub-group "tools" holding a component and
// a radio group "db" of three members, and a top radio group of product beta.
struct Tree {
  // Both builds come from makeBuild with its default UP2DATE release, one per product.
  BuildPtr alpha = makeBuild("alpha"), beta = makeBuild("beta");
  ComponentManager m;
  KwComponentPtr base = makeComponent(alpha, "base", K::INSTALLED);
  KwComponentPtr ftp = makeComponent(alpha, "ftp", K::NOT_INSTALLED);
  KwComponentPtr mysql = makeComponent(alpha, "mysql", K::NOT_INSTALLED);
  KwComponentPtr pgsql = makeComponent(alpha, "pgsql", K::NOT_INSTALLED);
  KwComponentPtr maria = makeComponent(alpha, "maria", K::NOT_INSTALLED);
  KwComponentPtr betaA = makeComponent(beta, "a", K::NOT_INSTALLED);
  KwComponentPtr betaB = makeComponent(beta, "b", K::NOT_INSTALLED);
  std::shared_ptr<KwRadioGroup> db = radio(alpha, "db", {mysql, pgsql, maria});
  std::shared_ptr<KwSubGroup> tools = std::make_shared<KwSubGroup>("tools", "Tools", alpha);

  // Children and top nodes are assigned in the constructor, after every member above is built.
  Tree() {
    tools->children = {ftp, db};
    m.topNodes = {base, tools, radio(beta, "betaradio", {betaA, betaB})};
  }
};

}  // namespace

// The walk is depth-first with members in insertion order, and each group's leave follows its last
// member. A null child anywhere in the tree makes accept throw.
TEST(ComponentManagerTest, WalkOrderOfGroupsSubGroupsAndRadioGroups) {
  Tree t;
  EXPECT_EQ(walk(t.m), (std::vector<std::string>{"visit base", "enterSub tools", "visit ftp", "enterRadio db",
                                                 "visit mysql", "visit pgsql", "visit maria", "leaveRadio db",
                                                 "leaveSub tools", "enterRadio betaradio", "visit a", "visit b",
                                                 "leaveRadio betaradio"}));
  t.tools->children.push_back(nullptr);
  Recorder r;
  EXPECT_THROW(t.m.accept(r), error);
}

// For alpha the items are base, ftp and the db group, so the total is 3. A radio group counts as
// one selected item however many of its members are requested, and beta's group is counted only
// for beta.
TEST(ComponentManagerTest, SelectedCounterCountsARadioGroupOnce) {
  Tree t;
  auto count = [&t](const std::string& product) {
    ComponentManager::SelectedCounter counter(product);
    t.m.accept(counter);
    return std::make_pair(counter.total, counter.selected);
  };
  EXPECT_EQ(count("alpha"), std::make_pair(3, 0));  // base, ftp, db
  t.ftp->request = REQ_INSTALL;
  t.pgsql->request = REQ_INSTALL;
  t.maria->request = REQ_INSTALL;
  EXPECT_EQ(count("alpha"), std::make_pair(3, 2));  // the radio group counts once
  t.betaA->request = REQ_INSTALL;
  EXPECT_EQ(count("alpha"), std::make_pair(3, 2));  // another product's radio group changes nothing
  EXPECT_EQ(count("beta"), std::make_pair(1, 1));
}

TEST(ComponentManagerTest, QueriesOverTheTree) {
  ComponentManager empty;
  // An empty tree counts as all installed with nothing selected, and the base lookup throws class
  // 3 with the no-components message.
  EXPECT_TRUE(empty.isAllInstalled());
  EXPECT_FALSE(empty.isAnySelected());
  EXPECT_TRUE(empty.getSelection().empty());
  try {
    empty.getBaseComponent("");
    FAIL();
  } catch (const error& e) {
    EXPECT_EQ(e.errorClass, 3);
    EXPECT_EQ(e.text(), Messages::getMessage("err_binf3_nocomps2") + "\n");
  }

  ComponentManager m;
  const BuildPtr alpha = makeBuild("alpha"), none = makeBuild("");
  auto mail = makeComponent(alpha, "mail", K::INSTALLED, REQ_INSTALL);
  auto dns = makeComponent(none, "dns", K::INSTALLED, REQ_INSTALL);
  m.topNodes = {mail, dns};
  EXPECT_TRUE(m.isAllInstalled());
  // Selection entries are "product/name", or just the name when the product id is empty.
  EXPECT_EQ(m.getSelection(), (std::vector<std::string>{"alpha/mail", "dns"}));
  EXPECT_TRUE(m.isAnySelected());
  // An available micro-update makes the tree no longer count as all installed.
  dns->microUpdateAvailable = true;
  EXPECT_FALSE(m.isAllInstalled());

  ComponentManager::PreparePackagesList list;
  mail->keypackages = {{{"mail-server"}, {"mail-old"}, {"cap"}}};
  m.accept(list);
  // From the key-package entry the test expects the first two names, in sorted order, and not the
  // third.
  EXPECT_EQ(list.names, (std::vector<std::string>{"mail-old", "mail-server"}));
}

// Only real changes are recorded: installing a not-installed component and removing an upgradable
// one. The installed component asked to install and the ERROR one are left out, and a null
// changeset raises a checked-pointer error.
TEST(ComponentManagerTest, CurrentChangesRecordInstallsAndRemovals) {
  ComponentManager m;
  const BuildPtr alpha = makeBuild("alpha");
  auto add = makeComponent(alpha, "add", K::NOT_INSTALLED, REQ_INSTALL);
  auto upToDate = makeComponent(alpha, "same", K::INSTALLED, REQ_INSTALL);
  auto drop = makeComponent(alpha, "drop", K::UPGRADABLE, REQ_REMOVE);
  auto broken = makeComponent(alpha, "broken", K::ERROR, REQ_INSTALL);
  m.topNodes = {add, upToDate, drop, broken};
  ComponentsChangeset cs;
  m.getCurrentChanges(&cs);
  EXPECT_EQ(cs.requests.size(), 2u);
  EXPECT_EQ(cs.getRequest(add.get()), REQ_INSTALL);
  EXPECT_EQ(cs.getRequest(drop.get()), REQ_REMOVE);
  EXPECT_EQ(cs.userRequestedNames, (std::set<std::string>{"add", "drop"}));
  try {
    m.getCurrentChanges(nullptr);
    FAIL();
  } catch (const error& e) {
    EXPECT_EQ(e.text(), "Try of use NULL pointer: ../common/checked_pointer:47\n");
  }
}

// Among a product's top-level components the one named "base" wins, otherwise the first is taken,
// and components inside groups are skipped. An empty product id gives beta's component because it
// is first in topNodes, and an unknown product throws.
TEST(ComponentManagerTest, BaseComponentLookupAndRequirement) {
  const BuildPtr alpha = makeBuild("alpha"), beta = makeBuild("beta");
  struct Row {
    std::vector<std::string> names;  // top components of alpha; "sub:" puts one in a sub-group
    std::string expected;
  } rows[] = {
      {{"foo", "base"}, "base"},
      {{"foo", "bar"}, "foo"},
      {{"sub:base", "foo"}, "foo"},  // components in groups are never the base
  };
  for (const Row& r : rows) {
    ComponentManager m;
    m.topNodes.push_back(makeComponent(beta, "base", K::INSTALLED));
    for (const std::string& n : r.names) {
      if (n.rfind("sub:", 0) == 0) {
        auto sub = std::make_shared<KwSubGroup>("g", "", alpha);
        sub->children.push_back(makeComponent(alpha, n.substr(4)));
        m.topNodes.push_back(sub);
      } else {
        m.topNodes.push_back(makeComponent(alpha, n));
      }
    }
    EXPECT_EQ(m.getBaseComponent("alpha")->name, r.expected);
    EXPECT_EQ(m.getBaseComponent("")->getProductId(), "beta");
    EXPECT_THROW(m.getBaseComponent("gamma"), error);
  }

  // With uninstall support the base is not made required. Without it, the base becomes required
  // with an install request. An ERROR base throws and keeps its request unchanged.
  ComponentManager m;
  auto base = makeComponent(alpha, "base", K::NOT_INSTALLED);
  m.topNodes = {base};
  alpha->uninstallSupport = true;
  m.requireBaseComponent();
  EXPECT_FALSE(base->required);
  alpha->uninstallSupport = false;
  m.requireBaseComponent();
  EXPECT_TRUE(base->required);
  EXPECT_EQ(base->request, REQ_INSTALL);
  base->installMode = K::ERROR;
  base->request = REQ_LEAVE;
  EXPECT_THROW(m.requireBaseComponent(), error);
  EXPECT_EQ(base->request, REQ_LEAVE);
}

TEST(ComponentManagerTest, RequestRulesForNodes) {
  Tree t;
  // With product "alpha" only alpha nodes change, and in the db group only its first member gets
  // the request.
  t.m.setRequestForNodes(t.m.topNodes.begin(), t.m.topNodes.end(), REQ_INSTALL, "alpha", false);
  // Only product alpha; in the radio group only its default (the first member).
  EXPECT_EQ(t.base->request, REQ_INSTALL);
  EXPECT_EQ(t.ftp->request, REQ_INSTALL);
  EXPECT_EQ(t.mysql->request, REQ_INSTALL);
  EXPECT_EQ(t.pgsql->request, REQ_LEAVE);
  EXPECT_EQ(t.betaA->request, REQ_LEAVE);

  const BuildPtr alpha = t.alpha;
  auto required = makeComponent(alpha, "req", K::INSTALLED, REQ_INSTALL);
  required->required = true;
  auto legacy = makeComponent(alpha, "legacy", K::NOT_INSTALLED);
  legacy->legacy = true;
  auto hidden = makeComponent(alpha, "hidden", K::NOT_INSTALLED);
  hidden->hidden = true;
  auto shown = makeComponent(alpha, "shown", K::INSTALLED);
  shown->hidden = shown->show_installed_hidden = true;
  auto broken = makeComponent(alpha, "broken", K::ERROR);
  ComponentManager::nodes_t nodes{required, legacy, hidden, shown, broken};
  // A REQ_LEAVE request does not take the install request off a required component.
  t.m.setRequestForNodes(nodes.begin(), nodes.end(), REQ_LEAVE, "", true);
  EXPECT_EQ(required->request, REQ_INSTALL);  // required stays
  // With the same last argument true, REQ_REMOVE reaches the required component and the hidden one
  // shown as installed. The legacy, plain hidden and ERROR ones keep REQ_LEAVE; with false, the
  // plain hidden component takes the install request.
  t.m.setRequestForNodes(nodes.begin(), nodes.end(), REQ_REMOVE, "", true);
  EXPECT_EQ(required->request, REQ_REMOVE);
  EXPECT_EQ(legacy->request, REQ_LEAVE);
  EXPECT_EQ(hidden->request, REQ_LEAVE);
  EXPECT_EQ(shown->request, REQ_REMOVE);
  EXPECT_EQ(broken->request, REQ_LEAVE);
  t.m.setRequestForNodes(nodes.begin(), nodes.end(), REQ_INSTALL, "", false);
  EXPECT_EQ(hidden->request, REQ_INSTALL);

  // A null node in the range makes the call throw.
  nodes.push_back(nullptr);
  EXPECT_THROW(t.m.setRequestForNodes(nodes.begin(), nodes.end(), REQ_INSTALL, "", false), error);
}

// markAllAsRequired("beta") marks only beta's components. With "" the walk throws at pgsql, which
// is in ERROR; mysql before it is marked, while maria after it is not.
TEST(ComponentManagerTest, MarkAllAsRequiredStopsAtAnUnavailableComponent) {
  Tree t;
  t.m.markAllAsRequired("beta");
  EXPECT_TRUE(t.betaA->required && t.betaB->required);
  EXPECT_FALSE(t.base->required);
  t.pgsql->installMode = K::ERROR;
  EXPECT_THROW(t.m.markAllAsRequired(""), error);
  EXPECT_TRUE(t.mysql->required);  // handled before the failing one
  EXPECT_FALSE(t.maria->required);
}

// A one-member group is replaced by its member, which takes the group's name and loses its
// radioGroup link. The group node is released, then the member changes places with the first radio
// group left in topNodes.
TEST(ShriveledRadioGroupsRemoverTest, OneMemberGroupIsReplacedAndRenamed) {
  const BuildPtr alpha = makeBuild("alpha");
  ComponentManager m;
  auto first = makeComponent(alpha, "first", K::INSTALLED);
  auto mysql = makeComponent(alpha, "db-mysql", K::NOT_INSTALLED);
  auto group = radio(alpha, "db", {mysql});
  std::weak_ptr<KwRadioGroup> db = group;
  auto later = radio(alpha, "web", {makeComponent(alpha, "a", K::NOT_INSTALLED), makeComponent(alpha, "b")});
  // makeComponent defaults to NOT_CHECKED, so b is switched to NOT_INSTALLED and the web group
  // keeps two members.
  later->members[1]->installMode = K::NOT_INSTALLED;
  m.topNodes = {first, group, later};
  // Dropping the test's own reference means db can only expire if the tree lets go of the group.
  group.reset();
  { ComponentManager::ShriveledRadioGroupsRemover remover(m); m.accept(remover); }

  EXPECT_TRUE(db.expired());  // the group's node is released
  ASSERT_EQ(m.topNodes.size(), 3u);
  EXPECT_EQ(m.topNodes[0], first);
  // The member took the group's place, then changed places with the first group of the list.
  EXPECT_EQ(m.topNodes[1], later);
  EXPECT_EQ(m.topNodes[2], mysql);
  EXPECT_EQ(mysql->name, "db");
  EXPECT_FALSE(mysql->radioGroup);
  EXPECT_EQ(walk(m), (std::vector<std::string>{"visit first", "enterRadio web", "visit a", "visit b",
                                               "leaveRadio web", "visit db"}));
}

// The empty radio group is removed and its sub-group stays, now empty. With switch rules only the
// installed php7 remains; it replaces the group under the name "php", php8 leaves the tree, and
// the two-member group stays as it is.
TEST(ShriveledRadioGroupsRemoverTest, EmptyGroupRemovedAndSwitchRulesShrinkOneWalkAtATime) {
  const BuildPtr alpha = makeBuild("alpha");
  ComponentManager m;
  auto sub = std::make_shared<KwSubGroup>("extras", "Extras", alpha);
  sub->children = {radio(alpha, "empty", {})};
  // Switch rules leave only the installed member: replaced like a one-member group.
  auto installed = makeComponent(alpha, "php7", K::INSTALLED);
  auto other = makeComponent(alpha, "php8", K::NOT_INSTALLED);
  auto php = radio(alpha, "php", {other, installed});
  php->hasSwitchRules = true;
  auto two = radio(alpha, "two", {makeComponent(alpha, "x", K::NOT_INSTALLED),
                                  makeComponent(alpha, "y", K::NOT_INSTALLED)});
  m.topNodes = {sub, php, two};
  { ComponentManager::ShriveledRadioGroupsRemover remover(m); m.accept(remover); }

  EXPECT_TRUE(sub->children.empty());  // the sub-group stays, empty
  EXPECT_EQ(installed->name, "php");
  EXPECT_FALSE(other->radioGroup);
  // The member changed places with the first group of the list, the sub-group.
  EXPECT_EQ(walk(m), (std::vector<std::string>{"visit php", "enterSub extras", "leaveSub extras", "enterRadio two",
                                               "visit x", "visit y", "leaveRadio two"}));
  // A group that is no longer in the tree is only logged.
  KwRadioGroup gone("gone", "", alpha);
  // Removing a group that is not in the tree leaves topNodes unchanged.
  edit_components_tree_remove(m, &gone);
  EXPECT_EQ(m.topNodes.size(), 3u);
}
