// The web mode's login while 64 addresses guess root's password: the program
// in the throwaway root (its own certificate, the real pam_unix with root's
// password set there), tests/webserver/http_peer.py as the guessers, curl as
// the administrator and as a logged-in browser fetching pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "driver/ProgramInRoot.h"

using program_test::Scene;

namespace {

// Starts the web mode, logs a browser in (cookie jar "jar"), starts the
// guessers from 127.0.2.1 to 127.0.2.64 and, once PAM has refused three
// guesses, fetches a page every quarter second (pages.out: status and
// seconds) and logs the administrator in from 127.0.0.202 (admin.out).
// Root's password is hashed with SHA-512, a few milliseconds to check, unless
// the case adds its own time to every check.
std::string loginScene(const std::string& pamSetup) {
  return "PEER=" + std::string(KW_SOURCE_DIR) + "/tests/webserver/http_peer.py\n" + R"SH(
PW=kw-admin-$RANDOM$RANDOM
echo "root:$PW" | chpasswd -c SHA512
)SH" + pamSetup + R"SH(
"$KW" --web-interface --disable-browser --debug --source "$SAMPLE" >"$out/kw.out" 2>"$out/kw.err" &
KWPID=$!
for i in $(seq 300); do (exec 3<>/dev/tcp/127.0.0.1/8447) 2>/dev/null && break; sleep 0.1; done
U=https://127.0.0.1:8447
LOG=/var/log/korvu/install/kitwright3.log
form="login=root&password=$PW&login_locale=en_US"
curl -sk -c "$out/jar" -o "$out/first.html" --max-time 60 --data "$form" $U/
python3 "$PEER" guessers 8447 127.0.2. 64 20 root >"$out/guess.out" 2>&1 &
G=$!
for i in $(seq 300); do [ "$(grep -c 'pam_authenticate failed' $LOG)" -ge 3 ] && break; sleep 0.1; done
( for i in $(seq 20); do
    curl -sk -b "$out/jar" -o /dev/null -w '%{http_code} %{time_total}\n' --max-time 30 $U/summary.html
    sleep 0.25
  done ) >"$out/pages.out" &
P=$!
sleep 1
curl -sk --interface 127.0.0.202 --max-time 60 -o "$out/admin.html" -w '%{http_code} %{time_total}\n' \
  --data "$form" $U/ >"$out/admin.out"
wait $P
wait $G
keep_log
kill $KWPID
wait $KWPID 2>/dev/null
true
)SH";
}

// The seconds of the day of the log lines that match.
std::vector<double> timesOf(const std::string& log, const std::string& text) {
  std::vector<double> times;
  const std::regex line("\\[\\d+-\\d+-\\d+ (\\d+):(\\d+):([\\d.]+)\\] " + text);
  for (std::sregex_iterator it(log.begin(), log.end(), line), end; it != end; ++it)
    times.push_back(std::stod((*it)[1]) * 3600 + std::stod((*it)[2]) * 60 + std::stod((*it)[3]));
  return times;
}

}  // namespace

// The password checks run in a queue beside the serving thread: pages answer
// within a second throughout, also when every check takes a second of PAM's
// own; the administrator, whose network has no failures, goes before the
// guesses and is in within two seconds; guesses reach PAM about twice a
// second, and every one of them is answered as a failed login.
TEST(WebLogin, AdministratorAndPagesWhileManyAddressesGuess) {
  if (!program_test::canRunScenes()) GTEST_SKIP() << "needs root for the throwaway root";
  const struct {
    const char* name;
    std::string pamSetup;
    double adminSeconds;  // the administrator's login is answered within this
  } cases[] = {
      {"a quick PAM", "", 2},
      // pam_exec's sleep stands for a slow password check (a network
      // directory, a costly hash): the administrator waits for the check under
      // way and his own besides.
      {"every check a second long", "sed -i '1i auth optional pam_exec.so quiet /bin/sleep 1' /etc/pam.d/common-auth\n",
       4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene(loginScene(c.pamSetup));
    ASSERT_EQ(0, scene.status) << scene.trace;
    ASSERT_NE(scene.file("first.html").find("url=/summary.html"), std::string::npos) << scene.file("first.html");

    std::istringstream pages(scene.out("pages"));
    int code = 0, answered = 0;
    double seconds = 0, slowest = 0;
    while (pages >> code >> seconds) {
      EXPECT_EQ(code, 200);
      slowest = std::max(slowest, seconds);
      ++answered;
    }
    EXPECT_EQ(answered, 20) << scene.out("pages");
    EXPECT_LT(slowest, 1.0) << scene.out("pages");

    std::istringstream admin(scene.out("admin"));
    admin >> code >> seconds;
    EXPECT_EQ(code, 200);
    EXPECT_NE(scene.file("admin.html").find("url=/summary.html"), std::string::npos) << scene.file("admin.html");
    EXPECT_LT(seconds, c.adminSeconds);

    // Every guess answered was answered as a failed login, none refused unchecked.
    const std::string guesses = scene.out("guess");
    EXPECT_EQ(guesses.rfind("failed ", 0), 0u) << guesses;
    EXPECT_NE(guesses.find(" other 0"), std::string::npos) << guesses;
    // Checks in the ten seconds from the first guess's (the first check is
    // the browser's login): twice a second at most, the administrator's
    // login besides.
    const std::vector<double> checks = timesOf(scene.file("log"), "DEBUG: checkPassword: PAM service");
    ASSERT_GE(checks.size(), 2u) << scene.file("log").substr(0, 4000);
    size_t during = 0;
    for (double t : checks) during += t >= checks[1] && t < checks[1] + 10 ? 1 : 0;
    EXPECT_LE(during, 22u);
    EXPECT_GE(during, 5u);
  }
}
