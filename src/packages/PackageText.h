#pragma once

#include <sstream>
#include <string>

#include "packages/Package.h"

// The package as Package::print writes it (name, version, arch), for log lines
// and messages.
inline std::string packageText(const Package* package) {
  std::ostringstream text;
  package->print(text);
  return text.str();
}
