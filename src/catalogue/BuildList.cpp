#include "catalogue/BuildList.h"

#include "catalogue/Build.h"

std::shared_ptr<Build> BuildList::findByConfig(const std::string& fileName) const {
  for (const auto& build : *this) {
    const std::string::size_type slash = build->config.rfind('/');
    const std::string name = slash == std::string::npos ? build->config : build->config.substr(slash + 1);
    if (name == fileName) return build;
  }
  return nullptr;
}
