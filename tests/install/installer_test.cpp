// The installer's flow, its checks of the package set, the group order and
// the rpm command lines.  A recording installer stands in for rpm where the
// order is the point; a stand-in "rpm" on PATH records the exact command
// lines; real actions append to a marker file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "components/ComponentManager.h"
#include "components/TreeFixture.h"
#include "driver/Options.h"
#include "foundation/LogCapture.h"
#include "foundation/ShellQuote.h"
#include "foundation/StringPool.h"
#include "foundation/error.h"
#include "install/ActionsSequence.h"
#include "install/Bootstrapper.h"
#include "install/InstallRPM.h"
#include "install/Installer.h"
#include "packages/ExtCatalogPackage.h"
#include "packages/ExtensionVersion.h"
#include "packages/RPMPackage.h"
#include "packages/Repository.h"
#include "progress/ReportError.h"
#include "support/TestSupport.h"

namespace {

// Packages made for a test, owned by it; the repository only lists them.
struct Packages {
  // The packages are listed here but owned by `owned`, which must outlive every installer and
  // lookup in the test.
  Repository repository;
  std::vector<std::unique_ptr<Package>> owned;

  // Builds a noarch RPMPackage of the given type, registers it, and returns a raw pointer for
  // tests to adjust. The file name follows "/pkgs/name-version.noarch.rpm", for example
  // "/pkgs/a-1-1.noarch.rpm", which the rpm command-line expectations below depend on.
  RPMPackage* rpm(const std::string& name, const std::string& version, char type,
                  const std::vector<std::string>& requires = {}, const std::vector<std::string>& provides = {}) {
    auto* p = new RPMPackage(name, version);
    p->setArch("noarch");
    p->setType(type);
    for (const std::string& r : requires) p->addRequire(r);
    // As in an rpm header, the package provides itself.
    p->addProvide(name + " = " + version);
    for (const std::string& r : provides) p->addProvide(r);
    // The file name is the argument rpm receives, so tests that check command lines match this
    // exact path.
    p->setFileName("/pkgs/" + name + "-" + version + ".noarch.rpm");
    owned.emplace_back(p);
    repository.addPackage(p, nullptr);
    return p;
  }
  // Returns a package standing for the removal of the named package; the rows below use it
  // wherever a removal must appear in a list.
  Package* remover(const std::string& name) { return repository.addRemoverFor(name); }
};

// Joins package names with single spaces in list order, e.g. {lib, app} gives "lib app". Group and
// resolve expectations compare against this text.
std::string names(const cpkgs_t& list) {
  std::string s;
  for (const Package* p : list) s += (s.empty() ? "" : " ") + std::string(p->getName());
  return s;
}

// Records download and groups (with their types as the loop saw them) in the
// marker file that the actions write too.
class RecordingInstaller : public Installer {
 public:
  // Passes a null third argument to Installer, and routes every recorded event to the same marker
  // file that shell actions append to. That gives one ordered record of real and recorded steps.
  RecordingInstaller(Repository* repository, ComponentManager* manager, const std::string& marker)
      : Installer(repository, manager, nullptr), marker(marker) {}
  // Skips resolution: install() works on whatever the test put into `packages`.
  const cpkgs_t& resolve() override { return packages; }
  void downloadPackages() override { note("download"); }
  using Installer::installPackages;
  // Called once per group by the base installer's ordering logic. It records the group's names in
  // both `groups` and the marker, then throws an error of class 6 when the group's first package
  // has the name in failOnGroup.
  void installPackages(const cpkgs_t& group) override {
    groups.push_back(names(group));
    note("group " + names(group));
    if (failOnGroup && group.front()->getName() == std::string(failOnGroup))
      throw error(6, 1, 3, 3) << "group failed";
  }
  void note(const std::string& line) {
    // Opens in append mode on each call, so lines from shell actions written between notes stay in
    // order.
    std::ofstream(marker, std::ios::app) << line << "\n";
  }
  std::string marker;
  std::vector<std::string> groups;
  const char* failOnGroup = nullptr;
};

class InstallerTest : public ::testing::Test {
 protected:
  // Options is shared state that earlier tests may have changed, so it is reset first. A shell
  // script then stands in for the extension tool and writes "ext <arg1> <arg2>" into the marker.
  void SetUp() override {
    Options::get().debug = false;
    Options::get().upgradeSystemPackages = false;
    Options::get().forceRemovePackagesTree = false;
    test_support::writeFile(dir.file("ext"),
                            "#!/bin/sh\necho \"ext $1 $2\" >> '" + marker() + "'\n");
    ::chmod(dir.file("ext").c_str(), 0755);
    // A global is redirected to the script; TearDown puts back the fixed path so later tests do
    // not run it.
    extensionToolPath = dir.file("ext");
  }
  void TearDown() override { extensionToolPath = "/usr/local/zoq/bin/extension"; }
  std::string marker() const { return dir.file("marker"); }
  std::string ran() const { return test_support::readFile(marker()); }
  // Builds one build action of the given sequence; when it runs it appends `word` to the marker.
  // `extra` injects attributes such as stage='rollback'.
  std::string act(const std::string& sequence, const std::string& word, const std::string& extra = "") {
    return "<action sequence='" + sequence + "'" + extra + " exec-cmd='echo " + word + " >> " + marker() + "'/>";
  }
  // A product whose base component is being installed, with build actions.
  void tree(const std::string& actions) {
    // The actions are wrapped in a "<b>" root so several sibling action elements parse as one
    // document. They belong to the build, and the base component is marked NOT_INSTALLED with
    // REQ_INSTALL.
    BuildPtr build = treefixture::makeBuild("korvu");
    TiXmlDocument doc;
    doc.Parse(("<b>" + actions + "</b>").c_str());
    Bootstrapper::parseActions(*doc.RootElement(), "korvu-1", build->actions);
    // tree() appends to topNodes; a test that calls it more than once must clear topNodes between
    // calls.
    manager.topNodes.push_back(treefixture::makeComponent(build, "base", KwComponent::NOT_INSTALLED, REQ_INSTALL));
  }

