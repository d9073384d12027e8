// The wizard of `kitwright` without options on a real terminal: a tmux pane
// runs a scene in the throwaway root (debroot.sh) over the sample catalogue,
// the test answers the pages as a user would, and the scene prints what it
// finds afterwards (exit status, dpkg, the action time record, the APT list,
// the package cache, the error-report attempts in the log).  Each final
// screen is kept in build/textui-artifacts/.

#include <gtest/gtest.h>
#include <unistd.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "messages/Messages.h"
#include "support/TestSupport.h"
#include "textui/TerminalPane.h"

namespace {

using textui_test::count;
using textui_test::Pane;

const std::string kBin = KW_BIN_DIR;
const std::string kSample = kBin + "/../samples/catalogue";
const std::string kArtifacts = kBin + "/../textui-artifacts";

std::string msg(const char* key) { return Messages::getMessage(key); }

// The prompts of the pages.
const std::string kWelcome = "Select an action [F/q]: ";
const std::string kReleases = "[F/b/q/s/1-2]: ";
const std::string kTypes = "[F/b/q/1-3]: ";
const std::string kAction = "Select an action [F/b/q]: ";
const std::string kPackages = "Select an action [F/b/q/s]: ";
const std::string kEnd = "SCENE-END";

// One scene: `prepare` runs first in the root, then the wizard over
// `catalogue`, then the checks, whose KEY=VALUE lines the test reads.
class Scene {
 public:
  Scene(const std::string& name, const std::string& prepare, const std::string& catalogue = kSample)
      : name_(name) {
    const std::string result = dir_.file("result");
    dir_.write("scene.sh",
               "trap : INT\n"
               "echo 'Acquire::Retries \"0\";' >/etc/apt/apt.conf.d/00kwtest\n"
               "r() { echo \"$1\" >>" + result + "; }\n"
               "actions() { xmllint --xpath \"count(//action[@status='$1'])\" "
               "/var/log/korvu/install/kw_action_time.xml 2>/dev/null || echo 0; }\n" +
               prepare +
               "\ns0=$(actions success); f0=$(actions failed)\n"
               "cd /tmp\n" +
               kBin + "/kitwright --source " + catalogue + "/ --no-clear\n"
               "rc=$?\n"
               "echo EXIT=$rc\n"
               "r EXIT=$rc\n"
               "r SUCCESS=$(( $(actions success) - s0 ))\n"
               "r FAILED=$(( $(actions failed) - f0 ))\n"
               "r \"DPKG=$(dpkg-query -W -f='${Status}' korvu-demo-base 2>/dev/null)\"\n"
               "r APTLIST=$(test -e /etc/apt/sources.list.d/50tn_kitwright.list && echo left || echo gone)\n"
               "r CACHE=$(test -e /tmp/kitwright_system_packages.cache && echo left || echo gone)\n"
               "r REPORTS=$(grep -c 'Execute command .*send-error-report' /var/log/korvu/install/kitwright3.log)\n"
               "r \"MARKERS=$(cat /var/lib/korvu-demo/markers 2>/dev/null | tr '\\n' ' ')\"\n"
               "[ -n \"${AFTER:-}\" ] && eval \"$AFTER\"\n"
               "echo " + kEnd + "\n");
    pane_.reset(new Pane(kBin + "/debroot.sh run --bind " + dir_.path() + ":" + dir_.path() + " -- sh " +
                             dir_.file("scene.sh"),
                         "kwwiz"));
  }
  ~Scene() {
    test_support::runTool("mkdir -p " + kArtifacts);
    pane_->keep(kArtifacts + "/wizard_" + name_ + ".txt");
  }
  Pane& pane() { return *pane_; }
  // Waits for the prompt's n-th showing, then types the answer (Enter after it).
  void answer(const std::string& prompt, const std::string& keys, size_t times = 1, int seconds = 30) {
    ASSERT_TRUE(pane_->waitCount(prompt, times, seconds)) << "no " << times << ". '" << prompt << "'";
    pane_->keys((keys.empty() ? "" : textui_test::quote(keys) + " ") + "Enter");
  }
  std::map<std::string, std::string> finish(int seconds = 60) {
    EXPECT_TRUE(pane_->waitCount(kEnd, 1, seconds)) << "the scene did not end";
    std::map<std::string, std::string> values;
    for (const std::string& line : test_support::readLines(dir_.file("result"))) {
      const size_t eq = line.find('=');
      if (eq != std::string::npos) values[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return values;
  }

 private:
  std::string name_;
  test_support::TempDir dir_;
  std::unique_ptr<Pane> pane_;
};

class WizardTerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "the throwaway root needs root";
  }
};

TEST_F(WizardTerminal, TypicalInstallationThroughEveryPage) {
  Scene scene("install", "echo cache >/tmp/kitwright_system_packages.cache");
  scene.answer(kWelcome, "");
  scene.answer(kReleases, "");
  scene.answer("[Y/n]: ", "n");  // no problem reports
  scene.answer(kTypes, "", 1, 60);
  // The disk-space page: the build's 10M for /opt, in megabytes.
  ASSERT_TRUE(scene.pane().waitCount(kAction, 1));
  EXPECT_NE(scene.pane().screen().find("/opt: 10.00 Mb."), std::string::npos) << scene.pane().screen();
  scene.answer(kAction, "");      // disk space
  scene.answer(kAction, "", 2);   // settings: asked one by one
  // The setting's question carries its description and its name.
  ASSERT_TRUE(scene.pane().waitCount("The greeting the demo shows its visitors", 1));
  scene.answer("Greeting [Hello from Korvu demo]: ", "");
  scene.answer("[F/r]: ", "");
  scene.answer(kPackages, "S");
  ASSERT_TRUE(scene.pane().waitCount("Use arrow keys for navigation and 'q' to return to installer", 1));
  scene.pane().keys("q");
  scene.answer(kPackages, "F", 2);
  const auto result = scene.finish(90);
  EXPECT_EQ(result.at("EXIT"), "0");
  EXPECT_EQ(result.at("DPKG"), "install ok installed");
  EXPECT_EQ(result.at("SUCCESS"), "1");
  EXPECT_EQ(result.at("FAILED"), "0");
  EXPECT_EQ(result.at("CACHE"), "gone");
  EXPECT_EQ(result.at("APTLIST"), "gone");
  EXPECT_NE(scene.pane().screen().find(msg("install_ok")), std::string::npos);
}

TEST_F(WizardTerminal, QuitOnTheWelcomePage) {
  Scene scene("quit", "");
  scene.answer(kWelcome, "q");
  const auto result = scene.finish();
  EXPECT_EQ(result.at("EXIT"), "0");
  EXPECT_EQ(result.at("APTLIST"), "gone");
  EXPECT_EQ(result.at("DPKG"), "");
}

TEST_F(WizardTerminal, CtrlDOnTheComponentsPageGivesEverythingBack) {
  // A second wizard in the same root takes the lock and quits at once.
  Scene scene("ctrl_d", "export AFTER='echo q | " + kBin + "/kitwright --source " + kSample +
                            "/ --no-clear >/dev/null 2>&1; r SECOND=$?'");
  scene.answer(kWelcome, "");
  scene.answer(kReleases, "");
  scene.answer("[Y/n]: ", "n");
  scene.answer(kTypes, "L", 1, 60);  // the components of the type
  ASSERT_TRUE(scene.pane().waitCount("Select an action or a number [F/b/q/a/d/1-", 1));
  scene.pane().keys("C-d");
  const auto result = scene.finish();
  EXPECT_EQ(result.at("EXIT"), "1");
  EXPECT_NE(scene.pane().screen().find(msg("err_user_lost")), std::string::npos);
  EXPECT_EQ(result.at("APTLIST"), "gone");
  EXPECT_EQ(result.at("SECOND"), "0");
}

TEST_F(WizardTerminal, CtrlCOnTheReleasesPageEndsWithoutEnter) {
  Scene scene("ctrl_c", "mkdir -p /var/vellacore && touch /var/vellacore/feedback-enabled");
  scene.answer(kWelcome, "");
  ASSERT_TRUE(scene.pane().waitCount(kReleases, 1));
  scene.pane().keys("C-c");
  const auto result = scene.finish();
  EXPECT_EQ(result.at("EXIT"), "1");
  EXPECT_NE(scene.pane().screen().find(msg("user_canceled")), std::string::npos);
  EXPECT_EQ(result.at("REPORTS"), "0");
  EXPECT_EQ(result.at("APTLIST"), "gone");
}

TEST_F(WizardTerminal, ABrokenComponentFailsOnceWithOneReport) {
  // A catalogue that allows problem reports; its prep action notes the
  // host-name variable.  The host name does not resolve: the user goes on.
  Scene scene("broken",
              "hostname nosuch.invalid\n"
              "cp -r " + kSample + " /tmp/catalogue\n"
              "sed -i -e 's/^<build /<build send_feedback=\"yes\" /' "
              "-e 's/echo prep demo-1.1/echo prep host-check=$KORVU_DISABLE_HOSTNAME_CHECKING/' "
              "/tmp/catalogue/demo-1.1/deb12.inf3",
              "/tmp/catalogue");
  scene.answer(kWelcome, "");
  scene.answer("[y/n]: ", "y");  // go on after the failed host-name check
  scene.answer(kReleases, "");
  scene.answer("[Y/n]: ", "y");  // problem reports
  scene.answer(kTypes, "3", 1, 60);  // Custom
  scene.answer(kTypes, "F", 2);
  ASSERT_TRUE(scene.pane().waitCount("Select an action or a number [F/b/q/a/d/1-4]: ", 1));
  std::string number;
  for (const std::string& line : scene.pane().lines())
    if (line.find("A component whose package cannot be installed") != std::string::npos)
      number = line.substr(0, line.find('.'));
  ASSERT_FALSE(number.empty());
  scene.answer("Select an action or a number [F/b/q/a/d/1-4]: ", number);
  scene.answer("Select an action or a number [F/b/q/a/d/1-4]: ", "F", 2);
  scene.answer(kAction, "");     // disk space
  scene.answer(kAction, "", 2);  // settings
  scene.answer("[Hello from Korvu demo]: ", "");
  scene.answer("[F/r]: ", "");
  scene.answer(kPackages, "F");
  const auto result = scene.finish(90);
  EXPECT_EQ(result.at("EXIT"), "1");
  EXPECT_EQ(result.at("FAILED"), "1");
  EXPECT_EQ(result.at("SUCCESS"), "0");
  EXPECT_EQ(result.at("REPORTS"), "1");
  EXPECT_EQ(result.at("APTLIST"), "gone");
  EXPECT_NE(result.at("MARKERS").find("prep host-check=1"), std::string::npos) << result.at("MARKERS");
}

TEST_F(WizardTerminal, HostNameCheckDeclinedEndsNormally) {
  Scene scene("hostname_no", "hostname nosuch.invalid");
  scene.answer(kWelcome, "");
  ASSERT_TRUE(scene.pane().waitCount(msg("question_continue") + " [y/n]: ", 1));
  scene.answer("[y/n]: ", "n");
  const auto result = scene.finish();
  EXPECT_EQ(result.at("EXIT"), "0");
  EXPECT_EQ(result.at("APTLIST"), "gone");
  EXPECT_EQ(scene.pane().screen().find(kReleases), std::string::npos);
}

TEST_F(WizardTerminal, AnUnreadableCatalogueShowsTheSettingsToQuit) {
  Scene scene("no_catalogue", "", "/nonexistent/catalogue");
  scene.answer(kWelcome, "");
  scene.answer("[Y/n]: ", "y");
  scene.answer("Select an action [Q]: ", "q");
  const auto result = scene.finish();
  EXPECT_EQ(result.at("EXIT"), "0");
  const std::string screen = scene.pane().screen();
  EXPECT_NE(screen.find("Would you like to view the current installer settings"), std::string::npos);
  EXPECT_NE(screen.find("Install products from: local media /nonexistent/catalogue/"), std::string::npos);
}

// A download directory (TARGET= of .kitwrightrc) below another account's
// link: the wizard shows the refusal alone, naming the directory and the link,
// with the settings that hold it, and nothing is made where the link leads.
TEST_F(WizardTerminal, AnUnsafeDownloadDirectoryIsShownAsItsRefusal) {
  Scene scene("unsafe_target",
              "python3 -m http.server 8096 --bind 127.0.0.1 --directory " + kSample + " >/dev/null 2>&1 &\n"
              "for i in $(seq 100); do (exec 3<>/dev/tcp/127.0.0.1/8096) 2>/dev/null && break; sleep 0.1; done\n"
              "setpriv --reuid=nobody --regid=nogroup --clear-groups ln -s /etc /tmp/kwlinkd\n"
              "unset XDG_CONFIG_HOME\n"
              "echo TARGET=/tmp/kwlinkd/kwwiz/dl >/root/.kitwrightrc\n"
              "AFTER='r MADE=$(test -e /etc/kwwiz && echo yes || echo no)'\n",
              "http://127.0.0.1:8096");
  scene.answer(kWelcome, "");
  scene.answer("[Y/n]: ", "y");
  scene.answer("Select an action [Q]: ", "q");
  const auto result = scene.finish();
  EXPECT_EQ(result.at("MADE"), "no");
  const std::string screen = scene.pane().screen();
  // The refusal's first line, filled.
  const std::string refusal = msg("err_download_dir_unsafe");
  std::string first = refusal.substr(0, refusal.find('\n'));
  for (const char* value : {"/tmp/kwlinkd/kwwiz/dl", "/tmp/kwlinkd"}) first.replace(first.find("%s"), 2, value);
  EXPECT_EQ(count(screen, first), 1u) << screen;
  EXPECT_EQ(screen.find(msg("err_read_prodsinfo")), std::string::npos) << screen;
  EXPECT_EQ(screen.find("Can't process"), std::string::npos) << screen;
  EXPECT_NE(screen.find(msg("source_target_dir") + "/tmp/kwlinkd/kwwiz/dl"), std::string::npos) << screen;
}

TEST_F(WizardTerminal, OldPatchQuestionWhenAddingAComponent) {
  // demo-1.0 with its patch 1, installed on the command line; the patch
  // record then names patch 2, later than the catalogue's.  Adding the
  // add-on asks whether to reinstall the old patch: yes applies patch 1 again.
  Scene scene("old_patch",
              kBin + "/kitwright install korvu demo-1.0 --source " + kSample + "/ >/tmp/cli.out 2>&1 || r CLI=failed\n"
              "sed -i 's|<patch version=\"1\"|<patch version=\"2\"|' /root/.kitwright/microupdates.xml\n"
              "export AFTER='r \"PATCHES=$(grep -c \"^patch 1$\" /var/lib/korvu-demo/markers)\"; "
              "r \"ADDON=$(dpkg-query -W -f=\\${Status} korvu-demo-addon 2>/dev/null)\"'");
  scene.answer(kWelcome, "", 1, 120);
  scene.answer("[F/b/q/s/1-3]: ", "", 1, 60);  // demo-1.0, the installed one
  scene.answer("[Y/n]: ", "n");                // no problem reports
  const std::string components = "Select an action or a number [F/b/q/a/d/1-4]: ";
  scene.answer(components, "3", 1, 60);  // the add-on
  scene.answer(components, "F", 2);
  const std::string question = msg("confirm_reinstallation_of_old_patch");
  ASSERT_TRUE(scene.pane().waitCount(question, 1, 90)) << scene.pane().screen();
  EXPECT_NE(scene.pane().screen().find("you have installed a patch which is newer"), std::string::npos)
      << scene.pane().screen();
  scene.answer(question + " [y/n]: ", "y");
  // The rest of the pages with their defaults, up to the end.
  for (int i = 0; i < 40 && !scene.pane().waitCount(kEnd, 1, 3); ++i) scene.pane().keys("Enter");
  const auto result = scene.finish(90);
  EXPECT_EQ(result.count("CLI"), 0u) << "the command-line installation failed";
  EXPECT_EQ(result.at("EXIT"), "0");
  EXPECT_EQ(result.at("ADDON"), "install ok installed");
  EXPECT_EQ(result.at("PATCHES"), "2") << "patch 1 was not applied again";
}

// demo-1.1 installed on the command line, then its build (which the wizard
// lets remove components) asks for far more disk space than there is.
// Taking the extras away only removes packages:
// the disk-space page shows the need and goes forward, and the removal runs.
TEST_F(WizardTerminal, RemovalGoesPastAShortDiskSpacePage) {
  Scene scene("removal_disk_space",
              "cp -r " + kSample + " /tmp/catalogue\n" + kBin +
                  "/kitwright install korvu demo-1.1 --preset Typical --source /tmp/catalogue/ >/tmp/cli.out 2>&1 "
                  "|| r CLI=failed\n"
                  "sed -i -e 's/^<build /<build uninstall_support=\"yes\" /' "
                  "-e 's|<directory_use path=\"/opt\" value=\"[^\"]*\"/>|"
                  "<directory_use path=\"/opt\" value=\"500000MB\"/>|' /tmp/catalogue/demo-1.1/deb12.inf3\n"
                  "export AFTER='r \"EXTRAS=$(dpkg-query -W -f=\\${Status} korvu-demo-extras 2>/dev/null)\"'",
              "/tmp/catalogue");
  scene.answer(kWelcome, "", 1, 120);
  scene.answer("[F/b/q/s/", "", 1, 60);  // demo-1.1, the installed one
  scene.answer("[Y/n]: ", "n");          // no problem reports
  // The extras are in the group "Optional parts": into the group, toggle them, back, forward.
  const std::string components = "Select an action or a number [F/b/q/a/d/1-";
  const std::string group = "Select an action or a number [B/q/a/d/1-";
  auto numberOf = [&](const std::string& text) {
    std::string number;
    for (const std::string& line : scene.pane().lines())
      if (line.find(text) != std::string::npos) number = line.substr(0, line.find('.'));
    return number;
  };
  ASSERT_TRUE(scene.pane().waitCount(components, 1, 60)) << scene.pane().screen();
  const std::string optional = numberOf("Optional parts");
  ASSERT_FALSE(optional.empty()) << scene.pane().screen();
  scene.answer(components, optional);
  ASSERT_TRUE(scene.pane().waitCount(group, 1)) << scene.pane().screen();
  const std::string extras = numberOf("Korvu demo extras");
  ASSERT_FALSE(extras.empty()) << scene.pane().screen();
  scene.answer(group, extras);
  scene.answer(group, "B", 2);
  scene.answer(components, "F", 2);
  ASSERT_TRUE(scene.pane().waitCount("/opt: 500000.00 Mb.", 1, 60)) << scene.pane().screen();
  EXPECT_NE(scene.pane().screen().find("You need to free up"), std::string::npos) << scene.pane().screen();
  // Every page with its defaults, up to the end.
  for (int i = 0; i < 40 && !scene.pane().waitCount(kEnd, 1, 3); ++i) scene.pane().keys("Enter");
  const auto result = scene.finish(90);
  EXPECT_EQ(result.count("CLI"), 0u) << "the command-line installation failed";
  EXPECT_EQ(result.at("EXIT"), "0");
  EXPECT_EQ(result.at("DPKG"), "install ok installed");
  EXPECT_NE(result.at("EXTRAS"), "install ok installed");
}

TEST_F(WizardTerminal, PatchOnlyRunWithAnUnsavablePatchRecord) {
  // demo-1.0 installed on the command line without its patch, and the patch
  // record then made immutable.  Going on with nothing to change only applies
  // the patch; saving the record fails.  The failure names the record and
  // keeps the advice to check the services, but no package was left
  // uninstalled and the wizard does not say otherwise.
  Scene scene("patch_record",
              kBin + "/kitwright install korvu demo-1.0 --skip-patch --source " + kSample +
                  "/ >/tmp/cli.out 2>&1 || r CLI=failed\n"
              "chattr +i /root/.kitwright/microupdates.xml || r CHATTR=failed\n"
              "export AFTER='r \"PATCHES=$(grep -c \"^patch 1$\" /var/lib/korvu-demo/markers)\"; "
              "chattr -i /root/.kitwright/microupdates.xml'");
  scene.answer(kWelcome, "", 1, 120);
  scene.answer("[F/b/q/s/1-3]: ", "", 1, 60);  // demo-1.0, the installed one
  scene.answer("[Y/n]: ", "n");                // no problem reports
  // Every page with its defaults, up to the end.
  for (int i = 0; i < 40 && !scene.pane().waitCount(kEnd, 1, 3); ++i) scene.pane().keys("Enter");
  const auto result = scene.finish(90);
  EXPECT_EQ(result.count("CLI"), 0u) << "the command-line installation failed";
  EXPECT_EQ(result.count("CHATTR"), 0u) << "the patch record could not be made immutable";
  EXPECT_EQ(result.at("EXIT"), "1");
  EXPECT_EQ(result.at("DPKG"), "install ok installed");
  EXPECT_EQ(result.at("PATCHES"), "1") << "the patch was not applied";
  const std::string screen = scene.pane().screen();
  const std::string unsure = msg("error_sys_unsure");
  EXPECT_NE(screen.find("/root/.kitwright/microupdates.xml"), std::string::npos) << screen;
  EXPECT_NE(screen.find(unsure.substr(unsure.find('\n') + 1)), std::string::npos) << screen;
  EXPECT_EQ(screen.find(msg("error_sys_stable")), std::string::npos) << screen;
}

}  // namespace
