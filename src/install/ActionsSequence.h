#pragma once
// A named sequence of package actions ("actions" element): its steps run in
// document order; a failing critical step ends the sequence with its code, a
// failing non-critical one is reported and passed over.  A package's
// sequences are looked up by their name ("install", "remove", ...).

#include <memory>
#include <string>
#include <vector>

#include "install/BaseAction.h"

class ActionsSequence : public BaseAction {
 public:
  ActionsSequence() = default;
  explicit ActionsSequence(const std::string& sequence) : sequence(sequence) {}

  // Reads "sequence" (required) and every child element as a step; a child
  // of another name than "actions" or "execute" is an error.
  int init(const xmlbind::Element& element, Package* package) override;
  int execute() override;

  // The key by which a package's sequence is looked up.
  std::string getSequence() const { return sequence; }
  // Takes ownership.
  void addAction(Action* action) { children.emplace_back(action); }

  std::vector<std::unique_ptr<Action>> children;
  std::string sequence;
};
