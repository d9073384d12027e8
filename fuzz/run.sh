#!/bin/bash
# Fuzzes the parsers of outside data: fuzz/run.sh [SECONDS] (default 60 per target).
#
# Builds every target of fuzz/ and the HTTP server's targets of bench/fuzz/
# (request heads, whole requests, digest Authorization headers, the include-page
# scanner) with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/, then runs each for SECONDS from
# its seeds: tests/data/fuzz/<target>/ and, for some targets, fixtures of
# tests/data.  A crash, leak or timeout is copied into
# tests/data/fuzz/<target>/regress/, which the normal tests replay
# (fuzz_targets_replay_test, fuzz_replay_test), and the script exits 1.
# KW_FUZZ_JOBS sets the build's parallel jobs (default 4).
set -euo pipefail
secs=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/build-fuzz
data=$root/tests/data

missing=()
command -v clang++ >/dev/null || missing+=(clang)
dpkg-query -W -f='${Status}' libclang-rt-14-dev 2>/dev/null | grep -q 'install ok installed' || missing+=(libclang-rt-14-dev)
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

targets=()
for f in "$root"/fuzz/*_fuzz.cpp "$root"/bench/fuzz/*_fuzz.cpp; do targets+=("$(basename "$f" .cpp)"); done

# Seeds beyond the target's own folder.
declare -A extra=(
  [xml_fuzz]="$data/xmlbind $data/catalogue $data/builddesc $data/extcatalog"
  [cache_fuzz]="$data/deb2cache"
  [catalogue_fuzz]="$data/catalogue"
)

echo "== building ${targets[*]}" >&2
flags="-g -O1 -fno-omit-frame-pointer -fsanitize=fuzzer-no-link"
cmake -S "$root" -B "$out/cmake" -G Ninja -DCMAKE_BUILD_TYPE= -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" -DKW_SANITIZE=ON -DKW_FUZZ=ON >/dev/null
cmake --build "$out/cmake" -j"${KW_FUZZ_JOBS:-4}" --target "${targets[@]}" >"$out/build.log" 2>&1 || {
  tail -40 "$out/build.log" >&2
  exit 2
}

status=0
for t in "${targets[@]}"; do
  seeds=$data/fuzz/$t
  mkdir -p "$seeds/regress" "$out/corpus/$t" "$out/artifacts/$t"
  rm -f "$out/artifacts/$t"/*
  dirs=("$out/corpus/$t" "$seeds")
  for d in ${extra[$t]:-}; do [ -d "$d" ] && dirs+=("$d"); done
  echo "== $t: running ${secs}s" >&2
  if ! "$out/cmake/bin/$t" -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$out/artifacts/$t/" "${dirs[@]}" 2>"$out/$t.log"; then
    tail -40 "$out/$t.log" >&2
    status=1
  fi
  for a in "$out/artifacts/$t"/*; do
    [ -f "$a" ] || continue
    cp "$a" "$seeds/regress/"
    echo "$t: kept $(basename "$a") in tests/data/fuzz/$t/regress/" >&2
    status=1
  done
  rmdir "$seeds/regress" 2>/dev/null || true
  grep -aE '^stat::number_of_executed_units|^stat::peak_rss_mb' "$out/$t.log" | sed "s/^/$t: /" >&2 || true
done
exit $status
