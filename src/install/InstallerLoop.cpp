// The base installer's group loop: the resolved list installed a group at a
// time in dependency order, each group found by the resolver on a tiny
// repository of the list and the installed packages.
#include <algorithm>
#include <sstream>

#include "driver/Options.h"
#include "foundation/Log.h"
#include "foundation/Opsys.h"
#include "foundation/StringPool.h"
#include "foundation/TerminationRequest.h"
#include "foundation/error.h"
#include "install/Installer.h"
#include "messages/Messages.h"
#include "packages/ExtCatalogPackage.h"
#include "packages/PackageText.h"
#include "packages/Repository.h"
#include "progress/ProductsProgress.h"
#include "progress/Progress.h"
#include "resolver/PkgManager.h"

namespace {

// getFileName is called through a non-const pointer, so the helper casts once for the log lines.
const std::string& fileNameOf(const Package* package) { return const_cast<Package*>(package)->getFileName(); }

bool contains(const cpkgs_t& list, const Package* package) {
  return std::find(list.begin(), list.end(), package) != list.end();
}

}  // namespace

// An extension package itself, or a remover whose first obsolete names an installed extension
// package; a remover of any other package stays rpm's work.
bool Installer::isExtensionWork(const Package* package) {
  if (dynamic_cast<const ExtCatalogPackage*>(package)) return true;
  if (!isRemover(package)) return false;
  const Package* installed = repository->findInstalledPackage(StringPool::intern(package->getObsolete(0)->getName()));
  return dynamic_cast<const ExtCatalogPackage*>(installed) != nullptr;
}

namespace {

// The group loop's end test: updateSystemRepository sets each installed group member to system
// type, and installList holds the same pointers, so each group shrinks what is left.
bool hasUninstalled(const cpkgs_t& list) {
  return std::any_of(list.begin(), list.end(),
                     [](const Package* p) { return p->getType() != Package::TYPE_SYSTEM; });
}

PkgManager::Options resolverOptions() {
  PkgManager::Options options;
  options.mode = 1;
  options.upgradeSystemPackages = Options::get().upgradeSystemPackages;
  options.forceRemovePackagesTree = Options::get().forceRemovePackagesTree;
  return options;
}

}  // namespace

void Installer::installPackages(const cpkgs_t& list, bool skipBuildPackages) {
  Log(Log::LEVEL_INFO, true) << "Create tiny repository only with resolved list and system packages";
  // The tiny repository holds the whole resolved list (packages, whatever list is passed) plus
  // every system package of the run's repository; dummy requirers stay out of it.
  Repository tiny;
  for (const Package* p : packages)
    if (!isDummyRequirer(p)) tiny.addPackage(const_cast<Package*>(p), p->getSource());
  for (Package* p : repository->getPackages())
    if (p->getType() == Package::TYPE_SYSTEM) tiny.addPackage(p, p->getSource());
  // Requires are linked once, after every package is in, so each can be met by any of them.
  tiny.resolveRequires();
  if (Log::wanted(Log::LEVEL_DEBUG)) {
    std::ostringstream text;
    text << "Installer::installPackages: tiny repository following:\n"
         << "Number of packages: " << tiny.getPackages().size() << "\n";
    for (const Package* p : tiny.getPackages()) text << "  " << static_cast<char>(p->getType()) << " " << packageText(p) << "\n";
    Log(Log::LEVEL_DEBUG, true) << text.str();
  }
  Log(Log::LEVEL_DEBUG, true) << "installPackages: find non-system package to installation";
  cpkgs_t installList;
  for (const Package* p : list) {
    if (p->getType() == Package::TYPE_SYSTEM || isDummyRequirer(p)) continue;
    // Extension packages and their removers are the extension tool's work, never rpm's.
    if (isExtensionWork(p)) continue;
    if (skipBuildPackages && p->getType() == Package::TYPE_BUILD) continue;
    installList.push_back(p);
    Log(Log::LEVEL_DEBUG, true) << "  add to installList " << packageText(p);
  }
  // The stage count is the number of entries to install, taken before they are grouped.
  Progress().stage(PROGRESS_INST, static_cast<int>(installList.size()));
  ProductsProgress* progress = ProductsProgress::instance();
  cpkgs_t installGroup;
  // Each pass installs one group; a group whose install throws ends the whole loop, with that
  // group's products marked failed.
  while (hasUninstalled(installList)) {
    checkTerminationSignal();
    prepareInstallStep(installGroup, installList, tiny);
    try {
      installPackages(installGroup);
    } catch (const error&) {
      // The products of a group that failed read failed, not done.
      if (progress)
        for (const Package* p : installGroup) progress->set_progress(ProductsProgress::STAGE_FAILED, p->getName());
      throw;
    }
    if (progress)
      for (const Package* p : installGroup) progress->set_progress(ProductsProgress::STAGE_INSTALLED, p->getName());
    // Only after the progress marks does the group become system type, which moves the loop on and
    // lets the next resolver runs see it as installed.
    updateSystemRepository(installGroup);
  }
}

