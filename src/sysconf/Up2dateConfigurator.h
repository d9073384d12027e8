#pragma once
// The configurator of registered old Red Hat servers (el4 and earlier) that
// install through up2date: it adjusts up2date's own configuration with the
// configure script, appends the product's channels to up2date's source list
// for the run (behind a copy that restoring puts back) and creates the
// up2date installer.  up2date tells no versions: every package is "not
// offered" to the component status check.

#include <memory>
#include <string>

#include "common/checked_pointer.h"
#include "sysconf/SystemSpecificConfigurator.h"
#include "sysconf/Up2dateSourceList.h"

class Repository;
class SourceManager;

class Up2dateConfigurator : public SystemSpecificConfigurator {
 public:
  // Puts back a copy of the source list that an interrupted run left.
  Up2dateConfigurator(const std::string& sourceUrl, SourceManager* sourceManager, Repository* repository);
  ~Up2dateConfigurator() override;

  // Restores the source list, then configures anew for the current sources.
  void doReconfigureSystem() override;
  std::unique_ptr<Installer> createInstaller(ComponentManager* componentManager) override;

  // A leftover "sources.kwback" replaces the list (the list found is kept
  // under a dated name).
  static void restoreSources();
  // Writes and runs the configure script for the detected system and the
  // run's debug setting.
  static void runConfigureScript();

 protected:
  const Package* doGetAvailablePackage(const std::string& name) override;
  void doConfigureSystem() override;
  void doRestoreSystem() override;

 private:
  std::string sourceUrl;
  checked_pointer<SourceManager> sourceManager;
  Repository* repository;
  Up2dateSourceList sourceList;
};
