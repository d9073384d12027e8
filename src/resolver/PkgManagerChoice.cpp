// The choice among the providers of a require: priority, architecture,
// directory and the smart-gravity levels that break ties between candidates.

#include "resolver/PkgManagerInternal.h"

using namespace pkgmanager_internal;


// Picks the providers of require that beat every other usable provider on this level: versions of
// one name by cmpPriority, different names by smartGravity. Returns false when a winner ties with
// another provider below level 5, true once the require is settled or is artificial.
bool PkgManager::selectBestResolvers(const std::shared_ptr<Dependency>& require, int lvl, bool skipResolvedCheck) {
  FunctionTrace trace([&] { return "selectBestResolvers: resolve '" + printed(require) + "'"; });
  // skipResolvedCheck also bypasses the listed and installed shortcuts below, forcing a full
  // comparison.
  if (!skipResolvedCheck && resolvedDependencies.count(require)) {
    RESOLVER_DEBUG_LINE << "selectBestResolvers: resolve '" << printed(require) << "': is already resolved, skipped.";
    return true;
  }
  const Package* master = require->getOwner();
  RESOLVER_DEBUG_LINE << "selectBestResolvers: resolve '" << printed(require) << "' from " << fileNameOf(master) << " ~"
               << typeLetter(master) << " on level " << lvl << ":";

  // The providers, one per resolver entry (a package may stand several times).
  std::vector<std::pair<const Package*, std::shared_ptr<Dependency>>> providers;
  // Empty resolver slots are skipped.
  for (size_t i = 0; i < require->resolverCount(); ++i) {
    std::shared_ptr<Dependency> provide = require->getResolver(i);
    if (provide) providers.emplace_back(provide->getOwner(), provide);
  }

  // A require that the result meets already needs no choice: comparing its
  // providers pairwise is not transitive (installed against listed, version
  // against number of requires) and may leave no winner on any level.
  if (!skipResolvedCheck) {
    std::vector<const Package*> owners;
    for (const auto& provider : providers) owners.push_back(provider.first);
    if (const Package* listed = listedProvider(owners)) {
      RESOLVER_DEBUG_LINE << "  " << printed(listed) << " meets it and is already in necessaryList: resolved.";
      resolvedDependencies.insert(require);
      return true;
    }
    // An installed provider that is kept is still passed on to appendCandidate.
    if (const Package* kept = keptInstalledProvider(owners)) {
      RESOLVER_DEBUG_LINE << "  " << printed(kept) << " meets it and stays installed: resolved.";
      resolvedDependencies.insert(require);
      appendCandidate(kept);
      return true;
    }
  }

  cpkgs_t candidates;
  int usable = 0;
  // A provider becomes a candidate only when no other usable provider beats it; black ones are
  // neither candidates nor opponents.
  for (size_t i = 0; i < providers.size(); ++i) {
    const Package* currBest = providers[i].first;
    if (isBlack(currBest, false)) {
      RESOLVER_DEBUG_LINE << " skip.";
      continue;
    }
    ++usable;
    RESOLVER_DEBUG_LINE << "  currBest: " << printed(currBest) << " ~" << typeLetter(currBest) << " (provides '"
                 << printed(providers[i].second) << "')";
    bool tied = false;
    bool out = false;
    for (size_t k = 0; k < providers.size() && !out; ++k) {
      const Package* currTest = providers[k].first;
      if (currTest == currBest) continue;
      if (isBlack(currTest, false)) {
        RESOLVER_DEBUG_LINE << " skip.";
        continue;
      }
      RESOLVER_DEBUG_LINE << "    currTest: " << printed(currTest) << " ~" << typeLetter(currTest) << " (provides '"
                   << printed(providers[k].second) << "')";
      // Keeps the provider listed first; the other one is out.
      auto byIndex = [&](const std::string& why) {
        // Providers 0 and 2 that tie: comparing 0 against 2 keeps provider 0, comparing 2 against
        // 0 drops provider 2, so exactly one of the two survives.
        if (i < k) {
          RESOLVER_DEBUG_LINE << "      " + why + "select currBest by index.";
        } else {
          RESOLVER_DEBUG_LINE << "      " + why + "reject currBest by index.";
          out = true;
        }
      };
      // Versions of one name never stop on a tie: equal priority falls back to list order on every
      // level.
      if (currBest->getName() == currTest->getName()) {
        const int r = cmpPriority(currBest, currTest);
        if (r > 0) continue;
        if (r < 0) {
          out = true;
        } else {
          byIndex("");
        }
      } else {
        const int r = smartGravity(require, currBest, currTest, lvl);
        if (r > 0) {
          RESOLVER_DEBUG_LINE << "      select currBest by smartGravity().";
        } else if (r < 0) {
          RESOLVER_DEBUG_LINE << "      reject currBest by smartGravity().";
          out = true;
        } else if (lvl >= 5) {
          // The last level: a tie left here would black-list the owner of a
          // require that either provider meets, so the first listed wins.
          byIndex("equal on the last level, ");
        } else {
          RESOLVER_DEBUG_LINE << "      packages are equal on this level";
          // The loop goes on: a tied provider that another one beats later is simply dropped, and
          // only a tie by a provider that nothing beats returns false.
          tied = true;
        }
      }
    }
    if (out) continue;
    if (tied) {
      RESOLVER_DEBUG_LINE << "selectBestResolvers: can't resolve '" << printed(require) << "' on this level (" << lvl << ")";
      return false;
    }
    RESOLVER_DEBUG_LINE << "  package " << printed(currBest) << " is scheduled for addition to necessaryList";
    candidates.push_back(currBest);
  }

  if (candidates.empty()) {
    // An artificial dependency made by a solution mode may end with no winner; it returns true
    // without entering resolvedDependencies.
    if (Dependency::isArtificial(printed(require).c_str())) return true;
    // No usable provider at all: the call never returns, it black-lists the owner or throws.
    if (usable == 0) blackListMasterAndThrowUnhappy(require);
    if (lvl < 5) return false;
    // The last level and still no provider beats every other: the
    // comparisons went round in a circle.  Any usable provider meets the
    // require, so take one by a fixed rule rather than give up its owner.
    std::vector<const Package*> owners;
    for (const auto& provider : providers) owners.push_back(provider.first);
    // usable is above zero here, so lastLevelChoice finds at least one provider that is not black.
    const Package* chosen = lastLevelChoice(owners);
    RESOLVER_DEBUG_LINE << "selectBestResolvers: no provider of '" << printed(require) << "' beats every other on the last level, take "
                 << printed(chosen);
    candidates.push_back(chosen);
  }
  // The require is marked resolved before the candidates go into the list, so a require reached
  // again while they are appended is skipped.
  resolvedDependencies.insert(require);
  for (const Package* candidate : candidates) appendCandidate(candidate);
  return true;
}

