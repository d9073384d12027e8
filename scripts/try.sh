#!/usr/bin/env bash
# Tries the program on the sample catalogue without touching this machine:
# the same set-up and build as scripts/run.sh, then, in a throwaway root (an
# overlay of this machine's own root that disappears afterwards, see
# tests/tools/debroot.sh), `kitwright list-all`, `kitwright install korvu` and
# the installed release's components, each command with its progress and
# result.  `scripts/try.sh ARGS` runs `kitwright ARGS` there instead.
# The sample catalogue is the run's source (SOURCE in the root's .kitwrightrc).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
source scripts/setup.sh
kw_configure_and_build build >&2

if [[ $(id -u) -ne 0 ]]; then
  echo "try.sh: the throwaway root needs root" >&2
  exit 1
fi

inner='
set -u
kw=$1 source=$2
shift 2
printf "SOURCE=%s\n" "$source" >/root/.kitwrightrc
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
exec "$here/build/bin/debroot.sh" run -- /bin/bash -c "$inner" try "$here/build/bin/kitwright" \
  "$here/build/samples/catalogue/" "$@"
