// The wizard's page flow over the catalogue fixture of tests/data/wizard/:
// a scripted dialog factory answers each page from a queue (and records what
// it made and for which objects), a recording configurator and installer
// stand in for the package manager.  Runs in private namespaces: the host
// name "nosuch.invalid" fails the host-name check, /root and /var are
// tmpfs (settings, patch records, status), /tmp is private.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <chrono>
#include <vector>

#include "catalogue/BuildManager.h"
#include "catalogue/CatalogueFixture.h"
#include "components/ComponentManager.h"
#include "components/KwComponent.h"
#include "driver/InteractiveRun.h"
#include "driver/Options.h"
#include "foundation/error.h"
#include "foundation/fileops.h"
#include "install/Installer.h"
#include "messages/Messages.h"
#include "packages/Repository.h"
#include "progress/Feedback.h"
#include "progress/ReportError.h"
#include "progress/StatusShm.h"
#include "progress/StatusShmData.h"
#include "report/TimeReport.h"
#include "support/IsolatedMain.h"
#include "support/PackageRecords.h"
#include "support/TestSupport.h"
#include "sysconf/SystemSpecificConfigurator.h"
#include "textui/DlgAdvSettings.h"
#include "textui/DlgComponents.h"
#include "textui/DlgDiskSpace.h"
#include "textui/DlgHello.h"
#include "textui/DlgInstTypes.h"
#include "textui/DlgMaker.h"
#include "textui/DlgMessage.h"
#include "textui/DlgOptions.h"
#include "textui/DlgPackages.h"
#include "textui/DlgPrompt.h"
#include "textui/DlgReleases.h"
#include "textui/DlgYesNo.h"

namespace {

using test_support::TempDir;

// Looks up a message text by key, so expectations follow the message catalogue rather than copies
// of its wording.
std::string msg(const char* key) { return Messages::getMessage(key); }

// One scripted answer: the page kind it expects, the answer, what the page
// does to the run's objects first, and a text the question must hold.
struct Answer {
  // Compared with the kind the Scripted page was made with; a mismatch ends the run with a
  // failure.
  std::string kind;
  DialogResult result;
  // May be null. When set, it runs on the page before the result is returned, so the wizard reads
  // the page's state as if a user had changed it.
  std::function<void(Dialog&)> act;
  // An empty text means the question is not checked.
  std::string textHas;
};

Answer on(const std::string& kind, DialogResult result, std::function<void(Dialog&)> act = nullptr) {
  return Answer{kind, result, std::move(act), ""};
}
Answer asked(const std::string& kind, const std::string& textHas, DialogResult result) {
  return Answer{kind, result, nullptr, textHas};
}

// Declared ahead because Scripted<Model>::run calls ScriptedMaker::next. That is why run's body is
// defined after the class, further down.
class ScriptedMaker;

// A page model whose run takes the next scripted answer.
template <class Model>
class Scripted : public Model {
 public:
  // The remaining arguments go to the real page model, so the fields the wizard reads from the
  // page are the real ones. Only run() is replaced.
  template <class... Args>
  Scripted(ScriptedMaker* maker, std::string kind, std::string text, Args&&... args)
      : Model(std::forward<Args>(args)...), maker_(maker), kind_(std::move(kind)), text_(std::move(text)) {}
  DialogResult run() override;

 private:
  ScriptedMaker* maker_;
  std::string kind_;
  std::string text_;
};

class ScriptedMaker : public DlgMaker {
 public:
  // Records the kind in shown before any check, so even a mismatched page appears there. An
  // exhausted script or a wrong kind adds a failure and returns DIALOG_QUIT, which ends the wizard
  // instead of leaving it waiting for input.
  DialogResult next(const std::string& kind, const std::string& text, Dialog& dialog) {
    shown.push_back(kind);
    if (script.empty()) {
      ADD_FAILURE() << "no answer left for " << kind << " " << text;
      return DIALOG_QUIT;
    }
    Answer answer = script.front();
    script.pop_front();
    if (answer.kind != kind) {
      ADD_FAILURE() << "the script expects " << answer.kind << ", the wizard shows " << kind << " " << text;
      return DIALOG_QUIT;
    }
    if (!answer.textHas.empty()) {
      EXPECT_NE(text.find(answer.textHas), std::string::npos) << text;
    }
    if (answer.act) answer.act(dialog);
    return answer.result;
  }

