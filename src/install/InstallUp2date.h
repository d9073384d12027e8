#pragma once
// The back end of old Red Hat servers that get their packages through
// up2date: up2date resolves the dependencies itself, so resolve only collects
// the requested packages, and up2date-nox installs them in two runs, first
// the ordinary packages, then the product's update and hotfix packages
// (names beginning with "zoq-updates" or "zoq-hotfix").  The up2date
// configurator creates it once the product's channels are in up2date's sources.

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
  // packages, "post" actions.  No download and no extension packages.
  void install(bool systemOnly) override;
  using Installer::installPackages;
  // The two runs of up2date-nox; the skip flag is not read.  A run that
  // exits 127 (the shell found no up2date-nox) counts as one that could not
  // be started.
  void installPackages(const cpkgs_t& list, bool skipBuildPackages) override;

  // The names of group 0 (all), 1 (ordinary) or 2 (update and hotfix), in
  // list order, each shell-quoted and followed by one blank.
  static std::string packageNames(const cpkgs_t& list, int group);
  // Whether a name is one of the product's update or hotfix packages.
  static bool isUpdateName(const std::string& name);
};
