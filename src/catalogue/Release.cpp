#include "catalogue/Release.h"

#include "foundation/error.h"

Release::Release(const std::string& name) : name(name), version("0"), upgradeAllowedFrom("0") {}

Release::Release(const ProductPtr& product, const std::string& id, const std::string& name,
                 const std::string& codename, const std::string& versionText,
                 const std::string& upgradeAllowedFromText)
    : product(product),
      id(id),
      name(name),
      codename(codename),
      version(versionText),
      upgradeAllowedFrom(upgradeAllowedFromText) {}

Release::~Release() = default;

bool Release::isCurrent() const {
  KW_CHECK(state != NOT_CHECKED, "Release.cpp");
  return !installedVersion.empty() && Version(installedVersion) == version;
}

bool Release::isInstalledRelease() const { return isCurrent() && updateMode == UP2DATE; }

void Release::markMicroUpdateAvailable() {
  if (isInstalledRelease()) microUpdateAvailable = true;
}

void Release::markComponentUpdateAvailable() {
  if (isInstalledRelease()) componentUpdateAvailable = true;
}

void Release::addNotInstalledComponent(const std::string& componentName) {
  if (isCurrent()) notInstalledComponents.push_back(componentName);
}
