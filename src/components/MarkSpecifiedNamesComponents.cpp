/*
 * Puts a leave, install or remove request on the components and radio groups that the caller
 * names, crossing each name off as it is matched. take consumes a name only when the node belongs
 * to productId, if one is set, so each name matches at most one node. Names left over are warned
 * about when the marker is destroyed.
 */
#include "components/ComponentManager.h"
#include "components/KwComponent.h"
#include "components/KwRadioGroup.h"
#include "foundation/Log.h"
#include "foundation/error.h"

ComponentManager::MarkSpecifiedNamesComponents::MarkSpecifiedNamesComponents(ComponentManager& manager,
                                                                             const std::string& productId,
                                                                             const std::vector<std::string>& names,
                                                                             ComponentRequest request)
    : manager(manager), productId(productId), request(request), names(names.begin(), names.end()) {}

// noexcept(false) lets an exception thrown while logging leave the destructor instead of ending
// the program.
ComponentManager::MarkSpecifiedNamesComponents::~MarkSpecifiedNamesComponents() noexcept(false) {
  if (names.empty()) return;
  Log log(2, true);
  if (productId.empty())
    log << "Warning: following component(s) not found: ";
  else
    log << "Warning: following component(s) not found in product " << productId << ": ";
  for (const std::string& name : names) log << " '" << name << "'";
}

bool ComponentManager::MarkSpecifiedNamesComponents::take(const KwCompNode& node, const std::string& name) {
  const auto it = names.find(name);
  if (it == names.end()) return false;
  // A name held by a node of another product stays in the set for a later match.
  if (!productId.empty() && node.getProductId() != productId) return false;
  names.erase(it);
  return true;
}

void ComponentManager::MarkSpecifiedNamesComponents::visitComponent(KwComponent& component) {
  if (!take(component, component.name)) return;
  if (component.getInstallMode() == KwComponent::ERROR) {
    Log(Log::LEVEL_INFO, true) << " skip component " << component.name << ": not available";
    return;
  }
  switch (request) {
    case REQ_LEAVE:
      component.requestLeave();
      break;
    case REQ_INSTALL:
      component.markDirectlySelected();
      // An already installed component is marked as directly chosen and then left as it is, not
      // installed again.
      if (component.getInstallMode() == KwComponent::INSTALLED)
        component.requestLeave();
      else
        component.requestInstall();
      break;
    case REQ_REMOVE:
      // A remove request on a component that is absent and not present in a broken state becomes a
      // leave.
      if (component.getInstallMode() == KwComponent::NOT_INSTALLED && !component.brokenPresent)
        component.requestLeave();
      else
        component.requestRemove();
      break;
    default:
      throw error(error::CLASS_INTERNAL, 1, 1, 3);
  }
}

void ComponentManager::MarkSpecifiedNamesComponents::enterRadioGroup(KwRadioGroup& group) {
  if (!take(group, group.name)) return;
  KwComponent* member = nullptr;
  // A group that already has a selection is not touched on install; otherwise its default member
  // is requested. On remove, the selected member is removed. A member in ERROR mode gets no
  // request either way.
  if (request == REQ_INSTALL && !group.hasSelected()) {
    member = group.getSelectedOrDefault();
    if (member->getInstallMode() != KwComponent::ERROR) member->requestInstall();
  } else if (request == REQ_REMOVE && group.hasSelected()) {
    member = group.getSelectedOrDefault();
    if (member->getInstallMode() != KwComponent::ERROR) member->requestRemove();
  }
}
