#include "packages/PackageText.h"
#include "sysconf/DebianAPTConfigurator.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/regex.hpp>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <set>

#include "driver/Options.h"
#include "foundation/CommandOutput.h"
#include "foundation/Downloader.h"
#include "foundation/ExecuteCommand.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/Opsys.h"
#include "foundation/ShellQuote.h"
#include "foundation/SourceUrl.h"
#include "foundation/SysUtils.h"
#include "foundation/SystemCmd.h"
#include "foundation/error.h"
#include "foundation/fileops.h"
#include "install/InstallDeb.h"
#include "messages/Messages.h"
#include "packages/DebPackage.h"
#include "packages/DebVersion.h"
#include "packages/SourceKorvu.h"
#include "packages/SourceManager.h"
#include "sysconf/AptGpgKeyManager.h"
#include "sysconf/GpgKeyManager.h"

std::string DebianAPTConfigurator::listDirectory = "/etc/apt/sources.list.d";
std::string DebianAPTConfigurator::mainList = "/etc/apt/sources.list";
size_t DebianAPTConfigurator::namesPerCommandLimit = 120 * 1024;

std::string DebianAPTConfigurator::listFile() { return listDirectory + "/" + "50tn_kitwright.list"; }

std::string DebianAPTConfigurator::mainListBackup() { return mainList + ".kw_back"; }

namespace {

const char* boolText(bool value) { return value ? "true" : "false"; }

// A package as APT answers it: a name and the candidate version.
const Package* aptPackage(const std::string& name, const std::string& candidate) {
  auto* package = new DebPackage(name, new DebVersion(candidate));
  package->setFileName("package_from_apt_cache");
  package->setType('u');
  return package;
}

// Joins two pieces of a location with exactly one "/" between them.
std::string joinPath(const std::string& head, const std::string& tail) {
  if (head.empty() || tail.empty()) return head + tail;
  const bool headSlash = head.back() == '/';
  const bool tailSlash = tail.front() == '/';
  if (headSlash && tailSlash) return head + tail.substr(1);
  if (!headSlash && !tailSlash) return head + "/" + tail;
  return head + tail;
}

// Writes the whole text to the file (created or truncated); false on any failure.
bool writeWhole(const std::string& path, const std::string& text, int* code) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    *code = errno;
    return false;
  }
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      *code = n < 0 ? errno : ENOSPC;
      ::close(fd);
      return false;
    }
    done += static_cast<size_t>(n);
  }
  if (::close(fd) != 0) {
    *code = errno;
    return false;
  }
  return true;
}

std::string timeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  ::localtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &parts);
  return text;
}

}  // namespace

DebianAPTConfigurator::DebianAPTConfigurator(const std::string& url, SourceManager* sources, Repository* repo)
    : sourceManager(sources), sourceUrl(url), repository(repo) {}

DebianAPTConfigurator::~DebianAPTConfigurator() = default;

void DebianAPTConfigurator::doConfigureSystem() {
  setHttpProxy();
  writeSourcesList();
  markConfigured();
  importKeys();
  const Opsys os;
  if (os.arch() == "x86_64" && (os.vendor() == "Debian" || os.vendor() == "Ubuntu")) {
    const std::string majorText = beforeFirstDot(os.version());
    int major = 0;
    try {
      size_t used = 0;
      major = std::stoi(majorText, &used, 10);
      if (used != majorText.size()) throw std::invalid_argument(majorText);
    } catch (const std::exception&) {
      throw error(error::CLASS_SYSTEM, 1, 1, 2)
          << "The major version '" << majorText << "' of the operating system is not a number.";
    }
    if ((os.vendor() == "Debian" && major > 6) || (os.vendor() == "Ubuntu" && major >= 14)) addArchitecture("i386");
  }
  runAptGetUpdate(true);
  checkSourceForCurrentRelease();
}

void DebianAPTConfigurator::doReconfigureSystem() {
  writeSourcesList();
  importKeys();
  runAptGetUpdate(true);
}

void DebianAPTConfigurator::doRestoreSystem() {
  Log(Log::LEVEL_DEBUG, true) << "~DebianAPTConfigurator: apt_conf_d_used=" << boolText(apt_conf_d_used);
  struct stat info;
  if (apt_conf_d_used && ::lstat(listFile().c_str(), &info) == 0) fileops::remove(listFile());
  // The product keys were trusted for the run only, like the list.
  if (apt_conf_d_used) AptGpgKeyManager::removeKeyFiles();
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
  if (setEnv("http_proxy", value) != 0) Log(Log::LEVEL_CONSOLE, true) << Messages::getMessage("err_set_proxyvar");
}

