// Component nodes and the change set: marks, texts, install modes, state
// predicates, requests, relations and radio-group rules.

#include <gtest/gtest.h>

#include "TreeFixture.h"
#include "components/ComponentsChangeset.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "packages/DebPackage.h"
#include "packages/RPMPackage.h"

using namespace treefixture;
typedef KwComponent K;

namespace {

// Runs f and expects it to throw an error of class 3. It returns the text between the first space
// after "rev." and the next comma, which the tests compare with a source file name such as
// "KwComponent.cpp". If f does not throw, the test fails and the result is an empty string, which
// matches no expected file name.
std::string internalErrorUnit(const std::function<void()>& f) {
  try {
    f();
  } catch (const error& e) {
    EXPECT_EQ(e.errorClass, 3);
    const std::string text = e.text();
    const size_t at = text.find(" ", text.find("rev."));
    return text.substr(at + 1, text.find(",", at) - at - 1);
  }
  ADD_FAILURE() << "no error";
  return "";
}

}  // namespace

// The request decides the mark first. REQ_REMOVE gives 'X' whatever the install mode, even
// NOT_CHECKED. Only for REQ_INSTALL and REQ_LEAVE is the install mode consulted, and a pending
// micro-update turns an INSTALLED component into an upgradable one.
TEST(KwComponentTest, MarksFollowRequestThenInstallMode) {
  struct Row {
    ComponentRequest request;
    K::InstallMode mode;
    bool microUpdate;
    char mark;
  } rows[] = {
      {REQ_REMOVE, K::NOT_CHECKED, false, 'X'},  // no install mode needed
      {REQ_REMOVE, K::INSTALLED, false, 'X'},
      {REQ_INSTALL, K::INSTALLED, false, '='},
      {REQ_INSTALL, K::ERROR, false, '!'},
      {REQ_INSTALL, K::NOT_INSTALLED, false, '*'},
      {REQ_INSTALL, K::UPGRADABLE, false, '*'},
      {REQ_INSTALL, K::INSTALLED, true, '*'},  // pending micro-update: upgradable
      {REQ_LEAVE, K::INSTALLED, false, '='},
      {REQ_LEAVE, K::INSTALLED, true, ' '},
      {REQ_LEAVE, K::ERROR, false, '!'},
      {REQ_UNSPECIFIED, K::NOT_INSTALLED, false, ' '},
      {REQ_UNSPECIFIED, K::UPGRADABLE, false, ' '},
  };
  const BuildPtr build = makeBuild("alpha");
  for (const Row& r : rows) {
    auto c = makeComponent(build, "mail", r.mode, r.request);
    c->microUpdateAvailable = r.microUpdate;
    // Streaming the row's request, mode and micro-update flag names the failing row in the gtest
    // message.
    EXPECT_EQ(c->getMark(), r.mark) << r.request << "/" << r.mode << "/" << r.microUpdate;
  }
  // Unlike REQ_REMOVE, REQ_INSTALL needs the install mode, so an unchecked component raises an
  // internal error from KwComponent.cpp instead of returning a mark.
  auto unchecked = makeComponent(build, "mail", K::NOT_CHECKED, REQ_INSTALL);
  EXPECT_EQ(internalErrorUnit([&] { unchecked->getMark(); }), "KwComponent.cpp");
}

