// The resolver's entry points, pass rules, trials, statistics and reports.

#include <gtest/gtest.h>

#include "../foundation/LogCapture.h"
#include "ResolverHarness.h"
#include "foundation/TerminationRequest.h"
#include "messages/Messages.h"
#include "packages/DependencyFile.h"
#include "packages/DependencyLogical.h"
#include "packages/Source.h"
#include "resolver/FunctionTrace.h"
#include "resolver/ReasonClash.h"
#include "resolver/ReasonReport.h"
#include "resolver/ReasonUnresolved.h"

using harness::find;
using harness::rec;

// Gives tests direct calls into PkgManager's problem explanations. explain starts each call with
// an empty visited set, ordered by PackageSeqLess, so repeats are cut off only within that one
// call. clash records the explanation of two packages that cannot stand together.
struct PkgManagerProbe {
  static void explain(PkgManager& m, const Package* p) {
    std::set<const Package*, PackageSeqLess> visited;
    m.explainProblem(p, visited);
  }
  static void clash(PkgManager& m, const Package* a, const Package* b) { m.explainClash(a, b); }
};

namespace {

// Each test gets a fresh Repository, an empty start list and its own capture of the log, so
// nothing loaded or logged by one test is seen by another.
struct Fixture : ::testing::Test {
  Repository repository;
  cpkgs_t list;
  LogCapture log;

