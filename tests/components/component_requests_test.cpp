// Component requests: marking by name, propagation through radio groups and
// relations, the conflict check, applying change sets product by product,
// needs of selected components and upgrades by class.

#include <gtest/gtest.h>

#include "../foundation/LogCapture.h"
#include "TreeFixture.h"
#include "components/ComponentManager.h"
#include "components/ComponentsChangeset.h"
#include "foundation/Log.h"
#include "foundation/error.h"

using namespace treefixture;
typedef KwComponent K;

namespace {

// Builds a radio group whose text is the name plus " text" and adds the members in the given
// order.
std::shared_ptr<KwRadioGroup> radio(const BuildPtr& build, const std::string& name,
                                    const std::vector<KwComponentPtr>& members) {
  auto g = std::make_shared<KwRadioGroup>(name, name + " text", build);
  for (const auto& m : members) g->addComponent(m);
  return g;
}

// Product alpha: x, y, z, w at top and a radio group "db" {mysql, pgsql};
// the tests give install modes and relations.
struct Tree {
  // Members are initialized in declaration order: alpha must come before the components that use
  // it, and db after mysql and pgsql.
  BuildPtr alpha = makeBuild("alpha");
  ComponentManager m;
  KwComponentPtr x = makeComponent(alpha, "x", K::NOT_INSTALLED);
  KwComponentPtr y = makeComponent(alpha, "y", K::NOT_INSTALLED);
  KwComponentPtr z = makeComponent(alpha, "z", K::NOT_INSTALLED);
  KwComponentPtr w = makeComponent(alpha, "w", K::NOT_INSTALLED);
  KwComponentPtr mysql = makeComponent(alpha, "mysql", K::NOT_INSTALLED);
  KwComponentPtr pgsql = makeComponent(alpha, "pgsql", K::INSTALLED);
  std::shared_ptr<KwRadioGroup> db = radio(alpha, "db", {mysql, pgsql});

  // The manager's visitors walk topNodes, so only these nodes can be found by name.
  Tree() { m.topNodes = {x, y, z, w, db}; }

