#pragma once
// Steps that the command-line run and the wizard take alike on their way from
// the loaded builds to the installed packages and patches.

#include <chrono>
#include <cstdint>
#include <map>
#include <string>

class BuildManager;
class ComponentManager;
class Installer;
class MicroUpdateManager;
class ParamManager;
class Repository;
class SystemSpecificConfigurator;
class error;

namespace driver {

// Gives the error report the product and version of every selected release.
void report_selected_versions(BuildManager& catalogue);

// Reads the installed states into the loaded tree: the versions the package
// manager offers for the tree's packages, each component's installation state,
// radio groups without members dropped, and the components with patches.
void mark_component_states(Repository& repository, ComponentManager& components,
                           SystemSpecificConfigurator* configurator, MicroUpdateManager& microUpdates);

// The space (KiB) per directory the installation needs: the download
// directory for a network source, and with `withBuildNeeds` the builds'
// own directories (entries already there kept).
std::map<std::string, uint64_t> required_disk_space(const Installer& installer, const ComponentManager& components,
                                                    bool withBuildNeeds);

// The installation of the resolved list and the patches after it: settings
// exported, the error-report utility written, the packages installed (an
// action record with status 0 when that fails, 1 when it succeeds), the
// release states recomputed, the installed releases' patch records, the
// patches (an action record when some were applied), the installation time
// and "install_ok" logged.
void install_and_patch(Installer& installer, BuildManager& catalogue, ComponentManager& components,
                       Repository& repository, MicroUpdateManager& microUpdates, ParamManager& params,
                       bool systemOnly);

// The due patches of a run that installs no package (installPatches); its
// failure leaves no package uninstalled and says so (FLAG_NO_PACKAGES_LEFT).
bool install_patches_only(MicroUpdateManager& microUpdates, Installer* installer, Repository* repository);

// Logs the run time since `started` at level 2.
void log_installation_time(std::chrono::steady_clock::time_point started);

// A failed work mode: the error report (unless the run was interrupted or the
// error ends it as expected, flag 1) and the failed status.
void report_run_failure(const error& e);

}  // namespace driver
