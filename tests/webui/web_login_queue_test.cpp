// The web mode's queue of password checks seen from outside: the program in
// the throwaway root, every check made three seconds long by PAM (pam_exec's
// sleep), so that logins wait.  A coarse network's first logins have a cap;
// beyond it, a login of a client with none waiting takes the place of the
// newest waiting one of the /24 that holds the most, which is answered busy
// on its own connection: 503 with `Retry-After` and the login page's note,
// never closed unanswered.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "driver/ProgramInRoot.h"

using program_test::Scene;

namespace {

// 64 addresses of 127.0.11.0/24 post two wrong logins each and hold their
// connections; then fresh /24s (127.1.N.1) post one each, one after another,
// until one of the held logins is answered busy, for 60 s at most (held.out:
// "busy", its address, status line, Retry-After and Content-Length headers,
// or "none"; then how many held ones were answered otherwise or closed
// unanswered meanwhile, and how many fresh ones posted).  Then the
// administrator logs in from 127.0.0.1 (admin.out).
const char kHeld[] = R"PY(
import select, socket, ssl, sys, time
ctx = ssl.create_default_context(); ctx.check_hostname = False; ctx.verify_mode = ssl.CERT_NONE
body = b"login=root&password=wrong&login_locale=en_US"
req = (b"POST / HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
       b"Content-Length: %d\r\n\r\n" % len(body)) + body
def post(src):
    s = socket.create_connection(("127.0.0.1", 8447), timeout=30, source_address=(src, 0))
    t = ctx.wrap_socket(s)
    t.sendall(req)
    t.setblocking(False)
    return t
held = {}
for a in range(1, 65):
    for i in range(2):
        src = "127.0.11.%d" % a
        held[post(src)] = src
fresh = []
end = time.time() + 60
n = 0
found = None
others = {"answered": 0, "closed": 0}
heads = {}
while found is None and held and time.time() < end:
    if n < 255:
        fresh.append(post("127.1.%d.1" % n))
    n += 1
    ready, _, _ = select.select(list(held), [], [], 0.05)
    for t in ready:
        # Readable may be only TLS's own records (session tickets): the head
        # is whole when its blank line came.
        eof = False
        try:
            while True:
                chunk = t.recv(65536)
                if not chunk:
                    eof = True
                    break
                heads[t] = heads.get(t, b"") + chunk
        except (ssl.SSLWantReadError, BlockingIOError):
            pass
        except OSError:
            eof = True
        data = heads.get(t, b"")
        if b"\r\n\r\n" not in data:
            if eof:
                others["closed"] += 1
                del held[t]
            continue
        src = held.pop(t)
        lines = data.split(b"\r\n\r\n")[0].decode("latin-1").split("\r\n")
        if not lines[0].startswith("HTTP/1.1 503"):
            others["answered"] += 1  # its check failed
        else:
            retry = [l for l in lines[1:] if l.lower().startswith("retry-after:")]
            length = [l for l in lines[1:] if l.lower().startswith("content-length:")]
            found = "busy %s %s | %s | %s" % (src, lines[0], retry[0] if retry else "-", length[0] if length else "-")
            break
print("%s\nanswered %d closed %d fresh %d" % (found or "none", others["answered"], others["closed"], len(fresh)),
      flush=True)
sys.stdin.read()
)PY";

}  // namespace

TEST(WebLoginQueue, ALoginThatGivesItsPlaceIsAnsweredBusy) {
  if (!program_test::canRunScenes()) GTEST_SKIP() << "needs root for the throwaway root";
  Scene scene(std::string("cat >/tmp/held.py <<'PY'") + kHeld + R"SH(PY
ulimit -n 8192
PW=kw-admin-$RANDOM$RANDOM
echo "root:$PW" | chpasswd -c SHA512
sed -i '1i auth optional pam_exec.so quiet /bin/sleep 3' /etc/pam.d/common-auth
"$KW" --web-interface --disable-browser --debug --source "$SAMPLE" >"$out/kw.out" 2>"$out/kw.err" &
KWPID=$!
for i in $(seq 300); do (exec 3<>/dev/tcp/127.0.0.1/8447) 2>/dev/null && break; sleep 0.1; done
mkfifo /tmp/hold
python3 /tmp/held.py </tmp/hold >"$out/held.out" 2>"$out/held.err" &
H=$!
exec 4>/tmp/hold
for i in $(seq 900); do [ -s "$out/held.out" ] && break; sleep 0.1; done
curl -sk --max-time 60 -o "$out/admin.html" -w '%{http_code} %{time_total}\n' \
  --data "login=root&password=$PW&login_locale=en_US" https://127.0.0.1:8447/ >"$out/admin.out"
exec 4>&-
wait $H
kill $KWPID
wait $KWPID 2>/dev/null
true
)SH");
  ASSERT_EQ(0, scene.status) << scene.trace;
  const std::string held = scene.out("held");
  // The newcomers of fresh /24s took the places of the /24 that held the
  // most; one of its logins was answered busy, with the time to try again and
  // its length (the connection stays); none was closed unanswered.
  EXPECT_EQ(held.rfind("busy 127.0.11.", 0), 0u) << held << scene.err("held");
  EXPECT_NE(held.find(" closed 0 "), std::string::npos) << held;
  EXPECT_NE(held.find("HTTP/1.1 503 Service Unavailable | Retry-After: 2 | Content-Length: "), std::string::npos)
      << held;
  // The administrator's first login is queued and checked.
  std::istringstream admin(scene.out("admin"));
  int code = 0;
  double seconds = 0;
  admin >> code >> seconds;
  EXPECT_EQ(code, 200) << scene.out("admin");
  EXPECT_NE(scene.file("admin.html").find("url=/summary.html"), std::string::npos) << scene.file("admin.html");
  EXPECT_LT(seconds, 30);
}