  test_support::TempDir dir;
  Packages pk;
  ComponentManager manager;
};

TEST_F(InstallerTest, FlowInOrder) {
  // The rollback action lives in the "pkgs" sequence with stage='rollback'. It must not appear in
  // the marker, because no group fails here.
  tree(act("prep", "prep") + act("post", "post") + act("pkgs", "pkgs-rollback", " stage='rollback'"));
  RecordingInstaller installer(&pk.repository, &manager, marker());
  auto* oldExt = new ExtCatalogPackage("ext-old", "1.0");
  oldExt->setCode("old");
  oldExt->setType(Package::TYPE_SYSTEM);
  pk.owned.emplace_back(oldExt);
  pk.repository.addPackage(oldExt, nullptr);
  auto* newExt = new ExtCatalogPackage("ext-new", "1.0");
  newExt->setCode("new");
  newExt->setDownloadUrl("https://dl/new.zip");
  newExt->setType(Package::TYPE_EXTENSION);
  pk.owned.emplace_back(newExt);
  const Package* lib = pk.rpm("lib", "1.0-1", 'b');
  const Package* app = pk.rpm("app", "1.0-1", 'b', {"lib"});
  // Order given is app before lib, yet lib is installed first because app requires it. The remover
  // of ext-old drives the tool's uninstall, and newExt, which is not in the repository, is
  // installed by URL.
  installer.packages = {app, lib, pk.remover("ext-old"), newExt};
  installer.install(false);
  // Expected flow: download, prep actions, extension removal, package groups in dependency order,
  // post actions, then extension installs.
  EXPECT_EQ(ran(),
            "download\nprep\next --uninstall old\ngroup lib\ngroup app\npost\n"
            "ext --upgrade-url https://dl/new.zip\n");
}

// Package action sequences as an extension package's description carries
// them: "actions" elements whose steps append to the marker.
struct Sequences {
  std::vector<std::unique_ptr<Action>> owned;
  // Parses one "actions" element and creates its action with the package. `owned` keeps it alive
  // while the package is handed only the raw pointer. The cast means the XML must be an "actions"
  // element.
  void add(Package* package, const std::string& xml) {
    TiXmlDocument doc;
    doc.Parse(xml.c_str());
    owned.emplace_back(createAction(xmlbind::Element(doc.RootElement()), package));
    package->addAction(static_cast<ActionsSequence*>(owned.back().get()));
  }
};

// Builds an "actions" element whose single step runs `/bin/sh -c` on the command. The command is
// wrapped in single quotes inside a double-quoted attribute, so commands must not contain single
// quotes.
std::string sequence(const std::string& name, const std::string& command, const std::string& extra = "") {
  return "<actions sequence='" + name + "'" + extra + "><execute program='/bin/sh' command-line=\"-c '" + command +
         "'\"/></actions>";
}

TEST_F(InstallerTest, ExtensionPackagesRunTheirSequencesAroundTheTool) {
  // The removed extension's "remove" sequence runs before the tool removes
  // it; an installed one runs the sequence of its change after the tool.
  tree(act("prep", "prep") + act("post", "post"));
  RecordingInstaller installer(&pk.repository, &manager, marker());
  Sequences seq;
  auto extension = [&](const std::string& code, const std::string& version, char type) {
    auto* p = new ExtCatalogPackage("ext-" + code, version);
    p->setCode(code);
    p->setDownloadUrl("https://dl/" + code + ".zip");
    p->setType(type);
    pk.owned.emplace_back(p);
    // Only system-type extensions go into the repository, so they count as installed;
    // extension-type ones reach the installer solely through `packages`.
    if (type == Package::TYPE_SYSTEM) pk.repository.addPackage(p, nullptr);
    return p;
  };
  ExtCatalogPackage* oldExt = extension("old", "1.0", Package::TYPE_SYSTEM);
  seq.add(oldExt, sequence("remove", "echo remove [EXT_CODE] >> " + marker()));
  // The "wrong" sequences must never run: a removed package runs only "remove", a new one only
  // "install".
  seq.add(oldExt, sequence("install", "echo wrong >> " + marker()));
  ExtCatalogPackage* newExt = extension("new", "1.0", Package::TYPE_EXTENSION);
  seq.add(newExt, sequence("upgrade", "echo wrong >> " + marker()));
  seq.add(newExt, sequence("install", "echo install [EXT_CODE] >> " + marker(), " displayname='Set up [EXT_CODE]'"));
  // Registers seo 1.0 as installed, so the seo 2.0 below is an upgrade and runs its "upgrade"
  // sequence rather than "install".
  extension("seo", "1.0", Package::TYPE_SYSTEM);
  ExtCatalogPackage* seo = extension("seo", "2.0", Package::TYPE_EXTENSION);
  seq.add(seo, sequence("upgrade", "echo upgrade [EXT_CODE] >> " + marker()));
  installer.packages = {pk.rpm("app", "1.0-1", 'b'), pk.remover("ext-old"), newExt, seo};
  LogCapture log;
  installer.install(false);
  // The package sequences of installed extensions run only after all tool calls. "[EXT_CODE]" is
  // replaced by the extension's code, e.g. "install [EXT_CODE]" becomes "install new".
  EXPECT_EQ(ran(),
            "download\nprep\nremove old\next --uninstall old\ngroup app\npost\n"
            "ext --upgrade-url https://dl/new.zip\next --upgrade-url https://dl/seo.zip\n"
            "install new\nupgrade seo\n");
  const std::string text = log.text();
  EXPECT_NE(text.find("DEBUG: The package ext-old-1.0 will be removed from the system."), std::string::npos) << text;
  EXPECT_NE(text.find("Uninstall of package: ext-old, Version 1.0"), std::string::npos) << text;
  EXPECT_NE(text.find("Installation of package: ext-new, Version 1.0"), std::string::npos) << text;
  EXPECT_NE(text.find("Upgrade of package: ext-seo, from 1.0 to 2.0"), std::string::npos) << text;
  // The displayname attribute undergoes the same substitution, "Set up [EXT_CODE]" becoming "Set
  // up new".
  EXPECT_NE(text.find("Set up new"), std::string::npos) << text;
}

TEST_F(InstallerTest, ChangeKindsAndDescriptions) {
  RecordingInstaller installer(&pk.repository, &manager, marker());
  // The installed copy that the rows compare with: a package named tool at 2.0-1.
  pk.rpm("tool", "2.0-1", Package::TYPE_SYSTEM);
  struct Row {
    const char* name;
    const char* version;
    char type;
    const char* kind;
    const char* description;
  } rows[] = {
      {"fresh", "1.0-1", 'b', "install", "Installation of package: fresh, Version 1.0-1"},
      {"tool", "2.0-1", 'b', "update", "Update of package: tool, Version 2.0-1"},
      {"tool", "3.0-1", 'b', "upgrade", "Upgrade of package: tool, from 2.0-1 to 3.0-1"},
      {"tool", "1.0-1", 'b', "nothing", "nothing"},
      {"tool", "2.0-1", 's', "update", "Uninstall of package: tool, Version 2.0-1"},
  };
  // Each row classifies a package against the installed tool-2.0-1. An absent name is install, the
  // same version update, higher upgrade, lower nothing. The same version with type 's' is still
  // kind "update", but is described as an uninstall.
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.name) + " " + row.version + " " + row.type);
    RPMPackage package(row.name, row.version);
    package.setType(row.type);
    EXPECT_EQ(installer.getChangeKind(&package), row.kind);
    EXPECT_EQ(installer.getChangeDescription(&package), row.description);
  }
}

