/*
 * Configures APT to fetch the product's packages. The source records become one "deb" line each;
 * user information is moved out of the addresses into a 0600 login file and the lines go into a
 * list file under sources.list.d. Signing keys are imported, or for queries and dry runs placed in
 * a temporary trusted-parts directory. The i386 architecture may be added, then apt-get update
 * runs and a source for the OS release is checked. runOptions, built from architectureOptions and
 * keyOptions, is appended to every apt command, and rootLines and sourceLines carry the lines from
 * judging to update and error reporting. Package look-ups parse "apt-cache policy" and are cached
 * in availablePackages.
 */
#include "packages/PackageText.h"
#include "sysconf/DebianAPTConfigurator.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <boost/regex.hpp>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <set>
#include <sstream>

#include "driver/Options.h"
#include "foundation/CommandOutput.h"
#include "foundation/Downloader.h"
#include "foundation/ExecuteCommand.h"
#include "foundation/FileReplacement.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/Opsys.h"
#include "foundation/ShellQuote.h"
#include "foundation/SourceUrl.h"
#include "foundation/SysUtils.h"
#include "foundation/SystemCmd.h"
#include "foundation/TerminationRequest.h"
#include "foundation/error.h"
#include "foundation/fileops.h"
#include "install/InstallDeb.h"
#include "messages/Messages.h"
#include "packages/DebPackage.h"
#include "packages/DebVersion.h"
#include "packages/SourceKorvu.h"
#include "packages/SourceManager.h"
#include "sysconf/AptGpgKeyManager.h"
#include "sysconf/AptSandbox.h"
#include "sysconf/AutoremovedTempfile.h"
#include "sysconf/GpgKeyManager.h"

std::string DebianAPTConfigurator::listDirectory = "/etc/apt/sources.list.d";
std::string DebianAPTConfigurator::mainList = "/etc/apt/sources.list";
std::string DebianAPTConfigurator::loginDirectory = "/etc/apt/auth.conf.d";
// Bytes of quoted names one apt-cache command may take, counted in prepareAvailablePackagesList.
size_t DebianAPTConfigurator::namesPerCommandLimit = 120 * 1024;

// Written by writeSourcesList; deleted by doRestoreSystem and removeLeftovers.
std::string DebianAPTConfigurator::listFile() { return listDirectory + "/" + "50tn_kitwright.list"; }

// Put back in place by restoreOldSourcesList when found at the start of a write.
std::string DebianAPTConfigurator::mainListBackup() { return mainList + ".kw_back"; }

std::string DebianAPTConfigurator::loginFile() { return loginDirectory + "/" + "50tn_kitwright.conf"; }

