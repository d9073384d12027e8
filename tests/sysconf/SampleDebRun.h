#pragma once
// A run over the sample catalogue's Debian build, as the command-line run
// builds it: the catalogue read from disk, a release selected, its build
// loaded into the component tree with its sources.  Meant for the
// throwaway root, where the configurators may change APT.

#include <string>

#include "catalogue/SampleCatalogueRun.h"
#include "components/KwComponent.h"

namespace sample_run {

struct SampleRun : SampleObjects {
  explicit SampleRun(const std::string& release = "demo-1.0") {
    open();
    load(release);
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
};

}  // namespace sample_run
