// The up2date installer: the two runs of up2date-nox with quoted names, what
// a failed run leaves in the error report, and its installation sequence.  A
// stand-in "up2date-nox" on PATH records each argument vector and fails on
// demand; actions and the stand-in write to one marker file.
#include "install/InstallUp2date.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "components/ComponentManager.h"
#include "components/TreeFixture.h"
#include "foundation/StringPool.h"
#include "foundation/error.h"
#include "install/Bootstrapper.h"
#include "messages/Messages.h"
#include "packages/ExtCatalogPackage.h"
#include "packages/ExtensionVersion.h"
#include "packages/RPMPackage.h"
#include "packages/Repository.h"
#include "progress/ReportError.h"
#include "support/TestSupport.h"

namespace {

class InstallUp2dateTest : public ::testing::Test {
 protected:
  // Each run appends its arguments in brackets as one line to the marker. It prints "up2date says
  // N", where N is the argument count. A "kill" file makes it kill its parent with SIGKILL, and a
  // "fail" file supplies its exit code.
  void SetUp() override {
    // Each argument in brackets, one run a line; exit code and output from
    // the control files.
    test_support::writeFile(dir.file("up2date-nox"),
                            "#!/bin/sh\n"
                            "for a; do printf '[%s]' \"$a\"; done >> '" + marker() + "'\n"
                            "echo >> '" + marker() + "'\n"
                            "echo \"up2date says $#\"\n"
                            "echo 'to stderr' >&2\n"
                            "[ -f '" + dir.file("kill") + "' ] && kill -9 $PPID\n"
                            "[ -f '" + dir.file("fail") + "' ] && exit $(cat '" + dir.file("fail") + "')\n"
                            "exit 0\n");
    ::chmod(dir.file("up2date-nox").c_str(), 0755);
    // dir goes first on PATH so the installer finds this up2date-nox. TearDown restores the old
    // PATH.
    oldPath = std::getenv("PATH");
    ::setenv("PATH", (dir.path() + ":" + oldPath).c_str(), 1);
    ReportError::bufferText();
  }
  void TearDown() override {
    ::setenv("PATH", oldPath.c_str(), 1);
    extensionToolPath = "/usr/local/zoq/bin/extension";
  }

  std::string marker() const { return dir.file("marker"); }
  std::string ran() const { return test_support::readFile(marker()); }
  // Each name becomes a noarch RPMPackage of type 'b', added to the repository and owned by the
  // fixture. They are returned in input order.
  cpkgs_t list(const std::vector<std::string>& names) {
    cpkgs_t l;
    for (const std::string& n : names) {
      auto* p = new RPMPackage(n, "1.0-1");
      p->setArch("noarch");
      p->setType('b');
      owned.emplace_back(p);
      repository.addPackage(p, nullptr);
      l.push_back(p);
    }
    return l;
  }

