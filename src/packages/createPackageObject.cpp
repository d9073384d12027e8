/*
 * Builds the package object that matches a file's suffix and hands it to the caller, who owns it
 * once it is released; the file path is stored on the object first.
 */
#include "packages/createPackageObject.h"

#include <memory>

#include "foundation/SysUtils.h"
#include "foundation/error.h"
#include "packages/DebPackage.h"
#include "packages/DebVersion.h"
#include "packages/RPMPackage.h"

Package* createPackageObject(const std::string& name, const std::string& versionText, const std::string& path) {
  std::unique_ptr<Package> package;
  // Only the suffix is tested, with case as given: "x.RPM" matches neither branch and raises.
  if (endsWith(path, ".rpm")) {
    package = std::make_unique<RPMPackage>(name, versionText);
  } else if (endsWith(path, ".deb")) {
    package = std::make_unique<DebPackage>(name, new DebVersion(versionText));
  } else {
    throw error(error::CLASS_NONE, 0, 0, 0) << "Unable to create package object from file " << path;
  }
  package->setFileName(path);
  return package.release();
}
