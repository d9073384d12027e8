/*
 * Collects, during a walk over releases and add-ons, the builds named by (release id, build file
 * name) requests, then mirrors them. visit sets the current release and visitBuild matches its
 * builds against the requests. releaseVisited fails on requests left for that release, and
 * visitAddon picks the best add-on build for each matched build's system. mirrorAll mirrors each
 * distinct build once; add-ons must come after releases, since visitAddon already fails on open
 * requests.
 */
#include "catalogue/Mirror.h"

#include <algorithm>
#include <set>

#include "catalogue/BuildMirror.h"
#include "foundation/Log.h"
#include "foundation/Opsys.h"
#include "foundation/error.h"
#include "messages/Messages.h"

Mirror::Mirror(const FileFetcher& fetcher, const requests_t& requests) : fetcher(fetcher), requests(requests) {}

void Mirror::visit(std::shared_ptr<Release> release) { currentRelease = release; }

void Mirror::visitBuild(const Build* build) {
  if (!currentRelease) return;
  const std::string::size_type slash = build->config.rfind('/');
  // Only the file name of config is compared: "a/b/linux.inf" matches the request name
  // "linux.inf".
  const std::string name = slash == std::string::npos ? build->config : build->config.substr(slash + 1);
  const auto request = std::find(requests.begin(), requests.end(), std::make_pair(currentRelease->id, name));
  if (request == requests.end()) return;
  // Erasing marks the request as met, so each request takes one build, and whatever remains lists
  // builds not found.
  requests.erase(request);
  auto entry = std::find_if(releaseBuilds.begin(), releaseBuilds.end(),
                            [&](const auto& e) { return e.first == currentRelease; });
  if (entry == releaseBuilds.end()) {
    releaseBuilds.emplace_back(currentRelease, std::vector<const Build*>());
    entry = releaseBuilds.end() - 1;
  }
  entry->second.push_back(build);
}

void Mirror::releaseVisited(std::shared_ptr<Release> release) {
  bool missing = false;
  for (const auto& request : requests) {
    if (request.first != release->id) continue;
    Log(Log::LEVEL_CONSOLE, true) << "Unable to find build " << request.second << " in release " << request.first;
    missing = true;
  }
  if (missing) throw error(error::CLASS_USER, 1, 1, 2) << Messages::getMessage("err_build_notfound");
}

void Mirror::reportUnknownReleases() {
  // Requests still open name releases that no releaseVisited call saw, since it throws on any left
  // for its own release; the set sorts the ids and drops duplicates.
  if (requests.empty()) return;
  std::set<std::string> ids;
  for (const auto& request : requests) ids.insert(request.first);
  {
    // The block ends the log line before the error is thrown.
    Log line(0, true);
    line << "Unable to find release with ID(s) ";
    for (const std::string& id : ids) line << " '" << id << "'";
  }
  throw error(error::CLASS_USER, 1, 1, 2) << Messages::getMessage("err_rel_notfound");
}

void Mirror::visitAddon(const Addon* addon) {
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: mirror: visit addon " << *addon;
  reportUnknownReleases();
  for (const auto& [release, builds] : releaseBuilds) {
    if (!addon->applicableTo(*release)) continue;
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: do mirror for " << *addon;
    for (const Build* build : builds) {
      const Opsys os(build->osName, build->osVendor, build->osVersion, build->osArch, build->environment);
      Log(Log::LEVEL_DEBUG, true) << "DEBUG: iterate " << *build << " (opsys " << os << ")";
      BuildList list;
      list.assign(addon->builds.begin(), addon->builds.end());
      // The add-on build is chosen for the requested build's system; one chosen for several builds
      // is listed once.
      const BuildPtr best = list.getBestBuild(os);
      if (!best) {
        Log(Log::LEVEL_DEBUG, true) << "DEBUG: no build for " << os << " in " << *addon;
        continue;
      }
      Log(Log::LEVEL_DEBUG, true) << "DEBUG: build " << *best << " added to 'addons_to_mirror'";
      if (std::find(addons_to_mirror.begin(), addons_to_mirror.end(), best.get()) == addons_to_mirror.end())
        addons_to_mirror.push_back(best.get());
    }
  }
}

void Mirror::mirrorAll() {
  reportUnknownReleases();
  std::vector<const Build*> builds;
  auto add = [&](const Build* build) {
    if (std::find(builds.begin(), builds.end(), build) == builds.end()) builds.push_back(build);
  };
  for (const auto& entry : releaseBuilds)
    for (const Build* build : entry.second) add(build);
  for (const Build* build : addons_to_mirror) add(build);
  for (const Build* build : builds) {
    // The description is fetched when the BuildMirror is built, then the build's patch catalogues,
    // then everything mirror() covers.
    BuildMirror job(fetcher, build->config);
    for (const std::string& patches : build->patches) mirrorPatches(fetcher, patches);
    job.mirror();
  }
}