namespace {

const char* boolText(bool value) { return value ? "true" : "false"; }

// A package as APT answers it: a name and the candidate version.
const Package* aptPackage(const std::string& name, const std::string& candidate) {
  // Each call makes a new package; queryPolicy stores the same pointer under both the plain and
  // the qualified name.
  auto* package = new DebPackage(name, new DebVersion(candidate));
  package->setFileName("package_from_apt_cache");
  package->setType('u');
  return package;
}

// Joins two pieces of a location with exactly one "/" between them.
std::string joinPath(const std::string& head, const std::string& tail) {
  // With an empty side the pieces are just concatenated; for example, "" and "/x" give "/x".
  if (head.empty() || tail.empty()) return head + tail;
  const bool headSlash = head.back() == '/';
  const bool tailSlash = tail.front() == '/';
  // For example, "a/" and "/b" give "a/b", and "a" and "b" give "a/b".
  if (headSlash && tailSlash) return head + tail.substr(1);
  if (!headSlash && !tailSlash) return head + "/" + tail;
  return head + tail;
}

// Replaces the file with the whole text and the mode, synced and renamed
// into place; on failure the reason of the error.
bool writeWhole(const std::string& path, const std::string& text, std::string* reason, mode_t mode = 0644) {
  try {
    FileReplacement::replace(path, text, mode);
    return true;
  } catch (const error& e) {
    *reason = e.lines.back();
    return false;
  }
}

// The name apt gives the files of a repository in its list directory: the
// address with the bytes it quotes as "%xx" and every "/" as "_".
std::string aptListName(const std::string& address) {
  // For example, "/srv/a b" becomes "_srv_a%20b".
  static const char hex[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : address) {
    if (c == '/') {
      out += '_';
    } else if (c <= ' ' || c >= 0x7f || std::strchr("\\|{}[]<>\"^~_=!@#$%&*", c)) {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// One entry of APT's login file: the repository address it is for (with its
// scheme, so that APT uses it for plain http too) and the credentials.
struct Login {
  std::string machine;
  std::string user;
  std::string password;
};

// Takes "user:password@" out of the address in a "deb" line; true when it
// had user information that a login file can hold (no blank, no control
// character once decoded).
bool takeLogin(std::string& line, Login& login) {
  const size_t scheme = line.find("://");
  if (scheme == std::string::npos) return false;
  const size_t authority = scheme + 3;
  size_t end = line.find_first_of("/?# \t", authority);
  if (end == std::string::npos) end = line.size();
  if (end == authority) return false;
  // The last "@" before the path is taken, so a raw "@" inside the password stays in the user
  // information.
  const size_t at = line.rfind('@', end - 1);
  // An "@" found only before the authority is not user information.
  if (at == std::string::npos || at < authority) return false;
  const std::string info = line.substr(authority, at - authority);
  const size_t colon = info.find(':');
  login.user = SourceUrl::percentDecoded(info.substr(0, colon));
  login.password = colon == std::string::npos ? std::string() : SourceUrl::percentDecoded(info.substr(colon + 1));
  // The login file separates its fields with blanks, so credentials holding blanks or control
  // characters stay in the line.
  for (const std::string* part : {&login.user, &login.password})
    for (unsigned char c : *part)
      if (c <= ' ' || c == 0x7f) return false;
  if (login.user.empty()) return false;
  size_t start = scheme;
  while (start > 0 && (std::isalnum(static_cast<unsigned char>(line[start - 1])) || line[start - 1] == '+')) --start;
  line.erase(authority, at + 1 - authority);
  const size_t uriEnd = line.find_first_of(" \t", authority);
  // machine runs from the scheme to the next blank, so it holds the path as well as the host.
  login.machine = line.substr(start, uriEnd == std::string::npos ? std::string::npos : uriEnd - start);
  return true;
}

// The lines of "dpkg --print-architecture" and "--print-foreign-architectures".
std::vector<std::string> dpkgArchitectures() {
  std::vector<std::string> architectures;
  for (const char* command : {"/usr/bin/dpkg --print-architecture", "/usr/bin/dpkg --print-foreign-architectures"})
    for (const std::string& line : getCommandOutput(command, "")) {
      // Lines are trimmed and blank ones dropped; the native architecture comes first.
      const std::string name = trimWhitespace(line);
      if (!name.empty()) architectures.push_back(name);
    }
  return architectures;
}

// Whether this run only reads: a query or a dry run.
bool readOnlyRun() {
  const int query = Options::get().queryCommand;
  // QC_NONE and QC_INSTALL are the runs that may change the system; any other query only reads.
  return query != Options::QC_NONE && query != Options::QC_INSTALL;
}

// The address of a "deb" line: the word after "deb" and its options.
std::string addressOf(const std::string& line) {
  std::istringstream words(line);
  std::string word;
  words >> word >> word;
  if (!word.empty() && word.front() == '[')
    while (word.back() != ']' && words >> word) {
    }
  if (!word.empty() && word.back() == ']') words >> word;
  return word;
}

// The directory of a "deb" line's "file:" address ("file:/DIR", "file:///DIR"
// or "file://localhost/DIR"), its "%XX" escapes decoded; "" for any other.
std::string localDirectory(const std::string& line) {
  const std::string address = addressOf(line);
  if (address.compare(0, 5, "file:") != 0) return std::string();
  std::string path = address.substr(5);
  if (path.compare(0, 2, "//") == 0) {
    const size_t slash = path.find('/', 2);
    const std::string host = path.substr(2, slash == std::string::npos ? std::string::npos : slash - 2);
    if (slash == std::string::npos || (!host.empty() && host != "localhost")) return std::string();
    path.erase(0, slash);
  }
  path = SourceUrl::percentDecoded(path);
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  // A relative path counts as not local.
  return path.empty() || path[0] != '/' ? std::string() : path;
}

// Whether TEXT holds NEEDLE followed by one of the characters of AFTER or
// by its end.
bool holds(const std::string& text, const std::string& needle, const char* after) {
  if (needle.empty()) return false;
  // Every occurrence is tried; for example, needle "/srv/r" in "/srv/r2 x" fails because "2"
  // follows it.
  for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) {
    const size_t end = at + needle.size();
    if (end == text.size() || std::strchr(after, text[end])) return true;
  }
  return false;
}

// Whether the system needs the i386 architecture: x86_64 Debian above 6 or
// Ubuntu from 14.
bool needsI386() {
  const Opsys os;
  if (os.arch() != "x86_64" || (os.vendor() != "Debian" && os.vendor() != "Ubuntu")) return false;
  // For example, "22.04" gives 22, which on Ubuntu needs i386.
  const std::string majorText = beforeFirstDot(os.version());
  int major = 0;
  try {
    size_t used = 0;
    major = std::stoi(majorText, &used, 10);
    // A partly numeric major such as "10a" counts as not a number.
    if (used != majorText.size()) throw std::invalid_argument(majorText);
  } catch (const std::exception&) {
    throw error(error::CLASS_SYSTEM, 1, 1, 2)
        << "The major version '" << majorText << "' of the operating system is not a number.";
  }
  return (os.vendor() == "Debian" && major > 6) || (os.vendor() == "Ubuntu" && major >= 14);
}

std::string timeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  ::localtime_r(&now, &parts);
  char text[32];
  // Local year, month, day, "T", then hour, minute and second, used in the name of the set-aside
  // main list.
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &parts);
  return text;
}

}  // namespace

