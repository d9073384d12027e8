#pragma once
// A set of alternative components of which at most one is to be installed.
// The group refers to its members by plain pointers; it keeps every
// component ever added alive while it lives, so that members it drops stay
// valid, and hands out that ownership when a member takes its place.

#include <string>
#include <utility>
#include <vector>

#include "components/KwGroup.h"

class KwComponent;
class ComponentsChangeset;

class KwRadioGroup : public KwGroup {
 public:
  KwRadioGroup(const std::string& name, const std::string& description, const BuildPtr& build);
  ~KwRadioGroup() override;

  // '*' when a member is selected under the process-wide change set, else a blank.
  char getMark() const override;
  bool isEmpty() const override { return members.empty(); }

  // Appends the member and points its radioGroup at this group.
  void addComponent(const std::shared_ptr<KwComponent>& component);
  // The shared ownership of a component added to this group; empty for others.
  std::shared_ptr<KwComponent> getOwned(const KwComponent* component) const;
  void addAllowedSwitch(const std::string& from, const std::string& to);

  // The first non-legacy member that will be installed under the change set
  // (the process-wide one when none is given), or null.
  KwComponent* getSelected(ComponentsChangeset* changeset = nullptr) const;
  bool hasSelected(ComponentsChangeset* changeset = nullptr) const { return getSelected(changeset) != nullptr; }
  // The non-legacy member named by defaultName, else the first non-legacy
  // member; an internal error when there is none.
  KwComponent* getDefault() const;
  KwComponent* getSelectedOrDefault() const;

  // With switch rules and an installed member, drops every other member that
  // the rules do not allow switching to.
  void drop_not_allowed_switches();

  std::vector<KwComponent*> members;
  std::string defaultName;
  std::vector<std::pair<std::string, std::string>> allowedSwitches;
  bool hasSwitchRules = false;

 private:
  bool isAllowedSwitch(const std::string& from, const std::string& to) const;

  std::vector<std::shared_ptr<KwComponent>> added;
};
