/*
 * Installs through a yum helper script in two modes. resolve runs it with "-s" on the bootstrapper
 * and selected packages and adds a remover for every further removal the script prints.
 * installPackages runs it with "-p" on a list. splitPackages turns packages into install entries
 * of the form "name.arch" and into removal names, leaving out extension packages. helperCommand
 * adds the configurator's repository ids, the log file, the debug flag and the retry count.
 */
#include "install/InstallYum.h"

#include <sys/wait.h>

#include <sstream>

#include "components/ComponentManager.h"
#include "driver/Options.h"
#include "foundation/ChildProcess.h"
#include "foundation/ExecuteCommand.h"
#include "foundation/Log.h"
#include "foundation/ShellQuote.h"
#include "foundation/StringPool.h"
#include "foundation/TerminationRequest.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "packages/ExtCatalogPackage.h"
#include "packages/PackageText.h"
#include "packages/Repository.h"
#include "progress/ProductsProgress.h"
#include "progress/ReportError.h"
#include "sysconf/YumConfigurator.h"
#include "sysconf/YumHelperScript.h"

InstallYum::InstallYum(Repository* repository, ComponentManager* componentManager,
                       SystemSpecificConfigurator* configurator)
    : Installer(repository, componentManager, configurator) {
  alwaysRunSteps = true;
}

void InstallYum::splitPackages(const cpkgs_t& list, NameSet& install, NameSet& remove) {
  for (const Package* p : list) {
    if (dynamic_cast<const ExtCatalogPackage*>(p)) continue;
    // A remover contributes the name of its first obsolete package. The name is skipped when the
    // installed package is an extension package. A name with no installed package is still
    // removed, because dynamic_cast of a null pointer gives null.
    if (isRemover(p)) {
      const std::string name = p->getObsolete(0)->getName();
      const Package* installed = repository->findInstalledPackage(StringPool::intern(name));
      if (dynamic_cast<const ExtCatalogPackage*>(installed)) continue;
      remove.insert(name);
      continue;
    }
    // An architecture makes the entry "name.arch", e.g. foo.x86_64; a null or empty one leaves the
    // bare name.
    const std::string arch = p->getArch() ? p->getArch() : "";
    install.insert(arch.empty() ? std::string(p->getName()) : std::string(p->getName()) + "." + arch);
  }
}

std::string InstallYum::helperCommand(const std::string& mode, const NameSet& install, const NameSet& remove) {
  checked_pointer<SystemSpecificConfigurator> checked(configurator);
  // The repository ids come from yum's configurator; any other configurator type is an internal
  // error.
  auto* yum = dynamic_cast<YumConfigurator*>(&*checked);
  if (!yum) throw KW_INTERNAL_ERROR("InstallYum.cpp");
  std::string command = yumHelperScriptPath;
  // One -e per repository id, in the order getRepoIds gives them.
  for (const std::string& id : yum->getRepoIds()) command += " -e " + shellQuote(id);
  command += " " + mode + " -l " + shellQuote(Log::fileName());
  if (Options::get().debug) command += " -v";
  // Each entry is quoted on its own, so a name with shell characters stays one argument.
  for (const std::string& entry : install) command += " -i " + shellQuote(entry);
  for (const std::string& name : remove) command += " -r " + shellQuote(name);
  command += " --tries=" + std::to_string(Options::get().downloadRetryCount);
  return command;
}

std::string InstallYum::packageNames(const cpkgs_t& list) {
  std::string names;
  for (const Package* p : list) {
    if (dynamic_cast<const ExtCatalogPackage*>(p)) continue;
    // The names are joined with blanks and are not quoted.
    names += std::string(p->getName()) + " ";
  }
  return names;
}

