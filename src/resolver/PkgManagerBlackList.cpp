// The black list: packages the resolution cannot use, with the reason, and
// the restart of the pass that follows each addition.

#include "resolver/PkgManagerInternal.h"

using namespace pkgmanager_internal;


// A package is black when this resolver's own list or any list it runs over (see BlackList::find)
// holds it, or when it is of type TYPE_REMOVED; quiet only suppresses the debug lines.
bool PkgManager::isBlack(const Package* package, bool quiet) const {
  if (blackList.count(package)) {
    if (!quiet) RESOLVER_DEBUG_LINE << " [black blacklisted] " << printed(package);
    return true;
  }
  if (package->getType() == Package::TYPE_REMOVED) {
    if (!quiet) RESOLVER_DEBUG_LINE << " [black REMOVED] " << printed(package);
    return true;
  }
  // Only a diagnostic at debug level: an unresolved package that is not black still counts as
  // usable, and the result stays false.
  if (Log::wanted(Log::LEVEL_DEBUG) && repository.unresolvedRequires.count(mut(package)))
    RESOLVER_DEBUG_LINE << " [error: non black but unresolved] " << printed(package);
  return false;
}

// Records the reason without restarting the pass or black-listing anything else;
// appendBlackPackage adds those steps on top of this.
void PkgManager::addBlackPackage(const Package* package, const std::shared_ptr<Reason>& reason) {
  FunctionTrace trace([&] { return "addBlackPackage " + printed(package); });
  if (isBlack(package, false)) {
    RESOLVER_DEBUG_LINE << "already in blacklisted, skip";
    return;
  }
  // The entry goes into this resolver's own map; a parent's black list, read by a trial, is never
  // written.
  blackList[package] = reason;
  RESOLVER_DEBUG_LINE << "addBlackPackage: " << fileNameOf(package) << " (#" << package->getSeq() << ")";
  // A package that was not requested just stays black; only requested ones can end the resolution
  // here.
  if (!isRequested(package)) return;
  Log(Log::LEVEL_NOTABLE, true) << "The requested package \"" << package->getName()
               << "\" could not be installed: " << describe(*reason);
  if (const auto* clash = dynamic_cast<const ReasonClash*>(reason.get())) {
    if (clash->second == package) throw KW_INTERNAL_ERROR("PkgManager");
    // A requested package that clashes with a newer version of its own name is let go quietly:
    // with foo 1.0 requested and clashing with foo 1.2, the notice is logged and no error is
    // thrown, so foo 1.2 can take its place.
    if (clash->second->getName() == package->getName() && *clash->second->getVersion() > *package->getVersion()) {
      Log(Log::LEVEL_NOTABLE, true) << "Allow to replace build package" << printed(package) << "\n  with newer package "
                   << printed(clash->second);
      return;
    }
  }
  Log(Log::LEVEL_INFO, true) << "    ---- start dependency problems explanation -----";
  std::set<const Package*, PackageSeqLess> visited;
  // The visited set keeps explainProblem from walking the same package twice when the reasons form
  // a cycle.
  explainProblem(package, visited);
  Log(Log::LEVEL_INFO, true) << "    ---- end dependency problems explanation -----";
  // Every other black-listed requested package ends the whole resolution with a CLASS_DEPENDENCIES
  // error instead of a restart.
  throw error(error::CLASS_DEPENDENCIES, 1, 1, 3) << (formatMessage("err_deps_resolve_build") % printed(package)).str();
}

// Collects into newBlacks every repository package with the same name, version and arch as
// package, the package itself included, each with a reason rebuilt for that candidate; candidates
// already collected or already black are skipped.
void PkgManager::blackSamePackages(blacklist_t& newBlacks, const Package* package,
                                   const std::shared_ptr<Reason>& reason) {
  FunctionTrace trace([&] { return "blackSamePackages for " + printed(package); });
  RESOLVER_DEBUG_LINE << "DEBUG: blackSamePackages " << printed(package) << " because \"" << describe(*reason) << "\"";
  for (const Package* candidate : repository.getPackagesByName(package->getName())) {
    if (!(*candidate->getVersion() == *package->getVersion()) || std::string(candidate->getArch()) != package->getArch())
      continue;
    if (newBlacks.count(candidate)) {
      RESOLVER_DEBUG_LINE << "it is already in newBlacks list, skipping.";
    } else if (isBlack(candidate, false)) {
      RESOLVER_DEBUG_LINE << "it is already in blackList, skipping.";
    } else if (const auto* unresolved = dynamic_cast<const ReasonUnresolved*>(reason.get())) {
      RESOLVER_DEBUG_LINE << "Debug: PkgManager::blackSamePackages: find " << printed(unresolved->dependency) << " in "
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
        RESOLVER_DEBUG_LINE << "Debug: package " << printed(candidate) << " not black listed!";
    } else if (const auto* clash = dynamic_cast<const ReasonClash*>(reason.get())) {
      // The clash partner is whichever side of the clash is not package, so each copy clashes with
      // the same partner.
      const Package* other = clash->first == package ? clash->second : clash->first;
      newBlacks[candidate] = std::make_shared<ReasonClash>(candidate, other);
    } else if (dynamic_cast<const ReasonReport*>(reason.get())) {
      // Any other reason type is neither copied nor acted on; the candidate is left out.
      newBlacks[candidate] = reason;
    } else {
      Log(Log::LEVEL_INFO, true) << "DEBUG: reason is undefined type";
    }
  }
}

