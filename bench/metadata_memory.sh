#!/bin/bash
# The memory and time of reading an additional yum-style source, measured on
# the program's own road: an install from the sample catalogue on the rpm
# road in a throwaway root (debroot.sh), the repository named with
# --add-source repodata,10,http://127.0.0.1:.../.  Run by hand, as root, from
# a built tree; not part of the test suite.
#
#   bench/metadata_memory.sh [BUILD_DIR] [OTHER_KITWRIGHT...]
#
# BUILD_DIR (default build) gives the program, debroot.sh and the sample
# catalogue; each OTHER_KITWRIGHT (e.g. a build of an earlier revision) is
# measured beside it.  Prints one line per run: program, case, exit code,
# peak resident memory (MB) and seconds.  The cases:
#   distro     metadata shaped like a distribution's, 40,000 packages
#              (make_distro_repodata.py), packed, over http; the same package
#              list read by libsolv's rpmmd2solv is printed beside it
#   dense-plain   64 MiB of <a/> in the package list, plain, local
#   dense-gz      the same packed (about 65 KB on the wire), over http
#   dense-66m     66.8 million <a/> packed (about 260 KB), over http
#   long-names    255 different element names of about 4 MiB (about 1 MB
#                 packed), over http
#   long-open     255 open elements of one such name, over http
#   requires-6m   one package with 6.4 million <rpm:entry name="a"/> in its
#                 requires (about 326 KB packed), over http
#   requires-distinct  one package with 128 MiB of different requires (about
#                 12.5 MB packed), over http
#   cap-16        16 packages with each dependency list at the cap of a
#                 package, 65,536 entries of one name (make_many_packages.py)
#   cap-190       190 such packages (past the bound of a document)
#   unmet-16      16 packages that each require the same 65,535 names that
#                 nothing provides (the log grows by what the line says)
#   distinct-16   16 packages of 65,536 different entries in each list, 4 Mi
#                 entries, the most a document may have
#   distinct-17   17 such packages, past it
# Every run has an address space of 6 GiB and 300 s at most.  KW_BENCH_DISTRO
# names a repository made by make_distro_repodata.py before, to use it again;
# KW_BENCH_CASES picks cases (default: all).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
shift || true
work=$(mktemp -d /tmp/kw-metadata-bench.XXXXXX)
trap 'rm -rf "$work"' EXIT
programs=("$build/bin/kitwright" "$@")
mkdir -p "$work/bin"
for i in "${!programs[@]}"; do cp "${programs[$i]}" "$work/bin/kitwright-$i"; done

echo "generating the repositories in $work ..." >&2
if [ -n "${KW_BENCH_DISTRO:-}" ]; then
  cp -r "$KW_BENCH_DISTRO" "$work/distro"
else
  python3 "$here/make_distro_repodata.py" "$work/distro" >&2
fi
# repo DIR: a repository whose package list is DIR/repodata/primary.xml.gz
# (or .xml), without checksums, and an empty file list.
repo() {
  mkdir -p "$1/repodata"
  printf '%s\n' '<repomd xmlns="http://linux.duke.edu/metadata/repo">' \
    "<data type=\"primary\"><location href=\"repodata/$2\"/></data>" \
    '<data type="filelists"><location href="repodata/filelists.xml.gz"/></data></repomd>' >"$1/repodata/repomd.xml"
  echo '<filelists xmlns="http://linux.duke.edu/metadata/filelists" packages="0"></filelists>' |
    gzip >"$1/repodata/filelists.xml.gz"
}
wrap() { printf '<metadata xmlns="http://linux.duke.edu/metadata/common" packages="0">'; cat; printf '</metadata>'; }
repo "$work/dense-plain" primary.xml
yes '<a/>' | tr -d '\n' | head -c $((64 << 20)) | wrap >"$work/dense-plain/repodata/primary.xml"
repo "$work/dense-gz" primary.xml.gz
gzip -9 -c "$work/dense-plain/repodata/primary.xml" >"$work/dense-gz/repodata/primary.xml.gz"
repo "$work/dense-66m" primary.xml.gz
yes '<a/>' | tr -d '\n' | head -c $((66800000 * 4)) | wrap | gzip -9 >"$work/dense-66m/repodata/primary.xml.gz"
name4m=$(head -c $(((4 << 20) - 64)) /dev/zero | tr '\0' n)
repo "$work/long-names" primary.xml.gz
for i in $(seq 255); do printf '<%s%d/>' "$name4m" $i; done | wrap | gzip -9 >"$work/long-names/repodata/primary.xml.gz"
repo "$work/long-open" primary.xml.gz
for i in $(seq 255); do printf '<%s>' "$name4m"; done | wrap | gzip -9 >"$work/long-open/repodata/primary.xml.gz"
unset name4m
# package: one package "zz" whose requires are the entries read.
package() {
  printf '<package type="rpm"><name>zz</name><arch>x86_64</arch><version epoch="0" ver="1" rel="1"/>'
  printf '<checksum type="sha256" pkgid="YES">%064d</checksum><summary>s</summary><description>d</description>' 1
  printf '<time file="1" build="1"/><size package="1" installed="1" archive="1"/><location href="zz-1-1.x86_64.rpm"/>'
  printf '<format><rpm:license>MIT</rpm:license><rpm:requires>'
  cat
  printf '</rpm:requires></format></package>'
}
repo "$work/requires-6m" primary.xml.gz
yes '<rpm:entry name="a"/>' | head -n 6400000 | tr -d '\n' | package | wrap | gzip -9 \
  >"$work/requires-6m/repodata/primary.xml.gz"
