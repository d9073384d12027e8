#include "driver/SystemConfiguration.h"

#include "install/Installer.h"

namespace driver {

namespace {

// Configures nothing and offers no package.
class NoConfigurator : public SystemSpecificConfigurator {
 protected:
  void doConfigureSystem() override {}
  const Package* doGetAvailablePackage(const std::string&) override { return nullptr; }
};

}  // namespace

ConfiguratorHolder::ConfiguratorHolder(std::unique_ptr<SystemSpecificConfigurator> configurator,
                                       bool restoreOnRelease)
    : configurator_(configurator ? std::move(configurator) : std::make_unique<NoConfigurator>()),
      restoreOnRelease_(restoreOnRelease) {}

ConfiguratorHolder::~ConfiguratorHolder() = default;

std::unique_ptr<SystemSpecificConfigurator> create_system_configurator(Repository*, const std::string&,
                                                                       ComponentManager*, SourceManager*) {
  return nullptr;
}

std::unique_ptr<Installer> configuratorInstaller(SystemSpecificConfigurator&, ComponentManager*) { return nullptr; }

std::string configuratorCheckMessage(SystemSpecificConfigurator&) { return ""; }

}  // namespace driver
