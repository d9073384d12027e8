#pragma once
// The configurator of the run's system package manager.  It is configured
// once, then answers which version of a package the package manager offers.

#include <string>
#include <vector>

#include "catalogue/SourcesReconfigurer.h"

class Package;

class SystemSpecificConfigurator : public SourcesReconfigurer {
 public:
  SystemSpecificConfigurator();
  SystemSpecificConfigurator(const SystemSpecificConfigurator&) = delete;
  SystemSpecificConfigurator& operator=(const SystemSpecificConfigurator&) = delete;
  virtual ~SystemSpecificConfigurator();

  // Configures the package manager; a second call is an internal error.
  void configureSystem();
  bool isConfigured() const { return configured; }

  // Configures the package manager again for the current list of sources
  // (lazy add-on repositories switched during the run); the base has nothing to redo.
  void doReconfigureSystem() override;

  // Whether the package manager judges downgrades itself, so that the
  // installer does not refuse them (the APT and yum configurators answer yes).
  virtual bool judgesDowngrades() const { return false; }

  // Lists the available versions of the named packages in one batch, for the
  // configurators whose tool answers faster that way.
  virtual void prepareAvailablePackagesList(const std::vector<std::string>& names);

  // The package of that name (a prefix ending in '/' allowed) that the
  // package manager offers, or null; refused before configureSystem.
  // The package stays valid for the rest of the process.
  const Package* getAvailablePackage(const std::string& name);

 protected:
  virtual void doConfigureSystem() = 0;
  virtual const Package* doGetAvailablePackage(const std::string& name) = 0;

 private:
  bool configured = false;
};
