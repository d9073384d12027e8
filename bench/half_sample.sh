#!/usr/bin/env bash
# Makes a partial mirror for resolver_bench: every second package of the
# machine's apt lists, plus everything the requests can reach, so that the
# requests resolve to the same answer while every package whose needs fell
# out is uninstallable (as on partial, foreign-architecture or mixed-release
# mirrors).
#
#   bench/half_sample.sh BUILD_DIR OUTPUT.cache [REQUEST,...]   (default gnome,texlive-full)
set -euo pipefail
build=$1 out=$2 requests=${3:-gnome,texlive-full}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bin/kw-deb2cache" --closure "$requests" -o "$work/closure.cache" --packages-out "$work/closure.Packages"
for f in /var/lib/apt/lists/*_Packages*; do
  case $f in
    *.diff_Index) continue ;;
    *.lz4) lz4 -dc "$f" ;;
    *.gz) zcat "$f" ;;
    *.xz) xzcat "$f" ;;
    *) cat "$f" ;;
  esac
  echo
done | python3 -c '
import re, sys
def key(s):
    f = lambda t: (re.search("^%s: (\\S+)" % t, s, re.M) or [None, ""])[1]
    return f("Package"), f("Version"), f("Architecture")
keep = {key(s) for s in open(sys.argv[1]).read().split("\n\n") if s.strip()}
stanzas = [s.strip("\n") for s in sys.stdin.read().split("\n\n") if s.strip()]
out = [s for i, s in enumerate(stanzas) if i % 2 == 0 or key(s) in keep]
open(sys.argv[2], "w").write("\n\n".join(out) + "\n")
print("%d of %d packages" % (len(out), len(stanzas)), file=sys.stderr)
' "$work/closure.Packages" "$work/half.Packages"
"$build/bin/kw-deb2cache" -o "$out" "$work/half.Packages"
