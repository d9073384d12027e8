/*
 * Drives up2date for a run. Construction takes back a leftover source list. Configuring runs the
 * configure script and then appends the product's lines behind a backup; restoring or
 * reconfiguring puts that backup back.
 */
#include "sysconf/Up2dateConfigurator.h"

#include "driver/Options.h"
#include "foundation/Log.h"
#include "foundation/Opsys.h"
#include "foundation/error.h"
#include "install/InstallUp2date.h"
#include "messages/Messages.h"
#include "packages/SourceManager.h"
#include "sysconf/Up2dateConfigureScript.h"

Up2dateConfigurator::Up2dateConfigurator(const std::string& url, SourceManager* sources, Repository* repo)
    : sourceUrl(url), sourceManager(sources), repository(repo) {
  restoreSources();
}

Up2dateConfigurator::~Up2dateConfigurator() = default;

void Up2dateConfigurator::restoreSources() { Up2dateSourceList::takeBackLeftover(); }

void Up2dateConfigurator::runConfigureScript() {
  // An environment of "qv" counts as a container, where the dummy SELinux packages are not
  // skipped.
  Up2dateConfigureScript::run(Opsys().environment() == "qv", Options::get().debug);
}

void Up2dateConfigurator::doConfigureSystem() {
  try {
    runConfigureScript();
    try {
      // This runs after the script, so a failing script leaves the list untouched.
      sourceList.backupAndAppend(Up2dateSourceList::linesOf(sourceUrl, *sourceManager));
    } catch (...) {
      // Not configured, so the holder will not restore: put the list back
      // now rather than leave it half appended.
      try {
        sourceList.restore();
      } catch (const error& e) {
        Log(Log::LEVEL_NOTABLE, true) << "Can't restore up2date's sources: " << e.text();
      }
      throw;
    }
  } catch (error& e) {
    // Only an error gets the configure-failure line; other exceptions pass through unchanged.
    e.addLine(error::CLASS_SYSTEM, 1, 1, 2) << Messages::getMessage("err_up2date_configure_failed");
    throw;
  }
}

void Up2dateConfigurator::doRestoreSystem() { sourceList.restore(); }

void Up2dateConfigurator::doReconfigureSystem() {
  // If the new configuration fails, the inner handler in doConfigureSystem has already put the
  // list back.
  sourceList.restore();
  doConfigureSystem();
}

std::unique_ptr<Installer> Up2dateConfigurator::createInstaller(ComponentManager* componentManager) {
  return std::make_unique<InstallUp2date>(repository, componentManager, this);
}

const Package* Up2dateConfigurator::doGetAvailablePackage(const std::string&) { return nullptr; }
