/*
 * Runs the stages that follow the loading of a catalogue. It reports selected versions to the
 * error reporter through a release visitor, and marks component states with a fixed sequence of
 * ComponentManager visitors. It also sums the required disk space, installs with timing records
 * and then patches, and reports a failed run. Errors thrown once the packages are in get
 * FLAG_NO_PACKAGES_LEFT, in both install_and_patch and install_patches_only.
 */
#include "driver/RunSteps.h"

#include <memory>

#include "catalogue/BuildManager.h"
#include "catalogue/Release.h"
#include "catalogue/UnfinishedInstallations.h"
#include "components/ComponentManager.h"
#include "components/ParamManager.h"
#include "driver/Options.h"
#include "foundation/Log.h"
#include "foundation/SourceUrl.h"
#include "foundation/TerminationRequest.h"
#include "foundation/error.h"
#include "install/Installer.h"
#include "messages/Messages.h"
#include "microupdates/MicroUpdateManager.h"
#include "packages/Repository.h"
#include "progress/Progress.h"
#include "progress/ReportError.h"
#include "report/TimeReport.h"
#include "sysconf/SystemSpecificConfigurator.h"

namespace driver {

namespace {

// Acts only on releases; the addon and build callbacks do nothing.
class SelectedVersions : public BuildManager::Visitor {
 public:
  void visit(std::shared_ptr<Release> release) override {
    // Unselected releases, and releases with no product, are skipped.
    if (release && release->selected && release->prod())
      ReportError::set_product_version(release->prod()->id, release->version.getEpochVersion());
  }
  void visitAddon(const Addon*) override {}
  void visitBuild(const Build*) override {}
};

}  // namespace

void report_selected_versions(BuildManager& catalogue) {
  SelectedVersions versions;
  catalogue.accept(versions);
}

void mark_component_states(Repository& repository, ComponentManager& components,
                           SystemSpecificConfigurator* configurator, MicroUpdateManager& microUpdates) {
  // The brief package info is read before CheckInstalled is given the repository; the name list,
  // the installed check and the radio-group shrink then run in this order.
  repository.getBriefPackagesInfo();
  {
    ComponentManager::PreparePackagesList names;
    components.accept(names);
    // Without a configurator, the collected names are not used.
    if (configurator) configurator->prepareAvailablePackagesList(names.names);
  }
  {
    // Each scope ends one visitor before the next one is built.
    ComponentManager::CheckInstalled check(repository, configurator);
    components.accept(check);
  }
  {
    ComponentManager::ShriveledRadioGroupsRemover shrink(components);
    components.accept(shrink);
  }
  microUpdates.markComponentsWithMicroUpdates();
}

std::map<std::string, uint64_t> required_disk_space(const Installer& installer, const ComponentManager& components,
                                                    bool withBuildNeeds) {
  const Options& options = Options::get();
  std::map<std::string, uint64_t> required;
  // Download space counts only for a non-absolute source with a nonzero size; for example,
  // downloadSizeKb 2048 gives {target: 2048}.
  if (!SourceUrl::isAbsolutePath(options.source) && installer.downloadSizeKb != 0)
    required[options.target] = installer.downloadSizeKb;
  if (!withBuildNeeds) return required;
  // insert keeps a key that is already there: with target "/opt" at 2048 and a need of {"/opt":
  // 500}, "/opt" stays 2048 and nothing is added.
  for (const auto& need : components.requiredDiskSpaceKb()) required.insert(need);
  return required;
}

void install_and_patch(Installer& installer, BuildManager& catalogue, ComponentManager& components,
                       Repository& repository, MicroUpdateManager& microUpdates, ParamManager& params,
                       bool systemOnly) {
  // Parameters are exported and the report utility written before installing, so both are in place
  // even if the install throws.
  params.exportParams();
  ReportError::install_utility();

  const auto started = std::chrono::steady_clock::now();
  {
    TimeReport timeReport;
    // The unfinished-installation record ends only on success; a throw from install leaves it
    // begun.
    UnfinishedInstallations::begin(catalogue);
    try {
      installer.install(systemOnly);
    } catch (...) {
      timeReport.report(catalogue, &components, false);
      throw;
    }
    UnfinishedInstallations::end(catalogue);
    timeReport.report(catalogue, &components, true);
  }
  // Every package went in: a failure from here on leaves none uninstalled.
  try {
    // States are recomputed against the repository now that the packages are in, before the patch
    // records are cleaned.
    catalogue.calculateReleasesState(&repository, true);
    microUpdates.cleanInstalledMUDB(&catalogue);
    {
      TimeReport timeReport;
      // A time report is written only when installPatches reports that patches were applied.
      if (microUpdates.installPatches(&installer, &repository)) timeReport.report(catalogue, nullptr, true);
    }
  } catch (error& e) {
    e.addFlag(error::FLAG_NO_PACKAGES_LEFT);
    throw;
  }
  // `started` was taken before the install, so the logged time covers both the packages and the
  // patches.
  log_installation_time(started);
  Log(Log::LEVEL_CONSOLE, true) << Messages::getMessage("install_ok");
}

bool install_patches_only(MicroUpdateManager& microUpdates, Installer* installer, Repository* repository) {
  try {
    return microUpdates.installPatches(installer, repository);
  } catch (error& e) {
    e.addFlag(error::FLAG_NO_PACKAGES_LEFT);
    throw;
  }
}

void log_installation_time(std::chrono::steady_clock::time_point started) {
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  Log(Log::LEVEL_INFO, true) << Messages::getMessage("Kitwright") << ": installation time " << seconds << " sec.";
}

void report_run_failure(const error& e) {
  // An interrupted run, or an error flagged FLAG_EXPECTED_END, skips the report and the sending
  // but still marks Progress as failed.
  if (!wasTerminated() && !e.flags.count(error::FLAG_EXPECTED_END)) {
    ReportError::Line(-1) << "ERROR: " << std::endl << e.report() << std::endl;
    try {
      ReportError::send(e.text());
    } catch (const error& cancelled) {
      // The cancellation has reached the end of the run, whose failure stands.
      if (!isCancellation(cancelled)) throw;
      settleTermination();
    }
  }
  Progress().fail(e.report());
}

}  // namespace driver
