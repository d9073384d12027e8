#include "packages/RPMPackage.h"

#include <rpm/rpmlib.h>

#include "foundation/Log.h"
#include "foundation/error.h"
#include "messages/Messages.h"

RPMPackage::RPMPackage(const std::string& name, const std::string& versionText) : Package(name, versionText) {
  ensureRpmConfig();
}

RPMPackage::~RPMPackage() = default;

void RPMPackage::ensureRpmConfig() {
  static bool done = false;  // only a success is remembered
  if (done) return;
  if (rpmReadConfigFiles(nullptr, nullptr) != 0) {
    Log(1, 1) << "rpmReadConfigFiles() failed.";
    throw error(4, 1, 1, 2) << Messages::getMessage("err_rpm_read_config");
  }
  done = true;
}
