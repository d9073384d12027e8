/*
 * Walks the component tree through visitors. accept hands each top node to walk, which dispatches
 * by node kind to visitComponent or to a group's enter and leave calls, and recurses into
 * sub-groups. Each query and marking method defines a small local visitor that gathers a flag or
 * list during the walk; the method reads it once accept returns. setRequestForNodes and
 * getBaseComponent work on node lists directly, without visitors.
 */
#include "components/ComponentManager.h"

#include "catalogue/Build.h"
#include "common/checked_pointer.h"
#include "components/ComponentsChangeset.h"
#include "components/KwComponent.h"
#include "components/KwRadioGroup.h"
#include "components/KwSubGroup.h"
#include "foundation/Log.h"
#include "foundation/error.h"
#include "messages/Messages.h"

// noexcept(false) lets errors raised by derived visitors' destructors propagate instead of ending
// the program.
ComponentManager::Visitor::~Visitor() noexcept(false) {}
// The group hooks do nothing by default, so a visitor overrides only the ones it needs.
void ComponentManager::Visitor::enterRadioGroup(KwRadioGroup&) {}
void ComponentManager::Visitor::enterSubGroup(KwSubGroup&) {}
void ComponentManager::Visitor::leaveSubGroup(KwSubGroup&) {}
void ComponentManager::Visitor::leaveRadioGroup(KwRadioGroup&) {}

ComponentManager::ComponentManager() = default;

ComponentManager::~ComponentManager() = default;

void ComponentManager::accept(Visitor& visitor) {
  for (size_t i = 0; i < topNodes.size(); ++i) {
    const KwCompNodePtr node = topNodes[i];
    walk(visitor, node);
  }
}

void ComponentManager::walk(Visitor& visitor, const KwCompNodePtr& node) {
  // A null node, or a node of no known kind, is an internal error rather than being skipped.
  if (!node) throw KW_INTERNAL_ERROR("ComponentManager.cpp");
  if (auto* component = dynamic_cast<KwComponent*>(node.get())) {
    visitor.visitComponent(*component);
  } else if (auto* radio = dynamic_cast<KwRadioGroup*>(node.get())) {
    visitor.enterRadioGroup(*radio);
    // A visitor may drop members while it walks them; walk a copy.
    const std::vector<KwComponent*> members = radio->members;
    // Members are visited directly and never through walk, so enter and leave bracket exactly the
    // group's members.
    for (KwComponent* member : members) visitor.visitComponent(*member);
    visitor.leaveRadioGroup(*radio);
  } else if (auto* sub = dynamic_cast<KwSubGroup*>(node.get())) {
    visitor.enterSubGroup(*sub);
    for (size_t i = 0; i < sub->children.size(); ++i) {
      const KwCompNodePtr child = sub->children[i];
      walk(visitor, child);
    }
    visitor.leaveSubGroup(*sub);
  } else {
    throw KW_INTERNAL_ERROR("ComponentManager.cpp");
  }
}

bool ComponentManager::isAllInstalled() {
  struct IsAllInstalled : Visitor {
    bool result = true;
    void visitComponent(KwComponent& c) override {
      // Any component that is not INSTALLED makes the result false; an empty tree gives true.
      if (c.getInstallMode() != KwComponent::INSTALLED) result = false;
    }
  } visitor;
  accept(visitor);
  return visitor.result;
}

bool ComponentManager::isAnySelected() {
  struct IsAnySelected : Visitor {
    bool result = false;
    void visitComponent(KwComponent& c) override {
      // Both install and remove requests count; REQ_LEAVE and REQ_UNSPECIFIED do not.
      if (c.request == REQ_INSTALL || c.request == REQ_REMOVE) result = true;
    }
  } visitor;
  accept(visitor);
  return visitor.result;
}

std::vector<std::string> ComponentManager::getSelection() {
  struct Selection : Visitor {
    std::vector<std::string> names;
    void visitComponent(KwComponent& c) override {
      if (c.request == REQ_INSTALL) names.push_back(c.getFullName());
    }
  } visitor;
  accept(visitor);
  return visitor.names;
}

void ComponentManager::getCurrentChanges(ComponentsChangeset* changeset) {
  struct CurrentChanges : Visitor {
    checked_pointer<ComponentsChangeset> changes;
    explicit CurrentChanges(ComponentsChangeset* cs) : changes(cs) {}
    void visitComponent(KwComponent& c) override {
      // Components in ERROR mode stay out of the change set. The others enter only when
      // isToInstall or isToRemove holds, and install is tested first.
      if (c.getInstallMode() == KwComponent::ERROR) return;
      ComponentRequest request;
      if (c.isToInstall())
        request = REQ_INSTALL;
      else if (c.isToRemove())
        request = REQ_REMOVE;
      else
        return;
      (*changes).requests[&c] = request;
      (*changes).userRequestedNames.insert(c.name);
    }
  } visitor(changeset);
  // A missing change set is refused before the walk, as the first access would.
  (void)*visitor.changes;
  accept(visitor);
}