  // The counters are static on PkgManager and would otherwise add up across tests; several tests
  // assert exact numbers of passes, restarts and trial resolutions.
  void SetUp() override { PkgManager::counters = PkgManager::Counters(); }
  // Every trace or trial that raises the log nesting must lower it again, also when the resolver
  // throws; a depth left above zero fails the test that left it.
  void TearDown() override { EXPECT_EQ(Log::nestingDepth, 0); }
  // Looks a package up by its printed form, name-version-release.arch as in "app-1-1.x86_64". A
  // failed lookup is recorded as a test failure naming the form, and null is returned to the
  // caller.
  const Package* pkg(const std::string& printedForm) {
    const Package* p = find(repository, printedForm);
    EXPECT_NE(p, nullptr) << printedForm;
    return p;
  }
};

// The limit is the package count with a floor of three: counts 0, 1 and 3 give 3, while 4 gives 4
// and 5000 gives 5000.
TEST(PassLimit, IsThePackageCountButAtLeastThree) {
  const std::pair<size_t, size_t> table[] = {{0, 3}, {1, 3}, {3, 3}, {4, 4}, {5000, 5000}};
  for (const auto& [packages, limit] : table) EXPECT_EQ(PkgManager::passLimitFor(packages), limit) << packages;
}

TEST_F(Fixture, DeferredRequiresAreDedupedByEqualRequirementNotByName) {
  harness::load(repository, rec("app 1-1"), 'b');
  PkgManager m(repository, list, PkgManager::Options());
  // pkg hands back a const pointer, and the dependency here is built with a mutable owner, hence
  // the cast.
  Package* app = const_cast<Package*>(pkg("app-1-1.x86_64"));
  // Two equal relations "cap >= 2" count as one deferred require. "cap < 3" on the same name is
  // kept as a second entry, so the list ends with two.
  m.addDeferred(std::make_shared<DependencyLogical>("cap >= 2", app));
  m.addDeferred(std::make_shared<DependencyLogical>("cap >= 2", app));
  m.addDeferred(std::make_shared<DependencyLogical>("cap < 3", app));
  ASSERT_EQ(m.defferedList.size(), 2u);
  // The dropped duplicate is also logged, with the text exactly as the code writes it, which is
  // how the skip can be seen from outside.
  EXPECT_NE(log.text().find("cap >= 2 is already in deffered list, skip"), std::string::npos);
}

TEST_F(Fixture, TwoWaitingRequiresOfOneNameAreBothMet) {
  // alpha (2.5) meets neither relation alone better than the self-sufficient
  // beta (3.5) and gamma (1); dropping "cap < 3" while "cap >= 2" waits would
  // end with beta alone, which does not meet it.
  harness::load(repository,
                rec("app 1-1", {"R:cap >= 2", "R:cap < 3"}) + rec("alpha 1-1", {"P:cap = 2.5", "R:libz"}) +
                    rec("libz 1-1") + rec("beta 1-1", {"P:cap = 3.5"}) + rec("gamma 1-1", {"P:cap = 1"}),
                'b');
  // Builds a request to install app and resolves it from scratch through the harness, which
  // reports ok, the result list and any error text.
  harness::Request request;
  request.install = {"app"};
  const auto out = harness::resolve(repository, request);
  ASSERT_TRUE(out.ok) << out.errorText;
  // Each waiting require gets its own provider: beta's 3.5 meets "cap >= 2" and gamma's 1 meets
  // "cap < 3". alpha's 2.5 meets both but brings libz, and is not chosen.
  EXPECT_EQ(out.result, "app-1-1.x86_64 beta-1-1.x86_64 gamma-1-1.x86_64");
}

TEST_F(Fixture, InstalledStartListCompletesInTheFirstPassUnchanged) {
  // Loaded as source kind 's'. libc's require of kernel has no provider, yet the list comes out as
  // it went in, so these start packages' requires are not followed.
  harness::load(repository, rec("libc 2-1", {"R:kernel"}) + rec("bash 5-1"), 's');
  // Links each require to its providers before the manager runs; tests that build a PkgManager
  // directly do this themselves.
  repository.resolveRequires();
  list = {pkg("libc-2-1.x86_64"), pkg("bash-5-1.x86_64")};
  const cpkgs_t before = list;
  PkgManager m(repository, list, PkgManager::Options());
  m.findNecessaryPackages(false);
  EXPECT_EQ(list, before);
  // One pass and nothing appended means the run never restarted.
  EXPECT_EQ(PkgManager::counters.passes, 1u);
  PkgManager::Statistics s;
  // Preset to a nonzero value: a sum of 0 afterwards shows that getStatistics sets the totals
  // rather than adding to what the struct held.
  s.totalNew = 7;
  m.getStatistics(s);
  EXPECT_EQ(s.totalNew + s.totalUpgraded + s.totalRemoved + s.totalSize, 0);
}

TEST_F(Fixture, EmptyStartListIsAnInternalError) {
  // With nothing to start from, findNecessaryPackages throws error class 3 with this text instead
  // of running a pass.
  PkgManager m(repository, list, PkgManager::Options());
  try {
    m.findNecessaryPackages(false);
    // Reached only when no error was thrown.
    FAIL();
  } catch (const error& e) {
    EXPECT_EQ(e.errorClass, 3);
    EXPECT_EQ(e.text(), "start packages list for resolver is empty\n");
  }
}

TEST_F(Fixture, LastOnlyFirstPassThenEverythingAfterARestart) {
  // p3 requires x and y. q-2-1 provides x, while both q-1-1 and r provide y, so taking the newer q
  // for x black-lists q-1-1 and leaves r for y.
  harness::load(repository,
                rec("p1 1-1", {"R:a1"}) + rec("a1 1-1") + rec("p2 1-1") + rec("p3 1-1", {"R:x", "R:y"}) +
                    rec("q 2-1", {"P:x"}) + rec("q 1-1", {"P:y"}) + rec("r 1-1", {"P:y"}),
                'b');
  repository.resolveRequires();
  // The first pass examines p3 only (and restarts); the second examines all,
  // so p1's require is met, and p3 is not appended a second time.
  list = {pkg("p1-1-1.x86_64"), pkg("p2-1-1.x86_64"), pkg("p3-1-1.x86_64")};
  PkgManager m(repository, list, PkgManager::Options());
  // true makes the first pass look at the last start package only.
  m.findNecessaryPackages(true);
  // The start packages keep their order. a1 comes from p1's require, met in the second pass, then
  // q-2-1 for x and r for y.
  EXPECT_EQ(harness::join(list),
            "p1-1-1.x86_64 p2-1-1.x86_64 p3-1-1.x86_64 a1-1-1.x86_64 q-2-1.x86_64 r-1-1.x86_64");
  // Exactly one restart, caused by q-2-1 black-listing q-1-1.
  EXPECT_EQ(PkgManager::counters.restarts, 1u);
  // The restart kept the black list.
  EXPECT_EQ(m.blackList.count(pkg("q-1-1.x86_64")), 1u);
}

// A start package given up for a newer version of its name is not seeded
// again by the restart: seeded again, it was passed over as already black
// when the newer version came back, and both stood in the result.
TEST_F(Fixture, RestartLeavesOutAStartPackageGivenUpForANewerVersion) {
  // foo 1-1 comes with the build packages and foo 2-1 with the 'u' packages; app needs foo >= 2,
  // which only the 'u' foo meets.
  harness::load(repository, rec("foo 1-1") + rec("app 1-1", {"R:foo >= 2"}), 'b');
  harness::load(repository, rec("foo 2-1"), 'u');
  repository.resolveRequires();
  list = {pkg("foo-1-1.x86_64"), pkg("app-1-1.x86_64")};
  PkgManager m(repository, list, PkgManager::Options());
  // false: every start package is examined from the first pass on.
  m.findNecessaryPackages(false);
  // foo-1-1 leaves the front of the list and foo-2-1 is appended after app, which asked for it;
  // the old version appears nowhere in the result.
  EXPECT_EQ(harness::join(list), "app-1-1.x86_64 foo-2-1.x86_64");
  EXPECT_EQ(PkgManager::counters.restarts, 1u);
  EXPECT_EQ(m.blackList.count(pkg("foo-1-1.x86_64")), 1u);
  // The log text is matched as written, with no space before the package.
  EXPECT_NE(log.text().find("Allow to replace build packagefoo-1-1.x86_64"), std::string::npos);
}

TEST_F(Fixture, LastOnlyPackageBlackListedFailsAtOnce) {
  // foo-1-1 requires bar, and bar requires foo >= 2. Meeting that with foo-2-1 black-lists
  // foo-1-1, the very package the last-only pass examines.
  harness::load(repository,
                rec("app 1-1") + rec("foo 1-1", {"R:bar"}) + rec("bar 1-1", {"R:foo >= 2"}) + rec("foo 2-1"), 'b');
  repository.resolveRequires();
  list = {pkg("app-1-1.x86_64"), pkg("foo-1-1.x86_64")};
  PkgManager m(repository, list, PkgManager::Options());
  try {
    // In last-only mode, a black-listed examined package fails the run at once with class 5 and
    // err_deps_nochance, instead of restarting.
    m.findNecessaryPackages(true);
    FAIL();
  } catch (const error& e) {
    EXPECT_EQ(e.errorClass, 5);
    EXPECT_EQ(e.text(), Messages::getMessage("err_deps_nochance") + "\n");
  }
  // Both the failed predictive attempt and the replacement of foo-1-1 show in the log before the
  // error.
  EXPECT_NE(log.text().find("Can't find solution with predictionally for package foo-1-1.x86_64"), std::string::npos);
  EXPECT_NE(log.text().find("Allow to replace build packagefoo-1-1.x86_64"), std::string::npos);
}

TEST_F(Fixture, RequestedAndStartPackagesAndOsArch) {
  harness::load(repository, rec("a 1-1") + rec("b 1-1"), 'b');
  list = {pkg("a-1-1.x86_64")};
  PkgManager m(repository, list, PkgManager::Options());
  // Start packages count as requested from construction on; other packages only after
  // addRequestedPackages.
  EXPECT_TRUE(m.isRequested(pkg("a-1-1.x86_64")));
  EXPECT_FALSE(m.isRequested(pkg("b-1-1.x86_64")));
  m.addRequestedPackages({pkg("b-1-1.x86_64")});
  EXPECT_TRUE(m.isRequested(pkg("b-1-1.x86_64")));
  // getOsArch throws while os_arch is unset. "i386" is answered as "i686", and "x86_64" comes back
  // unchanged.
  EXPECT_THROW(m.getOsArch(), error);
  m.os_arch = "i386";
  EXPECT_EQ(m.getOsArch(), "i686");
  m.os_arch = "x86_64";
  EXPECT_EQ(m.getOsArch(), "x86_64");
}

TEST_F(Fixture, StatisticsCountByTypeAndInstalledName) {
  harness::load(repository, rec("old 1-1") + rec("upd 1-1"), 's');
  harness::load(repository, rec("old 2-1", {"s:1000"}) + rec("newb 1-1", {"s:30"}), 'b');
  harness::load(repository, rec("upd 2-1", {"s:200"}) + rec("newu 1-1", {"s:4"}), 'u');
  harness::load(repository, rec("third 1-1", {"s:7"}), 't');
  harness::load(repository, rec("ext 1-1", {"s:9"}), 'e');
  harness::load(repository, rec("requirer 1-1"), 'd');
  // The list mixes the installed old-1-1, upgrades of old and upd, new packages of kinds 'b' and
  // 'u', one package each of kinds 't', 'e' and 'd', and a remover of upd.
  list = {pkg("old-1-1.x86_64"),   pkg("old-2-1.x86_64"),   pkg("newb-1-1.x86_64"), pkg("upd-2-1.x86_64"),
          pkg("newu-1-1.x86_64"),  pkg("third-1-1.x86_64"), pkg("ext-1-1.x86_64"),  pkg("requirer-1-1.x86_64"),
          repository.addRemoverFor("upd")};
  PkgManager m(repository, list, PkgManager::Options());
  PkgManager::Statistics s;
  m.getStatistics(s);
  EXPECT_EQ(s.newBuild, 1);
  EXPECT_EQ(s.upgradedBuild, 1);
  // Build: old-2-1 replaces the installed old-1-1 (1000) and newb is new (30), so 1000 + 30 =
  // 1030.
  EXPECT_EQ(s.buildSize, 1030);
  EXPECT_EQ(s.newUpdates, 1);
  EXPECT_EQ(s.upgradedUpdates, 1);
  // Updates: upd-2-1 upgrades the installed upd (200) and newu is new (4), giving 204.
  EXPECT_EQ(s.updatesSize, 204);
  EXPECT_EQ(s.removed, 1);
  // Totals add build and updates: 1 + 1 new, 1 + 1 upgraded, and 1030 + 204 = 1234 in size. The
  // sizes 7 and 9 of third and ext are not in the total.
  EXPECT_EQ(s.totalNew, 2);
  EXPECT_EQ(s.totalUpgraded, 2);
  EXPECT_EQ(s.totalRemoved, 1);
  EXPECT_EQ(s.totalSize, 1234);
}

// Level 4: alpha's branch installs fewer new packages; beta's branch fails
// inside its trial after black-listing mq-1, which must not reach the parent.
const std::string trialFixture = rec("app 1-1", {"R:cap"}) + rec("alpha 1-1", {"P:cap", "R:la"}) +
                                 rec("beta 1-1", {"P:cap", "R:lb", "R:n"}) + rec("lb 1-1", {"R:m"}) +
                                 rec("mq 1-1", {"P:m"}) + rec("mq 2-1", {"P:n"});

// In beta's branch, n takes mq-2-1 and lb's require of m takes mq-1-1. The newer mq black-lists
// mq-1-1, lb loses its only provider of m and the branch fails, leaving alpha with la.
TEST_F(Fixture, TrialResolutionsDecideLevelFourAndLeaveNothingBehind) {
  harness::load(repository, trialFixture, 'u');
  // la is kept out of trialFixture; the next test offers it through sources of its own.
  harness::load(repository, rec("la 1-1"), 'u');
  harness::Request request;
  request.install = {"app"};
  const auto out = harness::resolve(repository, request);
  ASSERT_TRUE(out.ok) << out.errorText;
  EXPECT_EQ(out.result, "app-1-1.x86_64 alpha-1-1.x86_64 la-1-1.x86_64");
  // mq-1-1 was black-listed only inside beta's trial; the parent's black list ends empty.
  EXPECT_EQ(out.blackListed, 0u);
  // alpha against beta (two trials), then beta against alpha: beta's failed
  // trial is reused, since nothing it started from has changed.
  EXPECT_EQ(PkgManager::counters.trialResolutions, 2u);
  const std::string text = log.text();
  // These lines, indented as the code writes them, show the reuse of beta's trial and both
  // directions of the comparison.
  EXPECT_NE(text.find("      trial with beta-1-1.x86_64 already resolved"), std::string::npos);
  EXPECT_NE(text.find("      select currBest by resolving of currTest branch error."), std::string::npos);
  EXPECT_NE(text.find("      reject currBest by resolving of branch error."), std::string::npos);
  // A migration inside the trial is logged with '#', and no top-level migration line appears at
  // all.
  EXPECT_NE(text.find("] #Migrating mq-1-1.x86_64 to blacklist"), std::string::npos);
  EXPECT_EQ(text.find("] Migrating"), std::string::npos);
}

// A source whose answer records a stop request when it is asked inside a trial.
class StoppingSource : public Source {
 public:
  // stop decides both the answer of isDownloadable and whether asking it records a stop.
  StoppingSource(Repository* r, bool stop) : Source(r), stop(stop) {}
  bool isDownloadable() const override {
    // A Log::nestingDepth above zero marks being inside a trial here. Only then, and only for the
    // stopping source, is the termination signal set.
    if (stop && Log::nestingDepth > 0) setTerminationSignal(0);
    return stop;
  }

