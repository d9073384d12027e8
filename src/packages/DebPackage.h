#pragma once
// A .deb package: readInfo takes its name, version and architecture from the
// package file's control data (dpkg -I).  No dependency field is read.

#include <string>

#include "packages/Package.h"

class DebPackage : public Package {
 public:
  // Takes ownership of the version (normally a DebVersion).
  DebPackage(const std::string& name, Version* version) : Package(name, version) {}
  ~DebPackage() override;

  void readInfo() override;
};
