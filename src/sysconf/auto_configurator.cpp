/*
 * Keeps one SystemSpecificConfigurator at a time, never null, and calls its restoreSystem when it
 * is dropped, by reset or by destruction, if restoring was asked for.
 */
#include "sysconf/auto_configurator.h"

#include "foundation/Log.h"
#include "foundation/TerminationRequest.h"
#include "foundation/error.h"
#include "install/Installer.h"

void auto_configurator::DummyConfigurator::doReconfigureSystem() {}

std::unique_ptr<Installer> auto_configurator::DummyConfigurator::createInstaller(ComponentManager*) {
  return nullptr;
}

const Package* auto_configurator::DummyConfigurator::doGetAvailablePackage(const std::string&) { return nullptr; }

void auto_configurator::DummyConfigurator::doConfigureSystem() {}

void auto_configurator::DummyConfigurator::doRestoreSystem() {}

auto_configurator::auto_configurator(std::unique_ptr<SystemSpecificConfigurator> held, bool restore)
    : configurator(held ? std::move(held) : std::make_unique<DummyConfigurator>()), restoreOnRelease(restore) {}

auto_configurator::~auto_configurator() {
  if (!configurator || !restoreOnRelease) return;
  // Put back whole, whatever cancellation is on its way.
  TerminationCleanup cleanup;
  // A destructor must not throw, so every failure is logged at info level and dropped.
  try {
    configurator->restoreSystem();
  } catch (const error& e) {
    Log(Log::LEVEL_INFO, true) << "Restoring the package manager's configuration failed: " << e.text();
  } catch (const std::exception& e) {
    Log(Log::LEVEL_INFO, true) << "Restoring the package manager's configuration failed: " << e.what();
  } catch (...) {
    Log(Log::LEVEL_INFO, true) << "Restoring the package manager's configuration failed.";
  }
}

void auto_configurator::reset(std::unique_ptr<SystemSpecificConfigurator> next) {
  // Releasing this second owner keeps next from deleting the still-held configurator when next
  // goes out of scope.
  if (next && next.get() == configurator.get()) {
    next.release();  // already ours
    return;
  }
  if (configurator && restoreOnRelease) {
    TerminationCleanup cleanup;
    // If this throws, the move below never happens: the old configurator stays and next deletes
    // the new one.
    configurator->restoreSystem();
  }
  if (!next) next = std::make_unique<DummyConfigurator>();
  configurator = std::move(next);
}
