#pragma once
// Ready-made explanation lines supplied by a caller.

#include <list>
#include <string>

#include "resolver/Reason.h"

class ReasonReport : public Reason {
 public:
  explicit ReasonReport(std::list<std::string> lines) : lines(std::move(lines)) {}
  std::ostream& describe(std::ostream& out) const override;

  std::list<std::string> lines;
};
