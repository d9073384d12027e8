/*
 * Writes product sources (every kind but update) into one yum repository file as disabled
 * sections, importing their gpg keys unless the run skips gpg checks, then writes the helper
 * script and relabels it for SELinux. writeRepositoryFile fills repoIds, which getRepoIds hands to
 * the helper's "-e" options. doCheckConfiguration runs the helper and turns its exit status into
 * the text returned. doRestoreSystem and removeLeftovers delete the repository file, at the end of
 * a run and at the start of the next one.
 */
#include "sysconf/YumConfigurator.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sstream>

#include "common/checked_pointer.h"
#include "driver/Options.h"
#include "foundation/ChildProcess.h"
#include "foundation/FileReplacement.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/ShellQuote.h"
#include "foundation/SourceUrl.h"
#include "foundation/TerminationRequest.h"
#include "foundation/error.h"
#include "foundation/fileops.h"
#include "install/InstallYum.h"
#include "messages/Messages.h"
#include "packages/SourceKorvu.h"
#include "packages/SourceManager.h"
#include "sysconf/GpgKeyManager.h"
#include "sysconf/YumHelperScript.h"

namespace {

// A file written whole or not at all: replaced with the text and the mode,
// synced and renamed into place; a failure is a system error naming the file.
void writeChecked(const std::string& path, const std::string& text, mode_t mode = 0644) {
  // The failure's own detail goes only to the log; the caller gets the generic "err_file_create"
  // message with the path.
  try {
    FileReplacement::replace(path, text, mode);
  } catch (const error& e) {
    Log(Log::LEVEL_INFO, true) << "Failed to write " << path << ": " << e.lines.back();
    throw error(error::CLASS_SYSTEM, 1, 1, 2) << (formatMessage("err_file_create") % path).str();
  }
}

}  // namespace

YumConfigurator::YumConfigurator(const std::string& url, SourceManager* sources, Repository* repo)
    : sourceUrl(url), sourceManager(sources), repository(repo) {}

YumConfigurator::~YumConfigurator() = default;

// Only 'b', 'u' and 't' have words; any other kind, e.g. 'x', becomes "unkn".
std::string YumConfigurator::sourceKindName(int kind) {
  switch (kind) {
    case 'b':
      return "dist";
    case 'u':
      return "updates";
    case 't':
      return "thirdparty";
    default:
      return "unkn";
  }
}

// Release "r1" of kind 'b' gives "r1-dist"; two sources with equal release and kind share an id,
// and writeRepositoryFile keeps only the first of them.
std::string YumConfigurator::repositoryId(const SourceKorvu& source) {
  return source.releaseId + "-" + sourceKindName(source.kind);
}

std::string YumConfigurator::repositoryLocation(const SourceKorvu& source) {
  const std::string base = source.fetcher.sources.empty() ? std::string() : source.fetcher.sources.front();
  const std::string location = base + source.fetcher.subdirOffset;
  return location.compare(0, 1, "/") == 0 ? "file://" + SourceUrl::escapedFilePath(location) : location;
}

std::vector<const SourceKorvu*> YumConfigurator::productSources() const {
  std::vector<const SourceKorvu*> result;
  for (const auto& source : checked_pointer<SourceManager>(sourceManager)->sources) {
    // Entries that are not SourceKorvu are skipped, and so are update sources ('u'); the list
    // keeps the manager's order.
    const auto* product = dynamic_cast<const SourceKorvu*>(source.get());
    if (product && product->kind != 'u') result.push_back(product);
  }
  return result;
}

void YumConfigurator::logChildStatus(int status, const std::string& tag, const std::string& command,
                                     const std::string& output) {
  // A signal is checked first, then an end without exit (status logged raw), then a non-zero code;
  // exit code 0 logs nothing.
  if (WIFSIGNALED(status)) {
    Log(Log::LEVEL_INFO, true) << tag << ": '" << command << "' was terminated by signal " << WTERMSIG(status);
  } else if (!WIFEXITED(status)) {
    Log(Log::LEVEL_INFO, true) << tag << ": '" << command << "' didn't exit cleanly (status = " << status << ")\n"
                               << output;
  } else if (WEXITSTATUS(status) != 0) {
    Log(Log::LEVEL_INFO, true) << tag << ": '" << command << "' finished with errors (rc = " << WEXITSTATUS(status)
                               << ")\n"
                               << output;
  }
}

