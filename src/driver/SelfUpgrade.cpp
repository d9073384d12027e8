/*
 * Lets the program replace itself with another build kept in a root-only cache directory.
 * check_required_KW_version, installed as a catalogue hook, records under a mutex the exact
 * version a catalogue demands, and throws NeedSelfUpgrade when this build differs. get_new_version
 * then fetches that binary and its checksum into the cache, and restart execs it.
 * upgrade_from_cache execs a cached binary when it is newer, after checking its owner, modes and
 * MD5. get_arguments_with_state builds the next program's command line, passing the proxy password
 * through an inherited memory file.
 */
#include "driver/SelfUpgrade.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <regex>
#include <vector>

#include "catalogue/BuildManager.h"
#include "catalogue/Product.h"
#include "catalogue/Release.h"
#include "catalogue/SelfUpgradeHook.h"
#include "foundation/CommandOutput.h"
#include "foundation/FileFetcher.h"
#include "foundation/FileReplacement.h"
#include "foundation/MessageFormat.h"
#include "foundation/ShellQuote.h"
#include "foundation/SourceUrl.h"
#include "foundation/SysUtils.h"
#include "driver/Options.h"
#include "foundation/Log.h"
#include "foundation/TerminationRequest.h"
#include "foundation/Opsys.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "packages/Version.h"
#include "progress/ReportError.h"

namespace SelfUpgrade {

namespace {

// Guards `recorded`, which the hook writes and which requirement and clearRequirement read.
std::mutex requirementMutex;
Requirement recorded;

// Splits at every dot and keeps empty pieces: "1..2" gives {"1","","2"}, and "" gives {""}.
std::vector<std::string> splitDots(const std::string& text) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  for (;;) {
    std::string::size_type dot = text.find('.', start);
    parts.push_back(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
    if (dot == std::string::npos) return parts;
    start = dot + 1;
  }
}

std::string joinDots(const std::vector<std::string>& parts) {
  std::string out;
  // Rejoins the pieces with dots: {"10","0"} gives "10.0".
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? "." : "") + parts[i];
  return out;
}

}  // namespace

std::string computedBinaryName() {
  Opsys os;
  std::string arch = os.arch();
  // Every 32-bit x86 architecture name is folded into i386.
  if (arch == "i486" || arch == "i586" || arch == "i686") arch = "i386";
  std::string version = os.version();
  if (os.name() == "Linux") {
    std::vector<std::string> parts = splitDots(version);
    if (os.isDebianFamily()) {
      // Debian keeps the major number only and other Debian-family systems keep up to two parts,
      // padded to two with "0": Debian "11.7" gives "11.0", "22.04.3" gives "22.04", and "22"
      // gives "22.0".
      parts.resize(os.vendor() == "Debian" ? 1 : std::min<size_t>(parts.size(), 2));
      parts.resize(2, "0");
      version = joinDots(parts);
    } else if (os.isRedHatFamily()) {
      // The Red Hat family keeps the first part ("8.6" gives "8"); other systems keep the version
      // as reported.
      version = parts.front();
    }
  }
  // Vendor "Ubuntu", version "22.04" and arch "x86_64" give
  // "vellacore_installer_Ubuntu_22.04_x86_64".
  return "vellacore_installer_" + os.vendor() + "_" + version + "_" + arch;
}

void check_required_KW_version(const xmlbind::Element& element) {
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: SelfUpgrade::check_required_KW_version entry";
  try {
    // With no element, no demand or an empty version, the call returns and leaves any earlier
    // recorded requirement as it was.
    if (!element.valid()) return;
    TiXmlElement* demand = element.element->FirstChildElement("exact_required_kitwright");
    if (!demand) return;
    xmlbind::Element d(demand);
    Requirement r;
    r.version = d.attribute("version");
    if (r.version.empty()) return;
    r.binaryDirectory = d.attribute("binary_directory");
    if (r.binaryDirectory.empty()) r.binaryDirectory = "Vellacore_Installer";
    r.binaryName = d.attribute("binary_name");
    if (r.binaryName.empty()) r.binaryName = computedBinaryName();
    r.md5 = d.attribute("md5");
    {
      std::lock_guard<std::mutex> lock(requirementMutex);
      // Recorded before the comparison, so get_new_version can read it after the throw below.
      recorded = r;
    }
    const std::string own = buildVersion();
    Log(Log::LEVEL_DEBUG, true) << "Current kitwright version '" << own << "', required = '" << r.version << "'";
    // An older and a newer own build both count as a mismatch; only equal versions pass.
    if (!(Version(own) == Version(r.version))) {
      // With disableSelfUpgrade set, the mismatch is only logged and the run goes on.
      if (!Options::get().disableSelfUpgrade) throw NeedSelfUpgrade();
      Log(Log::LEVEL_NOTABLE, true) << "Current kitwright version '" << own << "', required = '" << r.version
                                    << "', but won't upgrade self due --disable-self-upgrade";
    }
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: SelfUpgrade::check_required_KW_version out";
  } catch (error& e) {
    // Errors get the self-upgrade failure line appended before they are rethrown.
    e.addLine(0, 0, 0, 0) << Messages::getMessage("err_self_upgrade_failed");
    throw;
  }
}

