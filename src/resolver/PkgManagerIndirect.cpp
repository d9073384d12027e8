// Indirect dependencies of a necessary package (requirers of the installed
// version it replaces, obsoletes, conflicts both ways, other architectures)
// and the solution modes that settle them: upgrade, obsoleter, another arch,
// another provider or, where allowed, removal.

#include "resolver/PkgManagerInternal.h"

using namespace pkgmanager_internal;

// In mode 1 a removal is refused with an error naming the package unless forceRemovePackagesTree
// is set; in any other mode, or with that option, the removal goes ahead.
void PkgManager::removeModeSolution(const Package* package) {
  if (options.mode == 1 && !options.forceRemovePackagesTree)
    throw error(error::CLASS_DEPENDENCIES, 1, 1, 2) << (formatMessage("err_deps_badpkg") % printed(package)).str();
  // A requested package gets no remover, and the call returns without error, so the caller treats
  // the conflict or broken require as handled.
  if (!isRequested(package)) createRemover(package->getName());
}

// Gets the remover for the name from the repository and makes it necessary, so the removal is
// resolved like any other package of the list.
void PkgManager::createRemover(const std::string& name) {
  const Package* remover = repository.addRemoverFor(name);
  // A remover given up earlier (the package it removes is needed) cannot
  // come back: the removal is impossible.
  if (isBlack(remover, true)) throw error(error::CLASS_DEPENDENCIES, 1, 1, 2) << (formatMessage("err_deps_badpkg") % name).str();
  try {
    appendNecessaryPackage(remover);
  } catch (const error&) {
    // Logged, then rethrown unchanged, so the callers can add their own context lines to the same
    // failure.
    Log(Log::LEVEL_NOTABLE, true) << "Could not create remover for " << name;
    throw;
  }
}


namespace {

// The packages of a lookup, copied: the steps below may add removers to the
// repository, which changes the relation caches that a lookup points into.
template <class Range>
std::vector<Package*> packagesOf(const Range& range) {
  return std::vector<Package*>(range.begin(), range.end());
}

// Relation lookups yield pairs whose second member is the related package; only those are kept,
// copied for the same reason as packagesOf.
template <class Range>
std::vector<Package*> relatedOf(const Range& range) {
  std::vector<Package*> out;
  for (const auto& relation : range) out.push_back(relation.second);
  return out;
}

// Installed packages are the ones of TYPE_SYSTEM; mode 1 restricts most of the checks below to
// them.
bool installed(const Package* p) { return p->getType() == Package::TYPE_SYSTEM; }

// Compares the arch texts as strings, so two packages with equal arch names match even when the
// names are held in different places.
bool sameArch(const Package* a, const Package* b) { return std::string(a->getArch()) == b->getArch(); }

std::string versionText(const Package* p) {
  std::ostringstream out;
  p->getVersion()->print(out);
  return out.str();
}

}  // namespace

// These three sets are static: they live for the whole program, are shared by every PkgManager,
// and are used only through insert().second, so each name or dependency is logged once however
// often it comes up.
std::set<std::string> PkgManager::removableNames;
PkgManager::DependencySet PkgManager::unresolvedObsoletes;
PkgManager::DependencySet PkgManager::unresolvedHardwired;

// Equal archs match, and so do any two four-letter names of the form i?86, so "i386" and "i686"
// form one family, while "x86_64" and "i686" do not.
bool PkgManager::isSameArchFamily(const std::string& a, const std::string& b) {
  if (a == b) return true;
  auto ix86 = [](const std::string& s) { return s.size() == 4 && s[0] == 'i' && s[2] == '8' && s[3] == '6'; };
  return ix86(a) && ix86(b);
}

// rpm replaces a package of one name by a noarch build of it and back, so a
// change to or from noarch is an upgrade of the same package, not a second one
// beside it.
bool PkgManager::replacesAcrossArch(const std::string& a, const std::string& b) {
  // For example ("x86_64", "noarch") and ("i586", "i686") give true, and ("x86_64", "i686") gives
  // false.
  return isSameArchFamily(a, b) || a == "noarch" || b == "noarch";
}

// True when the package depends on the other and each non-null resolver of each of its requires is
// owned by a package of the other's name; in mode 1 that owner must also have the other's exact
// version and arch. A require with no resolvers does not make the result false.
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

// Returns the first entry of necessaryList with the same name and a strictly greater version, or
// null; an entry of equal version does not count as an upgrade.
const Package* PkgManager::upgradeInNecessary(const Package* package) const {
  for (const Package* p : necessaryList)
    if (p->getName() == package->getName() && *p->getVersion() > *package->getVersion()) return p;
  return nullptr;
}

