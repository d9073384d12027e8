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

  // The component of that name anywhere in the tree (groups included).
  KwComponent* component(const std::string& name) {
    struct Finder : ComponentManager::Visitor {
      void visitComponent(KwComponent& c) override {
        if (!found && c.name == wanted) found = &c;
      }
      std::string wanted;
      KwComponent* found = nullptr;
    } finder;
    finder.wanted = name;
    components.accept(finder);
    return finder.found;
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
