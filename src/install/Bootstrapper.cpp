/*
 * Parses bootstrapper "action" elements into Action_ExecCmd objects, picks those matching a
 * sequence, stage and operation from the component tree, orders them by sequence_order and runs
 * them. getActionsSequence walks the tree with SequenceGetter, which collects each component's own
 * actions and marks its product; the marks then choose the build actions for "install" or
 * "remove". performActions runs the "execute" stage, then selects afresh for "commit" or
 * "rollback". A sequence_t holds pointers into the owning actions_t lists, so it is valid only
 * while they live.
 */
#include "install/Bootstrapper.h"

#include <tinyxml.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <sstream>

#include "catalogue/Build.h"
#include "components/ComponentManager.h"
#include "components/KwComponent.h"
#include "foundation/ExecuteCommand.h"
#include "foundation/Log.h"
#include "foundation/TextUtils.h"
#include "foundation/xmlbind.h"

namespace Bootstrapper {

namespace {

// Unlike xmlbind::getAttribute, a missing attribute gives the fallback instead of an error.
std::string optional(const xmlbind::Element& element, const char* name, const std::string& fallback) {
  const char* value = element.element->Attribute(name);
  return value ? value : fallback;
}

// Marks of the products met in a walk: 2 while a component of the product
// will remain installed, 1 while its touched components are all removed.
class SequenceGetter : public ComponentManager::Visitor {
 public:
  SequenceGetter(const SequenceMatch& match, sequence_t& out) : match(match), out(out) {}

  // The mark only rises: with component A to remove and B remaining, A sets 1 and B then 2; in the
  // other order A sees 2 and leaves it. operator[] creates a 0 entry for each product met, which
  // getActionsSequence skips.
  void visitComponent(KwComponent& component) override {
    getComponentActions(&component, match, out);
    int& mark = marks[component.getProductId()];
    if (component.willRemainInstalled())
      mark = 2;
    else if (component.isToRemove() && mark != 2)
      mark = 1;
  }

  SequenceMatch match;
  sequence_t& out;
  std::map<std::string, int> marks;  // 0: no mark
};

}  // namespace

bool Action_ExecCmd::execute() {
  // The description is used only in the log line after the run.
  std::ostringstream description;
  description << "parent_name='" << parent_name << "', sequence='" << sequence << "', stage='" << stage
              << "', sequence_order='" << sequence_order << "', operation='" << operation << "', exec_cmd='"
              << exec_cmd << "', m_arch='" << arch << "'";
  Log(Log::LEVEL_DEBUG, true) << " Execute bootstrapper action: " << exec_cmd;
  const time_t start = ::time(nullptr);
  std::ostringstream output;
  // A step of the product's installation: a cancel lets it end its work.
  const int code = executeCommand(exec_cmd, true, false, &output, nullptr, ChildProcess::CANCEL_WAIT);
  const time_t end = ::time(nullptr);
  // time() gives -1 on failure, and the elapsed time is then logged as -1.
  const long elapsed = (start == static_cast<time_t>(-1) || end == static_cast<time_t>(-1))
                           ? -1
                           : static_cast<long>(end - start);
  Log(Log::LEVEL_INFO, true) << "Bootstrapper has finished action (exec time: " << elapsed
                             << " sec.): " << description.str() << ", output: " << output.str();
  // Only the exit code decides; the output is only logged.
  return code == 0;
}

Action* Action_ExecCmd::clone() const { return new Action_ExecCmd(*this); }

// An empty name is ignored, since find would match it at every position. The search runs over the
// unchanged exec_cmd, so inserted values are never scanned again: "a X b X" with X set to "XX"
// becomes "a XX b XX".
void Action_ExecCmd::setVariable(const std::string& name, const std::string& value) {
  if (name.empty()) return;
  std::string result;
  size_t from = 0;
  for (size_t at = exec_cmd.find(name); at != std::string::npos; at = exec_cmd.find(name, from)) {
    result.append(exec_cmd, from, at - from).append(value);
    from = at + name.size();
  }
  result.append(exec_cmd, from, std::string::npos);
  exec_cmd = result;
}

void parseActions(const TiXmlElement& element, const std::string& parentName, actions_t& list) {
  for (const TiXmlElement* child = element.FirstChildElement("action"); child;
       child = child->NextSiblingElement("action")) {
    const xmlbind::Element e(const_cast<TiXmlElement*>(child));
    auto action = std::make_shared<Action_ExecCmd>();
    action->sequence = xmlbind::getAttribute(e, "sequence");
    action->stage = optional(e, "stage", "execute");
    const int64_t order = parseNumber(optional(e, "sequence-order", ""));
    // Orders beyond 32 bits are clamped: they still sort before or after every other.
    action->sequence_order = static_cast<int32_t>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, order)));
    action->operation = optional(e, "operation", "install");
    const char* critical = child->Attribute("critical");
    // A missing attribute leaves the action critical.
    action->critical = !(critical && std::string(critical) == "false");
    action->exec_cmd = xmlbind::getAttribute(e, "exec-cmd");
    action->arch = optional(e, "arch", "");
    action->parent_name = parentName;
    Log(Log::LEVEL_DEBUG, true) << " add action sequence: " << action->sequence
                                << ", sequence_order:" << action->sequence_order << ", operation:" << action->operation
                                << ", stage:" << action->stage << ", exec_cmd: " << action->exec_cmd;
    list.push_back(action);
  }
}

