// ComponentManager::ShriveledRadioGroupsRemover and the tree edits it makes.

#include <algorithm>

#include "components/ComponentManager.h"
#include "components/KwComponent.h"
#include "components/KwRadioGroup.h"
#include "components/KwSubGroup.h"
#include "foundation/Log.h"

ComponentManager::ShriveledRadioGroupsRemover::ShriveledRadioGroupsRemover(ComponentManager& manager)
    : manager(manager) {}

// Disallowed switches are dropped before the size is judged. A group left with one member waits
// for the next visited component to take its place; an empty group is queued for removal; larger
// groups stay.
void ComponentManager::ShriveledRadioGroupsRemover::enterRadioGroup(KwRadioGroup& group) {
  group.drop_not_allowed_switches();
  if (group.members.size() == 1)
    pendingGroup = &group;
  else if (group.members.empty())
    groupsToRemove.push_back(&group);
}

// Pairs the pending group with the first component visited after it, taken as its sole member, and
// then clears the pending mark.
void ComponentManager::ShriveledRadioGroupsRemover::visitComponent(KwComponent& component) {
  if (!pendingGroup) return;
  groupsToReplace.emplace_back(pendingGroup, &component);
  pendingGroup = nullptr;
}

// Edits the tree only after the walk has collected every group, removals first and then
// replacements. The component takes the group's name.
ComponentManager::ShriveledRadioGroupsRemover::~ShriveledRadioGroupsRemover() noexcept(false) {
  for (KwRadioGroup* group : groupsToRemove) edit_components_tree_remove(manager, group);
  for (const auto& entry : groupsToReplace) {
    KwRadioGroup* group = entry.first;
    KwComponent* component = entry.second;
    // The replace may release the group: take what is needed of it first.
    const std::string oldName = component->name;
    const std::string groupName = group->name;
    edit_components_tree_replace(manager, group, component);
    component->name = groupName;
    Log(Log::LEVEL_DEBUG, true) << "rename component " << oldName << "(" << component->logId() << ") to " << groupName;
  }
}

// Depth-first search of the list and of each KwSubGroup's children. Throwing done ends every
// recursion level at once after the edit, so the iterator invalidated by erase or swap is never
// advanced. Returning normally means the group was not found.
void find_and_edit(ComponentManager& manager, ComponentManager::nodes_t& nodes, KwRadioGroup* group,
                   KwComponent* component) {
  for (auto it = nodes.begin(); it != nodes.end(); ++it) {
    if (!*it) continue;
    if (it->get() == group) {
      if (component) {
        Log(Log::LEVEL_DEBUG, true) << "DEBUG: find_and_edit: replace " << group->name << " (" << group->logId()
                                    << ") with " << component->name << " (" << component->logId() << ")";
        // The owning pointer is taken before the assignment, which may free the group and with it
        // its hold on the component.
        KwCompNodePtr owned = group->getOwned(component);
        component->radioGroup = nullptr;
        *it = owned;  // the group's node is released here
        const auto firstGroup = std::find_if(nodes.begin(), nodes.end(), [](const KwCompNodePtr& node) {
          return dynamic_cast<KwGroup*>(node.get()) != nullptr;
        });
        // Swaps the component with the first KwGroup node of this list, if there is one; when that
        // node is the component's own slot, nothing moves.
        if (firstGroup != nodes.end()) std::iter_swap(it, firstGroup);
      } else {
        Log(Log::LEVEL_DEBUG, true) << "DEBUG: find_and_edit: erase " << group->logId();
        nodes.erase(it);
      }
      throw ComponentManager::done();
    }
    if (auto* sub = dynamic_cast<KwSubGroup*>(it->get())) find_and_edit(manager, sub->children, group, component);
  }
}

namespace {
void editTree(ComponentManager& manager, KwRadioGroup* group, KwComponent* component, const char* what) {
  // Logged before the search: a replace may release the group.
  const std::string id = group->logId();
  try {
    find_and_edit(manager, manager.topNodes, group, component);
  } catch (const ComponentManager::done&) {
    return;
  }
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: " << what << ": " << id << " not found!";
}
}  // namespace

void edit_components_tree_remove(ComponentManager& manager, KwRadioGroup* group) {
  editTree(manager, group, nullptr, "edit_components_tree_remove");
}

void edit_components_tree_replace(ComponentManager& manager, KwRadioGroup* group, KwComponent* component) {
  editTree(manager, group, component, "edit_components_tree_replace");
}
