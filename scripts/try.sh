#!/usr/bin/env bash
# Tries the program on the sample catalogue without touching this machine:
# the same set-up and build as scripts/run.sh, then, in a throwaway root (an
# overlay of this machine's own root that disappears afterwards, see
# tests/tools/debroot.sh), `kitwright list-all`, `kitwright install korvu` and
# the installed release's components, each command with its progress and
# result.  `scripts/try.sh ARGS` runs `kitwright ARGS` there instead.
# The sample catalogue is the run's source (SOURCE in the root's .kitwrightrc).
# With KW_TRY_BUILD=DIR it skips set-up and build and takes the program, the
# throwaway root and the sample catalogue already built in DIR (the tests do).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
build="${KW_TRY_BUILD:-}"
if [[ -z "$build" ]]; then
  source scripts/setup.sh
  kw_configure_and_build build >&2
  build="$here/build"
fi

if [[ $(id -u) -ne 0 ]]; then
  echo "try.sh: the throwaway root needs root" >&2
  exit 1
fi

inner='
set -u
kw=$1 source=$2
shift 2
printf "SOURCE=%s\n" "$source" >/root/.kitwrightrc
# The root has no network: apt gives up on the machine'"'"'s own sources at once.
echo "Acquire::Retries \"0\";" >/etc/apt/apt.conf.d/00kwtry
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
exec "$build/bin/debroot.sh" run -- /bin/bash -c "$inner" try "$build/bin/kitwright" \
  "$build/samples/catalogue/" "$@"
