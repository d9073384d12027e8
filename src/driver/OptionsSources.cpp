// The settings sources read before the command line: the settings file
// ".kitwrightrc", the environment and the components' settings "options.ini".
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>

#include "driver/Options.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/Opsys.h"
#include "foundation/SysUtils.h"
#include "foundation/TextUtils.h"
#include "foundation/ValueLists.h"
#include "foundation/error.h"
#include "foundation/fileops.h"
#include "messages/Messages.h"

namespace {

// Reads settings from the sources consulted before the command line: the first rc file found, a
// few environment variables and the per-product component settings file. readSetting is the shared
// line parser for all three and for option words given on the command line; it splits "KEY =
// value" lines, with quoting, escapes and "#" comments. readRcFile maps each key onto an Options
// field, so for single-valued keys a later line overrides an earlier one. Passwords are masked
// with kMask before any value is logged or put into an error text.
const char kMainProduct[] = "korvu";
const char kMask[] = "***";

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool isKeyChar(char c) { return isLetter(c) || (c >= '0' && c <= '9') || c == '_'; }

error lineError(const char* key, const std::string& line) {
  return error(error::CLASS_USER, 1, 1, 2) << formatMessage(key) % line;
}

// A whole decimal int above 0: optional sign, digits only, all of the text.
bool parseRetryCount(const std::string& text, int& out) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size()) return false;
  long long value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
    if (value > 2147483648LL) return false;
  }
  if (negative) value = -value;
  if (value <= 0 || value > 2147483647LL) return false;
  out = static_cast<int>(value);
  return true;
}

// A whole decimal byte count above 0, digits only.
bool parseByteCount(const std::string& text, uint64_t& out) {
  // At most 18 digits keeps the value below 10^18, so the accumulation cannot overflow uint64_t;
  // for example "0" and "" are refused and "4096" gives 4096.
  if (text.empty() || text.size() > 18) return false;
  uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  if (value == 0) return false;
  out = value;
  return true;
}

// The leading decimal digits of the text, 0 when there are none.
int leadingNumber(const std::string& text) {
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
    // The value saturates at INT_MAX instead of overflowing; for example "8080abc" gives 8080 and
    // "x80" gives 0.
    if (value > 2147483647LL) return 2147483647;
  }
  return static_cast<int>(value);
}

}  // namespace

// Shared with the legacy syntax.
namespace options_detail {
bool parseRetryCount(const std::string& text, int& out) { return ::parseRetryCount(text, out); }
int leadingNumber(const std::string& text) { return ::leadingNumber(text); }
}  // namespace options_detail

// Masks everything after the fourth comma outside quotes, which is where the password item starts;
// for example "t,1,url,user,secret" becomes the masked "t,1,url,user," followed by "***". A
// definition with fewer items only has its URL user information masked.
std::string Options::maskedSourceDefinition(const std::string& definition) {
  // The items are split as splitCsv does: commas outside double quotes.
  int commas = 0;
  bool quoted = false;
  for (size_t i = 0; i < definition.size(); ++i) {
    char c = definition[i];
    if (quoted) {
      if (c == '\\' && i + 1 < definition.size())
        ++i;
      else if (c == '"')
        quoted = false;
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',' && ++commas == 4) {
      return maskUrlUserinfo(definition.substr(0, i + 1)) + kMask;
    }
  }
  // A password may also stand in the URL's user information.
  return maskUrlUserinfo(definition);
}

// Candidates in lookup order: the config directory, taken from XDG_CONFIG_HOME resolved against
// home when it is relative and otherwise home's ".config", then home itself.
std::list<std::string> Options::rcFileCandidates() {
  const std::string home = fileops::home_directory();
  std::string config;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"))
    config = xdg[0] == '/' ? std::string(xdg) : home + "/" + xdg;
  else
    config = home + "/.config";
  return {config + "/.kitwrightrc", home + "/.kitwrightrc"};
}

// Returns the first candidate that is a regular file, or "" when none is.
std::string Options::findRcFile() {
  for (const std::string& path : rcFileCandidates())
    if (fileops::is_file(path)) return path;
  return "";
}