TEST_F(InstallerTest, PackageActionRunsTheFirstSequenceOfItsNameAndFailsWithItsCode) {
  RecordingInstaller installer(&pk.repository, &manager, marker());
  Sequences seq;
  Package package("demo", "1.0");
  seq.add(&package, sequence("install", "echo first >> " + marker()));
  seq.add(&package, sequence("install", "echo second >> " + marker()));
  seq.add(&package, sequence("remove", "exit 3", " displayname='Cleaning up'"));
  // With two "install" sequences only the first runs; an unknown sequence name runs nothing and
  // does not throw.
  installer.runPackageAction(&package, "install");
  installer.runPackageAction(&package, "nosuch");
  EXPECT_EQ(ran(), "first\n");
  try {
    installer.runPackageRemoveAction(&package);
    ADD_FAILURE() << "no error";
  } catch (const error& e) {
    // The reported code is the raw wait status: "exit 3" gives 3 << 8 = 768. The sequence name and
    // its displayname are appended in parentheses.
    EXPECT_EQ(e.text(), "The installation of the package 'demo' failed with code 768. (remove: Cleaning up)\n");
    EXPECT_EQ(std::vector<int>({e.errorClass, e.reportAgain, e.systemState, e.supportNeed}),
              std::vector<int>({3, 1, 1, 3}));
  }
}