void DebianAPTConfigurator::restoreOldSourcesList() {
  const std::string backup = mainListBackup();
  if (!fileops::exists(backup)) return;
  // The backup goes back in place; the file it replaces is kept aside.
  if (fileops::exists(mainList)) {
    const std::string aside = mainList + ".kw_replaced_" + timeStamp();
    fileops::rename(mainList, aside);
    Log(Log::LEVEL_NOTABLE, true) << "Found " << backup << " left by an earlier run: " << mainList << " is kept as "
                                  << aside << " and the backup is put back.";
  }
  fileops::rename(backup, mainList);
}

void DebianAPTConfigurator::writeSourcesList() {
  restoreOldSourcesList();
  std::vector<std::string> lines;
  for (const SourceManager::AptSource& record : sourceManager->getAptSources())
    lines.push_back(getSourceLine(record.aptRepository, record.aptSource, record.directory));
  if (!fileops::is_directory(listDirectory))
    throw error() << "Can't configure APT sources: " << listDirectory << " not found.";
  apt_conf_d_used = true;
  std::string text = "## This is temporary appended by Kitwright for \n";
  text += "## specify source of product's packages for APT.\n";
  for (const std::string& line : lines) {
    Log(Log::LEVEL_NOTABLE, true) << "add line '" << maskUrlUserinfo(line) << "' to source list";
    text += line + "\n";
  }
  int code = 0;
  if (!writeWhole(listFile(), text, &code)) {
    // What was written goes with the holder's restore.
    markConfigured();
    throw error(error::CLASS_SYSTEM, 1, 1, 2)
        << "Can't configure APT sources: failed to write " << listFile() << ": " << std::strerror(code);
  }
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
      const size_t end = blank == std::string::npos || blank < start ? aptSource.size() : blank;
      const std::string stopBefore = aptSource.substr(start, end - start);
      Log(Log::LEVEL_DEBUG, true) << "DEBUG: getSourceLine: variable stop_before=" << stopBefore;
      const size_t at = base.find(stopBefore);
      if (at != std::string::npos) base.erase(at);
    }
    if (!productDirectory.empty()) {
      // Exactly one "/" on each side of the product directory.
      line += joinPath(joinPath(base, productDirectory), aptSource);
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
      line = "deb file://" + sourceUrl.substr(0, sourceUrl.rfind('/')) + "/" + distribution + " " + aptRepository +
             "/";
    else
      line = "deb " + fileops::append_if_missing(sourceUrl, '/') + distribution + " " + aptRepository + "/";
  }
  Log(Log::LEVEL_INFO, true) << "Calculated source line is '" << maskUrlUserinfo(line) << "'";
  return line;
}

void DebianAPTConfigurator::importKeys() {
  allProductReposSigned = true;
  if (Options::get().skipGpgCheck) {
    allProductReposSigned = false;
    return;
  }
  std::unique_ptr<GpgKeyManager> keys = GpgKeyManager::create();
  for (const auto& source : sourceManager->sources) {
    const auto* korvu = dynamic_cast<const SourceKorvu*>(source.get());
    if (!korvu || korvu->kind == 'u' || korvu->kind == 't') continue;
    if (!korvu->gpgCheck) {
      Log(Log::LEVEL_DEBUG, true) << "DEBUG: repository for source " << korvu->releaseId << " is not signed";
      allProductReposSigned = false;
    }
    if (!korvu->gpgKey.empty())
      keys->importKey(korvu->gpgKey);
    else if (korvu->gpgCheck)
      Log(Log::LEVEL_DEBUG, true) << "DEBUG: gpg public key for source " << korvu->releaseId
                                  << " is empty but gpgcheck is enabled: assume the key is installed in master product";
  }
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: all products repos are signed: " << boolText(allProductReposSigned);
}

void DebianAPTConfigurator::addArchitecture(const std::string& arch) {
  Log(Log::LEVEL_CONSOLE, true) << (formatMessage("dpkg_register_new_arch") % arch).str();
  int status = 0;
  try {
    status = executeCommand("/usr/bin/dpkg --add-architecture " + shellQuote(arch), true, false, nullptr, nullptr);
  } catch (error& e) {
    e.addLine(error::CLASS_SYSTEM, 2, 1, 2) << (formatMessage("err_exec_dpkg_arch_register") % arch).str();
    throw;
  }
  if (status != 0)
    throw error(error::CLASS_SYSTEM, 2, 1, 2) << (formatMessage("err_dpkg_arch_register") % arch % arch).str();
}