// False only when nothing was collected. A choice that selectBestResolvers cannot make now is
// deferred, and that still counts as a solution, so the caller stops trying other modes.
bool PkgManager::chooseOrDefer(const std::shared_ptr<Dependency>& modeDependency) {
  if (modeDependency->resolverCount() == 0) return false;
  if (!selectBestResolvers(modeDependency, level, true)) addDeferred(modeDependency);
  return true;
}

// Only same-name candidates of exactly the package's version are offered, so the result is a
// choice among copies of that version, or false when the name has no packages at all.
bool PkgManager::upgradeModeSolution(const Package* package) {
  auto modeDependency = std::make_shared<DependencyLogical>(
      std::string(package->getName()) + " >= " + versionText(package) + " for upgrade_mode_solution", nullptr);
  const auto candidates = packagesOf(repository.getPackagesByName(package->getName()));
  if (candidates.empty()) return false;
  RESOLVER_DEBUG_LINE << "Upgrade mode solution: select from packages:";
  for (Package* q : candidates) {
    if (isBlack(q, false)) continue;
    RESOLVER_DEBUG_LINE << " " << printed(q);
    // Copies of that version from other sources or archs compete.
    if (*q->getVersion() == *package->getVersion()) modeDependency->addResolver(q->getSelfProvide());
  }
  return chooseOrDefer(modeDependency);
}

bool PkgManager::obsoleteModeSolution(const Package* package) {
  RESOLVER_DEBUG_LINE << "   try obsoleteModeSolution, select from:";
  auto modeDependency =
      std::make_shared<DependencyLogical>("obsolete_mode_solution for " + std::string(package->getName()), nullptr);
  // Each obsoleter that is not black-listed (and in mode 1 not installed) offers its first
  // obsolete entry that the package meets, so each contributes at most one resolver.
  const auto obsoleters = relatedOf(repository.getObsoleters(mut(package)));
  if (obsoleters.empty()) {
    RESOLVER_DEBUG_LINE << "<nothing>, return false";
    return false;
  }
  bool taken = false;
  for (const Package* b : obsoleters) {
    if (isBlack(b, false)) continue;
    // In mode 1 an installed obsoleter is no solution, since it is already present alongside the
    // package it obsoletes.
    if (options.mode == 1 && installed(b)) {
      RESOLVER_DEBUG_LINE << " [skip_system]" << printed(b);
      continue;
    }
    RESOLVER_DEBUG_LINE << "  " << printed(b);
    for (const auto& obsolete : b->getObsoletes()) {
      if (obsolete->isResolvedBy(*package)) {
        modeDependency->addResolver(obsolete);
        break;
      }
    }
    taken = true;
  }
  if (!taken) {
    RESOLVER_DEBUG_LINE << "   obsoleteModeSolution- none obsoleters found, false.";
    return false;
  }
  RESOLVER_DEBUG_LINE << " with selectBestResolvers.";
  if (!selectBestResolvers(modeDependency, level, true)) addDeferred(modeDependency);
  return true;
}

// Offers the providers of the dependency that have the package's name and version in another arch
// and are not black-listed; for foo-1.0.x86_64, a provide owned by foo-1.0.i686 is offered.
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
  RESOLVER_DEBUG_LINE << "   try search replace mode solution. select from:";
  for (size_t i = 0; i < dependency->resolverCount(); ++i) {
    const std::shared_ptr<Dependency> provide = dependency->getResolver(i);
    if (!provide) continue;
    const Package* owner = provide->getOwner();
    if (isBlack(owner, false)) continue;
    bool accepted;
    if (owner->getName() == replaced->getName()) {
      // A provider of the replaced package's name is taken when it is the replacing version in
      // another arch, or newer than the replaced one in a compatible arch. With replaced
      // foo-1.0.x86_64 and replacing foo-2.0.x86_64, foo-2.0.i686 and foo-1.5.noarch pass,
      // foo-1.0.i686 does not.
      accepted = (*owner->getVersion() == *replacing->getVersion() && !sameArch(owner, replacing)) ||
                 (*owner->getVersion() > *replaced->getVersion() && replacesAcrossArch(owner->getArch(), replaced->getArch()));
    } else {
      // A provider of another name is taken in mode 1 whatever its version; otherwise only when it
      // has no newer version that is not black-listed.
      accepted = options.mode == 1 || !findNewerNonBlackPackage(owner);
    }
    if (!accepted) continue;
    modeDependency->addResolver(provide);
    RESOLVER_DEBUG_LINE << printed(provide);
  }
  if (modeDependency->resolverCount() == 0) {
    RESOLVER_DEBUG_LINE << "<nothing>, return false";
    return false;
  }
  return chooseOrDefer(modeDependency);
}

