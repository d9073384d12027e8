#pragma once
// The choice of the run's package-manager configurator: up2date on old
// registered Red Hat servers, yum on the Red Hat family where the product's
// repositories carry yum metadata (or yum is asked for), APT under a Debian
// base component, none otherwise.

#include <functional>
#include <memory>
#include <optional>
#include <string>

class ComponentManager;
class Repository;
class SourceManager;
class SystemSpecificConfigurator;
class YumConfigurator;

namespace driver {

// A new configurator owned by the caller, or null.  sourceUrl is the run's
// catalogue source location.  Passes on the errors of the base component
// look-up and of a second failed yum preparation.
std::unique_ptr<SystemSpecificConfigurator> create_system_configurator(Repository* repository,
                                                                       const std::string& sourceUrl,
                                                                       ComponentManager* componentManager,
                                                                       SourceManager* sourceManager);

// The configurator's check message kept for the whole process (the
// wizard's warning); the factory forgets it when the run's configuration
// signature changes.
std::optional<std::string>& kept_sysconf_warning();

// The six-character signature of the last factory call ("" before the first).
const std::string& last_configuration_signature();

// Removes what a killed run left of its package-manager configuration (the
// APT list and login files, the yum repository file, up2date's sources),
// for every package manager; the product keys stay.  Called once the run
// holds the installer lock, before anything else.  Never raises.
void remove_leftover_configuration();

// Runs the yum preparation on a new yum configurator; tests replace it.
extern std::function<void(YumConfigurator&)> yum_preparation;

}  // namespace driver
