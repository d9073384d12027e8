#pragma once
// A planned set of component changes: the request to apply to each
// component it holds, the names whose change is the user's own and the
// names caught in a conflict.  It answers what each component's state will
// be once the changes are made, falling back on the component's own request
// for components it holds nothing for.  Components must outlive it.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "components/ComponentRequest.h"
#include "components/KwCompNode.h"

class KwComponent;

class ComponentsChangeset {
 public:
  typedef std::map<const KwComponent*, ComponentRequest, KwCompNodeSeqLess> requests_t;

  ComponentsChangeset();
  ~ComponentsChangeset();

  // The given change set, or the process-wide one when none is given.
  static ComponentsChangeset* instance(ComponentsChangeset* changeset = nullptr);

  // The held request; REQ_UNSPECIFIED for a component not held.
  ComponentRequest getRequest(const KwComponent* component) const;

  bool willBeInstalled(const KwComponent* component) const;
  bool willBeInstalledNew(const KwComponent* component) const;
  bool willBeInstalledOlder(const KwComponent* component) const;
  bool willBeNotInstalled(const KwComponent* component) const;

  bool isUserRequested(const KwComponent* component) const;
  bool isConflicting(const KwComponent* component) const;

  // Names of the held components with that request, sorted (duplicates kept).
  std::vector<std::string> getRemoveNames() const { return getNames(REQ_REMOVE); }
  std::vector<std::string> getInstallNames() const { return getNames(REQ_INSTALL); }
  std::vector<std::string> getLeaveNames() const { return getNames(REQ_LEAVE); }
  // The same without the user-requested names.
  std::vector<std::string> getImplicitRemoveNames() const { return getImplicitNames(REQ_REMOVE); }
  std::vector<std::string> getImplicitInstallNames() const { return getImplicitNames(REQ_INSTALL); }
  std::vector<std::string> getImplicitLeaveNames() const { return getImplicitNames(REQ_LEAVE); }
  bool hasImplicitChanges() const;
  // Removals the resolution added although the component denies implicit removal.
  std::vector<const KwComponent*> getDeniedImplicitRemovals() const;

  // Ordered by the components' creation.
  requests_t requests;
  std::set<std::string> userRequestedNames;
  std::set<std::string> conflictingNames;

 private:
  std::vector<std::string> getNames(ComponentRequest request) const;
  std::vector<std::string> getImplicitNames(ComponentRequest request) const;
};
