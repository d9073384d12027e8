/*
 * Keeps a radio group's members and their ownership, reports which member is selected or default,
 * and prunes the members that switch rules forbid. addComponent fills both added and members, so a
 * member erased from members stays alive through added. getSelected goes through a change set.
 * getDefault falls back from defaultName to the first non-legacy member. drop_not_allowed_switches
 * needs hasSwitchRules and allowedSwitches filled before it runs. It finds the installed member by
 * install mode, not by the change set.
 */
#include "components/KwRadioGroup.h"

#include <algorithm>

#include "components/ComponentsChangeset.h"
#include "components/KwComponent.h"
#include "foundation/Log.h"
#include "foundation/error.h"

KwRadioGroup::KwRadioGroup(const std::string& name, const std::string& description, const BuildPtr& build)
    : KwGroup(name, description, build) {}

KwRadioGroup::~KwRadioGroup() {
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: ~KwRadioGroup: " << name << " (" << logId() << ")";
}

char KwRadioGroup::getMark() const { return hasSelected() ? '*' : ' '; }

void KwRadioGroup::addComponent(const std::shared_ptr<KwComponent>& component) {
  added.push_back(component);
  members.push_back(component.get());
  component->radioGroup = this;
}

std::shared_ptr<KwComponent> KwRadioGroup::getOwned(const KwComponent* component) const {
  for (const auto& owned : added)
    if (owned.get() == component) return owned;
  return nullptr;
}

void KwRadioGroup::addAllowedSwitch(const std::string& from, const std::string& to) {
  allowedSwitches.emplace_back(from, to);
}

KwComponent* KwRadioGroup::getSelected(ComponentsChangeset* changeset) const {
  ComponentsChangeset* cs = ComponentsChangeset::instance(changeset);
  for (KwComponent* member : members)
    if (!member->legacy && cs->willBeInstalled(member)) return member;
  return nullptr;
}

KwComponent* KwRadioGroup::getDefault() const {
  for (KwComponent* member : members)
    if (!member->legacy && member->name == defaultName) return member;
  for (KwComponent* member : members)
    if (!member->legacy) return member;
  throw KW_INTERNAL_ERROR("KwRadioGroup.cpp");
}

KwComponent* KwRadioGroup::getSelectedOrDefault() const {
  // No change set is passed, so the selection is judged under the process-wide one.
  KwComponent* selected = getSelected();
  return selected ? selected : getDefault();
}

bool KwRadioGroup::isAllowedSwitch(const std::string& from, const std::string& to) const {
  // The match is on the ordered pair: a rule from A to B does not allow a switch from B to A.
  return std::find(allowedSwitches.begin(), allowedSwitches.end(), std::make_pair(from, to)) !=
         allowedSwitches.end();
}

void KwRadioGroup::drop_not_allowed_switches() {
  if (!hasSwitchRules) return;
  const KwComponent* installed = nullptr;
  // The first member whose mode is UPGRADABLE or INSTALLED is taken; any later installed member is
  // treated as a switch target.
  for (const KwComponent* member : members) {
    const KwComponent::InstallMode mode = member->getInstallMode();
    if (mode == KwComponent::UPGRADABLE || mode == KwComponent::INSTALLED) {
      installed = member;
      break;
    }
  }
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: drop_not_allowed_switches: from="
                              << (installed ? installed->name : std::string());
  if (!installed) return;
  // An erase invalidates the iterator, so each erase breaks the inner scan and restarts it until a
  // full pass erases nothing. E.g. A (installed), B, C with only A to C allowed: pass one erases
  // B, and pass two erases nothing.
  for (bool erased = true; erased;) {
    erased = false;
    for (auto it = members.begin(); it != members.end(); ++it) {
      KwComponent* member = *it;
      if (member == installed) continue;
      Log(Log::LEVEL_DEBUG, true) << "DEBUG: drop_not_allowed_switches: to=" << member->name;
      const bool allowed = isAllowedSwitch(installed->name, member->name);
      Log(Log::LEVEL_DEBUG, true) << "DEBUG: drop_not_allowed_switches: allowed=" << (allowed ? "true" : "false");
      if (allowed) continue;
      Log(Log::LEVEL_DEBUG, true) << "DEBUG: drop_not_allowed_switches: erase component " << member->logId() << " "
                                  << member->name;
      // The dropped member is detached from the group but stays alive through added.
      member->radioGroup = nullptr;
      members.erase(it);
      erased = true;
      break;
    }
  }
}
