// A termination signal at each stop point of an installation (Debian road,
// real apt and dpkg in the throwaway root) and of the rpm road's package
// stage: the run ends within seconds with the cancel error and exit code 1,
// no product package went in before the package manager's stage, APT's list
// was put back, and an rpm run cut short in a package's scriptlet lets the
// next `install` complete the release.

#include <gtest/gtest.h>

#include <string>

#include "ProgramInRoot.h"
#include "messages/Messages.h"

namespace {

using program_test::Scene;

// serve NAME PORT DIR PATTERN ACTION: a server of DIR on PORT whose answer to
// a path matching PATTERN (a regular expression) first touches
// /tmp/at-NAME, then either sleeps 60 s (ACTION "slow") or answers 503
// (ACTION "busy").
// stop NAME SIG ARGS...: `kitwright install korvu ARGS` in the background,
// SIG sent once /tmp/at-NAME exists (half a second later), and what it left:
// NAME.rc, NAME.out, NAME.seconds (from the signal to its end), NAME.dpkg
// (the korvu packages dpkg knows), NAME.lists (APT's list directory).
const std::string kStopPoints = "STALLING_SERVER=" + std::string(KW_SOURCE_DIR) + "/tests/tools/stalling_server.py\n" + R"SH(
rm -rf /tmp/cat && cp -r "$SAMPLE" /tmp/cat
ls /etc/apt/sources.list.d >$out/lists.before
serve() {
  (cd "$3" && exec python3 "$STALLING_SERVER" "$2" "$4" "$5" "$1" >/dev/null 2>&1) &
  for i in $(seq 100); do (echo >/dev/tcp/127.0.0.1/$2) 2>/dev/null && break; sleep 0.05; done
}
stop() {
  local n=$1 sig=$2; shift 2
  rm -f /tmp/at-$n
  "$KW" install korvu "$@" >$out/$n.out 2>$out/$n.err &
  local pid=$!
  for i in $(seq 1200); do [ -e /tmp/at-$n ] && break; sleep 0.1; done
  test -e /tmp/at-$n && echo yes >$out/$n.reached
  sleep 0.5
  local start=$(date +%s.%N)
  kill -$sig $pid
  wait $pid; echo $? >$out/$n.rc
  python3 -c "import sys; print(int(float(sys.argv[2]) - float(sys.argv[1])))" $start $(date +%s.%N) >$out/$n.seconds
  dpkg-query -W -f='${Package} ${db:Status-Abbrev}\n' 'korvu-demo-*' 2>/dev/null | awk 'substr($2, 2, 1) != "n"' >$out/$n.dpkg
  ls /etc/apt/sources.list.d >$out/$n.lists
  cp /var/log/korvu/install/kitwright3.log $out/$n.log 2>/dev/null; rm -f /var/log/korvu/install/kitwright3.log
}
)SH";

class CancelStopPoints : public program_test::SceneTest, public ::testing::WithParamInterface<const char*> {};