// Reads the next setting from in, skipping blank lines and lines whose first non-blank character
// is "#". It returns false at end of input and throws a user error for a malformed line. The value
// keeps the blanks between its words but not blanks at its end; for example the line 'NAME = a "b
// c"d  # x' gives key NAME and value 'a b cd'.
bool Options::readSetting(std::istream& in, std::string& key, std::string& value) {
  key.clear();
  value.clear();
  std::string line;
  size_t pos = 0;
  for (;;) {
    if (!in || !std::getline(in, line)) return false;
    pos = 0;
    while (pos < line.size() && isBlank(line[pos])) ++pos;
    if (pos < line.size() && line[pos] != '#') break;
  }
  // Keys must start with a letter; anything else is reported with the generic unknown-parameter
  // text.
  if (!isLetter(line[pos])) throw error(error::CLASS_USER, 1, 1, 2) << Messages::getMessage("err_rc_param");
  const size_t keyStart = pos;
  while (pos < line.size() && isKeyChar(line[pos])) ++pos;
  key = line.substr(keyStart, pos - keyStart);
  // A key that runs to the end of the line has no "=" and no value.
  if (pos == line.size()) throw lineError("err_rc_line", line);
  while (pos < line.size() && isBlank(line[pos])) ++pos;
  if (pos < line.size() && line[pos] == '#') throw lineError("err_rc_line", line);
  if (pos == line.size() || line[pos] != '=') {
    // The rest of a password line is the password written without "=".
    if (key == "PROXY_PASSWORD" || key == "ADDITIONAL_SOURCE")
      throw lineError("err_rc_eqsign", line.substr(0, keyStart) + key + " " + kMask);
    throw lineError("err_rc_eqsign", line);
  }
  ++pos;
  while (pos < line.size() && isBlank(line[pos])) ++pos;
  // An empty value, or one that is only a comment, is an error rather than "".
  if (pos == line.size() || line[pos] == '#') throw lineError("err_rc_value", line);

  std::string blanks;
  // Blanks are held back in blanks and added only when a non-blank part follows, which is what
  // drops trailing blanks.
  while (pos < line.size()) {
    if (isBlank(line[pos])) {
      blanks += line[pos++];
      continue;
    }
    if (line[pos] == '#') break;
    value += blanks;
    blanks.clear();
    if (line[pos] == '"') {
      bool closed = false;
      for (++pos; pos < line.size();) {
        char c = line[pos];
        if (c == '\\' && pos + 3 < line.size() && line[pos + 1] == 'x' && isHex(line[pos + 2]) &&
            isHex(line[pos + 3])) {
          // "\xHH": a byte that the settings writer quoted (options.ini).
          value += static_cast<char>(std::stoi(line.substr(pos + 2, 2), nullptr, 16));
          pos += 4;
        } else if (c == '\\' && pos + 1 < line.size()) {
          value += line[pos + 1];
          pos += 2;
        } else if (c == '"') {
          closed = true;
          ++pos;
          break;
        } else {
          value += c;
          ++pos;
        }
      }
      // An unclosed quote is reported with CLASS_NONE, unlike the other line errors.
      if (!closed) throw error(error::CLASS_NONE, 1, 1, 0) << Messages::getMessage("err_noquote_closed");
    }
    // An unquoted word, or the unquoted rest joined to a quoted one.
    while (pos < line.size() && !isBlank(line[pos]) && line[pos] != '#') value += line[pos++];
  }
  return true;
}

// Only yes, YES, no and NO are accepted; for example "Yes" or "1" throws an error that names the
// key.
bool Options::parseBool(const std::string& key, const std::string& value) {
  if (value == "yes" || value == "YES") return true;
  if (value == "no" || value == "NO") return false;
  throw error(error::CLASS_USER, 1, 1, 2) << formatMessage("err_bool_val") % value % key;
}

