// What a component needs, directly or through the components it needs, and
// the visitors that request it for the selected or required components.

#include <map>
#include <string>
#include <vector>

#include "components/ComponentManager.h"
#include "components/KwComponent.h"
#include "foundation/Log.h"

namespace {

// Must be passed to accept before collect. Visiting sorts every component except the target and
// INSTALLED ones into those the target needs directly and candidates flagged as still unclaimed.
class ComponentsForCheckWith : public ComponentManager::Visitor {
 public:
  explicit ComponentsForCheckWith(KwComponent* target) : target(target) {}

  void visitComponent(KwComponent& component) override {
    if (&component == target || component.getInstallMode() == KwComponent::INSTALLED) return;
    if (target->needs(&component))
      needed.push_back(&component);
    else
      candidates[&component] = true;
  }

  std::vector<std::string> collect() {
    std::vector<std::string> names;
    // Indexes rather than iterates, since the loop appends to needed. Each appended candidate's
    // flag is cleared so it is added once, giving a breadth-first closure: if T needs A and A
    // needs B, needed becomes A, B.
    for (size_t i = 0; i < needed.size(); ++i) {
      for (auto& candidate : candidates) {
        if (!candidate.second || !needed[i]->needs(candidate.first)) continue;
        needed.push_back(candidate.first);
        candidate.second = false;
      }
      // Components already requested for install are walked through but not named.
      if (needed[i]->request != REQ_INSTALL) names.push_back(needed[i]->name);
    }
    return names;
  }

 private:
  KwComponent* target;
  std::vector<KwComponent*> needed;
  std::map<KwComponent*, bool, KwCompNodeSeqLess> candidates;
};

}  // namespace

std::vector<std::string> ComponentManager::getComponentsForCheckWith(KwComponent* target) {
  ComponentsForCheckWith visitor(&*checked_pointer<KwComponent>(target));
  accept(visitor);
  return visitor.collect();
}

// Requests install for every returned name within the component's product; the braces end the log
// object before marking starts.
void ComponentManager::MarkNeedForChecked::markNeeds(KwComponent& component, const char* label) {
  const std::vector<std::string> names = manager->getComponentsForCheckWith(&component);
  {
    Log log(3, true);
    log << label << ": for " << component.name << " " << component.description << " also need: ";
    for (const std::string& name : names) log << " '" << name << "'";
  }
  MarkSpecifiedNamesComponents mark(*manager, component.getProductId(), names, REQ_INSTALL);
  manager->accept(mark);
}

void ComponentManager::MarkNeedForChecked::visitComponent(KwComponent& component) {
  if (component.request == REQ_INSTALL) markNeeds(component, "MarkNeedForChecked");
}

void ComponentManager::MarkNeedForRequired::visitComponent(KwComponent& component) {
  if (component.required) markNeeds(component, "MarkNeedForRequired");
}
