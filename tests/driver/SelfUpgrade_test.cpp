// The catalogue's demand of an exact program version and the binary name of
// this system.
#include "driver/SelfUpgrade.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "catalogue/CatalogueFixture.h"
#include "driver/Options.h"
#include "foundation/LogCapture.h"
#include "foundation/Opsys.h"
#include "foundation/error.h"
#include "support/TestSupport.h"

namespace {

// One row of the demand table: the catalogue XML, whether the check must throw NeedSelfUpgrade,
// and the version, binary directory and md5 the recorded requirement must hold afterwards.
struct DemandCase {
  const char* xml;
  bool raises;
  const char* version;  // recorded
  const char* directory;
  const char* md5;
};

// Rows start from a cleared requirement with self-upgrade enabled, because the requirement and
// Options::get() outlive each call. "@other" is the build's own version with ".1" appended, so it
// can never equal it. The rows cover: no element; an empty version; an element nested below the
// root, which records nothing; the own version, which records the default directory
// "Vellacore_Installer" and does not throw; and another version, which throws and records the
// directory it names.
TEST(SelfUpgrade, DemandTable) {
  const std::string own = buildVersion();
  const std::string other = own + ".1";
  const DemandCase cases[] = {
      {"<r/>", false, "", "", ""},
      {"<r><exact_required_kitwright version=''/></r>", false, "", "", ""},
      {"<r><x><exact_required_kitwright version='9'/></x></r>", false, "", "", ""},
      {"<r><exact_required_kitwright version='@own' md5='abc'/></r>", false, "@own", "Vellacore_Installer", "abc"},
      {"<r><exact_required_kitwright version='@other' binary_directory='bin'/></r>", true, "@other", "bin", ""},
  };
  for (const DemandCase& c : cases) {
    SCOPED_TRACE(c.xml);
    // Replaces every "@own" and "@other" in a row's text; with a build version of 3.1, for
    // example, "version='@other'" becomes "version='3.1.1'".
    auto fill = [&](std::string s) {
      for (size_t p; (p = s.find("@own")) != std::string::npos;) s.replace(p, 4, own);
      for (size_t p; (p = s.find("@other")) != std::string::npos;) s.replace(p, 6, other);
      return s;
    };
    SelfUpgrade::clearRequirement();
    Options::get().disableSelfUpgrade = false;
    TiXmlDocument doc;
    doc.Parse(fill(c.xml).c_str());
    xmlbind::Element root(doc.RootElement());
    if (c.raises)
      EXPECT_THROW(SelfUpgrade::check_required_KW_version(root), SelfUpgrade::NeedSelfUpgrade);
    else
      EXPECT_NO_THROW(SelfUpgrade::check_required_KW_version(root));
    // The requirement is read after the check, so the throwing row proves the demand is recorded
    // before NeedSelfUpgrade leaves the check.
    SelfUpgrade::Requirement r = SelfUpgrade::requirement();
    EXPECT_EQ(r.version, fill(c.version));
    EXPECT_EQ(r.binaryDirectory, c.directory);
    EXPECT_EQ(r.md5, c.md5);
    // A binary name is recorded only together with a version, and then it is this system's
    // computed name.
    EXPECT_EQ(r.binaryName, r.version.empty() ? "" : SelfUpgrade::computedBinaryName());

    if (c.raises) {
      // Switched off: only a level-1 line, and the demand is still recorded.
      Options::get().disableSelfUpgrade = true;
      // The capture has to exist before the second check so that the level-1 line it logs is
      // collected.
      LogCapture log;
      EXPECT_NO_THROW(SelfUpgrade::check_required_KW_version(root));
      EXPECT_NE(log.text().find("Current kitwright version '" + own + "', required = '" + other +
                                "', but won't upgrade self due --disable-self-upgrade"),
                std::string::npos);
      // Re-enabled so that the next row's first check runs with self-upgrade switched on.
      Options::get().disableSelfUpgrade = false;
    }
  }
}

// Runs in a child process that runChild starts by this name, so these Opsys overrides never reach
// the parent's tests. Vendor, version and architecture come from the variables the parent passes,
// and the name is handed back through printChildValue.
KW_TEST_CHILD(BinaryName) {
  Opsys::overrideName = "Linux";
  Opsys::overrideVendor = std::getenv("KW_VENDOR");
  Opsys::overrideVersion = std::getenv("KW_VERSION");
  Opsys::overrideArch = std::getenv("KW_ARCH");
  test_support::printChildValue("name", SelfUpgrade::computedBinaryName());
}

// Each row holds vendor, version, architecture and the expected name. CentOS 7.4 keeps only "7".
// Debian 8.9 becomes "8.0" and Debian 12 becomes "12.0". Ubuntu 18.04.3 keeps "18.04". Gentoo
// keeps all of "2.7.1". i686 and i586 both become i386, and x86_64 stays as it is.
TEST(SelfUpgrade, BinaryNameTable) {
  const char* rows[][4] = {
      {"CentOS", "7.4", "x86_64", "vellacore_installer_CentOS_7_x86_64"},
      {"Debian", "8.9", "x86_64", "vellacore_installer_Debian_8.0_x86_64"},
      {"Debian", "12", "i686", "vellacore_installer_Debian_12.0_i386"},
      {"Ubuntu", "16.04", "x86_64", "vellacore_installer_Ubuntu_16.04_x86_64"},
      {"Ubuntu", "18.04.3", "i586", "vellacore_installer_Ubuntu_18.04_i386"},
      {"Gentoo", "2.7.1", "x86_64", "vellacore_installer_Gentoo_2.7.1_x86_64"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row[3]);
    auto r = test_support::runChild("BinaryName", {std::string("KW_VENDOR=") + row[0],
                                                   std::string("KW_VERSION=") + row[1],
                                                   std::string("KW_ARCH=") + row[2]});
    EXPECT_EQ(test_support::childValue(r.out, "name"), row[3]);
  }
}


// The restart arguments of the wizard and the web interface: the process's
// own, the source and target, the proxy, the selected releases (the product
// named wherever it changes, the main product first without it), the mode.
TEST(SelfUpgrade, RestartArgumentsWithState) {
  // k1 and k2 are korvu's and are selected first, then other's o1, then korvu's k3. The expected
  // arguments therefore name no product before k1 and k2, name "other" before o1, and name "korvu"
  // again before k3. The unselected o2 is left out.
  catfix::Catalogue c;
  for (const char* id : {"k1", "k2"}) c.release("korvu", id, "1.0")->selected = true;
  c.release("other", "o1", "2.0")->selected = true;
  c.release("other", "o2", "2.1");
  c.release("korvu", "k3", "1.1")->selected = true;
  // The password given on the command line, in each spelling the option
  // parsers accept, is left out as well.
  std::vector<std::string> own = {"kitwright", "--console", "--proxy-password", "old1", "--proxy-pass=old2",
                                  "--proxy-pa", "old3", "--proxy-port", "1"};
  std::vector<char*> argv;
  for (std::string& a : own) argv.push_back(&a[0]);
  argv.push_back(nullptr);
  // Options::argc and argv are static and point into these local vectors; they are reset at the
  // end of the test so that no later test reads them after the vectors are gone.
  Options::argc = static_cast<int>(own.size());
  Options::argv = argv.data();
  Downloader::Proxy proxy;
  proxy.host = "p";
  proxy.port = 3128;
  proxy.user = "u";
  proxy.password = "pw";
  // The returned array ends with a null pointer, which the loop below relies on; "pw" is not among
  // the arguments.
  char** args = SelfUpgrade::get_arguments_with_state("web", "http://s/", "/t", proxy, &c.bm);
  std::vector<std::string> got;
  for (char** a = args; *a; ++a) got.push_back(*a);
  EXPECT_EQ(got, (std::vector<std::string>{
                     "kitwright", "--console", "--proxy-port", "1", "--source", "http://s/", "--target", "/t",
                     "--proxy-host", "p", "--proxy-port", "3128", "--proxy-user", "u", "--select-release-id",
                     "k1", "--select-release-id", "k2", "--select-product-id", "other", "--select-release-id", "o1",
                     "--select-product-id", "korvu", "--select-release-id", "k3", "--disable-browser",
                     "--set-user-interaction-mode", "web"}));
  // The password waits on an inherited memory file the variable names.
  const char* fdText = std::getenv(kProxyPasswordFdVariable);
  ASSERT_NE(fdText, nullptr);
  EXPECT_EQ(test_support::readFile("/proc/self/fd/" + std::string(fdText)), "pw");
  EXPECT_EQ(::fcntl(std::stoi(fdText), F_GETFD) & FD_CLOEXEC, 0) << "inherited by the new program";
  // A second call replaces it; without a proxy user nothing is handed over.
  const int fd = std::stoi(fdText);
  proxy.user.clear();
  SelfUpgrade::get_arguments_with_state("web", "http://s/", "/t", proxy, &c.bm);
  EXPECT_EQ(std::getenv(kProxyPasswordFdVariable), nullptr);
  EXPECT_EQ(::fcntl(fd, F_GETFD), -1);
  Options::argc = 0;
  Options::argv = nullptr;
}

}  // namespace
