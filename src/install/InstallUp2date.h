#pragma once
// The back end of old Red Hat servers that get their packages through
// up2date: up2date resolves the dependencies itself, so resolve only collects
// the requested packages, and up2date-nox installs them in two runs, first
// the ordinary packages, then the product's update and hotfix packages
// (names beginning with "zoq-updates" or "zoq-hotfix").  No channel offers
// the program's own dummy packages or the extension catalogue's packages:
// what a remover removes goes through rpm before the runs, and extension
// packages are the extension tool's work, as in the other back ends.  The
// up2date configurator creates it once the product's channels are in
// up2date's sources.
//
// up2date is always asked not to check signatures ("--nosig"): the road to
// up2date imports none of the product's signing keys (only the yum and apt
// roads do), so a check would refuse every product package.

#include <string>

#include "install/Installer.h"

class InstallUp2date : public Installer {
 public:
  // The command of every run, before the quoted package names.
  static const char* const commandPrefix;  // "up2date-nox --nosig "

  InstallUp2date(Repository* repository, ComponentManager* componentManager, SystemSpecificConfigurator* configurator)
      : Installer(repository, componentManager, configurator) {}

  // The bootstrapper packages, then the selected components' packages; no
  // dependency run.  Once per object: a second call is an internal error.
  const cpkgs_t& resolve() override;
  // Progress stage, "prep" actions (with the bootstrapper packages), the
  // extension packages that removers remove, the packages, "post" actions,
  // the extension packages to install (not when systemOnly).  No download.
  void install(bool systemOnly) override;
  using Installer::installPackages;
  // The removals (one rpm step), then the two runs of up2date-nox; the skip
  // flag is not read.  A run that exits 127 (the shell found no up2date-nox)
  // counts as one that could not be started.
  void installPackages(const cpkgs_t& list, bool skipBuildPackages) override;

  // The removers of the list whose package is installed and is not an
  // extension package, in list order.
  cpkgs_t removals(const cpkgs_t& list);
  // The names of group 0 (all), 1 (ordinary) or 2 (update and hotfix), in
  // list order, each shell-quoted and followed by one blank; only packages
  // that a channel can offer (no dummy, no extension package).
  static std::string packageNames(const cpkgs_t& list, int group);
  // Whether up2date can get the package from a channel.
  static bool isChannelPackage(const Package* package);
  // Whether a name is one of the product's update or hotfix packages.
  static bool isUpdateName(const std::string& name);
};