DebianAPTConfigurator::DebianAPTConfigurator(const std::string& url, SourceManager* sources, Repository* repo)
    : sourceManager(sources), sourceUrl(url), repository(repo) {}

DebianAPTConfigurator::~DebianAPTConfigurator() {
  // The directory exists only after trustForTheRun; it is removed with its keys and links.
  if (runKeyDirectory.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(runKeyDirectory, ignored);
}

void DebianAPTConfigurator::doConfigureSystem() {
  // What refuses the run does so before anything changes.
  const std::vector<std::string> lines = judgedSourceLines();
  const bool i386 = needsI386();
  // Set before any apt command, so every later apt command inherits http_proxy from the
  // environment.
  setHttpProxy();
  writeSourcesList(lines);
  markConfigured();
  importKeys();
  // The i386 decision was made before any change. Either way the architecture is in place before
  // the update, so its indexes are fetched.
  if (i386) {
    // A query or a dry run changes nothing on the system.
    if (readOnlyRun())
      addArchitectureForTheRun("i386");
    else
      addArchitecture("i386");
  }
  runAptGetUpdate(true);
  // Runs after the update, because apt-cache policy reports only the indexes that update fetched.
  checkSourceForCurrentRelease();
}

void DebianAPTConfigurator::doReconfigureSystem() {
  // Refreshes rootLines and sourceLines for the changed sources; the proxy, the architecture and
  // the release check are left as the first configuration set them.
  writeSourcesList(judgedSourceLines());
  importKeys();
  runAptGetUpdate(true);
}

void DebianAPTConfigurator::doRestoreSystem() {
  Log(Log::LEVEL_DEBUG, true) << "~DebianAPTConfigurator: apt_conf_d_used=" << boolText(apt_conf_d_used);
  struct stat info;
  // apt_conf_d_used is set only once writeSourcesList passed its directory check. lstat also finds
  // a dangling link.
  if (apt_conf_d_used && ::lstat(listFile().c_str(), &info) == 0) fileops::remove(listFile());
  if (apt_conf_d_used && ::lstat(loginFile().c_str(), &info) == 0) fileops::remove(loginFile());
  // The product keys stay in APT's trusted keys: a later build that checks
  // signatures without a key of its own relies on them.
}

// Needs no instance. Missing files are skipped and a failed unlink is only logged.
void DebianAPTConfigurator::removeLeftovers() {
  for (const std::string& path : {listFile(), loginFile()}) {
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0) continue;
    if (::unlink(path.c_str()) == 0)
      Log(Log::LEVEL_INFO, true) << "Removed " << path << " left by an earlier run";
    else
      Log(Log::LEVEL_INFO, true) << "Warning: can not remove " << path << ": " << std::strerror(errno);
  }
  AptGpgKeyManager::removePartialFiles();
}

std::unique_ptr<Installer> DebianAPTConfigurator::createInstaller(ComponentManager* componentManager) {
  return std::make_unique<InstallDeb>(repository, componentManager, this);
}

void DebianAPTConfigurator::setHttpProxy() {
  const Downloader::Proxy proxy = Downloader::proxy();
  if (proxy.host.empty()) return;
  std::string value = "http://";
  if (!proxy.user.empty()) value += proxy.user + ":" + proxy.password + "@";
  value += proxy.host + ":" + std::to_string(proxy.port);
  // A failure only prints a message and the run goes on.
  if (setEnv("http_proxy", value) != 0) Log(Log::LEVEL_CONSOLE, true) << Messages::getMessage("err_set_proxyvar");
}

void DebianAPTConfigurator::restoreOldSourcesList() {
  const std::string backup = mainListBackup();
  if (!fileops::exists(backup)) return;
  // The backup goes back in place; the file it replaces is kept aside.
  if (fileops::exists(mainList)) {
    // The time stamp keeps each set-aside copy under its own name.
    const std::string aside = mainList + ".kw_replaced_" + timeStamp();
    fileops::rename(mainList, aside);
    Log(Log::LEVEL_NOTABLE, true) << "Found " << backup << " left by an earlier run: " << mainList << " is kept as "
                                  << aside << " and the backup is put back.";
  }
  fileops::rename(backup, mainList);
}

std::vector<std::string> DebianAPTConfigurator::judgedSourceLines() {
  std::vector<std::string> lines;
  for (const SourceManager::AptSource& record : sourceManager->getAptSources())
    lines.push_back(getSourceLine(record.aptRepository, record.aptSource, record.directory));
  std::vector<std::string> bare = lines;
  // The bare copies only feed the root decision; the result of takeLogin is not needed, since a
  // line without user information stays as it is.
  for (std::string& line : bare) {
    Login login;
    takeLogin(line, login);
  }
  // May throw before anything is written; doConfigureSystem relies on this.
  rootLines = linesToReadAsRoot(bare);
  return lines;
}