// Each expected string has one '0' or '1' per predicate, in the order listed above. For example,
// NOT_INSTALLED with REQ_INSTALL gives "0101100": to install, will remain installed and will be
// latest. INSTALLED with REQ_INSTALL is not "to install" because it is already up to date, and
// ERROR with REQ_INSTALL gives all zeros.
TEST(KwComponentTest, StatePredicatesTable) {
  // isInstalled, isToInstall, isToRemove, willRemainInstalled, willBeLatest, isKeptOlder, willBeAbsent
  struct Row {
    K::InstallMode mode;
    bool microUpdate;
    ComponentRequest request;
    std::string expected;
  } rows[] = {
      {K::NOT_INSTALLED, false, REQ_LEAVE, "0000001"},  {K::NOT_INSTALLED, false, REQ_INSTALL, "0101100"},
      {K::NOT_INSTALLED, false, REQ_REMOVE, "0000001"}, {K::UPGRADABLE, false, REQ_LEAVE, "1001010"},
      {K::UPGRADABLE, false, REQ_INSTALL, "1101100"},   {K::UPGRADABLE, false, REQ_REMOVE, "1010001"},
      {K::INSTALLED, false, REQ_LEAVE, "1001100"},      {K::INSTALLED, false, REQ_INSTALL, "1001100"},
      {K::INSTALLED, false, REQ_REMOVE, "1010001"},     {K::INSTALLED, true, REQ_LEAVE, "1001010"},
      {K::ERROR, false, REQ_INSTALL, "0000000"},        {K::ERROR, false, REQ_LEAVE, "0000001"},
  };
  const BuildPtr build = makeBuild("alpha");
  for (const Row& r : rows) {
    auto c = makeComponent(build, "c", r.mode, r.request);
    c->microUpdateAvailable = r.microUpdate;
    std::string got;
    // The initializer list calls the predicates in the same order as the columns, so the character
    // positions line up with the comment above.
    for (bool b : {c->isInstalled(), c->isToInstall(), c->isToRemove(), c->willRemainInstalled(), c->willBeLatest(),
                   c->isKeptOlder(), c->willBeAbsent()})
      got += b ? '1' : '0';
    EXPECT_EQ(got, r.expected) << r.mode << "/" << r.microUpdate << "/" << r.request;
  }
}

TEST(KwComponentTest, InstallModeNamesAndErrors) {
  const BuildPtr build = makeBuild("alpha");
  const std::pair<K::InstallMode, const char*> names[] = {
      {K::NOT_INSTALLED, "install"}, {K::UPGRADABLE, "upgrade"}, {K::INSTALLED, "up2date"}, {K::ERROR, "error"}};
  // Each checked install mode maps to one fixed name. INSTALLED without a micro-update reads
  // "up2date".
  for (const auto& n : names) EXPECT_EQ(makeComponent(build, "c", n.first)->getInstallModeName(), n.second);
  auto micro = makeComponent(build, "c", K::INSTALLED);
  // Setting the micro-update on the component also sets the flag on its build's release, and the
  // mode name becomes "upgrade" although the mode stays INSTALLED.
  micro->setMicroUpdateAvailable();
  EXPECT_EQ(micro->getInstallModeName(), "upgrade");
  EXPECT_TRUE(build->getRelease()->microUpdateAvailable);

  try {
    // The static overload takes a raw value. A value outside the known modes throws class 3 with
    // the err_unkn_comp_status message followed by a newline.
    K::getInstallModeName(7);
    FAIL();
  } catch (const error& e) {
    EXPECT_EQ(e.errorClass, 3);
    EXPECT_EQ(e.text(), Messages::getMessage("err_unkn_comp_status") + "\n");
  }
  // A component made without an install mode cannot report one and raises an internal error.
  EXPECT_EQ(internalErrorUnit([&] { makeComponent(build, "c")->getInstallMode(); }), "KwComponent.cpp");
  // Constructing a component with a null build is refused by the constructor itself.
  EXPECT_EQ(internalErrorUnit([&] { K(nullptr, "c", "", "", {}); }), "KwComponent.cpp");
  // The full name joins the build's product id and the component name with '/'. When the product
  // id is empty, only the name is used.
  EXPECT_EQ(makeComponent(build, "mail")->getFullName(), "alpha/mail");
  EXPECT_EQ(makeComponent(makeBuild(""), "mail")->getFullName(), "mail");
}

