// The legacy command line: long options only, read with getopt_long.
#include <getopt.h>

#include <cstdlib>
#include <vector>

#include "driver/Options.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/Opsys.h"
#include "foundation/SysUtils.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "report/Reporter.h"

namespace options_detail {
// Reports by its return value whether the text is an accepted retry count, writing it to out.
// --download-retry-count throws when it returns false.
bool parseRetryCount(const std::string& text, int& out);
// Used for --proxy-port: the number read from the start of the text.
int leadingNumber(const std::string& text);
}  // namespace options_detail

namespace {

// Long-only codes start at 256, above any single-byte character, so getopt_long cannot confuse
// them with -h and -v. Those two return their own characters from the option string.
enum Code {
  O_SOURCE_TYPE = 256, O_SOURCE, O_TARGET, O_ADD_SOURCE, O_DISABLE_KORVU_SYS_UPDATES, O_PROXY_HOST, O_PROXY_PORT,
  O_PROXY_USER, O_PROXY_PASSWORD, O_QUERY_STATUS, O_CHECK_UPDATES, O_SHOW_ALL_RELEASES, O_SHOW_OS_LIST,
  O_SHOW_RELEASES, O_SHOW_INSTALLATION_TYPES, O_SHOW_COMPONENTS, O_SHOW_OPTIONS, O_SHOW_PACKAGES,
  O_SHOW_ADDITIONAL_SOURCE_TYPES, O_SHOW_ADDITIONAL_SOURCES, O_MIRROR_OS, O_INSTALLATION_TYPE,
  O_INSTALL_COMPONENT, O_INSTALL_EVERYTHING, O_UPGRADE_INSTALLED_COMPONENTS, O_INCLUDE_COMPONENTS_FROM_CLASS,
  O_REMOVE_COMPONENT, O_REMOVE_PACKAGE, O_FORCE_REMOVE_PACKAGES_TREE, O_REMOVE_EVERYTHING, O_INTERACTIVE_UNINSTALL,
  O_SELECT_PRODUCT_ID, O_SET_OPTION, O_SELECT_RELEASE_ID, O_SELECT_RELEASE_LATEST, O_SELECT_RELEASE_CURRENT,
  O_ENABLE_XML_OUTPUT, O_OVERRIDE_OS_NAME, O_OVERRIDE_OS_VENDOR, O_OVERRIDE_OS_VERSION, O_OVERRIDE_OS_ARCH,
  O_OVERRIDE_ENVIRONMENT, O_INSTALL_SYSTEM_ONLY, O_ALLOW_KERNEL_INSTALL, O_DISABLE_MAJOR_UPDATES,
  O_UPGRADE_SYSTEM_PACKAGES, O_USE_EXISTING_PORTS, O_NO_CVSUP, O_SUPFILE_OR_URL, O_CVSUP_HOST, O_WEB_INTERFACE,
  O_SSL_CERT, O_WITHOUT_SSL, O_CONSOLE_INTERFACE, O_DISABLE_BROWSER, O_WITH_SSL, O_SERVICE_MODE, O_REINSTALL_PATCH,
  O_SKIP_PATCH, O_DOWNLOAD_RETRY_COUNT, O_SKIP_GPG_CHECK, O_NO_CLEAR, O_TRUNCATE_LOG, O_SEPARATE_LOGS,
  O_NO_DAEMON, O_NOTIFY_EMAIL, O_SKIP_COMPONENTS_CHECK, O_PRINT_VERSION_OF_THIS_BINARY,
  O_SET_USER_INTERACTION_MODE, O_SKIP_CLEANUP, O_DISABLE_SELF_UPGRADE, O_HELP_OPTIONS, O_DEBUG, O_NO_SPACE_CHECK,
  O_ENABLE_FEEDBACK, O_DISABLE_FEEDBACK, O_TIER, O_ALL_VERSIONS, O_SET_FEEDBACK_PRODUCT, O_SET_FEEDBACK_GROUP_ID,
  O_SHOW_HIDDEN_COMPONENTS, O_EXT_CATALOG_URL,
  O_USAGE = 'h',
  O_VERSION = 'v'
};

// Each entry has a null flag pointer, so getopt_long returns the entry's code. Aliases share a
// code (usage/help, branch/tier, skip-branch-filter/all-versions), and only the name taken from
// the index tells them apart. The all-zero entry ends the table, as getopt_long requires.
const struct option kLongOptions[] = {
    {"source-type", required_argument, nullptr, O_SOURCE_TYPE},
    {"source", required_argument, nullptr, O_SOURCE},
    {"target", required_argument, nullptr, O_TARGET},
    {"add-source", required_argument, nullptr, O_ADD_SOURCE},
    {"disable-korvu-sys-updates", no_argument, nullptr, O_DISABLE_KORVU_SYS_UPDATES},
    {"proxy-host", required_argument, nullptr, O_PROXY_HOST},
    {"proxy-port", required_argument, nullptr, O_PROXY_PORT},
    {"proxy-user", required_argument, nullptr, O_PROXY_USER},
    {"proxy-password", required_argument, nullptr, O_PROXY_PASSWORD},
    {"query-status", no_argument, nullptr, O_QUERY_STATUS},
    {"check-updates", no_argument, nullptr, O_CHECK_UPDATES},
    {"show-all-releases", no_argument, nullptr, O_SHOW_ALL_RELEASES},
    {"show-os-list", no_argument, nullptr, O_SHOW_OS_LIST},
    {"show-releases", no_argument, nullptr, O_SHOW_RELEASES},
    {"show-installation-types", no_argument, nullptr, O_SHOW_INSTALLATION_TYPES},
    {"show-components", no_argument, nullptr, O_SHOW_COMPONENTS},
    {"show-options", no_argument, nullptr, O_SHOW_OPTIONS},
    {"show-packages", no_argument, nullptr, O_SHOW_PACKAGES},
    {"show-additional-source-types", no_argument, nullptr, O_SHOW_ADDITIONAL_SOURCE_TYPES},
    {"show-additional-sources", no_argument, nullptr, O_SHOW_ADDITIONAL_SOURCES},
    {"mirror-os", required_argument, nullptr, O_MIRROR_OS},
    {"installation-type", required_argument, nullptr, O_INSTALLATION_TYPE},
    {"install-component", required_argument, nullptr, O_INSTALL_COMPONENT},
    {"install-everything", no_argument, nullptr, O_INSTALL_EVERYTHING},
    {"upgrade-installed-components", no_argument, nullptr, O_UPGRADE_INSTALLED_COMPONENTS},
    {"include-components-from-class", required_argument, nullptr, O_INCLUDE_COMPONENTS_FROM_CLASS},
    {"remove-component", required_argument, nullptr, O_REMOVE_COMPONENT},
    {"remove-package", required_argument, nullptr, O_REMOVE_PACKAGE},
    {"force-remove-packages-tree", no_argument, nullptr, O_FORCE_REMOVE_PACKAGES_TREE},
    {"remove-everything", no_argument, nullptr, O_REMOVE_EVERYTHING},
    {"interactive-uninstall", no_argument, nullptr, O_INTERACTIVE_UNINSTALL},
    {"select-product-id", required_argument, nullptr, O_SELECT_PRODUCT_ID},
    {"set-option", required_argument, nullptr, O_SET_OPTION},
    {"select-release-id", required_argument, nullptr, O_SELECT_RELEASE_ID},
    {"select-release-latest", no_argument, nullptr, O_SELECT_RELEASE_LATEST},
    {"select-release-current", no_argument, nullptr, O_SELECT_RELEASE_CURRENT},
    {"enable-xml-output", no_argument, nullptr, O_ENABLE_XML_OUTPUT},
    {"override-os-name", required_argument, nullptr, O_OVERRIDE_OS_NAME},
    {"override-os-vendor", required_argument, nullptr, O_OVERRIDE_OS_VENDOR},
    {"override-os-version", required_argument, nullptr, O_OVERRIDE_OS_VERSION},
    {"override-os-arch", required_argument, nullptr, O_OVERRIDE_OS_ARCH},
    {"override-environment", required_argument, nullptr, O_OVERRIDE_ENVIRONMENT},
    {"install-system-only", no_argument, nullptr, O_INSTALL_SYSTEM_ONLY},
    {"allow-kernel-install", no_argument, nullptr, O_ALLOW_KERNEL_INSTALL},
    {"disable-major-updates", no_argument, nullptr, O_DISABLE_MAJOR_UPDATES},
    {"upgrade-system-packages", no_argument, nullptr, O_UPGRADE_SYSTEM_PACKAGES},
    {"use-existing-ports", no_argument, nullptr, O_USE_EXISTING_PORTS},
    {"no-cvsup", no_argument, nullptr, O_NO_CVSUP},
    {"supfile-or-url", required_argument, nullptr, O_SUPFILE_OR_URL},
    {"cvsup-host", required_argument, nullptr, O_CVSUP_HOST},
    {"web-interface", no_argument, nullptr, O_WEB_INTERFACE},
    {"ssl-cert", required_argument, nullptr, O_SSL_CERT},
    {"without-ssl", no_argument, nullptr, O_WITHOUT_SSL},
    {"console-interface", no_argument, nullptr, O_CONSOLE_INTERFACE},
    {"disable-browser", no_argument, nullptr, O_DISABLE_BROWSER},
    {"with-ssl", no_argument, nullptr, O_WITH_SSL},
    {"service-mode", optional_argument, nullptr, O_SERVICE_MODE},
    {"reinstall-patch", no_argument, nullptr, O_REINSTALL_PATCH},
    {"skip-patch", no_argument, nullptr, O_SKIP_PATCH},
    {"download-retry-count", required_argument, nullptr, O_DOWNLOAD_RETRY_COUNT},
    {"skip-gpg-check", no_argument, nullptr, O_SKIP_GPG_CHECK},
    {"no-clear", no_argument, nullptr, O_NO_CLEAR},
    {"truncate-log", no_argument, nullptr, O_TRUNCATE_LOG},
    {"separate-logs", no_argument, nullptr, O_SEPARATE_LOGS},
    {"no-daemon", no_argument, nullptr, O_NO_DAEMON},
    {"notify-email", required_argument, nullptr, O_NOTIFY_EMAIL},
    {"skip-components-check", no_argument, nullptr, O_SKIP_COMPONENTS_CHECK},
    {"version", no_argument, nullptr, O_VERSION},
    {"print-version-of-this-binary", no_argument, nullptr, O_PRINT_VERSION_OF_THIS_BINARY},
    {"set-user-interaction-mode", required_argument, nullptr, O_SET_USER_INTERACTION_MODE},
    {"skip-cleanup", no_argument, nullptr, O_SKIP_CLEANUP},
    {"disable-self-upgrade", no_argument, nullptr, O_DISABLE_SELF_UPGRADE},
    {"usage", no_argument, nullptr, O_USAGE},
    {"help", no_argument, nullptr, O_USAGE},
    {"help-options", no_argument, nullptr, O_HELP_OPTIONS},
    {"debug", no_argument, nullptr, O_DEBUG},
    {"no-space-check", no_argument, nullptr, O_NO_SPACE_CHECK},
    {"enable-feedback", no_argument, nullptr, O_ENABLE_FEEDBACK},
    {"disable-feedback", no_argument, nullptr, O_DISABLE_FEEDBACK},
    {"branch", required_argument, nullptr, O_TIER},
    {"tier", required_argument, nullptr, O_TIER},
    {"skip-branch-filter", no_argument, nullptr, O_ALL_VERSIONS},
    {"all-versions", no_argument, nullptr, O_ALL_VERSIONS},
    {"set-feedback-product", required_argument, nullptr, O_SET_FEEDBACK_PRODUCT},
    {"set-feedback-group-id", required_argument, nullptr, O_SET_FEEDBACK_GROUP_ID},
    {"show-hidden-components", no_argument, nullptr, O_SHOW_HIDDEN_COMPONENTS},
    {"ext-catalog-url", required_argument, nullptr, O_EXT_CATALOG_URL},
    {nullptr, 0, nullptr, 0}};

}  // namespace

