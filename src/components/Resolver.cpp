// Resolution of component requests: propagation of a change set through
// radio groups and the relations between components, its conflict check,
// and its application to the components.

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/checked_pointer.h"
#include "components/ComponentManager.h"
#include "components/ComponentsChangeset.h"
#include "components/KwComponent.h"
#include "components/KwRadioGroup.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/error.h"

namespace {

// Ordered by KwCompNodeSeqLess, so `initial.begin()` in logConflict is the first initial request
// in that order, not the first one inserted.
typedef std::set<const KwComponent*, KwCompNodeSeqLess> componentset_t;

// Propagates the requests of a change set; the tree walk collects the
// candidates, the components the change set does not hold yet.
class Resolver : public ComponentManager::Visitor {
 public:
  explicit Resolver(ComponentsChangeset& changeset) : changeset(changeset) {}

  // Called by the tree walk before resolve(). It opens as a candidate (flag true) every component
  // that is neither in ERROR mode nor already requested, so an open candidate is never among the
  // change set's requests.
  void visitComponent(KwComponent& component) override {
    if (component.getInstallMode() == KwComponent::ERROR) return;
    if (changeset.requests.count(&component)) return;
    candidates[&component] = true;
  }

  // Breadth-first propagation. Every initial request is queued and its name marked user-requested.
  // A record() made while handling x goes to the back of the queue, and is later propagated in its
  // own turn against the candidates still open. Returns false when the resulting requests
  // conflict; the change set keeps the propagated requests either way.
  bool resolve() {
    for (const auto& entry : changeset.requests) {
      queue.push_back(entry.first);
      initial.insert(entry.first);
      changeset.userRequestedNames.insert(entry.first->name);
    }
    while (!queue.empty()) {
      const KwComponent* x = queue.front();
      propagateRadioGroup(x);
      propagateRelations(x);
      queue.pop_front();
    }
    return !findConflict();
  }

 private:
  // Overwrites any earlier request of the component and queues it so that its own consequences are
  // propagated too.
  void record(const KwComponent* component, ComponentRequest request) {
    changeset.requests[component] = request;
    queue.push_back(component);
  }

  // Installing x removes every other member of its radio group. Example: in group {A, B} with B
  // installed, a user request to install A records B as REQ_REMOVE. B's name counts as
  // user-requested because A is an initial request. The member's candidate flag is closed so that
  // a relation rule cannot override this removal.
  void propagateRadioGroup(const KwComponent* x) {
    const KwRadioGroup* group = x->radioGroup.get();
    if (!group || !changeset.willBeInstalled(x)) return;
    for (const KwComponent* member : group->members) {
      if (member == x) continue;
      const bool remains = changeset.willBeInstalled(member);
      record(member, REQ_REMOVE);
      if (!remains || initial.count(x)) changeset.userRequestedNames.insert(member->name);
      const auto candidate = candidates.find(member);
      if (candidate != candidates.end()) candidate->second = false;
    }
  }

  // The first matching rule decides each open candidate k: a conflict with x removes k;
  // older-version hardwiring leaves or removes k; newer-version hardwiring or a need installs k;
  // losing x removes a k that needs it. The checks on k's own state take no change set, which fits
  // because an open k has no request. Once recorded, k is closed, so each candidate gets at most
  // one derived request.
  void propagateRelations(const KwComponent* x) {
    ComponentsChangeset* cs = &changeset;
    for (auto& candidate : candidates) {
      if (!candidate.second) continue;
      const KwComponent* k = candidate.first;
      ComponentRequest request = REQ_UNSPECIFIED;
      if (cs->willBeInstalled(x) && x->conflictsWith(k, cs) && k->willRemainInstalled())
        request = REQ_REMOVE;
      else if (cs->willBeInstalledOlder(x) && k->isHardwiredWithOlder(x, cs) && k->willBeLatest())
        request = k->getInstallMode() == KwComponent::UPGRADABLE ? REQ_LEAVE : REQ_REMOVE;
      else if (cs->willBeInstalledNew(x) && x->isHardwiredWithOlder(k, cs) && k->isKeptOlder())
        request = REQ_INSTALL;
      else if (cs->willBeInstalled(x) && x->needs(k, cs) && k->willBeAbsent())
        request = REQ_INSTALL;
      else if (cs->willBeNotInstalled(x) && k->needs(x, cs) && k->willRemainInstalled())
        request = REQ_REMOVE;
      if (request == REQ_UNSPECIFIED) continue;
      record(k, request);
      candidate.second = false;
    }
  }

  // Only a->conflictsWith(b) is tested. findConflict calls this with both orders, so a conflict
  // declared on either side is found.
  bool conflicting(const KwComponent* a, const KwComponent* b) const {
    ComponentsChangeset* cs = &changeset;
    if (a->needs(b, cs) && cs->willBeInstalled(a) && cs->willBeNotInstalled(b)) return true;
    if (b->needs(a, cs) && cs->willBeInstalled(b) && cs->willBeNotInstalled(a)) return true;
    if (a->conflictsWith(b, cs) && cs->willBeInstalled(a) && cs->willBeInstalled(b)) return true;
    return a->radioGroup.get() && a->radioGroup.get() == b->radioGroup.get() && cs->willBeInstalled(a) &&
           cs->willBeInstalled(b);
  }

