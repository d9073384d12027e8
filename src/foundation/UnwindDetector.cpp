#include "foundation/UnwindDetector.h"

#include "foundation/Log.h"

void UnwindDetector::logInstead(const error& e) {
  std::string text = e.text();
  if (!text.empty() && text.back() == '\n') text.pop_back();
  Log(Log::LEVEL_NOTABLE, true) << "Error: " << text;
}
