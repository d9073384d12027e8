#include "resolver/PkgManager.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "driver/Options.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/TerminationRequest.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "packages/DependencyFile.h"
#include "packages/DependencyLogical.h"
#include "resolver/FunctionTrace.h"
#include "resolver/ReasonClash.h"
#include "resolver/ReasonReport.h"
#include "resolver/ReasonUnresolved.h"

namespace {

std::string printed(const Package* p) {
  std::ostringstream out;
  p->print(out);
  return out.str();
}

std::string printed(const std::shared_ptr<Dependency>& d) {
  std::ostringstream out;
  d->print(out);
  return out.str();
}

std::string describe(const Reason& reason) {
  std::ostringstream out;
  reason.describe(out);
  return out.str();
}

const std::string& fileNameOf(const Package* p) { return const_cast<Package*>(p)->getFileName(); }

char typeLetter(const Package* p) { return static_cast<char>(p->getType()); }

Package* mut(const Package* p) { return const_cast<Package*>(p); }

// The packages that conflict with this one in either direction: Q is among
// them exactly when isConflicting(p, Q) or isConflicting(Q, p) holds, since
// the back-conflicts cache holds the reverse of every conflicts pair.  Most
// packages have none, which spares a lookup per package of the list.
std::vector<const Package*> conflictPartners(Repository& repository, const Package* p) {
  std::vector<const Package*> partners;
  for (const auto& entry : repository.getConflicts(mut(p))) partners.push_back(entry.second);
  for (const auto& entry : repository.getBackConflicts(mut(p))) partners.push_back(entry.second);
  return partners;
}

// The packages that this one obsoletes or that obsolete it.
std::vector<const Package*> obsoletePartners(Repository& repository, const Package* p) {
  std::vector<const Package*> partners;
  for (const auto& entry : repository.getObsoletedPackages(mut(p))) partners.push_back(entry.second);
  for (const auto& entry : repository.getObsoleters(mut(p))) partners.push_back(entry.second);
  return partners;
}

bool among(const std::vector<const Package*>& packages, const Package* p) {
  return std::find(packages.begin(), packages.end(), p) != packages.end();
}

}  // namespace

PkgManager::Counters PkgManager::counters;
std::set<std::string> PkgManager::preferredPackages;

PkgManager::Options PkgManager::Options::fromRunOptions() {
  Options o;
  o.mode = 1;
  o.upgradeSystemPackages = ::Options::get().upgradeSystemPackages;
  o.forceRemovePackagesTree = ::Options::get().forceRemovePackagesTree;
  return o;
}

// A trial resolver with everything it works on: a copy of the repository, its
// own necessary list and a copy of the parent's black list.  Destroying it
// drops all of that; nothing is written back to the parent.
struct PkgManager::Trial {
  Trial(const PkgManager& parent, cpkgs_t list)
      : repository(parent.repository), necessary(std::move(list)), resolver(repository, necessary, parent.options) {
    ++counters.trialResolutions;
    ++counters.repositoryCopies;
    resolver.blackList = parent.blackList;
    resolver.os_arch = parent.os_arch;
    resolver.trialDepth = parent.trialDepth + 1;
  }
  Repository repository;
  cpkgs_t necessary;
  PkgManager resolver;
};

PkgManager::PkgManager(Repository& repository, cpkgs_t& necessaryList, const Options& options)
    : repository(repository),
      necessaryList(necessaryList),
      options(options),
      startList(necessaryList),
      resolvedDependencies(100) {}

void PkgManager::addRequestedPackages(const cpkgs_t& packages) {
  requestedList.insert(requestedList.end(), packages.begin(), packages.end());
}

bool PkgManager::isRequested(const Package* package) const {
  if (std::find(requestedList.begin(), requestedList.end(), package) != requestedList.end()) return true;
  return std::find(startList.begin(), startList.end(), package) != startList.end();
}

std::string PkgManager::getOsArch() const {
  if (os_arch.empty()) throw error(3, 1, 1, 3) << "os_arch is not defined in packages resolver";
  if (os_arch == "i386") return "i686";
  return os_arch;
}

void PkgManager::getStatistics(Statistics& s) {
  s = Statistics();
  for (const Package* p : necessaryList) {
    const auto type = p->getType();
    if (type == Package::TYPE_SYSTEM) continue;
    if (type == Package::TYPE_DUMMY) {
      if (p->getObsolete(0)) ++s.removed;
      continue;
    }
    if (type != Package::TYPE_BUILD && type != Package::TYPE_UPDATE) continue;
    const bool upgrade = repository.findInstalledPackage(p->getName()) != nullptr;
    if (type == Package::TYPE_BUILD) {
      ++(upgrade ? s.upgradedBuild : s.newBuild);
      s.buildSize += p->getSize();
    } else {
      ++(upgrade ? s.upgradedUpdates : s.newUpdates);
      s.updatesSize += p->getSize();
    }
  }
  s.totalNew = s.newUpdates + s.newBuild;
  s.totalUpgraded = s.upgradedBuild + s.upgradedUpdates;
  s.totalRemoved = s.removed;
  s.totalSize = s.buildSize + s.updatesSize;
}

void PkgManager::logPackageList(int level, const cpkgs_t& packages) {
  if (!Log::wanted(level)) return;  // every trial's success lists its whole result
  for (const Package* p : packages) Log(level, true) << " (" << typeLetter(p) << ") " << fileNameOf(p);
}

// ---------------------------------------------------------------- passes

void PkgManager::findNecessaryPackages(bool lastOnly) {
  FunctionTrace trace("findNecessaryPackages");
  if (necessaryList.empty()) throw error(3, 0, 0, 2) << "start packages list for resolver is empty";
  Log(2, true) << "PkgManager: start resolving packages";
  const size_t passLimit = passLimitFor(repository.getPackages().size());
  const Package* lastOnlyPackage = nullptr;
  size_t passCount = 0;
  for (size_t pass = 0;; ++pass) {
    checkTerminationSignal();
    ++counters.passes;
    Log(2, true) << "findNecessaryPackages(): start pass " << pass;
    try {
      size_t position = 0;
      if (lastOnly && pass == 0) {
        position = necessaryList.size() - 1;
        lastOnlyPackage = necessaryList[position];
      }
      if (!lastOnly) checkStartConflicts();
      runPass(position);
      passCount = pass + 1;
      break;
    } catch (const unhappy&) {
      ++counters.restarts;
      Log(1, true) << "Unhappy caught; try to resolve again.";
      // A start package that is black now was given up for a newer version of
      // its name (see addBlackPackage); it must not stay in the result.
      necessaryList.clear();
      for (const Package* p : startList)
        if (!isBlack(p, true)) necessaryList.push_back(p);
      if (lastOnlyPackage) addNecessary(lastOnlyPackage);
      defferedList.clear();
      resolvedDependencies.clear();
      if (lastOnlyPackage && isBlack(lastOnlyPackage, false)) {
        Log(2, true) << "Can't find solution with predictionally for package " << printed(lastOnlyPackage)
                     << ": it was added to blacklist";
        throw error(5, 1, 1, 3) << Messages::getMessage("err_deps_nochance");
      }
      passCount = pass + 1;
      if (passCount >= passLimit) break;
    }
  }
  if (passCount >= passLimit) {
    Log(1, true) << "passCount is reached passLimit";
    throw error(5, 1, 1, 3) << Messages::getMessage("err_bad_deps");
  }
  Log(2, true) << "=== Package resolving sucessfuly ends ===";
  logPackageList(2, necessaryList);
}

