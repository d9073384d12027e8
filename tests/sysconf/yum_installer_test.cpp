// The yum installer: its lists and command lines against a recording helper,
// how it reads the helper's resolution and exit codes, and a whole run of the
// program in the throwaway root that installs the sample's CentOS 8 build
// through yum (the stand-in over dnf).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include "components/ComponentManager.h"
#include "driver/Options.h"
#include "foundation/Log.h"
#include "foundation/Opsys.h"
#include "foundation/error.h"
#include "foundation/fileops.h"
#include "install/InstallYum.h"
#include "messages/Messages.h"
#include "packages/ExtCatalogPackage.h"
#include "packages/RPMPackage.h"
#include "packages/Repository.h"
#include "packages/SourceManager.h"
#include "progress/ReportError.h"
#include "support/TestSupport.h"
#include "sysconf/YumConfigurator.h"
#include "sysconf/YumHelperScript.h"
#include "sysconf/YumRoot.h"

namespace {

using test_support::childValue;
using test_support::escapeLineFeeds;
using test_support::printChildValue;
using yum_root::childOutput;
using yum_root::env;

// A configurator whose repository ids the test sets.
class TestYum : public YumConfigurator {
 public:
  using YumConfigurator::YumConfigurator;
  // Sets repoIds directly, so the -e arguments in the command line depend only on the ids given
  // here.
  void setIds(std::set<std::string> ids) { repoIds = std::move(ids); }
};

// The helper replaced by one that records its arguments (one a line) and
// answers with /tmp/helper-out and the exit code in /tmp/helper-rc.
void recordingHelper(const std::string& output, int rc) {
  // The directory is created first, so the script can be written to the helper's path.
  fileops::create_directory(yumHelperScriptDir);
  test_support::writeFile("/tmp/helper-out", output);
  // Each run appends its arguments and then a "----" line, which separates several runs of one
  // child. The script then prints /tmp/helper-out, writes "helper-err" to error output and exits
  // with rc.
  test_support::writeFile(yumHelperScriptPath,
                          "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> /tmp/helper-args\n"
                          "echo ---- >> /tmp/helper-args\ncat /tmp/helper-out; echo helper-err >&2; exit " +
                              std::to_string(rc) + "\n");
  ::chmod(yumHelperScriptPath, 0700);
  // Removing the old record means the args file holds only this child's runs. Perform also uses
  // the file's absence to see that no run happened.
  fileops::remove("/tmp/helper-args");
}

// repository is declared before sources and yum, so it is already built when they take its
// address. redHatSystem() runs in the constructor body, after all members are built.
struct Objects {
  Objects() { yum_root::redHatSystem(); }
  Repository repository;
  SourceManager sources{&repository};
  ComponentManager components;
  TestYum yum{"/srv/cat/", &sources, &repository};
  std::vector<std::unique_ptr<Package>> owned;