  // Each factory counts its page in makes, while next() counts each showing in shown. Comparing
  // the two tells a reused page from a rebuilt one, for example one insttypes page made but never
  // shown.
  DlgHello* makeHello() override { return made("hello", new Scripted<DlgHello>(this, "hello", "")); }
  DlgAdvSettings* makeAdvSettings(const std::string& source, const std::string& target,
                                  const Downloader::Proxy& proxy) override {
    return made("settings", new Scripted<DlgAdvSettings>(this, "settings", "", source, target, proxy));
  }
  DlgReleases* makeReleases(BuildManager& catalogue, Repository& repository) override {
    return made("releases", new Scripted<DlgReleases>(this, "releases", "", &catalogue, &repository));
  }
  DlgInstTypes* makeInstTypes(ComponentManager& manager) override {
    // The tree's address is kept so tests can check whether two pages got the same tree object.
    trees["insttypes"].push_back(&manager);
    return made("insttypes", new Scripted<DlgInstTypes>(this, "insttypes", "", &manager));
  }
  DlgComponents* makeComponents(ComponentManager& manager, BuildManager&) override {
    trees["components"].push_back(&manager);
    return made("components", new Scripted<DlgComponents>(this, "components", "", &manager));
  }
  DlgOptions* makeOptions(ParamManager& params, Repository&) override {
    trees["options"].push_back(&params);
    return made("options", new Scripted<DlgOptions>(this, "options", "", &params));
  }
  DlgPackages* makePackages(const cpkgs_t& packages, Repository& repository, int32_t kernel) override {
    return made("packages", new Scripted<DlgPackages>(this, "packages", "", packages, &repository, kernel));
  }
  DlgDiskSpace* makeDiskSpace(const std::map<std::string, uint64_t>& requirements) override {
    return made("disk", new Scripted<DlgDiskSpace>(this, "disk", "", requirements));
  }
  DlgYesNo* makeYesNoDefaultYes(const std::string& question) override {
    // The question is both the text checked by the script and the page model's own argument.
    return made("yesno", new Scripted<DlgYesNo>(this, "yesno", question, question, true));
  }
  DlgYesNo* makeYesNoDefaultNo(const std::string& question) override {
    return made("yesno", new Scripted<DlgYesNo>(this, "yesno", question, question, false));
  }
  DlgMessage* makeMessage(const std::string& text) override {
    return made("message", new Scripted<DlgMessage>(this, "message", text, text));
  }
  DlgPrompt* makePrompt(const std::string& question, const std::string& answer) override {
    return made("prompt", new Scripted<DlgPrompt>(this, "prompt", question, question, answer));
  }

  // Consumed front to back by next(); run() fills it from each test's script.
  std::deque<Answer> script;
  std::vector<std::string> shown;
  std::map<std::string, int> makes;
  // Keyed by page kind. The pointers are only compared, never dereferenced.
  std::map<std::string, std::vector<const void*>> trees;

 private:
  template <class T>
  T* made(const std::string& kind, T* dialog) {
    ++makes[kind];
    return dialog;
  }
};

template <class Model>
DialogResult Scripted<Model>::run() {
  return maker_->next(kind_, text_, *this);
}

// What the stand-ins of the package manager saw, in order.
struct Record {
  // Entries "configure#N", "restore#N", "resolve" and "install", in the order the wizard called
  // them.
  std::vector<std::string> events;
  std::vector<const void*> sources;  // the source manager given to each configurator
  std::string warning;               // the configurator's check message
  std::vector<std::string> plan;     // names of the resolved list
  std::vector<std::string> removals; // names a remover of the list takes away
  // When true, the installer factory returns nullptr.
  bool noInstaller = false;
};

class RecordingConfigurator : public SystemSpecificConfigurator {
 public:
  // N counts the configurators made so far in this fixture, including this one. The counter comes
  // from record.sources, which no test clears, so a second run in the same test gets "#2".
  RecordingConfigurator(Record& record, int number) : record_(record), name_("#" + std::to_string(number)) {}
  void doReconfigureSystem() override {}
  std::unique_ptr<Installer> createInstaller(ComponentManager*) override { return nullptr; }