size_t PkgManager::passLimitFor(size_t packages) { return packages > 3 ? packages : 3; }

void PkgManager::runPass(size_t position) {
  for (;;) {
    while (position < necessaryList.size()) {
      findRequiredFor(necessaryList[position]);
      ++position;
    }
    // Each call settles one deferred entry or ends the pass, so this loop
    // ends after at most as many calls as there are entries.
    for (;;) {
      const size_t before = necessaryList.size();
      resolveDefferedDependencies();
      if (necessaryList.size() != before) break;
      if (defferedList.empty()) return;
    }
  }
}

void PkgManager::resolveDefferedDependencies() {
  FunctionTrace trace("resolveDefferedDependencies");
  Log(3, true) << "Resolve deffered dependencies.";
  for (int lvl = 1; lvl <= 5; ++lvl) {
    for (auto it = defferedList.begin(); it != defferedList.end(); ++it) {
      const std::shared_ptr<Dependency> require = *it;
      if (selectBestResolvers(require, lvl, false)) {
        // The entry may have moved while it was settled; remove it by identity.
        defferedList.remove(require);
        return;
      }
      if (lvl == 5) blackListMasterAndThrowUnhappy(require);
    }
  }
}

void PkgManager::addDeferred(const std::shared_ptr<Dependency>& require) {
  // Equal requirements only: a second require of the same name with another
  // relation must wait on its own, or it would never be met.
  for (const auto& entry : defferedList) {
    if (entry->isEqual(require)) {
      Log(3, true) << printed(require) << " is already in deffered list, skip";
      return;
    }
  }
  defferedList.push_back(require);
}

void PkgManager::findRequiredFor(const Package* package) {
  FunctionTrace trace("findRequiredFor " + printed(package));
  if (package->getType() == Package::TYPE_SYSTEM) return;
  Log(2, true) << "Find directly required packages for " << printed(package);
  for (size_t i = 0;; ++i) {
    const std::shared_ptr<Dependency> require = package->getRequire(i);
    if (!require) break;
    try {
      if (!selectBestResolvers(require, level, false)) {
        if (level < 5) {
          Log(3, true) << "Will try to resolve it later, put to deffered list";
          addDeferred(require);
        } else {
          blackListMasterAndThrowUnhappy(require);
        }
      }
    } catch (const error&) {
      Log(1, true) << "Problem occured during searching directly resolved dependencies for '" << printed(require)
                   << "' of package " << printed(package) << " ";
      throw;
    }
  }
  struct Step {
    void (PkgManager::*run)(const Package*);
    const char* line;
    const char* tail;
  };
  static const Step steps[] = {
      {&PkgManager::findIndirectHardwired, "Problem occured during searching indirect dependencies for package ", ""},
      {&PkgManager::findIndirectObsoletes,
       "Problem occured during search indirect dependencies produced by obsolete tags for package ", ""},
      {&PkgManager::findIndirectConflicts, "Problem occured during searching conflicts for package ", " "},
      {&PkgManager::findIndirectBackConflicts, "Problem occured during searching reverse-conflicts for package ", ""},
      {&PkgManager::findIndirectArchDependencies, "Problem occured during searching other arch for package ", ""},
  };
  for (const Step& step : steps) {
    try {
      (this->*step.run)(package);
    } catch (const error&) {
      Log(1, true) << step.line << printed(package) << step.tail;
      throw;
    }
  }
}

void PkgManager::addNecessary(const Package* package) {
  for (const Package* p : necessaryList) {
    if (p->getName() == package->getName() && *p->getVersion() == *package->getVersion() &&
        std::string(p->getArch()) == package->getArch())
      return;
  }
  necessaryList.push_back(package);
}

bool PkgManager::appendNecessaryPackage(const Package* package) {
  FunctionTrace trace("appendNecessaryPackage: " + printed(package) + " ~" + typeLetter(package));
  const std::vector<const Package*> partners = conflictPartners(repository, package);
  const std::vector<const Package*> replacing = obsoletePartners(repository, package);
  for (size_t i = 0; i < necessaryList.size(); ++i) {
    const Package* other = necessaryList[i];
    if (other == package) {
      Log(3, true) << printed(package) << " is already in list, skip.";
      return false;
    }
    const bool sameName = other->getName() == package->getName();
    if (sameName && *other->getVersion() == *package->getVersion()) {
      if (std::string(other->getArch()) == package->getArch()) {
        Log(3, true) << printed(package) << " skipped, same name-ver-arch is already in list.";
        return false;
      }
      continue;
    }
    if (sameName) {
      auto reason = std::make_shared<ReasonClash>(package, other);
      Log(2, true) << printed(package) << " - there is another package '" << printed(other) << "'"
                   << " with same name in necessaryList";
      appendBlackPackage(*package->getVersion() < *other->getVersion() ? package : other, reason);
      continue;
    }
    if (among(partners, other)) {
      Log(2, true) << printed(package) << " - conflicts with " << printed(other) << " which is already in necessaryList";
      settleConflict(other, package);
    } else if (among(replacing, other)) {
      // Installing the obsoleter removes the other one: they cannot both be
      // in the result any more than two conflicting packages can.
      Log(2, true) << printed(package) << " - obsoletes or is obsoleted by " << printed(other)
                   << " which is already in necessaryList";
      settleConflict(other, package);
    }
  }
  Log(3, true) << printed(package) << " added.";
  addNecessary(package);
  return true;
}

void PkgManager::settleConflict(const Package* other, const Package* package) {
  auto reason = std::make_shared<ReasonClash>(other, package);
  try {
    switch (selectBlackPackage(other, package, reason)) {
      case 0:
        Log(2, true) << "appendNecessaryPackage(): add to black list " << printed(other) << " by selectBlackPackage().";
        appendBlackPackage(other, reason);
        break;
      case 1:
        Log(2, true) << "appendNecessaryPackage(): add to black list " << printed(package) << " by selectBlackPackage().";
        appendBlackPackage(package, reason);
        break;
      default:
        Log(1, true) << "Can't select which of conflicting packages add to blacklist: " << printed(other) << " or "
                     << printed(package) << ": adding them both.";
        appendBlackPackage(other, reason);
        appendBlackPackage(package, reason);
        break;
    }
  } catch (const error&) {
    Log(1, true) << "Unable to install both " << printed(other) << " and " << printed(package)
                 << " because they conflict with each other.";
    throw;
  }
}

void PkgManager::checkStartConflicts() {
  // The start packages enter the list without appendNecessaryPackage, so a
  // conflict between two of them would otherwise go unnoticed.
  for (size_t i = 0; i < startList.size(); ++i) {
    for (size_t j = i + 1; j < startList.size(); ++j) {
      const Package* a = startList[i];
      const Package* b = startList[j];
      if (a == b || isBlack(a, true) || isBlack(b, true)) continue;
      if (repository.isConflicting(mut(a), mut(b)) || repository.isConflicting(mut(b), mut(a)) ||
          among(obsoletePartners(repository, a), b)) {
        Log(2, true) << printed(b) << " - conflicts with " << printed(a) << " which is already in necessaryList";
        settleConflict(a, b);
      }
    }
  }
}

