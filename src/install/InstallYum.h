#pragma once
// The back end for systems where the run uses yum: every yum operation is one
// run of the configurator's helper script, which enables the product
// repositories for that run only.  resolve asks the helper for yum's
// resolution ("-s") and adds a remover for every package yum would remove;
// the install runs the helper once for the whole list ("-p").  yum fetches
// the package files itself.

#include <set>
#include <string>

#include "install/Installer.h"

class InstallYum : public Installer {
 public:
  // The configurator must be the run's yum configurator.
  InstallYum(Repository* repository, ComponentManager* componentManager, SystemSpecificConfigurator* configurator);

  const cpkgs_t& resolve() override;
  using Installer::installPackages;
  void installPackages(const cpkgs_t& list, bool skipBuildPackages) override;
  void downloadPackages() override;

  using NameSet = std::set<std::string>;
  // Packages to install as "name.arch" (the name alone without an
  // architecture), removers as the removed name; extension packages and
  // removers of installed extension packages go to neither.
  void splitPackages(const cpkgs_t& list, NameSet& install, NameSet& remove);
  // The helper's command line; mode is "-s" or "-p".  Every id and name is
  // one quoted shell word.
  std::string helperCommand(const std::string& mode, const NameSet& install, const NameSet& remove);
  // The names of the list's packages that are not extension packages, each
  // followed by a blank.
  static std::string packageNames(const cpkgs_t& list);
};
