#pragma once
// The objects a run builds over a catalogue (the sample's unless told
// otherwise), as the command-line run builds them: the catalogue read from
// disk with its release states against what the repository holds, then a
// release selected and its build loaded into the component tree with its
// sources, settings and patches.  A test that fills the repository or the
// options first calls open and load itself.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/BuildLoader.h"
#include "catalogue/BuildManager.h"
#include "components/ComponentManager.h"
#include "components/ParamManager.h"
#include "driver/SelfUpgrade.h"
#include "foundation/FileFetcher.h"
#include "microupdates/MicroUpdateManager.h"
#include "packages/Repository.h"
#include "packages/SourceManager.h"
#include "support/TestSupport.h"

namespace sample_run {

// The build's copy of the sample catalogue, "/" at its end.
inline std::string catalogueDir() {
  return std::filesystem::canonical(std::string(KW_BIN_DIR) + "/../samples/catalogue").string() + "/";
}

struct SampleObjects {
  // Reads the catalogue at SOURCE (a directory, "/" at its end); downloads
  // go below dir.
  void open(const std::string& source = catalogueDir()) {
    SelfUpgrade::installCatalogueCheck();
    params.settingsFile = dir.file("options.ini");
    fetcher = std::make_unique<FileFetcher>(source, dir.file("target"));
    fetcher->renderer->quiet = true;
    microUpdates = std::make_unique<MicroUpdateManager>(*fetcher, &components);
    catalogue = std::make_unique<BuildManager>(*fetcher, "products.inf3");
    catalogue->calculateReleasesState(&repository);
  }

  // Selects the product's release and loads its build.
  void load(const std::string& release) {
    catalogue->selectRelease("korvu", release);
    BuildLoader loader(&repository, &components, fetcher.get(), &sources, &params, microUpdates.get(), &guards);
    catalogue->accept(loader);
    loader.commit();
  }

  test_support::TempDir dir;
  Repository repository;
  std::unique_ptr<FileFetcher> fetcher;
  std::unique_ptr<BuildManager> catalogue;
  ComponentManager components;
  SourceManager sources{&repository};
  ParamManager params;
  std::unique_ptr<MicroUpdateManager> microUpdates;
  std::vector<ProductInf3FileGuardPtr> guards;
};

}  // namespace sample_run
