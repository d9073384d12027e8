#!/bin/bash
# The component selection page at scale in chromium (bench/web_components_bench.js),
# inside one throwaway root: kw-webpages takes its fixed port and the fake
# back end the fixed socket there.  Root only; needs playwright-core in
# tests/web (scripts/setup.sh installs it).
#
#   bench/web_components_bench.sh BUILD_DIR [--products P] [--components N] [--groups G] [--runs R]
set -eu
build=$(cd "${1:?usage: web_components_bench.sh BUILD_DIR [options]}" && pwd)
shift
here=$(cd "$(dirname "$0")" && pwd)
if [ "$(id -u)" != 0 ]; then
  echo "web_components_bench: needs root for the throwaway root" >&2
  exit 77
fi
if [ ! -f "$here/../tests/web/node_modules/playwright-core/package.json" ]; then
  echo "web_components_bench: run scripts/setup.sh (or 'npm ci' in tests/web) first" >&2
  exit 77
fi
exec "$build/bin/debroot.sh" run -- /usr/bin/env KW_BIN_DIR="$build/bin" HOME=/root \
  node "$here/web_components_bench.js" "$@"
