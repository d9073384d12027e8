/*
 * Collects upgradable non-legacy components, optionally only those in the given classes, as
 * install requests in a change set of its own, then has the manager resolve and apply that set.
 */
#include "components/ComponentManager.h"
#include "components/ComponentsChangeset.h"
#include "components/KwComponent.h"

ComponentManager::MarkComponentsForUpgrade::MarkComponentsForUpgrade(const std::vector<std::string>& classNames)
    : classNames(classNames), changeset(new ComponentsChangeset) {}

ComponentManager::MarkComponentsForUpgrade::~MarkComponentsForUpgrade() = default;

void ComponentManager::MarkComponentsForUpgrade::visitComponent(KwComponent& component) {
  if (component.legacy || component.getInstallMode() != KwComponent::UPGRADABLE) return;
  // An empty class list takes every upgradable component; otherwise one matching class is enough.
  bool listed = classNames.empty();
  for (const std::string& name : classNames) listed = listed || component.classes.count(name) > 0;
  if (listed) changeset->requests[&component] = REQ_INSTALL;
}

void ComponentManager::MarkComponentsForUpgrade::apply(ComponentManager& manager) {
  manager.resolveAndApply(*changeset);
}
