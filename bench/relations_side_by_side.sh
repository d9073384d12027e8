#!/bin/bash
# Two builds of the resolver side by side: kw-resolve of build A (the reference,
# e.g. a build of an earlier revision) and of build B, on requests whose
# resolutions make many trial resolutions (real CentOS upgrades with removals
# allowed, where the resolver asks the package store for requirers, conflicts
# and obsoleters in trial after trial) and on large Debian requests over the
# machine's apt lists.
# Run by hand from a built tree; CTest runs it only as a smoke run (--smoke).
#
#   bench/relations_side_by_side.sh [options] A B
#
# A and B: build directories (their bin/kw-resolve) or kw-resolve programs.
# Options:
#   --runs N       runs of each program per request (default 3)
#   --inputs DIR   keep the prepared inputs in DIR and use them again in later
#                  runs (default: a temporary directory, removed at the end)
#   --full         also the long requests: four more of the CentOS 6 to 7
#                  upgrades, and removal chains of 1,800 and 2,700 trials that
#                  take a minute or more each per run (some 20 minutes more)
#   --only REGEX   only the requests whose names match (extended regex)
#   --list         print the requests and exit
#   --cpus LIST    run every program under taskset -c LIST
#   --timeout S    a run that has not ended after S seconds is killed and
#                  counts as failed (default 900)
#   --smoke        the committed golden slice (tests/data/resolver/golden),
#                  two small requests, one run each
#
# The inputs are made once: the rpm databases of CentOS images (the package
# golang-github-knqyf263-go-rpmdb-dev) as cache text, by the query of
# tests/packages/RpmdbImages.h, and every apt list of this machine with dpkg's
# installed set by kw-deb2cache (made again when the lists or dpkg's status
# change).  Requests whose inputs this machine lacks are left out, with a note.
#
# The runs go one at a time, the two programs interleaved (A B B A A B ...).
# Printed per request: the trial resolutions (kw-resolve --stats; "a/b" when
# the two differ), each program's median wall time and peak resident memory,
# the ratio B/A of the wall times, each program's median resolution time
# (time_ms: the resolution alone, without loading the cache texts) and its
# ratio, and whether every run of both printed the same answer byte for byte
# (with the same exit code); at the end the totals and the worst ratios.
# Exits 1 when the answers differ or a run failed (a crash, a bad-input exit
# or no end in time), 2 on bad usage.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/.." && pwd)
python=/usr/bin/python3

usage() { sed -n '10,26p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
runs=3 inputs='' full=0 only='' list=0 cpus='' timeout=900 smoke=0
while (($#)); do
  case $1 in
    --runs) runs=${2:?}; shift 2 ;;
    --inputs) inputs=${2:?}; shift 2 ;;
    --full) full=1; shift ;;
    --only) only=${2:?}; shift 2 ;;
    --list) list=1; shift ;;
    --cpus) cpus=${2:?}; shift 2 ;;
    --timeout) timeout=${2:?}; shift 2 ;;
    --smoke) smoke=1; shift ;;
    -h | --help) usage ;;
    -*) echo "unknown option: $1" >&2; usage ;;
    *) break ;;
  esac
done
[[ $runs =~ ^[1-9][0-9]*$ && $timeout =~ ^[1-9][0-9]*$ ]] || { echo "--runs and --timeout take a positive number" >&2; exit 2; }

# The requests: NAME|INSTALLED|AVAILABLE|OPTIONS|NAMES|GROUP.  INSTALLED (empty:
# nothing installed) and AVAILABLE are input names (prepared below), NAMES the
# requested names (comma-separated), GROUP "default" or "full".
#   centos6-7: the rpm database of a CentOS 6 image installed, a CentOS 7 image's
#   packages offered as updates, removals allowed: each of these upgrades makes
#   590 to 620 trial resolutions, which are nearly all of its time.
#   centos5-6: CentOS 5 to CentOS 6 with removals allowed, 1,768 and 2,660
#   trials, each several times as long.
#   debian: the machine's installed set (none in the last row), every apt
#   list offered as updates; loading dominates, the resolutions make 2 to
#   1,341 trials.
requests_table() {
  cat <<'TABLE'
centos6-7/kmod|centos6-plain|centos7-plain|--force-remove-tree|kmod|default
centos6-7/systemd-libs|centos6-plain|centos7-plain|--force-remove-tree|systemd-libs|default
centos6-7/elfutils-libs|centos6-plain|centos7-plain|--force-remove-tree|elfutils-libs|default
centos6-7/dbus|centos6-plain|centos7-plain|--force-remove-tree|dbus|default
debian/task-xfce-desktop|deb-installed|deb-all||task-xfce-desktop|default
debian/gnome|deb-installed|deb-all||gnome|default
debian/texlive-full|deb-installed|deb-all||texlive-full|default
debian/task-xfce-desktop-on-nothing||deb-all||task-xfce-desktop|default
centos6-7/elfutils-default-yama-scope|centos6-plain|centos7-plain|--force-remove-tree|elfutils-default-yama-scope|full
centos6-7/dracut|centos6-plain|centos7-plain|--force-remove-tree|dracut|full
centos6-7/procps-ng|centos6-plain|centos7-plain|--force-remove-tree|procps-ng|full
centos6-7/device-mapper|centos6-plain|centos7-plain|--force-remove-tree|device-mapper|full
centos5-6/GConf2|centos5-plain|centos6-many|--force-remove-tree|GConf2|full
centos5-6/java-1.7.0-openjdk|centos5-plain|centos6-many|--force-remove-tree|java-1.7.0-openjdk|full
TABLE
}
smoke_table() {
  cat <<'TABLE'
golden/gnome|golden-installed|golden-slice||gnome|default
golden/inkscape-removals|golden-installed|golden-slice|--force-remove-tree|inkscape|default
TABLE
}

