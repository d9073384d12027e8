/*
 * Carries one component's run state and answers questions about it from its install mode and its
 * own request. The state check must have set the install mode before most predicates run, since
 * getInstallMode throws while it is NOT_CHECKED. The request methods change the request and refuse
 * changes that would break a required component or touch one in error. The relation methods
 * compare this component with another of the same product and read future states from a change
 * set.
 */
#include "components/KwComponent.h"

#include <algorithm>

#include "components/ComponentsChangeset.h"
#include "components/KwRadioGroup.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/Opsys.h"
#include "foundation/error.h"
#include "messages/Messages.h"

namespace {
bool contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}
}  // namespace

KwComponent::KwComponent(const BuildPtr& build, const std::string& name, const std::string& description,
                         const std::string& environment, const std::vector<KeypackagesSet>& keypackages)
    : Component(name, description, environment, keypackages), build(build) {
  if (!build) throw KW_INTERNAL_ERROR("KwComponent.cpp");
}

KwComponent::~KwComponent() = default;

std::string KwComponent::getProductId() const { return build ? build->getRelease()->prod()->id : std::string(); }

// Removal wins over every mode; an UPGRADABLE component not requested for install shows a blank,
// like a NOT_INSTALLED one.
char KwComponent::getMark() const {
  if (request == REQ_REMOVE) return 'X';
  const InstallMode mode = getInstallMode();
  if (mode == INSTALLED) return '=';
  if (mode == ERROR) return '!';
  return request == REQ_INSTALL ? '*' : ' ';
}

KwComponent::InstallMode KwComponent::getInstallMode() const {
  if (installMode == NOT_CHECKED) throw KW_INTERNAL_ERROR("KwComponent.cpp");
  // installMode itself stays INSTALLED; only the reported mode changes while the flag is set.
  if (installMode == INSTALLED && microUpdateAvailable) return UPGRADABLE;
  return installMode;
}

std::string KwComponent::getInstallModeName() const { return getInstallModeName(getInstallMode()); }

std::string KwComponent::getInstallModeName(int mode) {
  switch (mode) {
    case NOT_INSTALLED:
      return "install";
    case UPGRADABLE:
      return "upgrade";
    case INSTALLED:
      return "up2date";
    case ERROR:
      return "error";
  }
  // Any value outside the four cases, NOT_CHECKED included, ends here.
  throw error(error::CLASS_INTERNAL, 1, 1, 3) << Messages::getMessage("err_unkn_comp_status");
}

bool KwComponent::isInstalled() const {
  const InstallMode mode = getInstallMode();
  return mode == UPGRADABLE || mode == INSTALLED;
}

// A request for install counts only when there is something to do: INSTALLED and ERROR components
// yield false.
bool KwComponent::isToInstall() const {
  if (request != REQ_INSTALL) return false;
  const InstallMode mode = getInstallMode();
  return mode == NOT_INSTALLED || mode == UPGRADABLE;
}

// brokenPresent lets a removal count for a component that reads as not installed.
bool KwComponent::isToRemove() const { return request == REQ_REMOVE && (isInstalled() || brokenPresent); }

bool KwComponent::willRemainInstalled() const { return (isInstalled() && request != REQ_REMOVE) || isToInstall(); }

bool KwComponent::willBeLatest() const {
  return isToInstall() || (getInstallMode() == INSTALLED && request != REQ_REMOVE);
}

// Any request other than install or remove, such as REQ_LEAVE, keeps the older version.
bool KwComponent::isKeptOlder() const {
  return getInstallMode() == UPGRADABLE && request != REQ_INSTALL && request != REQ_REMOVE;
}

bool KwComponent::willBeAbsent() const { return (!isInstalled() && request != REQ_INSTALL) || isToRemove(); }

std::string KwComponent::getFullName() const {
  const std::string product = getProductId();
  return product.empty() ? name : product + "/" + name;
}

bool KwComponent::isEnvironmentCompatible() const {
  return environment.empty() || isEnvironmentCompatible(environment, Opsys().environment());
}

