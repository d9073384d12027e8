#include "catalogue/Release.h"

#include <algorithm>

#include "catalogue/Build.h"
#include "components/Message.h"
#include "driver/Options.h"
#include "foundation/Log.h"
#include "foundation/Opsys.h"
#include "foundation/error.h"
#include "packages/Package.h"
#include "packages/Repository.h"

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
  if (state == NOT_CHECKED)
    throw error(error::CLASS_INTERNAL, 1, 1, 3) << "release " << name << " installation state not checked yet";
}

bool Release::isCurrent() const {
  checkStateKnown();
  return !installedVersion.empty() && Version(installedVersion) == version;
}

bool Release::isActual() const {
  checkStateKnown();
  return state == ACTUAL;
}

std::string Release::modeName(bool kind) const {
  switch (updateMode) {
    case NOT_CALCULATED:
      throw error(error::CLASS_INTERNAL, 1, 1, 3) << "release " << name << ": update mode is not calculated.";
    case INSTALL:
      return "install";
    case UPDATE:
      return kind ? "upgrade" : "update";
    case UPGRADE:
      return "upgrade";
    case UP2DATE:
      return componentUpdateAvailable || microUpdateAvailable ? "update" : "up2date";
  }
  throw error(error::CLASS_INTERNAL, 1, 1, 3)
      << "release " << name << ": update mode have invalid value: " << static_cast<int>(updateMode);
}

std::string Release::getUpdateModeName() const { return modeName(false); }

std::string Release::getUpdateKind() const { return modeName(true); }

Release::UpdateMode Release::getUpdateMode() const {
  if (!isActual()) throw KW_INTERNAL_ERROR("Release.cpp");
  return updateMode;
}

namespace {

// The packages of a key name that tell the product's installed version: an
// installed one, and one that came with a build or an update when the
// system's package database has that very version installed.  The states are
// computed again after an installation, while the builds' packages are still
// in the repository and only the rpm installer marks what it installed; a key
// package that was loaded but not installed must not make the product read as
// installed.  After a change (afterChange) the repository's installed packages
// are those read before it: one that the change removed must not make the
// product read as installed either, so they are checked against the database
// too.  The database is asked once per name, and only when a package of that
// name needs it.
class InstalledKeyPackage : public Package::Predicate {
 public:
  InstalledKeyPackage(Repository& repository, const std::string& name, bool afterChange)
      : repository(repository), name(name), afterChange(afterChange) {}

  bool accepts(const Package& package) const override {
    switch (package.getType()) {
      case Package::TYPE_SYSTEM:
        if (!afterChange) return true;
        break;
      case Package::TYPE_DUMMY:
      case Package::TYPE_REMOVED:
        return false;
      default:
        break;
    }
    if (!asked) {
      installed = repository.getPkgVersionFromSystemDirectly(name);
      asked = true;
    }
    const Version* version = package.getVersion();
    if (installed.empty() || !version) return false;
    if (installed == version->version || installed == version->getEpochVersion()) return true;
    // The database answers a deb's version up to its first '-': an upstream
    // version that holds one still names the same package.
    return package.getType() == Package::TYPE_SYSTEM &&
           (version->version.rfind(installed + "-", 0) == 0 || version->getEpochVersion().rfind(installed + "-", 0) == 0);
  }

 private:
  Repository& repository;
  const std::string name;
  const bool afterChange;
  mutable bool asked = false;
  mutable std::string installed;
};

}  // namespace

std::string Release::calculate_current_release(Repository* repository, bool afterChange) const {
  KW_CHECK(repository && product && !product->keypackages().empty() && !product->keypackages().front().empty(),
           "Release.cpp");
  for (const Product::keypackages_group_t& group : product->keypackages()) {
    for (const std::string& name : group) {
      if (const Package* package = repository->findLatestPackage(name, InstalledKeyPackage(*repository, name, afterChange)))
        if (package->getVersion()) return package->getVersion()->getEpochVersion();
    }
  }
  return "";
}

void Release::calculateState(Repository* repository, bool afterChange) {
  installedVersion = calculate_current_release(repository, afterChange);
  if (!installedVersion.empty()) {
    const Version installed(installedVersion);
    if (version < installed) {
      Log(Log::LEVEL_DEBUG, true) << "Release " << id << " too old: " << installedVersion << " is installed.";
      state = NOT_ACTUAL;
      return;
    }
    if (installed < upgradeAllowedFrom) {
      Log(Log::LEVEL_INFO, true) << "Release " << id << " not fit because too new: "
                                 << "upgrade are allowed only begins from " << upgradeAllowedFrom << " version";
      state = NOT_ACTUAL;
      return;
    }
  }
  const Opsys os;
  bool anyBuild = false;
  for (const auto& build : builds) {
    if (build->isCompatible(os)) {
      anyBuild = true;
      break;
    }
  }
  if (!anyBuild) {
    Log(Log::LEVEL_INFO, true) << "Release " << id << " contains no any build for this OS";
    state = NOT_ACTUAL;
    return;
  }
  Log(Log::LEVEL_INFO, true) << "Release " << id << " is actual";
  state = ACTUAL;
  if (installedVersion.empty()) {
    updateMode = INSTALL;
    Log(Log::LEVEL_INFO, true) << "Release " << id << " no previously installed";
  } else if (isCurrent()) {
    updateMode = UP2DATE;
    Log(Log::LEVEL_INFO, true) << "Release " << id << " is currently installed";
  } else {
    updateMode = UPDATE;
  }
}

std::string Release::getCaution() const { return isCurrent() ? std::string() : caution; }

std::string Release::getTierLabel() const {
  if (isCurrent()) return "currently installed";
  if (!tierLabel.empty()) return tierLabel;
  return tiers.join();
}

std::string Release::getDetailsText() const {
  std::string text = detailsUrl;
  Message::resolveReferences(text);
  return text;
}

bool Release::isVisibleFor(int context) const {
  if (isCurrent()) return true;
  const Options& options = Options::get();
  const bool filterOn = !options.releaseTiers.empty() && options.queryCommand != Options::QC_ALL_RELEASES;
  if ((hideTags & context & HIDE_ALL) == 0) return true;
  const bool hidden = (tiers.getNames().empty() && (hideTags & HIDE_AUTOASSIGNED)) ||
                      (!filterOn && (hideTags & HIDE_NONFILTERED)) || (filterOn && (hideTags & HIDE_FILTERED));
  return !hidden;
}

int Release::getUpdatesAvailability() const {
  if (componentUpdateAvailable) return 2;
  if (microUpdateAvailable) return 1;
  return 0;
}

std::shared_ptr<Build> Release::SelectBestBuild(const Opsys& os) const {
  Log(Log::LEVEL_DEBUG, true) << "Select best build of " << id << " for current OS";
  std::shared_ptr<Build> build = builds.getBestBuild(os);
  if (build)
    Log(Log::LEVEL_INFO, true) << "The SelectBestBuild function has selected the build " << build->config
                               << " for installation.";
  return build;
}

bool Release::hasUsableBuildFor(const Opsys& os) const {
  const std::shared_ptr<Build> build = SelectBestBuild(os);
  return build && !build->deprecated;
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