  test_support::TempDir dir;
  std::string oldPath;
  std::vector<std::unique_ptr<Package>> owned;
  Repository repository;
  ComponentManager manager;
};

// Group 0 is every name. Group 2 is names starting with zoq-updates or zoq-hotfix; "zoq-updatesX"
// counts, while "my-zoq-hotfix" does not, since the match is on the prefix only. Group 1 is the
// rest. Each name is single-quoted and followed by a space.
TEST_F(InstallUp2dateTest, NameGroups) {
  const cpkgs_t l = list({"a", "zoq-updates-x", "my-zoq-hotfix", "zoq-hotfix-tools", "zoq-updatesX", "b"});
  EXPECT_EQ(InstallUp2date::packageNames(l, 0),
            "'a' 'zoq-updates-x' 'my-zoq-hotfix' 'zoq-hotfix-tools' 'zoq-updatesX' 'b' ");
  EXPECT_EQ(InstallUp2date::packageNames(l, 1), "'a' 'my-zoq-hotfix' 'b' ");
  EXPECT_EQ(InstallUp2date::packageNames(l, 2), "'zoq-updates-x' 'zoq-hotfix-tools' 'zoq-updatesX' ");
  EXPECT_EQ(InstallUp2date::packageNames({}, 0), "");
}

// The run for ordinary packages comes first, then the run for updates and hotfixes. A group with
// no names gets no run, so an empty list runs nothing. --nosig always leads.
TEST_F(InstallUp2dateTest, OrdinaryPackagesFirstThenUpdatesAndHotfixes) {
  struct Case {
    std::vector<std::string> names;
    std::string runs;
  } cases[] = {
      {{"korvu-base", "zoq-hotfix-tools", "my-zoq-hotfix", "zoq-updates-1"},
       "[--nosig][korvu-base][my-zoq-hotfix]\n[--nosig][zoq-hotfix-tools][zoq-updates-1]\n"},
      {{"zoq-updates-1", "zoq-hotfix-2"}, "[--nosig][zoq-updates-1][zoq-hotfix-2]\n"},
      {{"korvu-base"}, "[--nosig][korvu-base]\n"},
      {{}, ""},
      // Names are data: nothing in them reaches the shell as syntax.
      {{"$(touch " + dir.file("X") + ")", "a;b", "it's"}, "[--nosig][$(touch " + dir.file("X") + ")][a;b][it's]\n"},
  };
  for (const Case& c : cases) {
    // The marker is cleared so each case compares only its own runs.
    std::filesystem::remove(marker());
    InstallUp2date installer(&repository, &manager, nullptr);
    installer.installPackages(list(c.names), true);
    EXPECT_EQ(ran(), c.runs);
  }
  EXPECT_FALSE(std::filesystem::exists(dir.file("X")));
}

// The first run exits 3, so the second run never starts. The report quotes the command line, the
// code and the output, where "says 2" counts --nosig plus one name.
TEST_F(InstallUp2dateTest, FailedFirstRunStopsAndIsReported) {
  test_support::writeFile(dir.file("fail"), "3");
  InstallUp2date installer(&repository, &manager, nullptr);
  try {
    installer.installPackages(list({"korvu-base", "zoq-updates-1"}), false);
    FAIL() << "no error";
  } catch (const error& e) {
    EXPECT_EQ(e.text(), Messages::getMessage("err_pkginst_up2date") + "\n");
    EXPECT_EQ(std::vector<int>({e.errorClass, e.reportAgain, e.systemState, e.supportNeed}),
              std::vector<int>({6, 1, 3, 3}));
  }
  EXPECT_EQ(ran(), "[--nosig][korvu-base]\n");
  const std::string report = ReportError::bufferText();
  EXPECT_NE(report.find("Up2data failed to install packages:\n"
                        "Error: The up2date utility failed to install the required packages.\n"
                        "Command line: up2date-nox --nosig 'korvu-base' \n"
                        "Return code: 3\n"
                        "Output:\nup2date says 2\n"),
            std::string::npos)
      << report;
}

TEST_F(InstallUp2dateTest, FailedSecondRunNamesItsOwnCommand) {
  InstallUp2date installer(&repository, &manager, nullptr);
  // The first run passes, then the stand-in fails.
  test_support::writeFile(dir.file("up2date-nox.2"), "");
  const std::string script = test_support::readFile(dir.file("up2date-nox"));
  // The wrapper creates fail-next on its first call and writes 5 into fail on its second. The old
  // script follows with its shebang line dropped, so only the second run fails.
  test_support::writeFile(dir.file("up2date-nox"),
                          "#!/bin/sh\n[ -f '" + dir.file("fail-next") + "' ] && echo 5 > '" + dir.file("fail") +
                              "'\ntouch '" + dir.file("fail-next") + "'\n" + script.substr(script.find('\n') + 1));
  EXPECT_THROW(installer.installPackages(list({"korvu-base", "zoq-hotfix-1"}), false), error);
  EXPECT_EQ(ran(), "[--nosig][korvu-base]\n[--nosig][zoq-hotfix-1]\n");
  const std::string report = ReportError::bufferText();
  EXPECT_NE(report.find("Command line: up2date-nox --nosig 'zoq-hotfix-1' \nReturn code: 5\nOutput:\nup2date says 2\n"),
            std::string::npos)
      << report;
}

// The kill ends the run without a normal exit. That yields class 4 and the exec-failure message
// instead of the class 6 seen for a non-zero exit, and the report header is still written.
TEST_F(InstallUp2dateTest, KilledRunIsAFailureToRunUp2date) {
  test_support::writeFile(dir.file("kill"), "");
  InstallUp2date installer(&repository, &manager, nullptr);
  try {
    installer.installPackages(list({"korvu-base"}), false);
    FAIL() << "no error";
  } catch (const error& e) {
    EXPECT_EQ(e.lines.back(), Messages::getMessage("err_pkginst_up2date_exec"));
    EXPECT_EQ(e.errorClass, 4);
  }
  EXPECT_NE(ReportError::bufferText().find("Up2data failed to install packages:\n"), std::string::npos);
}

TEST_F(InstallUp2dateTest, MissingUp2dateIsAFailureToRunIt) {
  ::setenv("PATH", "/usr/bin:/bin", 1);
  InstallUp2date installer(&repository, &manager, nullptr);
  try {
    installer.installPackages(list({"korvu-base"}), false);
    FAIL() << "no error";
  } catch (const error& e) {
    EXPECT_EQ(e.lines.back(), Messages::getMessage("err_pkginst_up2date_exec"));
    EXPECT_EQ(e.errorClass, 4);
  }
  EXPECT_NE(ReportError::bufferText().find("Command line: up2date-nox --nosig 'korvu-base' \nReturn code: 127\n"),
            std::string::npos);
}

// resolve returns the packages of the components to install, in their order. A second call throws.
// install(true) runs the prep action, both up2date runs, then the post action.
TEST_F(InstallUp2dateTest, SequenceAndResolve) {
  BuildPtr build = treefixture::makeBuild("korvu");
  TiXmlDocument doc;
  const std::string act = "<b><action sequence='prep' exec-cmd='echo prep >> " + marker() +
                          "'/><action sequence='post' exec-cmd='echo post >> " + marker() + "'/></b>";
  doc.Parse(act.c_str());
  Bootstrapper::parseActions(*doc.RootElement(), "korvu-1", build->actions);
  KwComponentPtr base = treefixture::makeComponent(build, "base", KwComponent::NOT_INSTALLED, REQ_INSTALL);
  const cpkgs_t pkgs = list({"korvu-base", "zoq-updates-1"});
  for (const Package* p : pkgs) base->packages.push_back(const_cast<Package*>(p));
  manager.topNodes.push_back(base);

  InstallUp2date installer(&repository, &manager, nullptr);
  EXPECT_EQ(installer.resolve(), pkgs);
  EXPECT_THROW(installer.resolve(), error);
  // Steps run whatever systemOnly says; nothing is downloaded.
  installer.install(true);
  EXPECT_EQ(ran(), "prep\n[--nosig][korvu-base]\n[--nosig][zoq-updates-1]\npost\n");
}

TEST_F(InstallUp2dateTest, RemoversGoThroughRpmAndExtensionsThroughTheirTool) {
  // No channel offers the program's removers or the extension catalogue's
  // packages: an installed rpm package that a remover names goes with rpm
  // before up2date runs; the extension tool removes and installs the
  // extension packages (after "post"); up2date gets the channels' packages only.
  test_support::writeFile(dir.file("rpm"), "#!/bin/sh\necho \"rpm $*\" >> '" + marker() + "'\n");
  // The ext script echoes only its first two arguments, which is enough to show the option and the
  // code or URL.
  test_support::writeFile(dir.file("ext"), "#!/bin/sh\necho \"ext $1 $2\" >> '" + marker() + "'\n");
  ::chmod(dir.file("rpm").c_str(), 0755);
  ::chmod(dir.file("ext").c_str(), 0755);
  extensionToolPath = dir.file("ext");
  BuildPtr build = treefixture::makeBuild("korvu");
  TiXmlDocument doc;
  doc.Parse(("<b><action sequence='post' exec-cmd='echo post >> " + marker() + "'/></b>").c_str());
  Bootstrapper::parseActions(*doc.RootElement(), "korvu-1", build->actions);
  manager.topNodes.push_back(treefixture::makeComponent(build, "base", KwComponent::NOT_INSTALLED, REQ_INSTALL));
  // Marks a package as installed on the system, hands it to the fixture and adds it to the
  // repository.
  auto installed = [&](Package* p) {
    p->setType(Package::TYPE_SYSTEM);
    owned.emplace_back(p);
    repository.addPackage(p, nullptr);
  };
  auto* oldTool = new RPMPackage("old-tool", "1.0-1");
  oldTool->addProvide("old-tool = 1.0-1");
  installed(oldTool);
  auto* oldExt = new ExtCatalogPackage("ext-old", "1.0");
  oldExt->setCode("old");
  installed(oldExt);
  auto* newExt = new ExtCatalogPackage("ext-new", "1.0");
  newExt->setCode("new");
  newExt->setDownloadUrl("https://dl/new.zip");
  newExt->setType(Package::TYPE_EXTENSION);
  owned.emplace_back(newExt);

  {
    InstallUp2date installer(&repository, &manager, nullptr);
    installer.packages = list({"korvu-base", "zoq-hotfix-1"});
    // "never-installed" names nothing in the repository, so its remover produces no command.
    for (const char* name : {"old-tool", "ext-old", "never-installed"})
      installer.packages.push_back(repository.addRemoverFor(name));
    installer.packages.push_back(newExt);
    installer.install(false);
    // The order is: the extension uninstall, then rpm's --test pass before the real erase, then
    // the two up2date runs, then post, and last the extension install.
    EXPECT_EQ(ran(),
              "ext --uninstall old\n"
              "rpm -e --allmatches --test old-tool\nrpm -e --allmatches old-tool\n"
              "[--nosig][korvu-base]\n[--nosig][zoq-hotfix-1]\npost\next --upgrade-url https://dl/new.zip\n");
    // The rpm package is gone from the run's picture of the system.
    EXPECT_EQ(repository.findInstalledPackage(StringPool::intern("old-tool")), nullptr);
  }
  // Installing the system only leaves the extension packages alone.
  std::filesystem::remove(marker());
  InstallUp2date systemOnly(&repository, &manager, nullptr);
  systemOnly.packages = {newExt};
  // With systemOnly set, the extension package is not installed. Since there are no channel
  // packages, only the post action runs.
  systemOnly.install(true);
  EXPECT_EQ(ran(), "post\n");
}

}  // namespace