bool KwComponent::isEnvironmentCompatible(const std::string& componentEnvironment,
                                          const std::string& systemEnvironment) {
  if (componentEnvironment.empty()) return true;
  // With no detected system environment only the one listed value passes; otherwise the two must
  // be equal and one of the two listed values.
  if (systemEnvironment.empty()) return componentEnvironment == "dedicated";
  return (systemEnvironment == "qv" || systemEnvironment == "zozoz") && componentEnvironment == systemEnvironment;
}

void KwComponent::setMicroUpdateAvailable() {
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: KwComponent::setMicroUpdateAvailable: " << name << " have microupdate";
  microUpdateAvailable = true;
  // Besides the component's own flag, the owning release is marked as well.
  build->getRelease()->markMicroUpdateAvailable();
}

void KwComponent::markDirectlySelected() {
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: Component " << name << " marked as directly selected for installation/upgrade";
  directlySelected = true;
}

void KwComponent::markRequired() {
  request = REQ_INSTALL;
  required = true;
}

bool KwComponent::conflictsWith(const KwComponent* other, ComponentsChangeset*) const {
  if (getProductId() != other->getProductId()) return false;
  return contains(conflicts, other->name) || contains(other->conflicts, name);
}

bool KwComponent::isHardwiredWithOlder(const KwComponent* other, ComponentsChangeset* changeset) const {
  if (getProductId() != other->getProductId()) return false;
  return contains(other->hardwired_with, name) &&
         ComponentsChangeset::instance(changeset)->willBeInstalledOlder(other);
}

// Three cases are checked in order: a required name that will be absent, a hardwired partner kept
// older, and a member of a required radio group that has no selection. In the last case the member
// is needed if it is installed but held for removal, or if it is the group's default; anything
// else is false.
bool KwComponent::needs(const KwComponent* other, ComponentsChangeset* changeset) const {
  if (getProductId() != other->getProductId()) return false;
  ComponentsChangeset* cs = ComponentsChangeset::instance(changeset);
  if (contains(requires, other->name) && cs->willBeNotInstalled(other)) return true;
  if (contains(other->hardwired_with, name) && cs->willBeInstalledOlder(other)) return true;
  const KwRadioGroup* group = other->radioGroup.get();
  if (group && contains(requires, group->name) && !group->hasSelected(cs))
    return (other->isInstalled() && cs->getRequest(other) == REQ_REMOVE) || group->defaultName == other->name;
  return false;
}

void KwComponent::getKeyPackageNames(std::vector<std::string>& names) const {
  for (const KeypackagesSet& set : keypackages) {
    names.insert(names.end(), set.negative.begin(), set.negative.end());
    names.insert(names.end(), set.positive.begin(), set.positive.end());
  }
}

// Returns the mode read before the request is set; ERROR throws and leaves the request unchanged.
KwComponent::InstallMode KwComponent::requestInstall() {
  const InstallMode mode = getInstallMode();
  if (mode == ERROR)
    throw error(error::CLASS_REPOSITORY, 1, 1, 2) << formatMessage("err_comp_notavail") % getFullName();
  request = REQ_INSTALL;
  return mode;
}

void KwComponent::requestLeave() {
  // Refused only when leaving would keep a required component absent; a required one already
  // installed may be left.
  if (required && !isInstalled() && request == REQ_INSTALL)
    throw error(error::CLASS_USER, 1, 1, 1) << formatMessage("err_comp_required") % getFullName();
  request = REQ_LEAVE;
}

void KwComponent::requestRemove() {
  if (getInstallMode() == ERROR)
    throw error(error::CLASS_REPOSITORY, 1, 1, 2) << formatMessage("err_comp_notavail") % getFullName();
  // A repeated removal request passes, since the check skips a component already at REQ_REMOVE.
  if (required && isInstalled() && request != REQ_REMOVE)
    throw error(error::CLASS_USER, 1, 1, 1) << formatMessage("err_comprem_required") % getFullName();
  request = REQ_REMOVE;
}

const std::string& KwComponent::getLocalVersion() const {
  if (installMode == NOT_CHECKED) throw internalError("KwComponent", 177);
  return installedVersion;
}

const std::string& KwComponent::getServerVersion() const {
  if (installMode == NOT_CHECKED) throw internalError("KwComponent", 183);
  return availableVersion;
}
