/*
 * Checks Opsys detection by building throwaway root trees under /tmp and calling detectAt on each
 * one, then comparing vendor, version, environment, name and arch. The detection rows fix a
 * precedence: lsb-release values come first, and a release file then replaces the vendor and, when
 * its line has digits, the version. The environment comes from /proc/qv together with a nonzero
 * first envID line, and for CloudLinux it also depends on an empty regular /dev/hdv1. Override
 * fields replace detected values on each detectAt call, while default-constructed objects keep the
 * first detection. Table tests drive the family, version, arch and whole-match rules and the
 * printed form.
 */
#include "foundation/Opsys.h"

#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// A root directory tree built from (path, content) pairs; a path ending in "/" is a directory.
class Tree {
 public:
  // Each key is appended to the mkdtemp root, so it must start with "/". A trailing slash creates
  // a directory and writes nothing; any other key gets its parent directories created and its
  // content written in binary mode.
  explicit Tree(const std::map<std::string, std::string>& files) {
    char tmpl[] = "/tmp/kw_opsys_XXXXXX";
    root_ = mkdtemp(tmpl);
    for (const auto& [path, content] : files) {
      fs::path p = root_ + path;
      if (path.back() == '/') {
        fs::create_directories(p);
        continue;
      }
      fs::create_directories(p.parent_path());
      std::ofstream(p, std::ios::binary) << content;
    }
  }
  // Removes the whole tree, so each row starts from an empty root.
  ~Tree() { fs::remove_all(root_); }
  const std::string& root() const { return root_; }

 private:
  std::string root_;
};

// Clears every static override when it leaves scope, so a failed expectation cannot carry
// overrides into later tests.
struct ResetOverrides {
  ~ResetOverrides() {
    Opsys::overrideName.clear();
    Opsys::overrideVendor.clear();
    Opsys::overrideVersion.clear();
    Opsys::overrideArch.clear();
    Opsys::overrideEnvironment.clear();
  }
};

// Kernel machine name from uname, the arch expected whenever no override is set.
std::string machine() {
  struct utsname u;
  uname(&u);
  return u.machine;
}

const std::string kUbuntuLsb =
    "DISTRIB_ID=Ubuntu\nDISTRIB_RELEASE=14.04\nDISTRIB_CODENAME=trusty\n"
    "DISTRIB_DESCRIPTION=\"Ubuntu 14.04.5 LTS\"\n";
const std::string kCentos7 = "CentOS Linux release 7.4.1708 (Core) \n";
const std::string kContainerStatus = "Name:\tcat\nState:\tR (running)\nenvID:\t101\nVPid:\t4242\n";

struct DetectCase {
  const char* what;
  std::map<std::string, std::string> files;
  const char* vendor;
  const char* version;
  const char* environment;
};

