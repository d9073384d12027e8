#include "sysconf/SystemSpecificConfigurator.h"

#include "foundation/error.h"
#include "messages/Messages.h"

SystemSpecificConfigurator::SystemSpecificConfigurator() = default;

SystemSpecificConfigurator::~SystemSpecificConfigurator() = default;

void SystemSpecificConfigurator::configureSystem() {
  KW_CHECK(!configured, "SystemSpecificConfigurator.cpp");
  doConfigureSystem();
  configured = true;
}

void SystemSpecificConfigurator::doReconfigureSystem() {}

void SystemSpecificConfigurator::prepareAvailablePackagesList(const std::vector<std::string>&) {}

const Package* SystemSpecificConfigurator::getAvailablePackage(const std::string& name) {
  if (!configured) throw error(3, 1, 1, 3) << Messages::getMessage("err_sysconf_init");
  return doGetAvailablePackage(name);
}
