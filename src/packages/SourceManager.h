#pragma once
// The package sources of the product side of a run: the sources of every
// loaded build (its packages, its "updates" and its "thirdparty" packages),
// the additional sources the user defined, and the installed extension
// packages; beside them the settings that the builds declare for the system
// package-manager configuration (yum source, repository-metadata form, the
// operating-system settings and the ports archive).

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "driver/Options.h"

class Build;
class ComponentManager;
class FileFetcher;
class Repository;
class Source;

class SourceManager {
 public:
  class OsSettings {
   public:
    typedef std::map<std::string, std::string> options_t;

    // Appends the name unless it is already listed.
    void addForceRemovePackage(const std::string& name);
    // The first build that names a port decides its options; a later,
    // different set only logs a warning.
    void setPortOptions(const std::string& port, const options_t& options);
    // A second, different name is a repository error.
    void setOsTemplateName(const std::string& name);

    std::vector<std::string> forceRemovePackages;
    std::map<std::string, options_t> portOptions;
    std::string osTemplateName;
  };

  // What the APT configurator builds a source line from.
  struct AptSource {
    std::string aptRepository;
    std::string aptSource;
    std::string osReleaseName;
    // The directory of the catalogue file that lists the build.
    std::string directory;
  };

  explicit SourceManager(Repository* repository);
  ~SourceManager();
  SourceManager(const SourceManager&) = delete;
  SourceManager& operator=(const SourceManager&) = delete;

  // The sources of one loaded build: its packages, and its "updates"
  // (unless product system updates are off) and "thirdparty" packages when
  // the description names their directories.
  void addBuildSources(const FileFetcher& fetcher, const std::shared_ptr<Build>& build);
  // Takes the sources of a build out (and with them their packages).
  void dropBuildSources(const std::shared_ptr<Build>& build);
  // One source per definition, unless yum serves the product repositories.
  void addAdditionalSources(const std::list<Options::AdditionalSource>& definitions,
                            const std::string& baseDirectory);
  void addExtCatalogSource(ComponentManager* componentManager);

  std::vector<AptSource> getAptSources() const;
  // Re-reads the installed rpm packages' brief list (after yum was upgraded).
  void rereadSystemPackages();
  // Keeps the archive of the newest version (compared as plain text).
  void setPortsArchive(const std::string& url, const std::string& version);
  // Takes a build's yum source when its minimal version is greater than the
  // one held (or than "0.0.0" when none is held).
  void offerYumSource(const std::string& source, const std::string& minimalVersion);

  // Whether yum will serve the product repositories.
  bool yumServesProductRepositories() const;

  std::string yumSource;
  std::string yumMinimalVersion;
  Repository* repository;
  std::unique_ptr<OsSettings> osSettings;
  std::string portsArchiveUrl;
  std::string portsArchiveVersion;
  bool useRepodata = false;
  std::vector<std::shared_ptr<Source>> sources;
};
