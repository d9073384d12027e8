#pragma once
// The back end for systems whose packages rpm alone installs: the program's
// own resolver turns the selection into packages, the base's group loop
// installs them with the rpm command (or an rpm transaction).

#include <set>

#include "components/ComponentManager.h"
#include "install/Installer.h"

class InstallRPM : public Installer {
 public:
  // The product's distribution packages of components that are not being
  // upgraded become third-party packages for the resolver that follows
  // (done by the destructor, after the walk).
  class NotCheckedToUpdates : public ComponentManager::Visitor {
   public:
    explicit NotCheckedToUpdates(Repository* repository) : repository(repository) {}
    ~NotCheckedToUpdates() noexcept(false) override;
    void visitComponent(KwComponent& component) override;

    Repository* repository;
    std::set<const Package*, PackageSeqLess> allPackages;
    std::set<const Package*, PackageSeqLess> upgradablePackages;
  };

  InstallRPM(Repository* repository, ComponentManager* componentManager, SystemSpecificConfigurator* configurator)
      : Installer(repository, componentManager, configurator) {}

  // Once per object; a second call is an internal error.
  const cpkgs_t& resolve() override;
};
