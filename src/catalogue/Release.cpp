#include "catalogue/Release.h"

#include <algorithm>

#include "catalogue/Build.h"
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

void Release::addBuild(const std::shared_ptr<Build>& build) { builds.push_back(build); }

bool Release::isIncompatibleWith(const Release& other) const {
  if (!product || !other.product) return false;
  const std::vector<std::string>& ids = product->incompatibleWith;
  return std::find(ids.begin(), ids.end(), other.product->id) != ids.end();
}

void Release::checkStateKnown() const {
  if (state == NOT_CHECKED) throw error(3, 1, 1, 3) << "release " << name << " installation state not checked yet";
}

bool Release::isCurrent() const {
  checkStateKnown();
  return !installedVersion.empty() && Version(installedVersion) == version;
}

bool Release::isActual() const {
  checkStateKnown();
  return state == ACTUAL;
}

std::string Release::getUpdateModeName() const {
  switch (updateMode) {
    case NOT_CALCULATED:
      throw error(3, 1, 1, 3) << "release " << name << ": update mode is not calculated.";
    case INSTALL:
      return "install";
    case UPDATE:
      return "update";
    case UPGRADE:
      return "upgrade";
    case UP2DATE:
      return componentUpdateAvailable || microUpdateAvailable ? "update" : "up2date";
  }
  throw error(3, 1, 1, 3) << "release " << name << ": update mode have invalid value: "
                          << static_cast<int>(updateMode);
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