 protected:
  // Nothing to fetch: the packages come in through harness::load with this source.
  void doGetBrief() override {}
  void doGetFull() override {}
  bool stop;
};

TEST_F(Fixture, StopRequestedInsideATrialEndsTheRun) {
  // Two sources offer la; asking the stopping one during the first trial requests termination.
  StoppingSource stopping(&repository, true), plain(&repository, false);
  harness::load(repository, trialFixture, 'u');
  harness::load(repository, rec("la 1-1"), 'u', &stopping);
  harness::load(repository, rec("la 1-1"), 'u', &plain);
  harness::Request request;
  request.install = {"app"};
  const auto out = harness::resolve(repository, request);
  // The termination request is global; clearing it here keeps it from stopping later tests.
  resetTermination();
  EXPECT_FALSE(out.ok);
  // The run ends with error class 2 after the one trial that saw the stop; no second trial is
  // made.
  EXPECT_EQ(out.errorClass, 2);
  EXPECT_EQ(PkgManager::counters.trialResolutions, 1u);
}

TEST_F(Fixture, SameInputSameResultEveryRun) {
  std::string first;
  for (int run = 0; run < 2; ++run) {
    // A new Repository each run, so the second resolution shares no state with the first.
    Repository r;
    // xa-2-1 conflicts with ya 2-1, so each run must settle a clash by trials; the scenario list
    // expects app, ya-1-1 and xa-2-1 for these records.
    harness::load(r,
                  rec("app 1-1", {"R:y", "R:x"}) + rec("ya 1-1", {"P:y"}) + rec("ya 2-1", {"P:y"}) +
                      rec("xa 1-1", {"P:x"}) + rec("xa 2-1", {"P:x", "C:ya = 2-1"}),
                  'b');
    harness::Request request;
    request.install = {"app"};
    const auto out = harness::resolve(r, request);
    ASSERT_TRUE(out.ok);
    // The first run sets the expected text, and the second must match it.
    if (run == 0) first = out.result;
    EXPECT_EQ(out.result, first);
  }
}

// ---------------------------------------------------------------- reports

TEST_F(Fixture, ReportNumbersTruncatesAndNamesTheLogFile) {
  PkgManager m(repository, list, PkgManager::Options());
  // The report starts with two newlines and the report head on its own line.
  const std::string head = "\n\n" + Messages::getMessage("deps_report_head") + "\n";
  m.problems = {"one"};
  // A single problem is given without a number.
  EXPECT_EQ(m.getDependencyReport(), head + "one\n");
  m.problems = {"one", "two", "three"};
  // Several problems are numbered from 1 with ") ".
  EXPECT_EQ(m.getDependencyReport(), head + "1) one\n2) two\n3) three\n");
  m.problems.push_back("four");
  // With four problems, the report shows the first three, leaves out the fourth and names the log
  // file. The full numbered list goes to the log, written "4)four" with no space.
  const std::string report = m.getDependencyReport();
  EXPECT_EQ(report.find(head + "1) one\n2) two\n3) three\n"), 0u);
  EXPECT_EQ(report.find("four"), std::string::npos);
  EXPECT_NE(report.find(Log::fileName()), std::string::npos);
  EXPECT_NE(log.text().find("4)four"), std::string::npos);
}

TEST_F(Fixture, ExplanationsOfEachReasonKind) {
  harness::load(repository,
                rec("a 1-1", {"R:b-cap"}) + rec("b 1-1", {"P:b-cap", "R:a-cap"}) + rec("c 1-1", {"P:a-cap"}) +
                    rec("foo 1-1", {"P:/usr/bin/foo", "m:33261", "5:0123456789abcdef0123456789abcdef"}) +
                    rec("bar 1-1", {"P:/usr/bin/foo", "m:33261", "5:fedcba9876543210fedcba9876543210"}) +
                    rec("foo 2-1") + rec("lone 1-1") + rec("nodep 1-1", {"R:ghost"}),
                'b');
  repository.resolveRequires();
  PkgManager m(repository, list, PkgManager::Options());
  const Package* a = pkg("a-1-1.x86_64");
  const Package* b = pkg("b-1-1.x86_64");
  const Package* c = pkg("c-1-1.x86_64");
  // a and b black-listed because of each other (through b's require on c's
  // capability, which c meets): each explained once.
  m.blackList[a] = std::make_shared<ReasonUnresolved>(a->getRequire(0));
  m.blackList[b] = std::make_shared<ReasonUnresolved>(b->getRequire(0));
  m.blackList[c] = std::make_shared<ReasonUnresolved>(b->getRequire(0));
  PkgManagerProbe::explain(m, a);
  // Three problems, one for each of a, b and c: the visited set keeps the cycle between a and b
  // from repeating them.
  EXPECT_EQ(m.problems.size(), 3u);

  m.problems.clear();
  const Package* nodep = pkg("nodep-1-1.x86_64");
  // ghost has no provider at all; the explanation takes two problems, the last ending in a
  // newline.
  m.blackList[nodep] = std::make_shared<ReasonUnresolved>(nodep->getRequire(0));
  PkgManagerProbe::explain(m, nodep);
  ASSERT_EQ(m.problems.size(), 2u);
  EXPECT_EQ(m.problems.back().back(), '\n');

  m.problems.clear();
  // Same name: the older foo is explained as a downgrade. foo and bar share /usr/bin/foo with
  // equal 'm:' values and different '5:' values, so their clash names the file. lone shares no
  // file with bar and gets the plain sentence ending in a lone period.
  PkgManagerProbe::clash(m, pkg("foo-1-1.x86_64"), pkg("foo-2-1.x86_64"));
  PkgManagerProbe::clash(m, pkg("foo-1-1.x86_64"), pkg("bar-1-1.x86_64"));
  PkgManagerProbe::clash(m, pkg("lone-1-1.x86_64"), pkg("bar-1-1.x86_64"));
  ASSERT_EQ(m.problems.size(), 3u);
  auto it = m.problems.begin();
  EXPECT_EQ(*it++, "Unable to downgrade 'foo' package to version 1-1:\n  version 2-1 is currently installed.\n");
  EXPECT_EQ(*it++,
            "Packages \"foo-1-1.x86_64\" and \"bar-1-1.x86_64\" cannot be installed at the same time\n"
            "because of the conflict with the file \"/usr/bin/foo\"\n");
  EXPECT_EQ(*it++, "Packages \"lone-1-1.x86_64\" and \"bar-1-1.x86_64\" cannot be installed at the same time\n.\n");

  m.problems.clear();
  const Package* lone = pkg("lone-1-1.x86_64");
  // A ReasonReport's lines go into problems as given, in order, and describe writes each line
  // followed by ';'.
  m.blackList[lone] = std::make_shared<ReasonReport>(std::list<std::string>{"first", "second"});
  PkgManagerProbe::explain(m, lone);
  EXPECT_EQ(m.problems, (std::list<std::string>{"first", "second"}));
  std::ostringstream text;
  m.blackList[lone]->describe(text);
  EXPECT_EQ(text.str(), "first;second;");
}

TEST_F(Fixture, DeclaredConflictReportNamesTheChoosingRequires) {
  // xa conflicts with ya, and app is the only requirer of both, so the run fails. The report
  // names, for each package, the require that chose it.
  harness::load(repository, rec("app 1-1", {"R:x", "R:y"}) + rec("xa 1-1", {"P:x", "C:ya"}) + rec("ya 1-1", {"P:y"}),
                'b');
  harness::Request request;
  request.install = {"app"};
  const auto out = harness::resolve(repository, request);
  ASSERT_FALSE(out.ok);
  EXPECT_NE(out.report.find("because \"xa-1-1.x86_64\" conflicts with \"ya\".\n"
                            "The package \"xa-1-1.x86_64\" was chosen because of the following dependencies:\n"
                            "    \"x\" from \"app-1-1.x86_64\"\n"
                            "The package \"ya-1-1.x86_64\" was chosen because of the following dependencies:\n"
                            "    \"y\" from \"app-1-1.x86_64\"\n"),
            std::string::npos)
      << out.report;
}

}  // namespace