void Installer::prepareInstallStep(cpkgs_t& installGroup, const cpkgs_t& installList, Repository& tiny) {
  // The seed is the first entry of installList not yet installed; the caller calls this only while
  // such an entry exists.
  installGroup.clear();
  for (const Package* p : installList)
    if (p->getType() != Package::TYPE_SYSTEM) {
      installGroup.push_back(p);
      Log(Log::LEVEL_DEBUG, true) << "DEBUG: prepareInstallStep: add init package " << fileNameOf(p);
      break;
    }
  bool stepReady = false;
  for (;;) {
    bool groupReady = false;
    // An index loop on purpose: members pushed during the pass are visited in that same pass.
    for (size_t i = 0; i < installGroup.size(); ++i) {
      const Package* currPackage = installGroup[i];
      const Package* currPackage2 = nullptr;
      // The twin is the first other entry with the same name and version; when that first match is
      // already of system type there is no twin.
      for (const Package* p : installList)
        if (p != currPackage && std::string(p->getName()) == currPackage->getName() &&
            *p->getVersion() == *currPackage->getVersion()) {
          if (p->getType() != Package::TYPE_SYSTEM) currPackage2 = p;
          break;
        }
      Log(Log::LEVEL_DEBUG, true) << "DEBUG: prepareInstallStep: currPackage is " << fileNameOf(currPackage);
      if (currPackage2)
        Log(Log::LEVEL_DEBUG, true) << "DEBUG: prepareInstallStep: currPackage2 is " << fileNameOf(currPackage2);
      cpkgs_t necessary;
      // A fresh resolver for each member, asked with the whole installList as the requested
      // packages.
      PkgManager resolver(tiny, necessary, resolverOptions());
      resolver.level = 5;
      ++groupResolverRuns;
      resolver.os_arch = Opsys().arch();
      resolver.addRequestedPackages(installList);
      // One resolver serves every try: what a failed try black-listed stays
      // black, so the next try looks for another way.  Each try starts from
      // an empty list, and so from no resolved requires either (a require
      // met by a package of the failed try is met no longer).
      for (int attempt = 1;; ++attempt) {
        necessary.clear();
        resolver.resolvedDependencies.clear();
        try {
          resolver.findRequiredFor(currPackage);
          if (currPackage2) resolver.findRequiredFor(currPackage2);
          break;
        } catch (const PkgManager::unhappy&) {
          // The hundredth failed try gives up with an error instead of trying again.
          if (attempt >= 100) throw error(error::CLASS_DEPENDENCIES, 1, 1, 3) << Messages::getMessage("err_prep_group");
          Log(Log::LEVEL_DEBUG, true) << "In prepareInstallGroup: resolver failed, will try again now";
        }
      }
      Log(Log::LEVEL_DEBUG, true) << "DEBUG: prepareInstallStep: resolve results for package(s):";
      for (const Package* p : necessary)
        Log(Log::LEVEL_DEBUG, true) << "DEBUG: (" << static_cast<char>(p->getType()) << ") " << fileNameOf(p);
      Log(Log::LEVEL_DEBUG, true) << "DEBUG: ----  end of resolving results ---- ";
      // The member can go in alone when what it needs is only itself, its twin or packages already
      // installed.
      const bool onlySelf = std::all_of(necessary.begin(), necessary.end(), [&](const Package* p) {
        return p == currPackage || p == currPackage2 || p->getType() == Package::TYPE_SYSTEM;
      });
      // Example: group [A], A needs the non-system B, B needs only system packages. For A, B is
      // added, giving [A,B]; for B this test holds, the group becomes [B] and groupReady, so B is
      // installed before A.
      if (onlySelf) {
        Log(Log::LEVEL_DEBUG, true) << "DEBUG: prepareInstallStep: there is no non-system packages in necessaryList,"
                                    << " push only currPackage in installGroup, set groupReady flag";
        // The reset replaces the whole group, so members added earlier in this pass are dropped
        // from it.
        installGroup.assign(1, currPackage);
        if (currPackage2) {
          installGroup.push_back(currPackage2);
          Log(Log::LEVEL_DEBUG, true) << "DEBUG: prepareInstallStep: add currPackage2 " << packageText(currPackage2)
                                      << " to installGroup";
        }
        Log(Log::LEVEL_DEBUG, true)
            << "DEBUG: prepareInstallStep: groupReady = true; ( installGroup.push_back(currPackage2) )";
        groupReady = true;
      } else {
        Log(Log::LEVEL_DEBUG, true) << "DEBUG: prepareInstallStep: nonsystem_found = true;  (type != SYSTEM)";
        Log(Log::LEVEL_DEBUG, true) << "DEBUG: prepareInstallStep: there is non-system packages in necessaryList,"
                                    << " add all non-system packages to installGroup";
        // Otherwise every non-system package the member needs joins the group once, and is visited
        // later in this pass.
        for (const Package* p : necessary) {
          if (p->getType() == Package::TYPE_SYSTEM) continue;
          if (contains(installGroup, p)) {
            Log(Log::LEVEL_DEBUG, true) << "DEBUG: prepareInstallStep: " << packageText(p)
                                        << " is already in installGroup.";
          } else {
            installGroup.push_back(p);
            Log(Log::LEVEL_DEBUG, true) << "DEBUG: prepareInstallStep: add " << fileNameOf(p) << " to installGroup";
          }
        }
      }
    }
    if (groupReady) return;
    if (stepReady) break;
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: prepareInstallStep: !groupReady && !stepready: "
                                << "remove all except last from installGroup, set stepReady flag";
    // No member could go in alone: keep only the last member and run one more pass. Example: A
    // needs B and B needs A; pass one ends with [A,B] and no member alone, the trim leaves [B],
    // pass two gives [B,A] and the loop breaks, so both go in as one group.
    installGroup.erase(installGroup.begin(), installGroup.end() - 1);
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: prepareInstallStep: now in installGroup only "
                                << fileNameOf(installGroup.back());
    stepReady = true;
  }
  // Reached only when the second pass also found no member that goes in alone: the group is what
  // that pass built.
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: prepareInstallStep: stepReady, set groupReady too";
}

