#pragma once

#include <memory>

#include "packages/SourceConfig.h"

class Build;

// The packages of a lazy add-on build: accepted for that add-on's own build only.
class SourceConfigLazyAddon : public SourceConfig {
 public:
  SourceConfigLazyAddon(Repository* repository, const std::shared_ptr<Build>& build);
  ~SourceConfigLazyAddon() override;

  const std::weak_ptr<Build>& getBuild() const { return build; }

 private:
  std::weak_ptr<Build> build;
};
