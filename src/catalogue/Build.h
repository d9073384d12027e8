#pragma once
// One build of a release: the product for one operating system, with what
// the build loader copies from the build's description.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/BuildInfFile.h"
#include "components/Component.h"
#include "catalogue/Release.h"

class Opsys;
class Package;
namespace Bootstrapper {
class Action;
}

class Build {
 public:
  // `deprecated` is true exactly when the catalogue's text is "true".
  Build(const std::shared_ptr<Release>& parent, const std::string& osName, const std::string& osVendor,
        const std::string& osVersion, const std::string& osArch, const std::string& osReleaseName,
        const std::string& environment, const std::string& config, const std::string& deprecatedText);
  virtual ~Build();

  const std::shared_ptr<Release>& getRelease() const { return parent; }
  // Makes the release the build's parent; a change of parent is logged.
  void setParent(const std::shared_ptr<Release>& release);
  // Whether the build's system matches the given one (Opsys::matches, where
  // an empty field of either side does not match everything).
  bool isCompatible(const Opsys& os) const;
  // Creation order of the build objects of this process: orders builds
  // wherever object identity would, so runs come out the same every time.
  uint64_t getSeq() const { return seq; }
  // "build for NAME VENDOR VERSION ARCH", then " under ENV" and " (CONFIG)" when set.
  std::ostream& print(std::ostream& out) const;

  std::string osName;
  std::string osVendor;
  std::string osVersion;
  std::string osArch;
  std::string osReleaseName;
  // The description's parameters file; "" when it names none.
  std::string parametersFile;
  std::string environment;
  // The description file, relative to the catalogue source.
  std::string config;
  // Directory of the catalogue file that lists the build.
  std::string directory;
  bool deprecated;
  // Paths of the build's micro-update catalogues.
  std::vector<std::string> patches;
  // The description's build-level examination entries, their base directory
  // set to the description's directory (filled by the build loader).
  std::vector<Component::examine_t> examines;
  // Components of this build may be removed.
  bool uninstallSupport = false;
  // Appends the bootstrapper packages and replaces the actions.
  void addPackages(const std::vector<const Package*>& bootstrapperPackages,
                   std::vector<std::shared_ptr<Bootstrapper::Action>> buildActions);

  // The description's bootstrapper packages, in order; the repository owns them.
  std::vector<const Package*> packages;
  // The build-level bootstrapper actions, in description order.
  std::vector<std::shared_ptr<Bootstrapper::Action>> actions;
  bool gpgcheck = false;
  std::string gpgPublicKey;
  // The loaded build description; empty before the build loader read it.
  BuildInfFilePtr description;
  // The owning release; empty for an add-on build until it is attached.
  std::shared_ptr<Release> parent;

 private:
  static uint64_t nextSeq();
  uint64_t seq;
};

typedef std::shared_ptr<Build> BuildPtr;

inline std::ostream& operator<<(std::ostream& out, const Build& build) { return build.print(out); }