// textUI selects the wizard and webUI the web mode. Any other value throws and leaves
// interactionModeGiven unset.
void Options::setUserInteractionMode(const std::string& option, const std::string& value) {
  if (value == "textUI")
    workMode = WM_WIZARD;
  else if (value == "webUI")
    workMode = WM_WEB;
  else
    throw error(error::CLASS_INTERNAL, 1, 1, 2) << "Invalid argument for option --" << option << "=" << value;
  interactionModeGiven = true;
}

// Options are applied in the order they appear on the line. Later values overwrite earlier ones,
// and several options depend on an earlier --select-product-id or --select-release-id.
void Options::parseLegacyOptions(int argc, char** argv) {
  // With no argument beyond the program name, nothing is read or changed.
  if (argc <= 1 || !argv) return;
  // getopt_long moves the stray arguments behind the options: it works on a
  // copy so that the process's own argument vector keeps its order.
  std::vector<char*> args(argv, argv + argc);
  // getopt_long scans the vector like argv, which ends in a null entry.
  args.push_back(nullptr);
  optind = 0;  // a fresh scan, also when an earlier one stopped half-way
  opterr = 1;  // the library reports unknown options and missing arguments too

  // --select-product-id changes this value for every later option: --select-product-id p
  // --install-component c files c under p.
  std::string productId;      // the product id in force
  // Set by each --select-release-id; --mirror-os pairs it with its own argument.
  std::string lastReleaseId;  // for --mirror-os
  for (;;) {
    int index = -1;
    // The short option string "hv" admits -h and -v, which return with index still -1.
    const int code = getopt_long(argc, args.data(), "hv", kLongOptions, &index);
    if (code == -1) break;
    // With opterr set, the library prints its own message as well; either way the scan stops with
    // err_unkn_option.
    if (code == '?' || code == ':') throw error(error::CLASS_USER, 1, 1, 2) << Messages::getMessage("err_unkn_option");
    // name is the long name written on the line, alias included, or "help" or "version" for -h and
    // -v. The setters receive it as the option responsible for a mode.
    const std::string name = index >= 0 ? kLongOptions[index].name : code == 'h' ? "help" : "version";
    // Options without an argument, and --service-mode without =value, get an empty arg.
    const std::string arg = optarg ? optarg : "";
    // Adds a current-release selector for the product in force; the query and removal options
    // below call it for their product.
    auto currentSelector = [&]() { addReleaseSelector(name, RS_CURRENT, productId, ""); };
    ProductRequest* request = nullptr;
    // The request for the current productId is fetched from productRequests on first use and
    // reused within the same option.
    auto product = [&]() -> ProductRequest& { return request ? *request : *(request = &productRequests[productId]); };

    switch (code) {
      // Accepted and ignored, along with its argument.
      case O_SOURCE_TYPE: break;
      case O_SOURCE: source = SourceUrl(arg); break;
      case O_TARGET: target = arg; break;
      case O_ADD_SOURCE: addSource(arg, true); break;
      case O_DISABLE_KORVU_SYS_UPDATES: useKorvuUpdates = false; break;
      case O_PROXY_HOST: proxy.host = arg; break;
      // Only the leading number of the argument is kept as the port.
      case O_PROXY_PORT: proxy.port = options_detail::leadingNumber(arg); break;
      case O_PROXY_USER: proxy.user = arg; break;
      case O_PROXY_PASSWORD: proxy.password = arg; break;
      case O_QUERY_STATUS:
        setWorkMode(name, WM_QUERY_STATUS);
        Reporter::statusPrefix = "query_";
        break;
      case O_CHECK_UPDATES:
        setQueryCommand(name, QC_CHECK_UPDATES);
        currentSelector();
        break;
      case O_SHOW_ALL_RELEASES:
        setQueryCommand(name, QC_ALL_RELEASES);
        currentSelector();
        break;
      case O_SHOW_OS_LIST: setQueryCommand(name, QC_OPERATING_SYSTEMS); break;
      case O_SHOW_RELEASES:
        setQueryCommand(name, QC_RELEASES);
        currentSelector();
        break;
      case O_SHOW_INSTALLATION_TYPES: setQueryCommand(name, QC_INSTALL_TYPES); break;
      case O_SHOW_COMPONENTS: setQueryCommand(name, QC_COMPONENTS); break;
      case O_SHOW_OPTIONS: showOptions = true; break;
      case O_SHOW_PACKAGES: setQueryCommand(name, QC_SHOW_PACKAGES); break;
      case O_SHOW_ADDITIONAL_SOURCE_TYPES: setWorkMode(name, WM_SOURCE_TYPES); break;
      case O_SHOW_ADDITIONAL_SOURCES: setWorkMode(name, WM_SOURCES); break;
      case O_MIRROR_OS:
        setWorkMode(name, WM_MIRROR);
        // --mirror-os needs an earlier --select-release-id. --select-release-id r --mirror-os x
        // --mirror-os y adds (r, x) and (r, y).
        if (lastReleaseId.empty()) throw error(error::CLASS_USER, 1, 1, 2) << Messages::getMessage("err_mirror_order");
        mirrorBuilds.emplace_back(lastReleaseId, arg);
        break;
      case O_INSTALLATION_TYPE:
        setQueryCommand(name, QC_INSTALL);
        setProductAction(productId, name, PA_INSTALL_TYPE);
        // The installation type is stored on the request of the product in force.
        product().installationType = arg;
        break;
      case O_INSTALL_COMPONENT:
        setQueryCommand(name, QC_INSTALL);
        setProductAction(productId, name, PA_COMPONENTS);
        product().installComponents.push_back(arg);
        Reporter::statusPrefix = "install_";
        break;
      case O_INSTALL_EVERYTHING:
        setQueryCommand(name, QC_INSTALL);
        setProductAction(productId, name, PA_INSTALL_EVERYTHING);
        Reporter::statusPrefix = "install_";
        break;
      case O_UPGRADE_INSTALLED_COMPONENTS:
        setQueryCommand(name, QC_INSTALL);
        setProductAction(productId, name, PA_UPGRADE_INSTALLED);
        break;
      case O_INCLUDE_COMPONENTS_FROM_CLASS:
        // Sets the same upgrade-installed action as --upgrade-installed-components, and also
        // records the class on the product's request.
        setQueryCommand(name, QC_INSTALL);
        setProductAction(productId, name, PA_UPGRADE_INSTALLED);
        product().componentClasses.push_back(arg);
        break;
      case O_REMOVE_COMPONENT:
        // Removal also selects the current release of the product in force before naming the
        // component to remove.
        setQueryCommand(name, QC_INSTALL);
        currentSelector();
        setProductAction(productId, name, PA_COMPONENTS);
        product().removeComponents.push_back(arg);
        Reporter::statusPrefix = "install_";
        break;
      case O_REMOVE_PACKAGE:
        setQueryCommand(name, QC_INSTALL);
        currentSelector();
        // Packages go to one list shared by all products, not to a product request.
        removePackages.push_back(arg);
        break;
      case O_FORCE_REMOVE_PACKAGES_TREE: forceRemovePackagesTree = true; break;
      case O_REMOVE_EVERYTHING:
        setQueryCommand(name, QC_INSTALL);
        currentSelector();
        setProductAction(productId, name, PA_REMOVE_EVERYTHING);
        // Besides the product action, removeEverything is set for the whole run.
        removeEverything = true;
        break;
      case O_INTERACTIVE_UNINSTALL: interactiveUninstall = true; break;
      case O_SELECT_PRODUCT_ID: productId = arg; break;
      case O_SET_OPTION: setComponentOption(productId, arg); break;
      case O_SELECT_RELEASE_ID:
        // A release id selects that release for the product in force and is also kept for
        // --mirror-os and in releaseIds.
        addReleaseSelector(name, RS_ID, productId, arg);
        lastReleaseId = arg;
        releaseIds.push_back(arg);
        break;
      case O_SELECT_RELEASE_LATEST: addReleaseSelector(name, RS_LATEST, productId, ""); break;
      case O_SELECT_RELEASE_CURRENT: currentSelector(); break;
      case O_ENABLE_XML_OUTPUT: Reporter::xmlOutput = true; break;
      case O_OVERRIDE_OS_NAME: Opsys::overrideName = arg; break;
      case O_OVERRIDE_OS_VENDOR: Opsys::overrideVendor = arg; break;
      case O_OVERRIDE_OS_VERSION: Opsys::overrideVersion = arg; break;
      case O_OVERRIDE_OS_ARCH: Opsys::overrideArch = arg; break;
      case O_OVERRIDE_ENVIRONMENT: Opsys::overrideEnvironment = arg; break;
      case O_INSTALL_SYSTEM_ONLY: installSystemOnly = true; break;
      case O_ALLOW_KERNEL_INSTALL: allowKernelInstall = true; break;
      case O_DISABLE_MAJOR_UPDATES: disableMajorUpdates = true; break;
      case O_UPGRADE_SYSTEM_PACKAGES: upgradeSystemPackages = true; break;
      case O_USE_EXISTING_PORTS: useExistingPorts = true; break;
      case O_NO_CVSUP:
      case O_SUPFILE_OR_URL: {
        // Both options are accepted but only log a deprecation notice; --supfile-or-url's argument
        // is dropped.
        const std::string warning = (formatMessage("warn_deprecated_option") % name).str();
        Log(Log::LEVEL_NOTABLE, true) << warning;
        break;
      }
      case O_CVSUP_HOST: cvsupHost = arg; break;
      case O_WEB_INTERFACE: setWorkMode(name, WM_WEB); break;
      case O_SSL_CERT: sslCert = arg; break;
      // --without-ssl and --with-ssl write the same flag, so the later one on the line wins.
      case O_WITHOUT_SSL: withoutSsl = true; break;
      case O_CONSOLE_INTERFACE: setWorkMode(name, WM_WIZARD); break;
      case O_DISABLE_BROWSER: openBrowser = false; break;
      case O_WITH_SSL: withoutSsl = false; break;
      case O_SERVICE_MODE: {
        // When WEB_SECRET is set and not empty, the service mode is not set and only an info line
        // is logged. The page argument below is handled either way.
        const char* secret = std::getenv("WEB_SECRET");
        if (secret && *secret)
          Log(Log::LEVEL_INFO, true) << "DEBUG: ignore option --service-mode because environment variable "
                                     << "WEB_SECRET"
                                     << " is already set.";
        else
          setWorkMode(name, WM_SERVICE);
        std::string page;
        // Only update and components choose a page, mapped to update_components and components.
        // Any other value, or none, leaves both the page and the environment as they were.
        if (arg == "update")
          page = "update_components";
        else if (arg == "components")
          page = "components";
        if (!page.empty()) {
          webUiDefaultPage = page;
          // The chosen page is also exported under KW_WEB_UI_DEFAULT_PAGE_OVERRIDE.
          setEnv("KW_WEB_UI_DEFAULT_PAGE_OVERRIDE", page);
        }
        break;
      }
      case O_REINSTALL_PATCH: reinstallPatch = true; break;
      case O_SKIP_PATCH: skipPatch = true; break;
      case O_DOWNLOAD_RETRY_COUNT:
        // A rejected count throws with the option named as --download-retry-count.
        if (!options_detail::parseRetryCount(arg, downloadRetryCount))
          throw error(error::CLASS_USER, 1, 1, 2) << formatMessage("err_retry_arg") % "--download-retry-count";
        break;
      case O_SKIP_GPG_CHECK: skipGpgCheck = true; break;
      case O_NO_CLEAR: noClearScreen = true; break;
      case O_TRUNCATE_LOG: truncateLog = true; break;
      case O_SEPARATE_LOGS: separateLogs = true; break;
      case O_NO_DAEMON: noDaemon = true; break;
      case O_NOTIFY_EMAIL: notifyEmail = arg; break;
      case O_SKIP_COMPONENTS_CHECK: skipComponentsCheck = true; break;
      case O_VERSION: setWorkMode(name, WM_VERSION); break;
      case O_PRINT_VERSION_OF_THIS_BINARY: setWorkMode(name, WM_BINARY_VERSION); break;
      case O_SET_USER_INTERACTION_MODE: setUserInteractionMode(name, arg); break;
      case O_SKIP_CLEANUP: skipCleanup = true; break;
      case O_DISABLE_SELF_UPGRADE: disableSelfUpgrade = true; break;
      case O_USAGE:
      // --usage, --help, -h and --help-options all select the legacy usage.
      case O_HELP_OPTIONS: setWorkMode(name, WM_LEGACY_USAGE); break;
      case O_DEBUG: debug = true; break;
      case O_NO_SPACE_CHECK: checkDiskSpace = false; break;
      case O_ENABLE_FEEDBACK: setQueryCommand(name, QC_ENABLE_FEEDBACK); break;
      case O_DISABLE_FEEDBACK: setQueryCommand(name, QC_DISABLE_FEEDBACK); break;
      // Both spellings of the tier option pass their argument to setReleaseTiers.
      case O_TIER: setReleaseTiers(arg); break;
      case O_ALL_VERSIONS: setReleaseTiers(""); break;
      case O_SET_FEEDBACK_PRODUCT:
        setQueryCommand(name, QC_SET_FEEDBACK_PRODUCT);
        feedbackProduct = arg;
        break;
      case O_SET_FEEDBACK_GROUP_ID:
        setQueryCommand(name, QC_SET_FEEDBACK_GROUP_ID);
        feedbackGroupId = arg;
        break;
      case O_SHOW_HIDDEN_COMPONENTS: showHiddenComponents = true; break;
      case O_EXT_CATALOG_URL: extCatalogUrl = arg; break;
      // Any code not handled above ends the same way as an unknown option.
      default: throw error(error::CLASS_USER, 1, 1, 2) << Messages::getMessage("err_unkn_option");
    }
  }
  // getopt_long has moved the non-option words behind optind in the copy, so each of them is
  // listed in the error, one per line. argv keeps its order.
  if (optind < argc) {
    error e;
    e << Messages::getMessage("err_unkn_arg");
    for (int i = optind; i < argc; ++i) e << args[i] << "\n";
    throw e;
  }
}