 protected:
  const Package* doGetAvailablePackage(const std::string&) override { return nullptr; }
  void doConfigureSystem() override { record_.events.push_back("configure" + name_); }
  // The text is returned as the configuration check's result. A non-empty warning makes the wizard
  // ask the yes/no question in AUserStopSendsNoReportAndMarksTheStatusFailed.
  std::string doCheckConfiguration() override { return record_.warning; }
  void doRestoreSystem() override { record_.events.push_back("restore" + name_); }

 private:
  Record& record_;
  std::string name_;
};

class RecordingInstaller : public Installer {
 public:
  RecordingInstaller(Record& record, Repository* repository, ComponentManager* components,
                     SystemSpecificConfigurator* configurator)
      : Installer(repository, components, configurator), record_(record) {}
  // Builds the list anew on each call. Each plan name becomes the repository's latest package of
  // that name; a missing one fails the expectation and is left out. A remover entry for each
  // removal name is appended after them. An empty plan and no removals give an empty list.
  const cpkgs_t& resolve() override {
    packages.clear();
    for (const std::string& name : record_.plan) {
      Package* p = repository->findLatestPackage(name);
      EXPECT_NE(p, nullptr) << name;
      if (p) packages.push_back(p);
    }
    for (const std::string& name : record_.removals) packages.push_back(repository->addRemoverFor(name));
    record_.events.push_back("resolve");
    return packages;
  }
  void install(bool) override { record_.events.push_back("install"); }

 private:
  Record& record_;
};

// The reference dynamic_cast throws std::bad_cast if the page is not a DlgReleases. Clearing first
// makes the selection exactly the given pairs, whatever the wizard had selected before.
void selectOnly(Dialog& page, const std::vector<std::pair<std::string, std::string>>& releases) {
  BuildManager* catalogue = dynamic_cast<DlgReleases&>(page).buildManager;
  catalogue->unselectAllReleases();
  for (const auto& r : releases) catalogue->selectRelease(r.first, r.second);
}

std::function<void(Dialog&)> releases(std::vector<std::pair<std::string, std::string>> ids) {
  // ids is captured by value, so the action stays valid after releases() returns.
  return [ids](Dialog& page) { selectOnly(page, ids); };
}

std::function<void(Dialog&)> type(const std::string& product, const std::string& name) {
  // chosenType returns an assignable reference, so this sets the product's installation type on
  // the page itself.
  return [product, name](Dialog& page) { dynamic_cast<DlgInstTypes&>(page).chosenType(product) = name; };
}

// An installed package's cache record: it provides its own name and version,
// as the package tools list it.
std::string installedRecord(const std::string& name, const std::string& version) {
  // For example, ("korvu-base", "2.0.0-1") yields an x86_64 record whose provides line is
  // "P:korvu-base = 2.0.0-1\n".
  return test_support::record(name, version, "x86_64", "P:" + name + " = " + version + "\n");
}

// One wizard run over a copy of the fixture that allows error reports.
class WizardFlow : public ::testing::Test {
 protected:
  // Works on a copy of the fixture. sed adds send_feedback='yes' to the <build tag of each of the
  // four builds. Each "name version" line of installed.cache.txt is split at its first space
  // ("korvu-core 1.0.0-1" gives korvu-core and 1.0.0-1), and lines without a space are skipped.
  WizardFlow() {
    catfix::machine();
    test_support::runTool("cp -r " + std::string(KW_TEST_DATA) + "/wizard " + dir.file("catalogue"));
    for (const char* build : {"mail-2.5", "mail-3.0", "korvu-1.0", "korvu-2.0"})
      test_support::runTool("sed -i \"s/^<build /<build send_feedback='yes' /\" " +
                            dir.file(std::string("catalogue/builds/") + build + ".inf3"));
    std::string installed;
    for (const std::string& line : test_support::readLines(dir.file("catalogue/installed.cache.txt"))) {
      const size_t blank = line.find(' ');
      if (blank != std::string::npos) installed += installedRecord(line.substr(0, blank), line.substr(blank + 1));
    }
    test_support::writeFile(dir.file("installed.cache"), installed);

    // Options::get() is one shared object, so every field a test relies on is set here again for
    // each test.
    Options& options = Options::get();
    options.source = dir.file("catalogue/");
    options.target = dir.file("target");
    options.systemPackagesCache = dir.file("installed.cache");
    options.interactionModeGiven = false;
    options.releaseSelectors.clear();
    options.skipCleanup = false;
    options.checkDiskSpace = true;
    options.errorReportEndpoint = dir.file("spool");
    Feedback::baseDirectory = dir.file("vellacore");
    // Feedback is enabled here, unlike in the catalogue pages test, because the tests below check
    // for error reports.
    Feedback::set_enabled(true);
    ReportError::baseDirectory = dir.file("report-bin");
    TimeReport::logDirectory = dir.file("log");
    fileops::create_directory(dir.file("log"));
    // Removed because BackFromReleasesThenForwardSkipsTheHostNameCheck leaves it set, and
    // HostNameCheckDeclinedEndsNormally expects it unset.
    unsetenv("KORVU_DISABLE_HOSTNAME_CHECKING");
    test_support::runTool("rm -rf /tmp/kitwright_system_packages.cache");
    // The shared status is only touched inside the private namespaces. Elsewhere SetUp skips the
    // test anyway.
    if (test_support::inPrivateNamespace()) {
      StatusShm shm;
      shm.data()->finished = 0;
      shm.data()->failed = 0;
    }

    // The wizard gets a new configurator from this factory. Each one is numbered by how many
    // source managers have been recorded, so the tests can tell a rebuilt configuration from a
    // reused one.
    parts.configurator = [this](Repository*, const std::string&, ComponentManager*, SourceManager* sources) {
      record.sources.push_back(sources);
      return std::unique_ptr<SystemSpecificConfigurator>(
          new RecordingConfigurator(record, static_cast<int>(record.sources.size())));
    };
    parts.installer = [this](Repository* repository, ComponentManager* components,
                             SystemSpecificConfigurator* configurator, SourceManager*) {
      return record.noInstaller ? nullptr
                                : std::unique_ptr<Installer>(
                                      new RecordingInstaller(record, repository, components, configurator));
    };
  }
  void SetUp() override {
    // gtest builds the fixture before SetUp, so the constructor's copying still runs when the test
    // is skipped.
    if (!test_support::inPrivateNamespace()) GTEST_SKIP() << "needs root for private namespaces";
  }

