/*
 * Works out the OS name, vendor, version, architecture and environment under a given root. It
 * reads lsb-release or the first release file it finds, checks container markers, and takes name
 * and architecture from uname. Non-empty override fields replace detected values. The default
 * constructor runs detection once per process and shares that result. The match methods compare
 * fields exactly, or by major version and compatible x86 architecture.
 */
#include "foundation/Opsys.h"

#include <sys/utsname.h>

#include <boost/regex.hpp>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "foundation/Log.h"

namespace fs = std::filesystem;

// A non-empty override replaces the detected value. It takes effect at the next detection, and the
// shared default detection runs only once.
std::string Opsys::overrideName;
std::string Opsys::overrideVendor;
std::string Opsys::overrideVersion;
std::string Opsys::overrideArch;
std::string Opsys::overrideEnvironment;

namespace {

// A whole-text match that never throws: an over-complex match counts as none.
bool matchWhole(const std::string& text, boost::smatch& m, const boost::regex& re) {
  try {
    return boost::regex_match(text, m, re);
  } catch (const std::exception&) {
    return false;
  }
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

std::string beforeFirst(const std::string& text, char c) { return text.substr(0, text.find(c)); }

// Reads /etc/lsb-release: DISTRIB_ID and DISTRIB_RELEASE, values as written.
void readLsbRelease(const std::string& path, std::string& vendor, std::string& version) {
  // The greedy first group takes everything up to the last '=', so "A=B=C" gives key "A=B". Lines
  // without '=' are skipped, and a later line overrides an earlier one.
  static const boost::regex keyValue("^(.+)=(.+)$");
  std::ifstream in(path);
  std::string line;
  boost::smatch m;
  while (std::getline(in, line)) {
    if (!matchWhole(line, m, keyValue)) continue;
    if (m[1] == "DISTRIB_ID")
      vendor = m[2];
    else if (m[1] == "DISTRIB_RELEASE")
      version = m[2];
  }
}

// Reads the version (and refines the vendor) from a release file's first line.
void readReleaseFile(const std::string& path, std::string& vendor, std::string& version) {
  // Example: "Example release 7.9 (Core)" gives version "7.9". A line that also contains
  // "Enterprise Linux" would give "el7.9".
  static const boost::regex versionLine("[^0-9.]* ?([0-9.]+) ?.*");
  std::ifstream in(path);
  std::string line;
  if (!std::getline(in, line)) return;
  boost::smatch m;
  if (!matchWhole(line, m, versionLine)) return;
  version = m[1];
  if (contains(line, "Enterprise Server"))
    version = "es" + version;
  else if (contains(line, "Enterprise Linux"))
    version = "el" + version;
  // Only a vendor that is still "RedHat" is refined, so an explicit override of another name is
  // kept.
  if (vendor == "RedHat" && contains(line, "CentOS")) vendor = "CentOS";
  if (vendor == "RedHat" && contains(line, "CloudLinux")) vendor = "CloudLinux";
  if (vendor == "RedHat" && contains(line, "Qovara")) vendor = "QVLinux";
}

// Whether /proc/self/status names a container: the first "envID:" line with a number above 0.
bool inContainer(const std::string& statusPath) {
  static const boost::regex envId("^envID:[[:space:]]*([[:digit:]]+)$");
  try {
    std::ifstream in(statusPath);
    std::string line;
    boost::smatch m;
    while (std::getline(in, line)) {
      if (!matchWhole(line, m, envId)) continue;
      // Any non-zero digit makes the number positive, however long it is.
      return m[1].str().find_first_not_of('0') != std::string::npos;
    }
  } catch (...) {
  }
  return false;
}

bool isDirectory(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool isEmptyRegularFile(const std::string& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return false;
  auto size = fs::file_size(path, ec);
  return !ec && size == 0;
}

void applyOverride(std::string& field, const std::string& value) {
  if (!value.empty()) field = value;
}

}  // namespace

Opsys::opsys_rep::opsys_rep(std::string n, std::string vd, std::string vs, std::string a, std::string e)
    : name(std::move(n)), vendor(std::move(vd)), version(std::move(vs)), arch(std::move(a)), environment(std::move(e)) {}

Opsys::opsys_detect::opsys_detect(const std::string& root) {
  // Existence tests throw the library's error for failures other than absence.
  const std::string lsb = root + "/etc/lsb-release";
  bool done = false;
  if (fs::exists(lsb)) {
    readLsbRelease(lsb, vendor, version);
    // lsb-release alone is enough only when it gives both fields; otherwise the release files are
    // tried.
    done = !vendor.empty() && !version.empty();
  }
  if (!done) {
    // Order matters: the first file that exists decides the vendor, and the loop stops there.
    static const char* const releaseFiles[][2] = {
        {"/etc/debian_version", "Debian"},
        {"/etc/CloudLinux-release", "CloudLinux"},
        {"/etc/redhat-release", "RedHat"},
    };
    for (const auto& rf : releaseFiles) {
      const std::string path = root + rf[0];
      if (!fs::exists(path)) continue;
      // Putting the vendor override in before reading lets the RedHat refinements apply to it.
      vendor = overrideVendor.empty() ? rf[1] : overrideVendor;
      readReleaseFile(path, vendor, version);
      break;
    }
  }

  // Here vendor is the detected or overridden vendor; the overrides below have not been applied
  // yet.
  if (isDirectory(root + "/proc/qv") && inContainer(root + "/proc/self/status") && vendor != "CloudLinux")
    environment = "qv";
  else if (isEmptyRegularFile(root + "/dev/hdv1"))
    environment = "zozoz";

  struct utsname u;
  // If uname fails, name and arch stay empty unless an override fills them.
  if (uname(&u) == 0) {
    arch = u.machine;
    name = u.sysname;
  }

  // The overrides come last, so they beat every detected field, environment included.
  applyOverride(name, overrideName);
  applyOverride(vendor, overrideVendor);
  applyOverride(version, overrideVersion);
  applyOverride(arch, overrideArch);
  applyOverride(environment, overrideEnvironment);

  Log(Log::LEVEL_INFO, 1) << "Got OS name " << name << ", vendor " << vendor << ", version " << version << ", arch "
                          << arch << ", environment " << environment;
}

Opsys::Opsys() {
  static std::once_flag once;
  // The pointer is never deleted, so the shared result outlives static destruction.
  static std::shared_ptr<const opsys_rep>* detected = new std::shared_ptr<const opsys_rep>;
  // call_once makes concurrent first constructions run detection once; every later Opsys shares
  // that rep.
  std::call_once(once, [] { *detected = std::make_shared<opsys_detect>(); });
  rep_ = *detected;
}

Opsys::Opsys(const std::string& name, const std::string& vendor, const std::string& version, const std::string& arch,
             const std::string& environment)
    : rep_(std::make_shared<opsys_rep>(name, vendor, version, arch, environment)) {}

// No cache is used here: each call detects again under the given root and reads the overrides as
// they are then.
Opsys Opsys::detectAt(const std::string& root) { return Opsys(std::make_shared<opsys_detect>(root)); }

bool Opsys::isDebianFamily() const { return vendor() == "Debian" || vendor() == "Ubuntu"; }

bool Opsys::isRedHatFamily() const {
  const std::string& v = vendor();
  return v == "CentOS" || v == "RedHat" || v == "CloudLinux" || v == "QVLinux";
}

// For Debian and the RedHat family, "11.6" matches "11" because both start "11" before the first
// dot. Other vendors except Microsoft need an exact match.
bool Opsys::versionMatches(const std::string& v, bool emptyMatches) const {
  if (version() == v) return true;
  if (emptyMatches && (version().empty() || v.empty())) return true;
  if (vendor() == "Debian" || isRedHatFamily()) return beforeFirst(version(), '.') == beforeFirst(v, '.');
  if (vendor() == "Microsoft") return beforeFirst(version(), '-') == beforeFirst(v, '-');
  return false;
}

// The match is one-way: required "i686" accepts i386, but required "i386" does not accept i686.
bool Opsys::archMatches(const std::string& a, bool emptyMatches) const {
  const std::string& mine = arch();
  if (mine == a) return true;
  if (emptyMatches && (mine.empty() || a.empty())) return true;
  if (a == "i686") return mine == "i586" || mine == "i486" || mine == "i386";
  if (a == "i586") return mine == "i486" || mine == "i386";
  return false;
}

// Vendor and name must be equal, or empty when emptyMatches is set; the other object's version and
// arch are taken as the required values.
bool Opsys::matches(const Opsys& other, bool emptyMatches) const {
  auto fieldMatches = [emptyMatches](const std::string& a, const std::string& b) {
    return a == b || (emptyMatches && (a.empty() || b.empty()));
  };
  if (!fieldMatches(vendor(), other.vendor())) return false;
  if (!fieldMatches(name(), other.name())) return false;
  return versionMatches(other.version(), emptyMatches) && archMatches(other.arch(), emptyMatches);
}

std::ostream& Opsys::print(std::ostream& out) const {
  out << '\'' << vendor() << "' '" << name() << "' '" << version() << "' '" << arch() << '\'';
  if (!environment().empty()) out << " under " << environment();
  return out;
}