TEST(Opsys, DetectionOverFixtureTrees) {
  // Each row gives files relative to the tree root and the expected vendor, version and
  // environment. Name and arch are checked as Linux and the host machine on every row. The rows
  // fix these rules: lsb values are kept verbatim, quotes included, and a repeated DISTRIB_RELEASE
  // takes its last value. A release file's vendor replaces an lsb ID. A line without digits keeps
  // the lsb version. Red Hat Enterprise versions get an "el" prefix, or "es" for Enterprise
  // Server. CloudLinux-release is read before redhat-release.
  const DetectCase cases[] = {
      {"empty tree", {}, "", "", ""},
      {"debian", {{"/etc/debian_version", "12.11\n"}}, "Debian", "12.11", ""},
      {"ubuntu lsb wins, release files unread",
       {{"/etc/lsb-release", kUbuntuLsb}, {"/etc/debian_version", "jessie/sid\n"}},
       "Ubuntu",
       "14.04",
       ""},
      {"lsb values kept as written",
       {{"/etc/lsb-release", "DISTRIB_ID=\"Ubuntu\"\nDISTRIB_RELEASE=14.04\nDISTRIB_RELEASE=16.04\n"}},
       "\"Ubuntu\"",
       "16.04",
       ""},
      {"lsb id only: release file vendor replaces it",
       {{"/etc/lsb-release", "DISTRIB_ID=Ubuntu\n"}, {"/etc/debian_version", "7.11\n"}},
       "Debian",
       "7.11",
       ""},
      {"release line without digits keeps the lsb version",
       {{"/etc/lsb-release", "DISTRIB_RELEASE=5\n"}, {"/etc/redhat-release", "Unknown Linux (Final)\n"}},
       "RedHat",
       "5",
       ""},
      {"centos 6", {{"/etc/redhat-release", "CentOS release 6.9 (Final)\n"}}, "CentOS", "6.9", ""},
      {"centos 7", {{"/etc/redhat-release", kCentos7}}, "CentOS", "7.4.1708", ""},
      {"rhel 7",
       {{"/etc/redhat-release", "Red Hat Enterprise Linux Server release 7.4 (Maipo)\n"}},
       "RedHat",
       "el7.4",
       ""},
      {"rhel 4 es", {{"/etc/redhat-release", "Red Hat Enterprise Linux ES release 4 (Nahant Update 9)\n"}},
       "RedHat", "el4", ""},
      {"enterprise server", {{"/etc/redhat-release", "Red Hat Enterprise Server release 3\n"}}, "RedHat", "es3", ""},
      {"cloudlinux release file first",
       {{"/etc/CloudLinux-release", "CloudLinux Server release 6.9 (Tolstoy)\n"},
        {"/etc/redhat-release", "CentOS release 6.9 (Final)\n"}},
       "CloudLinux",
       "6.9",
       ""},
      {"cloudlinux named in redhat-release",
       {{"/etc/redhat-release", "CloudLinux release 7.4 (Georgy)\n"}},
       "CloudLinux",
       "7.4",
       ""},
      {"qovara", {{"/etc/redhat-release", "Qovara Linux release 7.3.0 (1234)\n"}}, "QVLinux", "7.3.0", ""},
      {"container",
       {{"/etc/redhat-release", kCentos7}, {"/proc/qv/", ""}, {"/proc/self/status", kContainerStatus}},
       "CentOS",
       "7.4.1708",
       "qv"},
      {"envID 0 is the host",
       {{"/etc/redhat-release", kCentos7}, {"/proc/qv/", ""}, {"/proc/self/status", "envID:\t0\n"}},
       "CentOS",
       "7.4.1708",
       ""},
      {"only the first envID line counts",
       {{"/etc/redhat-release", kCentos7}, {"/proc/qv/", ""}, {"/proc/self/status", "envID: 0\nenvID: 7\n"}},
       "CentOS",
       "7.4.1708",
       ""},
      {"container marker without /proc/qv",
       {{"/etc/redhat-release", kCentos7}, {"/proc/self/status", kContainerStatus}},
       "CentOS",
       "7.4.1708",
       ""},
      {"cloudlinux container is not qv",
       {{"/etc/CloudLinux-release", "CloudLinux Server release 6.9 (Tolstoy)\n"},
        {"/proc/qv/", ""},
        {"/proc/self/status", kContainerStatus}},
       "CloudLinux",
       "6.9",
       ""},
      {"cloudlinux container on the hosting environment",
       {{"/etc/CloudLinux-release", "CloudLinux Server release 6.9 (Tolstoy)\n"},
        {"/proc/qv/", ""},
        {"/proc/self/status", kContainerStatus},
        {"/dev/hdv1", ""}},
       "CloudLinux",
       "6.9",
       "zozoz"},
      {"non-empty hdv1", {{"/etc/debian_version", "9.4\n"}, {"/dev/hdv1", "x"}}, "Debian", "9.4", ""},
      {"hdv1 directory", {{"/etc/debian_version", "9.4\n"}, {"/dev/hdv1/", ""}}, "Debian", "9.4", ""},
  };
  // Each iteration gets a fresh Tree that is removed at its end, and SCOPED_TRACE tags any failure
  // with the row's description.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Tree tree(c.files);
    // The empty-tree row expects blank vendor and version, so release files are read beneath the
    // given root and not from the host's /.
    Opsys os = Opsys::detectAt(tree.root());
    EXPECT_EQ(os.vendor(), c.vendor);
    EXPECT_EQ(os.version(), c.version);
    EXPECT_EQ(os.environment(), c.environment);
    EXPECT_EQ(os.name(), "Linux");
    EXPECT_EQ(os.arch(), machine());
  }
}

