// A termination signal at each moment of one installation on the rpm road of
// the throwaway root (the sample's CentOS 7 build, real rpm, an additional
// yum-style source of 50,000 packages): while its package list is read, in
// the relation passes and the resolution, while rpm checks the first group
// (right before the package transaction), while rpm installs it, while the
// build's "post" step runs, right after "The changes were applied
// successfully.", and while the notification mail goes out after the result.
// Each run is sent the signal at a moment that a condition marks (a log line,
// a file held open, a hook that waits), never after a fixed time.
//
// Before the transaction the run ends with the cancel error and nothing
// installed; once it has begun, rpm is let finish and the run then ends with
// the cancel error; once the result has been given, the run says that the
// signal came after it.  Each way the log has the signal's line: a signal is
// never dropped in silence (before, a signal after the last safe point of the
// work, while the run's objects were taken down, let the run end in success,
// exit status 0, with no word of it).

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "ProgramInRoot.h"
#include "foundation/MessageFormat.h"
#include "messages/Messages.h"

namespace {

using program_test::Scene;

// at NAME SIG WHEN...: one installation, sent SIG at the moment WHEN (the
// conditions of signal_at.py); keeps NAME.rc, .out, .err, .reached,
// .seconds, .qa (the product packages rpm then holds) and .log.  hold NAME
// makes the hook NAME wait once (touching /tmp/at-NAME) until /tmp/go-NAME.
const std::string kMoments = "TOOLS=" + std::string(KW_SOURCE_DIR) + "/tests/tools\nSIGNAL_AT=$TOOLS/signal_at.py\n" + R"SH(
rpm --initdb
os="--override-os-vendor CentOS --override-os-version 7.4 --override-os-arch x86_64"
rm -rf /tmp/cat && cp -r "$SAMPLE" /tmp/cat
cat >/tmp/hook <<'X'
#!/bin/sh
[ -e /tmp/hold-$1 ] || exit 0
rm -f /tmp/hold-$1; touch /tmp/at-$1
while [ ! -e /tmp/go-$1 ]; do sleep 0.02; done
X
printf '#!/bin/sh\nexec /tmp/hook post\n' >/tmp/post-step
sed -i 's|<action sequence="post" exec-cmd="[^"]*"|<action sequence="post" exec-cmd="/tmp/post-step"|' \
  /tmp/cat/rpm/demo-1.0-c7.inf3
cat >/usr/local/bin/rpm <<'X'
#!/bin/sh
case " $* " in
  *" --test "*) /tmp/hook test ;;
  *" -U "*) /tmp/hook transaction ;;
esac
exec /usr/bin/rpm "$@"
X
printf '#!/bin/sh\n/tmp/hook mail\nexec cat >/dev/null\n' >/usr/local/bin/mail
chmod 0755 /tmp/hook /tmp/post-step /usr/local/bin/rpm /usr/local/bin/mail
hold() { touch /tmp/hold-$1; }
PYTHONPATH=$TOOLS python3 - <<'PY'
from yum_repo import entries, write
fmt = (entries("provides", '<rpm:entry name="c" flags="EQ" epoch="0" ver="1" rel="1"/>') +
       entries("conflicts", '<rpm:entry name="c" flags="LT" epoch="0" ver="0" rel="0"/>'))
