// The web mode's login under attack: the program in the throwaway root (its
// own certificate, the real pam_unix with root's password set there), curl as
// the administrator and as a logged-in browser fetching pages, and as the
// attackers tests/webserver/http_peer.py (64 addresses guessing one after
// another) and tests/webui/login_flood.py (wrong logins on every connection
// an attacker may hold).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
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
// seconds) and logs the administrator in from the address given (admin.out).
// Root's password is hashed with SHA-512, a few milliseconds to check, unless
// the case adds its own time to every check.
std::string loginScene(const std::string& pamSetup, const std::string& adminAddress) {
  return "PEER=" + std::string(KW_SOURCE_DIR) + "/tests/webserver/http_peer.py\nADMIN=" + adminAddress + R"SH(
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
curl -sk --interface $ADMIN --max-time 60 -o "$out/admin.html" -w '%{http_code} %{time_total}\n' \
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
// guesses and is in within two seconds (two checks when they are slow), and so is an administrator in the
// guessers' own /24, whose address has no failures; guesses reach PAM about
// twice a second, and every one of them is answered as a failed login, or
// busy at once when its network has its share of checks waiting.
TEST(WebLogin, AdministratorAndPagesWhileManyAddressesGuess) {
  if (!program_test::canRunScenes()) GTEST_SKIP() << "needs root for the throwaway root";
  const struct {
    const char* name;
    std::string pamSetup;
    double adminSeconds;  // the administrator's login is answered within this
    const char* admin;    // the administrator's address
  } cases[] = {
      {"a quick PAM", "", 2, "127.0.0.202"},
      // pam_exec's sleep stands for a slow password check (a network
      // directory, a costly hash): the administrator waits for the check under
      // way and his own besides, about two seconds; a login queued behind the
      // guessers' network share (eight checks) would take nine or more.  The
      // bound leaves room for two busy cores, where the two seconds grow to
      // four and more.
      {"every check a second long", "sed -i '1i auth optional pam_exec.so quiet /bin/sleep 1' /etc/pam.d/common-auth\n",
       6, "127.0.0.202"},
      {"guessers share the administrator's /24", "", 3, "127.0.2.202"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene(loginScene(c.pamSetup, c.admin));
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

    // Every guess answered was answered as a failed login or busy, none refused unchecked.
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

namespace {

// One attack of the flood table and the administrator's scene under it.
struct Flood {
  const char* name;
  const char* attack;  // bash that runs tests/webui/login_flood.py ($FLOOD) in place of the shell
  bool newLogin;       // the scene: a new login by the administrator, else the logged-in browser's next pages
  int limit;           // seconds within which the scene must be answered
  bool tryAgain;       // the administrator tries again while the answer is no login
  bool keptConnection = false;  // the browser's pages go on one connection it keeps (else one each)
  int rounds = 1;               // new logins one after another, each within `limit`
};

std::ostream& operator<<(std::ostream& os, const Flood& f) { return os << f.name; }

// The attacks: 1,024 TLS connections from four IPv4 /24s or four IPv6 /48s
// (eight addresses each), the 256 connections of eight addresses of the
// administrator's own /24, or the 32 of the administrator's own address
// (127.0.0.1, as an SSH tunnel gives) from another account, sending wrong
// logins or holding its connections in a TLS handshake it never ends.
const char kFourNetworks[] =
    "exec python3 $FLOOD 8447 600 32 $(for n in 11 12 13 14; do for a in $(seq 8); do echo 127.0.$n.$a; done; done)";
const char kFourSites[] =
    "for n in 1 2 3 4; do for a in $(seq 8); do ip -6 addr add 2001:db8:$n:$a::1/64 dev lo nodad; done; done\n"
    "exec python3 $FLOOD 8447 600 32 $(for n in 1 2 3 4; do for a in $(seq 8); do echo 2001:db8:$n:$a::1; done; done)";
const char kOwnNetwork[] = "exec python3 $FLOOD 8447 600 32 $(for a in $(seq 11 18); do echo 127.0.0.$a; done)";
const char kOwnAddress[] = "exec setpriv --reuid=nobody --regid=nogroup --clear-groups python3 $FLOOD 8447 600 32 127.0.0.1";
const char kOwnAddressStalled[] =
    "exec setpriv --reuid=nobody --regid=nogroup --clear-groups python3 $FLOOD --stall 8447 600 32 127.0.0.1";
// Ten wrong logins a second, each from an address not used before and held
// three seconds, from another account: a fresh IPv4 /24 each (127.X.Y.1), a
// fresh IPv6 /48 each (2001:db8:N::1, the /32 routed to lo as local), or a
// fresh address of the administrator's own /24.
const char kFreshNetworks[] =
    "exec setpriv --reuid=nobody --regid=nogroup --clear-groups python3 $FLOOD --fresh 10 3 8447 600 nets";
const char kFreshSites[] =
    "ip -6 route add local 2001:db8::/32 dev lo\n"
    "exec setpriv --reuid=nobody --regid=nogroup --clear-groups python3 $FLOOD --fresh 10 3 8447 600 sites";
const char kFreshOwnNetwork[] =
    "exec setpriv --reuid=nobody --regid=nogroup --clear-groups python3 $FLOOD --fresh 10 3 8447 600 own";
// 256 connections of the administrator's own address, from another account.
const char kOwnAddressAll[] =
    "exec setpriv --reuid=nobody --regid=nogroup --clear-groups python3 $FLOOD 8447 600 256 127.0.0.1";

// The logged-in browser's pages on one connection it keeps: the first page
// asked again on a new connection until it is answered (the attacker's
// address may close a connection still in its handshake), then five more on
// that connection (pages.out: status, seconds and "kept" for each of those).
const char kKeptPages[] = R"PY(
import http.client, ssl, sys, time
session = sys.argv[1]
ctx = ssl.create_default_context(); ctx.check_hostname = False; ctx.verify_mode = ssl.CERT_NONE
headers = {"Cookie": "sessionID=" + session}
end = time.time() + 30
while True:
    c = http.client.HTTPSConnection("127.0.0.1", 8447, context=ctx, timeout=30)
    try:
        c.request("GET", "/summary.html", headers=headers)
        r = c.getresponse(); r.read()
        if r.status == 200:
            break
    except (OSError, http.client.HTTPException):
        pass
    c.close()
    if time.time() > end:
        sys.exit("no first page")
    time.sleep(0.2)
sock = c.sock
for i in range(5):
    time.sleep(0.5)
    t = time.time()
    try:
        c.request("GET", "/summary.html", headers=headers)
        r = c.getresponse(); r.read()
        print(r.status, "%.3f" % (time.time() - t), "kept" if c.sock is sock else "new", flush=True)
    except (OSError, http.client.HTTPException) as e:
        print(0, "%.3f" % (time.time() - t), type(e).__name__, flush=True)
        c.close()
)PY";

// The web mode with root's password set and the administrator's browser
// logged in from 127.0.0.1 (cookie jar "jar"); then the attack, and a second
// after every one of its connections was opened, either the browser fetches
// five pages one after another (pages.out: status and seconds of each), or
// the administrator logs in anew, as often as the case allows in its time
// (login.out: status and seconds of each try, then "in MS ms" or "out").
std::string floodScene(const Flood& f) {
  return "SRC=" + std::string(KW_SOURCE_DIR) + "\nATTACK() {\n" + f.attack + "\n}\nNEWLOGIN=" +
         (f.newLogin ? "1" : "0") + "\nLIMIT=" + std::to_string(f.limit) + "\nAGAIN=" + (f.tryAgain ? "1" : "0") +
         "\nKEPT=" + (f.keptConnection ? "1" : "0") + "\nROUNDS=" + std::to_string(f.rounds) + "\ncat >/tmp/kept_pages.py <<'PY'" + kKeptPages + "PY\n" +
         R"SH(
ulimit -n 8192
PW=kw-admin-$RANDOM$RANDOM
echo "root:$PW" | chpasswd -c SHA512
# Readable by another account wherever the checkout lies.
FLOOD=/tmp/login_flood.py
install -m 0644 "$SRC/tests/webui/login_flood.py" $FLOOD
"$KW" --web-interface --disable-browser --debug --source "$SAMPLE" >"$out/kw.out" 2>"$out/kw.err" &
KWPID=$!
for i in $(seq 300); do (exec 3<>/dev/tcp/127.0.0.1/8447) 2>/dev/null && break; sleep 0.1; done
U=https://127.0.0.1:8447
form="login=root&password=$PW&login_locale=en_US"
curl -sk -c "$out/jar" -o "$out/first.html" --max-time 60 --data "$form" $U/
ATTACK >"$out/flood.out" 2>"$out/flood.err" &
A=$!
for i in $(seq 600); do grep -q ready "$out/flood.out" && break; sleep 0.1; done
sleep 1
ms() { echo $(($(date +%s%N) / 1000000)); }
start=$(ms)
if [ $NEWLOGIN = 1 ]; then
  for round in $(seq $ROUNDS); do
    start=$(ms)
    result=out
    while [ $(($(ms) - start)) -lt $((LIMIT * 1000)) ]; do
      rm -f "$out/login.html"
      curl -sk --max-time $LIMIT -o "$out/login.html" -w '%{http_code} %{time_total}\n' --data "$form" $U/ >>"$out/login.out"
      if grep -q 'url=/summary.html' "$out/login.html" 2>/dev/null; then
        result="in $(($(ms) - start)) ms"
        break
      fi
      [ $AGAIN = 1 ] || break
      sleep 1
    done
    echo "$result" >>"$out/login.out"
  done
elif [ $KEPT = 1 ]; then
  python3 /tmp/kept_pages.py "$(awk '$6 == "sessionID" {print $7}' "$out/jar")" >"$out/pages.out" 2>"$out/pages.err"
else
  for i in $(seq 5); do
    curl -sk -b "$out/jar" -o /dev/null -w '%{http_code} %{time_total}\n' --max-time 30 $U/summary.html >>"$out/pages.out"
    sleep 0.5
  done
fi
kill $A
wait $A
kill -0 $KWPID && echo alive >"$out/alive"
kill $KWPID
wait $KWPID 2>/dev/null
true
)SH";
}

class WebLoginFlood : public ::testing::TestWithParam<Flood> {};

}  // namespace

// Wrong logins from every connection an attacker may hold (40 posts at once
// on each, a connection opened again as soon as the server closes it): the
// logged-in administrator's pages are answered within seconds, and a new
// login of the administrator goes in within seconds; where the attacker
// shares the administrator's very address, the two logins cannot be told
// apart before the check, and the administrator, trying again when told the
// server is busy, gets its turn (within about 20 s on most tries; allowed 40
// here, for a loaded machine).  An attacker that holds its connections in
// handshakes it never ends loses them to the administrator's: the logged-in
// browser's pages are served on the connection it holds (a new one on the
// attacker's very address may lose its place before its handshake ends, which
// cannot be helped).  Under ten fresh networks (or fresh addresses of the
// administrator's /24) a second, the administrator's first logins, tried
// again as the busy page asks, each get in within 60 s: they wait for their
// turn, not for ever behind later logins.  The server stays up throughout.
TEST_P(WebLoginFlood, AdministratorGetsIn) {
  if (!program_test::canRunScenes()) GTEST_SKIP() << "needs root for the throwaway root";
  const Flood& f = GetParam();
  Scene scene(floodScene(f));
  ASSERT_EQ(0, scene.status) << scene.trace;
  ASSERT_NE(scene.file("first.html").find("url=/summary.html"), std::string::npos) << scene.file("first.html");
  const std::string flood = scene.out("flood"), evictions = scene.err("kw").substr(0, 2000);
  ASSERT_EQ(flood.rfind("ready\nconnections ", 0), 0u) << flood;
  EXPECT_EQ(scene.file("alive"), "alive\n");
  if (f.newLogin) {
    const std::string login = scene.out("login");
    int in = 0;
    for (size_t at = login.find("\nin "); at != std::string::npos; at = login.find("\nin ", at + 1)) ++in;
    EXPECT_EQ(in, f.rounds) << login << flood << evictions;
    return;
  }
  const std::string pages = scene.out("pages");
  std::istringstream lines(pages);
  int code = 0, answered = 0, late = 0, kept = 0;
  double seconds = 0;
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string connection;
    if (!(fields >> code >> seconds)) continue;
    answered += code == 200 ? 1 : 0;
    late += seconds < f.limit ? 0 : 1;
    kept += fields >> connection && connection == "kept" ? 1 : 0;
  }
  EXPECT_EQ(answered, 5) << pages << scene.err("pages") << flood << evictions;
  EXPECT_EQ(late, 0) << pages << flood;
  if (f.keptConnection) {
    EXPECT_EQ(kept, 5) << pages;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Attacks, WebLoginFlood,
    ::testing::Values(Flood{"FourNetworksPages", kFourNetworks, false, 5, false},
                      Flood{"FourNetworksLogin", kFourNetworks, true, 5, false},
                      Flood{"FourSitesPages", kFourSites, false, 5, false},
                      Flood{"FourSitesLogin", kFourSites, true, 5, false},
                      Flood{"OwnNetworkPages", kOwnNetwork, false, 5, false},
                      Flood{"OwnNetworkLogin", kOwnNetwork, true, 5, false},
                      Flood{"OwnAddressPages", kOwnAddress, false, 5, false},
                      Flood{"OwnAddressLogin", kOwnAddress, true, 40, true},
                      Flood{"OwnAddressStalledPages", kOwnAddressStalled, false, 5, false, true},
                      Flood{"OwnAddressStalledLogin", kOwnAddressStalled, true, 5, false},
                      Flood{"FreshNetworksFirstLogin", kFreshNetworks, true, 60, true, false, 3},
                      Flood{"FreshSitesFirstLogin", kFreshSites, true, 60, true, false, 3},
                      Flood{"FreshOwnNetworkFirstLogin", kFreshOwnNetwork, true, 60, true, false, 3}),
    [](const ::testing::TestParamInfo<Flood>& info) { return std::string(info.param.name); });

namespace {

// A flood and whether the web mode is restarted between the browser's first
// login and the flood.
struct DeviceFlood {
  const char* name;
  const char* attack;
  bool restart;
};

std::ostream& operator<<(std::ostream& os, const DeviceFlood& f) { return os << f.name; }

// The web mode with root's password set; the administrator's browser logs in
// from 127.0.0.1 and keeps its cookies (jar): the device cookie with them.
// Its session then ends (the web mode restarted, or the browser closed: only
// the device cookie is sent on).  Under the attack, the browser logs in again
// three times, a second apart (login.out), each time fetching the summary
// page with the session it got (pages.out); attempts.out has every attempt.
std::string deviceScene(const DeviceFlood& f) {
  return "SRC=" + std::string(KW_SOURCE_DIR) + "\nATTACK() {\n" + f.attack + "\n}\nRESTART=" +
         (f.restart ? "1" : "0") + R"SH(
ulimit -n 8192
PW=kw-admin-$RANDOM$RANDOM
echo "root:$PW" | chpasswd -c SHA512
FLOOD=/tmp/login_flood.py
install -m 0644 "$SRC/tests/webui/login_flood.py" $FLOOD
start_kw() {
  "$KW" --web-interface --disable-browser --debug --source "$SAMPLE" >>"$out/kw.out" 2>>"$out/kw.err" &
  KWPID=$!
  for i in $(seq 300); do (exec 3<>/dev/tcp/127.0.0.1/8447) 2>/dev/null && break; sleep 0.1; done
}
start_kw
U=https://127.0.0.1:8447
form="login=root&password=$PW&login_locale=en_US"
curl -sk -c "$out/jar" -o "$out/first.html" --max-time 60 --data "$form" $U/
DEVICE=$(awk '$6 == "kw_device" {print $7}' "$out/jar")
if [ $RESTART = 1 ]; then
  kill $KWPID
  wait $KWPID 2>/dev/null
  for i in $(seq 300); do (exec 3<>/dev/tcp/127.0.0.1/8447) 2>/dev/null || break; sleep 0.1; done
  start_kw
fi
ATTACK >"$out/flood.out" 2>"$out/flood.err" &
A=$!
for i in $(seq 600); do grep -q ready "$out/flood.out" && break; sleep 0.1; done
sleep 1
ms() { echo $(($(date +%s%N) / 1000000)); }
# A connection closed before its answer (000: on the attacker's very address
# a new one may lose its place before its handshake ends) is opened again, as
# a browser does, within the five seconds.
for try in 1 2 3; do
  start=$(ms)
  result=out
  while [ $(($(ms) - start)) -lt 5000 ]; do
    rm -f "$out/login.html" "$out/jar$try"
    code=$(curl -sk -H "Cookie: kw_device=$DEVICE" -c "$out/jar$try" --max-time 30 -o "$out/login.html" \
      -w '%{http_code}' --data "$form" $U/)
    echo "login $try $code" >>"$out/attempts.out"
    if grep -q 'url=/summary.html' "$out/login.html" 2>/dev/null; then
      result="in $(($(ms) - start))"
      break
    fi
    [ "$code" = 000 ] || break
  done
  echo "$result" >>"$out/login.out"
  start=$(ms)
  result=out
  while [ $(($(ms) - start)) -lt 5000 ]; do
    code=$(curl -sk -b "$out/jar$try" -o /dev/null -w '%{http_code}' --max-time 30 $U/summary.html)
    echo "page $try $code" >>"$out/attempts.out"
    if [ "$code" = 200 ]; then
      result="in $(($(ms) - start))"
      break
    fi
    [ "$code" = 000 ] || break
  done
  echo "$result" >>"$out/pages.out"
  sleep 1
done
kill $A
wait $A
kill -0 $KWPID && echo alive >"$out/alive"
kill $KWPID
wait $KWPID 2>/dev/null
true
)SH";
}

class WebDeviceLogin : public ::testing::TestWithParam<DeviceFlood> {};

}  // namespace

// A browser that logged in before holds the device cookie, and its login
// goes in the cookie lane ahead of every login without one: under each flood
// (fresh IPv4 /24s, fresh IPv6 /48s or fresh addresses of its own /24, ten a
// second; 256 connections of its very address with 40 pipelined guesses
// each, all from another account) its login is accepted within 5 s every
// time, also after the web mode was restarted (the key is kept beside the
// certificate), and the pages of the session it got are served.
TEST_P(WebDeviceLogin, ABrowserThatLoggedInBeforeGetsIn) {
  if (!program_test::canRunScenes()) GTEST_SKIP() << "needs root for the throwaway root";
  const DeviceFlood& f = GetParam();
  Scene scene(deviceScene(f));
  ASSERT_EQ(0, scene.status) << scene.trace;
  ASSERT_NE(scene.file("first.html").find("url=/summary.html"), std::string::npos) << scene.file("first.html");
  const std::string jar = scene.file("jar");
  EXPECT_NE(jar.find("kw_device"), std::string::npos) << jar;
  const std::string flood = scene.out("flood");
  ASSERT_EQ(flood.rfind("ready\nconnections ", 0), 0u) << flood << scene.err("flood");
  EXPECT_EQ(scene.file("alive"), "alive\n");

  // Each try and each page: "in MS" (milliseconds from its first attempt) or "out".
  for (const char* name : {"login", "pages"}) {
    std::istringstream lines(scene.out(name));
    std::string result;
    int tries = 0, ms = 0;
    while (lines >> result) {
      ++tries;
      EXPECT_EQ(result, "in") << name << ":\n" << scene.out(name) << scene.out("attempts") << flood;
      if (result == "in" && lines >> ms) {
        EXPECT_LT(ms, 5000) << name << ":\n" << scene.out(name) << flood;
      }
    }
    EXPECT_EQ(tries, 3) << name << ":\n" << scene.out(name);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Attacks, WebDeviceLogin,
    ::testing::Values(DeviceFlood{"FreshNetworks", kFreshNetworks, false},
                      DeviceFlood{"FreshNetworksAfterRestart", kFreshNetworks, true},
                      DeviceFlood{"FreshSitesAfterRestart", kFreshSites, true},
                      DeviceFlood{"FreshOwnNetworkAfterRestart", kFreshOwnNetwork, true},
                      DeviceFlood{"OwnAddress", kOwnAddressAll, false},
                      DeviceFlood{"OwnAddressAfterRestart", kOwnAddressAll, true}),
    [](const ::testing::TestParamInfo<DeviceFlood>& info) { return std::string(info.param.name); });

namespace {

// Held first logins (no device cookie) and the scene of a first login under them.
struct FirstLoginFlood {
  const char* name;
  const char* attack;  // bash that runs tests/webui/login_flood.py ($FLOOD) in place of the shell
  bool tableFull;      // the attack fills the connection table: the scene waits for that before the login
  int limit = 60;      // seconds within which the administrator's login is answered
};

std::ostream& operator<<(std::ostream& os, const FirstLoginFlood& f) { return os << f.name; }

// From another account: 1,030 wrong logins, each from an address not used
// before, sent and held until the end, more than the connection table holds;
// then ten more a second, also held: from fresh /24s of loopback (one coarse
// network), or spread over 32 /16s of 10/8.  Or 400 held logins ahead (from
// either), then a stream of ten a second held three seconds each.
// Loopback's logins beyond its 128 waiting are answered busy at once, and the
// server closes such a connection when no next request comes: on a loaded
// machine, where sending them takes long, the first are gone before the last
// are sent, and the attacker sends more until the table is full (the scene
// says so: /tmp/table_full).
const char kTableFullOfLogins[] =
    "exec setpriv --reuid=nobody --regid=nogroup --clear-groups python3 $FLOOD --fresh 10 600 8447 600 nets 1030 "
    "/tmp/table_full";
const char kTableFullOfLoginsFromTens[] =
    "ip route add local 10.0.0.0/8 dev lo\n"
    "exec setpriv --reuid=nobody --regid=nogroup --clear-groups python3 $FLOOD --fresh 10 600 8447 600 tens 1030";
const char kLoginsHeldAhead[] =
    "exec setpriv --reuid=nobody --regid=nogroup --clear-groups python3 $FLOOD --fresh 10 3 8447 600 nets 400";
const char kLoginsHeldAheadFromTens[] =
    "ip route add local 10.0.0.0/8 dev lo\n"
    "exec setpriv --reuid=nobody --regid=nogroup --clear-groups python3 $FLOOD --fresh 10 3 8447 600 tens 400";
// From another account: 1,030 wrong logins held from many /16s of 10/8 (each
// from a /24 of its own), all sent before the administrator's and none
// after; then plain TCP connections that send nothing, from fresh addresses,
// each closed by the attacker after 1.5 s, as many as keep the attacker's
// connections at 1,024 (the table full): from the same 256 /16s (about four
// held logins from each), or from 120 other /16s than the 130 of the held
// logins (about eight from each of those).
const char kTableFullFromManyNetworks[] =
    "ip route add local 10.0.0.0/8 dev lo\n"
    "exec setpriv --reuid=nobody --regid=nogroup --clear-groups python3 $FLOOD --full 8447 900 1030 0-255 0-255 1024";
const char kTableFullFromOtherNetworks[] =
    "ip route add local 10.0.0.0/8 dev lo\n"
    "exec setpriv --reuid=nobody --regid=nogroup --clear-groups python3 $FLOOD --full 8447 900 1030 0-129 130-249 "
    "1024";

// The web mode with root's password set and a browser logged in from
// 127.0.0.1 (cookie jar "jar", the device cookie in it); then the attack, and
// where the attack fills the table, once the server has said so and holds
// 1,024 connections (full.out has the milliseconds that took, or "not full";
// the scene tells the attacker so by making /tmp/table_full), and once its
// held logins are in, the administrator's first login from
// 192.0.2.1 (a local route in the scene's own network namespace), tried once
// (admin.out: status and seconds, then "in MS" when it got in), while the
// browser, a second apart, fetches a page and logs in with its device cookie,
// each on a new connection (rounds.out: "page N STATUS", "cookie N STATUS
// in"), three rounds at least and until the administrator's login is answered.
// The time-outs hold on a machine loaded with twice its cores in busy
// processes.
std::string firstLoginScene(const FirstLoginFlood& f) {
  return "SRC=" + std::string(KW_SOURCE_DIR) + "\nATTACK() {\n" + f.attack + "\n}\nFULL=" +
         (f.tableFull ? "1" : "0") + "\nLIMIT=" + std::to_string(f.limit) + R"SH(
ulimit -n 8192
PW=kw-admin-$RANDOM$RANDOM
echo "root:$PW" | chpasswd -c SHA512
FLOOD=/tmp/login_flood.py
install -m 0644 "$SRC/tests/webui/login_flood.py" $FLOOD
ip route add local 192.0.2.0/24 dev lo
"$KW" --web-interface --disable-browser --debug --source "$SAMPLE" >"$out/kw.out" 2>"$out/kw.err" &
KWPID=$!
for i in $(seq 300); do (exec 3<>/dev/tcp/127.0.0.1/8447) 2>/dev/null && break; sleep 0.1; done
U=https://127.0.0.1:8447
form="login=root&password=$PW&login_locale=en_US"
curl -sk -c "$out/jar" -o "$out/first.html" --max-time 60 --data "$form" $U/
DEVICE=$(awk '$6 == "kw_device" {print $7}' "$out/jar")
ATTACK >"$out/flood.out" 2>"$out/flood.err" &
A=$!
ms() { echo $(($(date +%s%N) / 1000000)); }
if [ $FULL = 1 ]; then
  # The table is full once the server made room in it and holds all it may
  # (its own connections to port 8447, those waiting to be accepted with them).
  start=$(ms)
  echo "not full" >"$out/full.out"
  while [ $(($(ms) - start)) -lt 300000 ]; do
    if grep -q 'connection table full' "$out/kw.err" &&
       [ "$(ss -Htn state established '( sport = :8447 )' | wc -l)" -ge 1024 ]; then
      echo "$(($(ms) - start))" >"$out/full.out"
      break
    fi
    sleep 0.1
  done
  touch /tmp/table_full
fi
start=$(ms)
while [ $(($(ms) - start)) -lt 300000 ]; do grep -q ready "$out/flood.out" && break; sleep 0.1; done
( r=0
  while [ $r -lt 3 ] || [ ! -e "$out/admin.done" ]; do
    r=$((r + 1))
    [ $r -le 1000 ] || break
    set -- $(curl -sk -b "$out/jar" -o /dev/null -w '%{http_code} %{time_total}' --max-time 30 $U/summary.html)
    echo "page $r $1"
    echo "page $r $* $(date +%T.%N)" >>"$out/times.out"
    rm -f "$out/cookie.html"
    set -- $(curl -sk -H "Cookie: kw_device=$DEVICE" --max-time 30 -o "$out/cookie.html" \
      -w '%{http_code} %{time_total}' --data "$form" $U/)
    echo "cookie $r $* $(date +%T.%N)" >>"$out/times.out"
    code=$1
    grep -q 'url=/summary.html' "$out/cookie.html" 2>/dev/null && code="$code in"
    echo "cookie $r $code"
    sleep 1
  done ) >"$out/rounds.out" &
R=$!
start=$(ms)
curl -sk --interface 192.0.2.1 --max-time $LIMIT -o "$out/admin.html" -w '%{http_code} %{time_total}\n' \
  --data "$form" $U/ >"$out/admin.out"
grep -q 'url=/summary.html' "$out/admin.html" 2>/dev/null && echo "in $(($(ms) - start))" >>"$out/admin.out"
touch "$out/admin.done"
wait $R
kill $A
wait $A
kill -0 $KWPID && echo alive >"$out/alive"
kill $KWPID
wait $KWPID 2>/dev/null
true
)SH";
}

class WebFirstLogin : public ::testing::TestWithParam<FirstLoginFlood> {};

}  // namespace

// An attacker keeps its wrong logins waiting instead of closing them, each
// from an address not used before, as many as fill the connection table and
// ten more a second (or 400 ahead and a stream of ten a second): the
// administrator's first login, from a network where nobody else waits, takes
// its turn among the networks that have logins waiting, not behind every
// login held before it, and gets in within 60 s on its first try; it is never
// closed to make room for the attacker's newer ones.  The logged-in browser's
// page and its login with the device cookie, each on a new connection, are
// served in every round meanwhile (a connection just accepted is not what
// makes room), and the web mode stays up.  So too where the attacker holds
// its logins from 256 /16s (or 130), a handful from each, and keeps the table
// full with connections that send nothing and that it closes inside their
// first 2 s, from the same /16s (or 120 others): no /16 holds more than the
// administrator's by much, and yet its login is never the one closed, and is
// in after about one check of each /16 with logins waiting (half a second
// apart: allowed twice that and more, for a loaded machine); the browser's
// page and its cookie login are never closed for room either.
TEST_P(WebFirstLogin, AdministratorsFirstLoginGetsIn) {
  if (!program_test::canRunScenes()) GTEST_SKIP() << "needs root for the throwaway root";
  Scene scene(firstLoginScene(GetParam()));
  ASSERT_EQ(0, scene.status) << scene.trace;
  ASSERT_NE(scene.file("first.html").find("url=/summary.html"), std::string::npos) << scene.file("first.html");
  const std::string flood = scene.out("flood"), kwErr = scene.err("kw");
  // The last lines of the server's, and those that name the administrator or the browser (on loopback).
  std::string evictions = kwErr.substr(kwErr.size() > 3000 ? kwErr.size() - 3000 : 0) + "\n";
  {
    std::istringstream lines(kwErr);
    for (std::string line; std::getline(lines, line);)
      if (line.find("192.0.2.1") != std::string::npos || line.find(" 127.0.0.1") != std::string::npos)
        evictions += line + "\n";
  }
  evictions += scene.out("times");
  ASSERT_EQ(flood.rfind("ready\nconnections ", 0), 0u) << flood << scene.err("flood");
  EXPECT_EQ(scene.file("alive"), "alive\n");
  if (GetParam().tableFull) {
    // The attack had filled the table when the administrator came.
    ASSERT_NE(scene.out("full"), "not full\n") << flood << evictions;
    std::printf("table full after %d ms\n", std::stoi(scene.out("full")));
  }

  std::istringstream admin(scene.out("admin"));
  int code = 0, ms = 0;
  double seconds = 0;
  std::string in;
  admin >> code >> seconds >> in >> ms;
  EXPECT_EQ(code, 200) << scene.out("admin") << flood << evictions;
  EXPECT_EQ(in, "in") << scene.out("admin") << scene.file("admin.html").substr(0, 2000);
  EXPECT_LT(ms, GetParam().limit * 1000) << scene.out("admin");
  std::printf("administrator's first login: %s", scene.out("admin").c_str());
  // Closed for room only once its answer was out (a closing connection goes first).
  const auto count = [&](const std::string& text) {
    size_t n = 0;
    for (size_t p = 0; (p = kwErr.find(text, p)) != std::string::npos; ++p) ++n;
    return n;
  };
  EXPECT_EQ(count("closing a connection of 192.0.2.1 ("), count("closing a connection of 192.0.2.1 (closing)"))
      << evictions;
  EXPECT_EQ(kwErr.find("connection table full") != std::string::npos, GetParam().tableFull) << evictions;

  std::istringstream rounds(scene.out("rounds"));
  std::string line;
  int pages = 0, cookies = 0;
  while (std::getline(rounds, line)) {
    std::istringstream fields(line);
    std::string what, status, got;
    int round = 0;
    fields >> what >> round >> status >> got;
    if (what == "page") {
      ++pages;
      EXPECT_EQ(status, "200") << line;
    } else if (what == "cookie") {
      ++cookies;
      EXPECT_EQ(status + " " + got, "200 in") << line;
    }
  }
  EXPECT_GE(pages, 3) << scene.out("rounds");
  EXPECT_GE(cookies, 3) << scene.out("rounds");
  if (::testing::Test::HasFailure()) std::printf("rounds:\n%s%s", scene.out("rounds").c_str(), evictions.c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Attacks, WebFirstLogin,
    ::testing::Values(FirstLoginFlood{"TableFullOfLogins", kTableFullOfLogins, true},
                      FirstLoginFlood{"TableFullOfLoginsFromTens", kTableFullOfLoginsFromTens, true},
                      FirstLoginFlood{"LoginsHeldAhead", kLoginsHeldAhead, false},
                      FirstLoginFlood{"LoginsHeldAheadFromTens", kLoginsHeldAheadFromTens, false},
                      FirstLoginFlood{"TableFullFromManyNetworks", kTableFullFromManyNetworks, true, 300},
                      FirstLoginFlood{"TableFullFromOtherNetworks", kTableFullFromOtherNetworks, true, 180}),
    [](const ::testing::TestParamInfo<FirstLoginFlood>& info) { return std::string(info.param.name); });
