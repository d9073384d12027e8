/*
 * Decides what a toggle on the components page does. Each component's install class and mark
 * select a cycle of states in a static table. makeChangeState finds the current mark in that cycle
 * and steps to the next entry. The chosen state's apply sends one request through the component
 * manager, which resolves the implicit changes it pulls in. confirm then asks the user about those
 * changes, or refuses them when an implicit removal is denied, before the changeset is applied.
 */
#include "textui/DlgComponents.h"

#include <boost/shared_ptr.hpp>
#include <memory>
#include <utility>
#include <vector>

#include "components/ComponentManager.h"
#include "components/ComponentsChangeset.h"
#include "components/KwComponent.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "textui/DlgMessage.h"
#include "textui/DlgYesNo.h"
#include "textui/TextDlgMaker.h"

namespace {

// {"a", "b", "c"} gives "a, b, c"; an empty list gives an empty text.
std::string joinNames(const std::vector<std::string>& names) {
  std::string joined;
  for (size_t i = 0; i < names.size(); ++i) joined += (i ? ", " : "") + names[i];
  return joined;
}

// Removal needs the component's build to exist and to support uninstalling, and the component
// itself to support it.
bool removalSupported(const KwComponent& component) {
  return component.build && component.build->uninstallSupport && component.uninstall_support;
}

// One condition of a component on its toggle cycle.
class ChangeState {
 public:
  // The first three values index the transitions table; CLASS_OTHER has no cycle and always leads
  // to ChangeStateInvalid.
  enum InstallClass { CLASS_INSTALLED = 0, CLASS_UPGRADABLE = 1, CLASS_NOT_INSTALLED = 2, CLASS_OTHER = 3 };

  class BaseInstantiator {
   public:
    virtual ~BaseInstantiator() = default;
    virtual ChangeState* create(int installClass, char mark, KwComponent* component) const = 0;
  };
  template <class State>
  class Instantiator : public BaseInstantiator {
   public:
    ChangeState* create(int installClass, char mark, KwComponent* component) const override {
      return new State(installClass, mark, component);
    }
  };
  // The ordered entries of a cycle, each pairing the mark a component shows with the factory of
  // the state for that mark; advancing takes the next entry, wrapping to the first.
  typedef std::vector<std::pair<char, boost::shared_ptr<BaseInstantiator>>> cycle_t;

  ChangeState(int installClass, char mark, KwComponent* component)
      : installClass(installClass), mark(mark), component(component) {}
  virtual ~ChangeState() = default;
  virtual bool apply(ComponentManager& manager) = 0;
  virtual bool confirm(const ComponentsChangeset& changeset);

  static int classOf(int installMode) {
    switch (installMode) {
      case KwComponent::INSTALLED:
        return CLASS_INSTALLED;
      case KwComponent::UPGRADABLE:
        return CLASS_UPGRADABLE;
      case KwComponent::NOT_INSTALLED:
        return CLASS_NOT_INSTALLED;
      default:
        return CLASS_OTHER;
    }
  }
  // The cycles of the three usable install classes, built on first use.
  static const std::vector<cycle_t>& transitions();

  int installClass;
  char mark;
  KwComponent* component;