// Looks at every other version of the package's name in a compatible arch (only installed ones in
// mode 1) and checks each of their requirers that the list does not already upgrade.
void PkgManager::findIndirectHardwired(const Package* package) {
  RESOLVER_DEBUG_LINE << "  find indirect hardwired dependencies for " << printed(package);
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
        RESOLVER_DEBUG_LINE << "      " << printed(upgrade) << " upgrades " << printed(requirer) << " in necessaryList";
        continue;
      }
      examined = true;
      try {
        checkHardwiredRequirer(package, old, requirer);
      } catch (const error&) {
        Log(Log::LEVEL_NOTABLE, true) << "Failed to check whether it is necessary to upgrade " << printed(requirer)
                     << " along with upgrade of " << printed(old) << " by " << printed(package);
        throw;
      }
    }
  }
  // Nothing is thrown when no requirer was examined; the note only shows that the step found
  // nothing to do.
  if (!examined) Log(Log::LEVEL_INFO, true) << "  No packages that requires older version, skipped";
}

// Runs once per requirer of an older version and settles each of its requires that the old version
// meets but the new one does not, trying arch, upgrade of the requirer, another provider, an
// obsoleter and removal in that order.
void PkgManager::checkHardwiredRequirer(const Package* package, const Package* old, const Package* requirer) {
  // A require of the newer requirer is hardwired too when every usable
  // provider is another version of the package (a provide of its name).
  auto hardwired = [&](const std::shared_ptr<Dependency>& require) {
    // Black-listed providers are ignored. A require with no usable provider at all is counted as
    // hardwired, so a newer requirer with such a require is never chosen as the upgrade.
    for (size_t i = 0; i < require->resolverCount(); ++i) {
      const std::shared_ptr<Dependency> provide = require->getResolver(i);
      if (!provide) continue;
      const Package* owner = provide->getOwner();
      if (isBlack(owner, false)) continue;
      // Any usable provider under another name, or the necessary package itself, means the require
      // can still be met, so it is not hardwired.
      if (provide->getName() != package->getName() || owner == package) return false;
    }
    return true;
  };
  const Package::deps_t requires = requirer->getRequires();
  for (const auto& d : requires) {
    // Requires that the old version does not meet, or that the necessary package still meets, are
    // unaffected by the change.
    if (!old->resolves(d) || package->resolves(d)) continue;
    RESOLVER_DEBUG_LINE << "Hardwired package detected: dependency '" << printed(d) << "' of package " << printed(requirer)
                 << " is resolved by old " << printed(old) << " but not resolved by necessary " << printed(package);
    try {
      // The same version in another arch meets this require; the requirer's
      // other requires are still to be checked.
      if (archModeSolution(d, package)) continue;
    } catch (const error&) {
      Log(Log::LEVEL_NOTABLE, true) << "Upgrade of " << printed(requirer) << " is necessary, but " << printed(d) << " is resolved "
                   << " only by " << printed(old) << " package";
      throw;
    }
    if (const Package* newer = findNewerNonBlackPackage(requirer)) {
      RESOLVER_DEBUG_LINE << "  newer non-blacklisted found: " << printed(newer);
      const auto& newerRequires = newer->getRequires();
      const bool usable = std::none_of(newerRequires.begin(), newerRequires.end(), hardwired);
      // The requirer is replaced by its newer version: nothing more to check.
      if (usable && upgradeModeSolution(newer)) return;
    }
    // Another provider of this require leaves the requirer's other requires
    // to check; a package that replaces the requirer ends the check.
    if (replaceModeSolution(d, old, package)) continue;
    if (obsoleteModeSolution(requirer)) return;
    // The log line is written once per dependency for the whole run, but removal is attempted
    // every time the require comes up.
    if (unresolvedHardwired.insert(d).second)
      Log(Log::LEVEL_INFO, true) << "Unresolved dependency: necessary package " << printed(package) << " has older version "
                   << printed(old) << ". After upgrade we will have unresolved dependency '" << printed(d)
                   << "' of package " << printed(requirer) << ", add to removable list " << requirer->getName();
    try {
      removeModeSolution(requirer);
    } catch (const error&) {
      Log(Log::LEVEL_NOTABLE, true) << "A dependency problem is found: an older version of required package " << printed(package)
                   << " is installed (" << printed(old) << ") "
                   << ". After upgrade procedure the dependency '" << printed(d) << "' of package "
                   << printed(requirer) << " will be unresolved. Try to add to removable list "
                   << requirer->getName();
      throw;
    }
  }
}

