#pragma once
// A run over the sample catalogue's Debian build, as the command-line run
// builds it: the catalogue read from disk, a release selected, its build
// loaded into the component tree with its sources.  Meant for the
// throwaway root, where the configurators may change APT.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/BuildLoader.h"
#include "catalogue/BuildManager.h"
#include "components/ComponentManager.h"
#include "components/KwComponent.h"
#include "components/ParamManager.h"
#include "driver/SelfUpgrade.h"
#include "foundation/FileFetcher.h"
#include "microupdates/MicroUpdateManager.h"
#include "packages/Repository.h"
#include "packages/SourceManager.h"
#include "support/TestSupport.h"

namespace sample_run {

inline std::string catalogueDir() { return std::filesystem::canonical(std::string(KW_BIN_DIR) + "/../samples/catalogue").string() + "/"; }

struct SampleRun {
  explicit SampleRun(const std::string& release = "demo-1.0") {
    SelfUpgrade::installCatalogueCheck();
    params.settingsFile = dir.file("options.ini");
    fetcher = std::make_unique<FileFetcher>(catalogueDir(), dir.file("target"));
    fetcher->renderer->quiet = true;
    microUpdates = std::make_unique<MicroUpdateManager>(*fetcher, &components);
    catalogue = std::make_unique<BuildManager>(*fetcher, "products.inf3");
    catalogue->calculateReleasesState(&repository);
    catalogue->selectRelease("korvu", release);
    BuildLoader loader(&repository, &components, fetcher.get(), &sources, &params, microUpdates.get(), &guards);
    catalogue->accept(loader);
    loader.commit();
  }

  KwComponent* component(const std::string& name) {
    for (const auto& node : components.topNodes)
      if (auto* c = dynamic_cast<KwComponent*>(node.get()); c && c->name == name) return c;
    return nullptr;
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
