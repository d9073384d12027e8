#pragma once
// Test helper: components of one or more products, kept alive for settings
// that point at them.

#include <memory>
#include <string>
#include <vector>

#include "TreeFixture.h"

class ComponentMaker {
 public:
  // A component of the product; its install mode decides whether its
  // settings are editable, its request whether this run installs it.
  KwComponent* make(const std::string& productId, const std::string& name,
                    KwComponent::InstallMode mode = KwComponent::NOT_INSTALLED, bool toInstall = true,
                    const std::string& parametersFile = std::string()) {
    BuildPtr build = treefixture::makeBuild(productId);
    build->parametersFile = parametersFile;
    components.push_back(treefixture::makeComponent(build, name, mode, toInstall ? REQ_INSTALL : REQ_LEAVE));
    return components.back().get();
  }
  std::vector<KwComponentPtr> components;
};
