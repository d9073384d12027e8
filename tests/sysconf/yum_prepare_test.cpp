// Making sure yum is there and recent enough before it is configured: the
// factory's two tries when yum is missing, the least version on CentOS 5 with
// the self-update, and the minimal version of a build installed from a yum
// catalogue through the installer's own rpm machinery.  Scenarios run in the
// throwaway root (KW_YUM_CHILD) with fixture "yum" rpms.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../components/TreeFixture.h"
#include "components/ComponentManager.h"
#include "driver/Options.h"
#include "foundation/Log.h"
#include "foundation/Opsys.h"
#include "foundation/StringPool.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "packages/RPMPackage.h"
#include "packages/Repository.h"
#include "packages/SourceManager.h"
#include "packages/SourceSysRPM.h"
#include "packages/Version.h"
#include "progress/ReportError.h"
#include "support/TestSupport.h"
#include "sysconf/ConfiguratorFactory.h"
#include "sysconf/YumConfigurator.h"
#include "sysconf/YumRoot.h"

namespace {

using test_support::childValue;
using test_support::printChildValue;
using yum_root::childOutput;
using yum_root::env;

// Counts occurrences, moving on one character at a time, so overlapping matches count too.
size_t count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Reads the log file that the scenarios below count messages in.
std::string logText() { return test_support::readFile("/tmp/kw-yum.log"); }

void setUp() {
  // CentOS 7 unless KW_VENDOR or KW_VERSION says otherwise. LeastVersionOnCentos5 sets both for
  // each row.
  yum_root::redHatSystem(env("KW_VENDOR", "CentOS"), env("KW_VERSION", "7"));
  Options::get().target = "/tmp/kw-target/";
}

// Only the error class and text are printed, for example "4 " and the message of
// err_yum_not_found.
void printError(const error& e) { printChildValue("result", std::to_string(e.errorClass) + " " + e.text()); }

// The factory with an rpm base component and repository data.
KW_YUM_CHILD(Factory) {
  setUp();
  Repository repository;
  SourceManager sources(&repository);
  // Repository data is on, and the base component is an rpm build, so the factory picks the yum
  // path. /usr/bin/yum is removed before this child runs.
  sources.useRepodata = true;
  auto base = treefixture::makeComponent(treefixture::makeBuild("korvu", "CentOS"), "base");
  RPMPackage package("korvu-base", "1.0-1");
  // The package lives on the stack. It stays valid only while the factory runs in this scope.
  base->packages.push_back(&package);
  ComponentManager components;
  components.topNodes = {base};
  try {
    auto c = driver::create_system_configurator(&repository, "/srv/cat/", &components, &sources);
    printChildValue("result", c ? "configurator" : "null");
  } catch (const error& e) {
    printError(e);
  }
  // One logged message, together with the raised error, shows that the factory tried twice: the
  // first failure is logged and the second is thrown.
  printChildValue("logged", std::to_string(count(logText(), Messages::getMessage("err_yum_not_found"))));
}

// prepareYum over the installed rpm packages; KW_MINIMAL and KW_SOURCE for rule B.
KW_YUM_CHILD(Prepare) {
  setUp();
  Repository repository;
  SourceSysRPM system(&repository);
  // Loads the installed rpm records, so prepareYum and the final lookup can see yum's installed
  // version.
  repository.getBriefPackagesInfo();
  SourceManager sources(&repository);
  sources.yumMinimalVersion = env("KW_MINIMAL");
  sources.yumSource = env("KW_SOURCE");
  YumConfigurator yum("/srv/cat/", &sources, &repository);
  // Remembers the log's size. Only lines written by this prepareYum run are counted, even when
  // several children share one log.
  const size_t before = logText().size();
  try {
    yum.prepareYum();
    printChildValue("result", "ok");
  } catch (const error& e) {
    printError(e);
  }
  const std::string log = logText().substr(before);
  printChildValue("updated", std::to_string(count(log, Messages::getMessage("process_update_yum"))));
  printChildValue("report", ReportError::bufferText());
  printChildValue("satisfied", std::to_string(count(log, "DEBUG: yum version is satisfied to minimal required.")));
  printChildValue("installed", std::to_string(count(log, "Yum was successfully installed/upgraded.")));
  // The lookup runs after prepareYum, so it shows whether the repository was read again after an
  // upgrade.
  const Package* now = repository.findInstalledPackage(StringPool::intern("yum"));
  printChildValue("repository", now ? now->getVersion()->toString() : "none");
}

using yum_root::YumRootTest;

TEST_F(YumRootTest, FactoryTriesTwiceWhenYumIsMissing) {
  test_support::TempDir dir;
  const auto run =
      yum_root::run("rm /usr/bin/yum\n" + yum_root::childLine("yum_prepare_test", "Factory", "", "factory"), dir.path());
  ASSERT_EQ(run.status, 0) << run.out;
  const std::string o = childOutput(dir, "factory");
  EXPECT_EQ(childValue(o, "result"), "4 " + Messages::getMessage("err_yum_not_found") + "\\n") << o;
  EXPECT_EQ(childValue(o, "logged"), "1") << "the first failure is logged, the second raised";
}

TEST_F(YumRootTest, LeastVersionOnCentos5) {
  test_support::TempDir dir;
  struct Row {
    const char* vendor;
    const char* version;
    bool installed;  // yum 3.2.19 in the rpm database
    const char* result;
    const char* updated;
  } rows[] = {
      {"CentOS", "5.0", true, "unsupported", "1"},
      {"CentOS", "5.11", true, "unsupported", "1"},  // inside by version order
      {"CentOS", "6.0", true, "ok", "0"},
      {"CentOS", "4.9", true, "ok", "0"},
      {"RedHat", "5.5", true, "ok", "0"},  // no version test but on CentOS
      {"CentOS", "5.4", false, "ok", "0"},  // no yum package record: accepted
  };
  // The self-update fails.
  std::string s = "rm /usr/bin/yum && printf '#!/bin/sh\\nexit 1\\n' > /usr/bin/yum && chmod 755 /usr/bin/yum\n";
  // yum is replaced with a script that exits 1, so every self-update attempt fails.
  for (const Row& r : rows) {
    // A row with no installed yum gets "-none" added to its id, so that row gets its own output
    // name.
    const std::string id = std::string(r.vendor) + r.version + (r.installed ? "" : "-none");
    // Installed rows install 3.2.19 only when yum is missing, so rows in a row share one install.
    // The "none" row erases yum.
    s += std::string(r.installed ? "rpm -q yum >/dev/null || rpm -i /mnt/repo/yum-3.2.19-1.noarch.rpm 2>/dev/null\n"
                                 : "rpm -e yum\n") +
         yum_root::childLine("yum_prepare_test", "Prepare",
                             std::string("KW_VENDOR=") + r.vendor + " KW_VERSION=" + r.version, id);
  }
  const auto run = yum_root::run(s, dir.path());
  ASSERT_EQ(run.status, 0) << run.out;
  for (const Row& r : rows) {
    const std::string id = std::string(r.vendor) + r.version + (r.installed ? "" : "-none");
    SCOPED_TRACE(id);
    const std::string o = childOutput(dir, id);
    const std::string result = r.result == std::string("ok")
                                   ? "ok"
                                   : "4 " + Messages::getMessage("err_yum_version_unsupported") + "\\n";
    EXPECT_EQ(childValue(o, "result"), test_support::escapeLineFeeds(result)) << o;
    EXPECT_EQ(childValue(o, "updated"), r.updated) << o;
    // A refused version also leaves a report: the failed-update warning, then the unsupported
    // version line.
    if (r.result != std::string("ok")) {
      EXPECT_EQ(childValue(o, "report"),
                "Warning: Attemt to update Yum utility failed.\\nYum version 3.2.19 not supported\\n")
          << o;
    }
  }
}

// A yum catalogue: product "yum", one release for CentOS 7 with the yum rpm.
std::string yumCatalogue(const test_support::TempDir& dir) {
  // Builds a catalogue in `dir`: c7/packages holds the yum 3.4.3 rpm, and the md5, size and build
  // time written into the XML are read from that copy.
  const std::string rpm = "yum-3.4.3-1.noarch.rpm";
  test_support::runTool("mkdir -p " + dir.file("c7/packages") + " && cp " + yum_root::repoDir() + "/" + rpm + " " +
                        dir.file("c7/packages/"));
  const std::string md5 = test_support::runShell("md5sum " + dir.file("c7/packages/" + rpm) + " | cut -c1-32", false).out;
  // stat and md5sum end their output with a line feed, so only the part before it, or the first 32
  // characters, goes into the files.
  const std::string size = test_support::runShell("stat -c %s " + dir.file("c7/packages/" + rpm), false).out;
  const std::string buildtime =
      test_support::runShell("rpm -qp --nosignature --qf %{BUILDTIME} " + dir.file("c7/packages/" + rpm), false).out;
  // The header list: the package's cache text, gzip-compressed.
  test_support::runTool("cd " + dir.file("c7/packages") + " && { echo F:" + rpm + "; echo s:" +
                        size.substr(0, size.find('\n')) + "; echo M:" + md5.substr(0, 32) +
                        "; rpm -qp --nosignature --qf 'N:%{NAME}\\nE:%{EPOCH}\\nV:%{VERSION}\\nL:%{RELEASE}\\n"
                        "A:%{ARCH}\\nB:%{BUILDTIME}\\n[P:%{PROVIDENAME} %{PROVIDEFLAGS:depflags} %{PROVIDEVERSION}\\n]' " +
                        rpm + "; printf 'X:\\n\\n'; } | gzip -9n > headers.gz");
  // The product list names one product, yum, whose description is in yum.inf3.
  dir.write("products.inf3",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vendors><vendor><products>"
            "<product id=\"yum\" name=\"Yum\" reference=\"yum.inf3\"/></products></vendor></vendors>\n");
  // One release, yum-3.4, with a single CentOS 7 x86_64 build described in c7/yum.inf3.
  dir.write("yum.inf3",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<product id=\"yum\" name=\"Yum\">"
            "<keypackages><keypackage>yum</keypackage></keypackages>"
            "<release id=\"yum-3.4\" name=\"Yum 3.4\" version=\"3.4.3\" upgrade_allowed_from=\"0.0.1\" tags=\"stable\">"
            "<build os_name=\"Linux\" os_vendor=\"CentOS\" os_version=\"7\" os_arch=\"x86_64\" config=\"c7/yum.inf3\"/>"
            "</release></product>\n");
  // The build file points at the packages directory and headers.gz. Its yum component lists the
  // copied rpm, whose md5, size and build time must match the file.
  dir.write("c7/yum.inf3",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<build os_name=\"Linux\" os_vendor=\"CentOS\" os_version=\"7\" os_arch=\"x86_64\" environment=\"\" "
            "build_dir=\"packages\" headers_file=\"headers.gz\"><product id=\"yum\"><keypackages><keypackage>yum</keypackage></keypackages>"
            "<release id=\"yum-3.4\" name=\"Yum 3.4\" version=\"3.4.3\" upgrade_allowed_from=\"0.0.1\"/></product>"
            "<component name=\"yum\" description=\"Yum\"><keypackages><keypackage name=\"yum\"/></keypackages>"
            "<package name=\"yum\" file=\"" + rpm + "\" version=\"3.4.3\" release=\"1\" arch=\"noarch\" md5=\"" +
                md5.substr(0, 32) + "\" size=\"" + size.substr(0, size.find('\n')) + "\" buildtime=\"" + buildtime + "\"/></component>"
            "</build>\n");
  return dir.path();
}

TEST_F(YumRootTest, MinimalVersionInstalledFromTheYumCatalogue) {
  test_support::TempDir dir, catalogue;
  yumCatalogue(catalogue);
  // The minimal version is 3.4.3, with the catalogue mounted at /mnt/yumcat. The older run starts
  // from yum 3.2.19, and the equal run starts from what the older run installed.
  const std::string vars = "KW_MINIMAL=3.4.3 KW_SOURCE=/mnt/yumcat/products.inf3";
  const auto run = yum_root::run("rpm -i /mnt/repo/yum-3.2.19-1.noarch.rpm 2>/dev/null\n" +
                                     yum_root::childLine("yum_prepare_test", "Prepare", vars, "older") +
                                     "rpm -q yum > /mnt/out/after-older\n" +
                                     yum_root::childLine("yum_prepare_test", "Prepare", vars, "equal") +
                                     "rpm -q yum > /mnt/out/after-equal\n",
                                 dir.path(), {catalogue.path() + ":/mnt/yumcat"});
  ASSERT_EQ(run.status, 0) << run.out;
  const std::string older = childOutput(dir, "older");
  EXPECT_EQ(childValue(older, "result"), "ok") << older;
  EXPECT_EQ(childValue(older, "installed"), "1") << older;
  EXPECT_EQ(childValue(older, "repository"), "3.4.3-1") << "the run's repository is read again";
  EXPECT_EQ(test_support::readFile(dir.file("after-older")), "yum-3.4.3-1.noarch\n");
  const std::string equal = childOutput(dir, "equal");
  EXPECT_EQ(childValue(equal, "result"), "ok") << equal;
  // Once 3.4.3 is installed, the version check passes and nothing is installed again.
  EXPECT_EQ(childValue(equal, "satisfied"), "1") << equal;
  EXPECT_EQ(childValue(equal, "installed"), "0") << equal;
  EXPECT_EQ(test_support::readFile(dir.file("after-equal")), "yum-3.4.3-1.noarch\n");
}

}  // namespace