void PkgManager::findIndirectObsoletes(const Package* package) {
  // In mode 1 an installed package brings in nothing new, so what it obsoletes is already settled.
  if (options.mode == 1 && installed(package)) return;
  RESOLVER_DEBUG_LINE << "  find indirect obsoletes dependency for " << printed(package);
  const auto obsoleted = relatedOf(repository.getObsoletedPackages(mut(package)));
  if (obsoleted.empty()) {
    RESOLVER_DEBUG_LINE << "    this package have no obsoletes";
    return;
  }
  for (const Package* o : obsoleted) {
    if (options.mode == 1 && !installed(o)) {
      RESOLVER_DEBUG_LINE << "    skip not system " << printed(o);
      continue;
    }
    RESOLVER_DEBUG_LINE << "    fix all requires for " << printed(o);
    for (const Package* requirer : relatedOf(repository.getRequirers(mut(o)))) {
      // Polled once per requirer, so a long scan over many requirers can still be stopped.
      checkTerminationSignal();
      if (options.mode == 1 && !installed(requirer)) continue;
      const Package::deps_t requires = requirer->getRequires();
      for (const auto& d : requires) {
        // Only requires that the obsoleted package meets can break when it goes.
        if (!d->isResolvedBy(*o)) continue;
        // Met by another package of the list: nothing to fix.
        bool met = false;
        for (const auto& provide : repository.findProviders(d)) {
          const Package* p = provide->getOwner();
          // A provider counts only if it is some other package already in the necessary list and
          // truly meets the require.
          if (p != o && d->isResolvedBy(provide) && inNecessary(p)) {
            met = true;
            break;
          }
        }
        if (met) continue;
        bool replaced = false;
        // The loop visits every obsoleter of the requirer for its debug line; any one in the list,
        // other than an installed one in mode 1, means the requirer goes away and needs no fix.
        for (const Package* b : relatedOf(repository.getObsoleters(mut(requirer)))) {
          if (!inNecessary(b)) continue;
          if (options.mode == 1 && installed(b)) {
            RESOLVER_DEBUG_LINE << " [skip-system]" << printed(b);
          } else {
            RESOLVER_DEBUG_LINE << "      There is obsoleter " << printed(b) << " for " << printed(requirer)
                         << " in necessaryList";
            replaced = true;
          }
        }
        if (const Package* upgrade = upgradeInNecessary(requirer)) {
          RESOLVER_DEBUG_LINE << "      " << printed(upgrade) << " upgrades " << printed(requirer) << " in necessaryList";
          replaced = true;
        }
        if (replaced) {
          RESOLVER_DEBUG_LINE << "      so no need to fix " << printed(requirer);
          continue;
        }
        RESOLVER_DEBUG_LINE << "      fix obsoleted requires '" << printed(d) << "' from " << printed(requirer);
        const Package* newer = findNewerNonBlackPackage(requirer);
        // A newer requirer whose every require is met only by the obsoleted package's name, or in
        // mode 1 by that exact package, would break the same way, so it is not tried as an
        // upgrade.
        if (newer && !dependsOnlyOn(newer, o)) {
          Log(Log::LEVEL_INFO, true) << "We also need to install " << printed(newer) << " because " << printed(package)
                       << " obsoletes " << printed(o) << " which is needed for " << printed(requirer);
          if (upgradeModeSolution(newer)) continue;
        }
        // An obsoleter of the requirer is tried before another provider of the require; either one
        // ends the work on this require.
        if (obsoleteModeSolution(requirer) || replaceModeSolution(d, o, package)) continue;
        if (unresolvedObsoletes.insert(d).second)
          Log(Log::LEVEL_INFO, true) << "Unresolved obsoletes: necessary package " << printed(package) << " obsoletes package "
                       << printed(o) << ". After installation of necessary package we will have the dependency '"
                       << printed(d) << "' of package " << printed(requirer) << " unresolved, add to removable "
                       << requirer->getName();
        try {
          removeModeSolution(requirer);
        } catch (const error&) {
          Log(Log::LEVEL_NOTABLE, true) << "A dependency problem is found: the required package " << printed(package) << " obsoletes "
                       << printed(o) << " package."
                       << ". After installation the dependency '" << printed(d) << "' of package "
                       << printed(requirer) << " will be unresolved. Try to add to removable " << requirer->getName();
          throw;
        }
      }
    }
  }
}

