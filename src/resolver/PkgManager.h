#pragma once
// The installer's own dependency resolver for rpm and deb packages.
//
// Given a Repository whose requires are resolved and a start list, it extends
// the caller's list in place into every package that must be installed,
// upgraded or removed (removals are dummy packages that obsolete an installed
// one), or fails with a class-5 error whose explanation getDependencyReport
// gives.  A package it cannot use is black-listed with a Reason and the pass
// restarts from the start list (the internal signal PkgManager::unhappy).
//
// Ties are broken by the packages' creation numbers, never by addresses, so
// the same input gives the same result on every run.  Trial resolutions work
// on copies of the repository and the lists and on a black list of their own
// over their parent's, and leave nothing behind in the resolver that made
// them.

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>

#include "packages/Dependency.h"
#include "packages/Package.h"
#include "packages/Repository.h"
#include "resolver/Reason.h"

class PkgManager {
 public:
  struct Options {
    int32_t mode = 1;
    bool upgradeSystemPackages = false;
    bool forceRemovePackagesTree = false;
  };

  struct Statistics {
    int32_t newUpdates = 0;
    int32_t upgradedUpdates = 0;
    int32_t removed = 0;
    int64_t updatesSize = 0;
    int32_t newBuild = 0;
    int32_t upgradedBuild = 0;
    int64_t buildSize = 0;
    int32_t totalNew = 0;
    int32_t totalUpgraded = 0;
    int32_t totalRemoved = 0;
    int64_t totalSize = 0;
  };

  // Counts of the work done in this process (for the test tool and benchmarks).
  struct Counters {
    uint64_t passes = 0;
    uint64_t restarts = 0;
    uint64_t trialResolutions = 0;
    uint64_t repositoryCopies = 0;
  };
  static Counters counters;

  // The restart signal: carries nothing, is not an error.
  class unhappy {};

  struct DependencyHash {
    size_t operator()(const std::shared_ptr<Dependency>& d) const { return static_cast<size_t>(d->hash()); }
  };
  struct DependencyEqual {
    bool operator()(const std::shared_ptr<Dependency>& a, const std::shared_ptr<Dependency>& b) const {
      return a->isEqual(b);
    }
  };
  using DependencySet = std::unordered_set<std::shared_ptr<Dependency>, DependencyHash, DependencyEqual>;
  using blacklist_t = std::map<const Package*, std::shared_ptr<Reason>, PackageSeqLess>;

  // The black list of one resolver: its own entries, over the black list of
  // the resolver it runs a trial for.  That one does not change while the
  // trial runs, so a trial reads it in place instead of copying it: its cost
  // does not grow with the packages black-listed before it started (on a
  // partial mirror, every package with an unresolved require).
  class BlackList {
   public:
    // The reason of a black-listed package, or null.
    const std::shared_ptr<Reason>* find(const Package* package) const {
      for (const BlackList* list = this; list; list = list->base) {
        const auto entry = list->own.find(package);
        if (entry != list->own.end()) return &entry->second;
      }
      return nullptr;
    }
    size_t count(const Package* package) const { return find(package) ? 1 : 0; }
    // The entry of a package that is not black yet.
    std::shared_ptr<Reason>& operator[](const Package* package) { return own[package]; }
    size_t size() const { return (base ? base->size() : 0) + own.size(); }
    // Starts this (empty) list over the given one, which must outlive it and
    // stay unchanged meanwhile.
    void over(const BlackList& parent) { base = &parent; }

   private:
    const BlackList* base = nullptr;
    blacklist_t own;
  };

  PkgManager(Repository& repository, cpkgs_t& necessaryList, const Options& options);
  PkgManager(const PkgManager&) = delete;
  PkgManager& operator=(const PkgManager&) = delete;

  void addRequestedPackages(const cpkgs_t& packages);
  void blackUnresolvedPackages();
  void findNecessaryPackages(bool lastOnly);
  void findRequiredFor(const Package* package);
  void getStatistics(Statistics& statistics);
  std::string getDependencyReport();
  bool isRequested(const Package* package) const;
  std::string getOsArch() const;

  void addDeferred(const std::shared_ptr<Dependency>& require);
  void addNecessary(const Package* package);
  static void logPackageList(int level, const cpkgs_t& packages);
  // The number of passes a resolution may take over a repository of that size.
  static size_t passLimitFor(size_t packages);

  int cmpArch(const Package* currBest, const Package* currTest) const;
  int cmpDir(const Package* currBest, const Package* currTest) const;
  int cmpByTrialResolution(const Package* currBest, const Package* currTest);
  bool conflictsWithSystemOrNecessary(const Package* package);
  int countMissingRequires(const Package* package) const;

  // Names of the build descriptions' preferred packages (process-wide).
  static std::set<std::string> preferredPackages;

  // Problems of the indirect steps that were logged once in this process:
  // names of packages whose conflict only a removal solves, and obsoletes and
  // hardwired requires that no other way meets.  They only decide whether
  // the line is written again; every resolver, trials included, shares them.
  static std::set<std::string> removableNames;
  static DependencySet unresolvedObsoletes;
  static DependencySet unresolvedHardwired;