// Each stop point: how the scene reaches it.  The catalogue read answers 503
// for the root file, so the read waits to try it again and then would fall
// back to the older root file with retries of its own; apt-get update waits
// for the repository's index; the examination script of the build runs; apt's
// dry run of the resolution runs; the packages download; the build's "prep"
// step runs (the packages' stage has started, none went in yet).
TEST_P(CancelStopPoints, EachEndsAtOnceWithTheCancelError) {
  const std::string sig(GetParam());
  Scene scene(kStopPoints + "sig=" + sig + R"SH(
serve catalogue 8091 /tmp/cat '\.inf3$' busy
stop catalogue $sig --source http://127.0.0.1:8091/
serve update 8092 /tmp/cat '/dists/.*Release$' slow
stop update $sig --source http://127.0.0.1:8092/
cat >/tmp/cat/demo-1.1/checks/pre-install.sh <<'X'
#!/bin/sh
touch /tmp/at-examine
sleep 60
X
stop examine $sig --source /tmp/cat/
cp "$SAMPLE"/demo-1.1/checks/pre-install.sh /tmp/cat/demo-1.1/checks/pre-install.sh
cat >/usr/local/bin/apt-get <<'X'
#!/bin/sh
case " $* " in *" --just-print "*) touch /tmp/at-resolve; sleep 2 ;; esac
exec /usr/bin/apt-get "$@"
X
chmod 0755 /usr/local/bin/apt-get
stop resolve $sig --source /tmp/cat/
rm /usr/local/bin/apt-get
serve download 8093 /tmp/cat '\.deb$' slow
stop download $sig --source http://127.0.0.1:8093/
# The build's "prep" step is let finish its work.
sed -i 's|<action sequence="prep" exec-cmd="[^"]*"|<action sequence="prep" exec-cmd="touch /tmp/at-prep; sleep 2; touch /tmp/prep-done"|' \
  /tmp/cat/demo-1.1/deb12.inf3
stop prep $sig --source /tmp/cat/
test -e /tmp/prep-done && echo yes >$out/prep.done
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;
  EXPECT_EQ(scene.file("prep.done"), "yes\n") << "the build's step ended its work";
  for (const char* point : {"catalogue", "update", "examine", "resolve", "download", "prep"}) {
    SCOPED_TRACE(point);
    const std::string n(point);
    ASSERT_EQ(scene.file(n + ".reached"), "yes\n") << scene.file(n + ".out") << scene.file(n + ".err");
    EXPECT_EQ(scene.file(n + ".rc"), "1\n") << scene.file(n + ".out") << scene.file(n + ".err");
    EXPECT_NE(scene.file(n + ".out").find("ERROR: " + Messages::getMessage("user_canceled") + "\n"),
              std::string::npos)
        << scene.file(n + ".out");
    EXPECT_LE(std::stoi(scene.file(n + ".seconds")), 8) << scene.file(n + ".err");
    EXPECT_EQ(scene.file(n + ".dpkg"), "") << "no product package went in";
    EXPECT_EQ(scene.file(n + ".lists"), scene.file("lists.before")) << "APT's list was put back";
    EXPECT_EQ(scene.file(n + ".err").find(Messages::getMessage("install_ok")), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(Signals, CancelStopPoints, ::testing::Values("INT", "TERM"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The rpm road (the sample's CentOS 7 build, real rpm): korvu-demo-base's
// %post waits on a fifo while the scene sends SIGTERM.  rpm ends its
// transaction, the run stops before the extras' group, and the next
// `install` of the same release installs what is missing instead of taking
// the product for installed.  A run that ended well leaves no such record.
class RpmCancel : public program_test::SceneTest {};

const std::string kSpec = std::string(KW_SOURCE_DIR) + "/samples/catalogue/rpm/korvu-demo.spec";

TEST_F(RpmCancel, RunStoppedInAScriptletIsCompletedByTheNextInstall) {
  Scene scene(std::string(program_test::kRpmDb) + "SPEC=" + kSpec + R"SH(
os="--override-os-vendor CentOS --override-os-version 7.4 --override-os-arch x86_64"
rm -rf /tmp/cat && cp -r "$SAMPLE" /tmp/cat
mkdir -p /root/rb
sed '/^%install/i %post -n korvu-demo-base -p <lua>\nif posix.access("/tmp/post.fifo") then local m = io.open("/tmp/in-post", "w"); m:write("x"); m:close(); local f = io.open("/tmp/post.fifo", "r"); f:read("*l"); f:close() end\n' \
  "$SPEC" >/root/rb/k.spec
rpmbuild -bb --quiet --define "_topdir /root/rb" --define "demo_version 1.1.0" --define "_build_id_links none" \
  --define "__brp_strip %{nil}" /root/rb/k.spec >/dev/null 2>&1 || exit 98
dir=/tmp/cat/rpm/demo-1.1
cp /root/rb/RPMS/noarch/*-1.1.0-1.noarch.rpm $dir/
qf='N:%{NAME}\nE:%{EPOCH}\nV:%{VERSION}\nL:%{RELEASE}\nA:%{ARCH}\nB:%{BUILDTIME}\n'
qf+='[R:%{REQUIRENAME} %{REQUIREFLAGS:depflags} %{REQUIREVERSION}\n]'
qf+='[P:%{PROVIDENAME} %{PROVIDEFLAGS:depflags} %{PROVIDEVERSION}\n]'
qf+='[C:%{CONFLICTNAME} %{CONFLICTFLAGS:depflags} %{CONFLICTVERSION}\n]'
qf+='[O:%{OBSOLETENAME} %{OBSOLETEFLAGS:depflags} %{OBSOLETEVERSION}\n]'
for p in $dir/*.rpm; do
  echo "F:$(basename $p)"; echo "s:$(stat -c %s $p)"; echo "M:$(md5sum $p | cut -d' ' -f1)"
  rpm -qp --nosignature --qf "$qf" $p 2>/dev/null; printf 'X:\n\n'
done | gzip -9n >$dir/headers.gz
python3 - $dir /tmp/cat/rpm/demo-1.1-c7.inf3 <<'PY'
import hashlib, os, re, subprocess, sys
d, inf = sys.argv[1:]
def fix(m):
    f = m.group(2); p = os.path.join(d, f)
    data = open(p, 'rb').read()
    bt = subprocess.run(["rpm", "-qp", "--nosignature", "--qf", "%{BUILDTIME}", p], capture_output=True, text=True).stdout
    return '%sfile="%s"%smd5="%s" size="%d" buildtime="%s"' % (m.group(1), f, m.group(3), hashlib.md5(data).hexdigest(), len(data), bt)
text = re.sub(r'(<package [^>]*?)file="([^"]+)"([^>]*?)md5="[0-9a-f]+" size="\d+" buildtime="\d+"', fix, open(inf).read())
open(inf, 'w').write(text)
PY
src="--source /tmp/cat/"
rm -f /tmp/in-post; mkfifo /tmp/post.fifo
"$KW" install korvu $src $os --preset Typical >$out/int.out 2>$out/int.err &
pid=$!
for i in $(seq 1200); do [ -e /tmp/in-post ] && break; sleep 0.1; done
test -e /tmp/in-post && echo yes >$out/reached
kill -TERM $pid
sleep 2
kill -0 $pid 2>/dev/null && echo yes >$out/waited
timeout 10 sh -c 'echo go >/tmp/post.fifo'
wait $pid; echo $? >$out/int.rc
rm -f /tmp/post.fifo
rpm -qa 'korvu*' | sort >$out/int.qa
kw next install korvu $src $os --preset Typical
rpm -qa 'korvu*' | sort >$out/next.qa
cat /root/.kitwright/unfinished_installations >$out/record 2>/dev/null
kw again install korvu $src $os --preset Typical
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;
  ASSERT_EQ(scene.file("reached"), "yes\n") << scene.file("int.out") << scene.file("int.err");
  EXPECT_EQ(scene.file("waited"), "yes\n") << "rpm was let finish its transaction";
  EXPECT_EQ(scene.file("int.rc"), "1\n") << scene.file("int.out");
  EXPECT_NE(scene.file("int.out").find("ERROR: " + Messages::getMessage("user_canceled")), std::string::npos)
      << scene.file("int.out");
  EXPECT_EQ(scene.file("int.qa"), "korvu-demo-base-1.1.0-1.noarch\nkorvu-demo-lib-1.1.0-1.noarch\n");

  EXPECT_EQ(scene.rc("next"), 0) << scene.out("next") << scene.err("next");
  EXPECT_EQ(scene.file("next.qa"),
            "korvu-demo-base-1.1.0-1.noarch\nkorvu-demo-extras-1.1.0-1.noarch\nkorvu-demo-lib-1.1.0-1.noarch\n");
  EXPECT_EQ(scene.file("record"), "") << "the completed installation is no longer unfinished";
  EXPECT_EQ(scene.rc("again"), 1) << "now the release is installed";
}


// A cancellation in the steps around the work, on the rpm road (CentOS 7,
// real rpm): each ends the run at once and is never logged as a failure of
// the step it cut short.
// - "utility": the error-report utility's chcon before the package stage;
//   the run ends there, before the record of an unfinished installation.
// - "report": the same chcon while a failed examination is being reported;
//   the examination's failure stays the run's error.
// - "selinux": getenforce at the end of that failed run (no report allowed).
// - "guard": the last step of a run that installed everything, the check of
//   the build description for a newer copy (its second download stalls);
//   the run ends with the cancellation, not with its success.
class CancelAroundTheWork : public program_test::SceneTest {};

TEST_F(CancelAroundTheWork, EachEndsTheRunAndIsNoFailureOfItsStep) {
  Scene scene(kStopPoints + program_test::kRpmDb + R"SH(
os="--override-os-vendor CentOS --override-os-version 7.4 --override-os-arch x86_64"
sed -i 's|<build |<build send_feedback="yes" |' /tmp/cat/rpm/demo-1.1-c7.inf3
cat >/usr/local/bin/chcon <<'X'
#!/bin/sh
case "$*" in *send-error-report*) [ -s /tmp/chcon-mark ] && { touch /tmp/at-$(cat /tmp/chcon-mark); sleep 60; } ;; esac
exit 0
X
chmod 0755 /usr/local/bin/chcon
echo utility >/tmp/chcon-mark
stop utility TERM --source /tmp/cat/ $os
cat /root/.kitwright/unfinished_installations >$out/utility.record 2>/dev/null
cp /tmp/cat/rpm/checks/pre-install.sh /tmp/pre-install.sh
printf '#!/bin/sh\necho not this time >&2\nexit 2\n' >/tmp/cat/rpm/checks/pre-install.sh
echo report >/tmp/chcon-mark
stop report TERM --source /tmp/cat/ $os
: >/tmp/chcon-mark
sed -i 's| send_feedback="yes"||' /tmp/cat/rpm/demo-1.1-c7.inf3
printf '#!/bin/sh\ntouch /tmp/at-selinux\nsleep 60\n' >/usr/sbin/getenforce
chmod 0755 /usr/sbin/getenforce
stop selinux TERM --source /tmp/cat/ $os
rm /usr/sbin/getenforce
cp /tmp/pre-install.sh /tmp/cat/rpm/checks/pre-install.sh
cat >/tmp/guard_server.py <<'X'
import http.server, time
seen = {}
class H(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        seen[self.path] = seen.get(self.path, 0) + 1
        if self.path == "/rpm/demo-1.1-c7.inf3" and seen[self.path] == 2:
            open("/tmp/at-guard", "w").close()
            time.sleep(60)
        super().do_GET()
    def log_message(self, *a): pass
http.server.ThreadingHTTPServer(("127.0.0.1", 8096), H).serve_forever()
X
(cd /tmp/cat && exec python3 /tmp/guard_server.py >/dev/null 2>&1) &
for i in $(seq 100); do (echo >/dev/tcp/127.0.0.1/8096) 2>/dev/null && break; sleep 0.05; done
stop guard TERM --source http://127.0.0.1:8096/ $os
rpm -qa 'korvu*' | sort >$out/guard.qa
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;
  const std::string cancelled = "ERROR: " + Messages::getMessage("user_canceled") + "\n";
  for (const char* point : {"utility", "report", "selinux", "guard"}) {
    SCOPED_TRACE(point);
    const std::string n(point);
    ASSERT_EQ(scene.file(n + ".reached"), "yes\n") << scene.file(n + ".out") << scene.file(n + ".err");
    EXPECT_EQ(scene.file(n + ".rc"), "1\n") << scene.file(n + ".out") << scene.file(n + ".err");
    EXPECT_LE(std::stoi(scene.file(n + ".seconds")), 8) << scene.file(n + ".err");
    const std::string log = scene.file(n + ".log");
    EXPECT_NE(log.find("stopped working (signal number 15)"), std::string::npos) << log;
    for (const char* failure : {"error report utility", "analyse error report", "could not check the build"})
      EXPECT_EQ(log.find(failure), std::string::npos) << failure << "\n" << log;
    EXPECT_EQ(log.find("unexpected exception"), std::string::npos) << log;
  }
  EXPECT_NE(scene.file("utility.out").find(cancelled), std::string::npos) << scene.file("utility.out");
  EXPECT_EQ(scene.file("utility.record"), "") << "the run ended before the package stage";
  // The failed examination stays the run's error.
  for (const char* n : {"report", "selinux"}) {
    EXPECT_NE(scene.file(std::string(n) + ".out").find("ERROR: " + Messages::getMessage("examine_unpassed")),
              std::string::npos)
        << n << "\n" << scene.file(std::string(n) + ".out");
  }
  EXPECT_NE(scene.file("guard.out").find(cancelled), std::string::npos) << scene.file("guard.out");
  EXPECT_NE(scene.file("guard.log").find("cut short by the cancellation"), std::string::npos);
  EXPECT_EQ(scene.file("guard.qa"),
            "korvu-demo-base-1.1.0-1.noarch\nkorvu-demo-extras-1.1.0-1.noarch\nkorvu-demo-lib-1.1.0-1.noarch\n");
}

// SIGTERM at the very start of a command: the examination script has been
// forked but not yet executed (strace holds the child at its first
// rt_sigaction for four seconds) when the program takes the request and
// sends the child SIGTERM.  The child must not take it with a copy of the
// program's handlers and run the script to its end: the run ends once the
// child is let go, with the cancel error.  The chcon the program runs just
// before the script stands in as the mark of the moment.
class CancelAtTheStartOfACommand : public program_test::SceneTest {};

TEST_F(CancelAtTheStartOfACommand, SigtermBeforeTheCommandIsExecutedStopsIt) {
  if (::system("command -v strace >/dev/null") != 0) GTEST_SKIP() << "strace is not installed";
  Scene scene(R"SH(
rm -rf /tmp/cat && cp -r "$SAMPLE" /tmp/cat
printf '#!/bin/sh\nsleep 30\ntouch /tmp/ran-to-end\n' >/tmp/cat/demo-1.1/checks/pre-install.sh
cat >/usr/local/bin/chcon <<'X'
#!/bin/sh
[ -e /tmp/go ] && exit 0
touch /tmp/at-chcon
for i in $(seq 600); do [ -e /tmp/go ] && break; sleep 0.05; done
X
chmod 0755 /usr/local/bin/chcon
"$KW" install korvu --source /tmp/cat/ >$out/kw.out 2>$out/kw.err &
pid=$!
for i in $(seq 1200); do [ -e /tmp/at-chcon ] && break; sleep 0.1; done
test -e /tmp/at-chcon && echo yes >$out/reached
strace -f -p $pid -o /tmp/strace.out -e trace=rt_sigaction -e inject=rt_sigaction:delay_enter=4000000:when=1 \
  2>/tmp/strace.err &
tracer=$!
for i in $(seq 100); do grep -q attached /tmp/strace.err && break; sleep 0.05; done
touch /tmp/go
sleep 1.5
start=$(date +%s.%N)
kill -TERM $pid
# The child is let go 2.5 s from now; the commands of the clean-up are not held.
sleep 3
kill $tracer; wait $tracer
for i in $(seq 400); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
end=$(date +%s.%N)
wait $pid; echo $? >$out/kw.rc
python3 -c "import sys; print(int(float(sys.argv[2]) - float(sys.argv[1])))" $start $end >$out/seconds
test -e /tmp/ran-to-end && echo yes >$out/ran-to-end
grep -c 'sigaction' /tmp/strace.out >$out/traced
keep_log
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;
  ASSERT_EQ(scene.file("reached"), "yes\n") << scene.file("kw.out") << scene.file("kw.err");
  ASSERT_NE(scene.file("traced"), "0\n") << "the child was held before it executed the script";
  EXPECT_EQ(scene.file("kw.rc"), "1\n") << scene.file("kw.out") << scene.file("kw.err");
  EXPECT_NE(scene.file("kw.out").find("ERROR: " + Messages::getMessage("user_canceled") + "\n"), std::string::npos)
      << scene.file("kw.out");
  EXPECT_LE(std::stoi(scene.file("seconds")), 12) << scene.file("log");
  EXPECT_EQ(scene.file("ran-to-end"), "") << "the script ran to its end";
}

}  // namespace
