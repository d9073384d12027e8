#pragma once
// Test helper: components of one or more products, ready to own settings.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/Build.h"
#include "catalogue/Product.h"
#include "catalogue/Release.h"
#include "components/KwComponent.h"

class ComponentMaker {
 public:
  // A component of the product; its install mode decides whether its
  // settings are editable, its request whether this run installs it.
  KwComponent* make(const std::string& productId, const std::string& name,
                    KwComponent::InstallMode mode = KwComponent::NOT_INSTALLED, bool toInstall = true,
                    const std::string& parametersFile = std::string()) {
    auto product = std::make_shared<Product>(productId, productId, false);
    auto release = std::make_shared<Release>(product, "r1", "R1", "", "1.0", "1.0");
    auto build = std::make_shared<Build>(release, "linux", "Debian", "12", "x86_64", "", "", "", "false");
    build->parametersFile = parametersFile;
    auto component = std::make_shared<KwComponent>(build, name, name, "", std::vector<Component::KeypackagesSet>());
    component->installMode = mode;
    component->request = toInstall ? REQ_INSTALL : REQ_LEAVE;
    components.push_back(component);
    return component.get();
  }
  std::vector<std::shared_ptr<KwComponent>> components;
};