const cpkgs_t& InstallYum::resolve() {
  std::vector<Package*> bootstrapper;
  componentManager->getBootstrapperPackagesToInstall(bootstrapper, &*repository);
  bootstrapperPackages.assign(bootstrapper.begin(), bootstrapper.end());
  packages.insert(packages.end(), bootstrapperPackages.begin(), bootstrapperPackages.end());
  std::vector<Package*> selection;
  componentManager->getPackagesToInstall(selection, &*repository, configurator);
  packages.insert(packages.end(), selection.begin(), selection.end());

  NameSet install, remove;
  splitPackages(packages, install, remove);
  const std::string command = helperCommand("-s", install, remove);
  Log(Log::LEVEL_INFO, true) << "Run: " << command;
  std::ostringstream out, err;
  ChildProcess child = ChildProcess::create(command, nullptr, &out, &err);
  // The resolution changes nothing: a cancel stops it at once.
  child.setCancelAction(ChildProcess::CANCEL_TERMINATE);
  const int status = child.run(true);
  checkTerminationSignal();
  // A death by signal or a nonzero exit is a failure. Exit 2 is reported as the helper finding no
  // repositories, and any other failure as a general yum error.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    error e = WIFEXITED(status) && WEXITSTATUS(status) == 2
                  ? error(error::CLASS_PACKAGES, 1, 1, 2) << Messages::getMessage("err_yum_no_repos")
                  : error(error::CLASS_PACKAGES, 1, 3, 3) << Messages::getMessage("err_pkginst_yum");
    ReportError::Line(-1) << "Yum failed to resolve packages:" << std::endl;
    ReportError::Line(-1) << "Error: " << e.text();  // the text ends with its own line end
    ReportError::Line(-1) << "Command line: " << command << std::endl;
    ReportError::Line(-1) << "Input:\n" << std::endl;
    ReportError::Line(-1) << "Output:\n" << out.str() << err.str() << std::endl;
    throw e;
  }

  // The helper prints each package it would remove on a line starting with "- "; the rest of that
  // line is the name.
  std::istringstream lines(out.str());
  std::string line;
  while (std::getline(lines, line)) {
    if (line.size() >= 2 && line[0] == '-' && line[1] == ' ') remove.insert(line.substr(2));
  }
  // Names that a dummy package on the list already removes are skipped; every other name gets a
  // remover from the repository, appended to the list.
  for (const std::string& name : remove) {
    bool listed = false;
    for (const Package* p : packages) {
      if (p->getType() == Package::TYPE_DUMMY && p->getObsolete(0) && name == p->getObsolete(0)->getName()) {
        listed = true;
        break;
      }
    }
    if (listed) continue;
    const Package* remover = repository->addRemoverFor(name);
    Log(Log::LEVEL_INFO, true) << "  add to remove list " << packageText(remover);
    packages.push_back(remover);
  }
  return packages;
}

void InstallYum::installPackages(const cpkgs_t& list, bool) {
  NameSet install, remove;
  splitPackages(list, install, remove);
  // A list holding only extension packages runs nothing.
  if (install.empty() && remove.empty()) return;
  std::string command;
  std::ostringstream out;
  try {
    command = helperCommand("-p", install, remove);
    Log(Log::LEVEL_INFO, true) << "Run: " << command;
    if (ProductsProgress* progress = ProductsProgress::instance()) progress->set_external_run();
    int rc;
    try {
      // Only standard output is collected for the report.
      rc = executeCommand(command, true, false, &out, nullptr, ChildProcess::CANCEL_WAIT);
    } catch (error& e) {
      if (!wasTerminated()) e.addLine(error::CLASS_SYSTEM, 1, 1, 2) << Messages::getMessage("err_pkginst_yum_exec");
      throw;
    }
    // A nonzero exit from the helper is a package error.
    if (rc != 0) throw error(error::CLASS_PACKAGES, 1, 3, 3) << Messages::getMessage("err_pkginst_yum");
  } catch (const error& e) {
    // Termination is not reported, but every error is rethrown unchanged.
    if (!wasTerminated()) {
      ReportError::Line(-1) << "Yum failed to install packages:" << std::endl;
      ReportError::Line(-1) << "Error: " << e.text();  // the text ends with its own line end
      ReportError::Line(-1) << "Command line: " << command << std::endl;
      ReportError::Line(-1) << "Output:\n" << out.str() << std::endl;
    }
    throw;
  }
}

void InstallYum::downloadPackages() {}
