/*
 * During a component walk, records which lazy add-on builds have a component requested for
 * install. finish() then compares that with the builds whose sources are active, adds or drops
 * sources to match, and reconfigures once if anything changed.
 */
#include "catalogue/LazyAddonProcessor.h"

#include <set>

#include "catalogue/Build.h"
#include "catalogue/SourcesReconfigurer.h"
#include "components/KwComponent.h"
#include "foundation/Log.h"
#include "packages/SourceDistKorvu.h"
#include "packages/SourceManager.h"

LazyAddonProcessor::LazyAddonProcessor(Repository* r, FileFetcher* f, SourceManager* s, SourcesReconfigurer* c)
    : repository(r), fileFetcher(f), sourceManager(s), configurator(c) {
  Log(Log::LEVEL_DEBUG, true)
      << "DEBUG: Determining components that need to be obtained from additional repositories...";
}

LazyAddonProcessor::~LazyAddonProcessor() = default;

void LazyAddonProcessor::visitComponent(KwComponent& component) {
  std::shared_ptr<Build> build = component.lazyAddonBuild.lock();
  // Components without a live lazy build are ignored.
  if (!build) return;
  // operator[] creates the entry as not needed. A REQ_INSTALL component sets it and nothing resets
  // it, so one installing component makes the whole build needed.
  auto& entry = neededLazyBuilds[build->getSeq()];
  entry.first = build;
  if (component.request == REQ_INSTALL) entry.second = true;
}

void LazyAddonProcessor::finish() {
  // Active builds are collected by pointer from the SourceDistKorvu sources before any change, so
  // sources added in the loop below do not count.
  std::set<const Build*> active;
  for (const auto& source : sourceManager->sources)
    if (auto* dist = dynamic_cast<SourceDistKorvu*>(source.get()))
      if (auto build = dist->getBuild().lock()) active.insert(build.get());
  bool changed = false;
  for (const auto& entry : neededLazyBuilds) {
    std::shared_ptr<Build> build = entry.second.first.lock();
    if (!build) continue;
    const bool needed = entry.second.second;
    const bool isActive = active.count(build.get()) != 0;
    // A build that is needed and active, or neither, is left alone.
    if (needed && !isActive) {
      Log(Log::LEVEL_DEBUG, true) << "DEBUG: activating repositories from " << *build << ".";
      sourceManager->addBuildSources(*fileFetcher, build);
      changed = true;
    } else if (!needed && isActive) {
      Log(Log::LEVEL_DEBUG, true) << "DEBUG: deactivating repositories from " << *build << ".";
      sourceManager->dropBuildSources(build);
      changed = true;
    }
  }
  if (changed && configurator) {
    Log(Log::LEVEL_INFO, true) << "Info: dynamic components selection was changed, reconfiguring sources.";
    configurator->doReconfigureSystem();
  }
}
