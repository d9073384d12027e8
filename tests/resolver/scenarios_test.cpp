// Resolution scenarios over small cache-text fixtures: the result list, the
// error and its class, and the log line that shows the deciding rule.

#include <gtest/gtest.h>

#include "../foundation/LogCapture.h"
#include "ResolverHarness.h"
#include "messages/Messages.h"

using harness::Case;
using harness::rec;
using harness::req;
using harness::reqArch;
using harness::reqLevel;

namespace {

// Options with upgradeSystemPackages set, under which the newest version of a name is preferred to
// the installed one, as the zlib cases show.
PkgManager::Options upgradeOptions() {
  PkgManager::Options o;
  o.upgradeSystemPackages = true;
  return o;
}

// Each Case gives, in order: a description, installed records, build records, update records, the
// request, whether resolution succeeds, the expected result list or error text, the error class (0
// on success) and a log line that shows the deciding rule.
std::vector<Case> cases() {
  const std::string badDeps = Messages::getMessage("err_bad_deps");
  // In "a tie on level 1 waits for level 2", postfix and exim both provide mta and neither is
  // listed yet; exim needs nothing while postfix needs libdb, so exim wins and libdb never enters
  // the result. In the zlib cases, the installed 1.0-1 beats 2.0-1 on directory priority unless
  // upgradeSystemPackages is set, when version decides.
  return {
      {"one provider is appended",
       "", rec("app 1.0-1", {"R:lib"}) + rec("lib 2-1"), "", req({"app"}), true,
       "app-1.0-1.x86_64 lib-2-1.x86_64", 0, "package lib-2-1.x86_64 is scheduled for addition to necessaryList"},
      {"an installed provider stands in the list and is not examined",
       rec("libc 2.36-1", {"P:libc.so.6", "R:nothing-needed"}), rec("app 1.0-1", {"R:libc.so.6"}), "", req({"app"}),
       true, "app-1.0-1.x86_64 libc-2.36-1.x86_64", 0, "function return [findRequiredFor libc-2.36-1.x86_64]"},
      {"two resolver entries of one package: appended once",
       "", rec("app 1.0-1", {"R:cap"}) + rec("lib 1-1", {"P:cap", "P:cap"}), "", req({"app"}), true,
       "app-1.0-1.x86_64 lib-1-1.x86_64", 0, "lib-1-1.x86_64 is already in list, skip."},
      {"same name, nothing to choose by: the first listed wins by index",
       "", rec("app 1-1", {"R:foo"}) + rec("foo 1-1") + rec("foo 1-1"), "", req({"app"}), true,
       "app-1-1.x86_64 foo-1-1.x86_64", 0, "      reject currBest by index."},
      {"a provider already in the list settles the require at once",
       "", rec("app 1-1", {"R:a", "R:mta"}) + rec("postfix 1-1", {"P:a", "P:mta"}) + rec("exim 1-1", {"P:mta"}), "",
       req({"app"}), true, "app-1-1.x86_64 postfix-1-1.x86_64", 0,
       "  postfix-1-1.x86_64 meets it and is already in necessaryList: resolved."},
      {"a name already in the list decides on level 1",
       "", rec("app 1-1", {"R:a", "R:mta"}) + rec("lib 1-1 x86_64", {"P:a"}) + rec("lib 1-1 i686", {"P:mta"}) +
               rec("exim 1-1", {"P:mta"}),
       "", req({"app"}), true, "app-1-1.x86_64 lib-1-1.x86_64 lib-1-1.i686", 0,
       "      select currBest: it is already in necessaryList."},
      {"a tie on level 1 waits for level 2: the self-sufficient provider wins",
       "", rec("app 1-1", {"R:mta"}) + rec("postfix 1-1", {"P:mta", "R:libdb"}) + rec("libdb 1-1") +
               rec("exim 1-1", {"P:mta"}),
       "", req({"app"}), true, "app-1-1.x86_64 exim-1-1.x86_64", 0,
       "      select currBest: we can install it without any packages."},
      {"an installed provider that stays settles the require at once",
       rec("exim 0.9-1", {"P:mta"}), rec("app 1-1", {"R:mta"}) + rec("postfix 1-1", {"P:mta"}),
       rec("exim 1-1", {"P:mta"}), req({"app"}), true, "app-1-1.x86_64 exim-0.9-1.x86_64", 0,
       "  exim-0.9-1.x86_64 meets it and stays installed: resolved."},
      {"level 2: a provider with an installed version wins",
       rec("exim 0.9-1", {"P:mta"}), rec("app 1-1", {"R:mta"}) + rec("postfix 1-1", {"P:mta"}) + rec("exim 1-1", {"P:mta"}),
       "", req({"app"}), true, "app-1-1.x86_64 exim-1-1.x86_64", 0,
       "      select currBest: it has some version already installed."},
      {"an installed provider that the list upgrades does not settle the require",
       rec("exim 0.9-1", {"P:mta"}), rec("app 1-1", {"R:exim >= 1", "R:mta"}) + rec("postfix 1-1", {"P:mta"}),
       rec("exim 1-1", {"P:mta"}), req({"app"}), true, "app-1-1.x86_64 exim-1-1.x86_64", 0,
       "  exim-1-1.x86_64 meets it and is already in necessaryList: resolved."},
      {"level 2: a provider conflicting with the list loses",
       "", rec("app 1-1", {"R:mta", "R:tool"}) + rec("postfix 1-1", {"P:mta"}) + rec("exim 1-1", {"P:mta"}) +
               rec("tool 1-1", {"C:postfix"}),
       "", req({"app"}), true, "app-1-1.x86_64 tool-1-1.x86_64 exim-1-1.x86_64", 0,
       "      reject currBest: currBest conflicts with system or necessary package."},
      {"without the upgrade option the installed package beats a newer update",
       rec("zlib 1.0-1"), rec("app 1-1", {"R:zlib"}), rec("zlib 2.0-1"), req({"app"}), true,
       "app-1-1.x86_64 zlib-1.0-1.x86_64", 0, "      select currBest by cmpPriority (dir priority (1))"},
      {"with the upgrade option the newest version wins first",
       rec("zlib 1.0-1"), rec("app 1-1", {"R:zlib"}), rec("zlib 2.0-1"),
       [] {
         // The request for app with upgradeSystemPackages switched on, built in a lambda because
         // the case list is a single brace initializer.
         auto r = req({"app"});
         r.options = upgradeOptions();
         return r;
       }(),
       true, "app-1-1.x86_64 zlib-2.0-1.x86_64", 0, "      select currBest by cmpPriority (version (1))"},
      {"a build package against an update of one name: the higher version wins",
       "", rec("app 1-1", {"R:zlib"}) + rec("zlib 1.0-1"), rec("zlib 1.2-1"), req({"app"}), true,
       "app-1-1.x86_64 zlib-1.2-1.x86_64", 0, "      select currBest by cmpPriority (requested version)"},
      {"i686 beats i386 of one name and version on x86_64",
       "", rec("app 1-1 x86_64", {"R:glibc"}), rec("glibc 2-1 i386") + rec("glibc 2-1 i686"),
       reqArch({"app"}, "x86_64"), true, "app-1-1.x86_64 glibc-2-1.i686", 0,
       "      select currBest by cmpPriority (arch priority (3))"},
      {"the system's own arch wins",
       "", rec("app 1-1 i686", {"R:glibc"}), rec("glibc 2-1 i386") + rec("glibc 2-1 i686"),
       reqArch({"app"}, "i386"), true, "app-1-1.i686 glibc-2-1.i686", 0,
       "      select currBest by cmpPriority (arch priority (3))"},
      {"on powerpc the arch does not decide: the first listed wins",
       "", rec("app 1-1 ppc", {"R:glibc"}), rec("glibc 2-1 i386") + rec("glibc 2-1 i686"),
       reqArch({"app"}, "powerpc"), true, "app-1-1.ppc glibc-2-1.i386", 0, "      select currBest by index."},
      {"one name and version in two archs stand side by side",
       "", rec("app 1-1", {"R:a", "R:b"}) + rec("lib 1-1 x86_64", {"P:a"}) + rec("lib 1-1 i686", {"P:b"}), "",
       req({"app"}), true, "app-1-1.x86_64 lib-1-1.x86_64 lib-1-1.i686", 0, ""},
      {"level 5 prefers the higher provided version",
       "", rec("app 1-1", {"R:cap >= 1"}) + rec("alpha 1-1", {"P:cap = 1"}) + rec("beta 1-1", {"P:cap = 2"}), "",
       reqLevel({"app"}, 5), true, "app-1-1.x86_64 beta-1-1.x86_64", 0,
       "      reject currBest: satisfying logical provide of currTest has higher version."},
      {"level 5 then prefers fewer requires",
       "", rec("app 1-1", {"R:cap"}) + rec("alpha 1-1", {"P:cap", "R:x"}) + rec("x 1-1") + rec("beta 1-1", {"P:cap"}),
       "", reqLevel({"app"}, 5), true, "app-1-1.x86_64 beta-1-1.x86_64", 0,
       "      reject currBest: currTest has less dependencies."},
      // The bookworm texlive-full failure: fontconfig-config's alternative of
      // fonts was met by two fonts already in the list and tied on every level.
      {"a require met by two providers already in the list is settled at once",
       "", rec("app 1-1", {"R:x", "R:y", "R:font"}) + rec("x 1-1", {"P:font"}) + rec("y 1-1", {"P:font"}), "",
       req({"app"}), true, "app-1-1.x86_64 x-1-1.x86_64 y-1-1.x86_64", 0,
       "  x-1-1.x86_64 meets it and is already in necessaryList: resolved."},
      // The bookworm gnome failure: libunity9's alternative of two scope
      // packages that no rule tells apart.
      {"providers equal on every level: the first listed wins on the last level",
       "", rec("app 1-1", {"R:scopes"}) + rec("desktop 1-1", {"P:scopes"}) + rec("phone 1-1", {"P:scopes"}), "",
       req({"app"}), true, "app-1-1.x86_64 desktop-1-1.x86_64", 0,
       "      equal on the last level, select currBest by index."},
      // Different names tie and the first listed wins, one name goes by
      // version: a-1-1 beats b, b beats a-1-2, a-1-2 beats a-1-1.
      {"comparisons in a circle on the last level: the first listed, in the best version of its name",
       "", rec("app 1-1", {"R:cap"}) + rec("a 1-1", {"P:cap"}) + rec("b 1-1", {"P:cap"}) + rec("a 1-2", {"P:cap"}), "",
       reqLevel({"app"}, 5), true, "app-1-1.x86_64 a-1-2.x86_64", 0,
       "selectBestResolvers: no provider of 'cap' beats every other on the last level, take a-1-2.x86_64"},
      {"a newer version appended black-lists the listed one and restarts",
       "", rec("app 1-1", {"R:x", "R:y"}) + rec("q 2-1", {"P:x"}) + rec("q 1-1", {"P:y"}) + rec("r 1-1", {"P:y"}), "",
       req({"app"}), true, "app-1-1.x86_64 q-2-1.x86_64 r-1-1.x86_64", 0, "Unhappy caught; try to resolve again."},
      {"all providers black: the requester is black-listed, a requested one fails",
       "", rec("app 1-1", {"R:x"}) + rec("lib 1-1", {"P:x", "R:missing"}), "", req({"app"}), false,
       "Unable to install the \"app-1-1.x86_64\" package.", 5,
       "selectBestResolvers(): Can't find solution for 'x' of app-1-1.x86_64."},
      {"black-listing spreads to requirers that lose their last provider",
       "", rec("app 1-1", {"R:x", "R:y"}) + rec("q 2-1", {"P:x"}) + rec("q 1-1", {"P:z"}) +
               rec("mid 1-1", {"P:y", "R:z"}),
       "", req({"app"}), false, "Unable to install the \"app-1-1.x86_64\" package.", 5,
       "Add package mid-1-1.x86_64 to black list because its dependency 'z' resolved only by black-listed package "
       "q-1-1.x86_64."},
      {"a requested package with an unresolved require fails before any pass",
       "", rec("app 1-1", {"R:missing"}), "", req({"app"}), false,
       "Unable to install the \"app-1-1.x86_64\" package.", 5, "Add packages with unresolved deps to blacklist"},
      {"a conflict between two packages nobody else provides fails with both explained",
       "", rec("app 1-1", {"R:x", "R:y"}) + rec("xa 1-1", {"P:x", "C:ya"}) + rec("ya 1-1", {"P:y"}), "",
       req({"app"}), false, "Unable to install the \"app-1-1.x86_64\" package.", 5,
       "selectBlackPackage: both branch of resolving ends with error"},
      {"both clashing packages requested: no trials, both black",
       "", rec("xa 1-1", {"C:ya"}) + rec("ya 1-1"), "", req({"xa", "ya"}), false,
       "Unable to install the \"", 5, "selectBlackPackage: both packages is requested to be installed"},
      {"a clash settled by trials: equal outcomes give up the package made first",
       "", rec("app 1-1", {"R:y", "R:x"}) + rec("ya 1-1", {"P:y"}) + rec("ya 2-1", {"P:y"}) +
               rec("xa 1-1", {"P:x"}) + rec("xa 2-1", {"P:x", "C:ya = 2-1"}),
       "", req({"app"}), true, "app-1-1.x86_64 ya-1-1.x86_64 xa-2-1.x86_64", 0,
       "  selectBlackPackage: compare by index."},
      {"a requested package replaced by a newer version of its name",
       "", rec("foo 1-1") + rec("app 1-1", {"R:foo >= 2"}) + rec("foo 2-1", {"P:foo"}), "",
       [] {
         // Only app is named. Its require of foo >= 2 is met by foo-2-1, and foo-1-1 does not
         // appear in the result.
         harness::Request r;
         r.install = {"app"};
         return r;
       }(),
       true, "app-1-1.x86_64 foo-2-1.x86_64", 0, ""},
  };
}


// Parameterized over the cases below; each instance checks one Case.
class Scenarios : public ::testing::TestWithParam<Case> {};

// harness::check runs the case's resolution and compares the outcome with the case's expectations.
TEST_P(Scenarios, ResultErrorAndDecidingLine) { harness::check(GetParam()); }

// The bookworm gnome failure with the machine's installed set: gdm3 needs
// "alt(dbus-bin|systemd-sysv)", met by both installed packages and by both
// newer versions, which the list already holds.  Pairwise: installed dbus-bin
// loses to installed systemd-sysv (more requires), that one to the newer
// systemd-sysv (version), that one to the newer dbus-bin (index), which loses
// to installed systemd-sysv again.  The require is met all along.
TEST(ResolverChoice, RequireMetByListedOrInstalledProvidersIsSettledOnEveryLevel) {
  // The installed and the newer dbus-bin and systemd-sysv all provide this one capability, which
  // gdm3 requires.
  const std::string alt = "P:alt(dbus-bin|systemd-sysv)";
  // In the installed set, systemd-sysv has one require and dbus-bin two, which decides the first
  // comparison of the circle.
  const std::string installed = rec("dbus-bin 1-1", {"R:libdbus", "R:libexpat", alt}) +
                                rec("systemd-sysv 1-1", {"R:systemd", alt}) + rec("libdbus 1-1") + rec("libexpat 1-1") +
                                rec("systemd 1-1");
  // gnome requires both newer versions, so dbus-bin 2-1 and systemd-sysv 2-1 are in the list
  // before gdm3's require is looked at.
  const std::string build = rec("gnome 1-1", {"R:gdm3", "R:dbus-bin >= 2", "R:systemd-sysv >= 2"}) +
                            rec("gdm3 1-1", {"R:alt(dbus-bin|systemd-sysv)"}) +
                            rec("dbus-bin 2-1", {"R:libdbus", "R:libexpat", alt}) + rec("systemd-sysv 2-1", {"R:systemd", alt});
  // Every level from 1 to 5 must give the same result. Each iteration has its own log capture and
  // repository, so a line from one level cannot pass the check of another.
  for (int level = 1; level <= 5; ++level) {
    LogCapture log;
    Repository repository;
    // The third text is empty: no update records take part.
    const harness::Outcome out = harness::resolve(repository, installed, build, "", reqLevel({"gnome"}, level));
    ASSERT_TRUE(out.ok) << "level " << level << ": " << out.errorText << out.report;
    // gnome first, then gdm3 and both newer providers, then the libraries their requires bring in.
    EXPECT_EQ(out.result,
              "gnome-1-1.x86_64 gdm3-1-1.x86_64 dbus-bin-2-1.x86_64 systemd-sysv-2-1.x86_64 libdbus-1-1.x86_64 "
              "libexpat-1-1.x86_64 systemd-1-1.x86_64")
        << "level " << level;
    // Nothing is black-listed, since the require is met by a listed provider.
    EXPECT_EQ(out.blackListed, 0u) << "level " << level;
    // The deciding line shows the require settled by dbus-bin-2-1 already in the list.
    EXPECT_NE(log.text().find("  dbus-bin-2-1.x86_64 meets it and is already in necessaryList: resolved."),
              std::string::npos)
        << "level " << level;
  }
}

// Test names are built from the case index, as case0, case1 and so on, because gtest accepts only
// letters, digits and underscores there and the descriptions hold spaces.
INSTANTIATE_TEST_SUITE_P(Resolver, Scenarios, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return "case" + std::to_string(info.index); });

}  // namespace