void DebianAPTConfigurator::runAptGetUpdate(bool showOutput) {
  Log(Log::LEVEL_CONSOLE, true) << Messages::getMessage("process_apt_get_update");
  int status = 0;
  try {
    status = executeCommand("apt-get update", showOutput, false, nullptr, nullptr);
  } catch (error& e) {
    e.addLine(error::CLASS_SYSTEM, 1, 1, 2) << Messages::getMessage("err_aptget_update_exec");
    throw;
  }
  if (status != 0) Log(Log::LEVEL_CONSOLE, true) << "Warning: there are errors in 'apt-get update'";
}

void DebianAPTConfigurator::checkSourceForCurrentRelease() {
  const Opsys os;
  static const boost::regex releaseLine("\\s*release.+v=(.+?),(.*)");
  bool found = false;
  std::set<std::string> sections;
  {
    SystemCmd policy("apt-cache policy", SystemCmd::read, false);
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: checkSourceForCurrentRelease: find source compatible with OS release "
                                << os.version();
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, policy.handle)) {
      std::string line(buffer);
      if (!cdromInSources && line.find("cdrom://") != std::string::npos) cdromInSources = true;
      while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
      boost::smatch m;
      if (!boost::regex_match(line, m, releaseLine)) continue;
      const std::string version = m[1];
      Log(Log::LEVEL_DEBUG, true) << "DEBUG: checkSourceForCurrentRelease: " << version;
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
  if (found) {
    std::vector<std::string> wanted;
    if (os.vendor() == "Ubuntu") wanted = {"universe", "multiverse"};
    if (os.vendor() == "Debian") wanted = {"contrib", "non-free"};
    for (const std::string& section : wanted)
      if (!sections.count(section))
        Log(Log::LEVEL_CONSOLE, true) << "Warning: not connected '" << section << "' repository section";
    return;
  }
  std::string output;
  {
    SystemCmd again("apt-cache policy", SystemCmd::read, false);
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
  for (const std::string& name : names) availablePackages[name] = nullptr;
  // One command for all names, unless one would pass the limit of one argument.
  size_t first = 0;
  do {
    size_t last = first;
    size_t bytes = 0;
    while (last < names.size() && (last == first || bytes + shellQuote(names[last]).size() + 1 <= namesPerCommandLimit)) {
      bytes += shellQuote(names[last]).size() + 1;
      ++last;
    }
    queryPolicy(names, first, last);
    first = last;
  } while (first < names.size());
}

void DebianAPTConfigurator::queryPolicy(const std::vector<std::string>& names, size_t first, size_t last) {
  std::string command = "env LANG=C LC_ALL=C apt-cache policy ";
  for (size_t i = first; i < last; ++i) command += shellQuote(names[i]) + " ";
  command += "2>/dev/null";
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: prepareAvailablePackagesList cmd = " << command;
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
          if (key == current) break;
        }
      }
    }
  } catch (const error& e) {
    Log(Log::LEVEL_DEBUG, true) << "prepareAvailablePackagesList failed: " << e.text();
  }
}

const Package* DebianAPTConfigurator::doGetAvailablePackage(const std::string& name) {
  const auto kept = availablePackages.find(name);
  if (kept != availablePackages.end()) {
    if (kept->second)
      Log(Log::LEVEL_DEBUG, true) << "DEBUG DebianAPTConfigurator package '" << name
                                  << "' is available from cache: " << packageText(kept->second);
    else
      Log(Log::LEVEL_DEBUG, true) << "DEBUG DebianAPTConfigurator package '" << name
                                  << "' is present in cache but NULL";
    return kept->second;
  }
  Log(Log::LEVEL_DEBUG, true) << "DEBUG doGetAvailablePackage package not found in cache : " << name;
  setEnv("LC_ALL", "C");
  setEnv("LANG", "C");
  std::vector<std::string> lines;
  try {
    lines = getCommandOutput("apt-cache policy " + shellQuote(name) + " 2>/dev/null", "");
  } catch (const error&) {
    throw error(error::CLASS_SYSTEM, 1, 1, 2) << (formatMessage("err_deb_info_apt_cache") % name).str();
  }
  static const boost::regex candidateLine("Candidate: (.+)");
  for (const std::string& line : lines) {
    boost::smatch m;
    if (!boost::regex_match(line, m, candidateLine)) continue;
    const std::string candidate = m[1];
    if (candidate == "(none)") break;
    Log(Log::LEVEL_INFO, true) << "Package " << name << " with version '" << candidate << "' is available from apt";
    return aptPackage(name, candidate);
  }
  Log(Log::LEVEL_INFO, true) << "Package " << name << " not found in apt-cache";
  return nullptr;
}
