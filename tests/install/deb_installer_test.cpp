// The deb installer: its apt-get command line and arguments, and resolving
// and installing with the real apt-get and dpkg in a throwaway root over the
// sample catalogue's Debian repository.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../components/TreeFixture.h"
#include "../sysconf/SampleDebRun.h"
#include "../sysconf/SysconfTestSupport.h"
#include "components/ComponentManager.h"
#include "driver/Options.h"
#include "foundation/error.h"
#include "install/InstallDeb.h"
#include "packages/DebPackage.h"
#include "packages/DebVersion.h"
#include "packages/ExtCatalogPackage.h"
#include "packages/Repository.h"
#include "progress/ReportError.h"
#include "support/PackageRecords.h"
#include "support/TestSupport.h"
#include "sysconf/DebianAPTConfigurator.h"
#include "sysconf/auto_configurator.h"

namespace {

namespace fs = std::filesystem;
using test_support::runTool;

// A Debian base component of the release "bookworm" and an unconfigured APT configurator.
struct Bench {
  Bench() {
    build->osReleaseName = "bookworm";
    base = treefixture::makeComponent(build, "base");
    components.topNodes = {base};
  }
  BuildPtr build = treefixture::makeBuild("korvu", "Debian");
  KwComponentPtr base;
  ComponentManager components;
  Repository repository;
  DebianAPTConfigurator apt{"/srv/catalogue/", nullptr, nullptr};
};

const char* const kPrefix =
    "DEBIAN_FRONTEND=noninteractive LANG=C apt-get --assume-yes --show-upgraded --purge --no-reinstall -o "
    "APT::Get::List-Cleanup=true -o Dpkg::options::=--force-confdef -o Dpkg::options::=--force-confold  -o "
    "APT::Get::AllowUnauthenticated=false -o Acquire::Retries=3  -t 'bookworm*' ";

TEST(DebInstaller, CommandPrefix) {
  Bench b;
  InstallDeb installer(&b.repository, &b.components, &b.apt);
  EXPECT_EQ(installer.aptGetCommand(), kPrefix);
  b.apt.allProductReposSigned = false;
  Options::get().downloadRetryCount = -1;
  b.build->osReleaseName = "";
  EXPECT_EQ(installer.aptGetCommand(),
            "DEBIAN_FRONTEND=noninteractive LANG=C apt-get --assume-yes --show-upgraded --purge --no-reinstall -o "
            "APT::Get::List-Cleanup=true -o Dpkg::options::=--force-confdef -o Dpkg::options::=--force-confold  -o "
            "APT::Get::AllowUnauthenticated=true -o Acquire::Retries=-1  -t '*' ");
  Options::get().downloadRetryCount = 3;
  b.build->osReleaseName = "it's";
  EXPECT_EQ(installer.aptGetCommand().substr(installer.aptGetCommand().find(" -t ")), " -t 'it'\\''s*' ");

  // Another configurator, or none: refused.
  auto_configurator::DummyConfigurator dummy;
  for (SystemSpecificConfigurator* other : {static_cast<SystemSpecificConfigurator*>(&dummy),
                                            static_cast<SystemSpecificConfigurator*>(nullptr)}) {
    try {
      InstallDeb refused(&b.repository, &b.components, other);
      FAIL();
    } catch (const error& e) {
      EXPECT_EQ(e.text(), "Internal error: incompatible system configurator type.\n");
      EXPECT_EQ(e.errorClass, 3);
    }
  }
}

// The failure report's sources: every line of every file apt reads, the
// user information of each address masked whatever the line's form (options
// in brackets, deb822 fields, no final line end).
TEST(DebInstaller, SourcesTextMasksUserInformation) {
  test_support::TempDir dir;
  fs::create_directories(dir.file("d"));
  dir.write("sources.list", "# main\ndeb [trusted=yes] http://bob:Pw1@127.0.0.1:9/a bookworm main\n");
  dir.write("d/x.sources", "Types: deb\nURIs: https://carol:Pw2@127.0.0.1:9/b\nSuites: bookworm\n");
  dir.write("d/y.list", "deb [arch=amd64 signed-by=/k.gpg] ftp://dan:Pw3@127.0.0.1/c bookworm main");
  const std::string mainList = DebianAPTConfigurator::mainList, listDirectory = DebianAPTConfigurator::listDirectory;
  DebianAPTConfigurator::mainList = dir.file("sources.list");
  DebianAPTConfigurator::listDirectory = dir.file("d");
  const std::string text = InstallDeb::sourcesText();
  DebianAPTConfigurator::mainList = mainList;
  DebianAPTConfigurator::listDirectory = listDirectory;
  EXPECT_EQ(text, "--- " + dir.file("sources.list") + "\n# main\ndeb [trusted=yes] http://***@127.0.0.1:9/a bookworm main\n" +
                      "--- " + dir.file("d/x.sources") +
                      "\nTypes: deb\nURIs: https://***@127.0.0.1:9/b\nSuites: bookworm\n" + "--- " +
                      dir.file("d/y.list") + "\ndeb [arch=amd64 signed-by=/k.gpg] ftp://***@127.0.0.1/c bookworm main\n");
}

TEST(DebInstaller, PackageArguments) {
  Bench b;
  test_support::loadRecords(b.repository, test_support::record("oldpkg", "1.0") + test_support::record("extold", "1.0"),
                            Package::TYPE_SYSTEM);
  InstallDeb installer(&b.repository, &b.components, &b.apt);
  DebPackage build("pkg", new DebVersion("2:1.5-7"));
  build.setType(Package::TYPE_BUILD);
  DebPackage unversioned("plain", new DebVersion("0"));
  unversioned.setType(Package::TYPE_BUILD);
  unversioned.getVersion()->version.clear();
  DebPackage update("libfoo", new DebVersion("1.2-3"));
  update.setType(Package::TYPE_UPDATE);
  DebPackage hostile("$(touch /tmp/kw-ran)'", new DebVersion("1"));
  hostile.setType(Package::TYPE_UPDATE);
  ExtCatalogPackage extension("ext", "1.0");
  Package requirer("req", "1");
  requirer.setType(Package::TYPE_DUMMY);
  requirer.addRequire("needed");
  Package bare("bare", "1");
  bare.setType(Package::TYPE_DUMMY);
  const Package* remover = b.repository.addRemoverFor("oldpkg");
  const cpkgs_t list = {&build, &unversioned, &update, &extension, &requirer, remover, &bare, &hostile};
  EXPECT_EQ(installer.packageArguments(list, false),
            "'pkg=2:1.5-7' 'plain' 'libfoo' 'needed' 'oldpkg-' '$(touch /tmp/kw-ran)'\\''' ");
  EXPECT_EQ(installer.packageArguments(list, true), "'libfoo' 'needed' 'oldpkg-' '$(touch /tmp/kw-ran)'\\''' ");
  EXPECT_EQ(installer.packageArguments({&extension, &bare}, false), "");
  // Nothing to hand to apt-get: no command at all.
  EXPECT_NO_THROW(installer.installPackages({&extension, &bare}, false));
  EXPECT_NO_THROW(installer.installPackages({}, false));
}

// Lines of apt-get's dry run, as apt 2.6 prints them on this system.
TEST(DebInstaller, DryRunLines) {
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"Inst libfoo (1.2-3 stable [amd64])", "Inst libfoo 1.2-3"},
      {"Conf libfoo (1.2-3 stable [amd64])", "Conf libfoo 1.2-3"},
      // An upgrade: the installed version in brackets, the new one after it.
      {"Inst bash [5.2.15-2+b8] (5.2.15-2+b13 Debian:12.15/oldstable [amd64])", "Inst bash 5.2.15-2+b13"},
      {"Conf bash (5.2.15-2+b13 Debian:12.15/oldstable [amd64])", "Conf bash 5.2.15-2+b13"},
      // Removals as apt prints them, and the parenthesised form.
      {"Remv less [590-2.1~deb12u2]", "Remv less 590-2.1~deb12u2"},
      {"Purg less [590-2.1~deb12u2]", "Purg less 590-2.1~deb12u2"},
      {"Remv oldpkg (1.0 stable)", "Remv oldpkg 1.0"},
      {"Inst kw2 (1:2.0~rc1-1 korvu:bookworm [all])", "Inst kw2 1:2.0~rc1-1"},
      // Capital letters, other lines.
      {"Inst LibCaps (1.0 stable [all])", ""},
      {"NOTE: This is only a simulation!", ""},
      {"The following NEW packages will be installed:", ""},
  };
  for (const auto& row : rows) {
    std::string action, name, version;
    const bool matched = InstallDeb::dryRunLine(row.first, action, name, version);
    EXPECT_EQ(matched ? action + " " + name + " " + version : "", row.second) << row.first;
  }
}