// A missing rc file is not an error, but one that exists and cannot be opened is. Unknown keys are
// only logged, while bad values for the keys below stop the run.
void Options::readRcFile() {
  Log(Log::LEVEL_NOTABLE, true) << "Try to find rcfile...";
  const std::string path = findRcFile();
  if (path.empty()) {
    Log(Log::LEVEL_NOTABLE, true) << "Kitwright rcfile not found.";
    return;
  }
  Log(Log::LEVEL_NOTABLE, true) << "Kitwright found rcfile at " << path;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw error(error::CLASS_SYSTEM, 1, 1, 2) << formatMessage("err_rcfile_open") % path;

  std::string key, value;
  while (readSetting(in, key, value)) {
    std::string shown = value;
    if (key == "PROXY_PASSWORD")
      shown = kMask;
    else if (key == "ADDITIONAL_SOURCE")
      shown = maskedSourceDefinition(value);
    Log(Log::LEVEL_INFO, true) << "Option from rc file:: '" << key << "' = '" << shown << "'";

    // Booleans are parsed lazily, so a bad yes/no value fails only for the keys that expect one.
    auto flag = [&]() { return parseBool(key, value); };
    if (key == "SOURCE_TYPE") {
    } else if (key == "SOURCE") {
      source = SourceUrl(value);
    } else if (key == "USE_KORVU_UPDATES") {
      useKorvuUpdates = flag();
    } else if (key == "ADDITIONAL_SOURCE") {
      addSource(value, false);
    } else if (key == "FREEBSD_PORTS_URL") {
      freebsdPortsUrl = value;
    } else if (key == "FREEBSD_PORTS_INDEX_URL") {
      freebsdPortsIndexUrl = value;
    } else if (key == "FREEBSD_MASTER_SITE") {
      freebsdMasterSite = value;
    } else if (key == "FREEBSD_PKG_SITES") {
      freebsdPkgSites = value;
    } else if (key == "PORTUPGRADE_ARGS") {
      portupgradeArgs = value;
    } else if (key == "TARGET") {
      target = value;
    } else if (key == "PROXY_HOST") {
      proxy.host = value;
    } else if (key == "PROXY_PORT") {
      // A port with a non-numeric tail keeps its leading number, and a port without digits becomes
      // 0.
      proxy.port = leadingNumber(value);
    } else if (key == "PROXY_USER") {
      proxy.user = value;
    } else if (key == "PROXY_PASSWORD") {
      proxy.password = value;
    } else if (key == "ALLOW_KERNEL_INSTALL") {
      allowKernelInstall = flag();
    } else if (key == "UPGRADE_SYSTEM_PACKAGES") {
      upgradeSystemPackages = flag();
    } else if (key == "REMOVE_PACKAGES_TREE") {
      forceRemovePackagesTree = flag();
    } else if (key == "SKIP_EXAMINE") {
      skipComponentsCheck = flag();
    } else if (key == "DO_CVSUP" || key == "SUPFILE_OR_URL") {
      // These keys are still recognised so that they only warn instead of being reported as
      // unknown.
      const std::string warning = (formatMessage("warn_deprecated_option") % key).str();
      Log(Log::LEVEL_NOTABLE, true) << warning;
    } else if (key == "CVSUP_HOST") {
      cvsupHost = value;
    } else if (key == "NOTIFY_EMAIL") {
      notifyEmail = value;
    } else if (key == "HOLD_PACKAGES") {
      // The error from the list parser gains a line explaining the expected list format before it
      // is rethrown.
      try {
        addHoldPackages(value);
      } catch (error& e) {
        e.addLine(error::CLASS_USER, 1, 1, 2) << Messages::getMessage("err_holdpkgs_list");
        throw;
      }
    } else if (key == "CLEAR_SCREEN") {
      // The stored field is the negation: CLEAR_SCREEN=no sets noClearScreen.
      noClearScreen = !flag();
    } else if (key == "TRUNCATE_LOG") {
      truncateLog = flag();
    } else if (key == "SEPARATE_LOGS") {
      separateLogs = flag();
    } else if (key == "SEND_EXECUTION_SUMMARY") {
      sendExecutionSummary = true;
    } else if (key == "ALLOW_TO_USE_UP2DATE") {
      allowUp2date = flag();
    } else if (key == "USE_EXISTING_PORTS") {
      useExistingPorts = flag();
    } else if (key == "DEBUG") {
      debug = flag();
    } else if (key == "USE_YUM") {
      useYum = flag() ? 1 : 0;
    } else if (key == "CHECK_DISK_SPACE") {
      checkDiskSpace = flag();
    } else if (key == "OVERRIDE_OS_NAME") {
      Opsys::overrideName = value;
    } else if (key == "OVERRIDE_OS_VENDOR") {
      Opsys::overrideVendor = value;
    } else if (key == "OVERRIDE_OS_VERSION") {
      Opsys::overrideVersion = value;
    } else if (key == "OVERRIDE_OS_ARCH") {
      Opsys::overrideArch = value;
    } else if (key == "OVERRIDE_ENVIRONMENT") {
      Opsys::overrideEnvironment = value;
    } else if (key == "RELEASE_TIERS_FILTER") {
      setReleaseTiers(value);
    } else if (key == "SHOW_HIDDEN_COMPONENTS") {
      showHiddenComponents = flag();
    } else if (key == "SHOW_ALL_RELEASES" || key == "SHOW_ALL_VERSIONS" || key == "DISABLE_RELEASE_TIERS_FILTER") {
      // "yes" clears the tier filter, while "no" leaves whatever filter was already set.
      if (flag()) setReleaseTiers("");
    } else if (key == "DOWNLOAD_RETRY_COUNT") {
      if (!parseRetryCount(value, downloadRetryCount))
        throw error(error::CLASS_USER, 1, 1, 2) << formatMessage("err_retry_arg") % "DOWNLOAD_RETRY_COUNT";
    } else if (key == "MAX_DOCUMENT_SIZE") {
      if (!parseByteCount(value, maxDocumentSize))
        throw error(error::CLASS_USER, 1, 1, 2) << formatMessage("err_retry_arg") % "MAX_DOCUMENT_SIZE";
    } else if (key == "MAX_HEADER_LIST_SIZE") {
      if (!parseByteCount(value, maxHeaderListSize))
        throw error(error::CLASS_USER, 1, 1, 2) << formatMessage("err_retry_arg") % "MAX_HEADER_LIST_SIZE";
    } else if (key == "MAX_METADATA_SIZE") {
      if (!parseByteCount(value, maxMetadataSize))
        throw error(error::CLASS_USER, 1, 1, 2) << formatMessage("err_retry_arg") % "MAX_METADATA_SIZE";
    } else if (key == "SKIP_GPG_CHECK") {
      skipGpgCheck = flag();
    } else if (key == "EXT_CATALOG_URL") {
      extCatalogUrl = value;
    } else if (key == "SSL_PROTOCOLS") {
      sslProtocols = value;
    } else if (key == "SSL_CIPHERS") {
      sslCiphers = value;
    } else {
      const std::string& unknown = Messages::getMessage("err_rc_param");
      Log(Log::LEVEL_CONSOLE, true) << unknown << "'" << key << "' = '" << value << "'";
    }
  }
}