write("/srv/many", [("m%d" % i, fmt) for i in range(50000)], level=1)
PY
(cd /srv && exec python3 -m http.server --bind 127.0.0.1 8097 >/dev/null 2>&1) &
for i in $(seq 100); do (echo >/dev/tcp/127.0.0.1/8097) 2>/dev/null && break; sleep 0.05; done
install="--select-product-id korvu --select-release-id demo-1.0 --install-component base --source /tmp/cat/ $os"
install="$install --notify-email root@localhost --add-source repodata,10,http://127.0.0.1:8097/many/"
mkdir -p /var/log/korvu/install
log=/var/log/korvu/install/kitwright3.log
at() {
  local n=$1 sig=$2; shift 2
  : >$log
  rm -f /tmp/at-* /tmp/go-*
  python3 "$SIGNAL_AT" --out $out --name $n --signal $sig --log $log "$@" -- "$KW" $install
  rpm -qa 'korvu*' | sort >$out/$n.qa
  cp $log $out/$n.log
  rpm -e --nodeps $(rpm -qa 'korvu*') >/dev/null 2>&1
  rm -rf /var/lib/korvu-demo /opt/korvu-demo /root/.kitwright/unfinished_installations /tmp/hold-*
}
at metadata TERM --open primary.xml.gz
at passes INT --line 'Regenerate packages provides cache' --before 'Package resolving sucessfuly ends'
hold test; at test HUP --file /tmp/at-test --gate /tmp/go-test
hold transaction; at transaction TERM --file /tmp/at-transaction --gate /tmp/go-transaction
hold post; at post INT --file /tmp/at-post --gate /tmp/go-post
at end TERM --line 'The changes were applied successfully'
hold mail; at mail HUP --file /tmp/at-mail --gate /tmp/go-mail
true
)SH";

class SignalMoments : public program_test::SceneTest {};

TEST_F(SignalMoments, ASignalAtAnyMomentOfAnInstallationIsNeverLost) {
  Scene scene(kMoments);
  ASSERT_EQ(scene.status, 0) << scene.trace;

  const std::string cancelled = "ERROR: " + Messages::getMessage("user_canceled") + "\n";
  const std::string applied = Messages::getMessage("install_ok");
  const std::string lib = "korvu-demo-lib-1.0.0-1.noarch\n";
  const std::string both = "korvu-demo-base-1.0.0-1.noarch\n" + lib;
  enum Outcome {
    CANCELLED_BEFORE,  // the cancel error, nothing installed
    CANCELLED_AFTER,   // the packages' work let finish, then the cancel error
    SAID_AFTER,        // the result stands, and the signal is said after it
  };
  struct Moment {
    const char* name;
    int signal;
    Outcome outcome;
    std::string installed;  // what rpm holds afterwards
    bool applied;           // whether the run said "The changes were applied successfully."
  } moments[] = {
      {"metadata", 15, CANCELLED_BEFORE, "", false},
      {"passes", 2, CANCELLED_BEFORE, "", false},
      {"test", 1, CANCELLED_BEFORE, "", false},
      {"transaction", 15, CANCELLED_AFTER, lib, false},
      {"post", 2, CANCELLED_AFTER, both, false},
      {"end", 15, CANCELLED_AFTER, both, true},
      {"mail", 1, SAID_AFTER, both, true},
  };
  for (const Moment& m : moments) {
    const std::string n = m.name;
    SCOPED_TRACE(n);
    const std::string out = scene.out(n), err = scene.err(n), log = scene.file(n + ".log");
    const std::string logEnd = log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
    ASSERT_EQ(scene.file(n + ".reached"), "yes\n") << out << err;
    std::cout << n << ": ended " << scene.file(n + ".seconds");
    // Never a silent end: the log has the signal's line, and a run that
    // exits 0 has said why.
    EXPECT_NE(log.find("process has received termination signal and stopped working (signal number " +
                       std::to_string(m.signal) + ")."),
              std::string::npos)
        << logEnd;
    const std::string note = (formatMessage("warn_signal_after_result") % m.signal).str();
    const bool said = out.find(cancelled) != std::string::npos || err.find(note) != std::string::npos;
    EXPECT_TRUE(said) << out << err;
    EXPECT_FALSE(scene.rc(n) == 0 && !said);

    if (m.outcome == SAID_AFTER) {
      EXPECT_NE(err.find(note), std::string::npos) << err;
      EXPECT_EQ(out.find(cancelled), std::string::npos) << "the result stands";
      EXPECT_EQ(scene.rc(n), 0);
    } else {
      EXPECT_EQ(scene.rc(n), 1) << out << err;
      EXPECT_NE(out.find(cancelled), std::string::npos) << out;
      EXPECT_EQ(err.find(note), std::string::npos);
    }
    EXPECT_EQ((out + err).find(applied) != std::string::npos, m.applied) << err;
    EXPECT_EQ(scene.file(n + ".qa"), m.installed);
  }
}

}  // namespace
