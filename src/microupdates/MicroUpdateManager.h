#pragma once
// The micro-updates of the run: the patch catalogues of the loaded builds,
// per product and version.  The build loader hands it every release build it
// loaded; for now the manager records those builds, in load order, for the
// patch steps that read their catalogues.

#include <memory>
#include <vector>

class Build;

class MicroUpdateManager {
 public:
  MicroUpdateManager();
  MicroUpdateManager(const MicroUpdateManager&) = delete;
  MicroUpdateManager& operator=(const MicroUpdateManager&) = delete;
  virtual ~MicroUpdateManager();

  // Records the build whose patch locations (Build::patches) are to be read;
  // an expired pointer is passed over.
  void parseBuildPatches(const std::weak_ptr<Build>& build);

  // Every build handed to parseBuildPatches, in order.
  std::vector<std::weak_ptr<Build>> builds;
};