// All three words must match exactly; the pointers are not owned.
void selectActions(const actions_t& actions, const SequenceMatch& match, sequence_t& out) {
  for (const auto& action : actions)
    if (action->sequence == match.sequence && action->stage == match.stage && action->operation == match.operation)
      out.push_back(action.get());
}

void getComponentActions(const KwComponent* component, SequenceMatch match, sequence_t& out) {
  // A component not requested for install adds nothing, and the operation is set to "install"
  // whatever the caller passed.
  if (component->request != REQ_INSTALL || component->actions.empty()) return;
  match.operation = "install";
  Log(Log::LEVEL_DEBUG, true) << component->name << ": get component specific actions for " << match.sequence << "/"
                              << match.stage << "/" << match.operation;
  selectActions(component->actions, match, out);
}

void getActionsSequence(ComponentManager* manager, const SequenceMatch& match, sequence_t& out) {
  SequenceGetter getter(match, out);
  manager->accept(getter);
  // std::map iterates by product id in ascending order, so build actions follow the component
  // actions gathered during the walk, product by product.
  for (const auto& entry : getter.marks) {
    if (entry.second == 0) continue;
    const std::string operation = entry.second == 2 ? "install" : "remove";
    Log(Log::LEVEL_DEBUG, true) << entry.first << ": get build specific actions for " << match.sequence << "/"
                                << match.stage << "/" << operation;
    KwComponent* base = manager->getBaseComponent(entry.first);
    // A product without a base component adds no build actions.
    if (!base) continue;
    selectActions(base->build->actions, SequenceMatch{match.sequence, match.stage, operation}, out);
  }
  // The sort is stable: with orders 5, 0, 5 the 0 runs first, then both 5s in the order they were
  // collected.
  std::stable_sort(out.begin(), out.end(),
                   [](const Action* a, const Action* b) { return a->sequence_order < b->sequence_order; });
}

bool executeActions(const sequence_t& actions) {
  for (const Action* action : actions) {
    // Running changes nothing in an action; execute is not const only for
    // the clones that the micro-update run edits.
    if (!const_cast<Action*>(action)->execute() && action->critical) return false;
  }
  return true;
}

bool performActions(ComponentManager* manager, const std::string& sequence) {
  SequenceMatch match{sequence, "execute", ""};
  sequence_t list;
  getActionsSequence(manager, match, list);
  const bool ok = executeActions(list);
  // Selection runs again for the second stage, so its actions follow the tree as it stands now.
  match.stage = ok ? "commit" : "rollback";
  sequence_t second;
  getActionsSequence(manager, match, second);
  // The second stage's result is ignored: only the "execute" stage decides the return value.
  executeActions(second);
  return ok;
}

bool performPkgsFailureActions(ComponentManager* manager) {
  sequence_t list;
  getActionsSequence(manager, SequenceMatch{"pkgs", "rollback", ""}, list);
  return executeActions(list);
}

bool performValidateActions(const KwComponent* component) {
  sequence_t list;
  getComponentActions(component, SequenceMatch{"validate", "execute", ""}, list);
  return executeActions(list);
}

}  // namespace Bootstrapper
