/*
 * Picks one build out of a release's build list, either by the file name at the end of its
 * description path or as the best fit for a given system.
 */
#include "catalogue/BuildList.h"

#include "catalogue/Build.h"
#include "foundation/Log.h"
#include "foundation/Opsys.h"

std::shared_ptr<Build> BuildList::findByConfig(const std::string& fileName) const {
  for (const auto& build : *this) {
    const std::string::size_type slash = build->config.rfind('/');
    // For "dir/sub/x" the compared name is "x". A config without '/' is compared whole.
    const std::string name = slash == std::string::npos ? build->config : build->config.substr(slash + 1);
    if (name == fileName) return build;
  }
  return nullptr;
}

std::shared_ptr<Build> BuildList::getBestBuild(const Opsys& os) const {
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: BuildList::getBestBuild for " << os;
  std::shared_ptr<Build> best;
  for (const auto& build : *this) {
    if (!build->isCompatible(os)) {
      Log(Log::LEVEL_DEBUG, true) << "DEBUG: " << *build << " is not compatible";
      continue;
    }
    if (!best || (build->osVersion == os.version() && build->environment == os.environment())) best = build;
  }
  return best;
}
