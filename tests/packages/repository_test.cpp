// Repository: store, lookups, requires resolution, obsoletes, conflicts,
// removers and the duplicate modes of cache loading.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/Log.h"
#include "foundation/StringPool.h"
#include "foundation/error.h"
#include "packages/DependencyLogical.h"
#include "packages/Package.h"
#include "packages/Repository.h"
#include "packages/Source.h"
#include "support/PackageRecords.h"

namespace {

// A Source whose system flag is set by the test, which answers version lookups with 'v-' plus the
// name, and counts how often the repository runs its brief and full reads.
class TestSource : public Source {
 public:
  explicit TestSource(Repository* r, bool system = false) : Source(r), system(system) {}
  bool isSystemSource() const override { return system; }
  std::string getPkgVersionFromSystemDirectly(const std::string& name) override { return "v-" + name; }
  int briefReads = 0, fullReads = 0;

 protected:
  // The read hooks only count, so tests can see how many times the repository calls each.
  void doGetBrief() override { ++briefReads; }
  void doGetFull() override { ++fullReads; }

 private:
  bool system;
};

// One record: name, version and arch, then the list lines.
std::string rec(const std::string& name, const std::string& version, const std::string& arch,
                const std::string& lists = "", const std::string& file = "") {
  // Puts an 'F:' line first when a file name is given, then the record built by
  // test_support::record.
  std::string r = file.empty() ? "" : "F:" + file + "\n";
  return r + test_support::record(name, version, arch, lists);
}

std::string fileLine(const std::string& path, const std::string& md5, int mode = 33188) {
  // Builds the lines of one file entry: 'P:' path, 'm:' mode in decimal (33188 unless given) and
  // '5:' with the text passed.
  return "P:" + path + "\nm:" + std::to_string(mode) + "\n5:" + md5 + "\n";
}

void load(Repository& r, const std::string& text, Package::type_t type = Package::TYPE_SYSTEM,
          Repository::dups_mode_t mode = Repository::DUPS_APPEND, const Source* source = nullptr) {
  // Feeds record text to the repository through test_support::loadRecords; with the defaults the
  // packages are installed (TYPE_SYSTEM) ones, appended with no source.
  test_support::loadRecords(r, text, type, mode, source);
}

// name-version.arch of every package of a range (of Package* or of cache entries).
std::string names(const std::vector<Package*>& list) {
  // Prints each package followed by a space, so every expected string ends in ' '.
  std::ostringstream out;
  for (const Package* p : list) out << *p << ' ';
  return out.str();
}
std::string names(const Repository::namesrange_t& range) { return names(std::vector<Package*>(range.begin(), range.end())); }
std::string names(const Repository::relrange_t& range) {
  // A relations range yields pairs; the related package is the second member.
  std::vector<Package*> list;
  for (const auto& entry : range) list.push_back(entry.second);
  return names(list);
}

Package* pkg(Repository& r, const std::string& name, const std::string& version, const std::string& arch = "x86_64") {
  // Finds the package with exactly this name, version and arch, the name interned through
  // StringPool first.
  return r.findPackage(StringPool::intern(name.c_str()), Version(version), arch);
}

// 32 copies of c, the length of a digest; different characters give different contents.
const std::string md5(char c) { return std::string(32, c); }

TEST(RepositoryStore, AddPackageRefusesTheSameObject) {
  auto owned = std::make_unique<Package>("a", "1.0");  // the repository does not own its packages
  Repository r;
  auto* p = owned.get();
  // A first add succeeds and fills in the default file name 'a-1.0'.
  EXPECT_TRUE(r.addPackage(p, nullptr));
  EXPECT_EQ(p->getFileName(), "a-1.0");
  // Flags cleared by hand, so the second add can show that it sets none of them.
  r.namesStale = r.providesStale = r.requiresStale = r.conflictsStale = r.obsoletesStale = false;
  TestSource s(&r);
  // Adding the same object again returns false and changes nothing: still one package, no stale
  // flag, and the source stays null.
  EXPECT_FALSE(r.addPackage(p, &s));
  EXPECT_EQ(r.getPackages().size(), 1u);
  EXPECT_FALSE(r.namesStale || r.providesStale || r.requiresStale || r.conflictsStale || r.obsoletesStale);
  EXPECT_EQ(p->getSource(), nullptr);
}

TEST(RepositoryStore, LookupsByNameVersionAndProvide) {
  Repository r;
  // Three installed versions of 'a' loaded out of order; 'cap' is provided bare by b and as 'cap =
  // 4' by c.
  load(r, rec("a", "1.0", "x86_64") + rec("a", "3.0", "x86_64") + rec("a", "2.0", "x86_64") +
              rec("b", "1.0", "noarch", "P:cap\n") + rec("c", "4.0", "noarch", "P:cap = 4\n") +
              rec("d", "9.0", "noarch", "P:cap-other\n"));
  load(r, rec("a", "5.0", "x86_64"), Package::TYPE_UPDATE);
  const char* a = StringPool::intern("a");

  // The packages of one name come in load order, the update 5.0 last.
  EXPECT_EQ(names(r.getPackagesByName(a)), "a-1.0.x86_64 a-3.0.x86_64 a-2.0.x86_64 a-5.0.x86_64 ");
  EXPECT_TRUE(r.getPackagesByName(StringPool::intern("zz")).empty());
  // Highest installed version, whatever the order; other types do not count.
  EXPECT_EQ(r.findInstalledPackage(a), pkg(r, "a", "3.0"));
  EXPECT_EQ(r.findInstalledPackage(StringPool::intern("zz")), nullptr);
  // findLatestPackage without a predicate weighs every type, so the update 5.0 wins.
  EXPECT_EQ(r.findLatestPackage("a"), pkg(r, "a", "5.0"));

  struct Installed : Package::Predicate {
    bool accepts(const Package& p) const override { return p.getType() == Package::TYPE_SYSTEM; }
  };
  // A predicate that accepts only installed packages leaves 3.0 as the latest.
  EXPECT_EQ(r.findLatestPackage("a", Installed()), pkg(r, "a", "3.0"));
  // The arch must match too: there is no i686 'a'.
  EXPECT_EQ(r.findPackage(a, Version("2.0"), "i686"), nullptr);

  // Of b and c, both providing 'cap', c is returned.
  EXPECT_EQ(r.findLatestProvider("cap"), pkg(r, "c", "4.0", "noarch"));
  // The text 'cap >= 1' finds no provider here.
  EXPECT_EQ(r.findLatestProvider("cap >= 1"), nullptr);
  // A Dependency 'cap' is met by both b and c.
  EXPECT_EQ(r.findProviders(std::make_shared<DependencyLogical>("cap", nullptr)).size(), 2u);
}

TEST(RepositoryStore, InstalledPackageAmongEqualVersionsIsTheFirst) {
  Repository r;
  load(r, rec("a", "1.0", "i686") + rec("a", "1.0", "x86_64") + rec("b", "0.9", "noarch"));
  // Among equal versions both lookups return the first loaded, the i686 one.
  EXPECT_EQ(r.findInstalledPackage(StringPool::intern("a")), pkg(r, "a", "1.0", "i686"));
  EXPECT_EQ(r.findLatestPackage("a"), pkg(r, "a", "1.0", "i686"));
}

TEST(RepositoryStore, PurgeKeepsNamesCacheUntilSomethingMarksItStale) {
  Repository r;
  load(r, rec("a", "1.0", "x86_64") + rec("a", "2.0", "x86_64") + rec("b", "1.0", "x86_64"));
  const char* a = StringPool::intern("a");
  Package* newer = pkg(r, "a", "2.0");  // rebuilds the names cache
  newer->setType(Package::TYPE_REMOVED);
  // purgeRemovedPackages moves the TYPE_REMOVED package out of the list and into the removed set
  // without marking names stale.
  r.purgeRemovedPackages();
  EXPECT_EQ(names(r.getPackages()), "a-1.0.x86_64 b-1.0.x86_64 ");
  EXPECT_EQ(r.getRemovedPackages().count(newer), 1u);
  EXPECT_FALSE(r.namesStale);
  EXPECT_EQ(names(r.getPackagesByName(a)), "a-1.0.x86_64 a-2.0.x86_64 ");  // still cached
  // findInstalledPackage passes over the removed 2.0 in the stale-free range and answers 1.0.
  EXPECT_EQ(r.findInstalledPackage(a), pkg(r, "a", "1.0"));

  // Any later load marks names stale, after which the range for 'a' is rebuilt without the purged
  // 2.0.
  load(r, rec("c", "1.0", "x86_64"), Package::TYPE_UPDATE);
  EXPECT_TRUE(r.namesStale);
  EXPECT_EQ(names(r.getPackagesByName(a)), "a-1.0.x86_64 ");
  // removeNonSystemPackages drops the update c and keeps the installed packages.
  r.removeNonSystemPackages();
  EXPECT_EQ(names(r.getPackages()), "a-1.0.x86_64 b-1.0.x86_64 ");
}

TEST(RepositoryStore, SourcesRegisterReadOnceAndDropTheirPackages) {
  Repository r;
  // With no sources, the direct version lookup returns empty text.
  EXPECT_EQ(r.getPkgVersionFromSystemDirectly("a"), "");
  {
    TestSource product(&r);
    TestSource system(&r, true);
    // Constructing a Source registers it with the repository.
    EXPECT_EQ(r.getSources().size(), 2u);
    EXPECT_EQ(*r.getSources().begin(), &product);  // creation order
    // The lookup is answered by the source marked as system.
    EXPECT_EQ(r.getPkgVersionFromSystemDirectly("a"), "v-a");
    // Three requests in all, yet each read hook runs once per source.
    r.getFullPackagesInfo();
    r.getBriefPackagesInfo();
    r.getFullPackagesInfo();
    EXPECT_EQ(product.briefReads, 1);
    EXPECT_EQ(product.fullReads, 1);
    load(r, rec("a", "1.0", "x86_64"), Package::TYPE_BUILD, Repository::DUPS_APPEND, &product);
    load(r, rec("b", "1.0", "x86_64"), Package::TYPE_SYSTEM, Repository::DUPS_APPEND, &system);
    // load tags each package with the source it was given.
    EXPECT_EQ(r.getPackages()[0]->getSource(), &product);
  }
  // Destroying the sources unregisters them and moves their two packages into the removed set.
  EXPECT_TRUE(r.getSources().empty());
  EXPECT_TRUE(r.getPackages().empty());
  EXPECT_EQ(r.getRemovedPackages().size(), 2u);
}

TEST(RepositoryRequires, ResolutionSelfProvidesSameNameAndRequirers) {
  Repository r;
  // 'self' requires 'own', which it provides itself; c 1.0 needs 'cfeature', which only c 2.0
  // provides; u and c 0.5 are loaded as updates.
  load(r, rec("prov", "1.0", "x86_64", "P:cap\nP:libx.so\n") +
              rec("self", "1.0", "x86_64", "R:cap\nR:own\nR:libx.so\nP:own\n") +
              rec("c", "1.0", "x86_64", "R:cfeature\n") + rec("c", "2.0", "x86_64", "P:cfeature\n"));
  load(r, rec("u", "1.0", "x86_64", "R:cfeature\nR:nothing\nR:cap\n") + rec("c", "0.5", "i686", "R:cfeature\n"),
       Package::TYPE_UPDATE);
  Package* prov = pkg(r, "prov", "1.0");
  Package* self = pkg(r, "self", "1.0");
  Package* u = pkg(r, "u", "1.0");
  Package* c05 = pkg(r, "c", "0.5", "i686");
  r.resolveRequires();

  // A require the package resolves itself is gone.
  ASSERT_EQ(self->getRequires().size(), 2u);
  EXPECT_EQ(self->getRequire(0)->getName(), "cap");
  // 'cap' is met only by prov, so it has one resolver.
  ASSERT_EQ(self->getRequire(0)->resolverCount(), 1u);
  EXPECT_EQ(self->getRequire(0)->getResolver(0)->getOwner(), prov);
  EXPECT_EQ(names(r.getRequirers(prov)), "self-1.0.x86_64 u-1.0.x86_64 ");  // each pair once

  // Resolved only by another version of the same name: unresolved, recorded
  // for packages that are not installed; the first unresolved require counts.
  EXPECT_EQ(r.unresolvedRequires.count(pkg(r, "c", "1.0")), 0u);
  ASSERT_EQ(r.unresolvedRequires.count(c05), 1u);
  EXPECT_EQ(r.unresolvedRequires.at(c05)->getName(), "cfeature");
  ASSERT_EQ(r.unresolvedRequires.count(u), 1u);
  // u's first require 'cfeature' is met by c 2.0, so 'nothing' is its first unresolved one.
  EXPECT_EQ(r.unresolvedRequires.at(u)->getName(), "nothing");
  // c 2.0's requirers are u alone: c 1.0 and c 0.5 share its name.
  EXPECT_EQ(names(r.getRequirers(pkg(r, "c", "2.0"))), "u-1.0.x86_64 ");
  // resolveRequires leaves the requires cache fresh.
  EXPECT_FALSE(r.requiresStale);
}

TEST(RepositoryRequires, UnresolvedMapIsRebuiltOnEveryResolution) {
  Repository r;
  load(r, rec("u", "1.0", "x86_64", "R:later\n"), Package::TYPE_UPDATE);
  Package* u = r.getPackages()[0];
  // u's 'later' has no provider yet.
  r.resolveRequires();
  ASSERT_EQ(r.unresolvedRequires.count(u), 1u);

  // Loading the provider marks requires stale; asking for requirers then resolves again, and the
  // rebuilt map no longer holds u.
  load(r, rec("giver", "1.0", "x86_64", "P:later\n"), Package::TYPE_UPDATE);
  EXPECT_TRUE(r.requiresStale);
  EXPECT_EQ(names(r.getRequirers(pkg(r, "giver", "1.0"))), "u-1.0.x86_64 ");
  EXPECT_EQ(r.unresolvedRequires.count(u), 0u);
}

// rpm lets a plain provide named by the path meet a file need: CentOS 7's
// bash ships /usr/bin/sh and provides "/bin/sh" by name.
TEST(RepositoryRequires, FileNeedMetByFileOrByProvideOfThePathName) {
  Repository r;
  // bash provides '/bin/sh' by name and ships the file '/usr/bin/sh'; other provides '/bin/shx'
  // and '/bin'.
  load(r, rec("bash", "4.2", "x86_64", "P:/bin/sh\n" + fileLine("/usr/bin/sh", md5('a'))) +
              rec("other", "1.0", "x86_64", "P:/bin/shx\nP:/bin\n"));
  load(r, rec("script", "1.0", "noarch", "R:/bin/sh\nR:/usr/bin/sh\nR:/bin/shx\n") +
              rec("lost", "1.0", "noarch", "R:/bin/s\n"),
       Package::TYPE_UPDATE);
  Package* bash = pkg(r, "bash", "4.2");
  Package* script = pkg(r, "script", "1.0", "noarch");
  r.resolveRequires();
  ASSERT_EQ(script->getRequires().size(), 3u);
  // '/bin/sh' is met by the named provide and '/usr/bin/sh' by the file; both resolve to bash, and
  // Package::resolves agrees.
  for (size_t i = 0; i < 2; ++i) {
    ASSERT_EQ(script->getRequire(i)->resolverCount(), 1u) << i;
    EXPECT_EQ(script->getRequire(i)->getResolver(0)->getOwner(), bash);
    EXPECT_TRUE(bash->resolves(script->getRequire(i)));
  }
  EXPECT_EQ(script->getRequire(2)->getResolver(0)->getOwner(), pkg(r, "other", "1.0"));
  // '/bin/shx' is met by other only; bash's '/bin/sh' does not match it by prefix.
  EXPECT_FALSE(bash->resolves(script->getRequire(2)));
  EXPECT_EQ(names(r.getRequirers(bash)), "script-1.0.noarch ");
  EXPECT_EQ(r.unresolvedRequires.count(script), 0u);
  EXPECT_EQ(r.unresolvedRequires.count(pkg(r, "lost", "1.0", "noarch")), 1u);  // "/bin" is no "/bin/s"
}

// An unresolved require is logged once per name and package, for the
// first eight names of a package, and a line after the package's tells how
// many more were left out; a package with few requires (no copies looked
// for) and one with many (the copies dropped) alike.  A name is quoted by
// its first 256 bytes.
TEST(RepositoryRequires, UnresolvedLoggedOncePerNameAndPackage) {
  std::string copies;
  // w gets 5000 copies of 'gone' plus 'gone > 1'; x gets ten names plus 'n0 > 1'; y gets one
  // 300-byte name.
  for (int i = 0; i < 5000; ++i) copies += "R:gone\n";
  std::string many;
  for (int i = 0; i < 10; ++i) many += "R:n" + std::to_string(i) + "\n";
  const std::string longName(300, 'l');
  Repository r;
  // u lists 'nothing' three times, once versioned, and 'else' twice; only the first of each name
  // is named, and the three others are counted as 'more'.
  load(r, rec("u", "1.0", "x86_64", "R:nothing\nR:else\nR:nothing\nR:nothing >= 2\nR:else\n") +
              rec("v", "1.0", "x86_64", "R:nothing\n") + rec("w", "1.0", "x86_64", copies + "R:gone > 1\n") +
              rec("x", "1.0", "x86_64", many + "R:n0 > 1\n") + rec("y", "1.0", "x86_64", "R:" + longName + "\n"),
       Package::TYPE_UPDATE);
  // Log::summaryText accumulates, so only what follows 'before' belongs to this resolution.
  const std::string before = Log::summaryText();
  r.resolveRequires();
  const std::string logged = Log::summaryText().substr(before.size());
  // w: one 'gone' line, then 5000 more for the other 5000 entries; x: eight names, then 3 more for
  // n8, n9 and 'n0 > 1'; y: the first 256 bytes of the name followed by '...'.
  EXPECT_EQ(logged,
            "Warning: unresolved requires 'nothing' from u-1.0.x86_64\n"
            "Warning: unresolved requires 'else' from u-1.0.x86_64\n"
            "Warning: 3 more unresolved requires from u-1.0.x86_64, not listed\n"
            "Warning: unresolved requires 'nothing' from v-1.0.x86_64\n"
            "Warning: unresolved requires 'gone' from w-1.0.x86_64\n"
            "Warning: 5000 more unresolved requires from w-1.0.x86_64, not listed\n"
            "Warning: unresolved requires 'n0' from x-1.0.x86_64\n"
            "Warning: unresolved requires 'n1' from x-1.0.x86_64\n"
            "Warning: unresolved requires 'n2' from x-1.0.x86_64\n"
            "Warning: unresolved requires 'n3' from x-1.0.x86_64\n"
            "Warning: unresolved requires 'n4' from x-1.0.x86_64\n"
            "Warning: unresolved requires 'n5' from x-1.0.x86_64\n"
            "Warning: unresolved requires 'n6' from x-1.0.x86_64\n"
            "Warning: unresolved requires 'n7' from x-1.0.x86_64\n"
            "Warning: 3 more unresolved requires from x-1.0.x86_64, not listed\n"
            "Warning: unresolved requires '" + longName.substr(0, 256) + "...' from y-1.0.x86_64\n");
  // Each of the five packages has one entry in the unresolved map.
  for (const char* name : {"u", "v", "w", "x", "y"}) {
    Package* p = pkg(r, name, "1.0");
    ASSERT_EQ(r.unresolvedRequires.count(p), 1u) << name;
  }
  // u keeps all five of its requires, repeats included.
  EXPECT_EQ(pkg(r, "u", "1.0")->getRequires().size(), 5u);
  EXPECT_EQ(pkg(r, "w", "1.0")->getRequires().size(), 2u);  // "gone" once, and "gone > 1"
}

// A run names at most 2,000 unresolved requires, then counts them a pass at
// a time; the next run (the web mode starts one for each job) names them again.
TEST(RepositoryRequires, UnresolvedLogBoundedPerRun) {
  std::string text;
  // 2100 packages, each with one unmet require named after its own index.
  for (int i = 0; i < 2100; ++i) text += rec("p" + std::to_string(i), "1.0", "x86_64", "R:gone" + std::to_string(i) + "\n");
  Repository r;
  load(r, text, Package::TYPE_UPDATE);
  // startRunLog begins a run with its full allowance of named lines.
  Repository::startRunLog();
  auto pass = [&] {
    const std::string before = Log::summaryText();
    r.resolveRequires();
    return Log::summaryText().substr(before.size());
  };
  auto lines = [](const std::string& log) { return std::count(log.begin(), log.end(), '\n'); };
  const std::string first = pass();
  // 2000 named lines and one summary line for the 100 left out.
  EXPECT_EQ(lines(first), 2001);
  EXPECT_NE(first.find("Warning: unresolved requires 'gone1999' from p1999-1.0.x86_64\n"), std::string::npos);
  EXPECT_NE(first.find("Warning: 100 more unresolved requires from 100 packages, not listed\n"), std::string::npos);
  // The same run: counted only.
  EXPECT_EQ(pass(), "Warning: 2100 more unresolved requires from 2100 packages, not listed\n");
  Repository::startRunLog();
  // A new run names the same 2000 again, so the pass matches the first one.
  EXPECT_EQ(pass(), first);
}

TEST(RepositoryRequires, RequirersFollowLoadOrder) {
  Repository r;
  std::string text = rec("base", "1.0", "x86_64", "P:base-cap\n");
  std::string expected;
  for (int i = 0; i < 40; ++i) {
    // Users are loaded as user0, user7, user14 and so on (i*7 mod 40), each of the 40 exactly once
    // since 7 and 40 share no factor; the requirers must come out in that load order, not sorted
    // by name.
    const std::string name = "user" + std::to_string((i * 7) % 40);
    text += rec(name, "1.0", "x86_64", "R:base-cap\n");
    expected += name + "-1.0.x86_64 ";
  }
  load(r, text);
  EXPECT_EQ(names(r.getRequirers(pkg(r, "base", "1.0"))), expected);
}

TEST(RepositoryRelations, ObsoletesAndRemovers) {
  Repository r;
  // rpm lists every package's own "name = version" among its provides.
  load(r, rec("old", "1.0", "x86_64", "P:old = 1.0\n") + rec("old", "2.0", "x86_64", "P:old = 2.0\nO:old < 2.0\n") +
              rec("new", "1.0", "x86_64", "P:new = 1.0\nO:old\n"));
  Package* old1 = pkg(r, "old", "1.0");
  Package* old2 = pkg(r, "old", "2.0");
  Package* nw = pkg(r, "new", "1.0");
  // old 1.0 is obsoleted by new's bare 'old'; old 2.0's 'old < 2.0' would meet it too, but a
  // package of the same name does not count.
  EXPECT_EQ(names(r.getObsoleters(old1)), "new-1.0.x86_64 ");
  EXPECT_EQ(names(r.getObsoletedPackages(nw)), "old-1.0.x86_64 old-2.0.x86_64 ");
  EXPECT_TRUE(r.getObsoletedPackages(old2).empty());  // own name skipped
  EXPECT_FALSE(r.obsoletesStale);

  // addRemoverFor makes one dummy package that obsoletes the name; a second call returns the same
  // object.
  Package* remover = r.addRemoverFor("old");
  EXPECT_EQ(r.addRemoverFor("old"), remover);
  EXPECT_STREQ(remover->getName(), "dummy_obsoleter_old");
  EXPECT_EQ(remover->getType(), Package::TYPE_DUMMY);
  EXPECT_EQ(remover->getFileName(), "dummy_remover_for_old");
  EXPECT_EQ(remover->getSource(), nullptr);
  EXPECT_EQ(r.getPackages().back(), remover);
  // The remover joins the obsoleters after new, and the obsoletes cache stays fresh.
  EXPECT_EQ(names(r.getObsoleters(old2)), "new-1.0.x86_64 dummy_obsoleter_old-0.0 ");
  // Asked before the remover was made, and again since.
  EXPECT_EQ(names(r.getObsoleters(old1)), "new-1.0.x86_64 dummy_obsoleter_old-0.0 ");
  EXPECT_EQ(names(r.getObsoletedPackages(remover)), "old-1.0.x86_64 old-2.0.x86_64 ");
  EXPECT_FALSE(r.obsoletesStale);

  // A copy's remover is the copy's alone.
  Repository copy(r);
  Package* copyRemover = copy.addRemoverFor("new");
  EXPECT_EQ(names(copy.getObsoleters(nw)), "dummy_obsoleter_new-0.0 ");
  EXPECT_EQ(names(copy.getObsoletedPackages(copyRemover)), "new-1.0.x86_64 ");
  // The original sees neither the copy's remover nor its relations.
  EXPECT_EQ(names(r.getObsoleters(nw)), "");
  EXPECT_EQ(names(r.getObsoletedPackages(copyRemover)), "");
  // Relations made before the copy carry over into it.
  EXPECT_EQ(names(copy.getObsoleters(old1)), "new-1.0.x86_64 dummy_obsoleter_old-0.0 ");
}

TEST(RepositoryRelations, DeclaredAndFileConflicts) {
  Repository r;
  // '/usr/lib/x' is in four packages with different digests; bar and baz share only the directory
  // '/usr/share/d'; lnk and lnk2 have the same path and the same '5:' text; qux conflicts with baz
  // and with its own name; exim and postfix each provide and conflict with 'mta'.
  load(r, rec("foo", "1.0", "i686", fileLine("/usr/lib/x", md5('a'))) +
              rec("foo", "1.0", "x86_64", fileLine("/usr/lib/x", md5('b'))) +
              rec("foo", "2.0", "i686", fileLine("/usr/lib/x", md5('c'))) +
              rec("bar", "1.0", "x86_64", fileLine("/usr/lib/x", md5('d')) + fileLine("/usr/share/d", "", 16877)) +
              rec("baz", "1.0", "x86_64", "P:baz = 1.0\n" + fileLine("/usr/lib/y", md5('e')) + fileLine("/usr/share/d", "", 16877)) +
              rec("qux", "1.0", "x86_64", "P:qux = 1.0\n" + fileLine("/usr/lib/y", md5('e')) + "C:baz\nC:qux\n") +
              rec("lnk", "1.0", "x86_64", fileLine("/usr/lib/l.so", "l.so.1", 41471)) +
              rec("lnk2", "1.0", "x86_64", fileLine("/usr/lib/l.so", "l.so.1", 41471)) +
              rec("exim", "1.0", "x86_64", "P:exim = 1.0\nP:mta\nC:mta\n") +
              rec("postfix", "1.0", "x86_64", "P:postfix = 1.0\nP:mta\nC:mta\n"));
  Package* foo1i = pkg(r, "foo", "1.0", "i686");
  Package* foo1x = pkg(r, "foo", "1.0");
  Package* foo2i = pkg(r, "foo", "2.0", "i686");
  Package* bar = pkg(r, "bar", "1.0");
  Package* baz = pkg(r, "baz", "1.0");
  Package* qux = pkg(r, "qux", "1.0");

  EXPECT_FALSE(r.isConflicting(foo1i, foo1x));  // same name, same version
  EXPECT_FALSE(r.isConflicting(foo1i, foo2i));  // same name, same arch
  EXPECT_TRUE(r.isConflicting(foo1x, foo2i));   // same name, other arch and version
  // bar's file differs from each foo copy, so all three conflict with it, in both directions.
  EXPECT_EQ(names(r.getConflicts(bar)), "foo-1.0.i686 foo-1.0.x86_64 foo-2.0.i686 ");
  EXPECT_EQ(names(r.getBackConflicts(bar)), "foo-1.0.i686 foo-1.0.x86_64 foo-2.0.i686 ");
  EXPECT_TRUE(r.isConflicting(foo1i, bar));
  EXPECT_FALSE(r.isConflicting(bar, baz));  // a shared directory only
  EXPECT_FALSE(r.isConflicting(pkg(r, "lnk", "1.0"), pkg(r, "lnk2", "1.0")));  // same link
  // A package never conflicts with itself, whether it names itself or a
  // capability it provides (one mail transport agent at a time).
  EXPECT_EQ(names(r.getConflicts(qux)), "baz-1.0.x86_64 ");
  EXPECT_EQ(names(r.getBackConflicts(baz)), "qux-1.0.x86_64 ");
  EXPECT_EQ(names(r.getBackConflicts(qux)), "");
  Package* exim = pkg(r, "exim", "1.0");
  Package* postfix = pkg(r, "postfix", "1.0");
  EXPECT_EQ(names(r.getConflicts(exim)), "postfix-1.0.x86_64 ");
  EXPECT_EQ(names(r.getBackConflicts(exim)), "postfix-1.0.x86_64 ");
  // exim conflicts with postfix through 'mta', but never with itself.
  EXPECT_FALSE(r.isConflicting(exim, exim));
  EXPECT_TRUE(r.isConflicting(postfix, exim));
  EXPECT_FALSE(r.conflictsStale);
}

// Many packages of one capability (more than the lookups walk each time):
// the relations are those of a few, one list of resolvers serves the
// requires that have the same, and changing one require's list leaves the
// others alone.
TEST(RepositoryRelations, ManyPackagesOfOneCapability) {
  const int n = 40;
  std::string text;
  auto range = [&](const std::string& prefix, const std::string& lists) {
    for (int i = 0; i < n; ++i) text += rec(prefix + std::to_string(i), "1.0", "x86_64", lists);
  };
  // 40 plain providers of cap, 40 requirers, 40 that provide and conflict with cap, and 40
  // providing 'vc = 1' while conflicting with 'vc < 0'; then p5 2.0 requiring cap and w
  // conflicting with 'vc >= 1'.
  range("p", "P:cap\n");
  range("r", "R:cap\n");
  range("k", "P:cap\nC:cap\n");
  range("v", "P:vc = 1\nC:vc < 0\n");
  text += rec("p5", "2.0", "x86_64", "R:cap\n") + rec("w", "1.0", "x86_64", "C:vc >= 1\n");
  Repository r;
  load(r, text, Package::TYPE_BUILD);
  // Names prefix0 through prefix39 in order, leaving out the index skip.
  auto list = [&](const std::string& prefix, int skip = -1) {
    std::string out;
    for (int i = 0; i < n; ++i)
      if (i != skip) out += prefix + std::to_string(i) + "-1.0.x86_64 ";
    return out;
  };
  r.resolveRequires();
  Package* r0 = pkg(r, "r0", "1.0");
  Package* r1 = pkg(r, "r1", "1.0");
  Package* p5 = pkg(r, "p5", "2.0");
  // The owner of each resolver of the package's first require, in resolver order.
  auto owners = [](const Package* p) {
    std::string out;
    const auto require = p->getRequire(0);
    std::vector<Package*> found;
    for (size_t i = 0; i < require->resolverCount(); ++i) found.push_back(require->getResolver(i)->getOwner());
    return names(found);
  };
  // The resolvers come in load order: every p, then every k.
  EXPECT_EQ(owners(r0), list("p") + list("k"));
  EXPECT_EQ(owners(r1), owners(r0));
  EXPECT_EQ(owners(p5), list("p", 5) + list("k"));  // not a package of its own name
  EXPECT_EQ(names(r.getRequirers(pkg(r, "p0", "1.0"))), list("r") + "p5-2.0.x86_64 ");
  // p5 1.0's requirers leave out p5 2.0, which shares its name.
  EXPECT_EQ(names(r.getRequirers(pkg(r, "p5", "1.0"))), list("r"));
  EXPECT_EQ(names(r.getRequirers(pkg(r, "k7", "1.0"))), list("r") + "p5-2.0.x86_64 ");
  // A resolver added to one require is that require's only.
  r0->getRequire(0)->addResolver(pkg(r, "w", "1.0")->getSelfProvide());
  EXPECT_EQ(owners(r0), list("p") + list("k") + "w-1.0.x86_64 ");
  EXPECT_EQ(owners(r1), list("p") + list("k"));
  // clearResolvers empties r1's list alone; r2 still has the full one.
  r1->getRequire(0)->clearResolvers();
  EXPECT_EQ(owners(r1), "");
  EXPECT_EQ(owners(pkg(r, "r2", "1.0")), list("p") + list("k"));

  Package* k0 = pkg(r, "k0", "1.0");
  Package* k3 = pkg(r, "k3", "1.0");
  Package* p0 = pkg(r, "p0", "1.0");
  // k0 conflicts with every cap provider but itself, and p0 is named in conflicts by each k.
  EXPECT_EQ(names(r.getConflicts(k0)), list("p") + list("k", 0));
  EXPECT_EQ(names(r.getBackConflicts(p0)), list("k"));
  EXPECT_EQ(names(r.getBackConflicts(k3)), list("k", 3));
  EXPECT_TRUE(r.isConflicting(k0, p0));
  // p0 declares no conflicts, so p0 against k0 is false while k0 against p0 is true.
  EXPECT_FALSE(r.isConflicting(p0, k0));
  EXPECT_TRUE(r.isConflicting(k0, k3));
  EXPECT_FALSE(r.isConflicting(k0, k0));
  // "vc < 0" meets none of the "vc = 1"; "vc >= 1" meets them all.
  Package* v0 = pkg(r, "v0", "1.0");
  EXPECT_EQ(names(r.getConflicts(v0)), "");
  EXPECT_EQ(names(r.getBackConflicts(v0)), "w-1.0.x86_64 ");
  EXPECT_EQ(names(r.getConflicts(pkg(r, "w", "1.0"))), list("v"));
}

// Random repositories whose capabilities many packages provide, require,
// conflict with and obsolete in versions of their own (more than the
// look-ups walk each time): every relation and every resolver list is the
// one that trying each pair gives.
TEST(RepositoryRelations, VersionsOfManyPackagesAsEveryPairGives) {
  for (unsigned seed = 1; seed <= 24; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    // A uniform integer from 0 to n-1 drawn from this seed's generator.
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    static const char* const ops[] = {"=", "<", "<=", ">=", ">"};
    // Gives texts such as '3', '1.2' or '1:4-0': a number 0 to 5, sometimes a dotted part,
    // sometimes an epoch 0 or 1, and half the time a release.
    auto version = [&] {
      std::string v = std::to_string(pick(6));
      if (pick(3) == 0) v += "." + std::to_string(pick(3));
      if (pick(4) == 0) v = std::to_string(pick(2)) + ":" + v;
      if (pick(2)) v += "-" + std::to_string(pick(3));
      return v;
    };
    // Four times in five the capability gets an operator and a version; otherwise it stays bare.
    auto entry = [&](const char* kind, const char* cap) {
      std::string line = std::string(kind) + ":" + cap;
      if (pick(5)) line += std::string(" ") + ops[pick(5)] + " " + version();
      return line + "\n";
    };
    std::string text;
    // Each seed gives 60 to 119 packages.
    const int n = 60 + pick(60);
    for (int i = 0; i < n; ++i) {
      std::string lists;
      for (const char* cap : {"c", "d"}) {
        // For each of c and d: provided three times in four (mostly versioned), required one time
        // in three, conflicted and obsoleted one time in five.
        if (pick(4)) lists += "P:" + std::string(cap) + (pick(5) ? " = " + version() : "") + "\n";
        if (pick(3) == 0) lists += entry("R", cap);
        if (pick(5) == 0) lists += entry("C", cap);
        if (pick(5) == 0) lists += entry("O", cap);
      }
      // A few names repeat: other versions of one package.
      const std::string name = "n" + std::to_string(pick(3) ? i : pick(5));
      text += rec(name, std::to_string(1 + pick(3)) + ".0", "x86_64", lists);
    }
    Repository r;
    load(r, text, Package::TYPE_BUILD);
    const auto& all = r.getPackages();
    // What each require would have: the provides that meet it, the
    // packages of its owner's name left out; one the owner meets itself goes.
    std::map<const Dependency*, std::vector<const Dependency*>> expected;
    std::set<const Dependency*> goes;
    for (Package* p : all) {
      for (const auto& require : p->getRequires()) {
        std::vector<const Dependency*> met;
        for (Package* o : all)
          for (const auto& provide : o->getProvides()) {
            if (!require->isResolvedBy(provide)) continue;
            if (o == p) goes.insert(require.get());
            // A provider of the same name is left out of the list, yet if it is p itself the
            // require is marked to go.
            if (o->getName() != p->getName()) met.push_back(provide.get());
          }
        expected[require.get()] = met;
      }
    }
    auto meetsOne = [](const std::shared_ptr<Dependency>& e, Package* o) {
      for (const auto& provide : o->getProvides())
        if (e->isResolvedBy(provide)) return true;
      return false;
    };
    auto meetsAny = [&](const DependencyList& entries, Package* o) {
      for (const auto& e : entries)
        if (meetsOne(e, o)) return true;
      return false;
    };
    r.resolveRequires();
    for (Package* p : all) {
      std::shared_ptr<Dependency> firstUnresolved;
      for (const auto& require : p->getRequires()) {
        // No require that its own package meets survives resolution.
        ASSERT_FALSE(goes.count(require.get())) << *p << " keeps " << *require;
        std::vector<const Dependency*> found;
        for (size_t k = 0; k < require->resolverCount(); ++k) found.push_back(require->getResolver(k).get());
        // Each resolver list must equal the one from trying every provide, order included.
        EXPECT_EQ(found, expected[require.get()]) << *p << ": " << *require;
        if (found.empty() && !firstUnresolved) firstUnresolved = require;
      }
      // The map holds the first require left with no resolver, if there is one.
      ASSERT_EQ(r.unresolvedRequires.count(p), firstUnresolved ? 1u : 0u) << *p;
      if (firstUnresolved) {
        EXPECT_EQ(r.unresolvedRequires.at(p), firstUnresolved) << *p;
      }
    }
    for (Package* o : all) {
      std::vector<Package*> requirers, obsoleters, obsoleted, conflicts, back;
      for (Package* p : all) {
        // Requirers and obsoleters leave out packages of o's name; back conflicts leave out only o
        // itself.
        if (p->getName() != o->getName() && meetsAny(p->getRequires(), o)) requirers.push_back(p);
        if (p->getName() != o->getName() && meetsAny(p->getObsoletes(), o)) obsoleters.push_back(p);
        if (p != o && meetsAny(p->getConflicts(), o)) back.push_back(p);
      }
      // Obsoleted and conflicting packages are gathered entry by entry, each kept once, in the
      // order first found.
      for (const auto& e : o->getObsoletes())
        for (Package* q : all)
          if (q->getName() != o->getName() && meetsOne(e, q) &&
              std::find(obsoleted.begin(), obsoleted.end(), q) == obsoleted.end())
            obsoleted.push_back(q);
      for (const auto& e : o->getConflicts())
        for (Package* q : all)
          if (q != o && meetsOne(e, q) && std::find(conflicts.begin(), conflicts.end(), q) == conflicts.end())
            conflicts.push_back(q);
      EXPECT_EQ(names(r.getRequirers(o)), names(requirers)) << *o;
      EXPECT_EQ(names(r.getObsoleters(o)), names(obsoleters)) << *o;
      EXPECT_EQ(names(r.getObsoletedPackages(o)), names(obsoleted)) << *o;
      EXPECT_EQ(names(r.getConflicts(o)), names(conflicts)) << *o;
      EXPECT_EQ(names(r.getBackConflicts(o)), names(back)) << *o;
      // Asked again: the same answers.
      EXPECT_EQ(names(r.getRequirers(o)), names(requirers)) << *o;
    }
  }
}

// One package repeating its entries: each relation as with one copy, each
// pass in time linear in the copies (a pass over pairs took minutes here).
TEST(RepositoryRelations, EntriesAndPathsRepeatedInOnePackage) {
  const int copies = 30000;
  std::string many;
  for (int i = 0; i < copies; ++i)
    many += fileLine("/usr/lib/x", md5('a')) + "P:cap = 1\nR:cap = 1\nC:cap\nO:cap\nR:ext\n";
  Repository r;
  load(r, rec("many", "1.0", "x86_64", many) + rec("giver", "1.0", "x86_64", "P:cap\nP:ext\n") +
              rec("other", "1.0", "x86_64", fileLine("/usr/lib/x", md5('b'))) +
              rec("same", "1.0", "x86_64", fileLine("/usr/lib/x", md5('a'))));
  Package* m = pkg(r, "many", "1.0");
  Package* giver = pkg(r, "giver", "1.0");
  Package* other = pkg(r, "other", "1.0");
  // many conflicts with giver through 'C:cap' and with other through its different digest.
  EXPECT_EQ(names(r.getConflicts(m)), "giver-1.0.x86_64 other-1.0.x86_64 ");
  EXPECT_EQ(names(r.getBackConflicts(other)), "many-1.0.x86_64 same-1.0.x86_64 ");
  EXPECT_EQ(names(r.getConflicts(other)), "many-1.0.x86_64 same-1.0.x86_64 ");
  EXPECT_EQ(names(r.getConflicts(pkg(r, "same", "1.0"))), "other-1.0.x86_64 ");  // many's content is the same
  // many's 'O:cap' reaches giver only; many itself is of the same name.
  EXPECT_EQ(names(r.getObsoletedPackages(m)), "giver-1.0.x86_64 ");
  r.resolveRequires();
  // Met by the package itself, or a copy: one "ext" is left.
  ASSERT_EQ(m->getRequires().size(), 1u);
  EXPECT_EQ(m->getRequire(0)->getName(), "ext");
  // The one 'ext' left is met by giver, and many is giver's only requirer.
  EXPECT_EQ(names(r.getRequirers(giver)), "many-1.0.x86_64 ");
}

TEST(RepositoryCacheLoading, DuplicateModes) {
  Repository r;
  TestSource s1(&r), s2(&r);
  load(r, rec("a", "1.0", "x86_64", "", "first.rpm") + rec("b", "1.0", "x86_64"), Package::TYPE_BUILD,
       Repository::DUPS_APPEND, &s1);
  Package* first = r.getPackages()[0];

  // Mode 0 appends every record.
  load(r, rec("b", "1.0", "x86_64"), Package::TYPE_BUILD, Repository::DUPS_APPEND, &s1);
  // DUPS_APPEND adds the repeated b as a third package.
  EXPECT_EQ(r.getPackages().size(), 3u);

  // Mode 1 keeps what is there; duplicates inside one load are not detected.
  load(r, rec("a", "1.0", "x86_64") + rec("a", "2.0", "x86_64") + rec("a", "2.0", "x86_64"), Package::TYPE_UPDATE,
       Repository::DUPS_KEEP_EXISTING, &s2);
  // DUPS_KEEP_EXISTING skips the a 1.0 already there, while both a 2.0 records of this load are
  // added.
  EXPECT_EQ(names(r.getPackages()),
            "a-1.0.x86_64 b-1.0.x86_64 b-1.0.x86_64 a-2.0.x86_64 a-2.0.x86_64 ");
  EXPECT_EQ(r.getPackages()[0], first);
  // A load that adds packages marks all five caches stale.
  EXPECT_TRUE(r.namesStale && r.providesStale && r.requiresStale && r.conflictsStale && r.obsoletesStale);

  // Mode 2 replaces in place a package of the same source only.
  load(r, rec("a", "1.0", "x86_64", "", "second.rpm"), Package::TYPE_UPDATE, Repository::DUPS_REPLACE_SAME_SOURCE,
       &s1);
  // The existing a 1.0 came from s1, so DUPS_REPLACE_SAME_SOURCE swaps the new object into its
  // slot at index 0, keeping the count at 5.
  ASSERT_EQ(r.getPackages().size(), 5u);
  EXPECT_NE(r.getPackages()[0], first);
  EXPECT_EQ(r.getPackages()[0]->getFileName(), "second.rpm");
  EXPECT_EQ(first->getFileName(), "first.rpm");  // left untouched, still valid
  EXPECT_EQ(first->getType(), Package::TYPE_BUILD);
  // The replaced object is not put into the removed set.
  EXPECT_EQ(r.getRemovedPackages().count(first), 0u);
  // The names cache now holds the replacement.
  EXPECT_EQ(r.getPackagesByName(StringPool::intern("a")).begin()[0], r.getPackages()[0]);

  load(r, rec("b", "1.0", "x86_64", "", "other-source.rpm"), Package::TYPE_UPDATE,
       Repository::DUPS_REPLACE_SAME_SOURCE, &s2);
  // The only b 1.0 came from s1, so the one from s2 is appended.
  EXPECT_EQ(r.getPackages().size(), 6u);
  EXPECT_EQ(r.getPackages().back()->getFileName(), "other-source.rpm");
}

TEST(RepositoryCacheLoading, ErrorKeepsPackagesLoadedBeforeAndCountsLinesAcrossRecords) {
  Repository r;
  // Builds the names cache first, so namesStale starts false.
  r.getPackagesByName(StringPool::intern("a"));
  try {
    // The second record repeats 'V:'; the error's line count runs on across the first record and
    // the blank lines.
    load(r, rec("a", "1.0", "x86_64") + "\n\nN:b\nV:1\nV:2\nX:\n");
    FAIL() << "no error";
  } catch (const error& e) {
    EXPECT_NE(e.text().find("input line  7: V:2"), std::string::npos) << e.text();
  }
  // The record parsed before the error stays loaded.
  EXPECT_EQ(r.getPackages().size(), 1u);
  EXPECT_FALSE(r.namesStale);  // an interrupted load sets no flag
}

TEST(RepositoryStore, CopySharesPackagesAndKeepsCaches) {
  Repository r;
  load(r, rec("p", "1.0", "x86_64", "P:p = 1.0\nP:cap\n") + rec("q", "1.0", "x86_64", "R:cap\n"));
  Package* p = r.getPackages()[0];
  // Builds r's requires cache before the copy is made.
  EXPECT_EQ(r.getRequirers(p).size(), 1u);
  Repository copy(r);
  // The copy keeps r's fresh requires cache and gives the same requirers.
  EXPECT_FALSE(copy.requiresStale);
  EXPECT_EQ(names(copy.getRequirers(p)), "q-1.0.x86_64 ");
  EXPECT_TRUE(copy.getObsoleters(p).empty());
  // The copy's remover reaches its own obsoletes caches only.
  copy.addRemoverFor("p");
  // The remover is added only to the copy: 3 packages there, still 2 in r.
  EXPECT_EQ(copy.getPackages().size(), 3u);
  EXPECT_EQ(r.getPackages().size(), 2u);
  EXPECT_EQ(names(copy.getObsoleters(p)), "dummy_obsoleter_p-0.0 ");
  EXPECT_TRUE(r.getObsoleters(p).empty());
  // r's own relations are unchanged by the copy's remover.
  EXPECT_EQ(names(r.getRequirers(p)), "q-1.0.x86_64 ");
}

}  // namespace
