#!/bin/bash
# Runs the browser tests (node --test tests/web/*.test.js) inside one
# throwaway root: root gets a test password there and the user "kwother" is
# added, so the login meets the real pam_unix; the host's /etc stays as it is.
#
#   tests/web/run_browser_tests.sh BUILD_DIR
# Screenshots go to BUILD_DIR/web-artifacts.  Exits 77 (skipped) when not
# root or when playwright-core is not installed (scripts/test.sh installs it).
set -u
build=$(cd "${1:?usage: run_browser_tests.sh BUILD_DIR}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
if [ "$(id -u)" != 0 ]; then
  echo "browser tests skipped: they need root for the throwaway root" >&2
  exit 77
fi
if [ ! -f "$here/node_modules/playwright-core/package.json" ]; then
  echo "browser tests skipped: run scripts/test.sh (or 'npm ci' in tests/web) to install playwright-core" >&2
  exit 77
fi
artifacts=$build/web-artifacts
rm -rf "$artifacts"
mkdir -p "$artifacts"
exec "$build/bin/debroot.sh" run --bind "$artifacts:$artifacts" -- /bin/bash -c '
set -eu
here=$1 build=$2 artifacts=$3
rootpw=kw-root-$RANDOM$RANDOM otherpw=kw-other-$RANDOM$RANDOM
# SHA-512, a few milliseconds to check: a login waits for the checks queued
# before it (guesses among them), not for a costly hash on a loaded machine.
echo "root:$rootpw" | chpasswd -c SHA512
useradd -M -s /bin/false kwother
echo "kwother:$otherpw" | chpasswd
export KW_TEST_ROOT_PASSWORD=$rootpw KW_TEST_OTHER_PASSWORD=$otherpw
export KW_BIN_DIR=$build/bin KW_WEB_ARTIFACTS=$artifacts HOME=/root
cd "$here"
node --test --test-concurrency=1 ./*.test.js
' bash "$here" "$build" "$artifacts"