TEST_F(InstallerTest, SystemOnlySkipsStepsAndProductPackages) {
  tree(act("prep", "prep") + act("post", "post"));
  const Package* sys = pk.rpm("sysdep", "2.0-1", 'u');
  const Package* product = pk.rpm("product", "1.0-1", 'b');
  {
    RecordingInstaller installer(&pk.repository, &manager, marker());
    installer.packages = {product, sys};
    // With the system-only flag, prep and post are skipped and the 'b' product package is dropped;
    // only the 'u' package is grouped. The block ends this installer's lifetime before the marker
    // is emptied.
    installer.install(true);
  }
  EXPECT_EQ(ran(), "download\ngroup sysdep\n");
  // With steps always run (the yum back end) the steps and the product packages stay.
  test_support::writeFile(marker(), "");
  RecordingInstaller always(&pk.repository, &manager, marker());
  always.alwaysRunSteps = true;
  always.packages = {product};
  always.install(true);
  EXPECT_EQ(ran(), "download\nprep\ngroup product\npost\n");
}

TEST_F(InstallerTest, GroupFailureRunsTheFailureActionsOnceAndPassesTheErrorOn) {
  tree(act("pkgs", "pkgs-rollback", " stage='rollback'") + act("post", "post"));
  RecordingInstaller installer(&pk.repository, &manager, marker());
  // The first group succeeds, the second throws, and the rollback action must then run exactly
  // once while post never runs.
  installer.failOnGroup = "second";
  installer.packages = {pk.rpm("first", "1-1", 'b'), pk.rpm("second", "1-1", 'b')};
  try {
    installer.install(false);
    ADD_FAILURE() << "installed";
  } catch (const error& e) {
    EXPECT_EQ(e.text(), "group failed\n");
    EXPECT_EQ(e.errorClass, 6);
  }
  // The error that reaches the caller is the group's own, still of class 6, not one raised by the
  // rollback step.
  EXPECT_EQ(ran(), "download\ngroup first\ngroup second\npkgs-rollback\n");
}

TEST_F(InstallerTest, FailingStepsGiveTheirKeys) {
  struct Row {
    const char* actions;
    const char* text;
  } rows[] = {
      {"<action sequence='prep' exec-cmd='exit 1'/>",
       "An error occurred during performing of installation PREP actions (see log for details). Installation was "
       "rolled back."},
      {"<action sequence='post' exec-cmd='exit 1'/>",
       "An error occurred during performing of installation POST actions (see log for details)."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.actions);
    // Clears the previous row's component, since tree() appends rather than replaces.
    manager.topNodes.clear();
    tree(row.actions);
    RecordingInstaller installer(&pk.repository, &manager, marker());
    installer.packages = {pk.rpm("p", "1-1", 'b')};
    try {
      installer.install(false);
      ADD_FAILURE() << "installed";
    } catch (const error& e) {
      // Both steps fail with class 4 and the same flags; only the prep message says the
      // installation was rolled back.
      EXPECT_EQ(e.text(), std::string(row.text) + "\n");
      EXPECT_EQ(std::vector<int>({e.errorClass, e.reportAgain, e.systemState, e.supportNeed}),
                std::vector<int>({4, 0, 2, 2}));
    }
  }
}

