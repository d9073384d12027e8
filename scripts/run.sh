#!/usr/bin/env bash
# Same set-up as scripts/test.sh, then runs the program with the given arguments.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
source scripts/setup.sh
kw_configure_and_build build >&2
exec "$here/build/bin/kitwright" "$@"
