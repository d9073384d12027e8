#pragma once
// The settings of the process.  Built once on first use and read by every
// subsystem through Options::get().
//
// Fields are filled from, in order: built-in defaults, the per-user settings
// file, the environment, the components' settings file and the command line.

#include <cstdint>
#include <istream>
#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <boost/program_options.hpp>

#include "driver/OptionTable.h"
#include "foundation/Downloader.h"
#include "foundation/FileFetcher.h"
#include "foundation/SourceUrl.h"

class BuildManager;

// One command of the command syntax, described for its help or its parsing.
struct CommandDescription {
  boost::program_options::options_description options{80, 40};
  boost::program_options::positional_options_description positionals;
  std::string synopsis;
  std::string text;
  std::string verboseHint;
  // The help's option tables, group by group as `options` holds them.
  OptionTable tables;

  void add(const OptionGroup& group) {
    options.add(group);
    tables.add(group.caption, group.lineLength, group);
  }
};

// The environment variable that names an inherited memory file holding the
// proxy password, set by a self-upgrade for the program it restarts.
constexpr const char* kProxyPasswordFdVariable = "KITWRIGHT_PROXY_PASSWORD_FD";

class Options {
 public:
  enum WorkMode {
    WM_WIZARD = 0,
    WM_COMMAND_LINE = 1,
    WM_WEB = 2,
    WM_MIRROR = 3,
    WM_SERVICE = 4,
    WM_VERSION = 5,
    WM_BINARY_VERSION = 6,
    WM_LEGACY_USAGE = 7,
    WM_SOURCE_TYPES = 8,
    WM_SOURCES = 9,
    WM_COMMAND_HELP = 10,
    WM_COMMAND_LIST = 11,
    WM_QUERY_STATUS = 12
  };
  enum QueryCommand {
    QC_NONE = 0,
    QC_CHECK_UPDATES = 1,
    QC_ALL_RELEASES = 2,
    QC_OPERATING_SYSTEMS = 3,
    QC_RELEASES = 4,
    QC_PRODUCTS = 5,
    QC_INSTALL_TYPES = 6,
    QC_COMPONENTS = 7,
    QC_SHOW_PACKAGES = 8,
    QC_INSTALL = 9,
    QC_ENABLE_FEEDBACK = 10,
    QC_DISABLE_FEEDBACK = 11,
    QC_SET_FEEDBACK_PRODUCT = 12,
    QC_SET_FEEDBACK_GROUP_ID = 13
  };
  // The command word of the command syntax, where the run differs by it.
  enum CommandKind { CK_NONE = 0, CK_INSTALL = 1, CK_UPDATE = 2, CK_UPGRADE = 3, CK_ADD_REMOVE = 4 };
  enum ReleaseSelectorKind : int32_t { RS_LATEST = 0, RS_CURRENT = 1, RS_ID = 2 };
  enum ProductAction {
    PA_NONE = 0,
    PA_INSTALL_EVERYTHING = 1,
    PA_REMOVE_EVERYTHING = 2,
    PA_UPGRADE_INSTALLED = 3,
    PA_INSTALL_TYPE = 4,
    PA_COMPONENTS = 5
  };

  struct ReleaseSelector {
    std::string productId;
    ReleaseSelectorKind kind = RS_LATEST;
    std::string releaseId;
  };
  struct ProductRequest {
    ProductAction action = PA_NONE;
    std::list<std::string> installComponents;
    std::list<std::string> removeComponents;
    std::list<std::string> componentClasses;
    std::string installationType;
  };
  struct AdditionalSource {
    std::string type;
    int priority = 0;
    std::string url;
    std::string user;
    std::string password;
  };
  using Proxy = Downloader::Proxy;

  // The process-wide object, built on first use.
  static Options& get();
  // The command line as main received it; saved by the driver before get().
  static int argc;
  static char** argv;

  // The defaults-only object.
  Options();
  // Every source in order: defaults, the settings file, the environment,
  // "options.ini", then the command line in either syntax, and the checks.
  Options(int argc, char** argv);
  void setDefaults();
  // Hands the settings that lower layers keep as their own to them (the
  // download retry count); get() does it once the object is built.
  void applyToLowerLayers() const;

