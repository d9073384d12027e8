/*
 * Installs through up2date-nox. resolve only lists the bootstrapper and selected packages. install
 * runs the prep actions, the extension removals, the packages, the post actions and the extension
 * installs, in that order. installPackages first removes through the base installer what the
 * list's removers name. It then runs up2date-nox for the ordinary names and again for the update
 * and hotfix names. Only packages a channel can offer are named.
 */
#include "install/InstallUp2date.h"

#include <sstream>

#include "components/ComponentManager.h"
#include "foundation/StringPool.h"
#include "foundation/CommandName.h"
#include "foundation/ExecuteCommand.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/ShellQuote.h"
#include "foundation/TerminationRequest.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "packages/ExtCatalogPackage.h"
#include "packages/Repository.h"
#include "progress/ProductsProgress.h"
#include "progress/Progress.h"
#include "progress/ReportError.h"

const char* const InstallUp2date::commandPrefix = "up2date-nox --nosig ";

bool InstallUp2date::isUpdateName(const std::string& name) {
  // rfind at position 0 tests only the start of the name, so a name beginning with either prefix
  // counts.
  return name.rfind("zoq-updates", 0) == 0 || name.rfind("zoq-hotfix", 0) == 0;
}

bool InstallUp2date::isChannelPackage(const Package* package) {
  // Dummy packages and extension catalogue packages are never passed to up2date.
  return package->getType() != Package::TYPE_DUMMY && !dynamic_cast<const ExtCatalogPackage*>(package);
}

std::string InstallUp2date::packageNames(const cpkgs_t& list, int group) {
  std::string names;
  for (const Package* p : list) {
    if (!isChannelPackage(p)) continue;
    const std::string name = p->getName();
    // Group 1 drops update names and group 2 keeps only them; any other group, such as 0, keeps
    // every channel package.
    if (group == 1 && isUpdateName(name)) continue;
    if (group == 2 && !isUpdateName(name)) continue;
    names += shellQuote(name) + " ";
  }
  return names;
}

const cpkgs_t& InstallUp2date::resolve() {
  std::vector<Package*> bootstrapper;
  componentManager->getBootstrapperPackagesToInstall(bootstrapper, &*repository);
  bootstrapperPackages.assign(bootstrapper.begin(), bootstrapper.end());
  if (!packages.empty()) throw KW_INTERNAL_ERROR("InstallUp2date.cpp");
  packages = bootstrapperPackages;
  std::vector<Package*> selection;
  componentManager->getPackagesToInstall(selection, &*repository, configurator);
  packages.insert(packages.end(), selection.begin(), selection.end());
  return packages;
}

cpkgs_t InstallUp2date::removals(const cpkgs_t& list) {
  cpkgs_t found;
  for (const Package* p : list) {
    if (!isRemover(p)) continue;
    // A remover's first obsolete entry names the package it removes; the remover counts only when
    // that package is installed and is not an extension package.
    const Package* installed = repository->findInstalledPackage(StringPool::intern(p->getObsolete(0)->getName()));
    if (installed && !dynamic_cast<const ExtCatalogPackage*>(installed)) found.push_back(p);
  }
  return found;
}

void InstallUp2date::install(bool systemOnly) {
  Progress().stage(PROGRESS_INST, 1);
  Progress().step("install", Messages::getMessage("installling_pkgs"));
  installPrep();
  removeExtensions(packages);
  installPackages(packages, systemOnly);
  installPost();
  // Extension installs come last, after the post actions, and are left out for a system-only run.
  if (!systemOnly) installExtensions(packages);
}

void InstallUp2date::installPackages(const cpkgs_t& list, bool) {
  // up2date only installs: what the list removes goes through rpm first, in
  // one step, so that a package that conflicts with one to come is gone
  // before up2date installs that one.  The names are taken before: the
  // removal marks the run's repository.
  const std::string names[] = {packageNames(list, 1), packageNames(list, 2)};
  const cpkgs_t removed = removals(list);
  if (!removed.empty()) {
    // All the removals go through the base installer in one call, and the repository then records
    // them.
    Installer::installPackages(removed);
    updateSystemRepository(removed);
  }
  if (ProductsProgress* progress = ProductsProgress::instance()) progress->set_external_run();
  std::string command;
  // 0 stays in the report when the failing run never returned a code.
  int code = 0;
  std::ostringstream output;
  try {
    for (const std::string& group : names) {
      // An empty group, e.g. a list with no update packages, runs nothing.
      if (group.empty()) continue;
      command = commandPrefix + group;
      // The output is cleared before each run, so a failure report shows only the failing run's
      // output.
      output.str(std::string());
      Log(Log::LEVEL_INFO, true) << "Run: " << command;
      try {
        // Both streams go to one buffer, so the report keeps up2date's messages in the order they
        // were printed.
        code = executeCommand(command, true, false, &output, &output, ChildProcess::CANCEL_WAIT);
      } catch (error& e) {
        // A failure to start or run the command gets the execution message added and is rethrown.
        e.addLine(error::CLASS_SYSTEM, 1, 1, 2) << Messages::getMessage("err_pkginst_up2date_exec");
        throw;
      }
      // The shell's "not found": up2date-nox could not be started at all.
      if (code == 127) {
        error e(error::CLASS_SYSTEM, 1, 0, 3);
        e << (formatMessage("err_exec_cmd_not_found") % commandName(command)).str();
        e.addLine(error::CLASS_SYSTEM, 1, 1, 2) << Messages::getMessage("err_pkginst_up2date_exec");
        throw e;
      }
      // Any other nonzero exit is a package error.
      if (code != 0) throw error(error::CLASS_PACKAGES, 1, 3, 3) << Messages::getMessage("err_pkginst_up2date");
    }
  } catch (const error& e) {
    // Termination is not reported, but every error is rethrown.
    if (!wasTerminated()) {
      ReportError::Line(-1) << "Up2data failed to install packages:" << std::endl;
      // The text ends with its own line end.
      ReportError::Line(-1) << "Error: " << e.text();
      ReportError::Line(-1) << "Command line: " << command << std::endl;
      ReportError::Line(-1) << "Return code: " << code << std::endl;
      ReportError::Line(-1) << "Output:\n" << output.str() << std::endl;
    }
    throw;
  }
}