// Logs which candidate failed and rethrows the error; unhappy passes through without the log line.
void PkgManager::appendCandidate(const Package* candidate) {
  try {
    appendNecessaryPackage(candidate);
  } catch (const error&) {
    Log(Log::LEVEL_NOTABLE, true) << "Could not add package " << printed(candidate) << "to the list of required packages.";
    throw;
  }
}

// The first provider in resolver order that is already listed and not black; each test scans
// necessaryList.
const Package* PkgManager::listedProvider(const std::vector<const Package*>& providers) const {
  for (const Package* p : providers)
    if (inNecessary(p) && !isBlack(p, true)) return p;
  return nullptr;
}

const Package* PkgManager::keptInstalledProvider(const std::vector<const Package*>& providers) {
  for (size_t i = 0; i < providers.size(); ++i) {
    const Package* p = providers[i];
    if (p->getType() != Package::TYPE_SYSTEM || isBlack(p, true)) continue;
    // Another version of its name in the list replaces it; a remover or an
    // obsoleter in the list removes it; a conflict with the list drives it out.
    if (inNecessaryByName(p->getName()) || isBeingRemoved(p->getName())) continue;
    bool kept = true;
    for (const auto& entry : repository.getObsoleters(mut(p)))
      if (inNecessary(entry.second)) kept = false;
    for (const Package* other : conflictPartners(repository, p))
      if (inNecessary(other)) kept = false;
    // A provider of its name that out-ranks it (a product build's newer
    // version, or any newer one when installed packages are upgraded) is
    // what the run would install instead.
    for (size_t k = 0; k < providers.size() && kept; ++k) {
      const Package* q = providers[k];
      if (q == p || q->getName() != p->getName() || isBlack(q, true)) continue;
      const int r = cmpPriority(p, q);
      // Equal priority is settled by resolver order, as in selectBestResolvers: an equal provider
      // listed earlier is the one kept instead.
      if (r < 0 || (r == 0 && k < i)) kept = false;
    }
    if (kept) return p;
  }
  return nullptr;
}

