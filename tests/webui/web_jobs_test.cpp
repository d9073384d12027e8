// The web mode's installation job through the real loop and threads, with
// fake installers (tests/webui/kw_web_fake.cpp) in the throwaway root.
#include <gtest/gtest.h>

#include <string>

#include "driver/ProgramInRoot.h"
#include "messages/Messages.h"

using program_test::Scene;
using program_test::xpath;

namespace {

const std::string kClient = std::string(KW_SOURCE_DIR) + "/tests/webui/kwclient.py";
const std::string kFake = std::string(KW_BIN_DIR) + "/kw-web-fake";

// Runs the fake program with the installer KIND (and the variables ENV) up
// to the started job, then SCRIPT.
Scene jobScene(const std::string& kind, const std::string& script, const std::string& env = "") {
  return Scene("C=" + kClient + "\nask() { local n=$1; shift; \"$C\" \"$@\" >\"$out/$n.out\" 2>\"$out/$n.err\"; }\n" +
               env + " KW_FAKE_INSTALLER=" + kind + " " + kFake +
               R"SH( --web-interface --without-ssl --disable-browser --source "$SAMPLE" --debug >"$out/kw.out" 2>"$out/kw.err" &
KWPID=$!
echo '<products><product id="korvu" release_id="demo-1.1" installation_type="Typical" /></products>' >"$out/type.xml"
echo '<products><product id="korvu"><settings><setting id="demo_greeting" value="hi" /></settings></product></products>' >"$out/params.xml"
"$C" ping --wait 60 >/dev/null
"$C" installation_type_selection --body "$out/type.xml" >/dev/null
ask start set_component_params --body "$out/params.xml"
ask page get_current_page
ask early get_releases_list
# Polls the delta until the job's end shows; keeps the last answer as NAME.out.
poll() { for i in $(seq 300); do "$C" get_progress_delta >"$out/$1.out"; grep -q 'status="\(completed\|failed\)"' "$out/$1.out" && return; sleep 0.1; done; }
)SH" + script + R"SH(
"$C" exit >/dev/null
wait $KWPID; echo $? >"$out/kw.rc"
cp /var/log/korvu/install/kw_action_time.xml "$out/times.xml" 2>/dev/null
keep_log
)SH");
}

std::string status(const std::string& answer) { return xpath(answer, "string(/kitwright/@status)"); }
std::string progress(const std::string& answer) { return xpath(answer, "string(//progress/@status)"); }

void expectStarted(const Scene& scene) {
  EXPECT_EQ("ok", status(scene.out("start")));
  EXPECT_EQ("installation", xpath(scene.out("page"), "string(/kitwright/page/@id)"));
  EXPECT_EQ("bad_page", status(scene.out("early")));
  EXPECT_EQ("installation", xpath(scene.out("early"), "string(/kitwright/page/@id)"));
}

struct Outcome {
  const char* kind;
  const char* outcome;
  const char* logged;
  const char* recorded;  // the status of the one action record, "" for none
};

class WebJobOutcome : public ::testing::TestWithParam<Outcome> {};

TEST_P(WebJobOutcome, EndsFinishedAndTheLoopGoesOn) {
  if (!program_test::canRunScenes()) GTEST_SKIP() << "needs root for the throwaway root";
  const Outcome& c = GetParam();
  Scene scene = jobScene(c.kind, R"SH(
poll done
ask full get_progress
ask ping ping
ask after get_releases_list
)SH");
  ASSERT_EQ(0, scene.status) << scene.trace;
  expectStarted(scene);
  EXPECT_EQ(c.outcome, progress(scene.out("done")));
  EXPECT_EQ("ok", status(scene.out("ping")));
  EXPECT_EQ("demo-1.1", xpath(scene.out("after"), "string(//release/@id)")) << scene.out("after");
  EXPECT_EQ("0\n", scene.file("kw.rc"));
  EXPECT_NE(std::string::npos, scene.file("log").find(c.logged));
  const std::string times = scene.file("times.xml");
  EXPECT_EQ(*c.recorded ? "1" : "", *c.recorded ? xpath(times, "count(//action)") : times) << times;
  EXPECT_EQ(c.recorded, xpath(times, "string(//action/@status)")) << times;
  if (std::string(c.kind) == "echo") {
    // Package-script output reaches the page as text, never as markup: the
    // whole console as HTML with line breaks, the delta as a script string.
    const std::string console = xpath(scene.out("full"), "string(//console)");
    EXPECT_NE(std::string::npos,
              console.find("script says &lt;b&gt;bold&lt;/b&gt; &amp; &lt;script&gt;alert(1)&lt;/script&gt;<br />\n"))
        << console;
    EXPECT_EQ(std::string::npos, console.find("<script>")) << console;
    EXPECT_EQ(std::string::npos, console.find("&quot;")) << "not a script string: " << console;
    const std::string delta = xpath(scene.out("done"), "string(//console)");
    EXPECT_EQ('"', delta.empty() ? ' ' : delta.front()) << delta;
  }
}

INSTANTIATE_TEST_SUITE_P(Installers, WebJobOutcome,
                         ::testing::Values(Outcome{"echo", "completed", "installation time", "success"},
                                           Outcome{"empty", "failed", "You already have the latest version", ""},
                                           Outcome{"fail", "failed", "fake installation failed", "failed"},
                                           Outcome{"exit", "failed", "inside the installation job", "failed"}),
                         [](const ::testing::TestParamInfo<Outcome>& info) { return std::string(info.param.kind); });

// The cancel waits 2 s here (20 s in the program) for an installation that
// ignores termination requests until the scene lets it end (however long a
// loaded machine takes for the questions before).  The idle limit does not
// end the mode while the installation runs; once it has ended, the next idle
// limit does, with exit code 0.
TEST(WebJobs, CancelExitAndIdleLimitWhileADeafInstallationRuns) {
  if (!program_test::canRunScenes()) GTEST_SKIP() << "needs root for the throwaway root";
  Scene scene = jobScene("block", R"SH(
start=$(date +%s.%N)
ask cancel cancel
awk "BEGIN{print $(date +%s.%N) - $start}" >"$out/cancel.seconds"
ask ping ping
ask exit1 exit
ask ping2 ping
# What changes the run is refused while the job exists.
echo '<locale name="de_DE" />' >"$out/locale.xml"
echo '<preferences />' >"$out/prefs.xml"
echo '<products><product id="korvu"><components><component id="docs" state="install" /></components></product></products>' >"$out/comps.xml"
ask busy_set_locale set_locale --body "$out/locale.xml"
ask busy_set_preferences set_preferences --body "$out/prefs.xml"
ask busy_product_selection product_selection --body "$out/type.xml"
ask busy_installation_type_selection installation_type_selection --body "$out/type.xml"
ask busy_component_selection component_selection --body "$out/comps.xml"
ask busy_set_component_params set_component_params --body "$out/params.xml"
ask page_get_components_for_update get_components_for_update
ask page_clear clear
ask log get_log size=100000
sleep 11
kill -0 $KWPID 2>/dev/null && echo alive >"$out/alive"
compgen -G "/tmp/kitwright_webui.*/socket" >/dev/null && echo present >>"$out/alive"
touch /tmp/kw-fake-installed
wait $KWPID; echo $? >"$out/idle.rc"
)SH",
                         "KW_WEB_UI_IDLE_TIMEOUT_MS=10000 KW_FAKE_CANCEL_WAIT=2 KW_FAKE_BLOCK_UNTIL=/tmp/kw-fake-installed "
                         "KW_FAKE_BLOCK_SECONDS=300");
  ASSERT_EQ(0, scene.status) << scene.trace;
  expectStarted(scene);
  EXPECT_EQ("error", status(scene.out("cancel")));
  EXPECT_EQ("user", xpath(scene.out("cancel"), "string(/kitwright/@error_class)"));
  EXPECT_EQ(Messages::getMessage("not_canceled_yet"), xpath(scene.out("cancel"), "string(/kitwright/@error_message)"));
  const double seconds = std::stod(scene.file("cancel.seconds"));
  EXPECT_GE(seconds, 1.9);
  EXPECT_LT(seconds, 15);  // the wait, not the installation's 300 s (a loaded machine adds seconds)
  EXPECT_EQ("ok", status(scene.out("ping")));
  EXPECT_EQ("Unable to exit now. Background job is active", xpath(scene.out("exit1"), "string(/kitwright/@error_message)"));
  EXPECT_EQ("ok", status(scene.out("ping2")));
  for (const char* command : {"set_locale", "set_preferences", "product_selection", "installation_type_selection",
                              "component_selection", "set_component_params"}) {
    const std::string answer = scene.out(std::string("busy_") + command);
    EXPECT_EQ("background installation task in progress", xpath(answer, "string(/kitwright/@error_message)"))
        << command << answer;
    EXPECT_EQ("internal", xpath(answer, "string(/kitwright/@error_class)")) << command;
  }
  for (const char* command : {"get_components_for_update", "clear"}) {
    const std::string answer = scene.out(std::string("page_") + command);
    EXPECT_EQ("bad_page", status(answer)) << command << answer;
    EXPECT_EQ("installation", xpath(answer, "string(/kitwright/page/@id)")) << command;
  }
  EXPECT_NE(std::string::npos, xpath(scene.out("log"), "string(//log)").find("Installation started in background"))
      << scene.out("log");
  EXPECT_EQ("alive\npresent\n", scene.file("alive"));
  EXPECT_EQ("0\n", scene.file("idle.rc"));
  const std::string log = scene.file("log");
  const size_t installed = log.find("installation time");
  const size_t closed = log.find("closed because of a long period of inactivity");
  ASSERT_NE(std::string::npos, installed) << log;
  ASSERT_NE(std::string::npos, closed) << log;
  EXPECT_LT(installed, closed);
}