TEST(Opsys, OverridesReplaceDetectedFields) {
  ResetOverrides reset;
  Tree tree({{"/etc/redhat-release", kCentos7}, {"/proc/qv/", ""}, {"/proc/self/status", kContainerStatus}});
  // Environment and arch are overridden while vendor stays detected as CentOS, so each override
  // acts on its own field.
  Opsys::overrideEnvironment = "dedicated";
  Opsys::overrideArch = "i686";
  Opsys os = Opsys::detectAt(tree.root());
  EXPECT_EQ(os.environment(), "dedicated");
  EXPECT_EQ(os.arch(), "i686");
  EXPECT_EQ(os.vendor(), "CentOS");

  // Calling detectAt again picks up the overrides set since the last call, unlike default
  // construction in the next test.
  Opsys::overrideVendor = "RedHat";
  Opsys::overrideVersion = "el7.4";
  Opsys::overrideName = "Other";
  os = Opsys::detectAt(tree.root());
  EXPECT_EQ(os.vendor(), "RedHat");
  EXPECT_EQ(os.version(), "el7.4");
  EXPECT_EQ(os.name(), "Other");
}

TEST(Opsys, ThisMachineDetectedOnceAndLaterOverridesIgnored) {
  ResetOverrides reset;
  // Default construction detects the running machine itself.
  Opsys first;
  // Checked only on a host where debian_version alone decides, because an lsb-release file would
  // take precedence; the file's first line is expected verbatim as the version.
  if (!fs::exists("/etc/lsb-release") && fs::exists("/etc/debian_version")) {
    std::ifstream in("/etc/debian_version");
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(first.vendor(), "Debian");
    EXPECT_EQ(first.version(), line);
  }
  EXPECT_EQ(first.arch(), machine());
  EXPECT_EQ(first.name(), "Linux");

  // These overrides are set after the first detection, yet the second object reports the first
  // values, so default construction reuses that earlier result.
  Opsys::overrideArch = "sparc";
  Opsys::overrideVendor = "Other";
  Opsys again;
  EXPECT_EQ(again.arch(), first.arch());
  EXPECT_EQ(again.vendor(), first.vendor());
}

TEST(Opsys, Families) {
  // Constructor arguments are name, vendor, version, arch and environment, as the match tables
  // below use them; only the vendor varies here.
  EXPECT_TRUE(Opsys("Linux", "Ubuntu", "", "", "").isDebianFamily());
  EXPECT_TRUE(Opsys("Linux", "Debian", "", "", "").isDebianFamily());
  for (const char* v : {"CentOS", "RedHat", "CloudLinux", "QVLinux"}) {
    Opsys os("Linux", v, "", "", "");
    EXPECT_TRUE(os.isRedHatFamily()) << v;
    EXPECT_FALSE(os.isDebianFamily()) << v;
  }
  EXPECT_FALSE(Opsys("Linux", "Microsoft", "", "", "").isRedHatFamily());
}