// Taken by value because writeLogins strips the credentials from this copy.
void DebianAPTConfigurator::writeSourcesList(std::vector<std::string> lines) {
  restoreOldSourcesList();
  if (!fileops::is_directory(listDirectory))
    throw error() << "Can't configure APT sources: " << listDirectory << " not found.";
  // Set before any write, so doRestoreSystem removes whatever this call leaves even when a write
  // fails.
  apt_conf_d_used = true;
  writeLogins(lines);
  // Without credentials; judgeFailedUpdate matches apt's messages against these.
  sourceLines = lines;
  std::string text = "## This is temporary appended by Kitwright for \n";
  text += "## specify source of product's packages for APT.\n";
  for (const std::string& line : lines) {
    Log(Log::LEVEL_NOTABLE, true) << "add line '" << maskUrlUserinfo(line) << "' to source list";
    text += line + "\n";
  }
  std::string reason;
  if (!writeWhole(listFile(), text, &reason)) {
    // What was written goes with the holder's restore.
    markConfigured();
    throw error(error::CLASS_SYSTEM, 1, 1, 2)
        << "Can't configure APT sources: failed to write " << listFile() << ": " << reason;
  }
}

// The first credentials found for an address win, and later duplicates are dropped. Lines whose
// user information cannot go into the file keep it.
void DebianAPTConfigurator::writeLogins(std::vector<std::string>& lines) {
  std::vector<Login> logins;
  for (std::string& line : lines) {
    Login login;
    std::string bare = line;
    if (!takeLogin(bare, login)) continue;
    line = bare;
    bool known = false;
    for (const Login& other : logins) known = known || other.machine == login.machine;
    if (!known) logins.push_back(login);
  }
  struct stat info;
  if (logins.empty()) {
    // With no logins, an earlier login file is removed so that old credentials do not stay.
    if (::lstat(loginFile().c_str(), &info) == 0) fileops::remove(loginFile());
    return;
  }
  std::string text;
  for (const Login& login : logins)
    text += "machine " + login.machine + " login " + login.user + " password " + login.password + "\n";
  std::string reason;
  if (!fileops::is_directory(loginDirectory)) fileops::create_directory(loginDirectory);
  // Mode 0600 keeps the passwords readable by the owner only.
  if (!writeWhole(loginFile(), text, &reason, 0600)) {
    markConfigured();
    throw error(error::CLASS_SYSTEM, 1, 1, 2)
        << "Can't configure APT sources: failed to write " << loginFile() << ": " << reason;
  }
  Log(Log::LEVEL_INFO, true) << "The logins of the product's repositories are in " << loginFile();
}

std::string DebianAPTConfigurator::getSourceLine(const std::string& aptRepository, const std::string& aptSource,
                                                 const std::string& productDirectory) const {
  std::string line;
  if (!aptSource.empty()) {
    line = "deb ";
    if (SourceUrl::isAbsolutePath(sourceUrl)) line += "file://";
    const size_t lastSlash = sourceUrl.rfind('/');
    std::string base = lastSlash == std::string::npos ? std::string() : sourceUrl.substr(0, lastSlash);
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: getSourceLine: src 1 = " << maskUrlUserinfo(base);
    const size_t slash = aptSource.find('/');
    if (!SourceUrl::lastComponent(sourceUrl).empty() && slash != std::string::npos) {
      const size_t start = slash + 1;
      const size_t blank = aptSource.find(' ');
      // A blank before the slash leaves the rest of aptSource whole.
      const size_t end = blank == std::string::npos || blank < start ? aptSource.size() : blank;
      const std::string stopBefore = aptSource.substr(start, end - start);
      Log(Log::LEVEL_DEBUG, true) << "DEBUG: getSourceLine: variable stop_before=" << stopBefore;
      const size_t at = base.find(stopBefore);
      if (at != std::string::npos) base.erase(at);
    }
    std::string directory = productDirectory;
    if (SourceUrl::isAbsolutePath(sourceUrl)) {
      base = SourceUrl::escapedFilePath(base);
      directory = SourceUrl::escapedFilePath(directory);
    }
    if (!directory.empty()) {
      // Exactly one "/" on each side of the product directory.
      line += joinPath(joinPath(base, directory), aptSource);
    } else {
      // A source written without its leading "/" still lands below the base.
      if (!base.empty() && base.back() != '/' && aptSource.front() != '/') base += "/";
      line += base + aptSource;
    }
  } else {
    if (aptRepository.empty()) throw KW_INTERNAL_ERROR("DebianAPTConfigurator.cpp");
    Log(Log::LEVEL_INFO, true) << "Warning: deprecated attribute from config used: apt_repository";
    const std::string distribution = Opsys().vendor() == "Ubuntu" ? "ubuntu" : "debian";
    if (SourceUrl::isAbsolutePath(sourceUrl))
      line = "deb file://" + SourceUrl::escapedFilePath(sourceUrl.substr(0, sourceUrl.rfind('/'))) + "/" +
             distribution + " " + aptRepository + "/";
    else
      line = "deb " + fileops::append_if_missing(sourceUrl, '/') + distribution + " " + aptRepository + "/";
  }
  Log(Log::LEVEL_INFO, true) << "Calculated source line is '" << maskUrlUserinfo(line) << "'";
  return line;
}

