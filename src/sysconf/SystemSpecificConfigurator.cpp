/*
 * Enforces the configurator's order of calls. configured is set only after doConfigureSystem
 * returns, so a throw there leaves restoreSystem doing nothing unless the subclass called
 * markConfigured.
 */
#include "sysconf/SystemSpecificConfigurator.h"

#include "foundation/error.h"
#include "install/Installer.h"
#include "messages/Messages.h"

SystemSpecificConfigurator::SystemSpecificConfigurator() = default;

SystemSpecificConfigurator::~SystemSpecificConfigurator() = default;

void SystemSpecificConfigurator::configureSystem() {
  if (configured) throw internalError("SystemSpecificConfigurator.cpp", 31);
  doConfigureSystem();
  configured = true;
}

std::string SystemSpecificConfigurator::checkConfiguration() {
  if (!configured) throw internalError("SystemSpecificConfigurator.cpp", 45);
  if (!checkDone) {
    // The message is computed once and cached, even when it is empty.
    checkMessage = doCheckConfiguration();
    checkDone = true;
  }
  return checkMessage;
}

void SystemSpecificConfigurator::restoreSystem() {
  // configured stays true afterwards, so a second call restores again.
  if (configured) doRestoreSystem();
}

const Package* SystemSpecificConfigurator::getAvailablePackage(const std::string& name) {
  // Unlike the other guards, this one raises a message for the user rather than an internal error.
  if (!configured) throw error(error::CLASS_INTERNAL, 1, 1, 3) << Messages::getMessage("err_sysconf_init");
  return doGetAvailablePackage(name);
}

void SystemSpecificConfigurator::prepareAvailablePackagesList(const std::vector<std::string>&) {}

std::string SystemSpecificConfigurator::doCheckConfiguration() { return std::string(); }

void SystemSpecificConfigurator::doPrepareSystem() {}
