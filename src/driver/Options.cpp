/*
 * Builds the process's settings object: built-in defaults, then the settings file, the
 * environment, the component settings and one of two command-line syntaxes, followed by the tier
 * adjustment and consistency checks when no command word was set. get() builds it once and hands a
 * few limits to the download layers. If building fails, a defaults-only object takes its place
 * before the error goes on, so error handlers can still read settings. The setters remember which
 * option set a work mode, query command or product action, so that a later conflicting option
 * raises a clash error naming both.
 */
#include "driver/Options.h"

#include <pwd.h>
#include <unistd.h>

#include <memory>

#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/SysUtils.h"
#include "foundation/error.h"
#include "foundation/fileops.h"
#include "messages/Messages.h"
#include "report/Reporter.h"
#include "webui/SelfSignedCertificate.h"

int Options::argc = 0;
char** Options::argv = nullptr;
bool noClearScreen = false;

namespace {

const char kMainProduct[] = "korvu";

// The effective user's home from the user database (not $HOME, which sudo may
// leave pointing elsewhere); "/root" for root and "/" for others as fallbacks.
std::string homeDirectory() {
  struct passwd pw, *res = nullptr;
  char buf[16384];
  // A lookup failure, a missing entry or an empty home directory all fall back, so the result is
  // never empty.
  if (getpwuid_r(geteuid(), &pw, buf, sizeof buf, &res) == 0 && res && res->pw_dir && *res->pw_dir)
    return res->pw_dir;
  return geteuid() == 0 ? "/root" : "/";
}

bool environmentSet(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

error userError(const char* key) { return error(error::CLASS_USER, 1, 1, 2) << Messages::getMessage(key); }

error clashError(const std::string& option, const std::string& earlier) {
  return error(error::CLASS_USER, 1, 1, 2) << formatMessage("err_cmd_override") % option % earlier;
}

}  // namespace

const char* Options::defaultSource() { return "https://updates.example.com/"; }

Options::Options() {
  source = defaultSource();
  setDefaults();
}

Options::Options(int argc, char** argv) {
  source = defaultSource();
  setDefaults();
  try {
    readRcFile();
  } catch (error& e) {
    e.addLine(error::CLASS_USER, 1, 1, 2) << Messages::getMessage("err_rc_syntax");
    throw;
  }
  readEnvironment();
  readComponentOptions();
  // No arguments, or a first argument that starts with '-', means the legacy syntax; anything else
  // is taken as a command word.
  if (argc <= 1 || !argv || !argv[1] || argv[1][0] == '-')
    parseLegacyOptions(argc, argv);
  else
    parseCommands(argc, argv);
  // The tier adjustment and the checks run only while `command` is still empty after parsing.
  if (command.empty()) {
    adjustTiersForWebService();
    checkConsistency();
  }
}

void Options::setDefaults() {
  std::string home = homeDirectory();
  // Guarantees a trailing slash, so a home of "/root" gives a target of "/root/vellacore".
  if (home.empty() || home.back() != '/') home += '/';
  target = home + "vellacore";
  releaseTiers = {"stable", "release", "current"};
  releaseTiersDefault = true;
  proxy = Proxy();
  useKorvuUpdates = true;
  checkDiskSpace = true;
  allowUp2date = true;
  openBrowser = true;
  useYum = 2;
  downloadRetryCount = 3;
  maxDocumentSize = FileFetcher::kDefaultDocumentLimit;
  maxHeaderListSize = FileFetcher::kDefaultHeaderListLimit;
  maxMetadataSize = FileFetcher::kDefaultMetadataLimit;
  // Also kept by the defaults-only object that stands in after a failing
  // source, so that the failure still reaches the status server's peers.
  statusCookie = getEnv("KITWRIGHT_STATUS_COOKIE");
  int cols = ::terminalColumns();
  // A non-positive result (no terminal) falls back to 80 columns.
  terminalColumns = cols > 0 ? cols : 80;
}

Options& Options::get() {
  // After a failed first build, `instance` still points at the defaults object, so later calls
  // return it instead of retrying.
  static Options* instance = nullptr;
  if (!instance) {
    try {
      instance = new Options(argc, argv);
    } catch (...) {
      // The error handlers still read settings: they get the defaults.
      instance = new Options;
      instance->applyToLowerLayers();
      throw;
    }
    instance->applyToLowerLayers();
  }
  return *instance;
}

void Options::applyToLowerLayers() const {
  Downloader::setRetryCount(downloadRetryCount);
  FileFetcher::setDocumentLimit(maxDocumentSize);
  FileFetcher::setHeaderListLimit(maxHeaderListSize);
  FileFetcher::setMetadataLimit(maxMetadataSize);
}

void Options::setWorkMode(const std::string& option, int mode) {
  // Repeating the mirror option is accepted; any other second work mode clashes with the option
  // that set the first.
  if (mode == WM_MIRROR && workMode == WM_MIRROR) return;
  if (workMode != WM_WIZARD) throw clashError(option, workModeOption_);
  workMode = mode;
  workModeOption_ = option;
}

void Options::setQueryCommand(const std::string& option, int cmd) {
  // The query command sets the command-line mode over any other one; a later
  // work-mode option then clashes with the query option.
  workMode = WM_COMMAND_LINE;
  // Showing the package plan of a selection wins over running it.
  if ((cmd == QC_SHOW_PACKAGES && queryCommand == QC_INSTALL) ||
      (cmd == QC_INSTALL && queryCommand == QC_SHOW_PACKAGES)) {
    // Show-packages and install combine in either order into show-packages; the option recorded
    // earlier is kept for messages.
    queryCommand = QC_SHOW_PACKAGES;
  } else {
    // Repeating the same query command is accepted and records the newer option.
    if (queryCommand != QC_NONE && queryCommand != cmd) throw clashError(option, queryCommandOption_);
    queryCommand = cmd;
    queryCommandOption_ = option;
  }
  workModeOption_ = queryCommandOption_;
}

void Options::setProductAction(const std::string& productId, const std::string& option, int action) {
  ProductRequest& request = productRequests[productId];
  // `productActionOption_` is shared by all products, so a clash names the last product-action
  // option given for any product.
  if (request.action != PA_NONE && request.action != action) throw clashError(option, productActionOption_);
  request.action = static_cast<ProductAction>(action);
  productActionOption_ = option;
}

void Options::addReleaseSelector(const std::string& /*option*/, int kind, const std::string& productId,
                                 const std::string& releaseId) {
  ReleaseSelector selector;
  selector.kind = static_cast<ReleaseSelectorKind>(kind);
  // An id selector needs both ids as given; the other kinds fall back to the main product when
  // none is named.
  if (kind == RS_ID) {
    if (releaseId.empty()) throw KW_INTERNAL_ERROR("Options");
    selector.productId = productId;
    selector.releaseId = releaseId;
  } else {
    selector.productId = productId.empty() ? kMainProduct : productId;
  }
  releaseSelectors.push_back(selector);
}

void Options::setReleaseTiers(const std::string& text) {
  releaseTiers.clear();
  if (!text.empty()) {
    size_t start = 0;
    // Splits on every comma and keeps empty items: "stable,,current" gives three tiers, the middle
    // one empty.
    for (;;) {
      size_t comma = text.find(',', start);
      releaseTiers.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  }
  // Marks the tiers as chosen, so adjustTiersForWebService leaves them alone.
  releaseTiersDefault = false;
}

void Options::adjustTiersForWebService() {
  // Applies only when the tiers are still the defaults and WEB_SECRET is set and non-empty.
  if (releaseTiersDefault && environmentSet("WEB_SECRET")) setReleaseTiers("stable,release");
}

void Options::checkConsistency() {
  if (showOptions && queryCommand != QC_COMPONENTS) throw userError("err_opt_show_options_wo_components");
  if (workMode == WM_WEB) {
    // A given certificate file must exist; otherwise, unless SSL is turned off, a self-signed
    // certificate is created and its path used.
    if (!sslCert.empty()) {
      if (!fileops::exists(sslCert)) throw error(error::CLASS_USER, 2, 1, 2) << formatMessage("err_misfile") % sslCert;
    } else if (!withoutSsl) {
      try {
        SelfSignedCertificate certificate;
        sslCert = certificate.getPath();
      } catch (error& e) {
        e.addLine(error::CLASS_USER, 2, 1, 2) << Messages::getMessage("err_ssl_strong_recomended");
        throw;
      }
    }
  }
  if (reinstallPatch && skipPatch) throw userError("err_opt_repatch_skip_patch_conflict");
  if (interactiveUninstall && !removeEverything) throw userError("err_opt_int_uninst_wo_rm_everything");
}

bool Options::isProdIDSelected(const std::string& productId) const {
  bool found = false;
  // Scans the whole list without stopping early; the result is also logged at debug level.
  for (const ReleaseSelector& s : releaseSelectors)
    if (s.productId == productId) found = true;
  Log(Log::LEVEL_DEBUG, true) << "Options::isProdIDSelected: " << productId << " " << (found ? "true" : "false");
  return found;
}

bool Options::isDaemonRequested() const {
  // Requires install mode, XML output and no --no-daemon style opt-out all at once.
  return !noDaemon && queryCommand == QC_INSTALL && Reporter::xmlOutput;
}
