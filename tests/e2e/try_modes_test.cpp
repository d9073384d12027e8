// The README's ways of trying the wizard and the web UI in the throwaway
// root: `scripts/try.sh --shell` (a terminal inside the root, where
// `kitwright` starts the wizard) and `scripts/try.sh --web` (the web mode in
// the root, reached from outside it through the forwarded port).
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "support/TestSupport.h"
#include "textui/TerminalPane.h"

namespace {

const std::string kBuild = std::string(KW_BIN_DIR) + "/..";
const std::string kTry = std::string(KW_SOURCE_DIR) + "/scripts/try.sh";

class TryModes : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "the throwaway root needs root";
  }
};

TEST_F(TryModes, TheShellRunsTheWizardInsideTheRoot) {
  const test_support::TempDir dir;
  const std::string marker = "/etc/kw-try-shell-" + std::to_string(::getpid());
  {
    textui_test::Pane pane("KW_TRY_BUILD=" + kBuild + " " + kTry + " --shell", "kwtry");
    ASSERT_TRUE(pane.waitCount("starts the wizard", 1, 120));
    pane.keys("'kitwright' Enter");
    ASSERT_TRUE(pane.waitCount("Select an action [F/q]: ", 1, 60));
    pane.keys("q Enter");
    pane.keys(textui_test::quote("echo WIZARD-EXIT=$?; touch " + marker + "; exit") + " Enter");
    ASSERT_TRUE(pane.waitCount("WIZARD-EXIT=0", 1, 60));
    for (int i = 0; i < 300 && pane.status() < 0; ++i) ::usleep(100 * 1000);
    EXPECT_EQ(pane.status(), 0);
  }
  // The shell's changes went with the root.
  EXPECT_NE(::access(marker.c_str(), F_OK), 0) << marker << " reached the host";
}

TEST_F(TryModes, TheWebModeIsReachedFromOutsideTheRootAndAsksTheRootPassword) {
  // The forwarded port is opened in a network namespace of the test's own,
  // where the checks reach it as the host's browser would.
  const test_support::TempDir dir;
  const std::string d = dir.path();
  dir.write("scene.sh",
            "set -u\n"
            "ip link set lo up\n"
            "mkdir " + d + "/tmp\n"
            "KW_TRY_BUILD=" + kBuild + " KW_TRY_PORT=18447 TMPDIR=" + d + "/tmp setsid " + kTry + " --web >" + d +
            "/try.out 2>&1 &\n"
            "try=$!\n"
            "pw=\n"
            "for i in $(seq 1200); do\n"
            "  pw=$(sed -n 's/.*log in as root with the password \\([A-Za-z0-9]*\\) .*/\\1/p' " + d + "/try.out)\n"
            "  [ -n \"$pw\" ] && break; sleep 0.1\n"
            "done\n"
            "echo @@PASSWORD_LENGTH=${#pw}\n"
            "page() { curl -sk --max-time 20 \"$@\"; }\n"
            "for i in $(seq 300); do\n"
            "  page https://127.0.0.1:18447/ -o " + d + "/login.html && grep -q login_form " + d + "/login.html && break\n"
            "  sleep 0.2\n"
            "done\n"
            "echo @@LOGIN_PAGE=$(grep -c 'id=\"login_form\"' " + d + "/login.html)\n"
            "page https://127.0.0.1:18447/summary.html -o " + d + "/anonymous.html\n"
            "echo @@ANONYMOUS_GETS_LOGIN=$(grep -c 'id=\"login_form\"' " + d + "/anonymous.html)\n"
            "page -c " + d + "/jar -b " + d + "/jar --data-urlencode login=root --data-urlencode \"password=$pw\" "
            "https://127.0.0.1:18447/ -o /dev/null\n"
            "page -b " + d + "/jar https://127.0.0.1:18447/summary.html -o " + d + "/summary.html\n"
            "echo @@LOGGED_IN_GETS_LOGIN=$(grep -c 'id=\"login_form\"' " + d + "/summary.html)\n"
            "kill -INT -- -$try\n"
            "wait $try\n"
            "for i in $(seq 100); do kill -0 -- -$try 2>/dev/null || break; sleep 0.1; done\n"
            "kill -0 -- -$try 2>/dev/null && echo @@LEFT=running || echo @@LEFT=nothing\n"
            "echo @@SOCKET_DIRS=$(ls " + d + "/tmp | wc -l)\n"
            "kill -KILL -- -$try 2>/dev/null\n");
  const auto run = test_support::runTool("unshare --net --fork bash " + dir.file("scene.sh"));
  const auto value = [&](const char* name) { return test_support::childValue(run.out, name); };
  const std::string context = run.out + "\n--- try.sh:\n" + dir.read(dir.file("try.out"));
  EXPECT_EQ(value("PASSWORD_LENGTH"), "16") << context;
  EXPECT_EQ(value("LOGIN_PAGE"), "1") << context;
  EXPECT_EQ(value("ANONYMOUS_GETS_LOGIN"), "1") << context;
  EXPECT_EQ(value("LOGGED_IN_GETS_LOGIN"), "0") << context;
  EXPECT_EQ(value("LEFT"), "nothing") << context;
  // Ctrl+C leaves no directory of the forwarded socket behind.
  EXPECT_EQ(value("SOCKET_DIRS"), "0") << context;
}

}  // namespace