  // Copies the given requests into a new change set, checks that resolution succeeds or fails as
  // expected, and returns the resolved set for inspection.
  ComponentsChangeset resolved(std::vector<std::pair<KwComponent*, ComponentRequest>> changes, bool expect = true) {
    ComponentsChangeset cs;
    for (auto& c : changes) cs.requests[c.first] = c.second;
    EXPECT_EQ(m.resolveComponents(&cs), expect);
    return cs;
  }
};

// Lists the map in its own order as "name=REQ_X " pairs, with a trailing space after each.
std::string requests(const ComponentsChangeset& cs) {
  std::string out;
  for (const auto& e : cs.requests) out += e.first->name + "=" + componentRequestName(e.second) + " ";
  return out;
}

// The set keeps names sorted, so the output order does not depend on insertion.
std::string names(const std::set<std::string>& s) {
  std::string out;
  for (const auto& n : s) out += n + " ";
  return out;
}

TEST(ResolveComponents, RadioGroupInstallRemovesTheInstalledMemberAsUserChange) {
  Tree t;
  auto cs = t.resolved({{t.mysql.get(), REQ_INSTALL}});
  EXPECT_EQ(requests(cs), "mysql=REQ_INSTALL pgsql=REQ_REMOVE ");
  // Choosing a group member directly makes the switch away from pgsql a user change, so both names
  // are user-requested.
  EXPECT_EQ(names(cs.userRequestedNames), "mysql pgsql ");
}

TEST(ResolveComponents, PropagatedInstallSwitchesRadioMemberImplicitly) {
  Tree t;
  t.x->requires = {"mysql"};
  auto cs = t.resolved({{t.x.get(), REQ_INSTALL}});
  // Here mysql comes in only through x's requirement, so only x is user-requested and the removal
  // of pgsql is implicit.
  EXPECT_EQ(requests(cs), "x=REQ_INSTALL mysql=REQ_INSTALL pgsql=REQ_REMOVE ");
  EXPECT_EQ(names(cs.userRequestedNames), "x ");
  EXPECT_EQ(cs.getImplicitRemoveNames(), std::vector<std::string>{"pgsql"});
}

TEST(ResolveComponents, ConflictRemovesInstalledComponent) {
  Tree t;
  t.y->installMode = K::INSTALLED;
  t.x->conflicts = {"y"};
  auto cs = t.resolved({{t.x.get(), REQ_INSTALL}});
  EXPECT_EQ(requests(cs), "x=REQ_INSTALL y=REQ_REMOVE ");
  EXPECT_EQ(names(cs.userRequestedNames), "x ");
}

TEST(ResolveComponents, ConflictBetweenTwoInstallsIsRefusedWithWarning) {
  Tree t;
  t.x->conflicts = {"y"};
  t.w->installMode = K::INSTALLED;
  LogCapture log;
  // The set holds three changes, so the warning names the first one and "2 more". Resolution
  // returns false because both conflicting sides are being installed.
  auto cs = t.resolved({{t.x.get(), REQ_INSTALL}, {t.y.get(), REQ_INSTALL}, {t.w.get(), REQ_LEAVE}}, false);
  EXPECT_EQ(names(cs.conflictingNames), "x y ");
  EXPECT_NE(log.text().find("Warning: found inter-component dependencies conflict between 'x' (will be installed: 1, "
                            "request = REQ_INSTALL) and 'y' (will be installed: 1, request = REQ_INSTALL) while "
                            "trying to resolve REQ_INSTALL of component 'x' and 2 more change(s)\n"),
            std::string::npos)
      << log.text();
}

TEST(ResolveComponents, RemovalCascadesThroughNeeds) {
  Tree t;
  for (auto c : {t.x, t.y, t.z}) c->installMode = K::INSTALLED;
  t.y->requires = {"x"};
  t.z->requires = {"y"};
  // The removal follows needs in reverse: y needs x and z needs y. Both are removed, and both
  // count as implicit.
  auto cs = t.resolved({{t.x.get(), REQ_REMOVE}});
  EXPECT_EQ(requests(cs), "x=REQ_REMOVE y=REQ_REMOVE z=REQ_REMOVE ");
  EXPECT_EQ(cs.getImplicitRemoveNames(), (std::vector<std::string>{"y", "z"}));
}

TEST(ResolveComponents, InstallCascadesThroughNeeds) {
  Tree t;
  t.x->requires = {"y"};
  t.y->requires = {"z"};
  auto cs = t.resolved({{t.x.get(), REQ_INSTALL}});
  EXPECT_EQ(requests(cs), "x=REQ_INSTALL y=REQ_INSTALL z=REQ_INSTALL ");
}

TEST(ResolveComponents, HardwiredOlderVersionRules) {
  struct Case {
    const char* what;
    K::InstallMode xMode, yMode;
    ComponentRequest xChange, yRequest;
    bool wiredFromX;  // x's hardwired_with names y (else y's names x)
    const char* expected;
  } cases[] = {
      // Upgrading x upgrades y that is kept older and hardwired with x.
      {"upgrade pulls", K::UPGRADABLE, K::UPGRADABLE, REQ_INSTALL, REQ_LEAVE, false, "x=REQ_INSTALL y=REQ_INSTALL "},
      // Keeping x older: an up-to-date y hardwired to it must go.
      {"older removes latest", K::UPGRADABLE, K::INSTALLED, REQ_LEAVE, REQ_LEAVE, true, "x=REQ_LEAVE y=REQ_REMOVE "},
      // ... and a y about to be upgraded stays as it is.
      {"older keeps upgradable", K::UPGRADABLE, K::UPGRADABLE, REQ_LEAVE, REQ_INSTALL, true,
       "x=REQ_LEAVE y=REQ_LEAVE "},
  };
  for (const Case& c : cases) {
    Tree t;
    t.x->installMode = c.xMode;
    t.y->installMode = c.yMode;
    t.y->request = c.yRequest;
    (c.wiredFromX ? t.x : t.y)->hardwired_with = {c.wiredFromX ? "y" : "x"};
    auto cs = t.resolved({{t.x.get(), c.xChange}});
    EXPECT_EQ(requests(cs), c.expected) << c.what;
  }
}

TEST(ResolveComponents, EmptyAndNullChangeSets) {
  Tree t;
  ComponentsChangeset cs;
  // An empty set resolves at once, and applying it leaves x's request at REQ_LEAVE.
  EXPECT_TRUE(t.m.resolveComponents(&cs));
  t.m.applyChangeset(cs);
  EXPECT_EQ(t.x->request, REQ_LEAVE);
  try {
    t.m.resolveComponents(nullptr);
    FAIL();
  } catch (const error& e) {
    EXPECT_EQ(e.errorClass, 3);
    // A null change set is caught by the checked-pointer wrapper as class 3.
    EXPECT_EQ(e.text(), "Try of use NULL pointer: ../common/checked_pointer:47\n");
  }
}

TEST(ResolveAndApply, ConflictsFailNamingTheLogFile) {
  Tree t;
  t.x->conflicts = {"y"};
  t.y->installMode = K::INSTALLED;
  // y is installed, required and asked to stay, so removing it cannot settle the conflict with x.
  t.y->required = true;
  t.y->request = REQ_INSTALL;
  LogCapture log;
  ComponentsChangeset cs;
  cs.requests[t.x.get()] = REQ_INSTALL;
  cs.requests[t.y.get()] = REQ_INSTALL;
  try {
    t.m.resolveAndApply(cs);
    FAIL();
  } catch (const error& e) {
    EXPECT_EQ(e.errorClass, 5);
    EXPECT_EQ(e.text(),
              "Unable to resolve components request mode changeset due to inter-component dependencies. You possibly "
              "need to remove some of the conflicting components. Check '" + Log::fileName() +
                  "' for more details.\n");
  }
  // The failed resolution throws before anything is applied.
  EXPECT_EQ(t.x->request, REQ_LEAVE);  // nothing applied
  try {
    t.x->requires = {"mysql"};
    t.mysql->conflicts = {"x"};
    // A single request change is resolved too. Its failure message names the component by full
    // name.
    t.m.changeComponentRequest(t.x.get(), REQ_INSTALL);
    FAIL();
  } catch (const error& e) {
    EXPECT_EQ(e.errorClass, 5);
    EXPECT_EQ(e.text(), "Unable to change state for alpha/x due to inter-component dependencies. Check '" +
                            Log::fileName() + "' for more details.\n");
  }
}

// Entries of every product are applied. Entries whose product has nodes but no matching name are
// reported in one warning per product.
TEST(ApplyChangeset, AppliesEveryProductAndWarnsMissingNamesOnceSorted) {
  Tree t;
  BuildPtr beta = makeBuild("beta");
  auto betaX = makeComponent(beta, "x", K::NOT_INSTALLED);
  auto betaGhostB = makeComponent(beta, "zghost", K::NOT_INSTALLED);  // not in the tree
  auto betaGhostA = makeComponent(beta, "aghost", K::NOT_INSTALLED);
  t.m.topNodes.push_back(betaX);
  ComponentsChangeset cs;
  cs.requests[t.x.get()] = REQ_INSTALL;
  cs.requests[t.pgsql.get()] = REQ_REMOVE;
  cs.requests[betaX.get()] = REQ_INSTALL;
  cs.requests[betaGhostB.get()] = REQ_INSTALL;
  cs.requests[betaGhostA.get()] = REQ_INSTALL;
  LogCapture log;
  t.m.applyChangeset(cs);
  EXPECT_EQ(t.x->request, REQ_INSTALL);
  // Applying a user change also marks the component directly selected.
  EXPECT_TRUE(t.x->isDirectlySelected());
  EXPECT_EQ(t.pgsql->request, REQ_REMOVE);
  EXPECT_EQ(betaX->request, REQ_INSTALL);
  // Missing names are sorted, follow two spaces, and are reported once, even though they were
  // added out of order.
  const std::string warning = "Warning: following component(s) not found in product beta:  'aghost' 'zghost'\n";
  const std::string text = log.text();
  EXPECT_NE(text.find(warning), std::string::npos) << text;
  EXPECT_EQ(text.find(warning), text.rfind(warning));
  EXPECT_EQ(text.find("not found in product alpha"), std::string::npos);
}

// Marking by name adjusts the asked request to the install mode: installing an up-to-date
// component becomes REQ_LEAVE, and removing an absent one also becomes REQ_LEAVE. An ERROR
// component is skipped with a log line and keeps REQ_UNSPECIFIED.
TEST(MarkSpecifiedNames, RequestsByName) {
  struct Case {
    K::InstallMode mode;
    ComponentRequest asked, expected;
  } cases[] = {
      {K::INSTALLED, REQ_INSTALL, REQ_LEAVE},      {K::UPGRADABLE, REQ_INSTALL, REQ_INSTALL},
      {K::NOT_INSTALLED, REQ_REMOVE, REQ_LEAVE},   {K::INSTALLED, REQ_REMOVE, REQ_REMOVE},
      {K::NOT_INSTALLED, REQ_INSTALL, REQ_INSTALL}, {K::ERROR, REQ_INSTALL, REQ_UNSPECIFIED},
  };
  for (const Case& c : cases) {
    Tree t;
    t.x->installMode = c.mode;
    t.x->request = REQ_UNSPECIFIED;
    LogCapture log;
    {
      ComponentManager::MarkSpecifiedNamesComponents mark(t.m, "alpha", {"x"}, c.asked);
      t.m.accept(mark);
    }
    EXPECT_EQ(t.x->request, c.expected) << c.mode << " " << c.asked;
    if (c.mode == K::ERROR) { EXPECT_NE(log.text().find(" skip component x: not available"), std::string::npos); }
  }
}

TEST(MarkSpecifiedNames, RadioGroupsAndOtherProducts) {
  Tree t;
  t.pgsql->installMode = K::NOT_INSTALLED;
  t.db->defaultName = "pgsql";
  LogCapture log;
  {
    // An empty product name targets the tree's own product. Removing a group with no installed
    // member changes nothing.
    ComponentManager::MarkSpecifiedNamesComponents remove(t.m, "", {"db"}, REQ_REMOVE);
    t.m.accept(remove);
  }
  EXPECT_EQ(t.mysql->request, REQ_LEAVE);
  EXPECT_EQ(t.pgsql->request, REQ_LEAVE);
  {
    ComponentManager::MarkSpecifiedNamesComponents install(t.m, "", {"db"}, REQ_INSTALL);
    // Installing a group by name requests its default member without marking it directly selected.
    t.m.accept(install);
  }
  EXPECT_EQ(t.pgsql->request, REQ_INSTALL);
  EXPECT_FALSE(t.pgsql->isDirectlySelected());
  {
    // Names asked for in a product absent from the tree change nothing there and are warned in
    // sorted order.
    ComponentManager::MarkSpecifiedNamesComponents other(t.m, "beta", {"x", "db"}, REQ_INSTALL);
    t.m.accept(other);
  }
  EXPECT_EQ(t.x->request, REQ_LEAVE);
  EXPECT_NE(log.text().find("Warning: following component(s) not found in product beta:  'db' 'x'\n"),
            std::string::npos);
}

TEST(CheckRadioGroups, RefusesSecondSelectedMember) {
  Tree t;
  // pgsql is directly selected, so asking to install mysql would select two members of one group.
  t.pgsql->markDirectlySelected();
  ComponentsChangeset cs;
  cs.requests[t.mysql.get()] = REQ_INSTALL;
  try {
    t.m.checkRadioGroups(cs);
    FAIL();
  } catch (const error& e) {
    EXPECT_EQ(e.errorClass, 5);
    EXPECT_EQ(e.text(),
              "Components mysql and pgsql belong to the same radiogroup and can not be selected simultaneously.\n");
  }
  cs.requests[t.mysql.get()] = REQ_REMOVE;
  // Removing the other member does not select it, so the check passes.
  EXPECT_NO_THROW(t.m.checkRadioGroups(cs));
}

TEST(MarkNeed, SelectedAndRequiredComponentsPullWhatTheyNeed) {
  Tree t;
  t.x->requires = {"y"};
  t.y->requires = {"z"};
  t.x->request = REQ_INSTALL;
  // The check list follows requirements transitively, from x to y and then to z.
  EXPECT_EQ(t.m.getComponentsForCheckWith(t.x.get()), (std::vector<std::string>{"y", "z"}));
  ComponentManager::MarkNeedForRequired required(&t.m);
  // No component is required, so this pass pulls nothing in.
  t.m.accept(required);
  EXPECT_EQ(t.y->request, REQ_LEAVE);
  ComponentManager::MarkNeedForChecked checked(&t.m);
  // x asks to be installed, so its direct and indirect needs are installed. The unrelated w keeps
  // REQ_LEAVE.
  t.m.accept(checked);
  EXPECT_EQ(t.y->request, REQ_INSTALL);
  EXPECT_EQ(t.z->request, REQ_INSTALL);
  EXPECT_EQ(t.w->request, REQ_LEAVE);
}

TEST(MarkComponentsForUpgrade, UpgradesInstalledComponentsOfTheClasses) {
  Tree t;
  t.x->installMode = t.y->installMode = t.z->installMode = K::UPGRADABLE;
  t.x->classes = {"web"};
  t.y->classes = {"mail"};
  t.z->classes = {"web"};
  t.z->legacy = true;
  // Collected during the visit and set by apply, upgrades go only to non-legacy upgradable
  // components of a listed class. A class with no member, like "dns", is harmless.
  ComponentManager::MarkComponentsForUpgrade upgrade({"web", "dns"});
  t.m.accept(upgrade);
  upgrade.apply(t.m);
  EXPECT_EQ(t.x->request, REQ_INSTALL);
  EXPECT_EQ(t.y->request, REQ_LEAVE);
  EXPECT_EQ(t.z->request, REQ_LEAVE);
  // An empty class list upgrades every eligible component, so y is upgraded now.
  ComponentManager::MarkComponentsForUpgrade all({});
  t.m.accept(all);
  all.apply(t.m);
  EXPECT_EQ(t.y->request, REQ_INSTALL);
}

}  // namespace