// A trial reads its parent's black list in place and keeps its own entries
// to itself; the repository copy it works on shares the map of unresolved
// requires until one side changes it.
TEST_F(Fixture, TrialBlackListLiesOverTheParentsAndRepositoryCopiesShareUnresolved) {
  harness::load(repository, rec("a 1-1", {"R:gone"}) + rec("b 1-1") + rec("c 1-1"), 'b');
  repository.resolveRequires();
  const Package* a = pkg("a-1-1.x86_64");
  const Package* b = pkg("b-1-1.x86_64");
  const Package* c = pkg("c-1-1.x86_64");
  // parent holds a; trial lies over parent and adds b; nested lies over trial.
  PkgManager::BlackList parent;
  parent[a] = std::make_shared<ReasonReport>(std::list<std::string>{"parent"});
  PkgManager::BlackList trial;
  trial.over(parent);
  PkgManager::BlackList nested;
  trial[b] = std::make_shared<ReasonReport>(std::list<std::string>{"trial"});
  nested.over(trial);
  // Lookups fall through the layers: nested sees a from parent and b from trial, and c is in none.
  EXPECT_EQ(trial.count(a), 1u);
  EXPECT_EQ(nested.count(a), 1u);
  EXPECT_EQ(nested.count(b), 1u);
  EXPECT_EQ(nested.count(c), 0u);
  EXPECT_EQ(trial.find(a), parent.find(a));  // the parent's entry itself, not a copy
  // size counts the entries of all layers, a and b, while parent still holds only its own one.
  EXPECT_EQ(nested.size(), 2u);
  EXPECT_EQ(parent.count(b), 0u);
  EXPECT_EQ(parent.size(), 1u);

  // The copy starts with the original's unresolved-requires map, whose one entry is a's require of
  // gone.
  Repository copy(repository);
  // The map is keyed by mutable Package pointers, hence the cast.
  ASSERT_EQ(copy.unresolvedRequires.count(const_cast<Package*>(a)), 1u);
  // The same element address shows the storage is shared, not copied.
  EXPECT_EQ(&*copy.unresolvedRequires.begin(), &*repository.unresolvedRequires.begin());  // shared
  // Clearing the copy detaches it: the original keeps its one entry.
  copy.unresolvedRequires.clear();
  EXPECT_TRUE(copy.unresolvedRequires.empty());
  EXPECT_EQ(repository.unresolvedRequires.size(), 1u);
}

