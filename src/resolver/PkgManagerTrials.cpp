// Trial resolutions: a resolver over its own copy of the repository that
// decides a tie between two providers, or which of two clashing packages to
// black-list, by resolving with each of them.

#include "resolver/PkgManagerInternal.h"

using namespace pkgmanager_internal;

// A trial resolver with everything it works on: a copy of the repository, its
// own necessary list and a black list of its own over the parent's, which
// stays as it is while the trial runs.  Destroying it drops all of that;
// nothing is written back to the parent.
struct PkgManager::Trial {
  Trial(const PkgManager& parent, cpkgs_t list)
      : repository(parent.repository), necessary(std::move(list)), resolver(repository, necessary, parent.options) {
    ++counters.trialResolutions;
    ++counters.repositoryCopies;
    resolver.blackList.over(parent.blackList);
    resolver.os_arch = parent.os_arch;
    resolver.trialDepth = parent.trialDepth + 1;
  }
  Repository repository;
  cpkgs_t necessary;
  PkgManager resolver;
};

int PkgManager::cmpByTrialResolution(const Package* currBest, const Package* currTest) {
  // Trials meet the same undecided choices as their parent and would nest
  // without end; past the depth limit the choice stays undecided.
  if (trialDepth >= maxTrialDepth) {
    RESOLVER_DEBUG_LINE << "      trial depth limit reached, packages are equal on this level";
    return 0;
  }
  // A trial's outcome depends only on the list it starts from (this list and
  // the candidate), the black list and the repository, so while those stay
  // as they are, each candidate is resolved once and its outcome reused:
  // a require with n tied providers costs n trials instead of n * (n - 1).
  if (trialMemo.necessary != necessaryList || trialMemo.blackListed != blackList.size() ||
      trialMemo.packages != repository.getPackages().size()) {
    trialMemo.necessary = necessaryList;
    trialMemo.blackListed = blackList.size();
    trialMemo.packages = repository.getPackages().size();
    trialMemo.outcomes.clear();
  }
  // Each trial runs one level deeper in the log; the depth is restored on
  // every way out, exceptions included.
  auto run = [this](const Package* candidate) -> const TrialOutcome& {
    const auto known = trialMemo.outcomes.find(candidate);
    if (known != trialMemo.outcomes.end()) {
      RESOLVER_DEBUG_LINE << "      trial with " << printed(candidate) << " already resolved";
      return known->second;
    }
    cpkgs_t list = necessaryList;
    list.push_back(candidate);
    TrialOutcome outcome;
    {
      Trial trial(*this, std::move(list));
      Log::Nesting nesting;
      try {
        trial.resolver.findNecessaryPackages(true);
        trial.resolver.getStatistics(outcome.statistics);
        outcome.ok = true;
      } catch (const error& e) {
        if (e.errorClass != 5) throw;
      }
    }
    // A stop requested while the trial ran ends the whole resolution, even
    // when the trial itself finished without looking again.
    checkTerminationSignal();
    return trialMemo.outcomes.emplace(candidate, outcome).first->second;
  };
  const TrialOutcome first = run(currBest);
  if (!first.ok) {
    RESOLVER_DEBUG_LINE << "      reject currBest by resolving of branch error.";
    return -1;
  }
  const TrialOutcome second = run(currTest);
  if (!second.ok) {
    RESOLVER_DEBUG_LINE << "      select currBest by resolving of currTest branch error.";
    return 1;
  }
  const Statistics& s1 = first.statistics;
  const Statistics& s2 = second.statistics;
  if (s1.removed < s2.removed) {
    RESOLVER_DEBUG_LINE << "      select currBest: less packages to remove.";
    return 1;
  }
  if (s1.removed > s2.removed) {
    RESOLVER_DEBUG_LINE << "      reject currBest: more packages to remove.";
    return -1;
  }
  if (s1.newUpdates < s2.newUpdates) {
    RESOLVER_DEBUG_LINE << "      select currBest: less packages to install.";
    return 1;
  }
  if (s1.newUpdates > s2.newUpdates) {
    RESOLVER_DEBUG_LINE << "      reject currBest: more packages to install.";
    return -1;
  }
  return 0;
}

int PkgManager::selectBlackPackage(const Package* first, const Package* second,
                                   const std::shared_ptr<Reason>& reason) {
  const bool firstRequested = isRequested(first);
  const bool secondRequested = isRequested(second);
  if (firstRequested && secondRequested) {
    Log(Log::LEVEL_NOTABLE, true) << "selectBlackPackage: both packages is requested to be installed";
    return 2;
  }
  if (firstRequested) {
    RESOLVER_DEBUG_LINE << "  selectBlackPackage: package " << printed(first) << " is requested to install";
    return 1;
  }
  if (secondRequested) {
    RESOLVER_DEBUG_LINE << "  selectBlackPackage: package " << printed(second) << " is requested to install";
    return 0;
  }
  if (trialDepth >= maxTrialDepth) {
    RESOLVER_DEBUG_LINE << "  selectBlackPackage: trial depth limit reached, compare by index.";
    return second->getSeq() < first->getSeq() ? 1 : 0;
  }
  RESOLVER_DEBUG_LINE << "selectBlackPackage: " << printed(first) << " or " << printed(second) << ": select with pre-resolving";

  // Resolves without the given package in a trial; false when that fails
  // with a dependency error.  Other errors end the whole resolution.
  auto tryWithout = [this, &reason](const Package* dropped, const char* name, Statistics& s) {
    bool ok = true;
    {
      Trial trial(*this, startList);
      Log::Nesting nesting;
      try {
        trial.resolver.addBlackPackage(dropped, reason);
        trial.resolver.findNecessaryPackages(false);
        trial.resolver.getStatistics(s);
      } catch (const error& e) {
        if (e.errorClass != 5) throw;
        RESOLVER_DEBUG_LINE << "Resolving " << name << " ends with error: " << e.text();
        ok = false;
      }
    }
    checkTerminationSignal();
    return ok;
  };
  Statistics s1, s2;
  const bool ok1 = tryWithout(second, "fake1", s1);
  const bool ok2 = tryWithout(first, "fake2", s2);
  if (!ok1 && !ok2) {
    Log(Log::LEVEL_INFO, true) << "selectBlackPackage: both branch of resolving ends with error";
    return 2;
  }
  if (!ok1) {
    RESOLVER_DEBUG_LINE << "  selectBlackPackage: resolving with " << printed(first) << " ends with error.";
    return 0;
  }
  if (!ok2) {
    RESOLVER_DEBUG_LINE << "  selectBlackPackage: resolving with " << printed(second) << " ends with error.";
    return 1;
  }
  if (s1.totalRemoved < s2.totalRemoved) {
    RESOLVER_DEBUG_LINE << "  selectBlackPackage: with " << printed(first) << " less packages to remove.";
    return 1;
  }
  if (s2.totalRemoved < s1.totalRemoved) {
    RESOLVER_DEBUG_LINE << "  selectBlackPackage: with " << printed(second) << " less packages to remove.";
    return 0;
  }
  if (s2.totalNew < s1.totalNew) {
    RESOLVER_DEBUG_LINE << "  selectBlackPackage: with " << printed(first) << " great packages to install.";
    return 0;
  }
  if (s1.totalNew < s2.totalNew) {
    RESOLVER_DEBUG_LINE << "  selectBlackPackage: with " << printed(second) << " great packages to install.";
    return 1;
  }
  // The package made first is given up, by creation order (never by address).
  RESOLVER_DEBUG_LINE << "  selectBlackPackage: compare by index.";
  return second->getSeq() < first->getSeq() ? 1 : 0;
}
