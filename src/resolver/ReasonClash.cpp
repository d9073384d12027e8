// The text of a clash between two packages.

#include "resolver/ReasonClash.h"

#include "packages/Package.h"

std::ostream& ReasonClash::describe(std::ostream& out) const {
  return out << *first << " is conflicting with newly installed " << *second;
}