// Each row applies one request operation to a fresh component. A refused operation throws and
// leaves the request unchanged. An accepted one sets `after`, and a remove that is already
// REQ_REMOVE is accepted as a no-op.
TEST(KwComponentTest, RequestOperationsRefuseWhatModeOrRequiredForbid) {
  const BuildPtr build = makeBuild("alpha");
  // The op strings "install", "leave" and "remove" select the operation; any other string falls
  // through to requestRemove.
  struct Row {
    const char* op;
    K::InstallMode mode;
    bool required;
    ComponentRequest before;
    const char* refusal;  // message key, or "" when accepted
    ComponentRequest after;
  } rows[] = {
      {"install", K::ERROR, false, REQ_LEAVE, "err_comp_notavail", REQ_LEAVE},
      {"install", K::UPGRADABLE, false, REQ_LEAVE, "", REQ_INSTALL},
      {"leave", K::NOT_INSTALLED, true, REQ_INSTALL, "err_comp_required", REQ_INSTALL},
      {"leave", K::INSTALLED, true, REQ_INSTALL, "", REQ_LEAVE},
      {"leave", K::ERROR, false, REQ_INSTALL, "", REQ_LEAVE},
      {"remove", K::ERROR, false, REQ_LEAVE, "err_comp_notavail", REQ_LEAVE},
      {"remove", K::INSTALLED, true, REQ_INSTALL, "err_comprem_required", REQ_INSTALL},
      {"remove", K::INSTALLED, true, REQ_REMOVE, "", REQ_REMOVE},
      {"remove", K::NOT_INSTALLED, true, REQ_INSTALL, "", REQ_REMOVE},
  };
  for (const Row& r : rows) {
    auto c = makeComponent(build, "mail", r.mode, r.before);
    c->required = r.required;
    std::string refusal;
    int errorClass = 0;
    try {
      if (std::string(r.op) == "install")
        c->requestInstall();
      else if (std::string(r.op) == "leave")
        c->requestLeave();
      else
        c->requestRemove();
    } catch (const error& e) {
      refusal = e.text();
      errorClass = e.errorClass;
    }
    SCOPED_TRACE(std::string(r.op) + " " + r.refusal);
    // A non-empty message key marks a row where the operation must be refused.
    if (*r.refusal) {
      std::string expected = Messages::getMessage(r.refusal);
      // The message text has a %s placeholder, and only its first occurrence is filled with the
      // full name "alpha/mail".
      expected.replace(expected.find("%s"), 2, "alpha/mail");
      EXPECT_EQ(refusal, expected + "\n");
      // Refusals because the component is not available carry class 1. Refusals because it is
      // required carry class 2.
      EXPECT_EQ(errorClass, std::string(r.refusal) == "err_comp_notavail" ? 1 : 2);
    } else {
      EXPECT_EQ(refusal, "");
    }
    EXPECT_EQ(c->request, r.after);
  }
}

// An empty component environment fits any system, and "dedicated" fits only an empty system
// environment. A named environment fits only the same name, so "qv" does not fit an empty system
// and "other" fits nothing shown here.
TEST(KwComponentTest, EnvironmentMatch) {
  struct Row {
    const char* component;
    const char* system;
    bool compatible;
  } rows[] = {{"", "", true},         {"", "qv", true},       {"dedicated", "", true},
              {"dedicated", "qv", false}, {"qv", "", false},   {"qv", "qv", true},
              {"zozoz", "zozoz", true}, {"zozoz", "qv", false}, {"other", "", false}};
  for (const Row& r : rows)
    EXPECT_EQ(K::isEnvironmentCompatible(r.component, r.system), r.compatible) << r.component << "/" << r.system;
}

TEST(KwComponentTest, PackageKindNeedsAPackage) {
  const BuildPtr build = makeBuild("alpha");
  auto c = makeComponent(build, "web");
  // With no packages the kind cannot be told, so isRPM throws class 1 with a message naming the
  // component.
  try {
    c->isRPM();
    FAIL();
  } catch (const error& e) {
    EXPECT_EQ(e.errorClass, 1);
    EXPECT_NE(e.text().find("web"), std::string::npos);
  }
  RPMPackage rpm("httpd", "2.4-1");
  // The vector stores a raw pointer to the stack package, which lives until the end of the test
  // body.
  c->packages.push_back(&rpm);
  EXPECT_TRUE(c->isRPM());
  EXPECT_FALSE(c->isDebian());
}

