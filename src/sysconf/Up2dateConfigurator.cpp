#include "sysconf/Up2dateConfigurator.h"

#include "foundation/error.h"
#include "install/Installer.h"

Up2dateConfigurator::Up2dateConfigurator(const std::string& url, SourceManager* sources, Repository* repo)
    : sourceUrl(url), sourceManager(sources), repository(repo) {}

Up2dateConfigurator::~Up2dateConfigurator() = default;

void Up2dateConfigurator::doReconfigureSystem() {
  throw KW_INTERNAL_ERROR("Up2dateConfigurator.cpp") << " Not built.";
}

std::unique_ptr<Installer> Up2dateConfigurator::createInstaller(ComponentManager*) {
  throw KW_INTERNAL_ERROR("Up2dateConfigurator.cpp") << " Not built.";
}

const Package* Up2dateConfigurator::doGetAvailablePackage(const std::string&) { return nullptr; }

void Up2dateConfigurator::doConfigureSystem() {
  throw KW_INTERNAL_ERROR("Up2dateConfigurator.cpp") << " Not built.";
}

void Up2dateConfigurator::doRestoreSystem() {}
