/*
 * Reads the installed rpm packages into the repository as system packages from rpm output in the
 * package cache text that addFromCache parses. The brief pass pipes rpm's output straight into the
 * repository. The full pass has rpm write into a private temporary file, opens that file, moves it
 * to the fixed cache path and then parses the still-open file. getPkgVersionFromSystemDirectly
 * asks rpm about one name only.
 */
#include "packages/SourceSysRPM.h"

#include <cstdio>
#include <vector>

#include "foundation/CommandOutput.h"
#include "foundation/ExecuteCommand.h"
#include "foundation/Log.h"
#include "foundation/ShellQuote.h"
#include "foundation/SystemCmd.h"
#include "foundation/TerminationRequest.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "packages/Repository.h"
#include "packages/SourceFiles.h"
#include "progress/Progress.h"

namespace {

// Each package is one record of tagged lines: file name, name, epoch, version, release,
// architecture, install time and build time, then one P: line per provide from the bracketed
// repeat, and X: to close the record.
const char* const kBriefCommand =
    "rpm -qa --queryformat 'F:system_installed_brief_%{NAME}-%{VERSION}-%{RELEASE}.rpm\\nN:%{NAME}\\nE:%{EPOCH}"
    "\\nV:%{VERSION}\\nL:%{RELEASE}\\nA:%{ARCH}\\nf:%{INSTALLTIME}\\nB:%{BUILDTIME}\\n"
    "[P:%{PROVIDENAME} %{PROVIDEFLAGS:depflags} %{PROVIDEVERSION}\\n]X:\\n' ";

// The full record adds R: requires and P: lines for each file, each followed by its m: mode and 5:
// sum or link target, then C: conflicts and O: obsoletes; it ends in "> " so that the quoted
// output path can be appended.
const char* const kFullCommand =
    "rpm -qa --queryformat 'F:system_installed_%{NAME}-%{VERSION}-%{RELEASE}.%{ARCH}.rpm\\nN:%{NAME}\\nE:%{EPOCH}"
    "\\nV:%{VERSION}\\nL:%{RELEASE}\\nA:%{ARCH}\\nf:%{INSTALLTIME}\\nB:%{BUILDTIME}\\n"
    "[R:%{REQUIRENAME} %{REQUIREFLAGS:depflags} %{REQUIREVERSION}\\n]"
    "[P:%{PROVIDENAME} %{PROVIDEFLAGS:depflags} %{PROVIDEVERSION}\\n]"
    "[P:%{FILENAMES}\\nm:%{FILEMODES}\\n5:%{FILEMD5S}%{FILELINKTOS}\\n]"
    "[C:%{CONFLICTNAME} %{CONFLICTFLAGS:depflags} %{CONFLICTVERSION}\\n]"
    "[O:%{OBSOLETENAME} %{OBSOLETEFLAGS:depflags} %{OBSOLETEVERSION}\\n]X:\\n'  > ";

void announce(const char* id) {
  const std::string& title = Messages::getMessage(id);
  Progress().step(id, title);
  Log(Log::LEVEL_CONSOLE, true) << title;
}

}  // namespace

SourceSysRPM::SourceSysRPM(Repository* repository) : Source(repository) {}

SourceSysRPM::~SourceSysRPM() = default;

const char* SourceSysRPM::cacheFilePath() { return "/tmp/kitwright_system_packages.cache"; }

void SourceSysRPM::doGetBrief() {
  announce("check_system_packages");
  try {
    SystemCmd cmd(kBriefCommand, SystemCmd::read, true);
    repository->addFromCache(cmd.handle, Package::TYPE_SYSTEM, Repository::DUPS_APPEND, this);
  } catch (error& e) {
    e.addLine(4, 1, 1, 2) << Messages::getMessage("err_rpm_info_brief");
    throw;
  }
}

void SourceSysRPM::doGetFull() {
  announce("read_system_packages");
  // rpm writes into a file only this process can reach, and the list is
  // read from that file.  Only then does it replace the fixed name in one
  // step, as a speed-up for later runs: no other user can plant a link there
  // or read half a list, and whatever another account put at the name first
  // (a directory) costs the copy, never the run.
  sourcefiles::TempFile list(cacheFilePath());
  try {
    // The shell-quoted temporary path follows the "> " at the end of kFullCommand, which sends
    // rpm's output into that file.
    executeCommand(kFullCommand + shellQuote(list.path()), false, true, nullptr, nullptr);
  } catch (error& e) {
    e.addLine(4, 1, 1, 2) << Messages::getMessage("err_rpm_info_full");
    throw;
  }
  Log(Log::LEVEL_NOTABLE, true) << "read cache file";
  // From here the FILE owns the descriptor, so each path below closes it with fclose.
  FILE* file = fdopen(list.release(), "r");
  if (!file) throw error(error::CLASS_SYSTEM, 1, 1, 2) << Messages::getMessage("err_rpm_info_full_read");
  try {
    // The rename works on the name only: the list is still read from the open file, and a failed
    // rename only logs the last line of its error.
    list.renameTo(cacheFilePath());
  } catch (const error& e) {
    Log(Log::LEVEL_NOTABLE, true) << "Warning: the list of installed packages is not kept as " << cacheFilePath()
                                  << ": " << e.lines.back();
  }
  try {
    repository->addFromCache(file, Package::TYPE_SYSTEM, Repository::DUPS_REPLACE_SAME_SOURCE, this);
  } catch (...) {
    std::fclose(file);
    throw;
  }
  if (std::fclose(file) != 0) throw error(error::CLASS_SYSTEM, 1, 1, 2) << Messages::getMessage("err_rpm_info_full_read_done");
}

std::string SourceSysRPM::getPkgVersionFromSystemDirectly(const std::string& name) {
  std::vector<std::string> lines;
  try {
    // "--" ends rpm's options, so a name that starts with '-' is still read as a package name.
    lines = getCommandOutput("rpm -q --queryformat '%{VERSION}\\n' -- " + shellQuote(name), "");
  } catch (const error&) {
    passCancellation();
    lines.clear();
  }
  // Only a single line counts as the version; no output at all, or one line for each installed
  // copy of the name, gives "".
  if (lines.size() == 1) {
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: SourceSysRPM::getPkgVersionFromSystemDirectly " << name << " version " << lines[0]
                 << " installed in system";
    return lines[0];
  }
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: SourceSysRPM::getPkgVersionFromSystemDirectly " << name << " not installed in system";
  return "";
}
