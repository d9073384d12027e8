/*
 * Keeps the run's package-manager configurator and, when the holder is destroyed, restores the
 * system through it; the two free functions only forward to the configurator.
 */
#include "driver/SystemConfiguration.h"

#include "foundation/Log.h"
#include "foundation/error.h"
#include "install/Installer.h"
#include "sysconf/auto_configurator.h"

namespace driver {

ConfiguratorHolder::ConfiguratorHolder(std::unique_ptr<SystemSpecificConfigurator> configurator,
                                       bool restoreOnRelease)
    : configurator_(configurator ? std::move(configurator) : std::make_unique<auto_configurator::DummyConfigurator>()),
      restoreOnRelease_(restoreOnRelease) {}

ConfiguratorHolder::~ConfiguratorHolder() {
  if (!restoreOnRelease_) return;
  // The destructor must not throw: an error from restoreSystem is logged at level 2 and any other
  // exception is swallowed.
  try {
    configurator_->restoreSystem();
  } catch (const error& e) {
    Log(2, true) << "Restoring the package manager's configuration failed: " << e.text();
  } catch (...) {
  }
}

std::unique_ptr<Installer> configuratorInstaller(SystemSpecificConfigurator& configurator,
                                                 ComponentManager* components) {
  return configurator.createInstaller(components);
}

std::string configuratorCheckMessage(SystemSpecificConfigurator& configurator) {
  return configurator.checkConfiguration();
}

}  // namespace driver