// True when the installed package is already upgraded in the list, or a newer version that takes
// part in no conflict with the package can be chosen, or an obsoleter of it can be chosen.
bool PkgManager::solveByUpgradeOrObsoleter(const Package* package, const Package* installedOne) {
  if (const Package* upgrade = upgradeInNecessary(installedOne)) {
    RESOLVER_DEBUG_LINE << "      " << printed(upgrade) << " upgrades " << printed(installedOne) << " in necessaryList";
    return true;
  }
  const Package* newer = findNewerNonBlackPackage(installedOne);
  // The upgrade helps only when neither side declares a conflict with the other.
  if (newer && !among(conflictPartners(repository, package), newer) && upgradeModeSolution(newer)) return true;
  return obsoleteModeSolution(installedOne);
}

void PkgManager::findIndirectConflicts(const Package* package) {
  // In mode 1 an installed package brings in no new conflicts, so its conflicts are not looked at
  // again.
  if (options.mode == 1 && installed(package)) return;
  RESOLVER_DEBUG_LINE << "  find indirect conflicts dependency for " << printed(package);
  for (const Package* k : relatedOf(repository.getConflicts(mut(package)))) {
    if (options.mode == 1 && !installed(k)) continue;
    RESOLVER_DEBUG_LINE << "Found conflict with " << printed(k);
    if (solveByUpgradeOrObsoleter(package, k)) continue;
    // removableNames is keyed by name and shared with the back-conflict check, so a name logged by
    // either check is not logged again by the other.
    if (removableNames.insert(k->getName()).second)
      Log(Log::LEVEL_INFO, true) << "Unresolved conflict: necessary package " << printed(package) << " conflicts with "
                   << printed(k) << ". There is no upgrade solution or obsoleter for " << k->getName()
                   << ", adding to removable list " << k->getName();
    try {
      removeModeSolution(k);
    } catch (const error&) {
      Log(Log::LEVEL_NOTABLE, true) << "A dependency problem is found: required package " << printed(package) << " conflicts with "
                   << printed(k) << ". No upgrade or obsolete solution was found for " << k->getName()
                   << ". Try to add " << k->getName() << " to removable list.";
      throw;
    }
  }
}

// Unlike the forward check, this one also runs for an installed package in mode 1; only the
// conflicting packages must be installed there.
void PkgManager::findIndirectBackConflicts(const Package* package) {
  RESOLVER_DEBUG_LINE << "  find indirect back conflicts for " << printed(package);
  for (const Package* k : relatedOf(repository.getBackConflicts(mut(package)))) {
    if (options.mode == 1 && !installed(k)) continue;
    if (solveByUpgradeOrObsoleter(package, k)) continue;
    if (removableNames.insert(k->getName()).second)
      Log(Log::LEVEL_INFO, true) << "Unresolved conflict: the other package " << printed(k) << " conflicts with necessary package "
                   << printed(package) << ". There is no upgrade or obsoleter solution,"
                   << " add to removable list " << k->getName();
    try {
      removeModeSolution(k);
    } catch (const error&) {
      Log(Log::LEVEL_NOTABLE, true) << "A dependency problem was found: the package " << printed(k) << " conflicts with required package "
                   << printed(package) << ". No upgrade or obsolete solution was found."
                   << " Try to add " << k->getName() << " to removable list";
      throw;
    }
  }
}

// Collects the archs of installed older versions in other archs and makes the same version in each
// of those archs necessary. For foo-2.0.x86_64 with foo-1.0.i686 installed, foo-2.0.i686 is added
// if it exists and is not black-listed.
void PkgManager::findIndirectArchDependencies(const Package* package) {
  RESOLVER_DEBUG_LINE << "  find indirect arch deps for " << printed(package);
  const auto sameName = packagesOf(repository.getPackagesByName(package->getName()));
  std::set<std::string> archs;
  for (const Package* q : sameName)
    if (installed(q) && *q->getVersion() < *package->getVersion() && !sameArch(q, package)) archs.insert(q->getArch());
  // The package's own arch is never among the collected ones, so the package itself is never
  // appended again.
  if (archs.empty()) return;
  for (const Package* q : sameName)
    if (!isBlack(q, false) && *q->getVersion() == *package->getVersion() && archs.count(q->getArch()))
      appendNecessaryPackage(q);
}
