// The XML action sequences that packages carry (extension-catalogue
// packages get theirs from the build description's package template): the
// run of a package's sequence by its name, what a package's installation
// changes, and the extension steps of the install flow, whose tool runs are
// followed (or, for a removal, preceded) by the package's own sequence.

#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/StringPool.h"
#include "foundation/error.h"
#include "install/ActionsSequence.h"
#include "install/Installer.h"
#include "packages/ExtCatalogPackage.h"
#include "packages/ExtensionVersion.h"
#include "packages/Repository.h"

// Sequences are matched by name in the package's order; only the first match runs and the function
// returns after it, so a later sequence of the same name never runs.
void Installer::runPackageAction(const Package* package, const std::string& sequence) {
  for (ActionsSequence* actions : package->getActions()) {
    if (actions->getSequence() != sequence) continue;
    // The display name goes to the console before the sequence runs, so it also precedes any
    // failure.
    if (!actions->displayName.empty()) Log(Log::LEVEL_CONSOLE, true) << actions->displayName;
    const int result = actions->execute();
    if (result != 0)
      throw error(error::CLASS_INTERNAL, 1, 1, 3)
          << (MessageFormat("The installation of the package '%s' failed with code %d. (%s: %s)") %
              package->getName() % result % sequence % actions->displayName)
                 .str();
    return;
  }
}

void Installer::runPackageRemoveAction(const Package* package) {
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: The package " << *package << " will be removed from the system.";
  runPackageAction(package, "remove");
}

// Example: installed 2.0 and a package 1.5 give "nothing", which runPackageAction then looks up
// like any other sequence name.
std::string Installer::getChangeKind(const Package* package) {
  const Package* installed = repository->findInstalledPackage(StringPool::intern(package->getName()));
  if (!installed) return "install";
  if (*package->getVersion() == *installed->getVersion()) return "update";
  if (*package->getVersion() > *installed->getVersion()) return "upgrade";
  return "nothing";
}

// An entry of system type is read as already installed, so its description is an uninstall; a
// package older than the installed one gives the bare word "nothing".
std::string Installer::getChangeDescription(const Package* package) {
  const std::string name = package->getName();
  const std::string version = package->getVersion()->toString();
  if (package->getType() == Package::TYPE_SYSTEM)
    return (MessageFormat("Uninstall of package: %s, Version %s") % name % version).str();
  const Package* installed = repository->findInstalledPackage(StringPool::intern(name));
  if (!installed) return (MessageFormat("Installation of package: %s, Version %s") % name % version).str();
  if (*installed->getVersion() == *package->getVersion())
    return (MessageFormat("Update of package: %s, Version %s") % name % version).str();
  if (*installed->getVersion() < *package->getVersion())
    return (MessageFormat("Upgrade of package: %s, from %s to %s") % name % installed->getVersion()->toString() %
            version)
        .str();
  return "nothing";
}

void Installer::removeExtensions(const cpkgs_t& list) {
  for (const Package* p : list) {
    if (!isRemover(p)) continue;
    // The sequence run is the installed package's, found by the remover's first obsolete name;
    // removers of non-extension packages are skipped here and left to the group loop.
    const Package* installed = repository->findInstalledPackage(StringPool::intern(p->getObsolete(0)->getName()));
    if (!dynamic_cast<const ExtCatalogPackage*>(installed)) continue;
    Log(Log::LEVEL_INFO, true) << getChangeDescription(installed);
    runPackageRemoveAction(installed);
  }
  // The extension tool gets the whole list, after every remove sequence has run.
  removeExtensionPackages(repository.get(), list);
}

void Installer::installExtensions(const cpkgs_t& list) {
  // What each installation changes is read before the tool runs.
  std::vector<std::pair<const Package*, std::string>> installed;
  for (const Package* p : list)
    if (dynamic_cast<const ExtCatalogPackage*>(p) && p->getType() != Package::TYPE_SYSTEM && !isDummyRequirer(p)) {
      Log(Log::LEVEL_INFO, true) << getChangeDescription(p);
      installed.emplace_back(p, getChangeKind(p));
    }
  installExtensionPackages(repository.get(), list);
  // Sequences run after the tool, in list order, each with the kind that was read before the tool
  // changed the system.
  for (const auto& entry : installed) runPackageAction(entry.first, entry.second);
}