// Matching depends on the vendor. CentOS 7.4.1708 matches 7.2, while Ubuntu 14.04 does not match
// 14.10. RedHat el7.4 matches el7 but not a bare 7, and Microsoft 2012-r2 matches 2012. When
// either version is empty, the result equals emptyMatches.
TEST(Opsys, VersionMatchTable) {
  struct {
    const char* vendor;
    const char* mine;
    const char* other;
    bool emptyMatches;
    bool expected;
  } cases[] = {
      {"Debian", "7.11", "7", false, true},      {"Debian", "7.11", "8", false, false},
      {"RedHat", "el7.4", "el7", false, true},   {"RedHat", "el7.4", "7", false, false},
      {"CentOS", "7.4.1708", "7.2", false, true}, {"Ubuntu", "14.04", "14.10", false, false},
      {"Ubuntu", "14.04", "14.04", false, true}, {"Ubuntu", "14.04", "", true, true},
      {"Ubuntu", "", "14.04", true, true},       {"Ubuntu", "14.04", "", false, false},
      {"Microsoft", "2012-r2", "2012", false, true}, {"Microsoft", "2012-r2", "2008-r2", false, false},
      {"Other", "1.2", "1.3", false, false},
  };
  for (const auto& c : cases) {
    Opsys os("Linux", c.vendor, c.mine, "x86_64", "");
    EXPECT_EQ(os.versionMatches(c.other, c.emptyMatches), c.expected)
        << c.vendor << " " << c.mine << " vs " << c.other << " flag " << c.emptyMatches;
  }
}

// The rows give a one-way relation among 32-bit names. i386, i486 and i586 all match a requested
// i686, but i686 does not match i386. i386 matches i586 yet not i486. x86_64 and i686 match
// neither way. When either side is empty, the result equals emptyMatches.
TEST(Opsys, ArchMatchTable) {
  struct {
    const char* mine;
    const char* other;
    bool emptyMatches;
    bool expected;
  } cases[] = {
      {"i386", "i686", false, true},  {"i486", "i686", false, true},   {"i586", "i686", false, true},
      {"i686", "i386", false, false}, {"i386", "i486", false, false},  {"i386", "i586", false, true},
      {"i486", "i586", false, true},  {"i586", "i586", false, true},   {"x86_64", "i686", false, false},
      {"i686", "x86_64", false, false}, {"", "x86_64", true, true},    {"", "x86_64", false, false},
      {"x86_64", "", true, true},
  };
  for (const auto& c : cases) {
    Opsys os("Linux", "CentOS", "7", c.mine, "");
    EXPECT_EQ(os.archMatches(c.other, c.emptyMatches), c.expected)
        << c.mine << " vs " << c.other << " flag " << c.emptyMatches;
  }
}

// A blank request matches only when emptyMatches is true. Each later row changes one field of a
// matching request, showing that name, vendor, major version and arch each decide the result,
// while the empty requested environment does not conflict with "qv".
TEST(Opsys, WholeMatch) {
  Opsys mine("Linux", "CentOS", "7.4.1708", "x86_64", "qv");
  Opsys blank("", "", "", "", "");
  EXPECT_TRUE(mine.matches(blank, true));
  EXPECT_FALSE(mine.matches(blank, false));
  EXPECT_TRUE(mine.matches(Opsys("Linux", "CentOS", "7", "x86_64", ""), false));
  EXPECT_FALSE(mine.matches(Opsys("Linux", "RedHat", "7", "x86_64", ""), false));
  EXPECT_FALSE(mine.matches(Opsys("FreeBSD", "CentOS", "7", "x86_64", ""), false));
  EXPECT_FALSE(mine.matches(Opsys("Linux", "CentOS", "6", "x86_64", ""), false));
  EXPECT_FALSE(mine.matches(Opsys("Linux", "CentOS", "7", "i686", ""), false));
}

// The vendor comes before the name in the quoted output, and streaming an Opsys with an
// environment appends " under " and that environment.
TEST(Opsys, Print) {
  std::ostringstream plain, hosted;
  Opsys("Linux", "CentOS", "7.4.1708", "x86_64", "").print(plain);
  hosted << Opsys("Linux", "CentOS", "7.4.1708", "x86_64", "qv");
  EXPECT_EQ(plain.str(), "'CentOS' 'Linux' '7.4.1708' 'x86_64'");
  EXPECT_EQ(hosted.str(), "'CentOS' 'Linux' '7.4.1708' 'x86_64' under qv");
}

}  // namespace
