#pragma once
// The configurator of the run's system package manager (yum, up2date or
// APT).  For the length of one run it points the package manager at the
// product's repositories, answers which version of a package it offers,
// creates the matching installer, and puts the package manager's
// configuration back when the holder (auto_configurator) lets it go.
//
// Order of use: configureSystem (exactly once), then any number of
// prepareAvailablePackagesList, getAvailablePackage, checkConfiguration,
// createInstaller and doReconfigureSystem, then restoreSystem.

#include <memory>
#include <string>
#include <vector>

#include "catalogue/SourcesReconfigurer.h"

class ComponentManager;
class Installer;
class Package;

class SystemSpecificConfigurator : public SourcesReconfigurer {
 public:
  SystemSpecificConfigurator();
  SystemSpecificConfigurator(const SystemSpecificConfigurator&) = delete;
  SystemSpecificConfigurator& operator=(const SystemSpecificConfigurator&) = delete;
  // Does not touch the system: restoring is the holder's business.
  ~SystemSpecificConfigurator() override;

  // Runs doConfigureSystem; a second call is an internal error.
  void configureSystem();
  // The package manager's usability message (empty when usable), checked
  // once; before configureSystem an internal error.
  std::string checkConfiguration();
  // Undoes the configuration (doRestoreSystem) when it was configured.
  void restoreSystem();
  // The package of that name the package manager would install, or null;
  // refused before configureSystem.  The package is never released by the
  // caller and stays valid for the rest of the process.
  const Package* getAvailablePackage(const std::string& name);

  bool isConfigured() const { return configured; }

  // Brings the configuration up to date after the set of product sources
  // changed (lazy add-on repositories switched during the run).
  void doReconfigureSystem() override = 0;
  // Queries the package manager once for all the names and keeps the
  // answers for doGetAvailablePackage; the base does nothing.
  virtual void prepareAvailablePackagesList(const std::vector<std::string>& names);
  // The installer suited to this package manager, or null when there is none.
  virtual std::unique_ptr<Installer> createInstaller(ComponentManager* componentManager) = 0;

  // Whether the package manager judges downgrades itself, so that the
  // installer does not refuse them (the APT and yum configurators answer yes).
  virtual bool judgesDowngrades() const { return false; }

 protected:
  virtual const Package* doGetAvailablePackage(const std::string& name) = 0;
  virtual void doConfigureSystem() = 0;
  // Empty when the package manager is usable, else a message for the user.
  virtual std::string doCheckConfiguration();
  // Nothing calls it; kept for configurators that prepare the system apart.
  virtual void doPrepareSystem();
  virtual void doRestoreSystem() = 0;

  // For configurators that must be undone even when their configuration
  // fails part-way (the APT list file once it is written).
  void markConfigured() { configured = true; }

 private:
  bool configured = false;
  bool checkDone = false;
  std::string checkMessage;
};