// The traces' texts and the debug lines are made only when debug lines are
// written; they are the same lines when they are.
TEST_F(Fixture, DebugTextIsMadeOnlyWhenWritten) {
  harness::load(repository, rec("app 1-1", {"R:lib"}) + rec("lib 1-1"), 'b');
  repository.resolveRequires();
  int made = 0;
  // The level is restored after each quiet section, so the rest of the test and later tests log as
  // before.
  const int level = Log::fileLevel;
  Log::fileLevel = Log::LEVEL_INFO;
  { FunctionTrace trace([&] { ++made; return std::string("quiet"); }); }
  Log::fileLevel = level;
  EXPECT_EQ(made, 0);
  { FunctionTrace trace([&] { ++made; return std::string("traced"); }); }
  EXPECT_EQ(made, 1);
  EXPECT_NE(log.text().find("DEBUG: function entry [traced]"), std::string::npos);
  EXPECT_NE(log.text().find("DEBUG: function return [traced]"), std::string::npos);
  EXPECT_EQ(log.text().find("quiet"), std::string::npos);

  list = {pkg("app-1-1.x86_64")};
  // A full resolution at info level must still succeed and write its info lines, but none of its
  // debug lines.
  Log::fileLevel = Log::LEVEL_INFO;
  {
    PkgManager m(repository, list, PkgManager::Options());
    m.findNecessaryPackages(false);
  }
  Log::fileLevel = level;
  EXPECT_EQ(harness::join(list), "app-1-1.x86_64 lib-1-1.x86_64");
  EXPECT_EQ(log.text().find("selectBestResolvers: resolve 'lib'"), std::string::npos);
  EXPECT_NE(log.text().find("Find directly required packages for app-1-1.x86_64"), std::string::npos);
}
