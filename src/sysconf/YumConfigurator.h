#pragma once
// The yum configurator: points yum at the product's repositories for the run.

#include <memory>
#include <string>

#include "sysconf/SystemSpecificConfigurator.h"

class Repository;
class SourceManager;

class YumConfigurator : public SystemSpecificConfigurator {
 public:
  YumConfigurator(const std::string& sourceUrl, SourceManager* sourceManager, Repository* repository);
  ~YumConfigurator() override;

  // Makes sure yum is present and recent enough; run by the factory.
  void prepareYum();

  void doReconfigureSystem() override;
  std::unique_ptr<Installer> createInstaller(ComponentManager* componentManager) override;
  bool judgesDowngrades() const override { return true; }

 protected:
  const Package* doGetAvailablePackage(const std::string& name) override;
  void doConfigureSystem() override;
  void doRestoreSystem() override;

 private:
  std::string sourceUrl;
  SourceManager* sourceManager;
  Repository* repository;
};