void ComponentManager::markAllAsRequired(const std::string& productId) {
  struct MarkAllAsRequired : Visitor {
    std::string productId;
    void visitComponent(KwComponent& c) override {
      // An empty product id matches every product.
      if (!productId.empty() && c.getProductId() != productId) return;
      c.requestInstall();
      c.markRequired();
    }
  } visitor;
  visitor.productId = productId;
  accept(visitor);
}

void ComponentManager::setRequestForNodes(nodes_t::const_iterator first, nodes_t::const_iterator last,
                                          ComponentRequest request, const std::string& productId,
                                          bool skipHidden) {
  for (auto it = first; it != last; ++it) {
    const KwCompNodePtr& node = *it;
    if (!node) throw KW_INTERNAL_ERROR("ComponentManager.cpp");
    // The product filter applies only at this level. Sub-group children are handled with an empty
    // id, so every descendant of a matching sub-group is taken.
    if (!productId.empty() && node->getProductId() != productId) continue;
    KwComponent* target = nullptr;
    if (auto* sub = dynamic_cast<KwSubGroup*>(node.get())) {
      setRequestForNodes(sub->children.begin(), sub->children.end(), request, std::string(), skipHidden);
      continue;
    } else if (auto* radio = dynamic_cast<KwRadioGroup*>(node.get())) {
      // A radio group passes the request to one member only: its selected member, or else its
      // default.
      target = radio->getSelectedOrDefault();
    } else if (auto* component = dynamic_cast<KwComponent*>(node.get())) {
      if (component->legacy) continue;
      target = component;
    } else {
      throw KW_INTERNAL_ERROR("ComponentManager.cpp");
    }
    // With skipHidden, a hidden target is skipped unless it is marked to show once installed and
    // is installed.
    if (skipHidden && target->hidden && !(target->show_installed_hidden && target->isInstalled())) continue;
    if (target->getInstallMode() == KwComponent::ERROR) continue;
    // A required component is never set to REQ_LEAVE, so leaving cannot undo a requirement;
    // install and remove still apply to it.
    if (request == REQ_LEAVE && target->required) continue;
    target->request = request;
  }
}

KwComponent* ComponentManager::getBaseComponent(const std::string& productId) {
  // An empty tree is refused with a user message. A non-empty tree with no top-level component of
  // the product is an internal error. Components inside groups are never searched.
  if (topNodes.empty()) throw error(error::CLASS_INTERNAL, 1, 1, 3) << Messages::getMessage("err_binf3_nocomps2");
  KwComponent* firstOfProduct = nullptr;
  for (const KwCompNodePtr& node : topNodes) {
    auto* component = dynamic_cast<KwComponent*>(node.get());
    if (!component || (!productId.empty() && component->getProductId() != productId)) continue;
    // A top component named "base" wins wherever it stands; otherwise the first matching component
    // is returned.
    if (component->name == "base") return component;
    if (!firstOfProduct) firstOfProduct = component;
  }
  if (!firstOfProduct) throw KW_INTERNAL_ERROR("ComponentManager.cpp");
  return firstOfProduct;
}

void ComponentManager::requireBaseComponent() {
  KwComponent* base = getBaseComponent(std::string());
  // With an empty id this is the first top component of any product; nothing is marked when its
  // build supports uninstalling.
  if (base->build->uninstallSupport) return;
  base->requestInstall();
  base->markRequired();
}

ComponentManager::SelectedCounter::SelectedCounter(const std::string& productId) : productId(productId) {}

void ComponentManager::SelectedCounter::enterRadioGroup(KwRadioGroup& group) {
  // The flag is set for every group, so members of other products' groups are not counted one by
  // one either. A group counts as one choice, selected when hasSelected holds. For example, two
  // loose components (one requested for install) plus a group with a selection give total 3 and
  // selected 2.
  inRadioGroup = true;
  if (group.getProductId() != productId) return;
  ++total;
  if (group.hasSelected()) ++selected;
}

void ComponentManager::SelectedCounter::visitComponent(KwComponent& component) {
  if (inRadioGroup || component.getProductId() != productId) return;
  ++total;
  // Only REQ_INSTALL counts as chosen; a removal request does not.
  if (component.request == REQ_INSTALL) ++selected;
}

void ComponentManager::SelectedCounter::leaveRadioGroup(KwRadioGroup&) { inRadioGroup = false; }

void ComponentManager::PreparePackagesList::visitComponent(KwComponent& component) {
  component.getKeyPackageNames(names);
}
