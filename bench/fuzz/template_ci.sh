#!/bin/bash
# The page template renderer under libFuzzer with AddressSanitizer (clang),
# run by CTest: bench/fuzz/template_ci.sh OUT_DIR [SECONDS] (default 60).
# Builds only the renderer's core with the target, runs it from
# tests/data/fuzz/template_fuzz/, keeps a finding in its regress/ folder
# (replayed by fuzz_replay_test) and fails.  Exits 77 (skipped)
# without clang++ and libclang-rt-14-dev.
set -u
out=${1:?usage: template_ci.sh OUT_DIR [SECONDS]}
secs=${2:-60}
root=$(cd "$(dirname "$0")/../.." && pwd)
if ! command -v clang++ >/dev/null || ! dpkg-query -W -f='${Status}' libclang-rt-14-dev 2>/dev/null | grep -q 'install ok installed'; then
  echo "template fuzzing skipped: needs clang and libclang-rt-14-dev" >&2
  exit 77
fi
mkdir -p "$out/corpus" "$out/artifacts"
rm -f "$out/artifacts"/*
clang++ -std=c++17 -g -O1 -fno-omit-frame-pointer -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root/src" -DKW_FUZZ_ENTRY=kw_fuzz_template \
  "$root/bench/fuzz/template_fuzz.cpp" "$root/fuzz/entry.cpp" "$root/src/webserver/TemplateRenderer.cpp" \
  -o "$out/template_fuzz" || exit 1
seeds=$root/tests/data/fuzz/template_fuzz
status=0
if ! "$out/template_fuzz" -max_total_time="$secs" -timeout=10 -rss_limit_mb=1024 -print_final_stats=1 \
    -artifact_prefix="$out/artifacts/" "$out/corpus" "$seeds" 2>"$out/template_fuzz.log"; then
  tail -40 "$out/template_fuzz.log" >&2
  status=1
fi
for a in "$out/artifacts"/*; do
  [ -f "$a" ] || continue
  mkdir -p "$seeds/regress"
  cp "$a" "$seeds/regress/"
  echo "template_fuzz: kept $(basename "$a") in tests/data/fuzz/template_fuzz/regress/" >&2
  status=1
done
grep -aE '^stat::number_of_executed_units' "$out/template_fuzz.log" >&2 || true
exit $status