void YumConfigurator::writeRepositoryFile() {
  std::ostringstream text;
  text << "\n## This is a temporary yum configuration file added by Korvu Installer.\n"
          "## It specifies sources of products' packages for yum.\n";
  // Cleared first so a reconfiguration reports only the sections of this pass.
  repoIds.clear();
  const std::vector<const SourceKorvu*> sources = productSources();
  bool keyImported = false;
  if (!Options::get().skipGpgCheck) {
    std::unique_ptr<GpgKeyManager> keys = GpgKeyManager::create();
    for (const SourceKorvu* source : sources) {
      if (!source->gpgKey.empty()) {
        keys->importKey(source->gpgKey);
        keyImported = true;
      } else if (source->gpgCheck) {
        Log(Log::LEVEL_DEBUG, true)
            << "DEBUG: gpg public key for source " << source->releaseId
            << " is empty but gpgcheck is enabled: assume the key is installed in master product";
      }
    }
    // No source had a key, so every section gets gpgcheck=0, even those whose source asks for a
    // check.
    if (!keyImported) {
      Log(Log::LEVEL_INFO, true)
          << "Warning: gpg public key was not found in any of product sources so gpgcheck will be "
             "disabled for all product repositories";
    }
  }
  for (const SourceKorvu* source : sources) {
    const std::string id = repositoryId(*source);
    // An id already written is skipped: the first source with that id decides the section.
    if (!repoIds.insert(id).second) continue;
    // keyImported covers all sources: a source with gpgCheck but no key of its own still gets
    // gpgcheck=1 once any other source imported one.
    const bool gpgcheck = !Options::get().skipGpgCheck && keyImported && source->gpgCheck;
    // Sections are written disabled, so only runs that enable them by id use them.
    text << "[" << id << "]\n"
         << "name=" << source->releaseId << " " << sourceKindName(source->kind) << "\n"
         << "baseurl=" << repositoryLocation(*source) << "\n"
         << "enabled=0\n"
         << "gpgcheck=" << (gpgcheck ? "1" : "0") << "\n\n";
  }
  writeChecked(repositoryFile, text.str());
}

void YumConfigurator::doConfigureSystem() {
  // A configuration that fails once the repository file exists takes the
  // file away again: a half-configured yum must not outlive the run.
  try {
    // The repository file comes first, then the helper's directory and the script with mode 0700.
    writeRepositoryFile();
    fileops::create_directory(yumHelperScriptDir);
    writeChecked(yumHelperScriptPath, yumHelperScriptText(), 0700);
  } catch (...) {
    // Any failure leaves no sections reported and no repository file; the original exception is
    // passed on unchanged.
    repoIds.clear();
    try {
      fileops::remove(repositoryFile);
    } catch (const std::exception& e) {
      // A failed removal is only logged, so it does not replace the exception being rethrown.
      Log(Log::LEVEL_INFO, true) << "Failed to remove " << repositoryFile << ": " << e.what();
    }
    throw;
  }
  // Relabels the helper as an rpm executable; a chcon that fails or cannot be started is only
  // logged and does not fail the configuration.
  const std::string command = std::string("chcon system_u:object_r:rpm_exec_t:s0 ") + yumHelperScriptPath;
  std::ostringstream output;
  try {
    ChildProcess child = ChildProcess::create(command, nullptr, &output, &output);
    logChildStatus(child.run(true), "doConfigureSystem", command, output.str());
  } catch (const error&) {
    passCancellation();
    Log(Log::LEVEL_INFO, true) << "doConfigureSystem"
                               << ": " << command << "\n"
                               << output.str();
  }
}

// A reconfiguration rewrites both the repository file and the helper script.
void YumConfigurator::doReconfigureSystem() { doConfigureSystem(); }

std::string YumConfigurator::doCheckConfiguration() {
  const std::string command = std::string(yumHelperScriptPath) + " -l " + shellQuote(Log::fileName());
  std::ostringstream out, err;
  int status;
  try {
    ChildProcess child = ChildProcess::create(command, nullptr, &out, &err);
    status = child.run(false);
  } catch (const error&) {
    passCancellation();
    Log(Log::LEVEL_INFO, true) << "doCheckConfiguration"
                               << ": '" << command << "' failed to run.";
    // A helper that cannot be started yields an empty string, the same result as a clean check
    // with no output.
    return std::string();
  }
  logChildStatus(status, "doCheckConfiguration", command, err.str());
  if (WIFSIGNALED(status)) {
    return "Failed to check system configuration - Yum utility was terminated by signal " +
           std::to_string(WTERMSIG(status)) + ".\n" + err.str();
  }
  if (!WIFEXITED(status)) {
    return "Failed to check system configuration - Yum utility didn't exit cleanly. Installation may fail.\n" +
           err.str();
  }
  // Exit code 2 returns the "err_yum_no_repos" message without the helper's stderr; other non-zero
  // codes return a warning followed by stderr.
  if (WEXITSTATUS(status) == 2) return Messages::getMessage("err_yum_no_repos");
  if (WEXITSTATUS(status) != 0) {
    return "Failed to check system configuration - Yum utility finished with errors. Installation may fail.\n" +
           err.str();
  }
  return err.str();
}

// Only the repository file is removed; the helper script is left in place.
void YumConfigurator::doRestoreSystem() { fileops::remove(repositoryFile); }

void YumConfigurator::removeLeftovers() {
  struct stat info;
  // lstat finds a symlink itself as well, and unlink then removes the link, not its target; a
  // missing name returns quietly, and a failed unlink is only logged.
  if (::lstat(repositoryFile, &info) != 0) return;
  if (::unlink(repositoryFile) == 0)
    Log(Log::LEVEL_INFO, true) << "Removed " << repositoryFile << " left by an earlier run";
  else
    Log(Log::LEVEL_INFO, true) << "Warning: can not remove " << repositoryFile << ": " << std::strerror(errno);
}

std::unique_ptr<Installer> YumConfigurator::createInstaller(ComponentManager* componentManager) {
  return std::make_unique<InstallYum>(repository, componentManager, this);
}
