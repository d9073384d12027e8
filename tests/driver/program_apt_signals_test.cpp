// A termination signal while apt and dpkg change the system (Debian road, real
// apt and dpkg in the throwaway root): TERM, INT and HUP while a package's
// postinst runs and while apt downloads.  The package database stays
// consistent (`dpkg --audit` has nothing to say), the run answers with the
// cancel error after APT's list is put back, and the next install works.

#include <gtest/gtest.h>

#include <string>

#include "ProgramInRoot.h"
#include "messages/Messages.h"

namespace {

using program_test::Scene;

// A copy of the sample in /tmp/cat whose korvu-demo-base 1.1.0 has a postinst
// that, while /tmp/postinst.fifo exists, says so in /tmp/in-postinst and waits
// for a line on the fifo; the release's repository is signed anew with a key
// of the scene's own, which the build description carries.
const char* const kWaitingPostinst = R"SH(
rm -rf /tmp/cat && cp -r "$SAMPLE" /tmp/cat
export GNUPGHOME=/tmp/gnupg
mkdir -m 0700 -p $GNUPGHOME
gpg --batch --quiet --pinentry-mode loopback --passphrase '' --quick-gen-key "scene <scene@example.invalid>" ed25519 sign never 2>/dev/null
r=/tmp/cat/demo-1.1/debian
deb=$r/pool/korvu-demo-base_1.1.0_all.deb
rm -rf /tmp/x && dpkg-deb -R $deb /tmp/x
cat >/tmp/x/DEBIAN/postinst <<'X'
#!/bin/sh
if [ -p /tmp/postinst.fifo ]; then
  echo "$$" >/tmp/in-postinst
  read line </tmp/postinst.fifo
fi
exit 0
X
chmod 0755 /tmp/x/DEBIAN/postinst
dpkg-deb --build --root-owner-group -Zgzip /tmp/x $deb >/dev/null
(cd $r && apt-ftparchive packages pool) >$r/dists/bookworm/main/binary-amd64/Packages
gzip -9nkf $r/dists/bookworm/main/binary-amd64/Packages
rm -f $r/dists/bookworm/Release $r/dists/bookworm/InRelease $r/dists/bookworm/Release.gpg
apt-ftparchive -o APT::FTPArchive::Release::Origin=Korvu -o APT::FTPArchive::Release::Label=Korvu \
  -o APT::FTPArchive::Release::Suite=bookworm -o APT::FTPArchive::Release::Codename=bookworm \
  -o APT::FTPArchive::Release::Components=main -o APT::FTPArchive::Release::Architectures=amd64 \
  release $r/dists/bookworm >/tmp/Release
mv /tmp/Release $r/dists/bookworm/Release
gpg --batch --yes --quiet --clearsign -o $r/dists/bookworm/InRelease $r/dists/bookworm/Release
gpg --batch --yes --quiet --armor --detach-sign -o $r/dists/bookworm/Release.gpg $r/dists/bookworm/Release
gpg --batch --quiet --armor --export >/tmp/key.asc
python3 - /tmp/cat/demo-1.1/deb12.inf3 $deb /tmp/key.asc <<'PY'
import hashlib, os, re, sys
inf, deb, key = sys.argv[1:]
text = open(inf).read()
key = open(key).read().strip()
text = re.sub(r'<gpg_public_key><!\[CDATA\[.*?\]\]></gpg_public_key>',
              lambda m: '<gpg_public_key><![CDATA[' + key + ']]></gpg_public_key>', text, flags=re.S)
md5 = hashlib.md5(open(deb, 'rb').read()).hexdigest()
text = re.sub(r'(file="korvu-demo-base_1.1.0_all.deb"[^>]*?md5=")[0-9a-f]+(" size=")\d+',
              lambda m: m.group(1) + md5 + m.group(2) + str(os.path.getsize(deb)), text)
open(inf, 'w').write(text)
PY
unset GNUPGHOME
ls /etc/apt/sources.list.d >$out/lists.before
# The korvu-demo packages dpkg knows as present in any state, with their status.
installed() {
  dpkg-query -W -f='${Package} ${db:Status-Abbrev}\n' 'korvu-demo-*' 2>/dev/null | awk 'substr($2, 2, 1) != "n"' | sort
}
# state NAME: what dpkg says about the packages and the database afterwards.
state() {
  dpkg --audit >$out/$1.audit 2>&1
  installed >$out/$1.dpkg
  ls /etc/apt/sources.list.d >$out/$1.lists
}
# next NAME: the packages removed with apt and the product installed again.
next() {
  apt-get purge -y korvu-demo-base korvu-demo-lib korvu-demo-extras >$out/$1.purge 2>&1; echo $? >$out/$1.purge.rc
  kw $1 install korvu --source /tmp/cat/
  installed >$out/$1.dpkg
  apt-get purge -y korvu-demo-base korvu-demo-lib korvu-demo-extras >/dev/null 2>&1
}
)SH";