void DebianAPTConfigurator::importKeys() {
  // Stays true only if no product source has its check off and the check is not skipped.
  allProductReposSigned = true;
  if (Options::get().skipGpgCheck) {
    allProductReposSigned = false;
    return;
  }
  // A query or a dry run changes nothing on the system: its apt commands
  // trust the keys for the run only.
  const bool forTheRun = readOnlyRun();
  // keys stays null for a read-only run; it is dereferenced only in the branch where forTheRun is
  // false.
  std::unique_ptr<GpgKeyManager> keys = forTheRun ? nullptr : GpgKeyManager::create();
  std::vector<std::string> runKeys;
  for (const auto& source : sourceManager->sources) {
    const auto* korvu = dynamic_cast<const SourceKorvu*>(source.get());
    // Only SourceKorvu sources count, and those of kind 'u' or 't' are passed over.
    if (!korvu || korvu->kind == 'u' || korvu->kind == 't') continue;
    if (!korvu->gpgCheck) {
      Log(Log::LEVEL_DEBUG, true) << "DEBUG: repository for source " << korvu->releaseId << " is not signed";
      allProductReposSigned = false;
    }
    if (!korvu->gpgKey.empty() && forTheRun)
      runKeys.push_back(korvu->gpgKey);
    else if (!korvu->gpgKey.empty())
      keys->importKey(korvu->gpgKey);
    else if (korvu->gpgCheck)
      Log(Log::LEVEL_DEBUG, true) << "DEBUG: gpg public key for source " << korvu->releaseId
                                  << " is empty but gpgcheck is enabled: assume the key is installed in master product";
  }
  if (!runKeys.empty()) trustForTheRun(runKeys);
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: all products repos are signed: " << boolText(allProductReposSigned);
}

void DebianAPTConfigurator::trustForTheRun(const std::vector<std::string>& keys) {
  // One directory per configurator, reused by later calls such as reconfiguration.
  if (runKeyDirectory.empty()) {
    char made[] = "/tmp/kitwright_keys.XXXXXX";
    if (!::mkdtemp(made))
      throw error(error::CLASS_SYSTEM, 1, 1, 2)
          << "Can not create a directory for the product's keys: " << std::strerror(errno);
    runKeyDirectory = made;
    // apt checks signatures as its download account.
    ::chmod(made, 0755);
    // The keys APT trusts, as they are, beside the product's.
    std::error_code failure;
    // Links to APT's own key files; an error while listing stops the linking without failing.
    for (std::filesystem::directory_iterator entry(AptGpgKeyManager::keyDirectory, failure), end;
         !failure && entry != end; entry.increment(failure)) {
      std::error_code ignored;
      std::filesystem::create_symlink(entry->path(), runKeyDirectory + "/" + entry->path().filename().string(),
                                      ignored);
    }
    // Replaces APT's trusted-parts directory for this run. runOptions is rebuilt so that earlier
    // architecture options stay.
    keyOptions = " -o Dir::Etc::TrustedParts=" + shellQuote(runKeyDirectory);
    runOptions = architectureOptions + keyOptions;
  }
  for (const std::string& key : keys) {
    // The name is the one AptGpgKeyManager would give the key, so a key shared by several sources
    // is written once.
    const std::string path = runKeyDirectory + "/" + fileops::leaf(AptGpgKeyManager::keyFile(key));
    struct stat info;
    if (::lstat(path.c_str(), &info) == 0) continue;  // trusted already
    std::string reason;
    if (!writeWhole(path, key + "\n", &reason))
      throw error(error::CLASS_SYSTEM, 1, 1, 2) << "Can not store the gpg public key in " << path << ": " << reason;
    Log(Log::LEVEL_NOTABLE, true) << "The apt commands of this run trust the key of the product's repositories in "
                                  << path << "; it is not added to APT's trusted keys for a query or a dry run.";
  }
}

void DebianAPTConfigurator::addArchitecture(const std::string& arch) {
  Log(Log::LEVEL_CONSOLE, true) << (formatMessage("dpkg_register_new_arch") % arch).str();
  int status = 0;
  try {
    // A failure to start dpkg gets a line added and is passed on; a non-zero exit raises its own
    // error.
    status = executeCommand("/usr/bin/dpkg --add-architecture " + shellQuote(arch), true, false, nullptr, nullptr);
  } catch (error& e) {
    e.addLine(error::CLASS_SYSTEM, 2, 1, 2) << (formatMessage("err_exec_dpkg_arch_register") % arch).str();
    throw;
  }
  if (status != 0)
    throw error(error::CLASS_SYSTEM, 2, 1, 2) << (formatMessage("err_dpkg_arch_register") % arch % arch).str();
}

