#pragma once
// For destructors that report failures by raising an error: they may raise
// only when no other exception is already unwinding through them; otherwise
// the failure is logged.  Make one as a member when the object is built.

#include <exception>

#include "foundation/error.h"

class UnwindDetector {
 public:
  UnwindDetector() : count_(std::uncaught_exceptions()) {}
  bool unwinding() const { return std::uncaught_exceptions() > count_; }

  // Raises the error, or logs it when an exception is already on its way.
  void raiseOrLog(const error& e) const;

 private:
  int count_;
};
