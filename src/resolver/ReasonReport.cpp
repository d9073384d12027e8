// The text of a caller's ready-made explanation lines.

#include "resolver/ReasonReport.h"

std::ostream& ReasonReport::describe(std::ostream& out) const {
  for (const auto& line : lines) out << line << ";";
  return out;
}
