#pragma once
// For destructors that report failures by raising an error.  Such a destructor
// is declared noexcept(false) and may raise only when no other exception is
// already unwinding through it; otherwise the failure is logged.  Keep one as
// a member, made when the object is built:
//
//   ~StdioFile() noexcept(false) {
//     if (::fclose(f) != 0) unwind.raiseOrLog(error(error::CLASS_SYSTEM, 1, 1, 2) << ...);
//   }

#include <exception>

#include "foundation/error.h"

class UnwindDetector {
 public:
  UnwindDetector() : count_(std::uncaught_exceptions()) {}
  // Whether an exception began unwinding since this object was made.
  bool unwinding() const { return std::uncaught_exceptions() > count_; }

  // Raises the error (as its own type, subclasses kept), or logs it when an
  // exception is already on its way.
  template <class E>
  void raiseOrLog(const E& e) const {
    if (unwinding()) {
      logInstead(e);
      return;
    }
    throw e;
  }

 private:
  static void logInstead(const error& e);
  int count_;
};
