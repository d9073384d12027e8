#pragma once
// The back end of Debian-family systems: apt-get resolves (its dry run adds
// what it would install or remove besides the selection) and installs the
// whole list in one command, after the licence questions of the old Java
// packages were answered through debconf.

#include <memory>
#include <string>
#include <vector>

#include "common/checked_pointer.h"
#include "install/Installer.h"

class DebianAPTConfigurator;

class InstallDeb : public Installer {
 public:
  // The configurator must be the APT configurator; apt-get must exist.
  InstallDeb(Repository* repository, ComponentManager* componentManager, SystemSpecificConfigurator* configurator);
  ~InstallDeb() override;

  // Once per object, with the list still empty.
  const cpkgs_t& resolve() override;
  // One apt-get install for the whole list.
  void installPackages(const cpkgs_t& list, bool skipBuildPackages) override;
  using Installer::installPackages;
  // apt-get fetches the package files itself.
  void downloadPackages() override;

  // The apt-get command up to its action, ending with a blank.
  std::string aptGetCommand() const;
  // One shell word and a blank per package apt-get is to act on.
  std::string packageArguments(const cpkgs_t& list, bool skipBuildPackages) const;
  // A line of apt-get's dry run: its action (Inst, Conf, Remv, Purg), the
  // package name and the version; false for other lines.
  static bool dryRunLine(const std::string& line, std::string& action, std::string& name, std::string& version);
  // What apt reads of its sources, for the failure report: the main list
  // and each ".list" and ".sources" file of the list directory, in name
  // order, each under a line "--- " and its path.
  static std::string sourcesText();
  // Loads the licence answers into debconf.
  void presetDebconfSelections();

  // The start of the answers file's name: a random tail follows, and the
  // file goes again once debconf has read it.
  static std::string debconfAnswersPath;

 private:
  checked_pointer<DebianAPTConfigurator> aptConfigurator;
  // The packages the dry run added: they live as long as the list.
  std::vector<std::unique_ptr<Package>> made;
};