// A SIGTERM sent to the installation job's thread: the command loop, waiting
// for a request, never sees it come.  The job ends on it at its next safe
// point, or, deaf to the end, finishes with the request still unraised.  The
// loop may see the ended job first at the browser's next progress question
// (which is done with the web cancel's request, never a signal's), at another
// command or at the idle limit: in every order the mode ends on the signal,
// with the cancellation's exit code and the signal's line in the log, instead
// of answering on as if no signal had come.
struct SignalToTheJob {
  const char* name;
  bool deaf;          // the job never looks at the request (block), or has a safe point every step (steps)
  const char* asked;  // what the client asks once the job has ended
  const char* env;
};

void PrintTo(const SignalToTheJob& c, std::ostream* os) { *os << c.name; }

class WebJobSignal : public ::testing::TestWithParam<SignalToTheJob> {};

TEST_P(WebJobSignal, EndsTheModeWhateverTheLoopSeesFirst) {
  if (!program_test::canRunScenes()) GTEST_SKIP() << "needs root for the throwaway root";
  const SignalToTheJob& c = GetParam();
  Scene scene = jobScene(c.deaf ? "block" : "steps", std::string(R"SH(
for i in $(seq 600); do [ -s /tmp/kw-fake-at ] && break; sleep 0.1; done
tid=$(cat /tmp/kw-fake-at)
python3 -c 'import ctypes, sys
libc = ctypes.CDLL(None, use_errno=True)
sys.exit(libc.tgkill(int(sys.argv[1]), int(sys.argv[2]), 15))' $KWPID $tid && echo sent >"$out/sent"
)SH") + (c.deaf ? "touch /tmp/kw-fake-installed\n" : "") + R"SH(
# The job's thread marks the job finished, then ends.
for i in $(seq 600); do [ -e /proc/$KWPID/task/$tid ] || break; sleep 0.1; done
[ -e /proc/$KWPID/task/$tid ] || echo ended >"$out/job"
kill -0 $KWPID 2>/dev/null && echo alive >"$out/alive"
)SH" + c.asked + R"SH(
for i in $(seq 300); do kill -0 $KWPID 2>/dev/null || break; sleep 0.1; done
kill -0 $KWPID 2>/dev/null && echo still-serving >"$out/still"
)SH",
                         std::string("KW_FAKE_BLOCK_UNTIL=/tmp/kw-fake-installed KW_FAKE_BLOCK_AT=/tmp/kw-fake-at "
                                     "KW_FAKE_BLOCK_SECONDS=300 ") + c.env);
  ASSERT_EQ(0, scene.status) << scene.trace;
  expectStarted(scene);
  ASSERT_EQ("sent\n", scene.file("sent")) << scene.trace;
  const std::string log = scene.file("log");
  ASSERT_EQ("ended\n", scene.file("job")) << log;
  // The mode outlived the job's end: the signal reached the job alone.  (With
  // nothing asked, the idle limit may come first.)
  if (*c.asked) {
    ASSERT_EQ("alive\n", scene.file("alive")) << log;
  }
  EXPECT_EQ("", scene.file("still")) << "the mode answered on after the signal";
  EXPECT_EQ("", status(scene.out("after"))) << scene.out("after");
  EXPECT_EQ("1\n", scene.file("kw.rc")) << scene.file("kw.out") << scene.file("kw.err");
  EXPECT_NE(std::string::npos, scene.file("kw.out").find(Messages::getMessage("user_canceled"))) << scene.file("kw.out");
  const std::string line = "process has received termination signal and stopped working (signal number 15).";
  const size_t at = log.find(line);
  EXPECT_NE(std::string::npos, at) << log;
  EXPECT_EQ(std::string::npos, log.find(line, at + 1)) << "logged once";
  EXPECT_EQ(std::string::npos, log.find("closed because of a long period of inactivity"));
  if (!c.deaf) {
    EXPECT_EQ(std::string::npos, log.find("installation time")) << "the job ended on the signal";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Orders, WebJobSignal,
    ::testing::Values(SignalToTheJob{"ProgressFirst", false, "ask progress get_progress\nask after ping\n", ""},
                      SignalToTheJob{"DeltaFirst", false, "ask progress get_progress_delta\nask after ping\n", ""},
                      SignalToTheJob{"OtherCommandFirst", false, "ask after ping\nask progress get_progress\n", ""},
                      SignalToTheJob{"IdleLimitFirst", false, "", "KW_WEB_UI_IDLE_TIMEOUT_MS=10000"},
                      SignalToTheJob{"UnraisedThenDelta", true, "ask progress get_progress_delta\nask after ping\n", ""}),
    [](const ::testing::TestParamInfo<SignalToTheJob>& info) { return std::string(info.param.name); });

// A SIGTERM while the web cancel waits for an installation deaf to it: the
// signal takes the cancel's request over, and once the job has ended (the
// page asks its progress, which is done with the web cancel only) the mode
// ends on the signal.  Before, the request kept the web cancel's number, the
// progress question wiped it, and the mode answered on as if no signal had
// come.
TEST(WebJobs, ASignalWhileTheWebCancelWaitsEndsTheMode) {
  if (!program_test::canRunScenes()) GTEST_SKIP() << "needs root for the throwaway root";
  Scene scene = jobScene("block", R"SH(
for i in $(seq 600); do [ -s /tmp/kw-fake-at ] && break; sleep 0.1; done
tid=$(cat /tmp/kw-fake-at)
ask cancel cancel
kill -TERM $KWPID && echo sent >"$out/sent"
touch /tmp/kw-fake-installed
for i in $(seq 600); do [ -e /proc/$KWPID/task/$tid ] || break; sleep 0.1; done
[ -e /proc/$KWPID/task/$tid ] || echo ended >"$out/job"
ask progress get_progress
ask after ping
for i in $(seq 300); do kill -0 $KWPID 2>/dev/null || break; sleep 0.1; done
kill -0 $KWPID 2>/dev/null && echo still-serving >"$out/still"
)SH",
                         "KW_FAKE_CANCEL_WAIT=2 KW_FAKE_BLOCK_UNTIL=/tmp/kw-fake-installed KW_FAKE_BLOCK_AT=/tmp/kw-fake-at "
                         "KW_FAKE_BLOCK_SECONDS=300");
  ASSERT_EQ(0, scene.status) << scene.trace;
  expectStarted(scene);
  EXPECT_EQ(Messages::getMessage("not_canceled_yet"), xpath(scene.out("cancel"), "string(/kitwright/@error_message)"))
      << scene.out("cancel");
  ASSERT_EQ("sent\n", scene.file("sent")) << scene.trace;
  const std::string log = scene.file("log");
  ASSERT_EQ("ended\n", scene.file("job")) << log;
  EXPECT_EQ("", scene.file("still")) << "the mode answered on after the signal";
  EXPECT_EQ("", status(scene.out("after"))) << scene.out("after");
  EXPECT_EQ("1\n", scene.file("kw.rc")) << scene.file("kw.out") << scene.file("kw.err");
  EXPECT_NE(std::string::npos, scene.file("kw.out").find(Messages::getMessage("user_canceled"))) << scene.file("kw.out");
  EXPECT_NE(std::string::npos,
            log.find("process has received termination signal and stopped working (signal number 15)."))
      << log;
}

