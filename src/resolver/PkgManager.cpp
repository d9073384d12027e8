// The resolver's passes: the necessary list grows from the start list as each
// package's requires are chosen, deferred dependencies are settled, and
// conflicts among the start list and with listed packages are checked.

#include "resolver/PkgManagerInternal.h"

using namespace pkgmanager_internal;

// The counters are shared by every resolver in the process, and this code never resets them.
PkgManager::Counters PkgManager::counters;
std::set<std::string> PkgManager::preferredPackages;

// startList keeps the list given at construction; each restart rebuilds the necessary list from
// it.
PkgManager::PkgManager(Repository& repository, cpkgs_t& necessaryList, const Options& options)
    : repository(repository),
      necessaryList(necessaryList),
      options(options),
      startList(necessaryList),
      resolvedDependencies(100) {}

void PkgManager::addRequestedPackages(const cpkgs_t& packages) {
  requestedList.insert(requestedList.end(), packages.begin(), packages.end());
}

// A package counts as requested when it was added by addRequestedPackages or is in the start list;
// pointers are compared, not names.
bool PkgManager::isRequested(const Package* package) const {
  if (std::find(requestedList.begin(), requestedList.end(), package) != requestedList.end()) return true;
  return std::find(startList.begin(), startList.end(), package) != startList.end();
}

std::string PkgManager::getOsArch() const {
  if (os_arch.empty()) throw error(error::CLASS_INTERNAL, 1, 1, 3) << "os_arch is not defined in packages resolver";
  // An "i386" system is reported as "i686"; any other value passes as it is.
  if (os_arch == "i386") return "i686";
  return os_arch;
}

// Build and update packages are counted as new or upgraded by whether an installed package of the
// same name exists, and their sizes are added. System packages are skipped, and a dummy counts as
// removed only when it has a first obsolete.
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


void PkgManager::findNecessaryPackages(bool lastOnly) {
  FunctionTrace trace("findNecessaryPackages");
  if (necessaryList.empty()) throw error(error::CLASS_INTERNAL, 0, 0, 2) << "start packages list for resolver is empty";
  Log(Log::LEVEL_INFO, true) << "PkgManager: start resolving packages";
  // The limit is the repository's package count, at least 3: 2 packages give 3 passes, and 40 give
  // 40.
  const size_t passLimit = passLimitFor(repository.getPackages().size());
  const Package* lastOnlyPackage = nullptr;
  size_t passCount = 0;
  for (size_t pass = 0;; ++pass) {
    checkTerminationSignal();
    ++counters.passes;
    Log(Log::LEVEL_INFO, true) << "findNecessaryPackages(): start pass " << pass;
    try {
      size_t position = 0;
      // With lastOnly the first pass walks only the last entry, the package just appended. Any
      // restart walks the whole list from 0, with that package added back.
      if (lastOnly && pass == 0) {
        position = necessaryList.size() - 1;
        lastOnlyPackage = necessaryList[position];
      }
      // A lastOnly resolve never checks the start packages against each other.
      if (!lastOnly) checkStartConflicts();
      runPass(position);
      passCount = pass + 1;
      break;
    } catch (const unhappy&) {
      ++counters.restarts;
      Log(Log::LEVEL_NOTABLE, true) << "Unhappy caught; try to resolve again.";
      // A start package that is black now was given up for a newer version of
      // its name (see addBlackPackage); it must not stay in the result.
      necessaryList.clear();
      for (const Package* p : startList)
        if (!isBlack(p, true)) necessaryList.push_back(p);
      if (lastOnlyPackage) addNecessary(lastOnlyPackage);
      // The deferred list and resolvedDependencies are emptied as well. The blacklist is not, so
      // the next pass avoids what this one gave up.
      defferedList.clear();
      resolvedDependencies.clear();
      // If the appended package itself became black, no later pass can include it, so the resolve
      // ends with the dependencies error.
      if (lastOnlyPackage && isBlack(lastOnlyPackage, false)) {
        Log(Log::LEVEL_INFO, true) << "Can't find solution with predictionally for package " << printed(lastOnlyPackage)
                     << ": it was added to blacklist";
        throw error(error::CLASS_DEPENDENCIES, 1, 1, 3) << Messages::getMessage("err_deps_nochance");
      }
      passCount = pass + 1;
      if (passCount >= passLimit) break;
    }
  }
  if (passCount >= passLimit) {
    Log(Log::LEVEL_NOTABLE, true) << "passCount is reached passLimit";
    throw error(error::CLASS_DEPENDENCIES, 1, 1, 3) << Messages::getMessage("err_bad_deps");
  }
  Log(Log::LEVEL_INFO, true) << "=== Package resolving sucessfuly ends ===";
  logPackageList(2, necessaryList);
}