  // Setters with clash rules; `option` names the option or command word that
  // asks (without dashes) and is shown in the clash message.
  void setWorkMode(const std::string& option, int mode);
  void setQueryCommand(const std::string& option, int command);
  void setProductAction(const std::string& productId, const std::string& option, int action);
  void addReleaseSelector(const std::string& option, int kind, const std::string& productId,
                          const std::string& releaseId);
  // Comma-separated tiers; the empty text switches the tier filter off.
  void setReleaseTiers(const std::string& text);
  void adjustTiersForWebService();
  void checkConsistency();
  bool isProdIDSelected(const std::string& productId) const;
  bool isDaemonRequested() const;

  // The settings file ".kitwrightrc": candidates in search order, the first
  // one that is a file ("" when none), and reading it.
  static std::list<std::string> rcFileCandidates();
  static std::string findRcFile();
  void readRcFile();
  // The next "KEY=value" line of the stream (blank and comment lines skipped);
  // false at the end.
  static bool readSetting(std::istream& in, std::string& key, std::string& value);
  // "yes"/"YES" and "no"/"NO" only.
  static bool parseBool(const std::string& key, const std::string& value);
  void readEnvironment();
  // "~/.kitwright/options.ini" into componentOptions.
  void readComponentOptions();
  // One "name=value" line for a product ("" is "korvu").
  void setComponentOption(const std::string& productId, const std::string& text);
  // "type,priority,url[,user,password]"; with passwordFromEnvironment the
  // fifth item names the variable that holds the password.
  void addSource(const std::string& definition, bool passwordFromEnvironment);
  void addHoldPackages(const std::string& value);
  // The legacy syntax: long options only, through getopt_long.
  void parseLegacyOptions(int argc, char** argv);
  void setUserInteractionMode(const std::string& option, const std::string& value);

  // ---- the command syntax: a command word, selectors and options
  void parseCommands(int argc, char** argv);
  // False when --help was given: the handler is not to run.
  bool parseCommandOptions(int argc, char** argv, boost::program_options::variables_map& vm);
  // Level: 0 short help, 1 verbose, 2 and above full, above 99 parsing.
  CommandDescription describeCommand(const std::string& name, uint64_t level);
  OptionGroup installCommandOptions();
  OptionGroup upgradeCommandOptions();
  OptionGroup updateCommandOptions();
  OptionGroup addRemoveCommandOptions();
  OptionGroup listCommandOptions();
  OptionGroup proxyOptions();
  // With `detected`, the help shows the detected system as the defaults.
  OptionGroup environmentOptions(bool detected = true);
  OptionGroup downloadOptions(bool full);
  OptionGroup patchOptions(bool full);
  OptionGroup skipOptions(bool full);
  OptionGroup generalOptions(bool full);
  OptionGroup helpGeneralOptions(bool full);
  typedef std::pair<boost::program_options::options_description,
                    boost::program_options::positional_options_description>
      positionals_t;
  positionals_t commandPositionals();
  positionals_t commandWordPositional();
  void commandInstall();
  void commandUpgrade();
  void commandUpdate();
  void commandAddRemove();
  void commandList();
  void commandListAll();
  void commandHelp();
  void commandVersion();
  bool isCompletionRun() const;

  // ---- selectors, once the catalogue is loaded
  void interpretSelectors(const BuildManager& catalogue);
  void selectList(const BuildManager& catalogue);
  void selectInstall(const BuildManager& catalogue);
  void selectUpgrade(const BuildManager& catalogue);
  void selectUpdate(const BuildManager& catalogue);
  void selectAddRemove(const BuildManager& catalogue);
  void resolveVersionSelector(const BuildManager& catalogue);
  void setReleaseTierList(const std::list<std::string>& tiers);

  // ---- help: work mode 10
  void printCommandHelp();

  // An additional-source definition as logs and messages may show it: the
  // password item (the fifth) replaced by "***".
  static std::string maskedSourceDefinition(const std::string& definition);

  // The default catalogue location.
  static const char* defaultSource();

