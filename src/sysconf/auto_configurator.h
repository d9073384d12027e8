#pragma once
// The holder of the run's active configurator.  It owns the configurator and
// restores the package manager's configuration when it lets it go, unless
// the run keeps its changes (--skip-cleanup).

#include <memory>

#include "sysconf/SystemSpecificConfigurator.h"

class auto_configurator {
 public:
  // Configures nothing; stands in when no package manager is to be used.
  class DummyConfigurator : public SystemSpecificConfigurator {
   public:
    void doReconfigureSystem() override;
    std::unique_ptr<Installer> createInstaller(ComponentManager* componentManager) override;

   protected:
    const Package* doGetAvailablePackage(const std::string& name) override;
    void doConfigureSystem() override;
    void doRestoreSystem() override;
  };

  // A null configurator is replaced by a DummyConfigurator.
  auto_configurator(std::unique_ptr<SystemSpecificConfigurator> configurator, bool restoreOnRelease);
  auto_configurator(const auto_configurator&) = delete;
  auto_configurator& operator=(const auto_configurator&) = delete;
  // Restores the held configurator (when asked to) and swallows any error.
  ~auto_configurator();

  // Takes the new configurator (null: a DummyConfigurator).  The held one is
  // restored first (when asked to); an error of that passes to the caller
  // and the held configurator stays.  Handing the held one back does nothing.
  void reset(std::unique_ptr<SystemSpecificConfigurator> next);

  SystemSpecificConfigurator* get() const { return configurator.get(); }
  SystemSpecificConfigurator* operator->() const { return configurator.get(); }
  bool restoresOnRelease() const { return restoreOnRelease; }

 private:
  std::unique_ptr<SystemSpecificConfigurator> configurator;
  bool restoreOnRelease;
};