// One signal per test: each scene is a few minutes of apt and dpkg on a small
// machine, and the three run at once.
class AptSignals : public program_test::SceneTest, public ::testing::WithParamInterface<const char*> {};

// What the signal SIG left: the run ended with the cancel error, the package
// database is consistent, APT's list was put back, and the next install
// worked.
void expectCanceledThenInstallWorks(const Scene& scene, const std::string& sig) {
  EXPECT_EQ(scene.file(sig + ".rc"), "1\n") << scene.file(sig + ".out");
  EXPECT_NE(scene.file(sig + ".out").find(Messages::getMessage("user_canceled")), std::string::npos)
      << scene.file(sig + ".out");
  EXPECT_EQ(scene.file(sig + ".audit"), "") << "the package database is consistent";
  EXPECT_EQ(scene.file(sig + ".lists"), scene.file("lists.before")) << "APT's list was put back";
  EXPECT_EQ(scene.rc("next" + sig), 0) << scene.out("next" + sig);
  EXPECT_NE(scene.file("next" + sig + ".dpkg").find("korvu-demo-base ii"), std::string::npos);
}

TEST_P(AptSignals, SignalDuringAPostinstWaitsForDpkg) {
  const std::string n(GetParam());
  Scene scene(std::string(kWaitingPostinst) + "sig=" + n + R"SH(
{
  rm -f /tmp/in-postinst; mkfifo /tmp/postinst.fifo
  "$KW" install korvu --source /tmp/cat/ >$out/$sig.out 2>$out/$sig.err &
  pid=$!
  for i in $(seq 1200); do [ -e /tmp/in-postinst ] && break; sleep 0.1; done
  test -e /tmp/in-postinst && echo yes >$out/$sig.reached
  kill -$sig $pid
  sleep 2
  kill -0 $pid 2>/dev/null && echo yes >$out/$sig.waited
  echo go >/tmp/postinst.fifo
  wait $pid; echo $? >$out/$sig.rc
  rm -f /tmp/postinst.fifo
  state $sig
  next next$sig
}
keep_log
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;
  ASSERT_EQ(scene.file(n + ".reached"), "yes\n") << scene.file(n + ".out") << scene.file(n + ".err");
  EXPECT_EQ(scene.file(n + ".waited"), "yes\n") << "the program waited for dpkg";
  expectCanceledThenInstallWorks(scene, n);
  // apt ended its configuration run: every package it unpacked is configured.
  const std::string packages = scene.file(n + ".dpkg");
  EXPECT_NE(packages.find("korvu-demo-base ii \nkorvu-demo-extras ii \nkorvu-demo-lib ii \n"), std::string::npos)
      << packages;
  EXPECT_EQ(scene.file("next" + n + ".purge.rc"), "0\n") << scene.file("next" + n + ".purge");
}

// A signal while apt downloads the packages (each .deb answered after a long
// pause by the scene's server) cuts the download at once: nothing was
// unpacked, the database is consistent and the next install works.
TEST_P(AptSignals, SignalDuringTheDownloadCutsItAtOnce) {
  const std::string n(GetParam());
  Scene scene(std::string(kWaitingPostinst) + "sig=" + n + R"SH(
(cd /tmp/cat && exec python3 -c 'import http.server, os, time
class Slow(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        if self.path.endswith(".deb") and os.path.exists("/tmp/slow"):
            open("/tmp/in-download", "w").close()
            time.sleep(60)
        super().do_GET()
http.server.ThreadingHTTPServer(("127.0.0.1", 8089), Slow).serve_forever()' >/dev/null 2>&1) &
for i in $(seq 100); do (echo >/dev/tcp/127.0.0.1/8089) 2>/dev/null && break; sleep 0.05; done
{
  rm -f /tmp/in-download; touch /tmp/slow
  "$KW" install korvu --source http://127.0.0.1:8089/ >$out/$sig.out 2>$out/$sig.err &
  pid=$!
  for i in $(seq 1200); do [ -e /tmp/in-download ] && break; sleep 0.1; done
  test -e /tmp/in-download && echo yes >$out/$sig.reached
  start=$(date +%s)
  kill -$sig $pid
  wait $pid; echo $? >$out/$sig.rc
  echo $(( $(date +%s) - start )) >$out/$sig.seconds
  rm -f /tmp/slow
  state $sig
  next next$sig
}
keep_log
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;
  ASSERT_EQ(scene.file(n + ".reached"), "yes\n") << scene.file(n + ".out") << scene.file(n + ".err");
  EXPECT_LT(std::stoi(scene.file(n + ".seconds")), 30) << "the download was not waited for";
  expectCanceledThenInstallWorks(scene, n);
  EXPECT_EQ(scene.file(n + ".dpkg"), "") << "nothing was unpacked";
}

INSTANTIATE_TEST_SUITE_P(Signals, AptSignals, ::testing::Values("TERM", "INT", "HUP"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