size_t PkgManager::passLimitFor(size_t packages) { return packages > 3 ? packages : 3; }

// The size is read on every step, so packages appended while one is examined are walked in the
// same pass.
void PkgManager::runPass(size_t position) {
  for (;;) {
    while (position < necessaryList.size()) {
      checkTerminationSignal();
      findRequiredFor(necessaryList[position]);
      ++position;
    }
    // Each call settles one deferred entry or ends the pass, so this loop
    // ends after at most as many calls as there are entries.
    for (;;) {
      const size_t before = necessaryList.size();
      resolveDefferedDependencies();
      // If the settled entry added packages, the outer loop walks them before any further deferred
      // entry.
      if (necessaryList.size() != before) break;
      if (defferedList.empty()) return;
    }
  }
}

void PkgManager::resolveDefferedDependencies() {
  FunctionTrace trace("resolveDefferedDependencies");
  RESOLVER_DEBUG_LINE << "Resolve deffered dependencies.";
  // Every entry is tried at level 1 before any at level 2, and so on. The first entry settled ends
  // the call, so the next call starts again at level 1.
  for (int lvl = 1; lvl <= 5; ++lvl) {
    for (auto it = defferedList.begin(); it != defferedList.end(); ++it) {
      checkTerminationSignal();
      const std::shared_ptr<Dependency> require = *it;
      if (selectBestResolvers(require, lvl, false)) {
        // The entry may have moved while it was settled; remove it by identity.
        defferedList.remove(require);
        return;
      }
      // At level 5 an entry that cannot be settled goes to blackListMasterAndThrowUnhappy before
      // any later entry is tried.
      if (lvl == 5) blackListMasterAndThrowUnhappy(require);
    }
  }
}

void PkgManager::addDeferred(const std::shared_ptr<Dependency>& require) {
  // Equal requirements only: a second require of the same name with another
  // relation must wait on its own, or it would never be met.
  for (const auto& entry : defferedList) {
    if (entry->isEqual(require)) {
      RESOLVER_DEBUG_LINE << printed(require) << " is already in deffered list, skip";
      return;
    }
  }
  defferedList.push_back(require);
}

void PkgManager::findRequiredFor(const Package* package) {
  FunctionTrace trace([&] { return "findRequiredFor " + printed(package); });
  // System packages have their requires and indirect dependencies left unexamined.
  if (package->getType() == Package::TYPE_SYSTEM) return;
  Log(Log::LEVEL_INFO, true) << "Find directly required packages for " << printed(package);
  // Requires are read by index until getRequire gives null.
  for (size_t i = 0;; ++i) {
    checkTerminationSignal();
    const std::shared_ptr<Dependency> require = package->getRequire(i);
    if (!require) break;
    try {
      // Below level 5 an unmet require waits in the deferred list; at level 5 it goes to
      // blackListMasterAndThrowUnhappy at once.
      if (!selectBestResolvers(require, level, false)) {
        if (level < 5) {
          RESOLVER_DEBUG_LINE << "Will try to resolve it later, put to deffered list";
          addDeferred(require);
        } else {
          blackListMasterAndThrowUnhappy(require);
        }
      }
    } catch (const error&) {
      Log(Log::LEVEL_NOTABLE, true) << "Problem occured during searching directly resolved dependencies for '" << printed(require)
                   << "' of package " << printed(package) << " ";
      throw;
    }
  }
  struct Step {
    void (PkgManager::*run)(const Package*);
    const char* line;
    const char* tail;
  };
  // The indirect searches run in this order, each after all direct requires. An error from one
  // logs that step's line and passes on, so the later steps do not run.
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
      Log(Log::LEVEL_NOTABLE, true) << step.line << printed(package) << step.tail;
      throw;
    }
  }
}

void PkgManager::addNecessary(const Package* package) {
  // Duplicates are found by name, version and arch, not by pointer, so a second package object
  // with the same three is not added.
  for (const Package* p : necessaryList) {
    if (p->getName() == package->getName() && *p->getVersion() == *package->getVersion() &&
        std::string(p->getArch()) == package->getArch())
      return;
  }
  necessaryList.push_back(package);
}

