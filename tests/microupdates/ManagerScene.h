#pragma once
// A small run for the micro-update manager tests: products with one release,
// one build and an installed base component each, and patch catalogues
// written into a source directory that the file fetcher reads.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/Build.h"
#include "catalogue/Product.h"
#include "catalogue/Release.h"
#include "components/ComponentManager.h"
#include "components/KwComponent.h"
#include "foundation/FileFetcher.h"
#include "microupdates/MicroUpdateManager.h"
#include "support/TestSupport.h"

namespace mu_test {

struct Installed {
  std::shared_ptr<Release> release;
  std::shared_ptr<Build> build;
  std::shared_ptr<KwComponent> base;
};

class Scene {
 public:
  Scene() = default;
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  // A release holds its builds and each build its release: the scene breaks
  // the cycles it made, as the catalogue does for its own.
  ~Scene() {
    for (const std::shared_ptr<Release>& r : releases) r->builds.clear();
  }

  // A patch catalogue of the source; the text goes inside "patches".
  void catalogue(const std::string& name, const std::string& body) {
    test_support::writeFile(source.path() + "/" + name, "<?xml version=\"1.0\"?>\n<patches>\n" + body + "</patches>\n");
  }
  void sourceFile(const std::string& name, const std::string& content) {
    std::filesystem::create_directories(std::filesystem::path(source.path() + "/" + name).parent_path());
    test_support::writeFile(source.path() + "/" + name, content);
  }

  // A product installed at `installed` (release `version`), whose build names
  // the catalogue; the base component installed at local and offered at server.
  Installed product(const std::string& id, const std::string& version, const std::string& catalogueName,
                    const std::string& installed = "", const std::string& local = "1",
                    const std::string& server = "1") {
    Installed p;
    auto prod = std::make_shared<Product>(id, id, false);
    p.release = std::make_shared<Release>(prod, id + "-" + version, id + " " + version, "", version, version);
    p.release->state = Release::ACTUAL;
    p.release->installedVersion = installed.empty() ? version : installed;
    p.build = std::make_shared<Build>(p.release, "Linux", "Debian", "12", "x86_64", "", "", "deb12.inf3", "");
    p.release->addBuild(p.build);
    releases.push_back(p.release);
    if (!catalogueName.empty()) p.build->patches.push_back(catalogueName);
    p.base = std::make_shared<KwComponent>(p.build, "base", "base of " + id, "", std::vector<Component::KeypackagesSet>{});
    p.base->installMode = KwComponent::INSTALLED;
    p.base->installedVersion = local;
    p.base->availableVersion = server;
    components.topNodes.push_back(p.base);
    return p;
  }

  std::vector<std::shared_ptr<Release>> releases;
  test_support::TempDir source;
  test_support::TempDir downloads;
  FileFetcher fetcher{source.path() + "/", downloads.path()};
  ComponentManager components;
};

}  // namespace mu_test
