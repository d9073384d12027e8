#include "foundation/UnwindDetector.h"

#include "foundation/Log.h"

void UnwindDetector::raiseOrLog(const error& e) const {
  if (unwinding()) {
    Log(1, true) << "Error: " << e.text();
    return;
  }
  throw e;
}