const Package* PkgManager::lastLevelChoice(const std::vector<const Package*>& providers) {
  const Package* chosen = nullptr;
  // A listed provider is returned as it is, with no version comparison.
  for (const Package* p : providers)
    if (!chosen && inNecessary(p) && !isBlack(p, true)) chosen = p;
  if (chosen) return chosen;
  for (const Package* p : providers)
    if (!chosen && p->getType() == Package::TYPE_SYSTEM && !isBlack(p, true)) chosen = p;
  for (const Package* p : providers)
    if (!chosen && !isBlack(p, true)) chosen = p;
  // Between versions of that name the usual priority holds.
  for (const Package* q : providers)
    if (q != chosen && q->getName() == chosen->getName() && !isBlack(q, true) && cmpPriority(chosen, q) < 0) chosen = q;
  return chosen;
}

// Returns 1 when currBest ranks above currTest, -1 when below, 0 on a tie. Requested beats not
// requested; between two requested ones, or when either is a build package, the higher version
// wins. Then upgradeSystemPackages decides the order of version, arch and directory: foo 1.0 with
// letter 's' against foo 2.0 with letter 'r' goes to the 's' one when it is off, to 2.0 when it is
// on. A downloadable source settles the rest.
int PkgManager::cmpPriority(const Package* currBest, const Package* currTest) {
  auto decide = [](int r, const std::string& label) {
    RESOLVER_DEBUG_LINE << "      " << (r > 0 ? "select" : "reject") << " currBest by cmpPriority (" << label << ")";
    return r;
  };
  const bool bestRequested = isRequested(currBest);
  const bool testRequested = isRequested(currTest);
  if (bestRequested && !testRequested) return decide(1, "requested");
  if (testRequested && !bestRequested) return decide(-1, "requested");
  auto versionCmp = [&] {
    const int r = currBest->getVersion()->compare(currTest->getVersion());
    return r > 0 ? 1 : (r < 0 ? -1 : 0);
  };
  if (bestRequested && testRequested) {
    if (int r = versionCmp()) return decide(r, "requested version");
  }
  if (currBest->getType() == Package::TYPE_BUILD || currTest->getType() == Package::TYPE_BUILD) {
    if (int r = versionCmp()) return decide(r, "requested version");
  }
  if (options.upgradeSystemPackages) {
    if (int r = versionCmp()) return decide(r, "version (1)");
    if (int r = cmpArch(currBest, currTest)) return decide(r, "arch priority (2)");
    if (int r = cmpDir(currBest, currTest)) return decide(r, "dir priority (3)");
  } else {
    if (int r = cmpDir(currBest, currTest)) return decide(r, "dir priority (1)");
    if (int r = versionCmp()) return decide(r, "version (2)");
    if (int r = cmpArch(currBest, currTest)) return decide(r, "arch priority (3)");
  }
  const Source* bestSource = currBest->getSource();
  const Source* testSource = currTest->getSource();
  // Neither package has a source: a tie.
  if (!bestSource && !testSource) return 0;
  const bool bestDownloadable = bestSource && bestSource->isDownloadable();
  const bool testDownloadable = testSource && testSource->isDownloadable();
  if (bestDownloadable && !testDownloadable) {
    RESOLVER_DEBUG_LINE << "      select currBest by cmpPriority (source downloadable)";
    return 1;
  }
  if (testDownloadable && !bestDownloadable) {
    RESOLVER_DEBUG_LINE << "      select currTest by cmpPriority (source downloadable)";
    return -1;
  }
  return 0;
}

// The OS arch beats any other; otherwise, except on powerpc, two archs starting with 'i' compare
// as strings, so "i686" beats "i386". Any other pair ties.
int PkgManager::cmpArch(const Package* currBest, const Package* currTest) const {
  const std::string a = currBest->getArch();
  const std::string b = currTest->getArch();
  if (a == b) return 0;
  const std::string os = getOsArch();
  if (a == os) return 1;
  if (b == os) return -1;
  if (os != "powerpc" && !a.empty() && !b.empty() && a[0] == 'i' && b[0] == 'i') {
    const int r = a.compare(b);
    return r > 0 ? 1 : (r < 0 ? -1 : 0);
  }
  return 0;
}

