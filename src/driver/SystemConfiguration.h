#pragma once
// The run's package-manager configurator and the holder that puts the
// package manager's configuration back when the run ends.

#include <memory>
#include <string>

#include "sysconf/SystemSpecificConfigurator.h"

class ComponentManager;
class Installer;
class Repository;
class SourceManager;

namespace driver {

// Owns the run's configurator; unless told otherwise, restores the system
// when it lets the configurator go.  A null configurator is replaced by one
// that configures nothing.
class ConfiguratorHolder {
 public:
  ConfiguratorHolder(std::unique_ptr<SystemSpecificConfigurator> configurator, bool restoreOnRelease);
  ~ConfiguratorHolder();
  ConfiguratorHolder(const ConfiguratorHolder&) = delete;
  ConfiguratorHolder& operator=(const ConfiguratorHolder&) = delete;
  SystemSpecificConfigurator& configurator() { return *configurator_; }

 private:
  std::unique_ptr<SystemSpecificConfigurator> configurator_;
  bool restoreOnRelease_;
};

// The configurator for the run's system and selection, or null.
std::unique_ptr<SystemSpecificConfigurator> create_system_configurator(Repository* repository,
                                                                       const std::string& source,
                                                                       ComponentManager* components,
                                                                       SourceManager* sources);
// The installer the configurator offers, or null.
std::unique_ptr<Installer> configuratorInstaller(SystemSpecificConfigurator& configurator,
                                                 ComponentManager* components);
// The configurator's judgement of the package manager ("" when usable).
std::string configuratorCheckMessage(SystemSpecificConfigurator& configurator);

}  // namespace driver