  // Tries every ordered pair of requests and stops at the first conflict. Both names go to
  // conflictingNames and the conflict is logged; later conflicts are not reported.
  bool findConflict() {
    for (const auto& a : changeset.requests)
      for (const auto& b : changeset.requests) {
        if (a.first == b.first || !conflicting(a.first, b.first)) continue;
        changeset.conflictingNames.insert(a.first->name);
        changeset.conflictingNames.insert(b.first->name);
        logConflict(a.first, b.first);
        return true;
      }
    return false;
  }

  void describe(Log& log, const KwComponent* c) const {
    log << "'" << c->name << "' (will be installed: " << (changeset.willBeInstalled(c) ? 1 : 0)
        << ", request = " << componentRequestName(changeset.getRequest(c)) << ")";
  }

  void logConflict(const KwComponent* a, const KwComponent* b) const {
    Log log(2, true);
    log << "Warning: found inter-component dependencies conflict between ";
    describe(log, a);
    log << " and ";
    describe(log, b);
    log << " while trying to resolve ";
    if (initial.empty()) {
      log << "unknown (empty) initial component change";
      return;
    }
    const KwComponent* first = *initial.begin();
    log << componentRequestName(changeset.getRequest(first)) << " of component '" << first->name << "'";
    // Example: three initial requests log the first one followed by " and 2 more change(s)".
    if (initial.size() > 1) log << " and " << static_cast<int64_t>(initial.size() - 1) << " more change(s)";
  }

  ComponentsChangeset& changeset;
  std::deque<const KwComponent*> queue;
  // true means open: the component may still receive a derived request. The flag is set false once
  // any request is recorded for it.
  std::map<const KwComponent*, bool, KwCompNodeSeqLess> candidates;
  componentset_t initial;
};

}  // namespace

// The accept() walk must run first: it fills the candidates that resolve() then propagates into.
bool ComponentManager::resolveComponents(ComponentsChangeset* changeset) {
  Resolver resolver(*checked_pointer<ComponentsChangeset>(changeset));
  accept(resolver);
  return resolver.resolve();
}

// Groups the request names by product and then by request kind, so the lookups into `byRequest`
// below create empty lists for kinds that are absent.
void ComponentManager::applyChangeset(const ComponentsChangeset& changeset) {
  // Each product's names are applied within that product only, so that equal
  // component names of different products stay apart; the products come in
  // the order of their first component in the change set.
  std::vector<std::string> products;
  std::map<std::string, std::map<ComponentRequest, std::vector<std::string>>> names;
  for (const auto& entry : changeset.requests) {
    const std::string product = entry.first->getProductId();
    if (!names.count(product)) products.push_back(product);
    names[product][entry.second].push_back(entry.first->name);
  }
  for (const std::string& product : products) {
    auto& byRequest = names[product];
    // Within a product, removals are marked first, then installations, then leaves.
    MarkSpecifiedNamesComponents remove(*this, product, byRequest[REQ_REMOVE], REQ_REMOVE);
    accept(remove);
    MarkSpecifiedNamesComponents install(*this, product, byRequest[REQ_INSTALL], REQ_INSTALL);
    accept(install);
    MarkSpecifiedNamesComponents leave(*this, product, byRequest[REQ_LEAVE], REQ_LEAVE);
    accept(leave);
  }
}

// Builds a one-request change set. When a conflict is found it throws before applyChangeset, so
// the tree keeps its marks.
void ComponentManager::changeComponentRequest(KwComponent* component, ComponentRequest request) {
  ComponentsChangeset changeset;
  changeset.requests[&*checked_pointer<KwComponent>(component)] = request;
  if (!resolveComponents(&changeset))
    throw error(error::CLASS_DEPENDENCIES, 1, 1, 2)
        << "Unable to change state for " << component->getFullName() << " due to inter-component dependencies. Check '"
        << Log::fileName() << "' for more details.";
  applyChangeset(changeset);
}

// Like changeComponentRequest, but for a caller's change set. On failure, the caller's change set
// is left holding the propagated requests and the conflicting names.
void ComponentManager::resolveAndApply(ComponentsChangeset& changeset) {
  if (!resolveComponents(&changeset))
    throw error(error::CLASS_DEPENDENCIES, 1, 1, 2)
        << "Unable to resolve components request mode changeset due to inter-component "
           "dependencies. You possibly need to remove some of the conflicting components. "
        << "Check '" << Log::fileName() << "' for more details.";
  applyChangeset(changeset);
}

// Only checks and never changes anything: a member that will be installed must not share its group
// with another directly selected member. The error names both.
void ComponentManager::checkRadioGroups(const ComponentsChangeset& changeset) {
  for (const auto& entry : changeset.requests) {
    const KwComponent* k = entry.first;
    const KwRadioGroup* group = k->radioGroup.get();
    if (!group || !changeset.willBeInstalled(k)) continue;
    for (const KwComponent* member : group->members)
      if (member != k && member->isDirectlySelected())
        throw error(error::CLASS_DEPENDENCIES, 1, 1, 2)
            << formatMessage("err_radiogroup_multiselect") % k->name % member->name;
  }
}