bool PkgManager::appendNecessaryPackage(const Package* package) {
  FunctionTrace trace([&] { return "appendNecessaryPackage: " + printed(package) + " ~" + typeLetter(package); });
  const std::vector<const Package*> partners = conflictPartners(repository, package);
  const std::vector<const Package*> replacing = obsoletePartners(repository, package);
  for (size_t i = 0; i < necessaryList.size(); ++i) {
    const Package* other = necessaryList[i];
    // The same object already listed, or a listed package with the same name, version and arch,
    // leaves the list unchanged and returns false. The same name and version in another arch may
    // join.
    if (other == package) {
      RESOLVER_DEBUG_LINE << printed(package) << " is already in list, skip.";
      return false;
    }
    const bool sameName = other->getName() == package->getName();
    if (sameName && *other->getVersion() == *package->getVersion()) {
      if (std::string(other->getArch()) == package->getArch()) {
        RESOLVER_DEBUG_LINE << printed(package) << " skipped, same name-ver-arch is already in list.";
        return false;
      }
      continue;
    }
    // Of two versions of one name the lower is blacklisted: appending 1.2 while 1.3 is listed
    // blackens 1.2, and appending 1.3 blackens the listed 1.2.
    if (sameName) {
      auto reason = std::make_shared<ReasonClash>(package, other);
      Log(Log::LEVEL_INFO, true) << printed(package) << " - there is another package '" << printed(other) << "'"
                   << " with same name in necessaryList";
      appendBlackPackage(*package->getVersion() < *other->getVersion() ? package : other, reason);
      continue;
    }
    // A conflict or obsolete relation with a listed package is settled by settleConflict, which
    // may blacken either package or both.
    if (among(partners, other)) {
      Log(Log::LEVEL_INFO, true) << printed(package) << " - conflicts with " << printed(other) << " which is already in necessaryList";
      settleConflict(other, package);
    } else if (among(replacing, other)) {
      // Installing the obsoleter removes the other one: they cannot both be
      // in the result any more than two conflicting packages can.
      Log(Log::LEVEL_INFO, true) << printed(package) << " - obsoletes or is obsoleted by " << printed(other)
                   << " which is already in necessaryList";
      settleConflict(other, package);
    }
  }
  RESOLVER_DEBUG_LINE << printed(package) << " added.";
  addNecessary(package);
  return true;
}

void PkgManager::settleConflict(const Package* other, const Package* package) {
  auto reason = std::make_shared<ReasonClash>(other, package);
  try {
    // An answer of 0 blackens the listed package, 1 the new one, and any other answer both.
    switch (selectBlackPackage(other, package, reason)) {
      case 0:
        Log(Log::LEVEL_INFO, true) << "appendNecessaryPackage(): add to black list " << printed(other) << " by selectBlackPackage().";
        appendBlackPackage(other, reason);
        break;
      case 1:
        Log(Log::LEVEL_INFO, true) << "appendNecessaryPackage(): add to black list " << printed(package) << " by selectBlackPackage().";
        appendBlackPackage(package, reason);
        break;
      default:
        Log(Log::LEVEL_NOTABLE, true) << "Can't select which of conflicting packages add to blacklist: " << printed(other) << " or "
                     << printed(package) << ": adding them both.";
        appendBlackPackage(other, reason);
        appendBlackPackage(package, reason);
        break;
    }
  } catch (const error&) {
    Log(Log::LEVEL_NOTABLE, true) << "Unable to install both " << printed(other) << " and " << printed(package)
                 << " because they conflict with each other.";
    throw;
  }
}

void PkgManager::checkStartConflicts() {
  // The start packages enter the list without appendNecessaryPackage, so a
  // conflict between two of them would otherwise go unnoticed.
  for (size_t i = 0; i < startList.size(); ++i) {
    for (size_t j = i + 1; j < startList.size(); ++j) {
      checkTerminationSignal();
      const Package* a = startList[i];
      const Package* b = startList[j];
      if (a == b || isBlack(a, true) || isBlack(b, true)) continue;
      // Conflicts are asked in both directions, and obsoleting is treated as a conflict too.
      if (repository.isConflicting(mut(a), mut(b)) || repository.isConflicting(mut(b), mut(a)) ||
          among(obsoletePartners(repository, a), b)) {
        Log(Log::LEVEL_INFO, true) << printed(b) << " - conflicts with " << printed(a) << " which is already in necessaryList";
        settleConflict(a, b);
      }
    }
  }
}