  // "i386", "i486", "i586" and "i686" are one family; any other arch only
  // matches itself.
  static bool isSameArchFamily(const std::string& a, const std::string& b);
  static bool replacesAcrossArch(const std::string& a, const std::string& b);
  // True when package depends on other and every provider of every one of
  // its requires is a package of other's name (in mode 1: other's version
  // and arch as well).
  bool dependsOnlyOn(const Package* package, const Package* other) const;

  Repository& repository;
  cpkgs_t& necessaryList;
  const Options options;
  int32_t level = 1;
  cpkgs_t startList;
  cpkgs_t requestedList;
  std::string os_arch;
  std::list<std::shared_ptr<Dependency>> defferedList;
  DependencySet resolvedDependencies;
  BlackList blackList;
  std::list<std::string> problems;
  // How many trial resolutions this one runs inside (0 for a real one).
  int trialDepth = 0;
  static constexpr int maxTrialDepth = 3;

 private:
  void runPass(size_t position);
  void resolveDefferedDependencies();
  bool appendNecessaryPackage(const Package* package);
  void settleConflict(const Package* other, const Package* package);
  void checkStartConflicts();
  bool selectBestResolvers(const std::shared_ptr<Dependency>& require, int level, bool skipResolvedCheck);
  int cmpPriority(const Package* currBest, const Package* currTest);
  int smartGravity(const std::shared_ptr<Dependency>& require, const Package* currBest, const Package* currTest,
                   int level);
  int smartGravityInstalled(const Package* currBest, const Package* currTest);
  void appendCandidate(const Package* candidate);
  // A provider that already stands in the necessary list.
  const Package* listedProvider(const std::vector<const Package*>& providers) const;
  // An installed provider that the run keeps: nothing in the list replaces,
  // removes or conflicts with it, and no provider of its name out-ranks it.
  const Package* keptInstalledProvider(const std::vector<const Package*>& providers);
  // The provider taken when no provider wins on the last level: one in the
  // necessary list, else an installed one, else the first usable one, then
  // the best version of its name.
  const Package* lastLevelChoice(const std::vector<const Package*>& providers);
  bool inNecessaryByName(const char* name) const;
  bool isBeingRemoved(const char* name) const;
  bool inNecessary(const Package* package) const;

  // Black list.
  bool isBlack(const Package* package, bool quiet) const;
  void addBlackPackage(const Package* package, const std::shared_ptr<Reason>& reason);
  void blackSamePackages(blacklist_t& newBlacks, const Package* package, const std::shared_ptr<Reason>& reason);
  void appendBlackPackage(const Package* package, const std::shared_ptr<Reason>& reason);
  int selectBlackPackage(const Package* first, const Package* second, const std::shared_ptr<Reason>& reason);
  [[noreturn]] void blackListMasterAndThrowUnhappy(const std::shared_ptr<Dependency>& dependency);
  const Package* findNewerNonBlackPackage(const Package* package);
  void removeModeSolution(const Package* package);
  void createRemover(const std::string& name);

  // Indirect dependencies of a necessary package (obsoletes, conflicts,
  // requirers of older versions, other architectures).
  void findIndirectHardwired(const Package* package);
  void findIndirectObsoletes(const Package* package);
  void findIndirectConflicts(const Package* package);
  void findIndirectBackConflicts(const Package* package);
  void findIndirectArchDependencies(const Package* package);
  void checkHardwiredRequirer(const Package* package, const Package* old, const Package* requirer);

  // Solution modes: each collects acceptable providers into an artificial
  // dependency and lets selectBestResolvers choose; true when a choice was
  // made or deferred.
  bool upgradeModeSolution(const Package* package);
  bool obsoleteModeSolution(const Package* package);
  bool archModeSolution(const std::shared_ptr<Dependency>& dependency, const Package* package);
  bool replaceModeSolution(const std::shared_ptr<Dependency>& dependency, const Package* replaced,
                           const Package* replacing);
  bool chooseOrDefer(const std::shared_ptr<Dependency>& modeDependency);
  // Solves a conflict of package with an installed one by the installed
  // one's upgrade (in the list already, or its newest usable version) or by
  // an obsoleter of it; true when solved or deferred.
  bool solveByUpgradeOrObsoleter(const Package* package, const Package* installedOne);
  // A newer version of the package's name in the necessary list, if any.
  const Package* upgradeInNecessary(const Package* package) const;

  // Explanations.
  void explainProblem(const Package* package, std::set<const Package*, PackageSeqLess>& visited);
  void explainClash(const Package* first, const Package* second);

  // A trial resolver over its own copy of the repository.
  struct Trial;
  // Outcomes of the trial resolutions of cmpByTrialResolution by candidate,
  // valid for the necessary list, black-list size and repository size kept
  // with them.
  struct TrialOutcome {
    bool ok = false;
    Statistics statistics;
  };
  struct TrialMemo {
    cpkgs_t necessary;
    size_t blackListed = 0;
    size_t packages = 0;
    std::map<const Package*, TrialOutcome, PackageSeqLess> outcomes;
  };
  TrialMemo trialMemo;
  // Tests reach the internal steps through this.
  friend struct PkgManagerProbe;
};
