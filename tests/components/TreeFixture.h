#pragma once
// Small component trees for the component tests: products, releases and
// builds made in memory, and components in a chosen install mode.

#include <memory>
#include <string>
#include <vector>

#include "catalogue/Build.h"
#include "catalogue/Product.h"
#include "catalogue/Release.h"
#include "components/KwComponent.h"
#include "components/KwRadioGroup.h"
#include "components/KwSubGroup.h"

namespace treefixture {

// A build of a release of the product; the release is the installed,
// current one (UP2DATE) unless said otherwise.
inline BuildPtr makeBuild(const std::string& productId, const std::string& osName = "CentOS",
                          Release::UpdateMode mode = Release::UP2DATE) {
  auto product = std::make_shared<Product>(productId, productId, false);
  auto release = std::make_shared<Release>(product, productId + "-1", productId, "", "1.0", "0.1");
  release->state = Release::ACTUAL;
  release->updateMode = mode;
  release->installedVersion = mode == Release::UP2DATE ? "1.0" : "";
  return std::make_shared<Build>(release, osName, "", "", "x86_64", "", "", "", "false");
}

inline KwComponentPtr makeComponent(const BuildPtr& build, const std::string& name,
                                    KwComponent::InstallMode mode = KwComponent::NOT_CHECKED,
                                    ComponentRequest request = REQ_LEAVE,
                                    const std::vector<Component::KeypackagesSet>& keys = {}) {
  auto c = std::make_shared<KwComponent>(build, name, name + " text", "", keys);
  c->installMode = mode;
  c->request = request;
  return c;
}

}  // namespace treefixture
