#pragma once
// The up2date configurator: adds the product's channels to up2date's source
// list for the run.

#include <memory>
#include <string>

#include "sysconf/SystemSpecificConfigurator.h"

class Repository;
class SourceManager;

class Up2dateConfigurator : public SystemSpecificConfigurator {
 public:
  Up2dateConfigurator(const std::string& sourceUrl, SourceManager* sourceManager, Repository* repository);
  ~Up2dateConfigurator() override;

  void doReconfigureSystem() override;
  std::unique_ptr<Installer> createInstaller(ComponentManager* componentManager) override;

 protected:
  const Package* doGetAvailablePackage(const std::string& name) override;
  void doConfigureSystem() override;
  void doRestoreSystem() override;

 private:
  std::string sourceUrl;
  SourceManager* sourceManager;
  Repository* repository;
};
