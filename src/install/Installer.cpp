/*
 * Shared part of the installer: predicates that sort the list's packages, checks run on the
 * resolved list before anything on the system changes, and the fixed order of the install flow. A
 * remover is a dummy package with a first obsolete, a dummy requirer a dummy package with a first
 * require. install calls the virtual downloadPackages, installPrep, installPackages and
 * installPost in turn, so a back end that overrides one of them keeps that order.
 */
#include "install/Installer.h"

#include <optional>

#include "components/ComponentManager.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/Regexp.h"
#include "foundation/StringPool.h"
#include "foundation/TerminationRequest.h"
#include "foundation/error.h"
#include "install/Bootstrapper.h"
#include "install/PackageDownloadProgress.h"
#include "messages/Messages.h"
#include "packages/DependencyLogical.h"
#include "packages/PackageText.h"
#include "packages/Repository.h"
#include "progress/ProductsProgress.h"
#include "progress/Progress.h"
#include "sysconf/SystemSpecificConfigurator.h"

Installer::Installer(Repository* repository, ComponentManager* componentManager,
                     SystemSpecificConfigurator* configurator)
    : repository(repository), componentManager(componentManager), configurator(configurator) {
  Log(Log::LEVEL_DEBUG, true) << "Installer::Installer: create ProductsProgress";
  productsProgress = std::make_unique<ProductsProgress>();
}

Installer::~Installer() = default;

bool Installer::isRemover(const Package* package) {
  // getObsolete(0) is tested for truth, so a dummy package without any obsolete is no remover.
  return package->getType() == Package::TYPE_DUMMY && package->getObsolete(0);
}

bool Installer::isDummyRequirer(const Package* package) {
  return package->getType() == Package::TYPE_DUMMY && package->getRequire(0);
}

// System entries are already installed and dummy entries only remove or require, so any other type
// puts something on the system; an empty list gives false.
bool Installer::installsPackages() const {
  for (const Package* p : packages)
    if (p->getType() != Package::TYPE_SYSTEM && p->getType() != Package::TYPE_DUMMY) return true;
  return false;
}

bool Installer::hasKernelPackages() const {
  for (const Package* p : packages)
    if (p->getType() != Package::TYPE_SYSTEM && const_cast<Package*>(p)->isKernel()) return true;
  return false;
}

void Installer::checkPackageSet(const std::vector<std::string>& holdPatterns) {
  Log(Log::LEVEL_NOTABLE, true) << "Check package set before installation";
  std::vector<Regexp> held;
  for (const std::string& pattern : holdPatterns) held.emplace_back(pattern);
  auto isHeld = [&](const std::string& name) { return RegexList::matchesAny(held, name); };
  // Only a configurator that judges downgrades itself turns the downgrade check off; with no
  // configurator the check stays on.
  const bool checkDowngrades = !(configurator && configurator->judgesDowngrades());
  for (const Package* p : packages) {
    if (p->getType() == Package::TYPE_SYSTEM) continue;
    for (const auto& obsolete : p->getObsoletes()) {
      // Only logical obsoletes name a package that would be removed; any other dependency kind is
      // skipped.
      if (!dynamic_cast<const DependencyLogical*>(obsolete.get())) continue;
      const std::string name = obsolete->getName();
      if (isHeld(name)) {
        Log(Log::LEVEL_NOTABLE, true) << "Package " << name << " cannot be removed"
                                      << " because its name matches with one from holded packages regexpr list";
        throw error(error::CLASS_DEPENDENCIES, 1, 1, 1) << (formatMessage("err_rmhold") % name).str();
      }
    }
    const Package* installed = repository->findInstalledPackage(StringPool::intern(p->getName()));
    // With nothing of the same name installed, a package can neither downgrade nor replace a held
    // package.
    if (!installed) continue;
    if (checkDowngrades && *p->getVersion() < *installed->getVersion()) {
      Log(Log::LEVEL_NOTABLE, true) << "Package " << packageText(p)
                                    << " is within installation list\nbut newer package " << packageText(installed)
                                    << " is already installed in system.";
      throw error(error::CLASS_DEPENDENCIES, 1, 1, 2) << (formatMessage("err_downgrade") % installed->getName()).str();
    }
    // Example: installed foo 1.0 matches a hold pattern; foo 1.0 in the list passes, foo 1.1 is
    // refused. The downgrade test runs first, so a held package that would be downgraded reports
    // the downgrade instead.
    if (isHeld(installed->getName()) && !(*p->getVersion() == *installed->getVersion())) {
      Log(Log::LEVEL_NOTABLE, true) << "Package " << packageText(installed) << " can't be upgraded"
                                    << "  because installed package " << packageText(p)
                                    << " is holded (it's name matches with hold list regexpr).";
      throw error(error::CLASS_DEPENDENCIES, 1, 1, 1)
          << (formatMessage("err_hold_replace") % packageText(installed)).str();
    }
  }
}

void Installer::install(bool systemOnly) {
  // A request recorded while the packages were chosen stops the run before
  // anything of the package stage starts.
  checkTerminationSignal();
  downloadPackages();
  Progress().stage(PROGRESS_INST, 1);
  const std::string title = Messages::getMessage("installling_pkgs");
  Progress().step("install_start", title);
  Log(Log::LEVEL_CONSOLE, true) << title;
  // steps and the skipBuildPackages argument below are always opposites: build packages are left
  // out exactly when the prep and post actions are.
  const bool steps = !systemOnly || alwaysRunSteps;
  if (steps) installPrep();
  // Extension removals run even when the steps are left out; extension installs run only with the
  // steps and without systemOnly.
  removeExtensions(packages);
  try {
    installPackages(packages, systemOnly && !alwaysRunSteps);
  } catch (const error& e) {
    // After a cancellation too: the product's own steps for a package stage
    // that did not end, run whole.
    std::optional<TerminationCleanup> cleanup;
    // The cleanup object lives until the failure actions end and the error is rethrown; a failure
    // that is no cancellation gets none.
    if (isCancellation(e)) cleanup.emplace();
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: Bootstrapper::performPkgsFailureActions";
    Bootstrapper::performPkgsFailureActions(&*componentManager);
    throw;
  }
  if (steps) {
    installPost();
    if (!systemOnly) installExtensions(packages);
  }
  Log(Log::LEVEL_NOTABLE, true) << "Install command successfully completed";
}

void Installer::installPrep() {
  // Bootstrapper packages go through the same virtual group loop, so they are on the system before
  // the prep actions run.
  if (!bootstrapperPackages.empty()) installPackages(bootstrapperPackages, false);
  Log(Log::LEVEL_DEBUG, true) << "installPrep: Perform PREP actions";
  if (!Bootstrapper::performActions(&*componentManager, "prep"))
    throw error(error::CLASS_SYSTEM, 0, 2, 2) << Messages::getMessage("err_prep_actions_failed");
}

void Installer::installPost() {
  Log(Log::LEVEL_DEBUG, true) << "installPost: Perform POST actions";
  if (!Bootstrapper::performActions(&*componentManager, "post"))
    throw error(error::CLASS_SYSTEM, 0, 2, 2) << Messages::getMessage("err_post_actions_failed");
}

void Installer::downloadPackages() { repository->downloadPackages(packages, packageDownloadProgress()); }