void DebianAPTConfigurator::addArchitectureForTheRun(const std::string& arch) {
  std::vector<std::string> architectures = dpkgArchitectures();
  // An architecture dpkg already knows needs no options.
  if (std::find(architectures.begin(), architectures.end(), arch) != architectures.end()) return;
  architectures.push_back(arch);
  architectureOptions.clear();
  // All architectures go on the command line, native and foreign included, since the option sets
  // the whole list apt reads.
  for (const std::string& name : architectures) architectureOptions += " -o APT::Architectures::=" + shellQuote(name);
  runOptions = architectureOptions + keyOptions;
  Log(Log::LEVEL_INFO, true) << "The apt commands of this run read the " << arch
                             << " architecture too; dpkg does not register it for a query or a dry run.";
}

void DebianAPTConfigurator::runAptGetUpdate(bool showOutput) {
  Log(Log::LEVEL_CONSOLE, true) << Messages::getMessage("process_apt_get_update");
  if (!rootLines.empty()) updateAsRoot(rootLines, showOutput);
  // The repositories read as root above are unchanged since: apt finds
  // their indexes current and does not fetch them again.
  std::ostringstream output;
  int status = 0;
  try {
    status = executeCommand("apt-get" + runOptions + " update", showOutput, false, &output, &output);
  } catch (error& e) {
    e.addLine(error::CLASS_SYSTEM, 1, 1, 2) << Messages::getMessage("err_aptget_update_exec");
    throw;
  }
  // A failed update does not throw; judgeFailedUpdate only reports.
  if (status != 0) judgeFailedUpdate(output.str());
}

std::vector<std::string> DebianAPTConfigurator::linesToReadAsRoot(const std::vector<std::string>& lines) const {
  std::vector<std::string> chosen;
  std::string account;
  bool asked = false;
  for (const std::string& line : lines) {
    const std::string directory = localDirectory(line);
    // One that does not exist is apt's to report.
    if (directory.empty() || !fileops::is_directory(directory)) continue;
    // The account is asked for once, and only when a local directory is found.
    if (!asked) {
      account = AptSandbox::account();
      asked = true;
    }
    // Lines before the break are already chosen; the rest need nothing.
    if (account.empty()) break;  // apt reads as root anyway
    if (AptSandbox::canRead(account, directory)) continue;
    // Read as root, the repository must be root's alone: whoever else could
    // change it could make root read what they chose (a link to a secret, a
    // pipe that never ends).
    const AptSandbox::Fault fault = AptSandbox::firstPartOthersMayChange(directory);
    if (!fault.part.empty())
      throw error(error::CLASS_USER, 1, 1, 2)
          << (formatMessage(fault.nowhere ? "err_apt_source_link_nowhere" : "err_apt_source_unreadable") % account %
              directory % fault.part % account % fault.part)
                 .str();
    Log(Log::LEVEL_NOTABLE, true) << "apt reads the product's repository " << directory << " as root for this run: "
                                  << account << ", its download account, may not read it, and only root can change it";
    chosen.push_back(line);
  }
  return chosen;
}

void DebianAPTConfigurator::updateAsRoot(const std::vector<std::string>& lines, bool showOutput) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  const AutoremovedTempfile list(text, "/tmp/kitwright_sources.XXXXXX", "the product's local sources");
  std::ostringstream output;
  int status = 0;
  try {
    // The list holds only these lines, and sourceparts "-" hides every other list. List-Cleanup=0
    // keeps the indexes of the other repositories, and the sandbox user is root.
    status = executeCommand("apt-get" + runOptions + " -o Dir::Etc::sourcelist=" + shellQuote(list.getPath()) +
                                " -o Dir::Etc::sourceparts=- -o APT::Get::List-Cleanup=0 -o APT::Sandbox::User=root update",
                            showOutput, false, &output, &output);
  } catch (error& e) {
    e.addLine(error::CLASS_SYSTEM, 1, 1, 2) << Messages::getMessage("err_aptget_update_exec");
    throw;
  }
  if (status != 0) judgeFailedUpdate(output.str());
}