  // Each package gets version 1.0-1. It is kept alive through `owned` and registered with the
  // repository.
  Package* rpm(const std::string& name, const std::string& arch, char type = Package::TYPE_BUILD) {
    auto* p = new RPMPackage(name, "1.0-1");
    if (!arch.empty()) p->setArch(arch);  // never set: no architecture
    p->setType(type);
    owned.emplace_back(p);
    repository.addPackage(p, nullptr);
    return p;
  }
  // An extension package: an installed one becomes TYPE_SYSTEM, and any other becomes
  // TYPE_EXTENSION.
  Package* extension(const std::string& name, bool installed) {
    auto* p = new ExtCatalogPackage(name, "1.0");
    p->setType(installed ? Package::TYPE_SYSTEM : Package::TYPE_EXTENSION);
    owned.emplace_back(p);
    repository.addPackage(p, nullptr);
    return p;
  }
};

// Prints errorClass, reportAgain, systemState, supportNeed and the text, separated by spaces, in
// that order, as the expected "6 1 1 2 ..." strings do.
void printError(const error& e) {
  printChildValue("error", std::to_string(e.errorClass) + " " + std::to_string(e.reportAgain) + " " +
                               std::to_string(e.systemState) + " " + std::to_string(e.supportNeed) + " " + e.text());
}

// The lists, the command's order and quoting, and the resolution read back.
KW_YUM_CHILD(Resolve) {
  Options::get().debug = env("KW_DEBUG") == "1";
  // This count reaches the helper as --tries=4.
  Options::get().downloadRetryCount = 4;
  Objects o;
  // The ids come out sorted in the command. '$' sorts before 'R', and R1-dist before
  // R1-thirdparty, so the order is "$(touch ...)'", R1-dist, R1-thirdparty, R2-dist. One id and
  // one name hold shell command-substitution text.
  o.yum.setIds({"R2-dist", "R1-thirdparty", "R1-dist", "$(touch /tmp/pwned-id)'"});
  o.rpm("installedbar", "x86_64", Package::TYPE_SYSTEM);
  o.extension("extinstalled", true);
  InstallYum installer(&o.repository, &o.components, &o.yum);
  // This list holds zeta twice, alpha with no architecture, an extension, two removers of
  // installedbar and a remover of an installed extension. The expected -i/-r words carry each rpm
  // once, with ".arch" only where an architecture was set. No extension appears.
  cpkgs_t list = {o.rpm("zeta", "x86_64"), o.rpm("alpha", ""), o.rpm("zeta", "x86_64"),
                  o.rpm("$(touch /tmp/pwned-name)", "noarch"), o.extension("extnew", false),
                  o.repository.addRemoverFor("installedbar"), o.repository.addRemoverFor("installedbar"),
                  o.repository.addRemoverFor("extinstalled")};
  installer.packages = list;
  // With KW_OUTPUT=1 the helper's lists contain a "+" line, a remover for baz, a line with no
  // blank after the dash, and a removal of installedbar.
  recordingHelper(env("KW_OUTPUT") == "1" ? "+ qux\n- baz\n-nospace\n- installedbar\n\n" : "\n\n",
                  std::atoi(env("KW_RC", "0").c_str()));
  try {
    const cpkgs_t& resolved = installer.resolve();
    std::string added;
    // resolve() returns the input list with the packages it adds at the end, so the added part
    // starts at list.size(). Each added package is shown by its type and the name of its first
    // obsolete.
    for (size_t i = list.size(); i < resolved.size(); ++i) {
      added += std::string(resolved[i]->getType() == Package::TYPE_DUMMY ? "remover:" : "?:") +
               resolved[i]->getObsolete(0)->getName() + " ";
    }
    printChildValue("added", added);
  } catch (const error& e) {
    printError(e);
  }
  printChildValue("args", test_support::readFile("/tmp/helper-args"));
  printChildValue("report", ReportError::bufferText());
  // "yes" would mean a marker file was created, that is, the substitution text was run by a shell
  // instead of being passed on as a word.
  printChildValue("pwned", fileops::exists("/tmp/pwned-id") || fileops::exists("/tmp/pwned-name") ? "yes" : "no");
}

// The perform run: nothing to do runs nothing; a failing run is reported.
KW_YUM_CHILD(Perform) {
  Objects o;
  o.yum.setIds({"R1-dist"});
  InstallYum installer(&o.repository, &o.components, &o.yum);
  recordingHelper("Installing: x\n", std::atoi(env("KW_RC", "0").c_str()));
  try {
    // A list holding only an extension gives yum nothing to do, so the helper must not run and the
    // args file must stay absent.
    installer.installPackages(cpkgs_t{o.extension("extnew", false)}, false);
    printChildValue("empty", fileops::exists("/tmp/helper-args") ? "ran" : "nothing ran");
    // downloadRetryCount is not set in this child, and the expected command ends in --tries=3.
    installer.installPackages(cpkgs_t{o.rpm("one", "noarch"), o.repository.addRemoverFor("two")}, false);
    printChildValue("result", "ok");
  } catch (const error& e) {
    printError(e);
  }
  printChildValue("args", test_support::readFile("/tmp/helper-args"));
  printChildValue("report", ReportError::bufferText());
}

// The output name joins the child's name and its variables, for example "ResolveKW_RC=2". The
// lookups below use that name.
std::string child(const std::string& name, const std::string& vars) {
  return yum_root::childLine("yum_installer_test", name, vars, name + vars);
}

using yum_root::YumRootTest;

// Four Resolve cases and two Perform cases are chained into one script in one root. Each is told
// apart by its output name.
TEST_F(YumRootTest, InstallerListsCommandsAndResults) {
  test_support::TempDir dir;
  const std::string cases[] = {"KW_OUTPUT=1", "KW_DEBUG=1", "KW_RC=2", "KW_RC=1"};
  std::string s;
  for (const std::string& c : cases) s += child("Resolve", c);
  s += child("Perform", "KW_RC=0") + child("Perform", "KW_RC=1");
  const auto run = yum_root::run(s, dir.path());
  ASSERT_EQ(run.status, 0) << run.out;

  // Sorted, each once; the extension work is the extension tool's.
  const std::string args =
      "-e\\n$(touch /tmp/pwned-id)'\\n-e\\nR1-dist\\n-e\\nR1-thirdparty\\n-e\\nR2-dist\\n-s\\n-l\\n/tmp/kw-yum.log\\n"
      "-i\\n$(touch /tmp/pwned-name).noarch\\n-i\\nalpha\\n-i\\nzeta.x86_64\\n-r\\ninstalledbar\\n--tries=4\\n----\\n";
  const std::string output = childOutput(dir, "ResolveKW_OUTPUT=1");
  EXPECT_EQ(childValue(output, "args"), args) << output;
  // "- baz" adds its remover once; installedbar is removed already; "+" and
  // lines without the blank add nothing.
  EXPECT_EQ(childValue(output, "added"), "remover:baz ") << output;
  EXPECT_EQ(childValue(output, "pwned"), "no");

  const std::string debug = childOutput(dir, "ResolveKW_DEBUG=1");
  // With debug on, -v follows the log path in the command.
  EXPECT_NE(childValue(debug, "args").find("-l\\n/tmp/kw-yum.log\\n-v\\n-i\\n"), std::string::npos) << debug;
  EXPECT_EQ(childValue(debug, "added"), "") << debug;

  const std::string norepos = childOutput(dir, "ResolveKW_RC=2");
  // Exit status 2 is reported with err_yum_no_repos, and status 1 (two lines below) with
  // err_pkginst_yum. The numeric fields differ between the two.
  EXPECT_EQ(childValue(norepos, "error"), "6 1 1 2 " + Messages::getMessage("err_yum_no_repos") + "\\n") << norepos;
  const std::string report = childValue(norepos, "report");
  // rfind(prefix, 0) == 0 checks that the report starts with this text.
  EXPECT_EQ(report.rfind("Yum failed to resolve packages:\\nError: " + Messages::getMessage("err_yum_no_repos") +
                             "\\nCommand line: /usr/local/zoq/bin/yum_install -e ",
                         0),
            0u)
      << report;
  // The report ends with the empty input, the helper's "\n\n" output and its "helper-err" error
  // output.
  EXPECT_NE(report.find(" --tries=4\\nInput:\\n\\nOutput:\\n\\n\\nhelper-err\\n"), std::string::npos) << report;
  // The report's command line quotes the words, while the args file shows them as the helper
  // received them.
  EXPECT_NE(report.find("-i '$(touch /tmp/pwned-name).noarch'"), std::string::npos) << "quoted words";
  EXPECT_EQ(childValue(childOutput(dir, "ResolveKW_RC=1"), "error"),
            "6 1 3 3 " + Messages::getMessage("err_pkginst_yum") + "\\n");

  const std::string performed = childOutput(dir, "PerformKW_RC=0");
  EXPECT_EQ(childValue(performed, "empty"), "nothing ran") << performed;
  EXPECT_EQ(childValue(performed, "result"), "ok") << performed;
  EXPECT_EQ(childValue(performed, "args"),
            "-e\\nR1-dist\\n-p\\n-l\\n/tmp/kw-yum.log\\n-i\\none.noarch\\n-r\\ntwo\\n--tries=3\\n----\\n");
  const std::string failed = childOutput(dir, "PerformKW_RC=1");
  EXPECT_EQ(childValue(failed, "error"), "6 1 3 3 " + Messages::getMessage("err_pkginst_yum") + "\\n") << failed;
  EXPECT_EQ(childValue(failed, "report").rfind("Yum failed to install packages:\\nError: ", 0), 0u) << failed;
  // A failed perform's report contains what the helper printed.
  EXPECT_NE(childValue(failed, "report").find("\\nOutput:\\nInstalling: x\\n"), std::string::npos) << failed;
}

// The program itself, in the root: the sample's CentOS 8 build ("repodata")
// goes to yum, which installs the "Typical" preset from the product repository
// through the helper; the temporary repository file is gone afterwards.
TEST_F(YumRootTest, ProgramInstallsTheSampleThroughYum) {
  test_support::TempDir dir;
  // The sample catalogue is found relative to the build's binary directory.
  const std::string sample = std::string(KW_BIN_DIR) + "/../samples/catalogue/";
  // The OS overrides make the run choose the CentOS 8 x86_64 build. The log copy and the markers
  // read discard their errors, so a missing file leaves an empty output instead of stopping the
  // script.
  const auto run = yum_root::run(
      "cd /tmp && " + std::string(KW_BIN_DIR) + "/kitwright install demo-1.1 --preset Typical --source " + sample +
          " --override-os-vendor CentOS --override-os-version 8 --override-os-arch x86_64 > /mnt/out/kw.out 2>&1\n"
          "echo $? > /mnt/out/kw.rc\n"
          "rpm -qa --qf '%{NAME}-%{VERSION}\\n' | sort > /mnt/out/qa\n"
          "ls /etc/yum.repos.d > /mnt/out/repos\n"
          "cp /var/log/korvu/install/kitwright3.log /mnt/out/log 2>/dev/null\n"
          "cat /var/lib/korvu-demo/markers > /mnt/out/markers 2>/dev/null\n",
      dir.path());
  ASSERT_EQ(run.status, 0) << run.out;
  const std::string log = test_support::readFile(dir.file("log"));
  EXPECT_EQ(test_support::readFile(dir.file("kw.rc")), "0\n") << test_support::readFile(dir.file("kw.out")) << log;
  // The release's own package directory: yum installs its versions.
  EXPECT_EQ(test_support::readFile(dir.file("qa")),
            "korvu-demo-base-1.1.0\nkorvu-demo-extras-1.1.0\nkorvu-demo-lib-1.1.0\n")
      << log;
  // Only base.repo and kw.repo may remain in /etc/yum.repos.d once the program has finished.
  EXPECT_EQ(test_support::readFile(dir.file("repos")), "base.repo\nkw.repo\n") << "the temporary file is gone";
  // The helper's perform run wrote its lines to the program's log.
  EXPECT_NE(log.find("processTransaction event: 40 (Running transaction)"), std::string::npos) << log;
  EXPECT_NE(test_support::readFile(dir.file("markers")).find("post demo-1.1"), std::string::npos);
}

}  // namespace
