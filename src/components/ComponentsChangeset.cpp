/*
 * Answers, for each component, what its state will be after a planned change. A request held in
 * the map for that component wins, and a component not held falls back on its own request through
 * the matching KwComponent predicate. Name lists come from the held requests, sorted by name, and
 * the user-requested names are subtracted from them to give the implicit changes.
 */
#include "components/ComponentsChangeset.h"

#include <algorithm>
#include <iterator>

#include "components/KwComponent.h"
#include "foundation/error.h"

ComponentsChangeset::ComponentsChangeset() = default;

ComponentsChangeset::~ComponentsChangeset() = default;

// A null argument yields one function-local static change set shared by every such caller; a
// non-null one is returned unchanged.
ComponentsChangeset* ComponentsChangeset::instance(ComponentsChangeset* changeset) {
  if (changeset) return changeset;
  static ComponentsChangeset processWide;
  return &processWide;
}

ComponentRequest ComponentsChangeset::getRequest(const KwComponent* component) const {
  const auto it = requests.find(component);
  return it == requests.end() ? REQ_UNSPECIFIED : it->second;
}

// A held REQ_INSTALL counts unless the mode is ERROR, a held REQ_LEAVE keeps the current installed
// state, and any other held request reads as not installed.
bool ComponentsChangeset::willBeInstalled(const KwComponent* component) const {
  KW_CHECK(component, "ComponentsChangeset.cpp");
  const auto it = requests.find(component);
  if (it == requests.end()) return component->willRemainInstalled();
  switch (it->second) {
    case REQ_INSTALL:
      return component->getInstallMode() != KwComponent::ERROR;
    case REQ_LEAVE:
      return component->isInstalled();
    default:
      return false;
  }
}

bool ComponentsChangeset::willBeInstalledNew(const KwComponent* component) const {
  KW_CHECK(component, "ComponentsChangeset.cpp");
  const auto it = requests.find(component);
  if (it == requests.end()) return component->willBeLatest();
  switch (it->second) {
    case REQ_INSTALL:
      return component->getInstallMode() != KwComponent::ERROR;
    // Leaving counts as newest only for INSTALLED; an UPGRADABLE component left alone stays older.
    case REQ_LEAVE:
      return component->getInstallMode() == KwComponent::INSTALLED;
    default:
      return false;
  }
}

bool ComponentsChangeset::willBeInstalledOlder(const KwComponent* component) const {
  KW_CHECK(component, "ComponentsChangeset.cpp");
  const auto it = requests.find(component);
  if (it == requests.end()) return component->isKeptOlder();
  // Only leaving an UPGRADABLE component keeps an older version; a held install or removal never
  // does.
  return it->second == REQ_LEAVE && component->getInstallMode() == KwComponent::UPGRADABLE;
}

bool ComponentsChangeset::willBeNotInstalled(const KwComponent* component) const {
  KW_CHECK(component, "ComponentsChangeset.cpp");
  const auto it = requests.find(component);
  if (it == requests.end()) return component->willBeAbsent();
  switch (it->second) {
    case REQ_LEAVE:
      return !component->isInstalled();
    case REQ_REMOVE:
      return true;
    default:
      return false;
  }
}

bool ComponentsChangeset::isUserRequested(const KwComponent* component) const {
  return component && userRequestedNames.count(component->name) > 0;
}

bool ComponentsChangeset::isConflicting(const KwComponent* component) const {
  return component && conflictingNames.count(component->name) > 0;
}

// The map walks in creation order; sorting by name afterwards is what lets set_difference run
// against the name-ordered std::set.
std::vector<std::string> ComponentsChangeset::getNames(ComponentRequest request) const {
  std::vector<std::string> names;
  for (const auto& entry : requests)
    if (entry.second == request) names.push_back(entry.first->name);
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> ComponentsChangeset::getImplicitNames(ComponentRequest request) const {
  const std::vector<std::string> names = getNames(request);
  std::vector<std::string> implicit;
  // Duplicates subtract one for one: names {a, a, b} less user names {a} leaves {a, b}.
  std::set_difference(names.begin(), names.end(), userRequestedNames.begin(), userRequestedNames.end(),
                      std::back_inserter(implicit));
  return implicit;
}

bool ComponentsChangeset::hasImplicitChanges() const {
  return !getImplicitRemoveNames().empty() || !getImplicitInstallNames().empty() ||
         !getImplicitLeaveNames().empty();
}

// User requests match by name, so a held removal is excluded when the user asked for its name;
// results follow creation order.
std::vector<const KwComponent*> ComponentsChangeset::getDeniedImplicitRemovals() const {
  std::vector<const KwComponent*> denied;
  for (const auto& entry : requests)
    if (entry.second == REQ_REMOVE && entry.first->deny_implicit_removal && !isUserRequested(entry.first))
      denied.push_back(entry.first);
  return denied;
}