// Environment settings: a debug switch, a web UI page override, a status cookie and a proxy
// password handed over as a file descriptor.
void Options::readEnvironment() {
  if (std::getenv("KORVU_INSTALLER_DEBUG")) debug = true;
  if (const char* page = std::getenv("KW_WEB_UI_DEFAULT_PAGE_OVERRIDE")) webUiDefaultPage = page;
  if (const char* cookie = std::getenv("KITWRIGHT_STATUS_COOKIE")) statusCookie = cookie;
  // The proxy password a self-upgrade's restart handed over: read once, the
  // descriptor closed and the variable gone, so no child inherits either.
  if (const char* handed = std::getenv(kProxyPasswordFdVariable)) {
    const std::string text = handed;
    unsetEnv(kProxyPasswordFdVariable);
    // Fewer than nine digits keeps std::stoi within int.
    if (!text.empty() && text.size() < 9 && text.find_first_not_of("0123456789") == std::string::npos) {
      const int fd = std::stoi(text);
      struct stat info;
      // The descriptor must not be stdin, stdout or stderr and must be a regular file under 64
      // KiB; the whole file, read from offset 0, becomes the password only when it was read in
      // full.
      if (fd > 2 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size < 65536) {
        std::string password(static_cast<size_t>(info.st_size), '\0');
        if (::pread(fd, &password[0], password.size(), 0) == static_cast<ssize_t>(password.size()))
          proxy.password = password;
        ::close(fd);
      }
    }
  }
}