// grep -E decides whether a pattern holds a name (an unanchored search).
bool grepHolds(const std::string& pattern, const std::string& name) {
  // Pipes the quoted name to `grep -qE` with the quoted pattern; exit status 0 means the pattern
  // matched somewhere in the name.
  return test_support::runTool("printf '%s\\n' " + shellQuote(name) + " | grep -qE " +
                               shellQuote(pattern))
             .status == 0;
}

TEST_F(InstallerTest, HoldList) {
  // Three installed packages that the rows' lists are checked against. Since rows add to the same
  // repository, each row sees the packages added by earlier rows.
  pk.rpm("held-lib", "2.0-1", 's');
  pk.rpm("plain", "2.0-1", 's');
  pk.rpm("keep", "1.0-1", 's');
  struct Row {
    const char* trace;
    std::function<cpkgs_t(Packages&)> list;
    std::vector<std::string> patterns;
    // A non-empty value is a substring the thrown error's text must contain.
    const char* error;  // "" for none
  } rows[] = {
      {"remover of a held name", [](Packages& p) { return cpkgs_t{p.remover("held-lib")}; }, {"^held"},
       "Unable to remove the package held-lib because you told the system not to do so."},
      {"downgrade", [](Packages& p) { return cpkgs_t{p.rpm("plain", "1.0-1", 'b')}; }, {},
       "plain"},
      {"held, same version", [](Packages& p) { return cpkgs_t{p.rpm("held-lib", "2.0-1", 'b')}; }, {"eld-l"}, ""},
      {"held, other version", [](Packages& p) { return cpkgs_t{p.rpm("held-lib", "3.0-1", 'b')}; }, {"x", "lib$"},
       "Unable to replace the package held-lib-2.0-1.noarch because you told the system not to do so."},
      {"installed packages are passed over",
       [](Packages& p) { return cpkgs_t{p.repository.findInstalledPackage(StringPool::intern("keep"))}; }, {"keep"},
       ""},
      {"bad pattern", [](Packages& p) { return cpkgs_t{p.rpm("new", "1-1", 'b')}; }, {"a(b"}, "a(b"},
  };
  // Reaching the EXPECT_EQ after checkPackageSet means it did not throw, so that row must expect
  // no error. The catch branch checks the converse along with the message.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.trace);
    RecordingInstaller installer(&pk.repository, &manager, marker());
    installer.packages = row.list(pk);
    try {
      // In the "other version" row one of the two patterns matches ("lib$"), which is enough to
      // hold the package. In the "bad pattern" row the unbalanced "a(b" is reported by its text.
      installer.checkPackageSet(row.patterns);
      EXPECT_EQ(std::string(row.error), "");
    } catch (const error& e) {
      EXPECT_NE(std::string(row.error), "");
      EXPECT_NE(e.text().find(row.error), std::string::npos) << e.text();
    }
  }
  // The patterns' meaning is grep -E's.
  for (const auto& [pattern, name] : std::vector<std::pair<std::string, std::string>>{
           {"^held", "held-lib"}, {"eld-l", "held-lib"}, {"lib$", "held-lib"}, {"^lib", "held-lib"},
           {"h.*b", "held-lib"}, {"[0-9]+", "held-lib"}, {"d-l|zz", "held-lib"}}) {
    SCOPED_TRACE(pattern);
    // Each pattern is checked against a removal of held-lib. held is true exactly when
    // checkPackageSet throws, and that must agree with grep -E. For example, "^lib" and "[0-9]+"
    // do not match "held-lib", so the package is not held.
    pk.repository.addRemoverFor(name);
    RecordingInstaller installer(&pk.repository, &manager, marker());
    installer.packages = {pk.remover(name)};
    bool held = false;
    try {
      installer.checkPackageSet({pattern});
    } catch (const error&) {
      held = true;
    }
    EXPECT_EQ(held, grepHolds(pattern, name));
  }
}

