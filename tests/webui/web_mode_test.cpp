// The web mode from outside: the program in the throwaway root, driven over
// its local socket by tests/webui/kwclient.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "driver/ProgramInRoot.h"
#include "foundation/MessageFormat.h"
#include "messages/Messages.h"

using program_test::Scene;
using program_test::xpath;

namespace {

const std::string kClient = std::string(KW_SOURCE_DIR) + "/tests/webui/kwclient.py";

// Starts the web mode in the background as $KWPID; `ask NAME COMMAND ...` keeps the answer as NAME.out.
std::string prelude(const std::string& env = "", const std::string& args = "--disable-browser") {
  return "C=" + kClient + "\nask() { local n=$1; shift; \"$C\" \"$@\" >\"$out/$n.out\" 2>\"$out/$n.err\"; }\n" + env +
         " \"$KW\" --web-interface --without-ssl " + args +
         " --source \"$SAMPLE\" --debug >\"$out/kw.out\" 2>\"$out/kw.err\" &\nKWPID=$!\n";
}

std::string status(const std::string& answer) { return xpath(answer, "string(/kitwright/@status)"); }
std::string page(const std::string& answer) { return xpath(answer, "string(/kitwright/page/@id)"); }

TEST(WebMode, PageFlowRefusalsAndExit) {
  if (!program_test::canRunScenes()) GTEST_SKIP() << "needs root for the throwaway root";
  Scene scene(prelude() + R"SH(
cat >"$out/prod.xml" <<'X'
<products><product id="korvu" release_id="demo-1.1" /></products>
X
cat >"$out/type.xml" <<'X'
<products><product id="korvu" release_id="demo-1.1" installation_type="Typical" /></products>
X
cat >"$out/prefs.xml" <<'X'
<preferences><source type="korvu"><target path="/tmp/kwdl" /></source><proxy use="true" host="127.0.0.1" port="3999"><auth use="true" user="puser" password="pw-Hidden-77" /></proxy></preferences>
X
sed 's/pw-Hidden-77//' "$out/prefs.xml" >"$out/prefs2.xml"
ask ping ping --wait 60
ask page0 get_current_page
ask progress0 get_progress
ask cancel0 cancel
ask releases get_releases_list session_id=qwertyuiopasdfghjklzxcvb
env | grep KW_WEB_UI_SESSION_ID >"$out/env.out"
ask products product_selection --body "$out/prod.xml"
ask page1 get_current_page
ask types installation_type_selection --body "$out/type.xml"
ask page2 get_current_page
ask settings get_components_settings
ask foo foo
ask another another_command
ask icon get_product_icon prod_id=nosuch enabled=true
ask prefs set_preferences --body "$out/prefs.xml"
ask getprefs get_preferences
ask prefs2 set_preferences --body "$out/prefs2.xml"
ask getprefs2 get_preferences
ask exit exit
wait $KWPID; echo $? >"$out/kw.rc"
compgen -G "/tmp/kitwright_webui.*" >/dev/null && echo present >"$out/socket.out"
pgrep -x kitwright >"$out/children.out"
keep_log
)SH");
  ASSERT_EQ(0, scene.status) << scene.trace;
  EXPECT_EQ("ok", status(scene.out("ping")));
  EXPECT_EQ("summary", page(scene.out("page0")));
  EXPECT_EQ("bad_page", status(scene.out("progress0")));
  EXPECT_EQ("bad_page", status(scene.out("cancel0")));
  EXPECT_EQ("demo-1.1", xpath(scene.out("releases"), "string(//product[@id=\"korvu\"]//release/@id)"));
  EXPECT_EQ("ok", status(scene.out("products")));
  EXPECT_EQ("installation-types", page(scene.out("page1")));
  EXPECT_EQ("ok", status(scene.out("types")));
  // Typical needs no customising: the examiner passed and the settings page follows.
  EXPECT_EQ("params", page(scene.out("page2")));
  EXPECT_EQ("demo_greeting", xpath(scene.out("settings"), "string(//setting/@id)"));
  for (const char* name : {"foo", "another", "icon"}) {
    EXPECT_EQ("error", status(scene.out(name))) << name;
    EXPECT_EQ("internal", xpath(scene.out(name), "string(/kitwright/@error_class)")) << name;
  }
  EXPECT_EQ("Unknown command 'foo'", xpath(scene.out("foo"), "string(/kitwright/@error_message)"));
  EXPECT_EQ("ok", status(scene.out("prefs")));
  EXPECT_EQ("ok", status(scene.out("prefs2")));
  // The locked source survives a post of the default type; the password is
  // kept when the page sends it empty for the same user.
  for (const char* name : {"getprefs", "getprefs2"}) {
    const std::string answer = scene.out(name);
    EXPECT_EQ("true", xpath(answer, "string(//auth/@has_password)")) << answer;
    EXPECT_NE(std::string::npos, answer.find("samples/catalogue")) << answer;
  }
  EXPECT_NE(std::string::npos, scene.file("log").find("You've been warned!"));
  EXPECT_EQ("\n", scene.out("exit"));  // the exit is not answered
  EXPECT_EQ("0\n", scene.file("kw.rc"));
  EXPECT_EQ("", scene.file("socket.out"));
  EXPECT_EQ("", scene.file("children.out"));
  const std::string log = scene.file("log");
  EXPECT_NE(std::string::npos, log.find("get_releases_list")) << "the debug log holds the requests";
  EXPECT_EQ(std::string::npos, log.find("qwertyuiopasdfghjklzxcvb"));
  EXPECT_EQ(std::string::npos, log.find("pw-Hidden-77"));
}

// The protocol of the pages on a copy of the sample catalogue (its demo-1.1
// build with a password setting added): a real installation through apt and
// dpkg in the throwaway root, started and followed over the socket.
TEST(WebMode, RealInstallationOfTheSample) {
  if (!program_test::canRunScenes()) GTEST_SKIP() << "needs root for the throwaway root";
  Scene scene(R"SH(
cp -r "$SAMPLE" /tmp/cat
sed -i 's|</setting></settings>|</setting><setting id="demo_secret" type="password"/></settings>|' /tmp/cat/demo-1.1/deb12.inf3
grep -c demo_secret /tmp/cat/demo-1.1/deb12.inf3 >"$out/fixture"
SAMPLE=/tmp/cat/
)SH" + prelude() + R"SH(
cat >"$out/prod.xml" <<'X'
<products><product id="korvu" release_id="demo-1.1" /></products>
X
cat >"$out/type.xml" <<'X'
<products><product id="korvu" release_id="demo-1.1" installation_type="Typical" /></products>
X
cat >"$out/params.xml" <<'X'
<products><product id="korvu"><settings><setting id="demo_greeting" value="Hello web" /><setting id="demo_secret" value="pw-Setting-42" /></settings></product></products>
X
cat >"$out/again.xml" <<'X'
<products><product id="korvu" release_id="demo-1.1" customize="true" /></products>
X
ask ping ping --wait 60
ask page0 get_current_page
ask products product_selection --body "$out/prod.xml"
ask page1 get_current_page
ask types installation_type_selection --body "$out/type.xml"
ask page2 get_current_page
ask settings get_components_settings
ask start set_component_params --body "$out/params.xml"
ask page3 get_current_page
ask running get_releases_list
# The job's end shows in the log first; the pages have not seen it yet.
for i in $(seq 600); do grep -q "installation time" /var/log/korvu/install/kitwright3.log && break; sleep 0.2; done
sleep 0.5
ask unseen get_releases_list
ask progress get_progress
ask list get_releases_list
ask again product_selection --body "$out/again.xml"
ask page4 get_current_page
ask components get_components_list
ask exit exit
wait $KWPID; echo $? >"$out/kw.rc"
dpkg-query -W -f '${Package} ${Version} ${db:Status-Abbrev}\n' korvu-demo-base korvu-demo-extras >"$out/dpkg" 2>&1
cp /var/log/korvu/install/kw_action_time.xml "$out/times.xml" 2>/dev/null
cat /root/.kitwright/options.ini >"$out/options.ini" 2>/dev/null
keep_log
)SH");
  ASSERT_EQ(0, scene.status) << scene.trace;
  ASSERT_EQ("1\n", scene.file("fixture"));
  EXPECT_EQ("summary", page(scene.out("page0")));
  EXPECT_EQ("ok", status(scene.out("products")));
  EXPECT_EQ("installation-types", page(scene.out("page1")));
  EXPECT_EQ("ok", status(scene.out("types")));
  // The examination passed: the settings page follows.
  EXPECT_EQ("params", page(scene.out("page2")));
  EXPECT_EQ("password", xpath(scene.out("settings"), "string(//setting[@id=\"demo_secret\"]/@type)")) << scene.out("settings");
  EXPECT_EQ("ok", status(scene.out("start")));
  EXPECT_EQ("installation", page(scene.out("page3")));
  for (const char* name : {"running", "unseen"}) {
    EXPECT_EQ("bad_page", status(scene.out(name))) << name;
    EXPECT_EQ("installation", page(scene.out(name))) << name;
  }
  // The whole console as the page shows it (the polling page learns the end from the delta).
  const std::string console = xpath(scene.out("progress"), "string(//console)");
  EXPECT_NE(std::string::npos, console.find("Setting up korvu-demo-base (1.1.0) ...<br />\n")) << console;
  EXPECT_EQ("demo-1.1", xpath(scene.out("list"), "string(//product[@id=\"korvu\"]//release/@id)")) << scene.out("list");
  // The installed product chosen again: its releases, then its components.
  EXPECT_EQ("ok", status(scene.out("again")));
  EXPECT_EQ("components", page(scene.out("page4"))) << scene.out("page4");
  EXPECT_EQ("base", xpath(scene.out("components"), "string(//component[@id=\"base\"]/@id)")) << scene.out("components");
  EXPECT_EQ("0\n", scene.file("kw.rc"));

  EXPECT_EQ("korvu-demo-base 1.1.0 ii \nkorvu-demo-extras 1.1.0 ii \n", scene.file("dpkg"));
  const std::string times = scene.file("times.xml");
  EXPECT_EQ("1", xpath(times, "count(//action)")) << times;
  EXPECT_EQ("success", xpath(times, "string(//action/@status)")) << times;
  const std::string log = scene.file("log");
  EXPECT_NE(std::string::npos, log.find("Installation started in background"));
  EXPECT_NE(std::string::npos, log.find("set_component_params")) << "the debug log holds the requests";
  EXPECT_EQ(std::string::npos, log.find("pw-Setting-42"));
  EXPECT_EQ(std::string::npos, scene.file("options.ini").find("pw-Setting-42"));
}

// A copy of the sample catalogue served by python3's http.server on
// 127.0.0.1:8088 (requests logged to /tmp/http.log) whose FILE (products.inf3 or a build description)
// demands the program version 9.9.9, and a stand-in of that version beside
// it: run, it records its arguments and the web mode's variables.
const char* const kDemanding = R"SH(
demand() {  # demand FILE MD5SUM-TEXT
  cp -r "$SAMPLE" /tmp/cat
  sed -i '0,/<\(vendors\|build\) [^>]*>\|<vendors>/s||&<exact_required_kitwright version="9.9.9" binary_name="standin"/>|' /tmp/cat/$1
  grep -c exact_required /tmp/cat/$1 >"$out/fixture"
  mkdir -p /tmp/cat/Vellacore_Installer
  cat >/tmp/cat/Vellacore_Installer/standin <<'X'
#!/bin/sh
if [ "$1" = --print-version-of-this-binary ]; then echo 9.9.9; exit 0; fi
printf '%s\n' "$@" >/mnt/kw/standin.argv
env | grep '^KW_WEB_UI_' | sort >/mnt/kw/standin.env
if [ -n "${KITWRIGHT_PROXY_PASSWORD_FD:-}" ]; then
  cat /proc/self/fd/$KITWRIGHT_PROXY_PASSWORD_FD >/mnt/kw/standin.password
fi
X
  chmod 0755 /tmp/cat/Vellacore_Installer/standin
  if [ -n "$2" ]; then echo "$2" >/tmp/cat/Vellacore_Installer/standin.md5sum
  else md5sum /tmp/cat/Vellacore_Installer/standin | cut -d' ' -f1 >/tmp/cat/Vellacore_Installer/standin.md5sum; fi
  # The program's download takes four seconds, or as long as /tmp/standin.hold
  # is there (at most a minute): the pages see it running.
  (cd /tmp/cat && exec python3 -c 'import http.server, os, time
class Slow(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        # Also a proxy of itself: an absolute URL is served from here, and the
        # proxy credentials it was given are kept.
        if self.path.startswith("http://"):
            self.path = "/" + self.path.split("/", 3)[3]
            open("/tmp/proxy-auth.log", "a").write(self.headers.get("Proxy-Authorization", "-") + "\n")
        if self.path == "/Vellacore_Installer/standin":
            time.sleep(4)
            for i in range(600):
                if not os.path.exists("/tmp/standin.hold"): break
                time.sleep(0.1)
        super().do_GET()
http.server.ThreadingHTTPServer(("127.0.0.1", 8088), Slow).serve_forever()' 2>/tmp/http.log >/dev/null) &
  for i in $(seq 100); do (echo >/dev/tcp/127.0.0.1/8088) 2>/dev/null && break; sleep 0.05; done
  SAMPLE=http://127.0.0.1:8088/products.inf3
}
# Asks NAME's command until the download no longer runs.
until_ready() { for i in $(seq 150); do ask "$@"; grep -q prepare_self_upgrade "$out/$1.out" || return 0; sleep 0.2; done; }
)SH";

// The build of the chosen release demands a newer program: the page learns
// that it is being fetched, the next command restarts the program on the
// same page with the browser's session.
TEST(WebMode, SelfUpgradeRestartsOnThePageWithTheSession) {
  if (!program_test::canRunScenes()) GTEST_SKIP() << "needs root for the throwaway root";
  Scene scene(std::string(kDemanding) + "demand demo-1.1/deb12.inf3 ''\n" + prelude() + R"SH(
cat >"$out/prod.xml" <<'X'
<products><product id="korvu" release_id="demo-1.1" /></products>
X
ask ping ping --wait 60
ask list get_releases_list session_id=qwertyuiopasdfghjklzxcvb
touch /tmp/standin.hold  # the download lasts until both questions were asked
ask products product_selection --body "$out/prod.xml"
ask waiting get_current_page
ask exitwait exit
rm /tmp/standin.hold
until_ready ready get_current_page
wait $KWPID; echo $? >"$out/kw.rc"
grep -c 'GET /Vellacore_Installer/standin ' /tmp/http.log >"$out/downloads"
pgrep -x kitwright >"$out/children.out"
keep_log
)SH");
  ASSERT_EQ(0, scene.status) << scene.trace;
  ASSERT_EQ("1\n", scene.file("fixture"));
  EXPECT_EQ("demo-1.1", xpath(scene.out("list"), "string(//product[@id=\"korvu\"]//release/@id)")) << scene.out("list");
  EXPECT_EQ("ok", status(scene.out("products")));
  EXPECT_EQ("prepare_self_upgrade", status(scene.out("waiting")));
  EXPECT_EQ("prepare_self_upgrade", status(scene.out("exitwait"))) << "exit does not end the mode now";
  EXPECT_EQ("start_self_upgrade", status(scene.out("ready"))) << scene.out("ready");
  EXPECT_EQ("0\n", scene.file("kw.rc"));
  EXPECT_EQ("1\n", scene.file("downloads"));
  const std::string argv = scene.file("standin.argv");
  for (const char* arg : {"--web-interface\n", "--source\nhttp://127.0.0.1:8088/products.inf3\n",
                          "--set-user-interaction-mode\nwebUI\n", "--disable-browser\n"})
    EXPECT_NE(std::string::npos, argv.find(arg)) << arg << "\n" << argv;
  EXPECT_EQ("KW_WEB_UI_DEFAULT_PAGE_OVERRIDE=installation-types\nKW_WEB_UI_SESSION_ID=qwertyuiopasdfghjklzxcvb\n",
            scene.file("standin.env"));
  EXPECT_EQ("", scene.file("children.out")) << "the web server child was stopped";
}

// The restart after a self-upgrade with an authenticating proxy: the proxy
// password given on the command line reaches the new program on an inherited
// descriptor, never in its argument vector (which every local user can read
// in /proc/PID/cmdline).
TEST(WebMode, SelfUpgradeRestartKeepsTheProxyPasswordOutOfTheArguments) {
  if (!program_test::canRunScenes()) GTEST_SKIP() << "needs root for the throwaway root";
  Scene scene(std::string(kDemanding) + "demand demo-1.1/deb12.inf3 ''\n" +
              prelude("", "--disable-browser --proxy-host 127.0.0.1 --proxy-port 8088 --proxy-user puser "
                          "--proxy-password pw-Secret-99") +
              R"SH(
cat >"$out/prod.xml" <<'X'
<products><product id="korvu" release_id="demo-1.1" /></products>
X
ask ping ping --wait 60
ask list get_releases_list
ask products product_selection --body "$out/prod.xml"
until_ready ready get_current_page
wait $KWPID; echo $? >"$out/kw.rc"
sort -u /tmp/proxy-auth.log >"$out/proxy-auth"
keep_log
)SH");
  ASSERT_EQ(0, scene.status) << scene.trace;
  ASSERT_EQ("1\n", scene.file("fixture"));
  EXPECT_EQ("start_self_upgrade", status(scene.out("ready"))) << scene.out("ready");
  // Every download went through the proxy with the credentials.
  EXPECT_EQ("Basic cHVzZXI6cHctU2VjcmV0LTk5\n", scene.file("proxy-auth"));
  const std::string argv = scene.file("standin.argv");
  EXPECT_NE(std::string::npos, argv.find("--proxy-user\npuser\n")) << argv;
  EXPECT_EQ(std::string::npos, argv.find("pw-Secret-99")) << argv;
  EXPECT_EQ(std::string::npos, argv.find("--proxy-password")) << argv;
  EXPECT_EQ("pw-Secret-99", scene.file("standin.password"));
}

// The catalogue's root demands a version whose download fails its checksum:
// every command but set_locale gets the failure, "exit" too; the idle limit
// still ends the mode (long enough that a loaded machine asks the next
// command before it).
TEST(WebMode, FailedSelfUpgradeAnswersEveryCommandButSetLocale) {
  if (!program_test::canRunScenes()) GTEST_SKIP() << "needs root for the throwaway root";
  Scene scene(std::string(kDemanding) + "demand products.inf3 0123456789abcdef0123456789abcdef\n" +
              prelude("KW_WEB_UI_IDLE_TIMEOUT_MS=8000") + R"SH(
echo '<locale name="de_DE" />' >"$out/locale.xml"
ask ping ping --wait 60
until_ready page get_current_page
ask list get_releases_list
ask locale set_locale --body "$out/locale.xml"
ask exit exit
ask ping2 ping
wait $KWPID; echo $? >"$out/kw.rc"
grep -c 'GET /Vellacore_Installer/standin ' /tmp/http.log >"$out/downloads"
test -e /mnt/kw/standin.argv && echo ran >"$out/ran"
keep_log
)SH");
  ASSERT_EQ(0, scene.status) << scene.trace;
  ASSERT_EQ("1\n", scene.file("fixture"));
  // The failure, in the locale of the moment: set_locale is served.
  const std::string english = Messages::getMessage("err_self_upgrade_failed");
  Messages::setLocale("de_DE");
  const std::string german = Messages::getMessage("err_self_upgrade_failed");
  const std::string closed = Messages::getMessage("webinterface_exit_by_timeout");
  Messages::setLocale("en_US");
  ASSERT_NE(english, german);
  for (const char* name : {"page", "list", "exit", "ping2"}) {
    const std::string answer = scene.out(name);
    const std::string& text = std::string(name) == "page" || std::string(name) == "list" ? english : german;
    EXPECT_EQ("error", status(answer)) << name << answer << scene.file(std::string(name) + ".err") << scene.file("kw.out");
    EXPECT_EQ(0u, xpath(answer, "string(/kitwright/@error_message)").rfind(text, 0)) << name << answer;
    EXPECT_NE(std::string::npos, answer.find("9.9.9")) << name << answer;
  }
  EXPECT_EQ("ok", status(scene.out("locale")));
  EXPECT_EQ("0\n", scene.file("kw.rc"));
  EXPECT_EQ("1\n", scene.file("downloads"));
  EXPECT_EQ("", scene.file("ran"));
  EXPECT_NE(std::string::npos, scene.file("log").find(closed));
}

// A SIGTERM that the self-upgrade download's thread takes (sent to that
// thread): the download is no failure; the back end raises the cancellation
// at its next command and the mode ends on it, without running the program.
TEST(WebMode, SignalTakenByTheSelfUpgradeDownloadEndsTheMode) {
  if (!program_test::canRunScenes()) GTEST_SKIP() << "needs root for the throwaway root";
  Scene scene(std::string(kDemanding) + "demand demo-1.1/deb12.inf3 ''\n" + prelude() + R"SH(
echo '<products><product id="korvu" release_id="demo-1.1" /></products>' >"$out/prod.xml"
ask ping ping --wait 60
ask list get_releases_list
touch /tmp/standin.hold
ask products product_selection --body "$out/prod.xml"
ask waiting get_current_page
# The newest thread of the back end is the download's.
thread=$(ls /proc/$KWPID/task | grep -vx "$KWPID" | sort -n | tail -1)
echo "$thread" >"$out/thread"
kill -TERM "$thread"
sleep 3
ask page get_current_page
for i in $(seq 100); do kill -0 $KWPID 2>/dev/null || break; sleep 0.1; done
kill -0 $KWPID 2>/dev/null && echo still-serving >"$out/ended"
kill -9 $KWPID 2>/dev/null
wait $KWPID; echo $? >"$out/kw.rc"
rm -f /tmp/standin.hold
test -e /mnt/kw/standin.argv && echo ran >"$out/ran"
keep_log
)SH");
  ASSERT_EQ(0, scene.status) << scene.trace;
  ASSERT_EQ("1\n", scene.file("fixture"));
  ASSERT_NE("\n", scene.file("thread"));
  EXPECT_EQ("prepare_self_upgrade", status(scene.out("waiting"))) << scene.out("waiting");
  EXPECT_EQ("", scene.file("ended")) << "the mode ended on the signal";
  EXPECT_EQ("1\n", scene.file("kw.rc")) << scene.file("kw.out");
  EXPECT_EQ("", scene.file("ran"));
  const std::string log = scene.file("log");
  EXPECT_NE(std::string::npos, log.find("stopped working (signal number 15)")) << log;
  EXPECT_NE(std::string::npos, log.find("self-upgrade download was cut short by the cancellation")) << log;
  // Once, as the end of the mode: never as a failed download.
  const std::string failure = "Error: " + Messages::getMessage("user_canceled");
  size_t count = 0;
  for (size_t at = log.find(failure); at != std::string::npos; at = log.find(failure, at + 1)) ++count;
  EXPECT_EQ(1u, count) << log;
}

// A release whose build cannot be read fails the back end: the commands that
// test the failed state get its text, the release list waits, and "clear"
// starts afresh (its answer carries the list that was asked for).
TEST(WebMode, FailedStateLastsUntilClear) {
  if (!program_test::canRunScenes()) GTEST_SKIP() << "needs root for the throwaway root";
  Scene scene(R"SH(
cp -r "$SAMPLE" /tmp/cat
echo '<build' >/tmp/cat/demo-1.1/deb12.inf3
SAMPLE=/tmp/cat/
)SH" + prelude() + R"SH(
echo '<products><product id="korvu" release_id="demo-1.1" /></products>' >"$out/broken.xml"
echo '<products><product id="korvu" release_id="demo-1.0" /></products>' >"$out/prod.xml"
ask ping ping --wait 60
ask broken product_selection --body "$out/broken.xml"
ask again product_selection --body "$out/prod.xml"
ask components get_components_list
ask list get_releases_list
ask clear clear
ask page get_current_page
ask exit exit
wait $KWPID; echo $? >"$out/kw.rc"
)SH");
  ASSERT_EQ(0, scene.status) << scene.trace;
  const std::string broken = scene.out("broken");
  EXPECT_EQ("error", status(broken)) << broken;
  const std::string failure = xpath(broken, "string(/kitwright/@error_message)");
  EXPECT_NE(std::string::npos, failure.find("deb12.inf3")) << broken;
  for (const char* name : {"again", "components"}) {
    EXPECT_EQ(failure, xpath(scene.out(name), "string(/kitwright/@error_message)")) << name << scene.out(name);
    EXPECT_EQ("internal", xpath(scene.out(name), "string(/kitwright/@error_class)")) << name;
  }
  EXPECT_EQ("ok", status(scene.out("list")));
  EXPECT_EQ("0", xpath(scene.out("list"), "count(//release)")) << scene.out("list");
  EXPECT_EQ("ok", status(scene.out("clear")));
  EXPECT_EQ("demo-1.1", xpath(scene.out("clear"), "string(//release[@id=\"demo-1.1\"]/@id)")) << scene.out("clear");
  EXPECT_EQ("summary", page(scene.out("page")));
  EXPECT_EQ("0\n", scene.file("kw.rc"));
}

// A signal that arrives while the catalogue is read (its second file comes
// from a slow server) ends the web mode, which stops its web server and
// leaves nothing behind; each of Ctrl+C, SIGTERM and SIGHUP.
TEST(WebMode, SignalDuringASlowCatalogueReadEndsTheMode) {
  if (!program_test::canRunScenes()) GTEST_SKIP() << "needs root for the throwaway root";
  Scene scene(R"SH(
cp -r "$SAMPLE" /tmp/cat
(cd /tmp/cat && exec python3 -c 'import http.server, time
class Slow(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        if self.path.endswith("korvu.inf3"):
            open("/tmp/in-read", "w").close()
            time.sleep(30)
        super().do_GET()
http.server.ThreadingHTTPServer(("127.0.0.1", 8090), Slow).serve_forever()' >/dev/null 2>&1) &
for i in $(seq 100); do (echo >/dev/tcp/127.0.0.1/8090) 2>/dev/null && break; sleep 0.05; done
for sig in INT TERM HUP; do
  rm -f /tmp/in-read
  "$KW" --web-interface --without-ssl --disable-browser --source http://127.0.0.1:8090/products.inf3 \
    >"$out/$sig.out" 2>"$out/$sig.err" &
  KWPID=$!
  for i in $(seq 300); do [ -e /tmp/in-read ] && break; sleep 0.1; done
  test -e /tmp/in-read && echo yes >"$out/$sig.reached"
  sleep 0.5
  kill -$sig $KWPID
  for i in $(seq 150); do kill -0 $KWPID 2>/dev/null || break; sleep 0.1; done
  if kill -0 $KWPID 2>/dev/null; then echo still-serving >"$out/$sig.ended"; kill -9 $KWPID; fi
  wait $KWPID; echo $? >"$out/$sig.rc"
  sleep 0.3
  pgrep -x kitwright >"$out/$sig.children"
  compgen -G "/tmp/kitwright_webui.*" >/dev/null && echo present >"$out/$sig.socket"
  keep_log $sig.log
  rm -f /var/log/korvu/install/kitwright3.log
done
)SH");
  ASSERT_EQ(0, scene.status) << scene.trace;
  for (const char* sig : {"INT", "TERM", "HUP"}) {
    SCOPED_TRACE(sig);
    const std::string n(sig);
    ASSERT_EQ("yes\n", scene.file(n + ".reached")) << scene.file(n + ".out") << scene.file(n + ".err");
    EXPECT_EQ("", scene.file(n + ".ended")) << "the mode ended on the signal";
    EXPECT_EQ("1\n", scene.file(n + ".rc")) << scene.file(n + ".out");
    EXPECT_EQ("", scene.file(n + ".children")) << "the web server child was stopped";
    EXPECT_EQ("", scene.file(n + ".socket"));
    const std::string log = scene.file(n + ".log");
    EXPECT_NE(std::string::npos, log.find("process has received termination signal")) << log;
  }
}

TEST(WebMode, BadSessionIdLeavesTheVariableAlone) {
  if (!program_test::canRunScenes()) GTEST_SKIP() << "needs root for the throwaway root";
  Scene scene(prelude("KW_WEB_UI_SESSION_ID=abcdefghijklmnopqrstuvwx") + R"SH(
ask ping ping --wait 60
for id in short ABCDEFGHIJKLMNOPQRSTUVWX ''; do "$C" get_releases_list session_id="$id" >/dev/null; done
"$C" get_releases_list >/dev/null
tr '\0' '\n' </proc/$KWPID/environ | grep KW_WEB_UI_SESSION_ID >"$out/env.out"
ask exit exit
wait $KWPID
)SH");
  ASSERT_EQ(0, scene.status) << scene.trace;
  EXPECT_EQ("KW_WEB_UI_SESSION_ID=abcdefghijklmnopqrstuvwx\n", scene.file("env.out"));
}

// The web mode started from /tmp, where any account may put files: another
// account's password file there (or below, where the images are) and a link
// there to the shadow file change no answer of the web server.
TEST(WebMode, StartedFromADirectoryOthersWrite) {
  if (!program_test::canRunScenes()) GTEST_SKIP() << "needs root for the throwaway root";
  Scene scene(R"SH(
cd /tmp
mkdir -p /tmp/images
for f in /tmp/.htpasswd /tmp/images/.htpasswd; do
  echo 'root:example.com:0123456789abcdef0123456789abcdef' >$f; chown nobody: $f
done
)SH" + prelude() + R"SH(
ask ping ping --wait 60
codes() { for p in / /summary.html /css/style.css /images/ok.png; do
  curl -s -o /dev/null --max-time 20 -w '%{http_code} ' "http://127.0.0.1:8447$p"; done; }
for i in $(seq 200); do curl -s -o /dev/null --max-time 2 http://127.0.0.1:8447/css/style.css && break; sleep 0.1; done
codes >"$out/others.out"
ln -sf /etc/shadow /tmp/.htpasswd
codes >"$out/link.out"
ask exit exit
wait $KWPID
)SH");
  ASSERT_EQ(0, scene.status) << scene.trace;
  EXPECT_EQ("200 200 200 200 ", scene.file("others.out"));
  EXPECT_EQ("200 200 200 200 ", scene.file("link.out"));
}

// The web mode's two processes meet in a directory of root's made for the
// run, never at a name in /tmp that another account can take first: whatever
// nobody put at the name an older design used, the web mode starts, serves
// its login page, and the logged-in browser gets the back end's summary; what
// nobody put there stays as it was and nobody's socket hears nothing.  A back
// end killed outright takes its web server along and leaves its channel,
// which the next start removes; a run that ends leaves none.
TEST(WebMode, StartsWhateverOtherAccountsPutInTmp) {
  if (!program_test::canRunScenes()) GTEST_SKIP() << "needs root for the throwaway root";
  const std::vector<std::pair<std::string, std::string>> planted = {
      {"direntry", "nob mkdir $old && nob touch $old/x"},
      {"emptydir", "nob mkdir $old"},
      {"file", "nob touch $old"},
      {"link", "nob ln -s /tmp/kw-nobody-target $old"},
      {"listener", "nob python3 -c 'import socket, sys\n"
                   "s = socket.socket(socket.AF_UNIX)\ns.bind(sys.argv[1])\ns.listen(8)\nprint(\"ready\", flush=True)\n"
                   "while True:\n    c, _ = s.accept()\n    open(sys.argv[2], \"a\").write(\"connection\\n\")\n"
                   "    c.close()' $old /tmp/kw-nobody-heard >\"$out/listener.ready\" &\n"
                   "for i in $(seq 100); do grep -q ready \"$out/listener.ready\" && break; sleep 0.05; done"},
  };
  std::string rows;
  for (const auto& p : planted)
    rows += "rm -rf $old\n" + p.second + "\nstat -c '%U %F' $old >\"$out/" + p.first + ".planted\"\nstart_web " +
            p.first + "\nstop_web " + p.first + "\nstat -c '%U %F' $old >\"$out/" + p.first + ".after\"\n";
  Scene scene("C=" + kClient + R"SH(
PW=kw-admin-$RANDOM$RANDOM
echo "root:$PW" | chpasswd -c SHA512
old=/tmp/kitwright_webui_socket
U=http://127.0.0.1:8447
nob() { setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"; }
# The login page, the login, and the summary that the back end fills in.
start_web() {
  "$KW" --web-interface --without-ssl --disable-browser --source "$SAMPLE" >"$out/$1.kw.out" 2>"$out/$1.kw.err" &
  KWPID=$!
  for i in $(seq 300); do (exec 3<>/dev/tcp/127.0.0.1/8447) 2>/dev/null && break; kill -0 $KWPID 2>/dev/null || break; sleep 0.1; done
  curl -s --max-time 20 -o "$out/$1.login.html" -w '%{http_code} ' $U/ >"$out/$1.codes"
  rm -f "$out/jar"
  curl -s --max-time 20 -c "$out/jar" -o /dev/null -w '%{http_code} ' --data "login=root&password=$PW&login_locale=en_US" \
    $U/ >>"$out/$1.codes"
  curl -s --max-time 20 -b "$out/jar" -o "$out/$1.summary.html" -w '%{http_code}' $U/summary.html >>"$out/$1.codes"
}
stop_web() { "$C" exit >/dev/null 2>&1 || kill $KWPID; wait $KWPID; echo $? >"$out/$1.rc"; }
)SH" + rows + R"SH(
cp /tmp/kw-nobody-heard "$out/heard" 2>/dev/null
start_web killed
compgen -G "/tmp/kitwright_webui.*" >"$out/killed.channels"
SERVER=$(pgrep -P $KWPID)
kill -9 $KWPID
wait $KWPID 2>/dev/null
# The web server goes with the back end that was killed.
for i in $(seq 100); do kill -0 $SERVER 2>/dev/null || break; sleep 0.1; done
kill -0 $SERVER 2>/dev/null && echo alive >"$out/killed.server"
start_web again
compgen -G "/tmp/kitwright_webui.*" >"$out/again.channels"
stop_web again
compgen -G "/tmp/kitwright_webui.*" >"$out/end.channels"
true
)SH");
  ASSERT_EQ(0, scene.status) << scene.trace;
  auto started = [&](const std::string& row) {
    SCOPED_TRACE(row);
    EXPECT_EQ("200 200 200", scene.file(row + ".codes")) << scene.err(row + ".kw") << scene.out(row + ".kw");
    EXPECT_NE(std::string::npos, scene.file(row + ".login.html").find("id=\"login_form\""));
    const std::string summary = scene.file(row + ".summary.html");
    EXPECT_NE(std::string::npos, summary.find("Korvu <span class=\"status\">Not installed</span>")) << summary;
  };
  for (const auto& p : planted) {
    started(p.first);
    EXPECT_EQ("0\n", scene.file(p.first + ".rc")) << p.first;
    EXPECT_EQ(scene.file(p.first + ".planted"), scene.file(p.first + ".after")) << p.first;
    EXPECT_EQ(0u, scene.file(p.first + ".planted").rfind("nobody ", 0)) << p.first;
  }
  EXPECT_EQ("", scene.file("heard"));
  started("killed");
  EXPECT_EQ("", scene.file("killed.server"));
  started("again");
  const std::string left = scene.file("killed.channels"), now = scene.file("again.channels");
  EXPECT_TRUE(std::regex_match(left, std::regex("/tmp/kitwright_webui\\.\\w{6}\n"))) << left;
  EXPECT_TRUE(std::regex_match(now, std::regex("/tmp/kitwright_webui\\.\\w{6}\n"))) << now;
  EXPECT_NE(left, now) << "the channel a killed run left was removed";
  EXPECT_EQ("0\n", scene.file("again.rc"));
  EXPECT_EQ("", scene.file("end.channels"));
}

TEST(WebMode, PortTakenEndsTheStart) {
  if (!program_test::canRunScenes()) GTEST_SKIP() << "needs root for the throwaway root";
  Scene scene(R"SH(
python3 -c 'import socket,time
s = socket.socket(); s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
s.bind(("0.0.0.0", 8447)); s.listen(); print("bound", flush=True); time.sleep(60)' >"$out/py.out" &
PY=$!
for i in $(seq 100); do grep -q bound "$out/py.out" 2>/dev/null && break; sleep 0.05; done
start=$(date +%s.%N)
kw web --web-interface --without-ssl --disable-browser --source "$SAMPLE"
awk "BEGIN{print $(date +%s.%N) - $start}" >"$out/seconds"
kill $PY
keep_log
)SH");
  ASSERT_EQ(0, scene.status) << scene.trace;
  EXPECT_NE(0, scene.rc("web"));
  EXPECT_NE(std::string::npos, (scene.out("web") + scene.file("log")).find("Can't start build-in web-server"));
  const double seconds = std::stod(scene.file("seconds"));
  EXPECT_GE(seconds, 1.9);
  EXPECT_LT(seconds, 15);
}

TEST(WebMode, IdleLimitEndsTheModeAndBrowserGetsTheAddress) {
  if (!program_test::canRunScenes()) GTEST_SKIP() << "needs root for the throwaway root";
  Scene scene(R"SH(
mkdir -p /tmp/xbin
cat >/tmp/xbin/xdg-open <<'X'
#!/bin/sh
echo "$#" >>/mnt/kw/xdg.out; for a in "$@"; do echo "$a" >>/mnt/kw/xdg.out; done
X
chmod +x /tmp/xbin/xdg-open
PATH=/tmp/xbin:$PATH DISPLAY=:7 KW_WEB_UI_IDLE_TIMEOUT_MS=1500 kw web --web-interface --without-ssl --source "$SAMPLE"
PATH=/tmp/xbin:$PATH KW_WEB_UI_IDLE_TIMEOUT_MS=500 kw nodisplay --web-interface --without-ssl --source "$SAMPLE"
hostname -f >"$out/host" 2>/dev/null || hostname >"$out/host"
keep_log
)SH");
  ASSERT_EQ(0, scene.status) << scene.trace;
  EXPECT_EQ(0, scene.rc("web"));
  EXPECT_EQ(0, scene.rc("nodisplay"));
  EXPECT_NE(std::string::npos, scene.file("log").find("closed because of a long period of inactivity"));
  std::string host = scene.file("host");
  if (!host.empty() && host.back() == '\n') host.pop_back();
  // One argument, only with DISPLAY: the second run opened nothing.
  EXPECT_EQ("1\nhttp://" + host + ":8447/\n", scene.file("xdg.out"));
}

// The requests of a choice of demo-1.1 with its typical components on the
// rpm road: NAME.xml in the scene's directory for prod, type and params.
const char* const kRpmChoice = R"SH(
cat >"$out/prod.xml" <<'X'
<products><product id="korvu" release_id="demo-1.1" /></products>
X
cat >"$out/type.xml" <<'X'
<products><product id="korvu" release_id="demo-1.1" installation_type="Typical" /></products>
X
cat >"$out/params.xml" <<'X'
<products><product id="korvu"><settings><setting id="demo_greeting" value="Hello rpm" /></settings></product></products>
X
)SH";
// Its end: the mode asked to exit, its status, the packages the root's rpm
// database holds (rpm.qa) and the log.
const char* const kRpmEnd = R"SH(
ask exit exit
wait $KWPID; echo $? >"$out/kw.rc"
rpm -qa --qf '%{NAME}-%{VERSION}\n' 2>/dev/null | sort >"$out/rpm.qa"
keep_log
)SH";

// The rpm road in the web mode: the sample over HTTP, installed into the
// root's own rpm database while get_progress is asked again and again.  The
// packages are held by the server and let through one at a time, each once
// the progress of the one before has been seen: however slowly the scene
// runs, it sees every state.  The product's progress goes from waiting
// through its downloaded and installed packages to completed; the log gives
// the builds' disk space in megabytes.
TEST(WebMode, RpmInstallationProgressMovesWithThePackages) {
  if (!program_test::canRunScenes()) GTEST_SKIP() << "needs root for the throwaway root";
  Scene scene(std::string(program_test::kRpmDb) + program_test::serveHeld("\"$SAMPLE\"", 8089, ".rpm", "/tmp/rpm-gate") +
              "SAMPLE=http://127.0.0.1:8089/\n" +
              prelude("", "--disable-browser --override-os-vendor CentOS --override-os-version 7") + kRpmChoice + R"SH(
ask ping ping --wait 60
ask products product_selection --body "$out/prod.xml"
ask types installation_type_selection --body "$out/type.xml"
ask start set_component_params --body "$out/params.xml"
# Package N+1 comes once the progress shows N of the three downloaded (N of
# nine steps): waiting 0, then 11 and 22 percent.
opened=0
for i in $(seq 600); do
  "$C" get_progress >"$out/progress.xml" 2>/dev/null
  grep -o '<progress [^>]*>' "$out/progress.xml" >>"$out/progress.log"
  grep -q 'status="\(completed\|failed\)"' "$out/progress.xml" && break
  if [ $opened -lt 3 ] && grep -q "percentage=\"$((opened * 100 / 9))\"" "$out/progress.xml"; then
    opened=$((opened + 1)); touch /tmp/rpm-gate.$opened
  fi
  sleep 0.1
done
)SH" + kRpmEnd);
  ASSERT_EQ(0, scene.status) << scene.trace;
  EXPECT_EQ("ok", status(scene.out("start"))) << scene.out("start") << scene.file("kw.err");
  EXPECT_EQ("korvu-demo-base-1.1.0\nkorvu-demo-extras-1.1.0\nkorvu-demo-lib-1.1.0\n", scene.file("rpm.qa"))
      << scene.file("kw.err");
  // The distinct states in the order they came: three packages of three
  // steps each, one step when a package is downloaded, two more when
  // installed.  The downloads wait for the scene, the installation takes an
  // instant.
  std::vector<std::string> seen;
  std::istringstream answers(scene.file("progress.log"));
  const std::regex attr("(status|percentage)=\"([^\"]*)\"");
  for (std::string line; std::getline(answers, line);) {
    std::string state, percent;
    for (std::sregex_iterator m(line.begin(), line.end(), attr), end; m != end; ++m)
      ((*m)[1] == "status" ? state : percent) = (*m)[2];
    const std::string shown = state + " " + percent;
    if (seen.empty() || seen.back() != shown) seen.push_back(shown);
  }
  ASSERT_FALSE(seen.empty()) << scene.file("kw.err");
  EXPECT_EQ("waiting 0", seen.front()) << scene.file("progress.log");
  EXPECT_EQ("completed", seen.back().substr(0, 9)) << scene.file("progress.log");
  for (const char* downloaded : {"in_progress 11", "in_progress 22"})
    EXPECT_NE(std::find(seen.begin(), seen.end(), downloaded), seen.end()) << downloaded << "\n"
                                                                            << scene.file("progress.log");
  int last = 0;
  for (const std::string& shown : seen) {
    const int percent = std::stoi(shown.substr(shown.find(' ') + 1));
    EXPECT_GE(percent, last) << scene.file("progress.log");
    last = percent;
  }
  // The build's 10M for /opt, in megabytes.
  const std::string log = scene.file("log");
  EXPECT_NE(std::string::npos, log.find("/opt: 10.00 Mb.")) << log;
  EXPECT_EQ(std::string::npos, log.find("10240.00")) << log;
  EXPECT_EQ("0\n", scene.file("kw.rc"));
}

// The log of unresolved requires is bounded per run, and in the web mode a
// run is each choice of releases and each installation job: one process
// that installs twice names unresolved requires each time.  An added
// yum-style repository of 2,100 packages g1 .. g2100, each requiring a name
// that nothing provides (gone1 .. gone2100), spends the bound of 2,000 lines
// in any resolution of requires.  On the rpm road the mode installs the
// sample's Typical set (the job resolves); the release list asked for then
// chooses the installed release anew, and its docs component selected (the
// selection is resolved) starts a second job (which resolves again).  The
// runs begin where the log says the builds of the chosen releases are
// loaded and where a job begins.  Each run that resolved names 2,000
// unresolved requires and counts the rest in one line; before, the bound
// was the process's, and once the first job had spent it the runs after it
// named none.
TEST(WebMode, UnresolvedRequiresNamedAgainInEachRun) {
  if (!program_test::canRunScenes()) GTEST_SKIP() << "needs root for the throwaway root";
  Scene scene(std::string(program_test::kRpmDb) + "TOOLS=" + KW_SOURCE_DIR + "/tests/tools\n" + R"SH(
PYTHONPATH=$TOOLS python3 - <<'PY'
from yum_repo import entries, write
write("/srv/gone", [("g%d" % i, entries("requires", '<rpm:entry name="gone%d"/>' % i)) for i in range(1, 2101)])
PY
(cd /srv && exec python3 -m http.server --bind 127.0.0.1 8096 >/dev/null 2>&1) &
)SH" + program_test::awaitPort("8096") +
              prelude("", "--disable-browser --override-os-vendor CentOS --override-os-version 7 "
                          "--add-source repodata,10,http://127.0.0.1:8096/gone/") + kRpmChoice + R"SH(
cat >"$out/again.xml" <<'X'
<products><product id="korvu" release_id="demo-1.1" customize="true" /></products>
X
cat >"$out/docs.xml" <<'X'
<products><product id="korvu"><components><component id="docs" state="install" /></components></product></products>
X
# finish NAME: asks for the progress until the job has ended and the page
# has seen it, keeping the last answer as NAME.out.
finish() {
  for i in $(seq 3000); do
    "$C" get_progress >"$out/$1.out" 2>/dev/null
    grep -q 'status="\(completed\|failed\)"' "$out/$1.out" && return
    sleep 0.2
  done
}
ask ping ping --wait 60
ask list1 get_releases_list
ask products1 product_selection --body "$out/prod.xml"
ask types1 installation_type_selection --body "$out/type.xml"
ask start1 set_component_params --body "$out/params.xml"
finish progress1
ask list2 get_releases_list
ask products2 product_selection --body "$out/again.xml"
ask docs component_selection --body "$out/docs.xml"
finish progress2
)SH" + kRpmEnd);
  ASSERT_EQ(0, scene.status) << scene.trace;
  for (const char* name : {"start1", "docs"}) EXPECT_EQ("ok", status(scene.out(name))) << name << scene.out(name);
  for (const char* name : {"progress1", "progress2"})
    EXPECT_EQ("completed", xpath(scene.out(name), "string(//product[@id=\"korvu\"]/progress/@status)"))
        << name << scene.out(name) << scene.file("kw.err");
  EXPECT_EQ("currently installed", xpath(scene.out("list2"), "string(//release[@id=\"demo-1.1\"]/@display_tag)"))
      << scene.out("list2");
  EXPECT_EQ("korvu-demo-base-1.1.0\nkorvu-demo-docs-1.1.0\nkorvu-demo-extras-1.1.0\nkorvu-demo-lib-1.1.0\n",
            scene.file("rpm.qa"));
  EXPECT_EQ("0\n", scene.file("kw.rc"));

  // The log cut into runs: each begins at a choice's builds or at a job
  // (the mode's start resolves nothing).
  struct Run {
    std::string begin;
    size_t named = 0;          // "Warning: unresolved requires 'gone..." lines
    bool restCounted = false;  // the line of a pass past the bound
  };
  std::vector<Run> runs = {{"start"}};
  std::istringstream log(scene.file("log"));
  for (std::string line; std::getline(log, line);) {
    if (line.find("DEBUG: web_ui: load builds from selected releases:") != std::string::npos)
      runs.push_back({"choice"});
    else if (line.find("DEBUG: InstallationThread: do_job() entry.") != std::string::npos)
      runs.push_back({"job"});
    if (line.find("Warning: unresolved requires 'gone") != std::string::npos) ++runs.back().named;
    if (line.find("Warning: 100 more unresolved requires from 100 packages, not listed") != std::string::npos)
      runs.back().restCounted = true;
  }
  std::string seen;
  for (const Run& run : runs)
    seen += run.begin + ": " + std::to_string(run.named) + (run.restCounted ? ", the rest counted\n" : "\n");
  // The first choice resolves nothing; the first job, the second choice
  // (its selection of components) and the second job each name as many as
  // the bound lets them, no more.
  EXPECT_EQ(
      "start: 0\nchoice: 0\njob: 2000, the rest counted\nchoice: 2000, the rest counted\njob: 2000, the rest counted\n",
      seen);
}

// The source field of the preferences takes a file URL of this server as the
// local directory, and refuses one of another host at its field, keeping the
// source it had.  The mode starts on the default source (a locked source
// takes no other), which the root cannot reach: one retry keeps it short.
TEST(WebMode, FileUrlInTheSourceField) {
  if (!program_test::canRunScenes()) GTEST_SKIP() << "needs root for the throwaway root";
  Scene scene("C=" + kClient + R"SH(
ask() { local n=$1; shift; "$C" "$@" >"$out/$n.out" 2>"$out/$n.err"; }
prefs() {  # prefs FILE TYPE FIELD
  printf '<preferences><source type="%s">%s<target path="/root/vellacore" /></source>%s</preferences>' \
    "$2" "$3" '<proxy use="false" />' >"$out/$1.xml"
}
prefs local_host local "<source path=\"file://mirror.example$SAMPLE\" />"
prefs mirror_host mirror "<mirror src=\"file://user:pw@mirror.example/srv/korvu/\" />"
prefs local_ok local "<source path=\"file://localhost$SAMPLE\" />"
"$KW" --web-interface --without-ssl --disable-browser --download-retry-count 1 --debug \
  >"$out/kw.out" 2>"$out/kw.err" &
KWPID=$!
ask ping ping --wait 60
ask local_host set_preferences --body "$out/local_host.xml"
ask mirror_host set_preferences --body "$out/mirror_host.xml"
ask kept get_preferences
ask local_ok set_preferences --body "$out/local_ok.xml"
ask taken get_preferences
ask releases get_releases_list
ask exit exit
wait $KWPID; echo $? >"$out/kw.rc"
)SH");
  ASSERT_EQ(0, scene.status) << scene.trace;
  const std::string sample = program_test::kSample;
  struct Refused {
    const char* run;
    const char* field;
    std::string url;
  } refused[] = {{"local_host", "source", "file://mirror.example" + sample},
                 {"mirror_host", "mirror", "file://***@mirror.example/srv/korvu/"}};
  for (const Refused& r : refused) {
    SCOPED_TRACE(r.run);
    const std::string answer = scene.out(r.run);
    EXPECT_EQ("bad_values", status(answer)) << answer;
    EXPECT_EQ((formatMessage("err_source_file_host") % r.url % "mirror.example").str(),
              xpath(answer, std::string("string(//preferences/source/") + r.field + "/error)"))
        << answer;
  }
  EXPECT_EQ("korvu", xpath(scene.out("kept"), "string(//preferences/source/@type)")) << scene.out("kept");
  EXPECT_EQ("ok", status(scene.out("local_ok"))) << scene.out("local_ok");
  const std::string taken = scene.out("taken");
  EXPECT_EQ("local", xpath(taken, "string(//preferences/source/@type)")) << taken;
  EXPECT_EQ(sample, xpath(taken, "string(//preferences/source/source/@path)")) << taken;
  EXPECT_EQ("demo-1.1", xpath(scene.out("releases"), "string(//release[@id=\"demo-1.1\"]/@id)"))
      << scene.out("releases");
  EXPECT_EQ("0\n", scene.file("kw.rc"));
}

// A source that does not answer: the release list carries the catalogue's
// failure as a failure of the source, the summary page in chromium
// (tests/web/e2e/unreachable_source.test.js) warns that the server cannot be
// reached, and its "Try reconnecting" lists the products once a server
// serves the sample on that port.
TEST(WebMode, UnreachableSourceInTheBrowser) {
  if (!program_test::canRunScenes()) GTEST_SKIP() << "needs root for the throwaway root";
  const std::string web = std::string(KW_SOURCE_DIR) + "/tests/web";
  if (!std::filesystem::exists(web + "/node_modules/playwright-core/package.json"))
    GTEST_SKIP() << "playwright-core is not installed (scripts/test.sh installs it)";
  Scene scene("C=" + kClient + "\nWEB=" + web + "\n" + R"SH(
export WEB_SECRET=kwreconnectkwreconne
"$KW" --web-interface --disable-browser --download-retry-count 1 --source http://127.0.0.1:8481/products.inf3 \
  >"$out/kw.out" 2>"$out/kw.err" &
KWPID=$!
for i in $(seq 300); do (exec 3<>/dev/tcp/127.0.0.1/8447) 2>/dev/null && break; sleep 0.1; done
"$C" get_releases_list >"$out/list.out" 2>"$out/list.err"
(cd "$WEB" && KW_SECRET=$WEB_SECRET KW_SAMPLE="$SAMPLE" KW_CATALOGUE_PORT=8481 \
  node --test e2e/unreachable_source.test.js >"$out/node.out" 2>&1; echo $? >"$out/node.rc")
"$C" exit >/dev/null 2>&1
wait $KWPID; echo $? >"$out/kw.rc"
keep_log
)SH");
  ASSERT_EQ(0, scene.status) << scene.trace;
  const std::string list = scene.out("list");
  EXPECT_EQ("error", status(list)) << list;
  EXPECT_EQ("repository", xpath(list, "string(/kitwright/@error_class)")) << list;
  EXPECT_NE(std::string::npos, xpath(list, "string(/kitwright/@error_message)").find("products.inf3")) << list;
  EXPECT_EQ("0\n", scene.file("node.rc")) << scene.out("node");
  EXPECT_NE(std::string::npos, scene.out("node").find("# pass 1")) << scene.out("node");
  EXPECT_EQ("0\n", scene.file("kw.rc")) << scene.err("kw");
}

}  // namespace

// A signal at each stop point of the web mode: the catalogue read (the root
// file answered 503, so the read waits to try it again and then would fall
// back to the older root file), the examination script on the way to the
// settings page, and the installation job's package download.  The mode ends
// within seconds with exit code 1 through its clean-up: nothing of the
// product installed, APT's list put back, the log saying why.
class WebModeCancel : public ::testing::TestWithParam<const char*> {};

TEST_P(WebModeCancel, EachStopPointEndsTheModeAtOnce) {
  if (!program_test::canRunScenes()) GTEST_SKIP() << "needs root for the throwaway root";
  const std::string sig(GetParam());
  Scene scene("sig=" + sig + "\nC=" + kClient + "\nSTALLING_SERVER=" + std::string(KW_SOURCE_DIR) +
              "/tests/tools/stalling_server.py" + R"SH(
ask() { local n=$1; shift; "$C" "$@" >"$out/$n.out" 2>"$out/$n.err"; }
rm -rf /tmp/cat && cp -r "$SAMPLE" /tmp/cat
ls /etc/apt/sources.list.d >$out/lists.before
cat >$out/prod.xml <<'X'
<products><product id="korvu" release_id="demo-1.1" /></products>
X
cat >$out/type.xml <<'X'
<products><product id="korvu" release_id="demo-1.1" installation_type="Typical" /></products>
X
echo '<products><product id="korvu"><settings/></product></products>' >$out/params.xml
# serve PORT PATTERN ACTION NAME: /tmp/cat on PORT; a path matching PATTERN
# touches /tmp/at-NAME, then answers 503 (busy) or after a minute (slow).
serve() {
  (cd /tmp/cat && exec python3 "$STALLING_SERVER" "$@" >/dev/null 2>&1) &
  for i in $(seq 100); do (echo >/dev/tcp/127.0.0.1/$1) 2>/dev/null && break; sleep 0.05; done
}
# start NAME SOURCE: the web mode as $KWPID.  stop NAME: SIG once
# /tmp/at-NAME exists, then how long the mode took to end and what it left.
start() {
  rm -f /tmp/at-$1
  "$KW" --web-interface --without-ssl --disable-browser --source "$2" >$out/$1.out 2>$out/$1.err &
  KWPID=$!
}
stop() {
  local n=$1
  for i in $(seq 1200); do [ -e /tmp/at-$n ] && break; sleep 0.1; done
  test -e /tmp/at-$n && echo yes >$out/$n.reached
  sleep 0.5
  local start=$(date +%s.%N)
  kill -$sig $KWPID
  for i in $(seq 300); do kill -0 $KWPID 2>/dev/null || break; sleep 0.1; done
  python3 -c "import sys; print(int(float(sys.argv[2]) - float(sys.argv[1])))" $start $(date +%s.%N) >$out/$n.seconds
  if kill -0 $KWPID 2>/dev/null; then echo still-serving >$out/$n.alive; kill -9 $KWPID; fi
  wait $KWPID; echo $? >$out/$n.rc
  dpkg-query -W -f='${Package} ${db:Status-Abbrev}\n' 'korvu-demo-*' 2>/dev/null | awk 'substr($2, 2, 1) != "n"' >$out/$n.dpkg
  ls /etc/apt/sources.list.d >$out/$n.lists
  cp /var/log/korvu/install/kitwright3.log $out/$n.log 2>/dev/null; rm -f /var/log/korvu/install/kitwright3.log
  sleep 0.3
}

serve 8094 '\.inf3$' busy catalogue
start catalogue http://127.0.0.1:8094/products.inf3
stop catalogue

printf '#!/bin/sh\ntouch /tmp/at-examine\nsleep 60\n' >/tmp/cat/demo-1.1/checks/pre-install.sh
start examine /tmp/cat/
ask ping ping --wait 60
ask products product_selection --body $out/prod.xml
ask types installation_type_selection --body $out/type.xml &
stop examine
cp "$SAMPLE"/demo-1.1/checks/pre-install.sh /tmp/cat/demo-1.1/checks/pre-install.sh

serve 8095 '\.deb$' slow download
start download http://127.0.0.1:8095/products.inf3
ask ping2 ping --wait 60
ask products2 product_selection --body $out/prod.xml
ask types2 installation_type_selection --body $out/type.xml
ask start2 set_component_params --body $out/params.xml
stop download
)SH");
  ASSERT_EQ(0, scene.status) << scene.trace;
  for (const char* point : {"catalogue", "examine", "download"}) {
    SCOPED_TRACE(point);
    const std::string n(point);
    ASSERT_EQ("yes\n", scene.file(n + ".reached")) << scene.file(n + ".out") << scene.file(n + ".err");
    EXPECT_EQ("", scene.file(n + ".alive")) << "the mode ended on the signal";
    EXPECT_LE(std::stoi(scene.file(n + ".seconds")), 8) << scene.file(n + ".err");
    EXPECT_EQ("1\n", scene.file(n + ".rc")) << scene.file(n + ".out");
    EXPECT_NE(std::string::npos, scene.file(n + ".out").find(Messages::getMessage("user_canceled")))
        << scene.file(n + ".out");
    EXPECT_EQ("", scene.file(n + ".dpkg")) << "no product package went in";
    EXPECT_EQ(scene.file("lists.before"), scene.file(n + ".lists")) << "APT's list was put back";
    EXPECT_NE(std::string::npos, scene.file(n + ".log").find("process has received termination signal"));
  }
}

INSTANTIATE_TEST_SUITE_P(Signals, WebModeCancel, ::testing::Values("INT", "TERM"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
