#!/bin/bash
# Fuzzes the HTTP server's parsers: bench/fuzz.sh [SECONDS] (default 60 per target).
# Each target of bench/fuzz/ is built with clang++ -fsanitize=fuzzer,address,undefined
# into build-fuzz/ and run from its seed corpus in tests/data/fuzz/<target>/.  A crash,
# leak or timeout is copied into tests/data/fuzz/<target>/regress/ (the test suite
# replays those files) and the script exits non-zero.
set -euo pipefail
secs=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/build-fuzz
targets=(head_fuzz request_fuzz digest_fuzz ssi_fuzz)

missing=()
command -v clang++ >/dev/null || missing+=(clang)
dpkg-query -W -f='${Status}' libclang-rt-14-dev 2>/dev/null | grep -q 'install ok installed' || missing+=(libclang-rt-14-dev)
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

mkdir -p "$out"
status=0
for t in "${targets[@]}"; do
  entry=kw_fuzz_${t%_fuzz}
  echo "== $t: building" >&2
  clang++ -std=c++17 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$root/src" -DKW_FUZZ_ENTRY="$entry" \
    "$root"/src/webserver/embhttp/*.cpp "$root/src/foundation/SysUtils.cpp" "$root/bench/fuzz/$t.cpp" "$root/bench/fuzz/libfuzzer_entry.cpp" \
    -o "$out/$t" -lssl -lcrypto -lpthread
  seeds=$root/tests/data/fuzz/$t
  mkdir -p "$seeds/regress" "$out/corpus/$t" "$out/artifacts/$t"
  rm -f "$out/artifacts/$t"/*
  echo "== $t: running ${secs}s" >&2
  if ! "$out/$t" -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$out/artifacts/$t/" "$out/corpus/$t" "$seeds" "$seeds/regress" 2>"$out/$t.log"; then
    tail -40 "$out/$t.log" >&2
    status=1
  fi
  for a in "$out/artifacts/$t"/*; do
    [ -f "$a" ] || continue
    cp "$a" "$seeds/regress/"
    echo "$t: kept $(basename "$a") in tests/data/fuzz/$t/regress/" >&2
    status=1
  done
  grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$out/$t.log" | sed "s/^/$t: /" >&2 || true
done
exit $status
