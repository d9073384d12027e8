/*
 * Builds a package's action tree from XML and runs it. createAction maps an element's tag to a new
 * ActionsSequence or Action_Execute and initialises it, and ActionsSequence::init calls
 * createAction for each child element, so nested "actions" elements form a tree that each parent
 * owns through children. execute runs the children in order, turns any thrown error into a logged
 * failure, reports each non-zero result and stops at the first critical step that fails.
 */
#include "install/ActionsSequence.h"

#include <exception>

#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/TerminationRequest.h"
#include "foundation/error.h"
#include "install/Action_Execute.h"
#include "progress/ReportError.h"

// The caller owns the returned pointer; an unknown tag gives null. init runs while the unique_ptr
// still holds the action, so an exception from init frees the half-built action.
Action* createAction(const xmlbind::Element& element, Package* package) {
  if (!element.valid()) throw xmlbind::err(0, "no element pointer");
  const std::string name = element.tag();
  std::unique_ptr<Action> action;
  if (name == "actions")
    action = std::make_unique<ActionsSequence>();
  else if (name == "execute")
    action = std::make_unique<Action_Execute>();
  else
    return nullptr;
  // The result of init is not looked at: failures arrive only as exceptions.
  action->init(element, package);
  return action.release();
}

int ActionsSequence::init(const xmlbind::Element& element, Package* owner) {
  BaseAction::init(element, owner);
  sequence = xmlbind::getAttribute(element, "sequence");
  // Only element children become steps; text and comment nodes are passed over.
  for (TiXmlElement* child = element.element->FirstChildElement(); child; child = child->NextSiblingElement()) {
    Action* action = createAction(xmlbind::Element(child), owner);
    // When this throws, the steps already added stay in children.
    if (!action)
      throw error(error::CLASS_INTERNAL, 1, 1, 3)
          << MessageFormat("Unable to parse 'action' element %s ") % child->Value();
    addAction(action);
  }
  return 0;
}

namespace {

// Any action that is not a sequence is named "execute", since createAction makes only these two
// kinds.
const char* designation(const Action& action) {
  return dynamic_cast<const ActionsSequence*>(&action) ? "actions" : "execute";
}

}  // namespace

int ActionsSequence::execute() {
  for (const auto& child : children) {
    const BaseAction* base = dynamic_cast<const BaseAction*>(child.get());
    if (base && !base->displayName.empty()) Log(Log::LEVEL_CONSOLE, true) << base->displayName;
    // -1 stays the result when execute throws, so a thrown error counts as a failure with code -1.
    int result = -1;
    try {
      result = child->execute();
    } catch (const error& e) {
      // For error and unknown exceptions a cancellation ends the sequence here instead of being
      // logged as a failed step.
      passCancellation();
      Log(Log::LEVEL_NOTABLE, true) << "Error occured while performing action '" << designation(*child)
                                    << "': " << e.text();
    } catch (const xmlbind::err& e) {
      Log(Log::LEVEL_NOTABLE, true) << "Error occured while performing action '" << designation(*child)
                                    << "': " << e.text;
    } catch (const std::exception& e) {
      Log(Log::LEVEL_NOTABLE, true) << "Error occured while performing action '" << designation(*child)
                                    << "': " << e.what();
    } catch (...) {
      passCancellation();
      Log(Log::LEVEL_NOTABLE, true) << "Error occured while performing action '" << designation(*child)
                                    << "': unexpected error";
    }
    // With the wait status of Action_Execute, an exit code 3 shows as 768(0x00000300) in this
    // message.
    if (result == 0) continue;
    ReportError::Line(2) << (MessageFormat("Action '%s' failed with error %d(0x%08x)") % (base ? base->xmlText : "") %
                             result % result)
                                .str()
                         << std::endl;
    // A child that is not a BaseAction has no critical flag and is treated as critical; a failed
    // non-critical step only leaves its message.
    if (!base || base->critical) return result;
  }
  // Also 0 when non-critical steps failed.
  return 0;
}
