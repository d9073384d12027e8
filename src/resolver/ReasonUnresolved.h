#pragma once
// A requirement that no usable package meets.

#include <memory>

#include "resolver/Reason.h"

class Dependency;

class ReasonUnresolved : public Reason {
 public:
  explicit ReasonUnresolved(std::shared_ptr<Dependency> dependency) : dependency(std::move(dependency)) {}
  std::ostream& describe(std::ostream& out) const override;

  std::shared_ptr<Dependency> dependency;
};
