// The web mode's connections against hostile clients, through the program in
// the throwaway root (its own certificate, the real pam_unix with root's
// password set there): tests/webserver/http_peer.py as the clients.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/ProgramInRoot.h"

using program_test::Scene;

namespace {

// Starts the web mode and logs the administrator in (cookie jar "admin.jar",
// its session id in $ID).
std::string webMode() {
  return "PEER=" + std::string(KW_SOURCE_DIR) + "/tests/webserver/http_peer.py\n" + R"SH(
ulimit -n "$(ulimit -Hn)"
PW=kw-admin-$RANDOM$RANDOM
echo "root:$PW" | chpasswd -c SHA512
"$KW" --web-interface --disable-browser --source "$SAMPLE" >"$out/kw.out" 2>"$out/kw.err" &
KWPID=$!
for i in $(seq 300); do (exec 3<>/dev/tcp/127.0.0.1/8447) 2>/dev/null && break; sleep 0.1; done
U=https://127.0.0.1:8447
curl -sk --max-time 60 -c "$out/admin.jar" -o "$out/first.html" --data "login=root&password=$PW&login_locale=en_US" $U/
ID=$(awk '$6 == "sessionID" {print $7}' "$out/admin.jar")
)SH";
}

const char* const kStop = "kill $KWPID\nwait $KWPID 2>/dev/null\ntrue\n";

std::vector<std::string> statusLines(const std::string& bytes) {
  std::vector<std::string> out;
  for (size_t p = 0; (p = bytes.find("HTTP/1.1 ", p)) != std::string::npos; p += 9)
    out.push_back(bytes.substr(p, bytes.find("\r\n", p) - p));
  return out;
}

}  // namespace

// 1,100 networks each hold one connection in a stalled TLS handshake, more
// than the web mode's table holds; then a browser's six connections for a
// page, opened at once from 127.0.0.1: all six are served, for the login
// page and for the logged-in administrator's summary.
TEST(WebConnections, BrowsersSixUnderManyStalledNetworks) {
  if (!program_test::canRunScenes()) GTEST_SKIP() << "needs root for the throwaway root";
  Scene scene(webMode() + R"SH(
python3 "$PEER" handful 8447 - 1100 / /css/style.css /images/company_logo.png /images/indicator.gif / \
  /css/style.css >"$out/login.out" 2>&1
python3 "$PEER" handful 8447 "$ID" 1100 /summary.html /css/style.css /images/company_logo.png \
  /images/icon_install_upgrade_product_bg.png /images/icon_add_remove_components_bg.png \
  /images/icon_update_components_bg.png >"$out/summary.out" 2>&1
)SH" + kStop);
  ASSERT_EQ(0, scene.status) << scene.trace;
  ASSERT_NE(scene.file("first.html").find("url=/summary.html"), std::string::npos) << scene.file("first.html");
  std::string six;
  for (int i = 0; i < 6; ++i) six += "HTTP/1.1 200 OK\n";
  EXPECT_EQ(scene.out("login"), six);
  EXPECT_EQ(scene.out("summary"), six);
}

// 250 requests pipelined ahead of a malformed one, 249 behind it, on the web
// mode's TLS port: the 250 answers, in order, then the refusal, then the close.
TEST(WebConnections, PipelinedRequestsBeforeAMalformedOneAreAllAnswered) {
  if (!program_test::canRunScenes()) GTEST_SKIP() << "needs root for the throwaway root";
  Scene scene(webMode() + R"SH(
good='GET /css/style.css HTTP/1.1\r\nHost: x\r\n\r\n'
n=0
for bad in 'POST / HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n2b\r\nGET /smuggled HTTP/1.1\r\nHost: x\r\n\r\n\r\n0\r\n\r\n' \
           'GET / HTTP/1.1\r\nX\001Y: z\r\n\r\n'; do
  n=$((n+1))
  { for i in $(seq 250); do printf "$good"; done; printf "$bad"; for i in $(seq 249); do printf "$good"; done; } >"$out/requests$n"
  python3 "$PEER" pipeline 8447 1 "$out/requests$n" "$out/answers$n" >"$out/pipeline$n.out" 2>&1
done
)SH" + kStop);
  ASSERT_EQ(0, scene.status) << scene.trace;
  const char* refusals[] = {"HTTP/1.1 501 Transfer-Encoding Not Implemented", "HTTP/1.1 400 Bad request"};
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE(refusals[n - 1]);
    std::vector<std::string> want(250, "HTTP/1.1 200 OK");
    want.push_back(refusals[n - 1]);
    const std::vector<std::string> got = statusLines(scene.file("answers" + std::to_string(n)));
    EXPECT_EQ(got.size(), want.size());
    EXPECT_TRUE(got == want) << (got.empty() ? "none" : got.back());
    EXPECT_EQ(scene.out("pipeline" + std::to_string(n)), "closed\n");
  }
}