// Each set contributes its second list and then its first; the third list ("cap") is not reported.
// Names are appended after what the vector already holds, so the result here is earlier, n1, p1,
// x/p2 and then p3 from the second set.
TEST(KwComponentTest, KeyPackageNamesNegativeThenPositivePerSet) {
  Component::KeypackagesSet a{{"p1", "x/p2"}, {"n1"}, {"cap"}}, b{{"p3"}, {}, {}};
  auto c = makeComponent(makeBuild("alpha"), "c", K::NOT_CHECKED, REQ_LEAVE, {a, b});
  std::vector<std::string> names{"earlier"};
  c->getKeyPackageNames(names);
  EXPECT_EQ(names, (std::vector<std::string>{"earlier", "n1", "p1", "x/p2", "p3"}));
}

TEST(KwComponentTest, RelationsStayWithinAProduct) {
  const BuildPtr alpha = makeBuild("alpha"), beta = makeBuild("beta");
  auto web = makeComponent(alpha, "web", K::INSTALLED);
  auto php = makeComponent(alpha, "php", K::NOT_INSTALLED);
  auto otherPhp = makeComponent(beta, "php", K::NOT_INSTALLED);
  web->requires = {"php"};
  web->conflicts = {"php"};
  ComponentsChangeset cs;
  // Relations are matched by name only inside the same product, so beta's "php" is neither needed
  // nor conflicting although the name matches.
  EXPECT_TRUE(web->needs(php.get(), &cs));
  // The conflict is seen from both sides: php reports a conflict with web although only web lists
  // it.
  EXPECT_TRUE(php->conflictsWith(web.get()));
  EXPECT_FALSE(web->needs(otherPhp.get(), &cs));
  EXPECT_FALSE(web->conflictsWith(otherPhp.get()));

  // Hardwired: an upgradable other that stays older holds this one back.
  auto lib = makeComponent(alpha, "lib", K::UPGRADABLE);
  // The hardwired link is listed on lib but queried from web. While lib stays older, the link also
  // counts as a need.
  lib->hardwired_with = {"web"};
  EXPECT_TRUE(web->isHardwiredWithOlder(lib.get(), &cs));
  EXPECT_TRUE(web->needs(lib.get(), &cs));
  // Once the change set asks to install lib, it is no longer kept older, so the hold goes away.
  cs.requests[lib.get()] = REQ_INSTALL;
  EXPECT_FALSE(web->isHardwiredWithOlder(lib.get(), &cs));
}

TEST(KwComponentTest, RequiringARadioGroupByName) {
  const BuildPtr build = makeBuild("alpha");
  auto group = std::make_shared<KwRadioGroup>("db", "Database", build);
  auto mysql = makeComponent(build, "mysql", K::INSTALLED);
  auto pgsql = makeComponent(build, "pgsql", K::NOT_INSTALLED);
  group->addComponent(mysql);
  group->addComponent(pgsql);
  group->defaultName = "pgsql";
  auto app = makeComponent(build, "app", K::NOT_INSTALLED);
  // Requiring a radio group by name makes its members the needed components.
  app->requires = {"db"};

  ComponentsChangeset cs;
  cs.requests[mysql.get()] = REQ_REMOVE;  // no member selected any more
  // With the installed member being removed and no member selected, both the leaving member and
  // the group's default count as needed.
  EXPECT_TRUE(app->needs(mysql.get(), &cs));  // installed member being removed
  EXPECT_TRUE(app->needs(pgsql.get(), &cs));  // the default member
  cs.requests[pgsql.get()] = REQ_INSTALL;     // a member is selected: no pull
  EXPECT_FALSE(app->needs(mysql.get(), &cs));
}

