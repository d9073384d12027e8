#pragma once
// An .rpm package.  The rpm library's configuration is read once per process,
// on the first RPMPackage.

#include <string>

#include "packages/Package.h"

class RPMPackage : public Package {
 public:
  RPMPackage(const std::string& name, const std::string& versionText);
  ~RPMPackage() override;

  // Reads the header of the .rpm file named by the file name: identity, the
  // four dependency lists (one file provide per packaged file), and the
  // file's time, MD5 and size.  Paths and dependency texts are kept whole.
  void readInfo() override;

  // Reads the rpm configuration unless an earlier call succeeded.
  static void ensureRpmConfig();
};