Requirement requirement() {
  std::lock_guard<std::mutex> lock(requirementMutex);
  return recorded;
}

void clearRequirement() {
  std::lock_guard<std::mutex> lock(requirementMutex);
  // Reset to the default, after which candidateName goes back to scanning the cache.
  recorded = Requirement();
}

void installCatalogueCheck() { SelfUpgradeHook::install(&check_required_KW_version); }

// Ends with a slash; cache_directory adds one if the value is changed to lack it.
std::string cacheDirectory = "/var/cache/vellacore_installer/";

namespace {

namespace fs = std::filesystem;

// Puts a backslash before every regex metacharacter so the name matches literally: "a.b" gives
// "a\.b".
std::string escapeRegex(const std::string& text) {
  static const std::string special = R"(\^$.|?*+()[]{})";
  std::string out;
  for (char c : text) {
    if (special.find(c) != std::string::npos) out += '\\';
    out += c;
  }
  return out;
}

// The cached program to look at: the demanded version when there is a
// demand, else the newest cached version that is newer than this program.
std::string candidateName() {
  const std::string base = computedBinaryName();
  const Requirement r = requirement();
  // With a demanded version the name is built directly, whether or not such a file exists.
  if (!r.version.empty()) return base + "_" + r.version;
  std::string best = buildVersion();
  // Matches only the base, "_" and three dotted numbers: base_1.2.3 matches, while base_1.2 and
  // base_1.2.3.md5sum do not.
  const std::regex pattern("^" + escapeRegex(base) + "_(\\d+\\.\\d+\\.\\d+)$");
  std::error_code ec;
  // An error opening or advancing the directory ends the scan quietly, leaving `best` at this
  // build's version.
  for (fs::directory_iterator it(cache_directory(), ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code statError;
    // symlink_status does not follow links, so links and non-regular entries are skipped.
    if (!fs::is_regular_file(it->symlink_status(statError))) continue;
    const std::string name = it->path().filename().string();
    std::smatch m;
    if (std::regex_match(name, m, pattern) && Version(m[1].str()) > Version(best)) best = m[1].str();
  }
  // When nothing newer is found, the name carries this build's own version, which
  // upgrade_from_cache then finds not newer.
  return base + "_" + best;
}

// The first word of a checksum file.
std::string readChecksum(const std::string& path) {
  std::ifstream in(path);
  std::string word;
  // A missing, unreadable or empty file throws; only the first whitespace-separated word is kept,
  // which is the digest in md5sum's "digest  name" format.
  if (!in || !(in >> word) || word.empty())
    throw error(error::CLASS_REPOSITORY, 1, 1, 3) << Messages::getMessage("err_self_upgrade_no_md5sum");
  return word;
}

// The cache is run from as root: a file there counts only when it is a plain
// file (not a link) of root's that nobody else may change.
bool trustedCacheEntry(const std::string& path) {
  struct stat st;
  // lstat judges a symlink itself, so S_ISREG rejects it below.
  if (::lstat(path.c_str(), &st) != 0) return false;
  // Mode 0755 owned by root passes; 0775 fails because the group may write.
  return S_ISREG(st.st_mode) && st.st_uid == 0 && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool sameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Argument vectors that live until the process is replaced.
std::vector<char*> restartArguments;

// strdup copies outlive the strings passed in, so the pointers stay valid up to execv.
void appendArgument(const std::string& text) { restartArguments.push_back(strdup(text.c_str())); }

// "--proxy-password", "--proxy-password=X" and the abbreviations the option
// parsers accept ("--proxy-pa" and longer): the option that carries the proxy
// password on a command line.
bool isProxyPasswordOption(const std::string& argument, bool& valueFollows) {
  static const std::string option = "--proxy-password";
  const size_t equals = argument.find('=');
  const std::string name = argument.substr(0, equals);
  valueFollows = equals == std::string::npos;
  // "--proxy-pa" (10 characters) matches with the value following; "--proxy-password=x" matches
  // with the value inline; "--proxy" is too short; "--proxy-passwordX" is longer than the option
  // and fails the compare.
  return name.size() >= 10 && option.compare(0, name.size(), name) == 0;
}

// Hands the proxy password to the restarted program on an inherited memory
// file that only this process (root) can read, named by an environment
// variable: an argument vector is readable by every local user.
void handOverProxyPassword(const std::string& password) {
  if (const char* old = std::getenv(kProxyPasswordFdVariable)) {
    const std::string text = old;
    // Only up to eight digits are accepted, which always fit stoi; that earlier descriptor is
    // closed, and the variable is cleared in every case, so at most one password file is passed
    // on.
    if (!text.empty() && text.size() < 9 && text.find_first_not_of("0123456789") == std::string::npos)
      ::close(std::stoi(text));
    unsetEnv(kProxyPasswordFdVariable);
  }
  // An empty password makes no file and leaves the variable unset.
  if (password.empty()) return;
  // Flags 0 leave close-on-exec off, so the descriptor survives execv.
  const int fd = ::memfd_create("kitwright-proxy-password", 0);  // inherited by the program that follows
  if (fd < 0) throw error(error::CLASS_SYSTEM, 1, 1, 2) << "memfd_create: " << std::strerror(errno);
  if (::write(fd, password.data(), password.size()) != static_cast<ssize_t>(password.size()) ||
      ::lseek(fd, 0, SEEK_SET) != 0) {
    const int e = errno;
    ::close(fd);
    throw error(error::CLASS_SYSTEM, 1, 1, 2) << "memfd: " << std::strerror(e);
  }
  setEnv(kProxyPasswordFdVariable, std::to_string(fd));
}

// Appends the selected releases, naming the product wherever it changes.
class ArgumentCollector : public BuildManager::Visitor {
 public:
  void visit(std::shared_ptr<Release> release) override {
    KW_CHECK(release != nullptr, "SelfUpgrade");
    if (!release->selected) return;
    const std::string productId = release->prod() ? release->prod()->id : "";
    // While no other product has come first, "korvu" releases get no product option. Releases
    // korvu A, korvu B, other C give "--select-release-id A --select-release-id B
    // --select-product-id other --select-release-id C".
    if (!(lastProduct.empty() && productId == "korvu")) {
      if (productId != lastProduct) {
        lastProduct = productId;
        KW_CHECK(!productId.empty(), "SelfUpgrade");
        appendArgument("--select-product-id");
        appendArgument(productId);
      }
    }
    appendArgument("--select-release-id");
    appendArgument(release->id);
  }
  void visitAddon(const Addon*) override {}
  void visitBuild(const Build*) override {}

 private:
  std::string lastProduct;
};

}  // namespace

std::string cache_directory() {
  std::error_code ec;
  // A new directory is created under umask 077, so it is 0700; the old umask is restored. Creation
  // errors are ignored here, and the stat in upgrade_from_cache then finds the directory absent.
  if (!fs::exists(cacheDirectory, ec)) {
    const mode_t old = ::umask(077);
    fs::create_directories(cacheDirectory, ec);
    ::umask(old);
  }
  std::string dir = cacheDirectory;
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

std::string binaryVersion(const std::string& path) {
  std::string line;
  try {
    // Runs the binary with the flag and takes one output line; any failure gives "", which callers
    // treat as an unknown version.
    line = getCommandOutputLine(shellQuotePath(path), "--print-version-of-this-binary");
  } catch (...) {
    Log(Log::LEVEL_DEBUG, true) << "Warning: unable to get version from KW executable " << path;
    return "";
  }
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: SelfUpgrade: version is " << line;
  return trimWhitespace(line);
}

void upgrade_from_cache() {
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: SelfUpgrade: current version KW is " << buildVersion();
  const std::string dir = cache_directory();
  struct stat st;
  if (::stat(dir.c_str(), &st) != 0) {
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: SelfUpgrade: unable to get status of cache directory.";
    return;
  }
  // The directory must be owned by root and not writable by its group or by others.
  if ((st.st_mode & (S_IWGRP | S_IWOTH)) || st.st_uid != 0) {
    Log(Log::LEVEL_INFO, true) << "DEBUG: SelfUpgrade: cache directory is unsecure, avoid to using it.";
    return;
  }
  const std::string self = Options::argv && Options::argc > 0 && Options::argv[0] ? Options::argv[0] : "";
  // Prefix test on argv[0] as given: a relative path or a bare name never matches, so only a start
  // from the cache by its full path is caught.
  if (self.rfind(dir, 0) == 0) {
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: SelfUpgrade: already runing from cache.";
    return;
  }
  const std::string candidate = dir + candidateName();
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: SelfUpgrade: search cached KW binary in " << candidate;
  std::error_code ec;
  if (!fs::exists(candidate, ec)) {
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: SelfUpgrade: not exists, return ";
    return;
  }
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: SelfUpgrade: exists, checking md5sum for it";
  if (!fs::exists(candidate + ".md5sum", ec)) {
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: SelfUpgrade: md5sum file is not exists, return ";
    return;
  }
  // Both the binary and its checksum file must pass.
  if (!trustedCacheEntry(candidate) || !trustedCacheEntry(candidate + ".md5sum")) {
    Log(Log::LEVEL_INFO, true) << "SelfUpgrade: " << candidate
                               << " or its md5sum file is not a root-owned file that only root may write, "
                                  "do not execute it.";
    return;
  }
  std::string expected;
  try {
    expected = readChecksum(candidate + ".md5sum");
  } catch (const error&) {
  }
  const std::string digest = fileMd5(candidate);
  if (digest.empty() || digest != expected) {
    Log(Log::LEVEL_INFO, true) << "SelfUpgrade: md5 missmatch, do not execute this file.";
    return;
  }
  const std::string version = binaryVersion(candidate);
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: SelfUpgrade: version KW in cache is " << version;
  if (version.empty()) return;
  try {
    // Only a strictly newer version is run; restart does not return once execv succeeds.
    if (Version(version) > Version(buildVersion())) {
      Log(Log::LEVEL_DEBUG, true) << "DEBUG: SelfUpgrade: in cache is more recent, switch to it";
      restart(Options::argv);
    }
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: SelfUpgrade: not execute from cache, clean it.";
    // Reached when the cached copy is not newer; it is removed. A failed removal, like a Version
    // parse error, ends up in the catch below and is only logged.
    if (!fs::remove(candidate)) throw error(error::CLASS_SYSTEM, 1, 1, 3) << "Unable to remove " << candidate;
  } catch (...) {
    Log(Log::LEVEL_DEBUG, true) << "Warning: unable to execute version from KW self-upgrade cache.";
  }
}

void get_new_version(const std::string& source) {
  Log(Log::LEVEL_CONSOLE, true) << "Getting new version of Korvu Installer...";
  const Requirement r = requirement();
  try {
    const std::string dir = cache_directory();
    // Fetches from the requirement's binary directory beside the source's parent path into the
    // cache directory.
    FileFetcher fetcher(SourceUrl::parentPath(source) + r.binaryDirectory + "/", dir);
    const std::string candidate = candidateName();
    std::string checksum = r.md5;
    // The catalogue's md5 wins; otherwise the first word of the remote checksum file is used,
    // saved as the candidate name plus ".md5sum".
    if (checksum.empty())
      checksum = readChecksum(fetcher.getFile(r.binaryName + ".md5sum", "", candidate + ".md5sum"));
    const std::string local = dir + candidate;
    std::error_code ec;
    bool placed = false;  // a fresh copy, renamed into place with its final mode
    // A copy already in the cache is used only when it is root's own.
    if (!(fs::exists(local, ec) && trustedCacheEntry(local) && fileMd5(local) == checksum)) {
      // Nothing of another copy is reused: the fetcher would take a file in
      // place with the right checksum as it is.
      fs::remove(local, ec);
      const std::string fetched = fetcher.getFile(r.binaryName, checksum, candidate, FileFetcher::kLargeFileLimit);
      // When the fetcher already wrote to the final path (compared ignoring case), no copy is made
      // and `placed` stays false.
      if (!sameIgnoringCase(fetched, local)) {
        fs::remove(local, ec);
        // A local source's file is used in place: it is copied, never moved
        // out of the catalogue.  Either way the copy takes its name synced
        // and with its final mode, in one step.
        std::unique_ptr<FileReplacement> copy;
        if (SourceUrl::isAbsolutePath(fetcher.mainSource)) {
          copy.reset(new FileReplacement(local));
          copy->copyFrom(fetched);
        } else {
          copy = FileReplacement::takeOver(local, fetched);
        }
        // 0500: the owner may read and execute, nobody else has any access.
        copy->setMode(0500);
        copy->commit();
        placed = true;
      }
      // Written afresh and renamed into place, so that a file left there
      // keeps no other owner.
      FileReplacement::replace(local + ".md5sum", checksum, 0644);
    }
    // A reused copy, or one fetched straight into place, gets its mode set here.
    if (!placed && ::chmod(local.c_str(), 0500) != 0)
      throw error(error::CLASS_SYSTEM, 2, 1, 3) << "Unable to change permissions on fresh Korvu Installer file.";
    if (!r.version.empty()) {
      const std::string got = binaryVersion(local);
      // An unreadable version compares as "0", and the error message then shows an empty version.
      if (!(Version(got.empty() ? "0" : got) == Version(r.version)))
        throw error(error::CLASS_REPOSITORY, 1, 1, 3) << formatMessage("err_selfupg_avail_ver_too_low") % got;
      Log(Log::LEVEL_DEBUG, true)
          << "DEBUG: SelfUpgrade: just downloaded version is satisfy requires from product's config";
    }
  } catch (error& e) {
    // Every error gets the "unable to satisfy" line with the demanded version appended.
    e.addLine(error::CLASS_REPOSITORY, 1, 1, 3) << formatMessage("err_unable_to_satisfy_version") % r.version;
    throw;
  }
  Log(Log::LEVEL_CONSOLE, true) << "Getting done, Korvu Installer is ready to restart.";
}

void restart(char** argv) {
  // The new program starts with no request: a signal this one has not acted
  // on yet ends the run here, not in silence.
  checkTerminationAtEnd();
  Log(Log::LEVEL_CONSOLE, true) << "Doing restart of Korvu Installer...";
  // Uses the candidate name as it stands now, which matches what was fetched or found while the
  // requirement is unchanged.
  const std::string program = cache_directory() + candidateName();
  std::vector<char*> args;
  args.push_back(strdup(program.c_str()));
  // argv[0] is replaced by the cached program's path; the remaining pointers are passed on as they
  // are.
  for (int i = 1; argv && argv[i]; ++i) args.push_back(argv[i]);
  args.push_back(nullptr);
  {
    // The same masking as the start banner: the arguments themselves stay whole.
    const int savedArgc = Options::argc;
    char** savedArgv = Options::argv;
    Options::argc = static_cast<int>(args.size()) - 1;
    Options::argv = args.data();
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: try to do execv with following args: " << ReportError::commandLineText();
    Options::argc = savedArgc;
    Options::argv = savedArgv;
  }
  ::execv(program.c_str(), args.data());
  // Reached only when execv fails; _exit skips atexit handlers and static destructors.
  std::cerr << "Can't re-run Kitwright: " << std::strerror(errno) << std::endl;
  ::_exit(1);
}

char** get_arguments_with_state(const std::string& interactionMode, const std::string& source,
                                const std::string& target, const Downloader::Proxy& proxy,
                                const BuildManager* catalogue) {
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: SelfUpgrade::get_arguments_with_state entry.";
  // Rebuilt from scratch on each call.
  restartArguments.clear();
  for (int i = 0; Options::argv && i < Options::argc && Options::argv[i]; ++i) {
    bool valueFollows = false;
    // argv[0] is never filtered; "--proxy-password secret" drops both words, and
    // "--proxy-password=secret" drops one.
    if (i > 0 && isProxyPasswordOption(Options::argv[i], valueFollows)) {
      if (valueFollows && i + 1 < Options::argc) ++i;
      continue;
    }
    appendArgument(Options::argv[i]);
  }
  for (const std::string& a : {std::string("--source"), source, std::string("--target"), target}) appendArgument(a);
  if (!proxy.host.empty()) {
    for (const std::string& a : {std::string("--proxy-host"), proxy.host, std::string("--proxy-port"),
                                 std::to_string(proxy.port)})
      appendArgument(a);
    if (!proxy.user.empty())
      for (const std::string& a : {std::string("--proxy-user"), proxy.user}) appendArgument(a);
  }
  // The password is handed over only when both host and user are set; the empty call still closes
  // any earlier password file.
  handOverProxyPassword(proxy.host.empty() || proxy.user.empty() ? std::string() : proxy.password);
  if (catalogue) {
    ArgumentCollector collector;
    catalogue->accept(collector);
  }
  for (const std::string& a : {std::string("--disable-browser"), std::string("--set-user-interaction-mode"),
                               interactionMode})
    appendArgument(a);
  // The null terminator that execv needs; the pointers stay valid until the next call clears the
  // vector.
  restartArguments.push_back(nullptr);
  return restartArguments.data();
}

}  // namespace SelfUpgrade