TEST(KwRadioGroupTest, SelectedAndDefaultSkipLegacyMembers) {
  const BuildPtr build = makeBuild("alpha");
  KwRadioGroup group("db", "Database", build);
  auto old = makeComponent(build, "old", K::INSTALLED);
  auto a = makeComponent(build, "a", K::NOT_INSTALLED);
  auto b = makeComponent(build, "b", K::NOT_INSTALLED);
  old->legacy = true;
  for (auto& c : {old, a, b}) group.addComponent(c);
  // addComponent sets the member's back pointer to the group.
  EXPECT_EQ(a->radioGroup.get(), &group);

  group.defaultName = "old";  // a legacy member is never the default
  // The default name points at a legacy member, so the first non-legacy member, a, is returned
  // instead.
  EXPECT_EQ(group.getDefault(), a.get());
  group.defaultName = "b";
  EXPECT_EQ(group.getDefault(), b.get());
  ComponentsChangeset cs;
  // Only the installed member counts as selected without a request, and it is legacy, so nothing
  // is selected.
  EXPECT_EQ(group.getSelected(&cs), nullptr);  // the installed member is legacy
  cs.requests[b.get()] = REQ_INSTALL;
  EXPECT_EQ(group.getSelected(&cs), b.get());
  // Without a change set argument, the process-wide set is used. It holds no requests, so the
  // result falls back to the default, b.
  EXPECT_EQ(group.getSelectedOrDefault(), b.get());  // process-wide set is empty: default

  KwRadioGroup legacyOnly("x", "", build);
  legacyOnly.addComponent(old);
  // With no non-legacy member there is no default at all, which is an internal error, while the
  // group's mark is still a blank.
  EXPECT_EQ(internalErrorUnit([&] { legacyOnly.getDefault(); }), "KwRadioGroup.cpp");
  EXPECT_EQ(legacyOnly.getMark(), ' ');
}

TEST(KwRadioGroupTest, SwitchRulesDropDisallowedMembers) {
  const BuildPtr build = makeBuild("alpha");
  // Each group has b as its only possibly installed member and switch rules switched on. Member
  // order is a, b, c, d.
  auto make = [&](K::InstallMode installedMode) {
    auto group = std::make_shared<KwRadioGroup>("db", "", build);
    group->addComponent(makeComponent(build, "a", K::NOT_INSTALLED));
    group->addComponent(makeComponent(build, "b", installedMode));
    group->addComponent(makeComponent(build, "c", K::NOT_INSTALLED));
    group->addComponent(makeComponent(build, "d", K::NOT_INSTALLED));
    group->hasSwitchRules = true;
    return group;
  };
  auto names = [](const KwRadioGroup& g) {
    std::string s;
    for (const KwComponent* m : g.members) s += m->name;
    return s;
  };
  // Switch rules constrain only moves away from an installed member, so a group where b is not
  // installed keeps all members.
  auto none = make(K::NOT_INSTALLED);  // no installed member: all kept
  none->drop_not_allowed_switches();
  EXPECT_EQ(names(*none), "abcd");

  auto allowed = make(K::UPGRADABLE);
  // Allowed switches are directional, from the installed member b to d.
  allowed->addAllowedSwitch("b", "d");
  allowed->addAllowedSwitch("d", "a");  // wrong direction: does not allow b -> a
  // The pointer is taken before dropping, because dropping rewrites the members list.
  KwComponent* a = allowed->members[0];
  allowed->drop_not_allowed_switches();
  // Members the installed one may not switch to are removed, while b itself and d stay in their
  // original order. A dropped member's group pointer is cleared.
  EXPECT_EQ(names(*allowed), "bd");
  EXPECT_FALSE(a->radioGroup);

  auto rulesOff = make(K::INSTALLED);
  rulesOff->hasSwitchRules = false;
  // With rules off, nothing is dropped even when a member is installed.
  rulesOff->drop_not_allowed_switches();
  EXPECT_EQ(names(*rulesOff), "abcd");
}