// Earlier letters of "sbrut" win, so 's' against 'u' gives 1. A letter outside the order gets npos
// and loses to any letter inside it.
int PkgManager::cmpDir(const Package* currBest, const Package* currTest) const {
  if (currBest->getType() == Package::TYPE_DUMMY) throw KW_INTERNAL_ERROR("PkgManager");
  if (currTest->getType() == Package::TYPE_DUMMY) throw KW_INTERNAL_ERROR("PkgManager");
  if (currBest->getType() == Package::TYPE_REMOVED) throw KW_INTERNAL_ERROR("PkgManager");
  if (currTest->getType() == Package::TYPE_REMOVED) throw KW_INTERNAL_ERROR("PkgManager");
  const char a = typeLetter(currBest);
  const char b = typeLetter(currTest);
  if (a == b) return 0;
  static const std::string order = "sbrut";
  const size_t ia = order.find(a);
  const size_t ib = order.find(b);
  if (ia == ib) return 0;  // both outside the order
  return ia < ib ? 1 : -1;
}

bool PkgManager::inNecessaryByName(const char* name) const {
  for (const Package* p : necessaryList)
    if (p->getName() == name) return true;
  return false;
}

bool PkgManager::inNecessary(const Package* package) const {
  return std::find(necessaryList.begin(), necessaryList.end(), package) != necessaryList.end();
}

// Removals are dummy packages in the list, whose first obsolete names the package they take away.
bool PkgManager::isBeingRemoved(const char* name) const {
  for (const Package* p : necessaryList) {
    if (p->getType() != Package::TYPE_DUMMY) continue;
    const std::shared_ptr<Dependency> obsolete = p->getObsolete(0);
    if (obsolete && obsolete->getName() == name) return true;
  }
  return false;
}

// Installed means some version of the name is installed. An installed name beats one that is not,
// unless it is being removed; when both are installed, the one being removed loses, currTest
// checked first.
int PkgManager::smartGravityInstalled(const Package* currBest, const Package* currTest) {
  const bool bestInstalled = repository.findInstalledPackage(currBest->getName()) != nullptr;
  const bool testInstalled = repository.findInstalledPackage(currTest->getName()) != nullptr;
  const bool bestRemoved = bestInstalled && isBeingRemoved(currBest->getName());
  const bool testRemoved = testInstalled && isBeingRemoved(currTest->getName());
  auto rejectRemovedBest = [] {
    RESOLVER_DEBUG_LINE << "      reject currBest: currBest is obsoleted and installed.";
    return -1;
  };
  auto selectRemovedTest = [] {
    RESOLVER_DEBUG_LINE << "      select currBest: currTest is obsoleted and installed.";
    return 1;
  };
  if (bestInstalled && !testInstalled) {
    if (bestRemoved) return rejectRemovedBest();
    RESOLVER_DEBUG_LINE << "      select currBest: it has some version already installed.";
    return 1;
  }
  if (!bestInstalled && testInstalled) {
    if (testRemoved) return selectRemovedTest();
    RESOLVER_DEBUG_LINE << "      reject currBest: currTest has some version already installed.";
    return -1;
  }
  if (bestInstalled && testInstalled) {
    if (testRemoved) return selectRemovedTest();
    if (bestRemoved) return rejectRemovedBest();
  }
  return 0;
}

bool PkgManager::conflictsWithSystemOrNecessary(const Package* package) {
  // A partner of type 's' is one of the repository's installed packages.
  for (const Package* other : conflictPartners(repository, package))
    if (other->getType() == Package::TYPE_SYSTEM || inNecessary(other)) return true;
  return false;
}

// Counts requires that neither an installed package nor a listed one provides; black providers
// count as meeting them. A package with three requires, one of them met by an installed package,
// gives 2.
int PkgManager::countMissingRequires(const Package* package) const {
  int missing = 0;
  for (size_t i = 0;; ++i) {
    const std::shared_ptr<Dependency> require = package->getRequire(i);
    if (!require) break;
    bool met = false;
    for (size_t r = 0; r < require->resolverCount() && !met; ++r) {
      const std::shared_ptr<Dependency> provide = require->getResolver(r);
      if (!provide) continue;
      const Package* owner = provide->getOwner();
      met = owner->getType() == Package::TYPE_SYSTEM || inNecessary(owner);
    }
    if (!met) ++missing;
  }
  return missing;
}

