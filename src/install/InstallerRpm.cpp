// The rpm installation of one group: "rpm -U --test" and then "rpm -U" of the
// group's files, "rpm -e" for a lone remover, "rpm -i" for kernel packages,
// and an rpm transaction for a group that removes and installs.
#include <sstream>

#include "driver/Options.h"
#include "foundation/ExecuteCommand.h"
#include "foundation/Log.h"
#include "foundation/ShellQuote.h"
#include "foundation/SourceUrl.h"
#include "foundation/TerminationRequest.h"
#include "foundation/error.h"
#include "install/Installer.h"
#include "messages/Messages.h"
#include "packages/PackageText.h"
#include "packages/RPMPackage.h"
#include "progress/Progress.h"
#include "progress/ReportError.h"

void Installer::installPackages(const cpkgs_t& installGroup) {
  const bool debug = Options::get().debug;
  std::string command = std::string("rpm -U ") + (debug ? "-v " : "");
  std::string files;
  const Package* remover = nullptr;
  for (const Package* p : installGroup)
    if (isRemover(p)) {
      remover = p;
      break;
    }
  if (remover) {
    if (installGroup.size() > 1) {
      std::string title = Messages::getMessage("install_remove");
      for (const Package* p : installGroup) title += std::string(p->getName()) + " ";
      Progress().step("removing", title);
      installWithRpmTransaction(installGroup);
      updateSystemRepository(installGroup);
      return;
    }
    command = std::string("rpm -e --allmatches ") + (debug ? "-v " : "");
    Log(Log::LEVEL_DEBUG, true) << "installPackages: removers found in installGroup, use 'rpm -e'";
    const std::string name = remover->getObsolete(0)->getName();
    // Names and file names come from the catalogue and the download path: each is one quoted word.
    files = shellQuote(name);
    const std::string title = Messages::getMessage("install_remove") + name;
    Progress().step("removing", title);
    Progress().step("install_remove", title);
    Log(Log::LEVEL_CONSOLE, true) << title;
  } else {
    bool anyKernel = false, allKernel = true;
    for (const Package* p : installGroup) {
      const bool kernel = const_cast<Package*>(p)->isKernel();
      anyKernel = anyKernel || kernel;
      allKernel = allKernel && kernel;
    }
    if (anyKernel) {
      if (!allKernel) throw error(error::CLASS_DEPENDENCIES, 1, 1, 3) << Messages::getMessage("err_kernel_depsproblem");
      command = std::string("rpm -i ") + (debug ? "-v " : "");
      Log(Log::LEVEL_DEBUG, true) << "installPackages: kernel installation detected, use 'rpm -i'";
    }
    std::string title = Messages::getMessage("install_install_package");
    for (size_t i = 0; i < installGroup.size(); ++i) {
      files += shellQuote(const_cast<Package*>(installGroup[i])->getFileName()) + " ";
      title += (i ? ", " : "") + packageText(installGroup[i]);
    }
    Progress().step("install_install_package", title);
    Log(Log::LEVEL_CONSOLE, true) << title;
  }

  int rc = -1;
  std::string commandLine;
  std::ostringstream output;
  try {
    const Package* first = installGroup.front();
    if (!dynamic_cast<const RPMPackage*>(first) && !isRemover(first)) {
      Log(Log::LEVEL_NOTABLE, true) << "First package in install group is unknown type, can't install it ("
                                    << packageText(first) << ")";
      throw error(error::CLASS_INTERNAL, 1, 1, 3) << Messages::getMessage("err_unkn_pkgtype");
    }
    // A command that cannot run (or is cut short) keeps its own error, with a
    // line of ours.  rpm explains a refusal on standard error: the report
    // gets both streams.
    auto run = [&](const std::string& line) {
      commandLine = line;
      // The log shows each rpm command; file names under a source with user
      // information would carry it, so that part is masked.
      Log(Log::LEVEL_INFO, true) << "Run: " << maskUrlUserinfo(commandLine);
      try {
        // rpm changes the system: a cancel waits for it to end.
        return executeCommand(commandLine, true, false, &output, &output, ChildProcess::CANCEL_WAIT);
      } catch (error& e) {
        if (!wasTerminated()) e.addLine(error::CLASS_SYSTEM, 1, 2, 2) << Messages::getMessage("err_inst_rpms_cmd_exec");
        throw;
      }
    };
    rc = run(command + " --test " + files);
    if (rc != 0) throw error(error::CLASS_DEPENDENCIES, 1, 2, 3) << Messages::getMessage("err_installation_stopped");
    output.str("");
    rc = run(command + files);
    if (rc != 0) throw error(error::CLASS_SYSTEM, 1, 3, 3) << Messages::getMessage("err_inst_rpms_cmd");
  } catch (const error& e) {
    if (!wasTerminated()) {
      ReportError::Line(-1) << "Rpm failed to install packages:" << std::endl;
      // The text ends with its own line end.
      ReportError::Line(-1) << "Error: " << e.text();
      ReportError::Line(-1) << "Command line: " << commandLine << std::endl;
      ReportError::Line(-1) << "Return code: " << rc << std::endl;
      ReportError::Line(-1) << "Output:\n" << output.str() << std::endl;
    }
    throw;
  }
}
