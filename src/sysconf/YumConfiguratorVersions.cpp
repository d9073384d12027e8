// The versions yum offers, from "yum info": one query for all product
// package names with the product repositories enabled, and single lookups
// over the system's own repositories for names not asked before.
#include <sys/wait.h>

#include <memory>
#include <mutex>
#include <sstream>
#include <vector>

#include "driver/Options.h"
#include "foundation/ChildProcess.h"
#include "foundation/CommandOutput.h"
#include "foundation/Log.h"
#include "foundation/ShellQuote.h"
#include "foundation/TerminationRequest.h"
#include "foundation/error.h"
#include "packages/Package.h"
#include "packages/PackageText.h"
#include "packages/SourceKorvu.h"
#include "sysconf/YumConfigurator.h"
#include "sysconf/YumHelperScript.h"
#include "sysconf/YumInfoReader.h"

namespace {

// The package records handed out stay valid for the rest of the process:
// callers keep the pointers they were given, also past the configurator.
const Package* keep(std::unique_ptr<Package> package) {
  static std::mutex lock;
  static std::vector<std::unique_ptr<Package>> kept;
  std::lock_guard<std::mutex> guard(lock);
  kept.push_back(std::move(package));
  return kept.back().get();
}

// One shell word must stay below the system's limit of one argument.
constexpr size_t argumentLimit = 128 * 1024 - 1;

}  // namespace

void YumConfigurator::prepareAvailablePackagesList(const std::vector<std::string>& names) {
  Log(Log::LEVEL_DEBUG, true) << "DEBUG prepareAvailablePackagesList";
  const std::string helper = std::string(yumHelperScriptPath) + " -s -l " + shellQuote(Log::fileName()) +
                             " --tries=" + std::to_string(Options::get().downloadRetryCount);
  std::ostringstream out, err;
  try {
    ChildProcess child = ChildProcess::create(helper, nullptr, &out, &err);
    child.setCancelAction(ChildProcess::CANCEL_TERMINATE);
    const int status = child.run(true);
    checkTerminationSignal();
    logChildStatus(status, "prepareAvailablePackagesList", helper, err.str());
  } catch (const error&) {
    passCancellation();
    Log(Log::LEVEL_INFO, true) << "prepareAvailablePackagesList"
                               << ": '" << helper << "' failed to run.";
  }

  std::string prefix = "env LANG=C LC_ALL=C yum info ";
  for (const SourceKorvu* source : productSources()) prefix += "--enablerepo=" + shellQuote(repositoryId(*source)) + " ";
  // The names go in batches that keep every command below the limit of one
  // argument (the shell gets the whole line as one).
  std::vector<std::string> batches(1);
  for (const std::string& name : names) {
    availablePackages[name] = nullptr;
    const std::string word = shellQuote(name) + " ";
    if (!batches.back().empty() && prefix.size() + batches.back().size() + word.size() + 12 > argumentLimit)
      batches.emplace_back();
    batches.back() += word;
  }
  for (const std::string& batch : batches) {
    if (batch.empty()) continue;
    const std::string command = prefix + batch + "2>/dev/null";
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: prepareAvailablePackagesList cmd = " << command;
    try {
      for (const YumInfoReader::Record& record : YumInfoReader::records(getCommandOutput(command, ""))) {
        const Package* package = keep(YumInfoReader::makePackage(record));
        availablePackages[record.name] = package;
        Log(Log::LEVEL_DEBUG, true) << "prepareAvailablePackagesList package found : " << packageText(package);
      }
    } catch (const error& e) {
      passCancellation();
      Log(Log::LEVEL_DEBUG, true) << "prepareAvailablePackagesList failed: " << e.text();
    }
  }
}

const Package* YumConfigurator::doGetAvailablePackage(const std::string& name) {
  const auto known = availablePackages.find(name);
  if (known != availablePackages.end()) return known->second;
  Log(Log::LEVEL_DEBUG, true) << "DEBUG doGetAvailablePackage package not found in cache : " << name;
  try {
    const YumInfoReader::Record record = YumInfoReader::recordOf(
        getCommandOutput("env LANG=C LC_ALL=C yum info " + shellQuote(name) + " 2>/dev/null", ""), name);
    if (record.version.empty()) {
      Log(Log::LEVEL_INFO, true) << "Package " << name << " was not found in enabled yum repos";
      return nullptr;
    }
    const Package* package = keep(YumInfoReader::makePackage(record));
    availablePackages[name] = package;
    return package;
  } catch (const error& e) {
    passCancellation();
    Log(Log::LEVEL_DEBUG, true) << "Most probably new version of package '" << name
                                << "' is not available from enabled repos: " << e.text();
    return nullptr;
  }
}