// The run as the command line makes it: configure, states, the request,
// resolve, the hold check, install.
struct DebRun {
  explicit DebRun(const std::vector<std::string>& wanted) {
    holder.reset(std::make_unique<DebianAPTConfigurator>(sample_run::catalogueDir(), &run.sources, &run.repository));
    holder->configureSystem();
    ComponentManager::CheckInstalled check(run.repository, holder.get());
    run.components.accept(check);
    for (const std::string& name : wanted) run.component(name)->requestInstall();
    installer = holder->createInstaller(&run.components);
  }
  InstallDeb& deb() { return dynamic_cast<InstallDeb&>(*installer); }
  sample_run::SampleRun run;
  auto_configurator holder{nullptr, true};
  std::unique_ptr<Installer> installer;
};

std::string dpkgState(const std::string& name) {
  return test_support::runShell("dpkg-query -W -f '${db:Status-Abbrev}' " + name + " 2>/dev/null", false).out;
}

TEST(DebInstallerInRoot, TypicalInstalls) {
  if (!apt_root::inside()) return apt_root::rerun();
  DebRun r({"base", "extras"});
  const cpkgs_t& list = r.installer->resolve();
  std::string names;
  for (const Package* p : list) names += std::string(p->getName()) + " ";
  EXPECT_NE(names.find("korvu-demo-base"), std::string::npos) << names;
  r.installer->checkPackageSet({});
  r.installer->install(false);
  for (const char* name : {"korvu-demo-base", "korvu-demo-lib", "korvu-demo-extras"})
    EXPECT_EQ(dpkgState(name), "ii ") << name;
  EXPECT_EQ(dpkgState("korvu-demo-docs"), "");
}

