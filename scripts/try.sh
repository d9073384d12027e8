#!/usr/bin/env bash
# Tries the program on the sample catalogue without touching this machine:
# the same set-up as scripts/run.sh and a build of what it runs (the program,
# the throwaway root's script and the sample catalogue, not the tests), then,
# in a throwaway root (an overlay of this machine's own root that disappears
# afterwards, see tests/tools/debroot.sh), `kitwright list-all`, `kitwright
# install korvu` and the installed release's components, each command with
# its progress and result.
#
#   scripts/try.sh            the tour above
#   scripts/try.sh ARGS       `kitwright ARGS` there instead
#   scripts/try.sh --shell    a shell there: `kitwright` in it starts the wizard
#   scripts/try.sh --web      the web mode there, reachable from this machine's
#                             browser at https://127.0.0.1:8447/ (KW_TRY_PORT
#                             names another port); log in as root with the
#                             password printed, which only the throwaway root has
#
# The sample catalogue is the run's source (SOURCE in the root's .kitwrightrc).
# With KW_TRY_BUILD=DIR it skips set-up and build and takes the program, the
# throwaway root and the sample catalogue already built in DIR (the tests do;
# KW_TRY_BUILD=build in the checkout repeats a try without the rebuild).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${KW_TRY_BUILD:-}"
# A relative DIR is taken from where the script was called (KW_TRY_BUILD=build
# in the checkout); the root sees the program at its absolute path only.
if [[ -n "$build" ]]; then
  build="$(cd "$build" && pwd)"
fi
cd "$here"
if [[ -z "$build" ]]; then
  source scripts/setup.sh
  kw_build_targets build kitwright debroot kw_sample_catalogue >&2
  build="$here/build"
fi

if [[ $(id -u) -ne 0 ]]; then
  echo "try.sh: the throwaway root needs root" >&2
  exit 1
fi

inner='
set -u
kw=$1 source=$2 mode=$3
shift 3
printf "SOURCE=\"%s\"\n" "$source" >/root/.kitwrightrc
# The root has no network: apt gives up on the machine'"'"'s own sources at once.
echo "Acquire::Retries \"0\";" >/etc/apt/apt.conf.d/00kwtry
ln -sf "$kw" /usr/local/bin/kitwright
case $mode in
  shell)
    echo "A shell in the throwaway root: \"kitwright\" starts the wizard on the sample catalogue," \
         "\"exit\" leaves and drops every change." >&2
    cd /root
    HOME=/root exec /bin/bash -i
    ;;
  web)
    password=$(tr -dc "A-Za-z0-9" </dev/urandom | head -c 16)
    echo "root:$password" | chpasswd
    # The host reaches the web server through a socket in a directory both see.
    socat -lf /dev/null "UNIX-LISTEN:/run/kwtry/web.sock,fork,unlink-early" TCP:127.0.0.1:8447 &
    printf "Open https://127.0.0.1:%s/ in this machine'"'"'s browser, accept the self-signed certificate\n" "$KW_TRY_PORT" >&2
    printf "and log in as root with the password %s (set in the throwaway root only; the address the\n" "$password" >&2
    printf "program prints below is the one inside the root). Ctrl+C ends.\n" >&2
    HOME=/root "$kw" --web-interface --disable-browser
    exit $?
    ;;
esac
run() {
  printf "\n\$ kitwright %s\n" "$*"
  "$kw" "$@"
  local rc=$?
  printf "(exit code %d)\n" "$rc"
  return $rc
}
if [ $# -gt 0 ]; then
  run "$@"
  exit $?
fi
run list-all && run install korvu && run list demo-1.1 --components
'
mode=run
case "${1:-}" in
  --shell) mode=shell; shift ;;
  --web) mode=web; shift ;;
esac
binds=()
if [[ $mode == web ]]; then
  export KW_TRY_PORT=${KW_TRY_PORT:-8447}
  sockets=$(mktemp -d "${TMPDIR:-/tmp}/kwtry.XXXXXX")
  socat "TCP-LISTEN:$KW_TRY_PORT,bind=127.0.0.1,reuseaddr,fork" "UNIX-CONNECT:$sockets/web.sock" &
  forwarder=$!
  # Ctrl+C may have ended the forwarder already: its kill failing must not
  # stop the clean-up (errexit holds inside the trap too).
  trap 'kill $forwarder 2>/dev/null || true; rm -rf "$sockets"' EXIT
  binds=(--bind "$sockets:/run/kwtry")
fi
# The source as the settings file reads a quoted value: whatever the
# checkout's path holds (a blank, a "#", a quote) stays part of it.
source="$build/samples/catalogue/"
source=${source//\\/\\\\}
source=${source//\"/\\\"}
source=${source//$'\n'/\\x0a}
status=0
"$build/bin/debroot.sh" run "${binds[@]}" -- /bin/bash -c "$inner" try "$build/bin/kitwright" \
  "$source" "$mode" "$@" || status=$?
exit $status
