#include "packages/SourceSysDeb.h"

#include <vector>

#include "foundation/CommandOutput.h"
#include "foundation/Log.h"
#include "foundation/ShellQuote.h"
#include "foundation/SystemCmd.h"
#include "foundation/TerminationRequest.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "packages/Repository.h"
#include "progress/Progress.h"

namespace {

// The first awk keeps the records of installed packages (want state install
// or hold, flag ok, configured: installed, or only waiting for triggers)
// without their status line; a package left unpacked, half-installed or
// half-configured by a failed run is broken and counts as not installed, so
// that the next run installs it again.  The second awk splits the Provides
// field into one P line each.
const char* const kListCommand =
    "dpkg-query --show '--showformat=s:${Status}\\nF:${Package}_installed.deb\\nN:${Package}\\nV:${Version}"
    "\\nA:${Architecture}\\nP:, ${Provides}\\nX:\\n'"
    "| awk '/^s:/ { keep = ($0 ~ /^s:(install|hold) ok (installed|triggers-awaited|triggers-pending)$/); next }"
    " keep { print } /^X:/ { keep = 0 }'"
    "| awk -F ', ' '/^P:, / { for (i=2; i<=NF && $i; i++) print \"P:\" $i; next } 1'";

bool installedStatus(const std::string& status) {
  return status == "install ok installed" || status == "hold ok installed";
}

// The "want flag state" line dpkg holds for a package, or "" for a package it
// does not know.
std::string dpkgStatus(const std::string& name) {
  std::vector<std::string> lines;
  try {
    lines = getCommandOutput("dpkg-query --show '--showformat=${Status}\\n' -- " + shellQuote(name) + " 2>/dev/null", "");
  } catch (const error&) {
    passCancellation();
    return "";
  }
  return lines.size() == 1 ? lines[0] : "";
}

}  // namespace

SourceSysDeb::SourceSysDeb(Repository* repository) : Source(repository) {}

SourceSysDeb::~SourceSysDeb() = default;

const char* SourceSysDeb::listCommand() { return kListCommand; }

void SourceSysDeb::readSystemPackagesBrief() {
  const std::string& title = Messages::getMessage("check_system_packages");
  Progress().step("check_system_packages", title);
  Log(Log::LEVEL_CONSOLE, true) << title;
  Log(Log::LEVEL_NOTABLE, true) << "DebRepository: readSystemPackagesBrief: execute " << kListCommand;
  try {
    SystemCmd cmd(kListCommand, SystemCmd::read, true);
    repository->addFromCache(cmd.handle, Package::TYPE_SYSTEM, Repository::DUPS_APPEND, this);
    if (cmd.waitChild() != 0) throw error(error::CLASS_SYSTEM, 2, 2, 2) << "dpkg-query command failed";
  } catch (error& e) {
    e.addLine(0, 0, 0, 0) << Messages::getMessage("err_deb_info_brief");
    throw;
  }
}

std::string SourceSysDeb::getPkgVersionFromSystemDirectly(const std::string& name) {
  std::vector<std::string> lines;
  try {
    lines = getCommandOutput("dpkg-query --show '--showformat=${Status}\\n${Version}\\n' -- " + shellQuote(name) +
                                 " 2>/dev/null",
                             "");
  } catch (const error&) {
    passCancellation();
    lines.clear();
  }
  if (lines.size() == 2 && installedStatus(lines[0])) {
    std::string version = lines[1].substr(0, lines[1].find('-'));
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: SourceSysDeb::getPkgVersionFromSystemDirectly " << name << " version " << version
                 << " installed in system";
    return version;
  }
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: SourceSysDeb::getPkgVersionFromSystemDirectly " << name << " not installed in system";
  return "";
}

std::string SourceSysDeb::brokenStatus(const std::string& name) {
  const std::string status = dpkgStatus(name);
  if (status.empty()) return "";
  const std::string state = status.substr(status.rfind(' ') + 1);
  if (status.rfind("install ", 0) != 0 && status.rfind("hold ", 0) != 0) return "";
  if (state == "installed" || state == "triggers-awaited" || state == "triggers-pending" || state == "not-installed" ||
      state == "config-files")
    return "";
  return status;
}

std::string SourceSysDeb::presentStatus(const std::string& name) {
  const std::string status = dpkgStatus(name);
  if (status.empty()) return "";
  const std::string state = status.substr(status.rfind(' ') + 1);
  if (state.empty() || state == "not-installed" || state == "config-files") return "";
  return status;
}