TEST(DebInstallerInRoot, BrokenPackageFailsTheInstall) {
  if (!apt_root::inside()) return apt_root::rerun();
  DebRun r({"base", "broken"});
  r.installer->resolve();
  try {
    r.installer->install(false);
    FAIL();
  } catch (const error& e) {
    EXPECT_EQ(e.errorClass, 6);
    EXPECT_NE(e.text().find("An error occurred on attempt to install packages."), std::string::npos) << e.text();
  }
  const std::string report = ReportError::bufferText();
  EXPECT_NE(report.find("Apt failed to install packages:\nError: "), std::string::npos) << report;
  EXPECT_NE(report.find("Return code: 100\n"), std::string::npos) << report;
  EXPECT_NE(report.find("Command line: " + std::string(kPrefix).substr(0, 40)), std::string::npos) << report;
}

TEST(DebInstallerInRoot, UnknownReleaseStopsTheResolution) {
  if (!apt_root::inside()) return apt_root::rerun();
  DebRun r({"base"});
  r.run.component("base")->build->osReleaseName = "nosuch$(touch /tmp/kw-ran)'";
  try {
    r.installer->resolve();
    FAIL();
  } catch (const error& e) {
    EXPECT_EQ(e.errorClass, 5);
    EXPECT_EQ(e.text().rfind("Installation will not continue\n\nThe apg-get failed with the following message:\n", 0),
              0u)
        << e.text();
  }
  EXPECT_FALSE(fs::exists("/tmp/kw-ran"));
  const std::string report = ReportError::bufferText();
  EXPECT_NE(report.find("Apt failed to resolve packages:"), std::string::npos) << report;
  EXPECT_NE(report.find("Installed in system packages:"), std::string::npos) << report;
}

// A package of the selection conflicts with an installed one: apt-get plans
// its removal, which the list shows as a remover, and a hold pattern stops.
TEST(DebInstallerInRoot, PlannedRemovalIsARemover) {
  if (!apt_root::inside()) return apt_root::rerun();
  test_support::TempDir dir;
  fs::create_directories(dir.file("pkg/DEBIAN"));
  test_support::writeFile(dir.file("pkg/DEBIAN/control"),
                          "Package: kwtest-blocker\nVersion: 1.0\nArchitecture: all\nMaintainer: Test <t@example.com>\n"
                          "Conflicts: korvu-demo-lib\nDescription: blocks the demo library\n");
  ASSERT_EQ(runTool("dpkg-deb -b " + dir.file("pkg") + " " + dir.file("b.deb") + " && dpkg -i " + dir.file("b.deb")).status,
            0);
  DebRun r({"base"});
  // The installed set as the run reads it.
  test_support::loadRecords(r.run.repository, test_support::record("kwtest-blocker", "1.0"), Package::TYPE_SYSTEM);
  const cpkgs_t& list = r.installer->resolve();
  int removers = 0;
  for (const Package* p : list)
    removers += Installer::isRemover(p) && std::string(p->getObsolete(0)->getName()) == "kwtest-blocker";
  EXPECT_EQ(removers, 1);
  try {
    r.installer->checkPackageSet({"blocker"});
    FAIL();
  } catch (const error& e) {
    EXPECT_EQ(e.text(), "Unable to remove the package kwtest-blocker because you told the system not to do so.\n");
  }
}

// The licence answers reach debconf through a file of root's own under a
// name nobody can guess; what a user planted at the old fixed name is neither
// written through nor read, and nothing of the answers stays.
TEST(DebInstallerInRoot, DebconfAnswers) {
  if (!apt_root::inside()) return apt_root::rerun();
  Bench b;
  test_support::writeFile("/tmp/target", "precious\n");
  fs::create_symlink("/tmp/target", InstallDeb::debconfAnswersPath);
  InstallDeb installer(&b.repository, &b.components, &b.apt);
  installer.presetDebconfSelections();
  EXPECT_EQ(test_support::readFile("/tmp/target"), "precious\n");
  EXPECT_TRUE(fs::is_symlink(InstallDeb::debconfAnswersPath));
  const std::string selections = runTool("debconf-get-selections 2>/dev/null").out;
  EXPECT_NE(selections.find("j2re1.4/license"), std::string::npos);
  EXPECT_NE(selections.find("shared/accepted-sun-dlj-v1-1"), std::string::npos);
  int leftovers = 0;
  for (const auto& entry : fs::directory_iterator("/tmp"))
    leftovers += entry.path().string().rfind(InstallDeb::debconfAnswersPath + ".", 0) == 0;
  EXPECT_EQ(leftovers, 0);
}

}  // namespace
