#!/bin/bash
# The web installation end to end: inside one throwaway root, root gets a
# test password, the installer runs in web mode on the sample catalogue
# (its own certificate, no browser of its own) and node --test drives
# Debian's chromium through it (tests/web/e2e/web_install.test.js).  With
# "rpm" the installer takes the sample's CentOS 7 build instead, over HTTP
# with each package served a second and a half late, into an rpm database of
# the root's own, and its post step takes three seconds
# (tests/web/e2e/web_install_rpm.test.js).  With "oldpatch" demo-1.0 is
# installed on the command line first and its patch record then names a
# later patch than the catalogue's (tests/web/e2e/web_old_patch.test.js).
# With "patchrecord" demo-1.0 (the release with a patch) is the catalogue's
# only release and the record of installed patches cannot be saved: it is
# made immutable (tests/web/e2e/web_patch_record.test.js).
#
#   tests/web/run_web_install.sh BUILD_DIR [rpm|oldpatch|patchrecord]
# Screenshots go to BUILD_DIR/web-install-artifacts (web-install-ROAD-artifacts)
# with the installer's log.
# Exits 77 (skipped) when not root or when playwright-core is not installed.
set -u
build=$(cd "${1:?usage: run_web_install.sh BUILD_DIR [rpm|oldpatch|patchrecord]}" && pwd)
road=${2:-deb}
here=$(cd "$(dirname "$0")" && pwd)
if [ "$(id -u)" != 0 ]; then
  echo "web installation test skipped: it needs root for the throwaway root" >&2
  exit 77
fi
if [ ! -f "$here/node_modules/playwright-core/package.json" ]; then
  echo "web installation test skipped: run scripts/test.sh (or 'npm ci' in tests/web) to install playwright-core" >&2
  exit 77
fi
artifacts=$build/web-install-artifacts
[ "$road" = deb ] || artifacts=$build/web-install-$road-artifacts
rm -rf "$artifacts"
mkdir -p "$artifacts"
exec "$build/bin/debroot.sh" run --bind "$artifacts:$artifacts" -- /bin/bash -c '
set -u
here=$1 build=$2 artifacts=$3 road=$4
rootpw=kw-root-$RANDOM$RANDOM
echo "root:$rootpw" | chpasswd
export KW_TEST_ROOT_PASSWORD=$rootpw KW_WEB_ARTIFACTS=$artifacts HOME=/root KW_SAMPLE_SOURCE=/tmp/kw-sample/
# A copy of the sample whose extras also ask a boolean with a nested text setting.
cp -r "$build/samples/catalogue" /tmp/kw-sample
for f in /tmp/kw-sample/demo-*/deb12.inf3; do
  sed -i "s|</setting></settings>|</setting><setting id=\"demo_web\" type=\"boolean\" default-value=\"true\"><name>Serve the demo page</name><setting id=\"demo_web_title\" type=\"string\" default-value=\"Korvu demo\"><name>Page title</name></setting></setting></settings>|" "$f"