  std::map<std::string, std::map<std::string, std::string>> componentOptions;
  int workMode = WM_WIZARD;
  int queryCommand = QC_NONE;
  int commandKind = CK_NONE;
  std::list<ReleaseSelector> releaseSelectors;
  std::map<std::string, ProductRequest> productRequests;
  SourceUrl source;
  bool useKorvuUpdates = true;
  std::list<AdditionalSource> additionalSources;
  std::string freebsdPortsUrl;
  std::string freebsdPortsIndexUrl;
  std::string freebsdMasterSite;
  std::string freebsdPkgSites;
  std::string cvsupHost;
  std::string systemPackagesCache;
  std::string portupgradeArgs;
  std::string target;
  std::list<std::string> releaseTiers;
  bool releaseTiersDefault = true;
  std::list<std::string> releaseIds;
  Proxy proxy;
  bool truncateLog = false;
  bool separateLogs = false;
  bool sendExecutionSummary = false;
  std::string notifyEmail;
  uint64_t verbosity = 0;
  bool debug = false;
  bool checkDiskSpace = true;
  bool noDaemon = false;
  bool downloadOnly = false;
  std::string webUiDefaultPage;
  bool skipCleanup = false;
  bool disableSelfUpgrade = false;
  bool showHiddenComponents = false;
  std::string extCatalogUrl;
  std::list<std::string> holdPackages;
  bool skipComponentsCheck = false;
  bool allowKernelInstall = false;
  bool disableMajorUpdates = false;
  bool installSystemOnly = false;
  bool allowUp2date = true;
  bool useExistingPorts = false;
  bool upgradeSystemPackages = false;
  bool forceRemovePackagesTree = false;
  bool showOptions = false;
  bool removeEverything = false;
  bool interactiveUninstall = false;
  int useYum = 2;
  std::string sslCert;
  std::string sslProtocols;
  std::string sslCiphers;
  bool withoutSsl = false;
  bool openBrowser = true;
  std::list<std::pair<std::string, std::string>> mirrorBuilds;
  std::list<std::string> removePackages;
  bool reinstallPatch = false;
  bool skipPatch = false;
  std::string feedbackProduct;
  std::string feedbackGroupId;
  // Where the error-report utility delivers reports (its KW_ERROR_REPORT_ENDPOINT);
  // empty: the utility's own spool directory under /var/spool.
  std::string errorReportEndpoint;
  std::string statusCookie;
  bool interactionModeGiven = false;
  // Handed to Downloader::setRetryCount by applyToLowerLayers.
  int downloadRetryCount = 3;
  // The most bytes of a catalogue document (settings file: MAX_DOCUMENT_SIZE);
  // handed to FileFetcher::setDocumentLimit by applyToLowerLayers.
  uint64_t maxDocumentSize = FileFetcher::kDefaultDocumentLimit;
  // The most bytes of a build's unpacked package list (settings file:
  // MAX_HEADER_LIST_SIZE); handed to FileFetcher::setHeaderListLimit.
  uint64_t maxHeaderListSize = FileFetcher::kDefaultHeaderListLimit;
  // The most bytes of a yum-style repository's metadata document, packed or
  // unpacked (settings file: MAX_METADATA_SIZE); handed to
  // FileFetcher::setMetadataLimit.
  uint64_t maxMetadataSize = FileFetcher::kDefaultMetadataLimit;
  bool skipGpgCheck = false;
  std::string command;
  std::vector<std::string> selectors;
  boost::program_options::variables_map parsedOptions;
  std::string prod_id_selector;
  std::string rel_id_selector;
  std::string version_selector;
  int terminalColumns = 80;

 private:
  // The option that set the work mode, the query command and the last
  // product action, for the clash messages.
  std::string workModeOption_;
  std::string queryCommandOption_;
  std::string productActionOption_;
};

// The wizard prints five line ends instead of running "clear".
extern bool noClearScreen;

// The words of a list option of the command syntax, commas split out.
std::list<std::string> getListOption(const boost::program_options::variables_map& vm, const std::string& name);
// The cross-option checks; they throw the option library's error.
void rejectConflictingOptions(const boost::program_options::variables_map& vm, const std::string& a,
                              const std::string& b);
void requireOption(const boost::program_options::variables_map& vm, const std::string& option,
                   const std::string& required);
// This process's arguments, each shell-quoted and followed by a blank, so
// that "/bin/sh -c" hands the same arguments to the program again.
std::string getCommandLine();
std::string getWebInterfaceCommandLine();
// Work mode 7: the legacy usage; work mode 11: the list of commands.
void printUsage();
void printCommandsUsage();