 protected:
  bool applyRequest(ComponentManager& manager, ComponentRequest request);
};

// The usable states differ only in the request they send. Several share REQ_LEAVE or REQ_INSTALL,
// so the class, not the request, tells them apart.
template <ComponentRequest R>
class RequestState : public ChangeState {
 public:
  using ChangeState::ChangeState;
  bool apply(ComponentManager& manager) override { return applyRequest(manager, R); }
};
class ChangeStateLeaveInstalled : public RequestState<REQ_LEAVE> {
  using RequestState::RequestState;
};
class ChangeStateInstall : public RequestState<REQ_INSTALL> {
  using RequestState::RequestState;
};
class ChangeStateLeaveNotInstalled : public RequestState<REQ_LEAVE> {
  using RequestState::RequestState;
};
class ChangeStateRemove : public RequestState<REQ_REMOVE> {
  using RequestState::RequestState;
};
class ChangeStateNoUpdate : public RequestState<REQ_LEAVE> {
  using RequestState::RequestState;
};
class ChangeStateUpdate : public RequestState<REQ_INSTALL> {
  using RequestState::RequestState;
};

// A component that cannot change: apply explains why.
class ChangeStateInvalid : public ChangeState {
 public:
  using ChangeState::ChangeState;
  // Always throws. The checks run in order, so an unavailable component is reported before any
  // uninstall-support error, and a state that matches none of them counts as an internal error.
  bool apply(ComponentManager&) override {
    if (installClass == CLASS_OTHER || mark == '!')
      throw error(error::CLASS_REPOSITORY, 1, 1, 2) << (formatMessage("err_comp_notavail") % component->getFullName()).str();
    if (!component->build || !component->build->uninstallSupport)
      throw error(error::CLASS_USER, 1, 1, 1) << (formatMessage("err_comp_instalr") % component->description).str();
    if (mark == '=' && !component->uninstall_support)
      throw error(error::CLASS_USER, 1, 1, 1) << (formatMessage("err_comp_uninstall_not_supported") % component->description).str();
    Log(Log::LEVEL_INFO, true) << "Warning: components state machine reached ChangeStateInvalid with unrecognized state";
    throw internalError("DlgComponents", 286);
  }
};

const std::vector<ChangeState::cycle_t>& ChangeState::transitions() {
  // Built once, on the first call, by a lambda so the table can be filled entry by entry.
  static const std::vector<cycle_t> table = [] {
    // The null pointer only carries the state type; nothing is dereferenced.
    auto make = [](auto* tag) {
      using State = std::remove_pointer_t<decltype(tag)>;
      return boost::shared_ptr<BaseInstantiator>(new Instantiator<State>);
    };
    std::vector<cycle_t> t(3);
    t[CLASS_INSTALLED] = {{'=', make((ChangeStateLeaveInstalled*)nullptr)}, {'X', make((ChangeStateRemove*)nullptr)}};
    t[CLASS_UPGRADABLE] = {{'*', make((ChangeStateUpdate*)nullptr)},
                           {' ', make((ChangeStateNoUpdate*)nullptr)},
                           {'X', make((ChangeStateRemove*)nullptr)}};
    t[CLASS_NOT_INSTALLED] = {{' ', make((ChangeStateLeaveNotInstalled*)nullptr)},
                              {'*', make((ChangeStateInstall*)nullptr)}};
    return t;
  }();
  return table;
}

// The state of the component as it is, or (advance) the next one of its cycle.
std::unique_ptr<ChangeState> makeChangeState(int installClass, char mark, KwComponent* component, bool advance) {
  if (mark == '!' || installClass == ChangeState::CLASS_OTHER)
    return std::make_unique<ChangeStateInvalid>(installClass, mark, component);
  const ChangeState::cycle_t& cycle = ChangeState::transitions()[installClass];
  size_t b = 0;
  while (b < cycle.size() && cycle[b].first != mark) ++b;
  // A mark not found in its class's cycle means the component is in a state the table does not
  // know.
  if (b == cycle.size()) throw internalError("DlgComponents", 304);
  size_t chosen = b;
  if (advance) {
    // Upgradable with mark ' ' (entry 1) advances to 'X', or, without removal support, wraps round
    // to '*', an update.
    size_t l = (b + 1) % cycle.size();
    // Trace: an installed component with mark '=' and no removal support gets l 1 ('X'), which is
    // skipped to 0 ('='). That is the current mark, so the toggle yields ChangeStateInvalid, whose
    // apply throws the installer or uninstall error.
    if (cycle[l].first == 'X' && !removalSupported(*component)) l = (l + 1) % cycle.size();
    if (cycle[l].first == mark) return std::make_unique<ChangeStateInvalid>(installClass, cycle[l].first, component);
    chosen = l;
  }
  // The state carries the mark the component had before the toggle.
  return std::unique_ptr<ChangeState>(cycle[chosen].second->create(installClass, mark, component));
}

bool ChangeState::applyRequest(ComponentManager& manager, ComponentRequest request) {
  ComponentsChangeset changeset;
  changeset.requests[component] = request;
  // resolveComponents fills in the implicit changes that the single request brings; when it
  // cannot, the error is thrown before anything is asked or changed.
  if (!manager.resolveComponents(&changeset))
    throw error(error::CLASS_DEPENDENCIES, 1, 1, 2) << (MessageFormat("Unable to change state for %s due to inter-component dependencies") %
                                component->getFullName())
                                   .str();
  // A declined confirmation returns false and leaves the tree as it was.
  if (!confirm(changeset)) return false;
  manager.applyChangeset(changeset);
  return true;
}

bool ChangeState::confirm(const ComponentsChangeset& changeset) {
  const std::vector<std::string> install = changeset.getImplicitInstallNames();
  const std::vector<std::string> remove = changeset.getImplicitRemoveNames();
  const std::vector<std::string> unmark = changeset.getImplicitLeaveNames();
  const std::vector<const KwComponent*> denied = changeset.getDeniedImplicitRemovals();
  // With no implicit change there is nothing to confirm, so no dialog appears.
  if (install.empty() && remove.empty() && unmark.empty()) return true;
  std::unique_ptr<DlgMaker> maker(new TextDlgMaker);
  // Any denied implicit removal refuses the whole change: the user only sees the list of denied
  // components, and the method returns false.
  if (denied.empty()) {
    std::string question = Messages::getMessage("components_toggle_also") + "\n";
    if (!install.empty()) question += Messages::getMessage("components_install_also") + joinNames(install) + "\n";
    if (!remove.empty()) question += Messages::getMessage("components_remove_also") + joinNames(remove) + "\n";
    if (!unmark.empty()) question += Messages::getMessage("components_unmark_also") + joinNames(unmark) + "\n";
    question += "\n" + Messages::getMessage("components_install_remove_them");
    std::unique_ptr<Dialog> ask(maker->makeYesNoDefaultYes(question));
    // Only an explicit yes applies the change; the question defaults to yes.
    return ask->run() == DIALOG_YES;
  }
  std::string text = Messages::getMessage("components_deny_implicit_remove") + "\n";
  for (size_t i = 0; i < denied.size(); ++i)
    text += (i ? ", " : "") + denied[i]->description + " (" + denied[i]->name + ")";
  text += "\n";
  std::unique_ptr<Dialog> message(maker->makeMessage(text));
  message->run();
  return false;
}

}  // namespace

DlgComponents::DlgComponents(ComponentManager* manager) : manager(manager) {
  // getBaseComponent is asked with an empty name; a null result skips the requirement.
  KwComponent* base = this->manager->getBaseComponent("");
  if (base && base->getInstallMode() == KwComponent::NOT_INSTALLED) this->manager->requireBaseComponent();
  ComponentManager::MarkNeedForRequired needs(this->manager);
  this->manager->accept(needs);
}

void DlgComponents::toggleComponent(KwComponent* component) {
  const int installClass = ChangeState::classOf(component->getInstallMode());
  const char mark = component->getMark();
  // The current state only supplies the class, mark and component from which the next state is
  // derived.
  std::unique_ptr<ChangeState> current = makeChangeState(installClass, mark, component, false);
  std::unique_ptr<ChangeState> next =
      makeChangeState(current->installClass, current->mark, current->component, true);
  current.reset();
  // The result is dropped: a declined confirmation leaves the tree unchanged without raising any
  // error.
  next->apply(*manager);
}
