#include "sysconf/YumConfigurator.h"

#include "foundation/error.h"
#include "install/Installer.h"

YumConfigurator::YumConfigurator(const std::string& url, SourceManager* sources, Repository* repo)
    : sourceUrl(url), sourceManager(sources), repository(repo) {}

YumConfigurator::~YumConfigurator() = default;

void YumConfigurator::prepareYum() {}

void YumConfigurator::doReconfigureSystem() { throw KW_INTERNAL_ERROR("YumConfigurator.cpp") << " Not built."; }

std::unique_ptr<Installer> YumConfigurator::createInstaller(ComponentManager*) {
  throw KW_INTERNAL_ERROR("YumConfigurator.cpp") << " Not built.";
}

const Package* YumConfigurator::doGetAvailablePackage(const std::string&) {
  throw KW_INTERNAL_ERROR("YumConfigurator.cpp") << " Not built.";
}

void YumConfigurator::doConfigureSystem() { throw KW_INTERNAL_ERROR("YumConfigurator.cpp") << " Not built."; }

void YumConfigurator::doRestoreSystem() {}
