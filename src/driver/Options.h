#pragma once
// The settings of the process.  Built once on first use and read by every
// subsystem through Options::get().
//
// Fields are filled from, in order: built-in defaults, the per-user settings
// file, the environment, the components' settings file and the command line.

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Downloader.h"
#include "foundation/SourceUrl.h"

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
  enum ReleaseSelectorKind { RS_LATEST = 0, RS_CURRENT = 1, RS_ID = 2 };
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
  void setDefaults();

  // The default catalogue location.
  static const char* defaultSource();

  std::map<std::string, std::map<std::string, std::string>> componentOptions;
  int workMode = WM_WIZARD;
  int queryCommand = QC_NONE;
  int commandKind = 0;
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
  int downloadRetryCount = 3;
  bool skipGpgCheck = false;
  std::string command;
  std::vector<std::string> selectors;
  std::string prod_id_selector;
  std::string rel_id_selector;
  std::string version_selector;
  int terminalColumns = 80;
};
