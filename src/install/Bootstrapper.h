#pragma once
// Bootstrapper actions: the shell commands a build description attaches to
// fixed points of an installation ("action" elements of a "bootstrapper"
// element, of the build or of one component).  A sequence word names the
// point ("prep" before the packages, "post" after them, "pkgs" when their
// installation failed, "post-patch" after a micro-update, "validate" for one
// component), a stage word the step within it ("execute", then "commit" after
// success or "rollback" after a failure) and an operation word whether the
// owning product stays ("install") or goes ("remove").  The build's and the
// components' lists own their actions; the run selects afresh from the
// component tree each time a sequence runs.
//
// A command is the description's own code: running it through the shell is
// the job.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ComponentManager;
class KwComponent;
class TiXmlElement;

namespace Bootstrapper {

class Action {
 public:
  virtual ~Action() = default;
  // True when the command exited 0.  A command that cannot start, is killed,
  // exits 255, or a pending termination request raises the command's error.
  virtual bool execute() = 0;
  // A copy owned by the caller.
  virtual Action* clone() const = 0;
  // Replaces every occurrence of the name in the command by the value.
  virtual void setVariable(const std::string& name, const std::string& value) = 0;

  std::string sequence;
  std::string stage = "execute";
  int32_t sequence_order = 0;
  std::string operation = "install";
  // The release id for a build's actions, the component name for a component's.
  std::string parent_name;
  // Only the text "false" makes an action non-critical.
  bool critical = true;
};

class Action_ExecCmd : public Action {
 public:
  bool execute() override;
  Action* clone() const override;
  void setVariable(const std::string& name, const std::string& value) override;

  std::string exec_cmd;
  // Shown in the log only; it does not take part in choosing actions.
  std::string arch;
};

typedef std::vector<std::shared_ptr<Action>> actions_t;
typedef std::vector<const Action*> sequence_t;

struct SequenceMatch {
  std::string sequence;
  std::string stage;
  std::string operation;
};

// Appends one action per "action" child of the bootstrapper element.  A
// missing "sequence" or "exec-cmd" raises xmlbind::err, a bad
// "sequence-order" err_non_digit; the actions appended before stay.
void parseActions(const TiXmlElement& element, const std::string& parentName, actions_t& list);

// The actions that concern the current selection, in run order (stable by
// sequence_order: component actions in walk order, then build actions by
// product id).  A component's own actions count while it is requested for
// install (with the operation "install"); a product's build actions with
// "install" while one of its components will remain installed, with
// "remove" while its touched components all go.
void getActionsSequence(ComponentManager* manager, const SequenceMatch& match, sequence_t& out);
void getComponentActions(const KwComponent* component, SequenceMatch match, sequence_t& out);
void selectActions(const actions_t& actions, const SequenceMatch& match, sequence_t& out);

// Runs the list in order; false as soon as a critical action fails (the rest
// does not run), true at its end.
bool executeActions(const sequence_t& actions);
// The stage "execute" of the sequence, then "commit" on success or
// "rollback" on a critical failure; the result of "execute".
bool performActions(ComponentManager* manager, const std::string& sequence);
// The "pkgs" sequence at the stage "rollback".
bool performPkgsFailureActions(ComponentManager* manager);
// The component's "validate" actions at the stage "execute".
bool performValidateActions(const KwComponent* component);

}  // namespace Bootstrapper
