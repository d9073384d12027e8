#pragma once
// Two packages that cannot be installed together; the creator chooses the
// order (the text calls the first conflicting with the second).

#include "resolver/Reason.h"

class Package;

class ReasonClash : public Reason {
 public:
  ReasonClash(const Package* first, const Package* second) : first(first), second(second) {}
  std::ostream& describe(std::ostream& out) const override;

  const Package* first;   // not owned
  const Package* second;  // not owned
};
