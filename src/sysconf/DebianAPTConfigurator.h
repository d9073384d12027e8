#pragma once
// The APT configurator: for the length of a run one list file in APT's list
// directory names the product's repositories (the user information of a
// source address goes into a login file of APT's instead, mode 0600; both
// are removed again at the end); the repositories' signing keys join APT's
// trusted keys and stay; i386 is registered where the system needs it (a
// query or a dry run only gives its own apt commands the architecture and
// the keys), the indexes are refreshed and the system's own release source
// is checked.
// Answers which version APT offers of a package and creates the deb
// installer.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sysconf/SystemSpecificConfigurator.h"

class Repository;
class SourceManager;

class DebianAPTConfigurator : public SystemSpecificConfigurator {
 public:
  DebianAPTConfigurator(const std::string& sourceUrl, SourceManager* sourceManager, Repository* repository);
  ~DebianAPTConfigurator() override;

  // Rewrites the list file from the current sources, imports the keys again
  // and refreshes the indexes.
  void doReconfigureSystem() override;
  // One "apt-cache policy" for all names (split only where one command
  // would pass the system's limit for one argument); never raises.
  void prepareAvailablePackagesList(const std::vector<std::string>& names) override;
  std::unique_ptr<Installer> createInstaller(ComponentManager* componentManager) override;
  bool judgesDowngrades() const override { return true; }

  // One "deb" line from a build's deprecated apt_repository, its apt_source
  // and the directory of its product's catalogue file.
  std::string getSourceLine(const std::string& aptRepository, const std::string& aptSource,
                            const std::string& productDirectory) const;

  // The repository of one of the "deb" LINES that a line of apt's output
  // names (by its address, its directory, or the name apt gives its files in
  // the list directory): the directory of a local one, the address of
  // another; the longest such, "" for none.
  static std::string repositoryNamedIn(const std::string& aptLine, const std::vector<std::string>& lines);

  // The files it works on; tests point them into a private tree.
  static std::string listDirectory;  // "/etc/apt/sources.list.d"
  static std::string mainList;       // "/etc/apt/sources.list"
  static std::string listFile();     // listDirectory + "/50tn_kitwright.list"
  static std::string mainListBackup();
  static std::string loginDirectory;  // "/etc/apt/auth.conf.d"
  static std::string loginFile();     // loginDirectory + "/50tn_kitwright.conf"

  // Removes what a run that could not clean up (killed) left of its APT
  // configuration: the list file, the login file and half-written key files.
  // The keys stay.  Never raises.
  static void removeLeftovers();

  // The options every apt command of the run carries after the tool's name
  // (for a query or a dry run, " -o APT::Architectures::=..." when it needs
  // an architecture dpkg has not registered, and " -o
  // Dir::Etc::TrustedParts=..." for the product's keys); "" when none.
  const std::string& aptOptions() const { return runOptions; }

  // The most bytes of names one "apt-cache policy" takes (below the
  // system's 128 KiB limit for one argument of "sh -c").
  static size_t namesPerCommandLimit;

  // Read by the deb installer.
  bool allProductReposSigned = true;
  bool cdromInSources = false;

 protected:
  const Package* doGetAvailablePackage(const std::string& name) override;
  void doConfigureSystem() override;
  void doRestoreSystem() override;

 private:
  void setHttpProxy();
  // The "deb" lines of the run's sources, with the user information of their
  // addresses; the local repositories apt's download account may not read
  // judged (a user error when another account could change what apt would
  // read there as root) and kept for the update.
  std::vector<std::string> judgedSourceLines();
  void writeSourcesList(std::vector<std::string> lines);
  void restoreOldSourcesList();
  void importKeys();
  void addArchitecture(const std::string& arch);
  // Gives the run's apt commands the architecture without registering it.
  void addArchitectureForTheRun(const std::string& arch);
  // Gives the run's apt commands the keys without adding them to APT's
  // trusted keys: a directory of the run holds links to those and the keys.
  void trustForTheRun(const std::vector<std::string>& keys);
  // Writes the login file for the lines' user information (or removes it
  // when there is none) and takes the user information out of the lines.
  void writeLogins(std::vector<std::string>& lines);
  void runAptGetUpdate(bool showOutput);
  // The lines of the product's local repositories that apt's download
  // account may not read; each must be root's alone (else a user error).
  std::vector<std::string> linesToReadAsRoot(const std::vector<std::string>& lines) const;
  // One update of the indexes of those repositories only, apt reading them
  // as root.
  void updateAsRoot(const std::vector<std::string>& lines, bool showOutput);
  // After an update that failed: a warning naming the product's repositories
  // apt could not read, with apt's lines about them; the plain warning when
  // the system's own sources failed.
  void judgeFailedUpdate(const std::string& output) const;
  void checkSourceForCurrentRelease();
  // Runs one policy query over names and stores what it finds.
  void queryPolicy(const std::vector<std::string>& names, size_t first, size_t last);

  SourceManager* sourceManager;
  bool apt_conf_d_used = false;
  std::string sourceUrl;
  Repository* repository;
  std::map<std::string, const Package*> availablePackages;
  std::string runOptions;  // architectureOptions + keyOptions
  std::string architectureOptions;
  std::string keyOptions;
  // The run's own trusted keys of a query or a dry run; removed with the
  // configurator.
  std::string runKeyDirectory;
  // The "deb" lines of the list file, without user information.
  std::vector<std::string> sourceLines;
  // Those of them apt reads as root for the update.
  std::vector<std::string> rootLines;
};