TEST(KwSubGroupTest, MarkAndTextFromChildren) {
  const BuildPtr build = makeBuild("alpha");
  KwSubGroup group("tools", "Tools", build);
  // An empty subgroup shows a blank mark and counts 0 of 0.
  EXPECT_EQ(group.getMark(), ' ');
  EXPECT_EQ(group.getText(), "<+> Tools // 0 of 0 components selected");
  EXPECT_TRUE(group.isEmpty());
  group.children.push_back(makeComponent(build, "a", K::NOT_INSTALLED, REQ_INSTALL));
  group.children.push_back(makeComponent(build, "b", K::NOT_INSTALLED, REQ_INSTALL));
  // When every child is selected, the mark is '*'.
  EXPECT_EQ(group.getMark(), '*');
  group.children.push_back(makeComponent(build, "c", K::INSTALLED));
  group.children.push_back(makeComponent(build, "d", K::NOT_INSTALLED));
  // A partial selection shows '.'. The installed child with no change request counts as selected,
  // so the four children give "3 of 4" with only d unselected.
  EXPECT_EQ(group.getMark(), '.');
  EXPECT_EQ(group.getText(), "<+> Tools // 3 of 4 components selected");
  // The product id comes from the build the subgroup was created with.
  EXPECT_EQ(group.getProductId(), "alpha");
}

// Each row tests the change set's view of one component; each character follows the order in the
// comment above.
TEST(ComponentsChangesetTest, PredicatesTable) {
  // willBeInstalled, willBeInstalledNew, willBeInstalledOlder, willBeNotInstalled
  struct Row {
    // When held, the map's request replaces the component's own request entirely. A held
    // REQ_UNSPECIFIED gives all zeros instead of falling back to the component's REQ_INSTALL. Only
    // unheld components fall back to their own request.
    bool held;
    ComponentRequest held_request;  // the map's request, when held
    K::InstallMode mode;
    bool microUpdate;
    ComponentRequest own;  // the component's own request
    std::string expected;
  } rows[] = {
      {true, REQ_INSTALL, K::ERROR, false, REQ_LEAVE, "0000"},
      {true, REQ_INSTALL, K::UPGRADABLE, false, REQ_LEAVE, "1100"},
      {true, REQ_LEAVE, K::UPGRADABLE, false, REQ_INSTALL, "1010"},
      {true, REQ_LEAVE, K::INSTALLED, true, REQ_LEAVE, "1010"},  // pending micro-update: older
      {true, REQ_LEAVE, K::INSTALLED, false, REQ_LEAVE, "1100"},
      {true, REQ_LEAVE, K::NOT_INSTALLED, false, REQ_INSTALL, "0001"},
      {true, REQ_REMOVE, K::INSTALLED, false, REQ_LEAVE, "0001"},
      {true, REQ_UNSPECIFIED, K::INSTALLED, false, REQ_INSTALL, "0000"},
      {false, REQ_UNSPECIFIED, K::INSTALLED, false, REQ_REMOVE, "0001"},
      {false, REQ_UNSPECIFIED, K::NOT_INSTALLED, false, REQ_REMOVE, "0001"},
      {false, REQ_UNSPECIFIED, K::UPGRADABLE, false, REQ_LEAVE, "1010"},
      {false, REQ_UNSPECIFIED, K::NOT_INSTALLED, false, REQ_INSTALL, "1100"},
  };
  const BuildPtr build = makeBuild("alpha");
  for (const Row& r : rows) {
    auto c = makeComponent(build, "c", r.mode, r.own);
    c->microUpdateAvailable = r.microUpdate;
    ComponentsChangeset cs;
    if (r.held) cs.requests[c.get()] = r.held_request;
    // A component that is not in the map reports REQ_UNSPECIFIED from getRequest, even though the
    // predicates then use its own request.
    EXPECT_EQ(cs.getRequest(c.get()), r.held ? r.held_request : REQ_UNSPECIFIED);
    std::string got;
    for (bool b : {cs.willBeInstalled(c.get()), cs.willBeInstalledNew(c.get()), cs.willBeInstalledOlder(c.get()),
                   cs.willBeNotInstalled(c.get())})
      got += b ? '1' : '0';
    EXPECT_EQ(got, r.expected) << r.held << "/" << r.held_request << "/" << r.mode << "/" << r.own;
  }
  ComponentsChangeset cs;
  // A null component is an internal error for the predicates, but isUserRequested simply answers
  // false.
  EXPECT_EQ(internalErrorUnit([&] { cs.willBeInstalled(nullptr); }), "ComponentsChangeset.cpp");
  EXPECT_FALSE(cs.isUserRequested(nullptr));
}

