// The text of a requirement that no usable package meets.

#include "resolver/ReasonUnresolved.h"

#include "packages/Dependency.h"

std::ostream& ReasonUnresolved::describe(std::ostream& out) const {
  return out << "dependency '" << *dependency << "' is unresolved";
}