if ((smoke)); then
  table=$(smoke_table)
  runs=1
else
  table=$(requests_table | awk -F'|' -v full=$full '$6 == "default" || full')
fi
[ -z "$only" ] || table=$(grep -E -- "^[^|]*(${only})" <<<"$table" || true)
if ((list)); then
  awk -F'|' '{printf "%-42s %s -> %s %s\n", $1, ($2 == "" ? "nothing" : $2), $3, $4}' <<<"$table"
  exit 0
fi
(($# == 2)) || usage
[ -n "$table" ] || { echo "no request matches --only $only" >&2; exit 2; }

program_of() {  # a build directory or a kw-resolve program
  if [ -d "$1" ]; then
    [ -x "$1/bin/kw-resolve" ] || { echo "no $1/bin/kw-resolve: build the target kw-resolve there" >&2; exit 2; }
    echo "$(cd "$1" && pwd)/bin/kw-resolve"
  else
    [ -x "$1" ] || { echo "$1: neither a build directory nor a program" >&2; exit 2; }
    echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
  fi
}
revision_of() {  # the revision a build directory was made from, when it tells
  local dir=$1 home
  [ -d "$dir" ] || dir=$(dirname "$(dirname "$dir")")
  home=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$dir/CMakeCache.txt" 2>/dev/null || true)
  [ -n "$home" ] && git -C "$home" log -1 --format='%h %s' 2>/dev/null | cut -c1-90 || echo "?"
}
program_a=$(program_of "$1")
program_b=$(program_of "$2")

if [ -n "$inputs" ]; then
  mkdir -p "$inputs"
  inputs=$(cd "$inputs" && pwd)
else
  inputs=$(mktemp -d /tmp/kw-relations-bench.XXXXXX)
  trap 'rm -rf "$inputs"' EXIT
fi

# --- the inputs -------------------------------------------------------------
images=/usr/share/gocode/src/github.com/knqyf263/go-rpmdb/pkg/testdata
rpm_query='F:system_installed_%{NAME}-%{VERSION}-%{RELEASE}.%{ARCH}.rpm\nN:%{NAME}\nE:%{EPOCH}\nV:%{VERSION}\n'
rpm_query+='L:%{RELEASE}\nA:%{ARCH}\nf:%{INSTALLTIME}\nB:%{BUILDTIME}\n'
rpm_query+='[R:%{REQUIRENAME} %{REQUIREFLAGS:depflags} %{REQUIREVERSION}\n]'
rpm_query+='[P:%{PROVIDENAME} %{PROVIDEFLAGS:depflags} %{PROVIDEVERSION}\n]'
rpm_query+='[P:%{FILENAMES}\nm:%{FILEMODES}\n5:%{FILEMD5S}%{FILELINKTOS}\n]'
rpm_query+='[C:%{CONFLICTNAME} %{CONFLICTFLAGS:depflags} %{CONFLICTVERSION}\n]'
rpm_query+='[O:%{OBSOLETENAME} %{OBSOLETEFLAGS:depflags} %{OBSOLETEVERSION}\n]X:\n'

# key FILE...: names, sizes and times of the files an input is made from.
key() { { stat -c '%n %s %Y' "$@" 2>/dev/null || true; } | sha256sum | cut -c1-16; }

# prepare INPUT: writes $inputs/INPUT.cache unless it is there for the same
# sources; returns 1 (with a note) when this machine lacks them.
declare -A missing=()
prepare() {
  local name=$1 out=$inputs/$1.cache
  [ -z "${missing[$name]:-}" ] || return 1
  case $name in
    centos*)
      local db=$images/$name/Packages
      if [ ! -f "$db" ] || ! command -v rpm >/dev/null; then
        missing[$name]="the rpm database images (golang-github-knqyf263-go-rpmdb-dev) or rpm are not installed"
        return 1
      fi
      local k; k=$(key "$db")
      [ -s "$out" ] && [ "$(cat "$out.key" 2>/dev/null)" = "$k" ] && return 0
      echo "converting the rpm database of $name ..." >&2
      rm -rf "$inputs/db-$name" && mkdir -p "$inputs/db-$name" && cp "$db" "$inputs/db-$name/"
      env LANG=C LC_ALL=C rpm --dbpath "$inputs/db-$name" --define '_db_backend bdb_ro' -qa \
        --queryformat "$rpm_query" >"$out.tmp" 2>/dev/null
      rm -rf "$inputs/db-$name"
      grep -q '^X:' "$out.tmp" || { missing[$name]="rpm could not read $db"; rm -f "$out.tmp"; return 1; }
      mv "$out.tmp" "$out" && echo "$k" >"$out.key"
      ;;
    deb-installed | deb-all)
      local lists=(/var/lib/apt/lists/*_Packages*)
      if [ ! -e "${lists[0]}" ] || [ ! -r /var/lib/dpkg/status ]; then
        missing[deb-installed]="no apt lists on this machine (apt-get update)"
        missing[deb-all]=${missing[deb-installed]}
        return 1
      fi
      local k; k=$(key "${lists[@]}" /var/lib/dpkg/status)
      [ -s "$inputs/deb-all.cache" ] && [ -s "$inputs/deb-installed.cache" ] &&
        [ "$(cat "$inputs/deb-all.cache.key" 2>/dev/null)" = "$k" ] && return 0
      echo "converting every apt list and dpkg's installed set (kw-deb2cache) ..." >&2
      if ! "$src/tests/tools/kw-deb2cache" -o "$inputs/deb-all.cache.tmp" --status /var/lib/dpkg/status \
        --installed-out "$inputs/deb-installed.cache"; then
        missing[deb-installed]="kw-deb2cache failed"
        missing[deb-all]=${missing[deb-installed]}
        return 1
      fi
      mv "$inputs/deb-all.cache.tmp" "$inputs/deb-all.cache" && echo "$k" >"$inputs/deb-all.cache.key"
      ;;
    golden-installed | golden-slice)
      local f=${name#golden-}
      gzip -dc "$src/tests/data/resolver/golden/$f.cache.gz" >"$out"
      ;;
    *) echo "unknown input $name" >&2; exit 2 ;;
  esac
}

plan=$inputs/plan.tsv
: >"$plan"
while IFS='|' read -r name installed available options names _; do
  if { [ -z "$installed" ] || prepare "$installed"; } && prepare "$available"; then
    printf '%s\t%s\t%s\t%s\t%s\n' "$name" "${installed:+$inputs/$installed.cache}" "$inputs/$available.cache" "$options" "$names" >>"$plan"
  else
    echo "left out $name: ${missing[${installed:-none}]:-${missing[$available]:-}}" >&2
  fi
done <<<"$table"
[ -s "$plan" ] || { echo "no request has its inputs on this machine" >&2; ((smoke)) && exit 0; exit 1; }

echo "A: $program_a ($(revision_of "$1"))"
echo "B: $program_b ($(revision_of "$2"))"
echo "runs: $runs each, interleaved; load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"

# --- the runs ---------------------------------------------------------------
"$python" - "$plan" "$program_a" "$program_b" "$runs" "$timeout" "$cpus" <<'PY'
import os, signal, subprocess, sys, tempfile, time

plan, programs, runs, timeout, cpus = sys.argv[1], sys.argv[2:4], int(sys.argv[4]), int(sys.argv[5]), sys.argv[6]


def run(argv, scratch):
    """(exit code or a word, answer bytes, stats, wall seconds, peak MiB) of one run."""
    with open(os.path.join(scratch, "out"), "w+b") as out, open(os.path.join(scratch, "err"), "w+b") as err:
        start = time.monotonic()
        child = subprocess.Popen(argv, stdin=subprocess.DEVNULL, stdout=out, stderr=err, start_new_session=True)
        deadline, status, usage = start + timeout, None, None
        while status is None:
            pid, st, ru = os.wait4(child.pid, os.WNOHANG)
            if pid:
                status, usage = st, ru
            elif time.monotonic() > deadline:
                os.killpg(child.pid, signal.SIGKILL)
                _, st, usage = os.wait4(child.pid, 0)
                status = "timeout"
            else:
                time.sleep(0.005)
        wall = time.monotonic() - start
        child.returncode = 0  # reaped here
        if status != "timeout":
            status = os.waitstatus_to_exitcode(status)
            if status < 0:
                status = "signal %d" % -status
        out.seek(0)
        err.seek(0)
        answer, stats = out.read(), {}
        for line in err.read().decode(errors="replace").splitlines():
            name, _, value = line.rpartition(" ")
            try:
                stats[name] = float(value)
            except ValueError:
                pass
    return status, answer, stats, wall, usage.ru_maxrss / 1024.0


def median(values):
    v = sorted(values)
    n = len(v)
    return v[n // 2] if n % 2 else (v[n // 2 - 1] + v[n // 2]) / 2


def ratio(b, a):
    return b / a if a > 0 else float("nan")


rows, bad = [], []
head = "%-38s %6s %9s %8s %9s %8s %6s %9s %9s %6s  %s" % (
    "request", "trials", "A wall", "A peak", "B wall", "B peak", "B/A", "A resolve", "B resolve", "B/A", "answers")
print(head)
print("-" * len(head))
with tempfile.TemporaryDirectory() as scratch:
    for line in open(plan):
        name, installed, available, options, names = line.rstrip("\n").split("\t")
        tail = (["--installed", installed] if installed else []) + ["--available", available + ":u", "--stats"]
        tail += options.split()
        for n in names.split(","):
            tail += ["--install", n]
        taken = {0: [], 1: []}
        for r in range(runs):
            for p in ((0, 1) if r % 2 == 0 else (1, 0)):
                argv = ([ "taskset", "-c", cpus] if cpus else []) + [programs[p]] + tail
                taken[p].append(run(argv, scratch))
        first = taken[0][0]
        failed = [(p, t[0]) for p in (0, 1) for t in taken[p] if t[0] not in (0, 1)]
        same = all(t[0] == first[0] and t[1] == first[1] for p in (0, 1) for t in taken[p])
        trials = [median([t[2].get("trial resolutions", -1) for t in taken[p]]) for p in (0, 1)]
        wall = [median([t[3] for t in taken[p]]) for p in (0, 1)]
        peak = [median([t[4] for t in taken[p]]) for p in (0, 1)]
        resolve = [median([t[2].get("time_ms", float("nan")) / 1000 for t in taken[p]]) for p in (0, 1)]
        if failed:
            verdict = "FAILED: " + ", ".join("%s %s" % ("AB"[p], s) for p, s in failed)
            bad.append(name)
        elif not same:
            verdict = "DIFFER"
            bad.append(name)
        else:
            verdict = "same (%s, %d lines)" % ("solved" if first[0] == 0 else "dependency error", first[1].count(b"\n"))
        texts = ["%d" % t if t >= 0 else "?" for t in trials]
        trial_text = texts[0] if texts[0] == texts[1] else "/".join(texts)
        print("%-38s %6s %7.2f s %4.0f MiB %7.2f s %4.0f MiB %6.2f %7.3f s %7.3f s %6.2f  %s" % (
            name, trial_text, wall[0], peak[0], wall[1], peak[1], ratio(wall[1], wall[0]),
            resolve[0], resolve[1], ratio(resolve[1], resolve[0]), verdict), flush=True)
        if not same and not failed:
            for p in (0, 1):
                for i, t in enumerate(taken[p]):
                    if t[0] != first[0] or t[1] != first[1]:
                        print("    %s run %d: exit %s, %d bytes (A's first run: exit %s, %d bytes)" % (
                            "AB"[p], i + 1, t[0], len(t[1]), first[0], len(first[1])))
        rows.append((name, wall, resolve))

print("-" * len(head))
total = [sum(r[1][p] for r in rows) for p in (0, 1)]
total_resolve = [sum(r[2][p] for r in rows) for p in (0, 1)]
print("%-38s %6s %7.2f s %8s %7.2f s %8s %6.2f %7.3f s %7.3f s %6.2f" % (
    "total of the medians", "", total[0], "", total[1], "", ratio(total[1], total[0]),
    total_resolve[0], total_resolve[1], ratio(total_resolve[1], total_resolve[0])))
worst = max(rows, key=lambda r: ratio(r[1][1], r[1][0]))
worst_resolve = max(rows, key=lambda r: ratio(r[2][1], r[2][0]))
print("worst wall ratio B/A: %.2f (%s); worst resolution ratio: %.2f (%s)" % (
    ratio(worst[1][1], worst[1][0]), worst[0], ratio(worst_resolve[2][1], worst_resolve[2][0]), worst_resolve[0]))
print("load average at the end: %s" % " ".join(open("/proc/loadavg").read().split()[:3]))
if bad:
    print("answers differ or runs failed: %s" % ", ".join(bad))
    sys.exit(1)
print("answers: the same byte for byte in every request")
PY