TEST(ComponentsChangesetTest, NameListsAndImplicitChanges) {
  ComponentsChangeset empty;
  // A fresh change set has no implicit changes and no denied implicit removals.
  EXPECT_FALSE(empty.hasImplicitChanges());
  EXPECT_TRUE(empty.getDeniedImplicitRemovals().empty());

  const BuildPtr alpha = makeBuild("alpha"), beta = makeBuild("beta");
  auto alphaBase = makeComponent(alpha, "base", K::INSTALLED);
  auto betaBase = makeComponent(beta, "base", K::INSTALLED);
  auto mail = makeComponent(alpha, "mail", K::INSTALLED);
  auto dns = makeComponent(alpha, "dns", K::NOT_INSTALLED);
  auto web = makeComponent(alpha, "web", K::INSTALLED);
  mail->deny_implicit_removal = true;
  alphaBase->deny_implicit_removal = true;
  ComponentsChangeset cs;
  // Entered out of creation order: the map orders by creation.
  cs.requests[web.get()] = REQ_LEAVE;
  cs.requests[mail.get()] = REQ_REMOVE;
  cs.requests[betaBase.get()] = REQ_REMOVE;
  cs.requests[alphaBase.get()] = REQ_REMOVE;
  cs.requests[dns.get()] = REQ_INSTALL;
  cs.userRequestedNames = {"base", "dns"};
  cs.conflictingNames = {"web"};

  // Remove names are short names in map order, with duplicates kept, so both products' "base"
  // appear.
  EXPECT_EQ(cs.getRemoveNames(), (std::vector<std::string>{"base", "base", "mail"}));
  EXPECT_EQ(cs.getImplicitRemoveNames(), (std::vector<std::string>{"base", "mail"}));
  EXPECT_TRUE(cs.getImplicitInstallNames().empty());
  // Only the REQ_LEAVE entry appears among implicit leaves, and no REQ_INSTALL entry is reported
  // as an implicit install.
  EXPECT_EQ(cs.getImplicitLeaveNames(), (std::vector<std::string>{"web"}));
  EXPECT_TRUE(cs.hasImplicitChanges());
  EXPECT_TRUE(cs.isConflicting(web.get()));
  // User-requested names are matched by short name, so beta's "base" counts as user-requested too.
  EXPECT_TRUE(cs.isUserRequested(betaBase.get()));  // by name
  // Only mail is denied. alphaBase also denies implicit removal, but "base" is a user-requested
  // name.
  EXPECT_EQ(cs.getDeniedImplicitRemovals(), (std::vector<const KwComponent*>{mail.get()}));

  ComponentsChangeset onlyUser;
  onlyUser.requests[dns.get()] = REQ_INSTALL;
  onlyUser.userRequestedNames = {"dns"};
  // Its only entry is user-requested, so nothing counts as implicit.
  EXPECT_FALSE(onlyUser.hasImplicitChanges());
  // instance returns the pointer it is given. With no argument or a null pointer, it returns the
  // same process-wide change set.
  EXPECT_EQ(ComponentsChangeset::instance(&onlyUser), &onlyUser);
  EXPECT_EQ(ComponentsChangeset::instance(), ComponentsChangeset::instance(nullptr));
}

TEST(ComponentRequestTest, Names) {
  EXPECT_STREQ(componentRequestName(REQ_UNSPECIFIED), "REQ_UNSPECIFIED");
  EXPECT_STREQ(componentRequestName(REQ_LEAVE), "REQ_LEAVE");
  EXPECT_STREQ(componentRequestName(REQ_INSTALL), "REQ_INSTALL");
  EXPECT_STREQ(componentRequestName(REQ_REMOVE), "REQ_REMOVE");
  // A value outside the enum yields "REQ_UNKNOWN" rather than failing.
  EXPECT_STREQ(componentRequestName(static_cast<ComponentRequest>(9)), "REQ_UNKNOWN");
}