  // Runs the wizard; the error that left it, if any.
  std::unique_ptr<error> run(std::vector<Answer> script) {
    // makes, shown and trees are not reset here, so a second run in one test adds to the first
    // unless the test clears them.
    maker.script.assign(script.begin(), script.end());
    std::unique_ptr<error> left;
    try {
      driver::work_interactive(maker, parts);
    } catch (const error& e) {
      left.reset(new error(e));
    }
    // gtest only evaluates the streamed message when the check fails, so front() is never called
    // on an empty script.
    EXPECT_TRUE(maker.script.empty()) << maker.script.size() << " answers left, next " << maker.script.front().kind;
    return left;
  }
  // Returns its argument unchanged; it only spells out expected page sequences.
  std::vector<std::string> shown(std::vector<std::string> kinds) { return kinds; }
  static bool statusFailed() {
    StatusShm shm;
    return shm.data()->failed != 0;
  }

  TempDir dir;
  ScriptedMaker maker;
  Record record;
  driver::WizardParts parts;
};

// The start of every run past the welcome page: the host-name check fails
// here and the user goes on.
std::vector<Answer> pastWelcome(std::vector<Answer> rest) {
  // The host-name check fails because of the host name set by wizardIsolation().
  std::vector<Answer> script = {on("hello", DIALOG_FORWARD), asked("yesno", msg("hostname_check_failed"), DIALOG_YES)};
  script.insert(script.end(), rest.begin(), rest.end());
  return script;
}

TEST_F(WizardFlow, QuitOnTheWelcomePageBuildsNothing) {
  EXPECT_EQ(run({on("hello", DIALOG_QUIT)}), nullptr);
  // Only the welcome page was made, and no configurator ran.
  EXPECT_EQ(maker.makes, (std::map<std::string, int>{{"hello", 1}}));
  EXPECT_TRUE(record.events.empty());
}

TEST_F(WizardFlow, HostNameCheckDeclinedEndsNormally) {
  EXPECT_EQ(run({on("hello", DIALOG_FORWARD), asked("yesno", msg("question_continue"), DIALOG_NO)}), nullptr);
  // Declining leaves the host-name variable unset, and the releases page is never built.
  EXPECT_EQ(std::getenv("KORVU_DISABLE_HOSTNAME_CHECKING"), nullptr);
  EXPECT_EQ(maker.makes.count("releases"), 0u);
}

TEST_F(WizardFlow, TheInteractionModeOptionStartsPastTheWelcomePage) {
  // Without releases: the releases page first.  With them (the program
  // restarted after a self-upgrade): the builds are loaded at once.
  Options::get().interactionModeGiven = true;
  EXPECT_EQ(run({on("releases", DIALOG_QUIT)}), nullptr);
  EXPECT_EQ(maker.shown, shown({"releases"}));

  maker.shown.clear();
  Options::ReleaseSelector selector;
  selector.productId = "mail";
  selector.kind = Options::RS_ID;
  selector.releaseId = "mail-2.5";
  Options::get().releaseSelectors = {selector};
  // Both the ASSERT_EQ and the EXPECT_EQ check the tree loaded at once from the selector: its only
  // choice is the product "mail". A failed ASSERT_EQ only returns from the lambda, and the run
  // goes on with DIALOG_BACK.
  EXPECT_EQ(run({on("insttypes", DIALOG_BACK, [](Dialog& page) {
                   const auto& choices = dynamic_cast<DlgInstTypes&>(page).choices;
                   ASSERT_EQ(choices.size(), 1u);
                   EXPECT_EQ(choices[0].first, "mail");
                 }),
                 on("releases", DIALOG_QUIT)}),
            nullptr);
  EXPECT_EQ(maker.shown, shown({"insttypes", "releases"}));
  EXPECT_EQ(maker.makes["hello"], 0);
  Options::get().interactionModeGiven = false;
  Options::get().releaseSelectors.clear();
}

TEST_F(WizardFlow, BackFromReleasesThenForwardSkipsTheHostNameCheck) {
  EXPECT_EQ(run(pastWelcome({on("releases", DIALOG_BACK), on("hello", DIALOG_FORWARD), on("releases", DIALOG_QUIT)})),
            nullptr);
  // The second pass over the welcome page shows no yes/no question, and the variable is set to
  // "1".
  EXPECT_EQ(maker.shown, shown({"hello", "yesno", "releases", "hello", "releases"}));
  ASSERT_NE(std::getenv("KORVU_DISABLE_HOSTNAME_CHECKING"), nullptr);
  EXPECT_STREQ(std::getenv("KORVU_DISABLE_HOSTNAME_CHECKING"), "1");
  // One welcome page object serves both passes.
  EXPECT_EQ(maker.makes["hello"], 1);
}

TEST_F(WizardFlow, UnchangedReleasesReuseTheTree) {
  EXPECT_EQ(run(pastWelcome({
                on("releases", DIALOG_FORWARD, releases({{"mail", "mail-2.5"}})),
                on("insttypes", DIALOG_FORWARD, type("mail", "Custom")),
                on("components", DIALOG_BACK),
                on("insttypes", DIALOG_BACK),
                on("releases", DIALOG_FORWARD),
                on("insttypes", DIALOG_FORWARD),
                on("components", DIALOG_QUIT),
            })),
            nullptr);
  // Returning to the same release reuses the configuration: one configure, one restore. The
  // insttypes page is built once, and both components pages get the insttypes tree.
  EXPECT_EQ(record.events, (std::vector<std::string>{"configure#1", "restore#1"}));
  EXPECT_EQ(maker.makes["insttypes"], 1);
  ASSERT_EQ(maker.trees["components"].size(), 2u);
  EXPECT_EQ(maker.trees["components"][0], maker.trees["components"][1]);
  EXPECT_EQ(maker.trees["components"][0], maker.trees["insttypes"][0]);
}

TEST_F(WizardFlow, AChangedReleaseRebuildsAfterTheOldConfigurationIsGivenBack) {
  EXPECT_EQ(run(pastWelcome({
                on("releases", DIALOG_FORWARD, releases({{"mail", "mail-2.5"}})),
                on("insttypes", DIALOG_BACK),
                on("releases", DIALOG_FORWARD, releases({{"mail", "mail-2.5"}, {"korvu", "korvu-1.0"}})),
                on("insttypes", DIALOG_FORWARD),
                on("components", DIALOG_QUIT),
            })),
            nullptr);
  // The old configuration is restored before the second one is configured. The second one gets a
  // different source manager, and the insttypes page gets a new tree.
  EXPECT_EQ(record.events,
            (std::vector<std::string>{"configure#1", "restore#1", "configure#2", "restore#2"}));
  ASSERT_EQ(record.sources.size(), 2u);
  EXPECT_NE(record.sources[0], record.sources[1]);
  ASSERT_EQ(maker.trees["insttypes"].size(), 2u);
  EXPECT_NE(maker.trees["insttypes"][0], maker.trees["insttypes"][1]);
}

TEST_F(WizardFlow, NoInstallationTypesSkipsThatPage) {
  // The installed release: no types to choose; its product is neither
  // updated nor upgraded, so the components page offers it.
  std::set<std::string> offered;
  EXPECT_EQ(run(pastWelcome({
                on("releases", DIALOG_FORWARD, releases({{"korvu", "korvu-1.0"}})),
                on("components", DIALOG_QUIT,
                   [&](Dialog& page) { offered = dynamic_cast<DlgComponents&>(page).productIds; }),
            })),
            nullptr);
  EXPECT_EQ(offered, (std::set<std::string>{"korvu"}));
  // The page is built for the installed Korvu 1.0 but never shown.
  EXPECT_EQ(maker.makes["insttypes"], 1);
  EXPECT_EQ(std::count(maker.shown.begin(), maker.shown.end(), "insttypes"), 0);
}

TEST_F(WizardFlow, BackOnSettingsAndOnThePackageListThenTheInstallation) {
  record.plan = {"mail-gate"};
  // The cache path is a non-empty directory here.
  fileops::create_directory("/tmp/kitwright_system_packages.cache");
  test_support::writeFile("/tmp/kitwright_system_packages.cache/keeps-it", "x");
  EXPECT_EQ(run(pastWelcome({
                on("releases", DIALOG_FORWARD, releases({{"mail", "mail-2.5"}})),
                on("insttypes", DIALOG_FORWARD, type("mail", "Custom")),
                on("components", DIALOG_FORWARD),
                on("options", DIALOG_BACK),     // disk space, prepared, passes forward
                on("options", DIALOG_FORWARD),
                on("packages", DIALOG_BACK),    // the components page again
                on("components", DIALOG_FORWARD),
                on("options", DIALOG_FORWARD),
                on("packages", DIALOG_FORWARD),
            })),
            nullptr);
  // Each page is passed twice, yet there is one resolve and one install. The disk page was made
  // once and the components page built once.
  EXPECT_EQ(record.events, (std::vector<std::string>{"configure#1", "resolve", "install", "restore#1"}));
  EXPECT_EQ(maker.makes["disk"], 1);
  EXPECT_EQ(maker.makes["components"], 1);
  // A completed installation: one action record of status 1; a cache that
  // cannot be removed does not fail it.
  const std::string actions = test_support::readFile(dir.file("log/kw_action_time.xml"));
  EXPECT_NE(actions.find("status=\"success\""), std::string::npos) << actions;
  EXPECT_EQ(actions.find("status=\"failed\""), std::string::npos) << actions;
  EXPECT_FALSE(statusFailed());
}

TEST_F(WizardFlow, ACompletedInstallationRemovesTheCacheFile) {
  record.plan = {"mail-gate"};
  test_support::writeFile("/tmp/kitwright_system_packages.cache", "cache");
  EXPECT_EQ(run(pastWelcome({
                on("releases", DIALOG_FORWARD, releases({{"mail", "mail-2.5"}})),
                on("insttypes", DIALOG_FORWARD),
                on("options", DIALOG_FORWARD),
                on("packages", DIALOG_FORWARD),
            })),
            nullptr);
  // The completed run removes the cache file.
  EXPECT_FALSE(fileops::exists("/tmp/kitwright_system_packages.cache"));
  // Gone already: a second completed run is no failure either.
  record.events.clear();
  maker.shown.clear();
  EXPECT_EQ(run(pastWelcome({
                on("releases", DIALOG_FORWARD, releases({{"mail", "mail-2.5"}})),
                on("insttypes", DIALOG_FORWARD),
                on("options", DIALOG_FORWARD),
                on("packages", DIALOG_FORWARD),
            })),
            nullptr);
  EXPECT_EQ(record.events, (std::vector<std::string>{"configure#2", "resolve", "install", "restore#2"}));
}

TEST_F(WizardFlow, AnEmptyPackageListAppliesPatchesOnly) {
  // With no plan, resolve() returns an empty list.
  test_support::writeFile("/tmp/kitwright_system_packages.cache", "cache");
  test_support::CaptureStderr console;
  EXPECT_EQ(run(pastWelcome({
                on("releases", DIALOG_FORWARD, releases({{"mail", "mail-2.5"}})),
                on("insttypes", DIALOG_FORWARD),
            })),
            nullptr);
  EXPECT_NE(console.text().find(msg("components_allready_installed")), std::string::npos);
  // No install, and none of the disk, settings or package pages are built. The cache file is kept.
  EXPECT_EQ(record.events, (std::vector<std::string>{"configure#1", "resolve", "restore#1"}));
  for (const char* page : {"disk", "options", "packages"}) EXPECT_EQ(maker.makes.count(page), 0u) << page;
  EXPECT_TRUE(fileops::exists("/tmp/kitwright_system_packages.cache"));
}

TEST_F(WizardFlow, AUserStopSendsNoReportAndMarksTheStatusFailed) {
  // Returned by the configurator's check, and expected as the text of the yes/no question.
  record.warning = "The package manager has no source of this release.";
  std::unique_ptr<error> left = run(pastWelcome({
      on("releases", DIALOG_FORWARD, releases({{"mail", "mail-2.5"}})),
      asked("yesno", record.warning, DIALOG_NO),
  }));
  ASSERT_NE(left, nullptr);
  // "No" ends the run with a repository-class error flagged as an expected end. No report utility
  // is installed, but the status is marked failed and the configuration is restored last.
  EXPECT_EQ(left->errorClass, error::CLASS_REPOSITORY);
  EXPECT_EQ(left->flags.count(error::FLAG_EXPECTED_END), 1u);
  EXPECT_NE(left->text().find(msg("err_stopped_by_user")), std::string::npos);
  EXPECT_FALSE(fileops::exists(ReportError::utilityPath()));
  EXPECT_TRUE(statusFailed());
  EXPECT_EQ(record.events.back(), "restore#1");
}

TEST_F(WizardFlow, AFailedExaminationAsksAndNoStopsTheRun) {
  // Mail Gate 2.5 with a pre-installation check that fails.
  test_support::runTool("mkdir -p " + dir.file("catalogue/builds/checks"));
  // Adds a pre-installation examine entry to Mail Gate 2.5, pointing at a script that prints to
  // stderr and exits 1.
  test_support::writeFile(dir.file("catalogue/builds/checks/full.sh"), "#!/bin/sh\necho 'the disk is full' >&2\nexit 1\n");
  test_support::runTool("sed -i 's|</build>|<examine scope=\"pre_install\" name=\"Space check\" "
                        "script=\"checks/full.sh\"/></build>|' " + dir.file("catalogue/builds/mail-2.5.inf3"));
  // The expected question is the unpassed message, the check's name, then its stderr indented by
  // two spaces.
  const std::string question = msg("examine_unpassed") + "\nSpace check\n  the disk is full\n";
  record.plan = {"mail-gate"};
  // Yes goes on to the settings.
  EXPECT_EQ(run(pastWelcome({
                on("releases", DIALOG_FORWARD, releases({{"mail", "mail-2.5"}})),
                on("insttypes", DIALOG_FORWARD),
                asked("yesno", question, DIALOG_YES),
                on("options", DIALOG_QUIT),
            })),
            nullptr);
  // No: the user's stop, after the examination's own report.
  std::unique_ptr<error> left = run(pastWelcome({
      on("releases", DIALOG_FORWARD, releases({{"mail", "mail-2.5"}})),
      on("insttypes", DIALOG_FORWARD),
      asked("yesno", question, DIALOG_NO),
  }));
  ASSERT_NE(left, nullptr);
  // "No" gives a system-class error flagged as an expected end, with the stop message followed by
  // the examination's.
  EXPECT_EQ(left->errorClass, error::CLASS_SYSTEM);
  EXPECT_EQ(left->flags.count(error::FLAG_EXPECTED_END), 1u);
  EXPECT_NE(left->text().find(msg("err_stopped_by_user") + msg("err_examine_stopped")), std::string::npos);
  EXPECT_TRUE(statusFailed());
  // Two examination reports (one per answer), none of the stop.
  std::vector<std::string> reports;
  // Polls the spool up to 100 times, 100 ms apart, for at most about 10 s, until two files are
  // there. Because of the error_code, a missing spool directory gives no entries instead of
  // throwing.
  for (int i = 0; i < 100 && reports.size() < 2; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    reports.clear();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir.file("spool"), ec))
      reports.push_back(test_support::readFile(entry.path().string()));
  }
  ASSERT_EQ(reports.size(), 2u);
  // Each report carries the unpassed message, and none carries the stop text.
  for (const std::string& report : reports) {
    EXPECT_NE(report.find(msg("examine_unpassed") + "\n"), std::string::npos) << report;
    EXPECT_EQ(report.find(msg("err_examine_stopped")), std::string::npos) << report;
  }
}