// Black-lists the package and its identical copies, then every requirer left with no usable
// provider for some require, repeating until nothing new turns black, and always ends by throwing
// unhappy so the pass restarts.
void PkgManager::appendBlackPackage(const Package* package, const std::shared_ptr<Reason>& reason) {
  FunctionTrace trace([&] { return "appendBlackPackage " + printed(package); });
  if (isBlack(package, true)) {
    RESOLVER_DEBUG_LINE << " DEBUG: something wrong happened. " << printed(package) << " is already in black list!";
    return;
  }
  blacklist_t newBlacks;
  blackSamePackages(newBlacks, package, reason);
  for (const auto& entry : newBlacks)
    if (entry.first != package)
      Log(Log::LEVEL_INFO, true) << "Black list package " << printed(entry.first) << " too (same name,ver,arch)";
  // Each package leaves newBlacks once it is black, and only packages that are
  // not black yet enter it, so this ends after at most one round per package.
  while (!newBlacks.empty()) {
    // The reason is copied out before the entry is erased; addBlackPackage may throw the
    // dependency error for a requested package, leaving the rest of newBlacks unprocessed.
    const Package* p = newBlacks.begin()->first;
    const std::shared_ptr<Reason> r = newBlacks.begin()->second;
    Log(Log::LEVEL_INFO, true) << "Migrating " << printed(p) << " to blacklist ";
    addBlackPackage(p, r);
    newBlacks.erase(newBlacks.begin());
    for (const auto& relation : repository.getRequirers(mut(p))) {
      checkTerminationSignal();
      const Package* q = relation.second;
      for (const auto& d : q->getRequires()) {
        if (!d->isResolvedBy(*p)) continue;
        bool usable = false;
        // A require stays met when some provider is not black and is not an identical copy of p;
        // copies still queued in newBlacks are not black yet but are about to be, so they do not
        // count. For q requiring a library that only p and its copy provide, q goes black with
        // that require as reason.
        for (size_t i = 0; i < d->resolverCount() && !usable; ++i) {
          const std::shared_ptr<Dependency> provide = d->getResolver(i);
          if (!provide) continue;
          const Package* o = provide->getOwner();
          usable = !isBlack(o, true) && (o->getName() != p->getName() || !(*o->getVersion() == *p->getVersion()) ||
                                         std::string(o->getArch()) != p->getArch());
        }
        // q is only queued when it is not black already, which with the erase above bounds the
        // loop.
        if (usable || isBlack(q, true)) continue;
        Log(Log::LEVEL_INFO, true) << "Add package " << printed(q) << " to black list"
                     << " because its dependency '" << printed(d) << "' resolved only by black-listed package "
                     << printed(p) << ".";
        newBlacks[q] = std::make_shared<ReasonUnresolved>(d);
      }
    }
  }
  Log(Log::LEVEL_INFO, true) << "appendBlackPackage: throw unhappy exception";
  logPackageList(3, necessaryList);
  throw unhappy();
}

// Uses addBlackPackage directly, so nothing restarts and no requirer is black-listed in turn; a
// requested package among them ends the resolution with the dependency error.
void PkgManager::blackUnresolvedPackages() {
  Log(Log::LEVEL_INFO, true) << "Add packages with unresolved deps to blacklist";
  for (const auto& entry : repository.unresolvedRequires)
    addBlackPackage(entry.first, std::make_shared<ReasonUnresolved>(entry.second));
}

// Unresolvable require: a real owner is black-listed and the pass restarts; the final error is
// reached only for a dummy owner or one that was black already.
void PkgManager::blackListMasterAndThrowUnhappy(const std::shared_ptr<Dependency>& dependency) {
  FunctionTrace trace("blackListMasterAndThrowUnhappy");
  const Package* master = dependency->getOwner();
  Log(Log::LEVEL_INFO, true) << "selectBestResolvers(): Can't find solution for '" << printed(dependency) << "' of "
               << printed(master) << ".";
  if (master->getType() != Package::TYPE_DUMMY) {
    Log(Log::LEVEL_INFO, true) << "Add " << printed(master) << " to black list";
    // Only error is caught here for the extra log line; unhappy is not derived from it and passes
    // through untouched.
    try {
      appendBlackPackage(master, std::make_shared<ReasonUnresolved>(dependency));
    } catch (const error&) {
      Log(Log::LEVEL_NOTABLE, true) << "Solution for dependency '" << printed(dependency) << "' is not available.";
      throw;
    }
  }
  throw error(error::CLASS_DEPENDENCIES, 1, 1, 2) << "Can't find solution for '" << printed(dependency) << "' of " << printed(master) << ".";
}

// The highest version of the same name that is not black, ignoring arch; with equal versions the
// first in getPackagesByName order is kept. Null when nothing beats the given package's own
// version.
const Package* PkgManager::findNewerNonBlackPackage(const Package* package) {
  RESOLVER_DEBUG_LINE << "findNewerNonBlackPackage: for " << printed(package);
  const Package* best = package;
  for (const Package* candidate : repository.getPackagesByName(package->getName()))
    if (!isBlack(candidate, false) && *candidate->getVersion() > *best->getVersion()) best = candidate;
  return best == package ? nullptr : best;
}
