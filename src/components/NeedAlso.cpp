// Components that the resolved package list affects beyond the requests: the
// not-selected components whose product packages it brings, and the
// installed components whose key packages its removers take away.

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "components/ComponentManager.h"
#include "components/KwComponent.h"
#include "foundation/Log.h"
#include "packages/Package.h"
#include "packages/Repository.h"

namespace {

// Sorts each component's build package names and positive key packages into the names of
// install-requested components and a map from every other name to its owning component. A later
// component overwrites an earlier owner.
class NeedAlso : public ComponentManager::Visitor {
 public:
  void visitComponent(KwComponent& component) override {
    std::vector<std::string> names;
    for (const Package* package : component.packages) names.push_back(package->getName());
    for (const Component::KeypackagesSet& set : component.keypackages)
      names.insert(names.end(), set.positive.begin(), set.positive.end());
    for (const std::string& name : names) {
      if (component.request == REQ_INSTALL)
        selectedNames.insert(name);
      else
        owners[name] = component.name;
    }
  }

  std::set<std::string> selectedNames;
  std::map<std::string, std::string> owners;
};

class NeedAlsoRemove : public ComponentManager::Visitor {
 public:
  void visitComponent(KwComponent& component) override {
    // Only installed components that are not being removed count as owners of their key packages;
    // a later component overwrites an earlier one for the same name.
    if (!component.isInstalled() || component.request == REQ_REMOVE) return;
    for (const Component::KeypackagesSet& set : component.keypackages)
      for (const std::string& text : set.positive) keyOwners[text] = &component;
  }

  std::map<std::string, KwComponent*> keyOwners;
};

}  // namespace

// Reports the components that own build packages in the resolved list that no install-requested
// component names. The set removes duplicates and sorts the component names.
std::vector<std::string> ComponentManager::needAlsoInstall(const std::vector<Package*>& resolved) {
  NeedAlso visitor;
  accept(visitor);
  std::set<std::string> components;
  std::ostringstream log;
  log << "The following packages from not selected components will be installed because they are required by "
         "other components' packages you selected for installation: ";
  for (const Package* package : resolved) {
    if (package->getType() != Package::TYPE_BUILD) continue;
    const std::string name = package->getName();
    // A name given by any install-requested component is not reported, even when another component
    // also owns it.
    if (visitor.selectedNames.count(name)) continue;
    const auto owner = visitor.owners.find(name);
    if (owner == visitor.owners.end()) continue;
    log << " '" << name << "'";
    components.insert(owner->second);
  }
  Log(Log::LEVEL_INFO, true) << log.str();
  return std::vector<std::string>(components.begin(), components.end());
}

std::vector<KwComponent*> ComponentManager::needAlsoRemove(const std::vector<Package*>& resolved,
                                                           Repository& repository, bool* deniedOnly) {
  NeedAlsoRemove visitor;
  accept(visitor);
  std::set<KwComponent*, KwCompNodeSeqLess> affected, denied;
  // Each dummy package in the resolved list is a remover. Any package it obsoletes that is a key
  // package of an installed component marks that component as affected.
  for (Package* remover : resolved) {
    if (remover->getType() != Package::TYPE_DUMMY) continue;
    for (const auto& entry : repository.getObsoletedPackages(remover)) {
      const auto owner = visitor.keyOwners.find(entry.second->getName());
      if (owner == visitor.keyOwners.end()) continue;
      affected.insert(owner->second);
      if (owner->second->deny_implicit_removal) denied.insert(owner->second);
    }
  }
  // When the caller passes deniedOnly and some affected component denies implicit removal, only
  // the denied components are returned and *deniedOnly becomes true. Otherwise all affected
  // components are returned and it becomes false.
  const bool onlyDenied = deniedOnly && !denied.empty();
  if (deniedOnly) *deniedOnly = onlyDenied;
  const std::set<KwComponent*, KwCompNodeSeqLess>& result = onlyDenied ? denied : affected;
  std::ostringstream log;
  log << "The following components should be removed due to packages dependencies: ";
  const char* separator = "";
  for (const KwComponent* component : result) {
    log << separator << component->description << " (" << component->name << ")";
    separator = ", ";
  }
  Log(Log::LEVEL_INFO, true) << log.str();
  return std::vector<KwComponent*>(result.begin(), result.end());
}