TEST_F(WizardFlow, NoInstallerIsAReportedError) {
  record.noInstaller = true;
  std::unique_ptr<error> left = run(pastWelcome({
      on("releases", DIALOG_FORWARD, releases({{"mail", "mail-2.5"}})),
      on("insttypes", DIALOG_FORWARD),
  }));
  ASSERT_NE(left, nullptr);
  // A missing installer is an internal-class error. The report utility is installed, and the
  // status is marked failed.
  EXPECT_EQ(left->errorClass, error::CLASS_INTERNAL);
  EXPECT_TRUE(fileops::exists(ReportError::utilityPath()));
  EXPECT_TRUE(statusFailed());
}

TEST_F(WizardFlow, ADeclinedRemovalWithoutComponentsPageTravelsBack) {
  // The upgrade offers no components page; its list removes an installed
  // component's package, and the user says no: without a page to go back
  // to, the answer travels back (the releases page) instead of asking again.
  record.removals = {"korvu-base"};
  // The base is installed in the offered version already.
  test_support::writeFile(dir.file("installed.cache"), installedRecord("korvu-core", "1.0.0-1") +
                                                           installedRecord("korvu-base", "2.0.0-1") +
                                                           installedRecord("korvu-monitor", "1.0.0-1"));
  EXPECT_EQ(run(pastWelcome({
                on("releases", DIALOG_FORWARD, releases({{"korvu", "korvu-2.0"}})),
                asked("message", "Back up the panel database", DIALOG_DONE),
                asked("yesno", msg("need_also_remove_message"), DIALOG_NO),
                on("releases", DIALOG_QUIT),
            })),
            nullptr);
  // The components page is built once but never shown.
  EXPECT_EQ(maker.makes.count("components"), 1u);
  EXPECT_EQ(std::count(maker.shown.begin(), maker.shown.end(), "components"), 0);
}

}  // namespace

namespace {

// Full isolation plus a private UTS namespace, so sethostname changes the host name only for the
// test. /root gets a mode-0700 tmpfs and /var a tmpfs.
test_support::Isolation wizardIsolation() {
  test_support::Isolation isolation = test_support::Isolation::full();
  isolation.unshareOptions.push_back("--uts");
  // 14 is the length of "nosuch.invalid". Preparation succeeds only if sethostname returns 0.
  return isolation.withTmpfs("/root", "mode=0700").withTmpfs("/var").preparedBy(
      [] { return ::sethostname("nosuch.invalid", 14) == 0; });
}

}  // namespace

// The tests run in a process under wizardIsolation().
KW_ISOLATED_TEST_MAIN(wizardIsolation());