// A name already in the necessary list beats one that is not, on every level. Beyond that, level 1
// ties; 2 prefers installed names, then no conflict, then nothing left to install; 3 the build
// descriptions' preferred names; 4 trial resolutions; any higher level uses versions and require
// counts.
int PkgManager::smartGravity(const std::shared_ptr<Dependency>& require, const Package* currBest,
                             const Package* currTest, int lvl) {
  if (!necessaryList.empty()) {
    const bool best = inNecessaryByName(currBest->getName());
    const bool test = inNecessaryByName(currTest->getName());
    if (best && !test) {
      RESOLVER_DEBUG_LINE << "      select currBest: it is already in necessaryList.";
      return 1;
    }
    if (test && !best) {
      RESOLVER_DEBUG_LINE << "      reject currBest: currTest is already in necessaryList.";
      return -1;
    }
  }
  switch (lvl) {
    case 1:
      return 0;
    case 2: {
      if (int r = smartGravityInstalled(currBest, currTest)) return r;
      const bool bestConflicts = conflictsWithSystemOrNecessary(currBest);
      const bool testConflicts = conflictsWithSystemOrNecessary(currTest);
      if (bestConflicts && !testConflicts) {
        RESOLVER_DEBUG_LINE << "      reject currBest: currBest conflicts with system or necessary package.";
        return -1;
      }
      if (testConflicts && !bestConflicts) {
        RESOLVER_DEBUG_LINE << "      select currBest: currTest conflicts with system or necessary package.";
        return 1;
      }
      const int bestMissing = countMissingRequires(currBest);
      const int testMissing = countMissingRequires(currTest);
      if (bestMissing == 0 && testMissing != 0) {
        RESOLVER_DEBUG_LINE << "      select currBest: we can install it without any packages.";
        return 1;
      }
      if (testMissing == 0 && bestMissing != 0) {
        RESOLVER_DEBUG_LINE << "      reject currBest: we can install currTest without any packages.";
        return -1;
      }
      return 0;
    }
    case 3: {
      const bool best = preferredPackages.count(currBest->getName()) != 0;
      const bool test = preferredPackages.count(currTest->getName()) != 0;
      if (best && !test) {
        RESOLVER_DEBUG_LINE << "      select currBest: it is a preferred package.";
        return 1;
      }
      if (test && !best) {
        RESOLVER_DEBUG_LINE << "      reject currBest: currTest is a preferred package.";
        return -1;
      }
      return 0;
    }
    case 4:
      return cmpByTrialResolution(currBest, currTest);
    default:
      break;
  }
  // Level 5: the higher provided version, then the fewer requires.
  if (dynamic_cast<const DependencyLogical*>(require.get())) {
    auto versionedProvide = [&](const Package* p) -> const Version* {
      for (const auto& provide : p->getProvides()) {
        const auto* logical = dynamic_cast<const DependencyLogical*>(provide.get());
        if (logical && logical->getVersion() && require->isResolvedBy(provide)) return logical->getVersion();
      }
      return nullptr;
    };
    const Version* best = versionedProvide(currBest);
    const Version* test = versionedProvide(currTest);
    // A provide with a version beats one without; two without tie here.
    const int r = best && test ? best->compare(test) : (best ? 1 : (test ? -1 : 0));
    if (r > 0) {
      RESOLVER_DEBUG_LINE << "      select currBest: satisfying logical provide has higher version.";
      return 1;
    }
    if (r < 0) {
      RESOLVER_DEBUG_LINE << "      reject currBest: satisfying logical provide of currTest has higher version.";
      return -1;
    }
  }
  // This counts all requires, met or not, unlike countMissingRequires.
  const size_t bestRequires = currBest->getRequires().size();
  const size_t testRequires = currTest->getRequires().size();
  if (bestRequires > testRequires) {
    RESOLVER_DEBUG_LINE << "      reject currBest: currTest has less dependencies.";
    return -1;
  }
  if (testRequires > bestRequires) {
    RESOLVER_DEBUG_LINE << "      select currBest: currTest has more dependencies.";
    return 1;
  }
  return 0;
}
