#pragma once
// An installable component of the component tree: the build description's
// record (Component) with the state of the run: its install mode, the
// requested change and the versions and build times found by the
// installation-state check.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/Build.h"
#include "common/checked_pointer.h"
#include "components/Component.h"
#include "components/ComponentRequest.h"
#include "components/KwCompNode.h"
#include "packages/Package.h"

class ComponentsChangeset;
class KwRadioGroup;
namespace Bootstrapper {
class Action;
}
class Repository;
class SystemSpecificConfigurator;

class KwComponent : public KwCompNode, public Component {
 public:
  enum InstallMode : int32_t { NOT_CHECKED = 0, NOT_INSTALLED = 1, UPGRADABLE = 2, INSTALLED = 3, ERROR = 4 };

  // Accepts the packages of ordinary sources and of the held lazy add-on
  // build's own source, never those of other lazy add-on builds.
  class IncludeFromLazyAddon : public Package::Predicate {
   public:
    explicit IncludeFromLazyAddon(const BuildPtr& build) : build(build) {}
    bool accepts(const Package& package) const override;

   private:
    BuildPtr build;
  };

  // The build must not be empty (an internal error).
  KwComponent(const BuildPtr& build, const std::string& name, const std::string& description,
              const std::string& environment, const std::vector<KeypackagesSet>& keypackages);
  ~KwComponent() override;

  char getMark() const override;
  std::string getText() const override { return description; }
  std::string getProductId() const override;

  // The install mode, INSTALLED reading as UPGRADABLE while a micro-update is
  // pending; an internal error before the state check ran.
  InstallMode getInstallMode() const;
  // "install", "upgrade", "up2date" or "error".
  std::string getInstallModeName() const;
  static std::string getInstallModeName(int mode);

  bool isInstalled() const;
  bool isToInstall() const;
  bool isToRemove() const;
  bool willRemainInstalled() const;
  bool willBeLatest() const;
  bool isKeptOlder() const;
  bool willBeAbsent() const;

  // "product/name", or the name alone for an empty product id.
  std::string getFullName() const;
  // Whether the component suits the detected system's environment.
  bool isEnvironmentCompatible() const;
  static bool isEnvironmentCompatible(const std::string& componentEnvironment,
                                      const std::string& systemEnvironment);

  void setMicroUpdateAvailable();
  // The installed and the offered version texts; an internal error before
  // the state check ran.
  const std::string& getLocalVersion() const;
  const std::string& getServerVersion() const;
  void markDirectlySelected();
  bool isDirectlySelected() const { return directlySelected; }
  // Requested for install and never to be excluded or removed.
  void markRequired();

  // Package lookups that see ordinary sources and this component's own lazy add-on build.
  Package* findLatestLazy(Repository& repository, const std::string& name) const;
  const Package* findLatestAvailable(const std::string& name, Repository& repository,
                                     SystemSpecificConfigurator* configurator, bool lazy) const;

  // Relations to another component of the same product (false across
  // products); a null change set means the process-wide one.
  bool conflictsWith(const KwComponent* other, ComponentsChangeset* changeset = nullptr) const;
  bool isHardwiredWithOlder(const KwComponent* other, ComponentsChangeset* changeset = nullptr) const;
  bool needs(const KwComponent* other, ComponentsChangeset* changeset = nullptr) const;

  // The package name of a key package entry: the text after its last '/'.
  static std::string packageNameOf(const std::string& entry);
  // The highest-version installed package that provides the capability, or null.
  static Package* findLatestInstalledProvider(Repository& repository, const std::string& capability);

  // Appends each set's negative and then positive names.
  void getKeyPackageNames(std::vector<std::string>& names) const;

  // Decides the install mode from the key packages and own packages.
  void checkInstalled(Repository& repository, SystemSpecificConfigurator* configurator);
  bool isKeypackagesSetInstalled(Repository& repository, const KeypackagesSet& set) const;

  InstallMode requestInstall();
  void requestLeave();
  void requestRemove();

  // The description's port options of the component, by port name.
  std::map<std::string, BuildInfFile::port_options_t> portOptions;
  // Set by the build loader for a component of a lazy add-on build.
  std::weak_ptr<Build> lazyAddonBuild;
  // The component's bootstrapper actions, in description order.
  std::vector<std::shared_ptr<Bootstrapper::Action>> actions;
  // Container OS template names (only for builds with a template suffix).
  std::vector<std::string> obTemplateNames;
  InstallMode installMode = NOT_CHECKED;
  ComponentRequest request = REQ_LEAVE;
  bool directlySelected = false;
  bool required = false;
  // A package of the component is on the system but broken (a failed
  // maintainer script left it unpacked or half-configured): the component
  // reads as not installed, so an installation tries it again, and a removal
  // still removes it.
  bool brokenPresent = false;
  bool microUpdateAvailable = false;
  int64_t installedBuildTime = 0;
  int64_t availableBuildTime = 0;
  std::string installedVersion;
  std::string availableVersion;
  BuildPtr build;
  checked_pointer<KwRadioGroup> radioGroup;
  bool deny_implicit_removal = false;
};

typedef std::shared_ptr<KwComponent> KwComponentPtr;