// Reads the component settings file of the home directory into componentOptions by product; a file
// that exists but cannot be read is logged and skipped rather than failing the run.
void Options::readComponentOptions() {
  const std::string path = fileops::home_directory() + "/" + ".kitwright/options.ini";
  if (!fileops::exists(path)) return;
  Log(Log::LEVEL_INFO, true) << "Read component settings from " << path;
  std::ifstream in;
  // errno is cleared first so strerror reports the cause of this open, or the EISDIR set for a
  // directory.
  errno = 0;
  if (fileops::is_directory(path))
    errno = EISDIR;  // opens, but cannot be read
  else
    in.open(path, std::ios::binary);
  if (!in.is_open()) {
    const std::string message = (formatMessage("err_fileread2") % path % std::strerror(errno)).str();
    Log(Log::LEVEL_NOTABLE, true) << "ERROR: " << message;
    return;
  }
  // Line by line: a "[product]" header, a comment (";" or "#" first), a blank
  // line or a setting.  A line that is none of these stops the run with the
  // file's name and the line's number.
  std::string productId;
  std::string line;
  for (unsigned number = 1; std::getline(in, line); ++number) {
    size_t pos = 0;
    while (pos < line.size() && isBlank(line[pos])) ++pos;
    if (pos == line.size() || line[pos] == ';' || line[pos] == '#') continue;
    if (line[pos] == '[') {
      const size_t close = line.find(']', pos);
      // An unfinished header names no section.
      if (close == std::string::npos) break;
      std::string id;
      // Blanks inside the brackets are dropped; for example "[ my prod ]" selects the product
      // "myprod".
      for (size_t i = pos + 1; i < close; ++i)
        if (!isBlank(line[i])) id += line[i];
      productId = id;
      Log(Log::LEVEL_INFO, true) << "read options.ini: prod_id=" << productId;
      continue;
    }
    // Each setting line is parsed alone by readSetting, so quoting and escapes follow the rc file
    // rules and a value never continues onto the next line.
    std::istringstream one(line);
    std::string name, value;
    try {
      if (!readSetting(one, name, value)) continue;
    } catch (const error& e) {
      // The rethrown error keeps the original classification, leads with the file's path and the
      // line number, and carries the original lines unless they hold the unknown-parameter text.
      error failure(e.errorClass, e.reportAgain, e.systemState, e.supportNeed);
      failure << (formatMessage("err_options_ini_line") % path % number).str();
      // The generic "unknown parameter" text names the rc file and no name.
      if (e.text().find(Messages::getMessage("err_rc_param")) == std::string::npos)
        for (auto l = e.lines.rbegin(); l != e.lines.rend(); ++l) failure.insertLine(0, 0, 0, 0) << *l;
      throw failure;
    }
    Log(Log::LEVEL_INFO, true) << "read options.ini: '" << name << "' = '" << value << "'";
    // A setting before any header has no product to belong to.
    if (productId.empty())
      throw error(error::CLASS_INTERNAL, 1, 1, 2)
          << "broken component options.ini file: [prod_id] must precede any name=val lines";
    // A repeated name within a product keeps the last value.
    componentOptions[productId][name] = value;
  }
}

// Parses one "name=value" word as an rc line and stores it under the product, or under
// kMainProduct when productId is empty; a blank or comment-only word is ignored.
void Options::setComponentOption(const std::string& productId, const std::string& text) {
  const std::string product = productId.empty() ? kMainProduct : productId;
  std::istringstream in(text);
  std::string name, value;
  if (!readSetting(in, name, value)) return;
  componentOptions[product][name] = value;
}

// Adds an extra package source from "type,priority,url" or "type,priority,url,user,password" split
// by splitCsv. Any failure is rethrown with the masked definition attached. With
// passwordFromEnvironment the password item names an environment variable that must exist.
void Options::addSource(const std::string& definition, bool passwordFromEnvironment) {
  AdditionalSource added;
  try {
    std::list<std::string> items = splitCsv(definition);
    if (items.size() != 3 && items.size() != 5) throw error() << Messages::getMessage("err_bad_src_nargs");
    auto it = items.begin();
    added.type = *it++;
    added.priority = static_cast<int>(parseNumber(*it++));
    added.url = *it++;
    // A file URL of another host is refused now, not when the source is read.
    std::string path;
    SourceUrl::fileUrlPath(added.url, path);
    if (items.size() == 5) {
      added.user = *it++;
      added.password = *it;
      // The priority range is checked here, for definitions with user and password.
      if (added.priority < 1 || added.priority > 999) throw error() << Messages::getMessage("err_src_priority");
      if (passwordFromEnvironment && !added.password.empty()) {
        const std::string name = added.password;
        const char* secret = std::getenv(name.c_str());
        if (!secret)
          throw error() << "Can't get password from environment variable " << name << " - variable is not defined";
        added.password = secret;
      }
    }
  } catch (error& e) {
    e.addLine(error::CLASS_USER, 1, 1, 2) << formatMessage("err_src_args") % maskedSourceDefinition(definition);
    throw;
  }
  // Sources are keyed by URL: a repeated URL replaces the earlier entry in place, keeping its
  // position.
  for (AdditionalSource& s : additionalSources) {
    if (s.url == added.url) {
      s = added;
      return;
    }
  }
  additionalSources.push_back(added);
}

void Options::addHoldPackages(const std::string& value) {
  // Items are appended as they come, so duplicates and earlier entries are kept.
  for (const std::string& item : splitCsv(value)) holdPackages.push_back(item);
}