repo "$work/requires-distinct" primary.xml.gz
seq 10000001 $((10000000 + (128 << 20) / 29)) | sed 's|.*|<rpm:entry name="a&"/>|' | tr -d '\n' | package | wrap |
  gzip -9 >"$work/requires-distinct/repodata/primary.xml.gz"
for c in cap-16:16:cap cap-190:190:cap unmet-16:16:unmet distinct-16:16:distinct distinct-17:17:distinct; do
  IFS=: read -r n count kind <<<"$c"
  repo "$work/$n" primary.xml.gz
  python3 "$here/make_many_packages.py" "$work/$n/repodata/primary.xml.gz" "$count" "$kind"
done
ls -l "$work"/{dense,long,requires,cap,unmet,distinct}-*/repodata/primary.xml* >&2

cat >"$work/scene.sh" <<'SH'
set -u
w=/mnt/kw
rpm --initdb
mkdir -p /var/log/korvu/install
os="--override-os-vendor CentOS --override-os-version 7.4 --override-os-arch x86_64"
install="--select-product-id korvu --select-release-id demo-1.0 --install-component base --source $SAMPLE $os"
(cd $w && exec python3 -m http.server 8191 --bind 127.0.0.1 >/dev/null 2>&1) &
for i in $(seq 100); do (echo >/dev/tcp/127.0.0.1/8191) 2>/dev/null && break; sleep 0.05; done
touch /var/log/korvu/install/kitwright3.log
measure() {  # measure LABEL PROGRAM COMMAND...
  local label=$1 program=$2; shift 2
  local before; before=$(stat -c %s /var/log/korvu/install/kitwright3.log)
  ( ulimit -v $((6 << 20)); /usr/bin/time -f '%M %e' -o $w/time timeout -s KILL 300 "$@" >$w/run.out 2>&1 )
  local rc=$?
  read -r kib seconds <<<"$(tail -n 1 $w/time)"
  local logged=$(( $(stat -c %s /var/log/korvu/install/kitwright3.log) - before ))
  printf '%-14s %-12s rc %-3s peak %6d MB %7.1f s log +%d KB  %s\n' "$program" "$label" "$rc" $((kib / 1024)) \
    "$seconds" $((logged / 1024)) "$(grep -m1 -o 'cannot be read.*\|Unexpected.*' $w/run.out | cut -c1-100)"
  rpm -e --nodeps $(rpm -qa) >/dev/null 2>&1 || true
}
for kw in $w/bin/kitwright-*; do
  p=$(basename $kw)
  [ "$CASES" = all ] || { for c in $CASES; do
    case $c in distro) a=http://127.0.0.1:8191/distro/;; dense-plain) a=$w/dense-plain/;; *) a=http://127.0.0.1:8191/$c/;; esac
    measure $c $p $kw $install --add-source repodata,10,$a; done; continue; }
  measure distro $p $kw $install --add-source repodata,10,http://127.0.0.1:8191/distro/
  measure dense-plain $p $kw $install --add-source repodata,10,$w/dense-plain/
  measure dense-gz $p $kw $install --add-source repodata,10,http://127.0.0.1:8191/dense-gz/
  measure dense-66m $p $kw $install --add-source repodata,10,http://127.0.0.1:8191/dense-66m/
  for c in long-names long-open requires-6m requires-distinct cap-16 cap-190 unmet-16 distinct-16 distinct-17; do
    measure $c $p $kw $install --add-source repodata,10,http://127.0.0.1:8191/$c/
  done
done
[ "$CASES" = all ] && measure distro rpmmd2solv sh -c "gzip -dc $w/distro/repodata/primary.xml.gz | rpmmd2solv >/dev/null"
kill %1
SH
"$build/bin/debroot.sh" run --bind "$work:/mnt/kw" -- env SAMPLE="$build/samples/catalogue/" CASES="${KW_BENCH_CASES:-all}" /bin/bash /mnt/kw/scene.sh