// The web cancel of a job that ends on it at its next safe point: the cancel
// is answered ok, the progress shows the job failed, and once the page has
// seen that the mode goes on as before the cancel: the clean-up, the release
// list, and a second installation that runs to its end.
TEST(WebJobs, WebCancelEndsTheJobAndTheModeGoesOn) {
  if (!program_test::canRunScenes()) GTEST_SKIP() << "needs root for the throwaway root";
  Scene scene = jobScene("steps", R"SH(
ask cancel cancel
poll done
ask list get_releases_list
ask ping ping
"$C" installation_type_selection --body "$out/type.xml" >/dev/null
ask start2 set_component_params --body "$out/params.xml"
touch /tmp/kw-fake-installed
poll done2
)SH",
                         "KW_FAKE_BLOCK_UNTIL=/tmp/kw-fake-installed KW_FAKE_BLOCK_SECONDS=300");
  ASSERT_EQ(0, scene.status) << scene.trace;
  expectStarted(scene);
  const std::string log = scene.file("log");
  EXPECT_EQ("ok", status(scene.out("cancel"))) << scene.out("cancel");
  EXPECT_EQ("failed", progress(scene.out("done"))) << scene.out("done");
  EXPECT_EQ("demo-1.1", xpath(scene.out("list"), "string(//release/@id)")) << scene.out("list");
  EXPECT_EQ("ok", status(scene.out("ping")));
  EXPECT_EQ("ok", status(scene.out("start2"))) << scene.out("start2");
  EXPECT_EQ("completed", progress(scene.out("done2"))) << scene.out("done2") << log;
  EXPECT_EQ("0\n", scene.file("kw.rc")) << scene.file("kw.out");
  const std::string line = "process has received termination signal and stopped working.";
  const size_t at = log.find(line);
  EXPECT_NE(std::string::npos, at) << log;
  EXPECT_EQ(std::string::npos, log.find(line, at + 1)) << "logged once";
  EXPECT_EQ(std::string::npos, log.find("signal number")) << log;
  EXPECT_NE(std::string::npos, log.find("installation time", at)) << "the second job ran to its end";
}

}  // namespace
