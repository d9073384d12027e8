#pragma once
// An .rpm package.  The rpm library's configuration is read once per process,
// on the first RPMPackage.

#include <string>

#include "packages/Package.h"

class RPMPackage : public Package {
 public:
  RPMPackage(const std::string& name, const std::string& versionText);
  ~RPMPackage() override;

  // Reads the rpm configuration unless an earlier call succeeded.
  static void ensureRpmConfig();
};
