#include "foundation/UnwindDetector.h"

#include "foundation/Log.h"

void UnwindDetector::logInstead(const error& e) {
  std::string text = e.text();
  if (!text.empty() && text.back() == '\n') text.pop_back();
  Log(1, true) << "Error: " << text;
}
