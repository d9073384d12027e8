/*
 * Sets up what a run needs before its work starts. It records the installed system's package
 * source in a file-local pointer, and keeps every source it makes in a list that is never freed.
 * It builds a catalogue from a fetcher over the source's parent path, then applies release states
 * and the option filters. init_build_manager leaves the catalogue that
 * select_releases_from_options then resolves selectors against. work_mirror takes a separate path:
 * it builds its own fetcher and catalogue and walks them with a Mirror visitor.
 */
#include "driver/ReleaseSelection.h"

#include <vector>

#include "catalogue/BuildManager.h"
#include "catalogue/Mirror.h"
#include "foundation/FileFetcher.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/Opsys.h"
#include "foundation/SourceUrl.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "progress/ReportError.h"
#include "packages/Repository.h"
#include "packages/SourceSysCache.h"
#include "packages/SourceSysDeb.h"
#include "packages/SourceSysRPM.h"

namespace driver {

namespace {

// The source that systemSource returns; each set_up_system_source call overwrites it, except when
// `warn` is set and one already exists.
Source* recorded = nullptr;

// The sources made here live as long as the process: a source takes its
// packages out of its repository when destroyed, and the repositories of
// the modes may go first.
std::vector<Source*>& madeSources() {
  // Heap-allocated and never deleted, so the list is not destroyed during static teardown,
  // whatever order other statics go in.
  static std::vector<Source*>* sources = new std::vector<Source*>;
  return *sources;
}

}  // namespace

Source* systemSource() { return recorded; }

void set_up_system_source(Repository* repository, bool warn) {
  // Only with `warn` does an existing source stop the call; without it a new source replaces the
  // recorded one, and the old one stays in madeSources.
  if (warn && recorded) {
    Log(Log::LEVEL_CONSOLE, true) << "Warning: system reader Source is already allocated";
    return;
  }
  const Options& options = Options::get();
  Source* source = nullptr;
  // A configured cache file wins over the operating-system check on every system, Apple included.
  if (!options.systemPackagesCache.empty()) {
    source = new SourceSysCache(repository, options.systemPackagesCache);
  } else {
    const Opsys os;
    // On Apple no source is made, so systemSource returns null afterwards, even if a source was
    // recorded before.
    if (os.name() == "Apple")
      source = nullptr;
    else if (os.vendor() == "Debian" || os.vendor() == "Ubuntu")
      source = new SourceSysDeb(repository);
    else
      source = new SourceSysRPM(repository);
  }
  // Null is never stored, so the list holds only real sources.
  if (source) madeSources().push_back(source);
  recorded = source;
}

void init_build_manager(const std::string& source, const std::string& target, std::unique_ptr<Repository>& repository,
                        std::unique_ptr<FileFetcher>& fetcher, std::unique_ptr<BuildManager>& catalogue) {
  // An existing repository is reused as it is, with its system source and brief info; only a null
  // one is created and read.
  if (!repository) {
    repository.reset(new Repository);
    set_up_system_source(repository.get(), false);
    repository->getBriefPackagesInfo();
  }
  // The old catalogue goes first, before the fetcher it was built from is replaced.
  catalogue.reset();
  fetcher.reset(new FileFetcher(SourceUrl(SourceUrl::parentPath(source)), target));
  catalogue.reset(new BuildManager(*fetcher, SourceUrl::lastComponent(source)));
  const Options& options = Options::get();
  // The states are computed against the repository first, then the upgrade warnings, and only then
  // are releases removed and cropped by the option tiers and ids.
  catalogue->calculateReleasesState(repository.get());
  catalogue->getUpgradeWarnings(options.releaseTiers);
  catalogue->removeNotActualReleases();
  catalogue->removeReleasesHiddenForCleanInstall();
  catalogue->cropReleasesByTags(options.releaseTiers, options.releaseIds);
}

// Resolves a selector: RS_LATEST asks the catalogue, RS_CURRENT needs an installed version and a
// current release id, and RS_ID returns the given id unchecked.
std::string get_release_id(const Options::ReleaseSelector& selector, const BuildManager& catalogue) {
  switch (selector.kind) {
    case Options::RS_LATEST:
      return catalogue.getLatestReleaseId(selector.productId);
    case Options::RS_CURRENT: {
      // Two separate user errors: the product is not installed at all, or it is installed but the
      // catalogue has no current release id for it.
      if (catalogue.getInstalledVersion(selector.productId).empty())
        throw error(error::CLASS_USER, 1, 1, 2) << formatMessage("err_prod_nocurrent") % selector.productId;
      const std::string id = catalogue.getCurrentReleaseId(selector.productId);
      if (id.empty())
        throw error(error::CLASS_USER, 1, 1, 2) << formatMessage("err_rel_nocurrent") % selector.productId;
      return id;
    }
    case Options::RS_ID:
      return selector.releaseId;
  }
  // Reached only when `kind` holds a value outside the three handled cases.
  throw KW_INTERNAL_ERROR("main");
}

void select_releases_from_options(BuildManager* catalogue) {
  if (!catalogue) throw KW_INTERNAL_ERROR("main");
  // Selectors are applied in option order; a throw from get_release_id leaves the earlier
  // selections in place.
  for (const Options::ReleaseSelector& selector : Options::get().releaseSelectors)
    catalogue->selectRelease(selector.productId, get_release_id(selector, *catalogue));
}

void work_mirror() {
  const Options& options = Options::get();
  const std::string source = options.source.str();
  // Set before the check, so the error report carries the source URL even when the check fails.
  ReportError::set_source_url(source);
  if (SourceUrl::isAbsolutePath(source))
    throw error(error::CLASS_USER, 1, 1, 2) << Messages::getMessage("err_mirr_src");
  FileFetcher fetcher(source, options.target);
  BuildManager catalogue(fetcher, SourceUrl::lastComponent(source));
  Mirror mirror(fetcher, options.mirrorBuilds);
  // The catalogue walks the mirror visitor so it can gather the requested builds; only after that
  // does mirrorAll copy them.
  catalogue.accept(mirror);
  mirror.mirrorAll();
}

}  // namespace driver
