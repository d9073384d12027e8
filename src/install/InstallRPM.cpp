/*
 * Resolves the selection for rpm systems with the program's own resolver. With major updates
 * disabled, only the selected packages are listed. Otherwise the full package information is
 * loaded and the bootstrapper and selected packages are listed. Then a visitor demotes the build
 * packages of non-upgradable components to third-party, requirements are resolved, and PkgManager
 * extends the list and gives the download size.
 */
#include "install/InstallRPM.h"

#include "components/KwComponent.h"
#include "driver/Options.h"
#include "foundation/Log.h"
#include "foundation/Opsys.h"
#include "foundation/StringPool.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "packages/Repository.h"
#include "progress/Progress.h"
#include "progress/ReportError.h"
#include "resolver/PkgManager.h"

// Runs when the visitor goes out of scope, after accept has seen every component. A package that
// an upgradable component lists keeps its type even when a non-upgradable component lists it too.
InstallRPM::NotCheckedToUpdates::~NotCheckedToUpdates() noexcept(false) {
  for (const Package* p : allPackages) {
    if (upgradablePackages.count(p)) continue;
    // The repository's own entry, found by name, version and architecture, is retyped, not the
    // component's const pointer.
    Package* listed = repository->findPackage(StringPool::intern(p->getName()), *p->getVersion(), p->getArch());
    if (listed && listed->getType() == Package::TYPE_BUILD) listed->setType(Package::TYPE_THIRDPARTY);
  }
}

void InstallRPM::NotCheckedToUpdates::visitComponent(KwComponent& component) {
  for (const Package* p : component.packages) {
    allPackages.insert(p);
    if (component.installMode == KwComponent::UPGRADABLE) upgradablePackages.insert(p);
  }
}

const cpkgs_t& InstallRPM::resolve() {
  std::vector<Package*> selection;
  // This path reads no full package information, adds no bootstrapper packages and runs no
  // dependency resolution.
  if (Options::get().disableMajorUpdates) {
    componentManager->getPackagesToInstall(selection, &*repository, configurator);
    packages.insert(packages.end(), selection.begin(), selection.end());
    return packages;
  }
  repository->getFullPackagesInfo();
  const std::string title = Messages::getMessage("searching_need_pkgs");
  Progress().step("searching_need_pkgs", title);
  Log(Log::LEVEL_CONSOLE, true) << title;
  std::vector<Package*> bootstrapper;
  componentManager->getBootstrapperPackagesToInstall(bootstrapper, &*repository);
  bootstrapperPackages.assign(bootstrapper.begin(), bootstrapper.end());
  if (!packages.empty()) throw KW_INTERNAL_ERROR("InstallRPM.cpp");
  packages = bootstrapperPackages;
  componentManager->getPackagesToInstall(selection, &*repository, configurator);
  packages.insert(packages.end(), selection.begin(), selection.end());
  if (packages.empty()) return packages;
  {
    // The braces make the destructor, and with it the demotion, run before resolveRequires.
    NotCheckedToUpdates demotion(&*repository);
    componentManager->accept(demotion);
  }
  repository->resolveRequires();
  PkgManager::Options options;
  options.mode = 1;
  options.upgradeSystemPackages = Options::get().upgradeSystemPackages;
  options.forceRemovePackagesTree = Options::get().forceRemovePackagesTree;
  PkgManager resolver(*repository, packages, options);
  resolver.os_arch = Opsys().arch();
  try {
    resolver.blackUnresolvedPackages();
    resolver.findNecessaryPackages(false);
  } catch (error& e) {
    // When the resolver recorded problems, its dependency report becomes the error's first line
    // under a dependency class, so the report is what the user reads first.
    const bool problems = !resolver.problems.empty();
    const std::string report = problems ? resolver.getDependencyReport() : std::string();
    if (problems) {
      e.insertLine(error::CLASS_DEPENDENCIES, 1, 1, 3);
      e.lines.front() = report;
      e.addFlag(0);
    }
    ReportError::Line(-1) << "Rpm failed to resolve packages:" << std::endl;
    ReportError::Line(-1) << "Dependency report:\n" << (problems ? report : std::string("(N/A)")) << std::endl;
    throw;
  }
  PkgManager::Statistics statistics;
  resolver.getStatistics(statistics);
  // Each size is cut to whole kilobytes on its own: 1536 and 1536 bytes give 1 + 1 = 2.
  downloadSizeKb = static_cast<uint64_t>(statistics.buildSize / 1024) + static_cast<uint64_t>(statistics.updatesSize / 1024);
  return packages;
}