std::string DebianAPTConfigurator::repositoryNamedIn(const std::string& text, const std::vector<std::string>& lines) {
  std::string named;
  size_t longest = 0;
  // The longest match over all lines wins, so one address that is a prefix of another does not
  // claim the longer one's messages.
  for (const std::string& line : lines) {
    const std::string directory = localDirectory(line);
    std::string shown = directory;
    std::string needle = directory;
    std::string listName;
    if (directory.empty()) {
      shown = addressOf(line);
      while (shown.size() > 1 && shown.back() == '/') shown.pop_back();
      needle = shown;
      const size_t scheme = shown.find("://");
      listName = scheme == std::string::npos ? shown : shown.substr(scheme + 3);
      std::replace(listName.begin(), listName.end(), '/', '_');
    } else {
      listName = aptListName(directory);
    }
    auto take = [&](const std::string& word, const char* after) {
      // A tie keeps the earlier line.
      if (word.size() <= longest || !holds(text, word, after)) return;
      named = shown;
      longest = word.size();
    };
    take(needle, " /':");
    take(listName, "_");
  }
  return named;
}

void DebianAPTConfigurator::judgeFailedUpdate(const std::string& output) const {
  // A repository failed when an "Err:" or "E:" line names it; apt's "W:"
  // lines about it tell why ("GPG error: ...").  Failures of the system's
  // own sources keep the plain warning.
  std::vector<std::string> failed;
  bool others = false;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    // First pass: repositories named by "Err:" or "E:" lines, each once; a line naming none sets
    // others.
    if (line.rfind("Err:", 0) != 0 && line.rfind("E:", 0) != 0) continue;
    const std::string repository = repositoryNamedIn(line, sourceLines);
    if (repository.empty())
      others = true;
    else if (std::find(failed.begin(), failed.end(), repository) == failed.end())
      failed.push_back(repository);
  }
  if (failed.empty() || others) Log(Log::LEVEL_CONSOLE, true) << "Warning: there are errors in 'apt-get update'";
  if (failed.empty()) return;
  std::string said;
  bool reasons = false;  // the indented lines below an "Err:" line of one of them
  std::istringstream again(output);
  for (std::string line; std::getline(again, line);) {
    // Indented lines are kept only directly under a kept "Err:" line.
    if (reasons && !line.empty() && line[0] == ' ') {
      said += line + "\n";
      continue;
    }
    const bool err = line.rfind("Err:", 0) == 0;
    reasons = false;
    if (!err && line.rfind("E:", 0) != 0 && line.rfind("W:", 0) != 0) continue;
    const std::string repository = repositoryNamedIn(line, sourceLines);
    // An empty name is never in failed, so lines naming no product repository are skipped.
    if (std::find(failed.begin(), failed.end(), repository) == failed.end()) continue;
    said += line + "\n";
    reasons = err;
  }
  std::string names;
  for (const std::string& repository : failed) names += (names.empty() ? "" : ", ") + repository;
  if (!said.empty() && said.back() == '\n') said.pop_back();
  Log(Log::LEVEL_CONSOLE, true)
      << (formatMessage("warn_apt_source_failed") % maskUrlUserinfo(names) % maskUrlUserinfo(said)).str();
}

void DebianAPTConfigurator::checkSourceForCurrentRelease() {
  const Opsys os;
  // Example: " release v=22.04,o=Ubuntu,a=jammy,c=main,b=amd64" gives version "22.04" and section
  // "main".
  static const boost::regex releaseLine("\\s*release.+v=(.+?),(.*)");
  bool found = false;
  std::set<std::string> sections;
  {
    SystemCmd policy("apt-cache" + runOptions + " policy", SystemCmd::read, false);
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: checkSourceForCurrentRelease: find source compatible with OS release "
                                << os.version();
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, policy.handle)) {
      std::string line(buffer);
      // Only ever set to true here.
      if (!cdromInSources && line.find("cdrom://") != std::string::npos) cdromInSources = true;
      while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
      boost::smatch m;
      if (!boost::regex_match(line, m, releaseLine)) continue;
      const std::string version = m[1];
      Log(Log::LEVEL_DEBUG, true) << "DEBUG: checkSourceForCurrentRelease: " << version;
      // Each version is compared through Opsys::matches with an Opsys that holds only that
      // version.
      if (os.matches(Opsys("", "", version, "", ""), true)) found = true;
      const std::string rest = m[2];
      const size_t c = rest.find("c=");
      if (c != std::string::npos) {
        const size_t start = c + 2;
        const size_t end = rest.find(',', start);
        const std::string section = rest.substr(start, end == std::string::npos ? std::string::npos : end - start);
        Log(Log::LEVEL_DEBUG, true) << "DEBUG: checkSourceForCurrentRelease: add found section '" << section << "'";
        sections.insert(section);
      }
    }
    policy.waitChild();
  }
  // Missing sections only warn; the run goes on.
  if (found) {
    std::vector<std::string> wanted;
    if (os.vendor() == "Ubuntu") wanted = {"universe", "multiverse"};
    if (os.vendor() == "Debian") wanted = {"contrib", "non-free"};
    for (const std::string& section : wanted)
      if (!sections.count(section))
        Log(Log::LEVEL_CONSOLE, true) << "Warning: not connected '" << section << "' repository section";
    return;
  }
  // Runs the policy again so the error carries its whole output; the first run was read line by
  // line.
  std::string output;
  {
    SystemCmd again("apt-cache" + runOptions + " policy", SystemCmd::read, false);
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, again.handle)) > 0) output.append(buffer, n);
    again.waitChild();
  }
  throw error() << "Not found source for system packages (release " << os.version()
                << ") in APT software sources configuration:\n"
                << output;
}

