#include "sysconf/DebianAPTConfigurator.h"

#include "foundation/error.h"
#include "install/Installer.h"

DebianAPTConfigurator::DebianAPTConfigurator(const std::string& url, SourceManager* sources, Repository* repo)
    : sourceManager(sources), sourceUrl(url), repository(repo) {}

DebianAPTConfigurator::~DebianAPTConfigurator() = default;

void DebianAPTConfigurator::doReconfigureSystem() {}

void DebianAPTConfigurator::prepareAvailablePackagesList(const std::vector<std::string>&) {}

std::unique_ptr<Installer> DebianAPTConfigurator::createInstaller(ComponentManager*) { return nullptr; }

std::string DebianAPTConfigurator::getSourceLine(const std::string&, const std::string&, const std::string&) const {
  throw KW_INTERNAL_ERROR("DebianAPTConfigurator.cpp") << " Not built.";
}

const Package* DebianAPTConfigurator::doGetAvailablePackage(const std::string&) { return nullptr; }

void DebianAPTConfigurator::doConfigureSystem() {}

void DebianAPTConfigurator::doRestoreSystem() {}