// ---------------------------------------------------------------- choice

bool PkgManager::selectBestResolvers(const std::shared_ptr<Dependency>& require, int lvl, bool skipResolvedCheck) {
  const std::string text = printed(require);
  FunctionTrace trace("selectBestResolvers: resolve '" + text + "'");
  if (!skipResolvedCheck && resolvedDependencies.count(require)) {
    Log(3, true) << "selectBestResolvers: resolve '" << text << "': is already resolved, skipped.";
    return true;
  }
  const Package* master = require->getOwner();
  Log(3, true) << "selectBestResolvers: resolve '" << text << "' from " << fileNameOf(master) << " ~"
               << typeLetter(master) << " on level " << lvl << ":";

  // The providers, one per resolver entry (a package may stand several times).
  std::vector<std::pair<const Package*, std::shared_ptr<Dependency>>> providers;
  for (size_t i = 0; i < require->resolverCount(); ++i) {
    std::shared_ptr<Dependency> provide = require->getResolver(i);
    if (provide) providers.emplace_back(provide->getOwner(), provide);
  }

  cpkgs_t candidates;
  int usable = 0;
  for (size_t i = 0; i < providers.size(); ++i) {
    const Package* currBest = providers[i].first;
    if (isBlack(currBest, false)) {
      Log(3, true) << " skip.";
      continue;
    }
    ++usable;
    Log(3, true) << "  currBest: " << printed(currBest) << " ~" << typeLetter(currBest) << " (provides '"
                 << printed(providers[i].second) << "')";
    bool tied = false;
    bool out = false;
    for (size_t k = 0; k < providers.size() && !out; ++k) {
      const Package* currTest = providers[k].first;
      if (currTest == currBest) continue;
      if (isBlack(currTest, false)) {
        Log(3, true) << " skip.";
        continue;
      }
      Log(3, true) << "    currTest: " << printed(currTest) << " ~" << typeLetter(currTest) << " (provides '"
                   << printed(providers[k].second) << "')";
      // Keeps the provider listed first; the other one is out.
      auto byIndex = [&](const std::string& why) {
        if (i < k) {
          Log(3, true) << "      " + why + "select currBest by index.";
        } else {
          Log(3, true) << "      " + why + "reject currBest by index.";
          out = true;
        }
      };
      if (currBest->getName() == currTest->getName()) {
        const int r = cmpPriority(currBest, currTest);
        if (r > 0) continue;
        if (r < 0) {
          out = true;
        } else {
          byIndex("");
        }
      } else if (inNecessary(currBest) && inNecessary(currTest)) {
        // Both already stand in the list: the require is met whichever is
        // taken, so no level may leave it undecided.
        byIndex("both are in necessaryList, ");
      } else {
        const int r = smartGravity(require, currBest, currTest, lvl);
        if (r > 0) {
          Log(3, true) << "      select currBest by smartGravity().";
        } else if (r < 0) {
          Log(3, true) << "      reject currBest by smartGravity().";
          out = true;
        } else if (lvl >= 5) {
          // The last level: a tie left here would black-list the owner of a
          // require that either provider meets, so the first listed wins.
          byIndex("equal on the last level, ");
        } else {
          Log(3, true) << "      packages are equal on this level";
          tied = true;
        }
      }
    }
    if (out) continue;
    if (tied) {
      Log(3, true) << "selectBestResolvers: can't resolve '" << text << "' on this level (" << lvl << ")";
      return false;
    }
    Log(3, true) << "  package " << printed(currBest) << " is scheduled for addition to necessaryList";
    candidates.push_back(currBest);
  }

  if (candidates.empty()) {
    if (Dependency::isArtificial(text.c_str())) return true;
    if (usable == 0) blackListMasterAndThrowUnhappy(require);
    return false;
  }
  resolvedDependencies.insert(require);
  for (const Package* candidate : candidates) {
    try {
      appendNecessaryPackage(candidate);
    } catch (const error&) {
      Log(1, true) << "Could not add package " << printed(candidate) << "to the list of required packages.";
      throw;
    }
  }
  return true;
}

