#pragma once
// The yum configurator: points yum at the product's repositories for the run.
// The product repositories are written disabled into a temporary repository
// file; only the helper script's runs (which enable them by id) and the
// version query (--enablerepo) use them.  Before the configuration the
// factory runs prepareYum, which makes sure yum is present and recent enough.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "sysconf/SystemSpecificConfigurator.h"

class Repository;
class SourceKorvu;
class SourceManager;

class YumConfigurator : public SystemSpecificConfigurator {
 public:
  static constexpr const char* repositoryFile = "/etc/yum.repos.d/kitwright-sources.repo";

  YumConfigurator(const std::string& sourceUrl, SourceManager* sourceManager, Repository* repository);
  // Removes the repository file a killed run left; never raises.
  static void removeLeftovers();
  ~YumConfigurator() override;

  // Makes sure yum is present and recent enough; run by the factory, which
  // logs a first failure and tries once more.
  void prepareYum();

  // Rewrites the repository file for the current sources.
  void doReconfigureSystem() override;
  void prepareAvailablePackagesList(const std::vector<std::string>& names) override;
  std::unique_ptr<Installer> createInstaller(ComponentManager* componentManager) override;
  bool judgesDowngrades() const override { return true; }

  // The ids of the sections written by the last configuration, for the
  // helper's "-e" options.
  const std::set<std::string>& getRepoIds() const { return repoIds; }

  // The word of a product source's kind in ids and names ("dist",
  // "updates", "thirdparty", else "unkn"), its repository id (release id,
  // "-", word) and its location (a local path as a "file://" URL, escaped).
  static std::string sourceKindName(int kind);
  static std::string repositoryId(const SourceKorvu& source);
  static std::string repositoryLocation(const SourceKorvu& source);

  // One log line (level 2) for a child that did not end with exit code 0.
  static void logChildStatus(int status, const std::string& tag, const std::string& command,
                             const std::string& output);

 protected:
  const Package* doGetAvailablePackage(const std::string& name) override;
  void doConfigureSystem() override;
  std::string doCheckConfiguration() override;
  void doRestoreSystem() override;

  // Rule A: yum must be there, and on CentOS 5 at least 3.2.22.
  void checkYumVersion();
  void selfUpdateYum();
  // Rule B: a build's minimal yum version, installed from its source.
  void checkMinimalYumVersion();
  void installYumFromSource();

  // The product sources that yum is given (every kind but updates), in list order.
  std::vector<const SourceKorvu*> productSources() const;
  void writeRepositoryFile();

  std::string sourceUrl;
  SourceManager* sourceManager;
  Repository* repository;
  std::set<std::string> repoIds;
  std::map<std::string, const Package*> availablePackages;
};
