// Console dialogs on a real terminal (kw-dialog in a tmux pane driven by
// kw-tmux.sh): hidden password entry, Ctrl+D and Ctrl+C, the screen header
// with and without clearing; and every dialog with a closed input or without
// a controlling terminal.

#include <gtest/gtest.h>
#include <unistd.h>

#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/TestSupport.h"
#include "textui/TerminalPane.h"

namespace {

using test_support::runShell;
using test_support::ToolRun;

// KW_BIN_DIR comes from the build and names the directory holding kw-dialog.
const std::string kBin = KW_BIN_DIR;
const std::string kDialog = kBin + "/kw-dialog";
// Matched literally against screens and output, so the tool must run with the English messages.
const std::string kLost = "You have just finished your session by pressing Ctrl + D.";

using textui_test::count;
using textui_test::Pane;
using textui_test::quote;

// The typed characters must never reach the screen. The tool reports only the answer's length and
// a result code.
TEST(DialogTerminal, PasswordIsHiddenAndCounted) {
  Pane pane(kDialog + " password Password ''");
  pane.wait("Password: ");
  pane.keys("s3cr3t Enter");
  pane.wait("Retype password: ");
  pane.keys("s3cr3t Enter");
  EXPECT_EQ(pane.status(), 0);
  const std::string screen = pane.screen();
  EXPECT_NE(screen.find("answer-length=6"), std::string::npos);
  EXPECT_NE(screen.find("result=205"), std::string::npos);
  EXPECT_EQ(screen.find("s3cr3t"), std::string::npos);
}

TEST(DialogTerminal, PasswordDefaultAndMismatch) {
  {
    // Enter on an empty entry accepts the masked default (length 3) and skips the retype.
    Pane pane(kDialog + " password Password abc");
    pane.wait("Password [***]: ");
    pane.keys("Enter");
    EXPECT_EQ(pane.status(), 0);
    const std::string screen = pane.screen();
    EXPECT_NE(screen.find("answer-length=3"), std::string::npos);
    EXPECT_EQ(screen.find("Retype"), std::string::npos);
  }
  {
    Pane pane(kDialog + " password Password ''");
    pane.wait("Password: ");
    pane.keys("one Enter");
    pane.wait("Retype password: ");
    pane.keys("two Enter");
    pane.wait("The specified passwords do not match");
    // The question comes again, on the line after the message.
    for (int i = 0; i < 50 && count(pane.screen(), "Password: ") < 2; ++i) usleep(100000);
    ASSERT_EQ(count(pane.screen(), "Password: "), 2u) << pane.screen();
    pane.keys("four Enter");
    for (int i = 0; i < 50 && count(pane.screen(), "Retype password: ") < 2; ++i) usleep(100000);
    pane.keys("four Enter");
    EXPECT_EQ(pane.status(), 0);
    const std::string screen = pane.screen();
    EXPECT_NE(screen.find("answer-length=4"), std::string::npos);
    // Neither the answer nor the mismatched entries appear on screen.
    EXPECT_EQ(screen.find("four"), std::string::npos);
  }
}

TEST(DialogTerminal, CtrlDEndsTheSession) {
  for (const std::string& kind : {std::string("prompt Name abc"), std::string("password Password ''")}) {
    Pane pane(kDialog + " " + kind);
    // The first two letters tell the prompt kind from the password kind and pick its prompt.
    pane.wait(kind[0] == 'p' && kind[1] == 'r' ? "Name [abc]: " : "Password: ");
    pane.keys("C-d");
    EXPECT_EQ(pane.status(), 1) << kind;
    EXPECT_NE(pane.screen().find(kLost), std::string::npos) << kind;
  }
}

TEST(DialogTerminal, CtrlCCancelsWithoutEnter) {
  const std::vector<std::pair<std::string, std::string>> kinds = {{"yesno-yes 'Go on?'", "Go on? [Y/n]: "},
                                                                  {"prompt Name abc", "Name [abc]: "},
                                                                  {"password Password ''", "Password: "},
                                                                  {"--no-clear hello", "[F/q]: "}};
  for (const auto& kind : kinds) {
    Pane pane(kDialog + " " + kind.first);
    pane.wait(kind.second);
    pane.keys("C-c");
    // Ctrl+C ends the read at once with status 1 and the interrupt message, without the Ctrl+D
    // text or a result line.
    EXPECT_EQ(pane.status(), 1) << kind.first;
    const std::string screen = pane.screen();
    EXPECT_NE(screen.find("Interrupted by user"), std::string::npos) << kind.first;
    EXPECT_EQ(screen.find(kLost), std::string::npos) << kind.first;
    EXPECT_EQ(screen.find("result="), std::string::npos) << kind.first;
  }
}

TEST(DialogTerminal, HeaderWithAndWithoutClearing) {
  const std::string rule(79, '=');
  {
    // With clearing, the title sits on the first screen line and the rule under it.
    Pane pane(kDialog + " advsettings --source /srv/x --target /tmp");
    pane.wait("[B/q]: ");
    const std::vector<std::string> lines = pane.lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Advanced Settings");
    EXPECT_EQ(lines[1], rule);
    pane.keys("Enter");
    EXPECT_EQ(pane.status(), 0);
    EXPECT_NE(pane.screen().find("result=201"), std::string::npos);
  }
  {
    // With --no-clear the five blank lines come first. Under --quit-only, 'b' gets the retry
    // prompt and Enter then quits with a result code different from the first pane's.
    Pane pane(kDialog + " --no-clear advsettings --source /srv/x --target /tmp --quit-only");
    pane.wait("[Q]: ");
    const std::vector<std::string> lines = pane.lines();
    ASSERT_GE(lines.size(), 7u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(lines[i], "") << i;
    EXPECT_EQ(lines[5], "Advanced Settings");
    EXPECT_EQ(lines[6], rule);
    pane.keys("b Enter");
    pane.wait("Type one of the characters from the legend above [Q]: ");
    pane.keys("Enter");
    EXPECT_EQ(pane.status(), 0);
    EXPECT_NE(pane.screen().find("result=202"), std::string::npos);
  }
}

// A closed input ends every dialog at once, and so does hidden entry without
// a controlling terminal.
TEST(DialogTerminal, ClosedInputEndsEveryDialog) {
  // Each kind runs with stdin from /dev/null; timeout 5 keeps a dialog that keeps waiting from
  // hanging the test.
  const std::vector<std::string> kinds = {
      "hello", "yesno-yes Go", "yesno-no Go", "message Note", "prompt Name abc",
      "advsettings --source /srv/x --target /tmp", "advsettings --source /srv/x --target /tmp --quit-only"};
  for (const std::string& kind : kinds) {
    const ToolRun r = runShell("LC_ALL=C LANG=C timeout 5 " + kDialog + " --no-clear " + kind + " </dev/null", true);
    EXPECT_EQ(r.status, 1) << kind << "\n" << r.out;
    EXPECT_NE(r.out.find(kLost), std::string::npos) << kind << "\n" << r.out;
  }
  // setsid -w runs the tool in a new session without a controlling terminal and waits for its
  // status. Even piped text does not feed hidden entry then, so the session ends as lost.
  for (const std::string& input : {std::string("</dev/null"), std::string("printf 'typed\\n' |")}) {
    const bool pipe = input.back() == '|';
    // The pipe goes before the command and the /dev/null redirection after it.
    const ToolRun r = runShell((pipe ? input : "") + " env LC_ALL=C LANG=C timeout 5 setsid -w " + kDialog +
                                   " password Password '' " + (pipe ? "" : input),
                               true);
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find(kLost), std::string::npos) << r.out;
  }
}

}  // namespace