int PkgManager::cmpPriority(const Package* currBest, const Package* currTest) {
  auto decide = [](int r, const std::string& label) {
    Log(3, true) << "      " << (r > 0 ? "select" : "reject") << " currBest by cmpPriority (" << label << ")";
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
  if (!bestSource && !testSource) return 0;
  const bool bestDownloadable = bestSource && bestSource->isDownloadable();
  const bool testDownloadable = testSource && testSource->isDownloadable();
  if (bestDownloadable && !testDownloadable) {
    Log(3, true) << "      select currBest by cmpPriority (source downloadable)";
    return 1;
  }
  if (testDownloadable && !bestDownloadable) {
    Log(3, true) << "      select currTest by cmpPriority (source downloadable)";
    return -1;
  }
  return 0;
}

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

bool PkgManager::isBeingRemoved(const char* name) const {
  for (const Package* p : necessaryList) {
    if (p->getType() != Package::TYPE_DUMMY) continue;
    const std::shared_ptr<Dependency> obsolete = p->getObsolete(0);
    if (obsolete && obsolete->getName() == name) return true;
  }
  return false;
}

int PkgManager::smartGravityInstalled(const Package* currBest, const Package* currTest) {
  const bool bestInstalled = repository.findInstalledPackage(currBest->getName()) != nullptr;
  const bool testInstalled = repository.findInstalledPackage(currTest->getName()) != nullptr;
  const bool bestRemoved = bestInstalled && isBeingRemoved(currBest->getName());
  const bool testRemoved = testInstalled && isBeingRemoved(currTest->getName());
  auto rejectRemovedBest = [] {
    Log(3, true) << "      reject currBest: currBest is obsoleted and installed.";
    return -1;
  };
  auto selectRemovedTest = [] {
    Log(3, true) << "      select currBest: currTest is obsoleted and installed.";
    return 1;
  };
  if (bestInstalled && !testInstalled) {
    if (bestRemoved) return rejectRemovedBest();
    Log(3, true) << "      select currBest: it has some version already installed.";
    return 1;
  }
  if (!bestInstalled && testInstalled) {
    if (testRemoved) return selectRemovedTest();
    Log(3, true) << "      reject currBest: currTest has some version already installed.";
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

int PkgManager::smartGravity(const std::shared_ptr<Dependency>& require, const Package* currBest,
                             const Package* currTest, int lvl) {
  if (!necessaryList.empty()) {
    const bool best = inNecessaryByName(currBest->getName());
    const bool test = inNecessaryByName(currTest->getName());
    if (best && !test) {
      Log(3, true) << "      select currBest: it is already in necessaryList.";
      return 1;
    }
    if (test && !best) {
      Log(3, true) << "      reject currBest: currTest is already in necessaryList.";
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
        Log(3, true) << "      reject currBest: currBest conflicts with system or necessary package.";
        return -1;
      }
      if (testConflicts && !bestConflicts) {
        Log(3, true) << "      select currBest: currTest conflicts with system or necessary package.";
        return 1;
      }
      const int bestMissing = countMissingRequires(currBest);
      const int testMissing = countMissingRequires(currTest);
      if (bestMissing == 0 && testMissing != 0) {
        Log(3, true) << "      select currBest: we can install it without any packages.";
        return 1;
      }
      if (testMissing == 0 && bestMissing != 0) {
        Log(3, true) << "      reject currBest: we can install currTest without any packages.";
        return -1;
      }
      return 0;
    }
    case 3: {
      const bool best = preferredPackages.count(currBest->getName()) != 0;
      const bool test = preferredPackages.count(currTest->getName()) != 0;
      if (best && !test) {
        Log(3, true) << "      select currBest: it is a preferred package.";
        return 1;
      }
      if (test && !best) {
        Log(3, true) << "      reject currBest: currTest is a preferred package.";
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
    const int r = best && test ? best->compare(test) : (best ? 1 : (test ? -1 : 0));
    if (r > 0) {
      Log(3, true) << "      select currBest: satisfying logical provide has higher version.";
      return 1;
    }
    if (r < 0) {
      Log(3, true) << "      reject currBest: satisfying logical provide of currTest has higher version.";
      return -1;
    }
  }
  const size_t bestRequires = currBest->getRequires().size();
  const size_t testRequires = currTest->getRequires().size();
  if (bestRequires > testRequires) {
    Log(3, true) << "      reject currBest: currTest has less dependencies.";
    return -1;
  }
  if (testRequires > bestRequires) {
    Log(3, true) << "      select currBest: currTest has more dependencies.";
    return 1;
  }
  return 0;
}

int PkgManager::cmpByTrialResolution(const Package* currBest, const Package* currTest) {
  // Trials meet the same undecided choices as their parent and would nest
  // without end; past the depth limit the choice stays undecided.
  if (trialDepth >= maxTrialDepth) {
    Log(3, true) << "      trial depth limit reached, packages are equal on this level";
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
      Log(3, true) << "      trial with " << printed(candidate) << " already resolved";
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
    Log(3, true) << "      reject currBest by resolving of branch error.";
    return -1;
  }
  const TrialOutcome second = run(currTest);
  if (!second.ok) {
    Log(3, true) << "      select currBest by resolving of currTest branch error.";
    return 1;
  }
  const Statistics& s1 = first.statistics;
  const Statistics& s2 = second.statistics;
  if (s1.removed < s2.removed) {
    Log(3, true) << "      select currBest: less packages to remove.";
    return 1;
  }
  if (s1.removed > s2.removed) {
    Log(3, true) << "      reject currBest: more packages to remove.";
    return -1;
  }
  if (s1.newUpdates < s2.newUpdates) {
    Log(3, true) << "      select currBest: less packages to install.";
    return 1;
  }
  if (s1.newUpdates > s2.newUpdates) {
    Log(3, true) << "      reject currBest: more packages to install.";
    return -1;
  }
  return 0;
}

// ---------------------------------------------------------------- black list

bool PkgManager::isBlack(const Package* package, bool quiet) const {
  if (blackList.count(package)) {
    if (!quiet) Log(3, true) << " [black blacklisted] " << printed(package);
    return true;
  }
  if (package->getType() == Package::TYPE_REMOVED) {
    if (!quiet) Log(3, true) << " [black REMOVED] " << printed(package);
    return true;
  }
  if (repository.unresolvedRequires.count(mut(package)))
    Log(3, true) << " [error: non black but unresolved] " << printed(package);
  return false;
}

void PkgManager::addBlackPackage(const Package* package, const std::shared_ptr<Reason>& reason) {
  FunctionTrace trace("addBlackPackage " + printed(package));
  if (isBlack(package, false)) {
    Log(3, true) << "already in blacklisted, skip";
    return;
  }
  blackList[package] = reason;
  Log(3, true) << "addBlackPackage: " << fileNameOf(package) << " (#" << package->getSeq() << ")";
  if (!isRequested(package)) return;
  Log(1, true) << "The requested package \"" << package->getName()
               << "\" could not be installed: " << describe(*reason);
  if (const auto* clash = dynamic_cast<const ReasonClash*>(reason.get())) {
    if (clash->second == package) throw KW_INTERNAL_ERROR("PkgManager");
    if (clash->second->getName() == package->getName() && *clash->second->getVersion() > *package->getVersion()) {
      Log(1, true) << "Allow to replace build package" << printed(package) << "\n  with newer package "
                   << printed(clash->second);
      return;
    }
  }
  Log(2, true) << "    ---- start dependency problems explanation -----";
  std::set<const Package*, PackageSeqLess> visited;
  explainProblem(package, visited);
  Log(2, true) << "    ---- end dependency problems explanation -----";
  throw error(5, 1, 1, 3) << (formatMessage("err_deps_resolve_build") % printed(package)).str();
}

void PkgManager::blackSamePackages(blacklist_t& newBlacks, const Package* package,
                                   const std::shared_ptr<Reason>& reason) {
  FunctionTrace trace("blackSamePackages for " + printed(package));
  Log(3, true) << "DEBUG: blackSamePackages " << printed(package) << " because \"" << describe(*reason) << "\"";
  for (const Package* candidate : repository.getPackagesByName(package->getName())) {
    if (!(*candidate->getVersion() == *package->getVersion()) || std::string(candidate->getArch()) != package->getArch())
      continue;
    if (newBlacks.count(candidate)) {
      Log(3, true) << "it is already in newBlacks list, skipping.";
    } else if (isBlack(candidate, false)) {
      Log(3, true) << "it is already in blackList, skipping.";
    } else if (const auto* unresolved = dynamic_cast<const ReasonUnresolved*>(reason.get())) {
      Log(3, true) << "Debug: PkgManager::blackSamePackages: find " << printed(unresolved->dependency) << " in "
                   << printed(candidate);
      std::shared_ptr<Dependency> found;
      for (const auto& require : candidate->getRequires()) {
        if (require->isEqual(unresolved->dependency)) {
          found = require;
          break;
        }
      }
      if (found)
        newBlacks[candidate] = std::make_shared<ReasonUnresolved>(found);
      else
        Log(3, true) << "Debug: package " << printed(candidate) << " not black listed!";
    } else if (const auto* clash = dynamic_cast<const ReasonClash*>(reason.get())) {
      const Package* other = clash->first == package ? clash->second : clash->first;
      newBlacks[candidate] = std::make_shared<ReasonClash>(candidate, other);
    } else if (dynamic_cast<const ReasonReport*>(reason.get())) {
      newBlacks[candidate] = reason;
    } else {
      Log(2, true) << "DEBUG: reason is undefined type";
    }
  }
}

void PkgManager::appendBlackPackage(const Package* package, const std::shared_ptr<Reason>& reason) {
  FunctionTrace trace("appendBlackPackage " + printed(package));
  if (isBlack(package, true)) {
    Log(3, true) << " DEBUG: something wrong happened. " << printed(package) << " is already in black list!";
    return;
  }
  blacklist_t newBlacks;
  blackSamePackages(newBlacks, package, reason);
  for (const auto& entry : newBlacks)
    if (entry.first != package)
      Log(2, true) << "Black list package " << printed(entry.first) << " too (same name,ver,arch)";
  // Each package leaves newBlacks once it is black, and only packages that are
  // not black yet enter it, so this ends after at most one round per package.
  while (!newBlacks.empty()) {
    const Package* p = newBlacks.begin()->first;
    const std::shared_ptr<Reason> r = newBlacks.begin()->second;
    Log(2, true) << "Migrating " << printed(p) << " to blacklist ";
    addBlackPackage(p, r);
    newBlacks.erase(newBlacks.begin());
    for (const auto& relation : repository.getRequirers(mut(p))) {
      const Package* q = relation.second;
      for (const auto& d : q->getRequires()) {
        if (!d->isResolvedBy(*p)) continue;
        bool usable = false;
        for (size_t i = 0; i < d->resolverCount() && !usable; ++i) {
          const std::shared_ptr<Dependency> provide = d->getResolver(i);
          if (!provide) continue;
          const Package* o = provide->getOwner();
          usable = !isBlack(o, true) && (o->getName() != p->getName() || !(*o->getVersion() == *p->getVersion()) ||
                                         std::string(o->getArch()) != p->getArch());
        }
        if (usable || isBlack(q, true)) continue;
        Log(2, true) << "Add package " << printed(q) << " to black list"
                     << " because its dependency '" << printed(d) << "' resolved only by black-listed package "
                     << printed(p) << ".";
        newBlacks[q] = std::make_shared<ReasonUnresolved>(d);
      }
    }
  }
  Log(2, true) << "appendBlackPackage: throw unhappy exception";
  logPackageList(3, necessaryList);
  throw unhappy();
}

int PkgManager::selectBlackPackage(const Package* first, const Package* second,
                                   const std::shared_ptr<Reason>& reason) {
  const bool firstRequested = isRequested(first);
  const bool secondRequested = isRequested(second);
  if (firstRequested && secondRequested) {
    Log(1, true) << "selectBlackPackage: both packages is requested to be installed";
    return 2;
  }
  if (firstRequested) {
    Log(3, true) << "  selectBlackPackage: package " << printed(first) << " is requested to install";
    return 1;
  }
  if (secondRequested) {
    Log(3, true) << "  selectBlackPackage: package " << printed(second) << " is requested to install";
    return 0;
  }
  if (trialDepth >= maxTrialDepth) {
    Log(3, true) << "  selectBlackPackage: trial depth limit reached, compare by index.";
    return second->getSeq() < first->getSeq() ? 1 : 0;
  }
  Log(3, true) << "selectBlackPackage: " << printed(first) << " or " << printed(second) << ": select with pre-resolving";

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
        Log(3, true) << "Resolving " << name << " ends with error: " << e.text();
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
    Log(2, true) << "selectBlackPackage: both branch of resolving ends with error";
    return 2;
  }
  if (!ok1) {
    Log(3, true) << "  selectBlackPackage: resolving with " << printed(first) << " ends with error.";
    return 0;
  }
  if (!ok2) {
    Log(3, true) << "  selectBlackPackage: resolving with " << printed(second) << " ends with error.";
    return 1;
  }
  if (s1.totalRemoved < s2.totalRemoved) {
    Log(3, true) << "  selectBlackPackage: with " << printed(first) << " less packages to remove.";
    return 1;
  }
  if (s2.totalRemoved < s1.totalRemoved) {
    Log(3, true) << "  selectBlackPackage: with " << printed(second) << " less packages to remove.";
    return 0;
  }
  if (s2.totalNew < s1.totalNew) {
    Log(3, true) << "  selectBlackPackage: with " << printed(first) << " great packages to install.";
    return 0;
  }
  if (s1.totalNew < s2.totalNew) {
    Log(3, true) << "  selectBlackPackage: with " << printed(second) << " great packages to install.";
    return 1;
  }
  // The package made first is given up, by creation order (never by address).
  Log(3, true) << "  selectBlackPackage: compare by index.";
  return second->getSeq() < first->getSeq() ? 1 : 0;
}

void PkgManager::blackUnresolvedPackages() {
  Log(2, true) << "Add packages with unresolved deps to blacklist";
  for (const auto& entry : repository.unresolvedRequires)
    addBlackPackage(entry.first, std::make_shared<ReasonUnresolved>(entry.second));
}

void PkgManager::blackListMasterAndThrowUnhappy(const std::shared_ptr<Dependency>& dependency) {
  FunctionTrace trace("blackListMasterAndThrowUnhappy");
  const Package* master = dependency->getOwner();
  Log(2, true) << "selectBestResolvers(): Can't find solution for '" << printed(dependency) << "' of "
               << printed(master) << ".";
  if (master->getType() != Package::TYPE_DUMMY) {
    Log(2, true) << "Add " << printed(master) << " to black list";
    try {
      appendBlackPackage(master, std::make_shared<ReasonUnresolved>(dependency));
    } catch (const error&) {
      Log(1, true) << "Solution for dependency '" << printed(dependency) << "' is not available.";
      throw;
    }
  }
  throw error(5, 1, 1, 2) << "Can't find solution for '" << printed(dependency) << "' of " << printed(master) << ".";
}

const Package* PkgManager::findNewerNonBlackPackage(const Package* package) {
  Log(3, true) << "findNewerNonBlackPackage: for " << printed(package);
  const Package* best = package;
  for (const Package* candidate : repository.getPackagesByName(package->getName()))
    if (!isBlack(candidate, false) && *candidate->getVersion() > *best->getVersion()) best = candidate;
  return best == package ? nullptr : best;
}

void PkgManager::removeModeSolution(const Package* package) {
  if (options.mode == 1 && !options.forceRemovePackagesTree)
    throw error(5, 1, 1, 2) << (formatMessage("err_deps_badpkg") % printed(package)).str();
  if (!isRequested(package)) createRemover(package->getName());
}

void PkgManager::createRemover(const std::string& name) {
  const Package* remover = repository.addRemoverFor(name);
  // A remover given up earlier (the package it removes is needed) cannot
  // come back: the removal is impossible.
  if (isBlack(remover, true)) throw error(5, 1, 1, 2) << (formatMessage("err_deps_badpkg") % name).str();
  try {
    appendNecessaryPackage(remover);
  } catch (const error&) {
    Log(1, true) << "Could not create remover for " << name;
    throw;
  }
}

// ---------------------------------------------------------------- indirect dependencies

namespace {

// The packages of a lookup, copied: the steps below may add removers to the
// repository, which changes the relation caches that a lookup points into.
template <class Range>
std::vector<Package*> packagesOf(const Range& range) {
  return std::vector<Package*>(range.begin(), range.end());
}

template <class Range>
std::vector<Package*> relatedOf(const Range& range) {
  std::vector<Package*> out;
  for (const auto& relation : range) out.push_back(relation.second);
  return out;
}

bool installed(const Package* p) { return p->getType() == Package::TYPE_SYSTEM; }

bool sameArch(const Package* a, const Package* b) { return std::string(a->getArch()) == b->getArch(); }

std::string versionText(const Package* p) {
  std::ostringstream out;
  p->getVersion()->print(out);
  return out.str();
}

}  // namespace

std::set<std::string> PkgManager::removableNames;
PkgManager::DependencySet PkgManager::unresolvedObsoletes;
PkgManager::DependencySet PkgManager::unresolvedHardwired;

bool PkgManager::isSameArchFamily(const std::string& a, const std::string& b) {
  if (a == b) return true;
  auto ix86 = [](const std::string& s) { return s.size() == 4 && s[0] == 'i' && s[2] == '8' && s[3] == '6'; };
  return ix86(a) && ix86(b);
}

// rpm replaces a package of one name by a noarch build of it and back, so a
// change to or from noarch is an upgrade of the same package, not a second one
// beside it.
bool PkgManager::replacesAcrossArch(const std::string& a, const std::string& b) {
  return isSameArchFamily(a, b) || a == "noarch" || b == "noarch";
}

bool PkgManager::dependsOnlyOn(const Package* package, const Package* other) const {
  if (!package->dependsOn(*other)) return false;
  for (const auto& require : package->getRequires()) {
    for (size_t i = 0; i < require->resolverCount(); ++i) {
      const std::shared_ptr<Dependency> provide = require->getResolver(i);
      if (!provide) continue;
      const Package* owner = provide->getOwner();
      if (owner->getName() != other->getName()) return false;
      if (options.mode == 1 && (!(*owner->getVersion() == *other->getVersion()) || !sameArch(owner, other)))
        return false;
    }
  }
  return true;
}

const Package* PkgManager::upgradeInNecessary(const Package* package) const {
  for (const Package* p : necessaryList)
    if (p->getName() == package->getName() && *p->getVersion() > *package->getVersion()) return p;
  return nullptr;
}

bool PkgManager::chooseOrDefer(const std::shared_ptr<Dependency>& modeDependency) {
  if (modeDependency->resolverCount() == 0) return false;
  if (!selectBestResolvers(modeDependency, level, true)) addDeferred(modeDependency);
  return true;
}

bool PkgManager::upgradeModeSolution(const Package* package) {
  auto modeDependency = std::make_shared<DependencyLogical>(
      std::string(package->getName()) + " >= " + versionText(package) + " for upgrade_mode_solution", nullptr);
  const auto candidates = packagesOf(repository.getPackagesByName(package->getName()));
  if (candidates.empty()) return false;
  Log(3, true) << "Upgrade mode solution: select from packages:";
  for (Package* q : candidates) {
    if (isBlack(q, false)) continue;
    Log(3, true) << " " << printed(q);
    // Copies of that version from other sources or archs compete.
    if (*q->getVersion() == *package->getVersion()) modeDependency->addResolver(q->getSelfProvide());
  }
  return chooseOrDefer(modeDependency);
}

bool PkgManager::obsoleteModeSolution(const Package* package) {
  Log(3, true) << "   try obsoleteModeSolution, select from:";
  auto modeDependency =
      std::make_shared<DependencyLogical>("obsolete_mode_solution for " + std::string(package->getName()), nullptr);
  const auto obsoleters = relatedOf(repository.getObsoleters(mut(package)));
  if (obsoleters.empty()) {
    Log(3, true) << "<nothing>, return false";
    return false;
  }
  bool taken = false;
  for (const Package* b : obsoleters) {
    if (isBlack(b, false)) continue;
    if (options.mode == 1 && installed(b)) {
      Log(3, true) << " [skip_system]" << printed(b);
      continue;
    }
    Log(3, true) << "  " << printed(b);
    for (const auto& obsolete : b->getObsoletes()) {
      if (obsolete->isResolvedBy(*package)) {
        modeDependency->addResolver(obsolete);
        break;
      }
    }
    taken = true;
  }
  if (!taken) {
    Log(3, true) << "   obsoleteModeSolution- none obsoleters found, false.";
    return false;
  }
  Log(3, true) << " with selectBestResolvers.";
  if (!selectBestResolvers(modeDependency, level, true)) addDeferred(modeDependency);
  return true;
}

bool PkgManager::archModeSolution(const std::shared_ptr<Dependency>& dependency, const Package* package) {
  auto modeDependency = std::make_shared<DependencyLogical>(
      printed(dependency) + " of " + printed(package) + " for arch_mode_solution", nullptr);
  for (size_t i = 0; i < dependency->resolverCount(); ++i) {
    const std::shared_ptr<Dependency> provide = dependency->getResolver(i);
    if (!provide) continue;
    const Package* owner = provide->getOwner();
    if (!isBlack(owner, false) && owner->getName() == package->getName() &&
        *owner->getVersion() == *package->getVersion() && !sameArch(owner, package))
      modeDependency->addResolver(provide);
  }
  return chooseOrDefer(modeDependency);
}

bool PkgManager::replaceModeSolution(const std::shared_ptr<Dependency>& dependency, const Package* replaced,
                                     const Package* replacing) {
  // A copy of the broken require: it keeps its owner, so a choice that never
  // comes black-lists the requirer.
  const std::shared_ptr<Dependency> modeDependency = dependency->clone();
  Log(3, true) << "   try search replace mode solution. select from:";
  for (size_t i = 0; i < dependency->resolverCount(); ++i) {
    const std::shared_ptr<Dependency> provide = dependency->getResolver(i);
    if (!provide) continue;
    const Package* owner = provide->getOwner();
    if (isBlack(owner, false)) continue;
    bool accepted;
    if (owner->getName() == replaced->getName()) {
      accepted = (*owner->getVersion() == *replacing->getVersion() && !sameArch(owner, replacing)) ||
                 (*owner->getVersion() > *replaced->getVersion() && replacesAcrossArch(owner->getArch(), replaced->getArch()));
    } else {
      accepted = options.mode == 1 || !findNewerNonBlackPackage(owner);
    }
    if (!accepted) continue;
    modeDependency->addResolver(provide);
    Log(3, true) << printed(provide);
  }
  if (modeDependency->resolverCount() == 0) {
    Log(3, true) << "<nothing>, return false";
    return false;
  }
  return chooseOrDefer(modeDependency);
}

void PkgManager::findIndirectHardwired(const Package* package) {
  Log(3, true) << "  find indirect hardwired dependencies for " << printed(package);
  bool examined = false;
  for (const Package* old : packagesOf(repository.getPackagesByName(package->getName()))) {
    if (options.mode == 1 && !installed(old)) continue;
    // An installed newer version counts too: a require can pull in an older
    // version, and the downgrade breaks what relied on the newer one.
    if (*old->getVersion() == *package->getVersion()) continue;
    if (!replacesAcrossArch(old->getArch(), package->getArch())) continue;
    for (const Package* requirer : relatedOf(repository.getRequirers(mut(old)))) {
      if (requirer->getType() == Package::TYPE_REMOVED) continue;
      if (options.mode == 1 && !installed(requirer)) continue;
      // A requirer that the list already upgrades loses these requires; the
      // newer version's own are resolved when its turn comes.
      if (const Package* upgrade = upgradeInNecessary(requirer)) {
        Log(3, true) << "      " << printed(upgrade) << " upgrades " << printed(requirer) << " in necessaryList";
        continue;
      }
      examined = true;
      try {
        checkHardwiredRequirer(package, old, requirer);
      } catch (const error&) {
        Log(1, true) << "Failed to check whether it is necessary to upgrade " << printed(requirer)
                     << " along with upgrade of " << printed(old) << " by " << printed(package);
        throw;
      }
    }
  }
  if (!examined) Log(2, true) << "  No packages that requires older version, skipped";
}

void PkgManager::checkHardwiredRequirer(const Package* package, const Package* old, const Package* requirer) {
  // A require of the newer requirer is hardwired too when every usable
  // provider is another version of the package (a provide of its name).
  auto hardwired = [&](const std::shared_ptr<Dependency>& require) {
    for (size_t i = 0; i < require->resolverCount(); ++i) {
      const std::shared_ptr<Dependency> provide = require->getResolver(i);
      if (!provide) continue;
      const Package* owner = provide->getOwner();
      if (isBlack(owner, false)) continue;
      if (provide->getName() != package->getName() || owner == package) return false;
    }
    return true;
  };
  const Package::deps_t requires = requirer->getRequires();
  for (const auto& d : requires) {
    if (!old->resolves(d) || package->resolves(d)) continue;
    Log(3, true) << "Hardwired package detected: dependency '" << printed(d) << "' of package " << printed(requirer)
                 << " is resolved by old " << printed(old) << " but not resolved by necessary " << printed(package);
    try {
      // The same version in another arch meets this require; the requirer's
      // other requires are still to be checked.
      if (archModeSolution(d, package)) continue;
    } catch (const error&) {
      Log(1, true) << "Upgrade of " << printed(requirer) << " is necessary, but " << printed(d) << " is resolved "
                   << " only by " << printed(old) << " package";
      throw;
    }
    if (const Package* newer = findNewerNonBlackPackage(requirer)) {
      Log(3, true) << "  newer non-blacklisted found: " << printed(newer);
      const auto& newerRequires = newer->getRequires();
      const bool usable = std::none_of(newerRequires.begin(), newerRequires.end(), hardwired);
      // The requirer is replaced by its newer version: nothing more to check.
      if (usable && upgradeModeSolution(newer)) return;
    }
    // Another provider of this require leaves the requirer's other requires
    // to check; a package that replaces the requirer ends the check.
    if (replaceModeSolution(d, old, package)) continue;
    if (obsoleteModeSolution(requirer)) return;
    if (unresolvedHardwired.insert(d).second)
      Log(2, true) << "Unresolved dependency: necessary package " << printed(package) << " has older version "
                   << printed(old) << ". After upgrade we will have unresolved dependency '" << printed(d)
                   << "' of package " << printed(requirer) << ", add to removable list " << requirer->getName();
    try {
      removeModeSolution(requirer);
    } catch (const error&) {
      Log(1, true) << "A dependency problem is found: an older version of required package " << printed(package)
                   << " is installed (" << printed(old) << ") "
                   << ". After upgrade procedure the dependency '" << printed(d) << "' of package "
                   << printed(requirer) << " will be unresolved. Try to add to removable list "
                   << requirer->getName();
      throw;
    }
  }
}

void PkgManager::findIndirectObsoletes(const Package* package) {
  if (options.mode == 1 && installed(package)) return;
  Log(3, true) << "  find indirect obsoletes dependency for " << printed(package);
  const auto obsoleted = relatedOf(repository.getObsoletedPackages(mut(package)));
  if (obsoleted.empty()) {
    Log(3, true) << "    this package have no obsoletes";
    return;
  }
  for (const Package* o : obsoleted) {
    if (options.mode == 1 && !installed(o)) {
      Log(3, true) << "    skip not system " << printed(o);
      continue;
    }
    Log(3, true) << "    fix all requires for " << printed(o);
    for (const Package* requirer : relatedOf(repository.getRequirers(mut(o)))) {
      if (options.mode == 1 && !installed(requirer)) continue;
      const Package::deps_t requires = requirer->getRequires();
      for (const auto& d : requires) {
        if (!d->isResolvedBy(*o)) continue;
        // Met by another package of the list: nothing to fix.
        bool met = false;
        for (const auto& provide : repository.findProviders(d)) {
          const Package* p = provide->getOwner();
          if (p != o && d->isResolvedBy(provide) && inNecessary(p)) {
            met = true;
            break;
          }
        }
        if (met) continue;
        bool replaced = false;
        for (const Package* b : relatedOf(repository.getObsoleters(mut(requirer)))) {
          if (!inNecessary(b)) continue;
          if (options.mode == 1 && installed(b)) {
            Log(3, true) << " [skip-system]" << printed(b);
          } else {
            Log(3, true) << "      There is obsoleter " << printed(b) << " for " << printed(requirer)
                         << " in necessaryList";
            replaced = true;
          }
        }
        if (const Package* upgrade = upgradeInNecessary(requirer)) {
          Log(3, true) << "      " << printed(upgrade) << " upgrades " << printed(requirer) << " in necessaryList";
          replaced = true;
        }
        if (replaced) {
          Log(3, true) << "      so no need to fix " << printed(requirer);
          continue;
        }
        Log(3, true) << "      fix obsoleted requires '" << printed(d) << "' from " << printed(requirer);
        const Package* newer = findNewerNonBlackPackage(requirer);
        if (newer && !dependsOnlyOn(newer, o)) {
          Log(2, true) << "We also need to install " << printed(newer) << " because " << printed(package)
                       << " obsoletes " << printed(o) << " which is needed for " << printed(requirer);
          if (upgradeModeSolution(newer)) continue;
        }
        if (obsoleteModeSolution(requirer) || replaceModeSolution(d, o, package)) continue;
        if (unresolvedObsoletes.insert(d).second)
          Log(2, true) << "Unresolved obsoletes: necessary package " << printed(package) << " obsoletes package "
                       << printed(o) << ". After installation of necessary package we will have the dependency '"
                       << printed(d) << "' of package " << printed(requirer) << " unresolved, add to removable "
                       << requirer->getName();
        try {
          removeModeSolution(requirer);
        } catch (const error&) {
          Log(1, true) << "A dependency problem is found: the required package " << printed(package) << " obsoletes "
                       << printed(o) << " package."
                       << ". After installation the dependency '" << printed(d) << "' of package "
                       << printed(requirer) << " will be unresolved. Try to add to removable " << requirer->getName();
          throw;
        }
      }
    }
  }
}

bool PkgManager::solveByUpgradeOrObsoleter(const Package* package, const Package* installedOne) {
  if (const Package* upgrade = upgradeInNecessary(installedOne)) {
    Log(3, true) << "      " << printed(upgrade) << " upgrades " << printed(installedOne) << " in necessaryList";
    return true;
  }
  const Package* newer = findNewerNonBlackPackage(installedOne);
  // The upgrade helps only when neither side declares a conflict with the other.
  if (newer && !among(conflictPartners(repository, package), newer) && upgradeModeSolution(newer)) return true;
  return obsoleteModeSolution(installedOne);
}

void PkgManager::findIndirectConflicts(const Package* package) {
  if (options.mode == 1 && installed(package)) return;
  Log(3, true) << "  find indirect conflicts dependency for " << printed(package);
  for (const Package* k : relatedOf(repository.getConflicts(mut(package)))) {
    if (options.mode == 1 && !installed(k)) continue;
    Log(3, true) << "Found conflict with " << printed(k);
    if (solveByUpgradeOrObsoleter(package, k)) continue;
    if (removableNames.insert(k->getName()).second)
      Log(2, true) << "Unresolved conflict: necessary package " << printed(package) << " conflicts with "
                   << printed(k) << ". There is no upgrade solution or obsoleter for " << k->getName()
                   << ", adding to removable list " << k->getName();
    try {
      removeModeSolution(k);
    } catch (const error&) {
      Log(1, true) << "A dependency problem is found: required package " << printed(package) << " conflicts with "
                   << printed(k) << ". No upgrade or obsolete solution was found for " << k->getName()
                   << ". Try to add " << k->getName() << " to removable list.";
      throw;
    }
  }
}

void PkgManager::findIndirectBackConflicts(const Package* package) {
  Log(3, true) << "  find indirect back conflicts for " << printed(package);
  for (const Package* k : relatedOf(repository.getBackConflicts(mut(package)))) {
    if (options.mode == 1 && !installed(k)) continue;
    if (solveByUpgradeOrObsoleter(package, k)) continue;
    if (removableNames.insert(k->getName()).second)
      Log(2, true) << "Unresolved conflict: the other package " << printed(k) << " conflicts with necessary package "
                   << printed(package) << ". There is no upgrade or obsoleter solution,"
                   << " add to removable list " << k->getName();
    try {
      removeModeSolution(k);
    } catch (const error&) {
      Log(1, true) << "A dependency problem was found: the package " << printed(k) << " conflicts with required package "
                   << printed(package) << ". No upgrade or obsolete solution was found."
                   << " Try to add " << k->getName() << " to removable list";
      throw;
    }
  }
}

void PkgManager::findIndirectArchDependencies(const Package* package) {
  Log(3, true) << "  find indirect arch deps for " << printed(package);
  const auto sameName = packagesOf(repository.getPackagesByName(package->getName()));
  std::set<std::string> archs;
  for (const Package* q : sameName)
    if (installed(q) && *q->getVersion() < *package->getVersion() && !sameArch(q, package)) archs.insert(q->getArch());
  if (archs.empty()) return;
  for (const Package* q : sameName)
    if (!isBlack(q, false) && *q->getVersion() == *package->getVersion() && archs.count(q->getArch()))
      appendNecessaryPackage(q);
}

// ---------------------------------------------------------------- explanations

void PkgManager::explainProblem(const Package* package, std::set<const Package*, PackageSeqLess>& visited) {
  FunctionTrace trace("explainProblem for " + printed(package));
  const auto entry = blackList.find(package);
  if (entry == blackList.end()) {
    Log(1, true) << "There is no explanation for the \"" << package->getName() << "\" package.";
    return;
  }
  const std::shared_ptr<Reason> reason = entry->second;
  visited.insert(package);
  Log(1, true) << "Searching problems for the \"" << package->getName() << "\" package.";
  if (const auto* unresolved = dynamic_cast<const ReasonUnresolved*>(reason.get())) {
    const std::shared_ptr<Dependency>& d = unresolved->dependency;
    const std::string t = (formatMessage("err_dep_from_pkg_unresolved") % printed(package) % printed(d)).str();
    Log(1, true) << "    " << t;
    problems.push_back(t);
    if (!d->getResolver(0)) {
      const std::string u = (formatMessage("err_deps_install_build") % printed(d) % printed(package)).str();
      Log(1, true) << u;
      problems.push_back(u + "\n");
      return;
    }
    for (size_t i = 0; i < d->resolverCount(); ++i) {
      const std::shared_ptr<Dependency> provide = d->getResolver(i);
      if (!provide) continue;
      const Package* owner = provide->getOwner();
      Log(1, true) << "    The \"" << printed(owner) << "\" package resolves \"" << printed(d) << "\".";
      if (!visited.count(owner)) explainProblem(owner, visited);
    }
  } else if (const auto* clash = dynamic_cast<const ReasonClash*>(reason.get())) {
    explainClash(clash->first, clash->second);
  } else if (const auto* report = dynamic_cast<const ReasonReport*>(reason.get())) {
    problems.insert(problems.end(), report->lines.begin(), report->lines.end());
  } else {
    Log(1, true) << "Unknown reason type encountered.";
  }
}

void PkgManager::explainClash(const Package* f, const Package* s) {
  std::string text;
  auto line = [&text](const std::string& l) { text += l + "\n"; };
  if (f->getName() == s->getName() && *f->getVersion() < *s->getVersion()) {
    line((formatMessage("err_pkg_downgrade") % f->getName() % f->getVersion()->toString() %
          s->getVersion()->toString())
             .str());
  } else {
    line((formatMessage("err_pkg_clash") % printed(f) % printed(s)).str());
    auto files = [](const Package* p) {
      std::vector<const DependencyFile*> list;
      for (const auto& provide : p->getProvides()) {
        const auto* file = dynamic_cast<const DependencyFile*>(provide.get());
        if (file && !file->isDirectory()) list.push_back(file);
      }
      return list;
    };
    const DependencyFile* shared = nullptr;
    const auto sFiles = files(s);
    for (const DependencyFile* a : files(f)) {
      for (const DependencyFile* b : sFiles)
        if (a->sameKey(b)) shared = a;
      if (shared) break;
    }
    if (shared) {
      line((formatMessage("err_pkg_fileconfl") % shared->getName()).str());
    } else {
      auto declared = [&](const Package* owner, const Package* other) {
        for (const auto& conflict : owner->getConflicts()) {
          if (other->resolves(conflict)) {
            line((formatMessage("err_pkg_depconfl") % printed(owner) % printed(conflict)).str());
            return true;
          }
        }
        return false;
      };
      if (declared(f, s) || declared(s, f)) {
        auto chosenBecause = [&](const Package* chosen, const Package* other) {
          bool first = true;
          for (const auto& relation : repository.getRequirers(mut(chosen))) {
            const Package* requirer = relation.second;
            if (!inNecessary(requirer)) continue;
            for (const auto& d : requirer->getRequires()) {
              if (!chosen->resolves(d) || other->resolves(d)) continue;
              if (first) line((formatMessage("pkg_select_reason") % printed(chosen)).str());
              first = false;
              line((formatMessage("pkg_select_depend") % printed(d) % printed(requirer)).str());
            }
          }
        };
        chosenBecause(f, s);
        chosenBecause(s, f);
      } else {
        line(".");
      }
    }
  }
  Log(1, true) << text;
  problems.push_back(text);
}

std::string PkgManager::getDependencyReport() {
  const size_t n = problems.size();
  const std::string& head = Messages::getMessage("deps_report_head");
  std::string report = "\n\n" + head + "\n";
  Log(1, true) << "\n\n" << head;
  size_t i = 0;
  for (const std::string& entry : problems) {
    ++i;
    if (n > 1) {
      Log(1, true) << i << ")" << entry;
      if (i <= 3) report += std::to_string(i) + ") " + entry + "\n";
    } else {
      Log(1, true) << entry;
      report += entry + "\n";
    }
  }
  if (n > 3) report += (formatMessage("deps_long_report") % Log::fileName()).str() + "\n";
  return report;
}