void Installer::updateSystemRepository(const cpkgs_t& installGroup) {
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: Installer::updateSystemRepository() entry:";
  // Obsoleted packages and older same-name versions are marked removed before the group turns
  // system type; marking the group first would let a group holding two versions of one name mark
  // its own older member removed.
  for (const Package* p : installGroup)
    for (const auto& entry : repository->getObsoletedPackages(const_cast<Package*>(p))) {
      Package* obsoleted = entry.second;
      if (obsoleted->getType() != Package::TYPE_SYSTEM) continue;
      Log(Log::LEVEL_DEBUG, true) << "DEBUG: The package " << packageText(obsoleted)
                                  << " was removed from the system because it was replaced (obsoleted) with package "
                                  << packageText(p);
      obsoleted->setType(Package::TYPE_REMOVED);
    }
  for (const Package* p : installGroup)
    for (Package* same : repository->getPackagesByName(StringPool::intern(p->getName()))) {
      if (same->getType() != Package::TYPE_SYSTEM || !(*same->getVersion() < *p->getVersion())) continue;
      Log(Log::LEVEL_DEBUG, true) << "DEBUG: The package " << packageText(same)
                                  << " was removed from the system because it was replaced with the newer package "
                                  << packageText(p);
      same->setType(Package::TYPE_REMOVED);
    }
  for (const Package* p : installGroup) {
    const_cast<Package*>(p)->setType(Package::TYPE_SYSTEM);
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: The package " << packageText(p) << " is now installed in the system";
  }
  // Removed entries leave the run's repository only after all three passes have run.
  repository->purgeRemovedPackages();
}