done
grep -q demo_web_title /tmp/kw-sample/demo-1.1/deb12.inf3 || { echo "the sample copy lacks the boolean setting" >&2; exit 1; }
args=(--web-interface --disable-browser)
tests=e2e/web_install.test.js
if [ "$road" = rpm ]; then
  mount -t tmpfs none /root/.rpmdb && rpm --initdb || exit 1
  (cd /tmp/kw-sample && exec python3 -c "import http.server, time
class Slow(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        if self.path.endswith(\".rpm\"): time.sleep(1.5)
        super().do_GET()
http.server.ThreadingHTTPServer((\"127.0.0.1\", 8089), Slow).serve_forever()" >/dev/null 2>&1) &
  # Waited for, up to two minutes: python starts slowly on a loaded machine.
  for i in $(seq 1200); do (exec 3<>/dev/tcp/127.0.0.1/8089) 2>/dev/null && break; sleep 0.1; done
  (exec 3<>/dev/tcp/127.0.0.1/8089) 2>/dev/null || { echo "the package server did not start on 8089" >&2; exit 1; }
  KW_SAMPLE_SOURCE=http://127.0.0.1:8089/
  args+=(--override-os-vendor CentOS --override-os-version 7)
  tests=e2e/web_install_rpm.test.js
  # A post step that takes a while: the product must not read completed before it ran.
  sed -i "s|exec-cmd=\"mkdir -p /var/lib/korvu-demo &amp;&amp; echo post|exec-cmd=\"sleep 3 \&amp;\&amp; mkdir -p /var/lib/korvu-demo \&amp;\&amp; echo post|" /tmp/kw-sample/rpm/*-c7.inf3
  grep -q "sleep 3" /tmp/kw-sample/rpm/demo-1.1-c7.inf3 || { echo "the sample copy lacks the slow post step" >&2; exit 1; }
fi
if [ "$road" = oldpatch ]; then
  "$build/bin/kitwright" install korvu demo-1.0 --source "$KW_SAMPLE_SOURCE" >"$artifacts/cli-install.out" 2>&1 ||
    { echo "the command-line installation of demo-1.0 failed" >&2; cat "$artifacts/cli-install.out" >&2; exit 1; }
  sed -i "s|<patch version=\"1\"|<patch version=\"2\"|" /root/.kitwright/microupdates.xml
  grep -q "<patch version=\"2\"" /root/.kitwright/microupdates.xml ||
    { echo "no patch record to move on" >&2; cat /root/.kitwright/microupdates.xml >&2; exit 1; }
  tests=e2e/web_old_patch.test.js
fi
if [ "$road" = patchrecord ]; then
  perl -0pi -e "s|\s*<release id=\"demo-1\.[12]\".*?</release>||gs" /tmp/kw-sample/korvu.inf3
  [ "$(grep -c "<release " /tmp/kw-sample/korvu.inf3)" = 1 ] && grep -q "<release id=\"demo-1.0\"" /tmp/kw-sample/korvu.inf3 ||
    { echo "the sample copy offers more than demo-1.0" >&2; cat /tmp/kw-sample/korvu.inf3 >&2; exit 1; }
  mkdir -p /root/.kitwright
  printf "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n<patches />\n" >/root/.kitwright/microupdates.xml
  chattr +i /root/.kitwright/microupdates.xml || { echo "the patch record cannot be made immutable" >&2; exit 1; }
  tests=e2e/web_patch_record.test.js
fi
"$build/bin/kitwright" "${args[@]}" --source "$KW_SAMPLE_SOURCE" \
  >"$artifacts/kitwright.out" 2>"$artifacts/kitwright.err" &
kw=$!
# The web mode listens once it has read the catalogue and made its
# certificate: waited for, up to two minutes on a loaded machine, or until it ends.
for i in $(seq 1200); do
  (exec 3<>/dev/tcp/127.0.0.1/8447) 2>/dev/null && break
  kill -0 $kw 2>/dev/null || break
  sleep 0.1
done
(exec 3<>/dev/tcp/127.0.0.1/8447) 2>/dev/null ||
  { echo "the web mode does not listen on 8447" >&2; cat "$artifacts/kitwright.err" >&2; kill -9 $kw 2>/dev/null; exit 1; }
cd "$here"
node --test --test-concurrency=1 $tests
rc=$?
python3 "$here/../webui/kwclient.py" exit >/dev/null 2>&1
for i in $(seq 50); do kill -0 $kw 2>/dev/null || break; sleep 0.1; done
kill -9 $kw 2>/dev/null
cp /var/log/korvu/install/kitwright3.log "$artifacts/" 2>/dev/null
chattr -i /root/.kitwright/microupdates.xml 2>/dev/null
exit $rc
' bash "$here" "$build" "$artifacts" "$road"