TEST_F(InstallerTest, GroupOrder) {
  struct Row {
    const char* trace;
    std::function<cpkgs_t(Packages&)> list;
    bool systemOnly;
    std::vector<std::string> groups;
  } rows[] = {
      {"a chain installs its dependency first",
       [](Packages& p) {
         // The list is given top-first; top needs mid and mid needs low, so the groups come out
         // bottom-up.
         return cpkgs_t{p.rpm("top", "1-1", 'b', {"mid"}), p.rpm("mid", "1-1", 'b', {"low"}), p.rpm("low", "1-1", 'b')};
       },
       false, {"low", "mid", "top"}},
      {"two packages requiring each other go together",
       [](Packages& p) {
         // A requirement cycle becomes one group, given here as "pong ping", while the unrelated
         // package forms its own group.
         return cpkgs_t{p.rpm("ping", "1-1", 'b', {"pong"}), p.rpm("pong", "1-1", 'b', {"ping"}),
                        p.rpm("alone", "1-1", 'b')};
       },
       false, {"pong ping", "alone"}},
      {"twins of one name and version",
       [](Packages& p) {
         RPMPackage* a = p.rpm("twin", "1-1", 'b');
         RPMPackage* b = p.rpm("twin", "1-1", 'b');
         // Same name and version but different arch: the two are kept as two entries, both in one
         // group.
         b->setArch("x86_64");
         return cpkgs_t{a, b};
       },
       false, {"twin twin"}},
      {"a product dependency left out by the system-only flag is installed before what needs it",
       [](Packages& p) {
         // With systemOnly the 'b' package prod would be skipped, but sys requires it, so prod is
         // installed in an earlier group. The unneeded 'b' package is still skipped.
         return cpkgs_t{p.rpm("sys", "1-1", 'u', {"prod"}), p.rpm("prod", "1-1", 'b'), p.rpm("unneeded", "1-1", 'b')};
       },
       true, {"prod", "sys"}},
      {"installed and dummy requirers are left out",
       [](Packages& p) {
         Package* requirer = new Package("want", "1");
         requirer->setType(Package::TYPE_DUMMY);
         requirer->addRequire("x");
         p.owned.emplace_back(requirer);
         // The dummy package requiring x and the installed 's' package form no group; only x is
         // installed.
         return cpkgs_t{requirer, p.rpm("there", "1-1", 's'), p.rpm("x", "1-1", 'b')};
       },
       false, {"x"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.trace);
    // A fresh repository per row, so one row's packages never satisfy another row's requirements.
    Packages local;
    RecordingInstaller installer(&local.repository, &manager, marker());
    installer.packages = row.list(local);
    // Calls the two-argument base method, which orders the list and hands each group to the
    // recording override.
    installer.installPackages(installer.packages, row.systemOnly);
    EXPECT_EQ(installer.groups, row.groups);
  }
}

TEST_F(InstallerTest, UpdateSystemRepositoryReplacesOlderAndObsoleted) {
  pk.rpm("app", "1.0-1", 's');
  pk.rpm("app", "0.9-1", 's');
  pk.rpm("legacy", "1-1", 's');
  RPMPackage* app = pk.rpm("app", "2.0-1", 'b');
  app->addObsolete("legacy");
  // Set on the repository before the update, ahead of the obsoletes handling that removes
  // "legacy".
  pk.repository.obsoletesStale = true;
  RecordingInstaller installer(&pk.repository, &manager, marker());
  installer.updateSystemRepository({app});
  std::vector<std::string> installed;
  for (Package* p : pk.repository.getPackages()) {
    std::ostringstream text;
    p->print(text);
    // Each entry is the type character followed by the printed package. After the update the new
    // app is listed with type 's', though it was created as 'b'.
    installed.push_back(std::string(1, static_cast<char>(p->getType())) + " " + text.str());
  }
  // Both older app versions and the obsoleted legacy are gone; only app 2.0-1 remains, and it is
  // the same object as `app`.
  EXPECT_EQ(installed, std::vector<std::string>{"s app-2.0-1.noarch"});
  EXPECT_EQ(pk.repository.findInstalledPackage(StringPool::intern("legacy")), nullptr);
  EXPECT_EQ(pk.repository.findInstalledPackage(StringPool::intern("app")), app);
}

// A stand-in "rpm" first on PATH: one "arg:" line per argument and "---"
// per call; it fails the "--test" call when the file "fail-test" exists.
class RpmCommandTest : public InstallerTest {
 protected:
  void SetUp() override {
    InstallerTest::SetUp();
    std::filesystem::create_directories(dir.file("bin"));
    test_support::writeFile(dir.file("bin/rpm"),
                            "#!/bin/sh\nfor a in \"$@\"; do printf 'arg:%s\\n' \"$a\" >> '" + dir.file("calls") +
                                "'; done\necho --- >> '" + dir.file("calls") +
                                "'\necho \"rpm says $1\"\nfor a in \"$@\"; do [ \"$a\" = --test ] && [ -e '" +
                                dir.file("fail-test") + "' ] && exit 1; done\nexit 0\n");
    ::chmod(dir.file("bin/rpm").c_str(), 0755);
    path = std::getenv("PATH");
    ::setenv("PATH", (dir.file("bin") + ":" + path).c_str(), 1);
  }
  void TearDown() override {
    ::setenv("PATH", path.c_str(), 1);
    InstallerTest::TearDown();
  }
  std::string calls() { return test_support::readFile(dir.file("calls")); }
  std::string path;
};

TEST_F(RpmCommandTest, CommandLines) {
  RecordingInstaller installer(&pk.repository, &manager, marker());
  RPMPackage* a = pk.rpm("a", "1-1", 'b');
  RPMPackage* b = pk.rpm("b", "1-1", 'b');
  // The file name holds a space, both quote kinds, and `$( )` and backquote substitutions that
  // would create files X and Y if a shell expanded them.
  const std::string evil = dir.file("we ird'\"$(touch " + dir.file("X") + ")`touch " + dir.file("Y") + "`.rpm");
  b->setFileName(evil);
  installer.Installer::installPackages(cpkgs_t{a, b});
  // Each install makes a "--test" dry run, then the real call with the same arguments. The odd
  // file name arrives as one unchanged argument, and neither X nor Y exists afterwards.
  EXPECT_EQ(calls(), "arg:-U\narg:--test\narg:/pkgs/a-1-1.noarch.rpm\narg:" + evil + "\n---\n"
                     "arg:-U\narg:/pkgs/a-1-1.noarch.rpm\narg:" + evil + "\n---\n");
  EXPECT_FALSE(std::filesystem::exists(dir.file("X")));
  EXPECT_FALSE(std::filesystem::exists(dir.file("Y")));

  test_support::writeFile(dir.file("calls"), "");
  // Debug mode adds "-v" to the erase command; the flag is reset at once so later calls see the
  // default.
  Options::get().debug = true;
  pk.rpm("gone", "1-1", 's');
  installer.Installer::installPackages(cpkgs_t{pk.remover("gone")});
  Options::get().debug = false;
  EXPECT_EQ(calls(), "arg:-e\narg:--allmatches\narg:-v\narg:--test\narg:gone\n---\n"
                     "arg:-e\narg:--allmatches\narg:-v\narg:gone\n---\n");

  test_support::writeFile(dir.file("calls"), "");
  // Both packages count as kernel packages: k1 by its name, k2 because it provides "kernel". Such
  // packages are installed with "-i" rather than "-U".
  RPMPackage* k1 = pk.rpm("kernel", "5.1-1", 'u');
  RPMPackage* k2 = pk.rpm("kernel-core", "5.1-1", 'u', {}, {"kernel"});
  installer.Installer::installPackages(cpkgs_t{k1, k2});
  EXPECT_EQ(calls(), "arg:-i\narg:--test\narg:/pkgs/kernel-5.1-1.noarch.rpm\narg:/pkgs/kernel-core-5.1-1.noarch.rpm\n---\n"
                     "arg:-i\narg:/pkgs/kernel-5.1-1.noarch.rpm\narg:/pkgs/kernel-core-5.1-1.noarch.rpm\n---\n");
  test_support::writeFile(dir.file("calls"), "");
  try {
    // Mixing a kernel package with another package is refused with class 5 before rpm is ever
    // called, so no calls are recorded.
    installer.Installer::installPackages(cpkgs_t{k1, a});
    ADD_FAILURE() << "installed";
  } catch (const error& e) {
    EXPECT_EQ(e.text(), "Unable to install the kernel package.\n");
    EXPECT_EQ(e.errorClass, 5);
  }
  EXPECT_EQ(calls(), "");
}

TEST_F(RpmCommandTest, FailedTestRunStopsWithTheCommandInTheReport) {
  RecordingInstaller installer(&pk.repository, &manager, marker());
  test_support::writeFile(dir.file("fail-test"), "");
  ReportError::bufferText();
  try {
    installer.Installer::installPackages(cpkgs_t{pk.rpm("a", "1-1", 'b')});
    ADD_FAILURE() << "installed";
  } catch (const error& e) {
    EXPECT_EQ(e.text(), "Installation will not continue\n");
    EXPECT_EQ(std::vector<int>({e.errorClass, e.reportAgain, e.systemState, e.supportNeed}),
              std::vector<int>({5, 1, 2, 3}));
  }
  const std::string report = ReportError::bufferText();
  EXPECT_NE(report.find("Rpm failed to install packages:\nError: Installation will not continue\n"
                        "Command line: rpm -U  --test '/pkgs/a-1-1.noarch.rpm' \nReturn code: 1\n"
                        "Output:\nrpm says -U\n"),
            std::string::npos)
      << report;
  // Only the failed "--test" call was made.
  EXPECT_EQ(calls(), "arg:-U\narg:--test\narg:/pkgs/a-1-1.noarch.rpm\n---\n");
}


// The rpm back end's resolution over a small tree: "web" is being upgraded,
// "mail" installed anew and needs an update package.
class ResolveTest : public InstallerTest {
 protected:
  // Two top components: web is UPGRADABLE, with 1.0-1 installed and 2.0-1 offered. mail is
  // NOT_INSTALLED and requires libmail, a 'u' package that reaches the result only through
  // resolution.
  void SetUp() override {
    InstallerTest::SetUp();
    Options::get().disableMajorUpdates = false;
    BuildPtr build = treefixture::makeBuild("korvu");
    pk.rpm("web", "1.0-1", 's');
    web2 = pk.rpm("web", "2.0-1", 'b');
    // The sizes are in bytes: 10240 is exactly 10 KB, and 2047 is just under 2 KB.
    web2->setSize("10240");
    mail = pk.rpm("mail", "1.0-1", 'b', {"libmail"});
    libmail = pk.rpm("libmail", "1.0-1", 'u');
    libmail->setSize("2047");
    KwComponentPtr web = treefixture::makeComponent(build, "web", KwComponent::UPGRADABLE, REQ_INSTALL);
    web->packages = {web2};
    KwComponentPtr mailer = treefixture::makeComponent(build, "mail", KwComponent::NOT_INSTALLED, REQ_INSTALL);
    mailer->packages = {mail};
    manager.topNodes = {web, mailer};
  }
  void TearDown() override {
    Options::get().disableMajorUpdates = false;
    InstallerTest::TearDown();
  }
  RPMPackage *web2 = nullptr, *mail = nullptr, *libmail = nullptr;
};

TEST_F(ResolveTest, ResolvesDemotesAndCountsTheDownload) {
  InstallRPM installer(&pk.repository, &manager, nullptr);
  // The result's order is not fixed, so it is sorted by name before comparing.
  cpkgs_t list = installer.resolve();
  std::sort(list.begin(), list.end(), [](const Package* a, const Package* b) {
    return std::string(a->getName()) < b->getName();
  });
  EXPECT_EQ(names(list), "libmail mail web");
  // The product package of the component that is not being upgraded reaches the resolver as third-party.
  EXPECT_EQ(mail->getType(), Package::TYPE_THIRDPARTY);
  EXPECT_EQ(web2->getType(), Package::TYPE_BUILD);
  // 10240 + 2047 bytes gives 10 + 1 KB, so the remainder is dropped whether division by 1024 is
  // done per package or on the sum.
  EXPECT_EQ(installer.downloadSizeKb, 10u + 1u);
  // A second resolve() on the same installer throws.
  EXPECT_THROW(installer.resolve(), error);
}

TEST_F(ResolveTest, DisabledMajorUpdatesTakeTheSelectionAsItIs) {
  Options::get().disableMajorUpdates = true;
  InstallRPM installer(&pk.repository, &manager, nullptr);
  // The selection comes back in component order, with mail still of build type. No bootstrapper
  // packages are added and no download is counted, so libmail is never pulled in.
  EXPECT_EQ(names(installer.resolve()), "web mail");
  EXPECT_EQ(mail->getType(), Package::TYPE_BUILD);
  EXPECT_TRUE(installer.bootstrapperPackages.empty());
  EXPECT_EQ(installer.downloadSizeKb, 0u);
}

TEST_F(ResolveTest, DependencyFailureCarriesTheReport) {
  mail->addRequire("nowhere-to-be-found");
  InstallRPM installer(&pk.repository, &manager, nullptr);
  try {
    installer.resolve();
    ADD_FAILURE() << "resolved";
  } catch (const error& e) {
    EXPECT_EQ(e.errorClass, 5);
    // The error carries flag 0 and the dependency report lines, the first naming the unresolvable
    // requirement. The same line appears in the buffered report under the "Dependency report:"
    // heading.
    EXPECT_EQ(e.flags.count(0), 1u);
    ASSERT_FALSE(e.lines.empty());
    EXPECT_NE(e.lines.front().find("nowhere-to-be-found"), std::string::npos) << e.lines.front();
    EXPECT_NE(ReportError::bufferText().find("Rpm failed to resolve packages:\nDependency report:\n" +
                                             e.lines.front()),
              std::string::npos);
  }
}

TEST_F(InstallerTest, KernelPackagesThatAreInstalledDoNotCount) {
  RecordingInstaller installer(&pk.repository, &manager, marker());
  // An installed ('s') kernel package in the list does not make hasKernelPackages true; adding a
  // 'u' kernel package does.
  installer.packages = {pk.rpm("kernel", "5.1-1", 's'), pk.rpm("tool", "1-1", 'b')};
  EXPECT_FALSE(installer.hasKernelPackages());
  installer.packages.push_back(pk.rpm("kernel", "5.2-1", 'u'));
  EXPECT_TRUE(installer.hasKernelPackages());
}

}  // namespace