void DebianAPTConfigurator::prepareAvailablePackagesList(const std::vector<std::string>& names) {
  Log(Log::LEVEL_INFO, true) << "DebianAPTConfigurator::prepareAvailablePackagesList()";
  // Each name is first mapped to null, so a name apt-cache does not report stays cached as
  // unavailable.
  for (const std::string& name : names) availablePackages[name] = nullptr;
  // One command for all names, unless one would pass the limit of one argument.
  size_t first = 0;
  do {
    size_t last = first;
    size_t bytes = 0;
    // A batch takes at least one name even if its quoted form alone passes the limit. Each name
    // counts its quoted length plus one for the blank.
    while (last < names.size() && (last == first || bytes + shellQuote(names[last]).size() + 1 <= namesPerCommandLimit)) {
      bytes += shellQuote(names[last]).size() + 1;
      ++last;
    }
    queryPolicy(names, first, last);
    first = last;
  } while (first < names.size());
}

void DebianAPTConfigurator::queryPolicy(const std::vector<std::string>& names, size_t first, size_t last) {
  // The C locale keeps the "Candidate:" label in English for the regex.
  std::string command = "env LANG=C LC_ALL=C apt-cache" + runOptions + " policy ";
  for (size_t i = first; i < last; ++i) command += shellQuote(names[i]) + " ";
  command += "2>/dev/null";
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: prepareAvailablePackagesList cmd = " << command;
  // A header such as "libfoo:i386:" gives current "libfoo:i386" and name "libfoo"; both keys get
  // the package.
  static const boost::regex header("^(\\S+):");
  static const boost::regex candidateLine("Candidate: (.+)");
  try {
    const std::vector<std::string> lines = getCommandOutput(command, "");
    std::string current;
    for (const std::string& line : lines) {
      boost::smatch m;
      if (boost::regex_match(line, m, header)) {
        current = m[1];
      } else if (boost::regex_match(line, m, candidateLine)) {
        const std::string candidate = m[1];
        // "(none)" clears current, so the name keeps its null entry.
        if (candidate == "(none)") {
          current.clear();
          continue;
        }
        if (current.empty()) continue;
        const std::string name = current.substr(0, current.find(':'));
        const Package* package = aptPackage(name, candidate);
        for (const std::string& key : {name, current}) {
          availablePackages[key] = package;
          Log(Log::LEVEL_DEBUG, true) << "prepareAvailablePackagesList package found (" << key
                                      << ") : " << packageText(package);
          // For an unqualified header the two keys are equal, and the package is stored once.
          if (key == current) break;
        }
      }
    }
  } catch (const error& e) {
    passCancellation();
    Log(Log::LEVEL_DEBUG, true) << "prepareAvailablePackagesList failed: " << e.text();
  }
}

const Package* DebianAPTConfigurator::doGetAvailablePackage(const std::string& name) {
  const auto kept = availablePackages.find(name);
  if (kept != availablePackages.end()) {
    // A cached null is returned as it is, without asking apt-cache again.
    if (kept->second)
      Log(Log::LEVEL_DEBUG, true) << "DEBUG DebianAPTConfigurator package '" << name
                                  << "' is available from cache: " << packageText(kept->second);
    else
      Log(Log::LEVEL_DEBUG, true) << "DEBUG DebianAPTConfigurator package '" << name
                                  << "' is present in cache but NULL";
    return kept->second;
  }
  Log(Log::LEVEL_DEBUG, true) << "DEBUG doGetAvailablePackage package not found in cache : " << name;
  // Set in the process environment so the label is English; they stay set for later commands.
  setEnv("LC_ALL", "C");
  setEnv("LANG", "C");
  std::vector<std::string> lines;
  try {
    lines = getCommandOutput("apt-cache" + runOptions + " policy " + shellQuote(name) + " 2>/dev/null", "");
  } catch (const error&) {
    passCancellation();
    throw error(error::CLASS_SYSTEM, 1, 1, 2) << (formatMessage("err_deb_info_apt_cache") % name).str();
  }
  static const boost::regex candidateLine("Candidate: (.+)");
  for (const std::string& line : lines) {
    boost::smatch m;
    if (!boost::regex_match(line, m, candidateLine)) continue;
    const std::string candidate = m[1];
    // An uncached name with no candidate is not stored, so the next look-up asks apt-cache again.
    if (candidate == "(none)") break;
    Log(Log::LEVEL_INFO, true) << "Package " << name << " with version '" << candidate << "' is available from apt";
    return aptPackage(name, candidate);
  }
  Log(Log::LEVEL_INFO, true) << "Package " << name << " not found in apt-cache";
  return nullptr;
}
