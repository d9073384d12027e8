#!/usr/bin/env bash
# Installs what the build and the tests need (Debian 12, as root), builds into
# build/ and runs every test.  With --sanitize: ASan+UBSan build in build-asan/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

build=build
cmake_args=()
if [[ "${1:-}" == "--sanitize" ]]; then
  build=build-asan
  cmake_args+=(-DKW_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
  shift
fi

kw_configure_and_build "$build" "${cmake_args[@]}"
cd "$build"
# No abort_on_error: tests in private PID namespaces run as the namespace's
# first process, which ignores SIGABRT, so an aborting report would hang the
# test until its timeout instead of failing it.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
# The leak suppressions are built into the programs (cmake/LsanSuppressions.cpp).
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# Most tests wait on child processes, servers and package tools rather than
# compute: at least four at a time keep a small machine busy.
jobs=$(nproc)
(( jobs < 4 )) && jobs=4
ctest --output-on-failure -j"$jobs" "$@"
