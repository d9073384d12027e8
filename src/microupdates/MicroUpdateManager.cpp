#include "microupdates/MicroUpdateManager.h"

#include "catalogue/Build.h"
#include "foundation/Log.h"

MicroUpdateManager::MicroUpdateManager() = default;

MicroUpdateManager::~MicroUpdateManager() = default;

void MicroUpdateManager::parseBuildPatches(const std::weak_ptr<Build>& build) {
  const std::shared_ptr<Build> b = build.lock();
  if (!b) return;
  Log(3, true) << "DEBUG: MicroUpdateManager: build " << *b << " lists " << b->patches.size()
               << " patch locations";
  builds.push_back(build);
}
