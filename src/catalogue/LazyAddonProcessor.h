#pragma once
// Switches the repositories of lazy add-on builds on or off once the
// components' requests are settled: a lazy build with a component requested
// for install gets its package sources, one without loses them, and the
// package manager is configured again when anything changed.  The run modes
// walk the component tree with the processor and then call finish(); the
// destructor does nothing.

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "components/ComponentManager.h"

class Build;
class FileFetcher;
class Repository;
class SourceManager;
class SourcesReconfigurer;

class LazyAddonProcessor : public ComponentManager::Visitor {
 public:
  // The configurator may be null: sources are switched without reconfiguration.
  LazyAddonProcessor(Repository* repository, FileFetcher* fileFetcher, SourceManager* sourceManager,
                     SourcesReconfigurer* configurator);
  ~LazyAddonProcessor() override;

  void visitComponent(KwComponent& component) override;
  // Adds or drops the sources; errors of the sources and the configurator pass on.
  void finish();

  Repository* repository;
  FileFetcher* fileFetcher;
  SourceManager* sourceManager;
  SourcesReconfigurer* configurator;
  // Per lazy build met in the walk, keyed by the build's creation order:
  // whether a component of it is requested for install.
  std::map<uint64_t, std::pair<std::weak_ptr<Build>, bool>> neededLazyBuilds;
};
