// What a small hostile repository costs once it is read: an additional
// yum-style source over http (`--add-source repodata,10,URL`) on the rpm
// road of the throwaway root, the program under an address space of 640 MiB.
// One package that lists a path millions of times, or repeats a require
// millions of times, is read and passed over by the relation passes in time
// linear in what it holds: its file provides are kept once per path, the
// file-conflict pass looks each path up once, and a require's copies are
// not kept (an unresolved one is logged once).
// Each row asserts the run's result, its time, its peak memory and what its
// log grew by.  A termination signal while the resolver works through a
// large relation pass ends the run within seconds with the cancel error.

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "ProgramInRoot.h"
#include "messages/Messages.h"

namespace {

using program_test::Scene;

// repo NAME FORMAT FILES: /srv/NAME, a repository of one package
// zz-1-1.x86_64 whose <format> holds what the shell command FORMAT writes and
// whose file list holds what FILES writes.  rep COUNT TEXT writes TEXT COUNT
// times.  serve PORT: /srv over http on 127.0.0.1:PORT.
// run NAME ARGS...: the program, limited as above and killed after 150 s;
// keeps NAME.rc, .out, .err, .stats (peak KiB, CPU seconds, wall seconds) and
// NAME.log (the bytes its log grew by).
const std::string kScene = "export PYTHONPATH=" KW_SOURCE_DIR "/tests/tools\n" R"SH(
rpm --initdb
os="--override-os-vendor CentOS --override-os-version 7.4 --override-os-arch x86_64"
install="--select-product-id korvu --select-release-id demo-1.0 --install-component base --source $SAMPLE $os"
add="--add-source repodata,10"
mkdir -p /var/log/korvu/install
touch /var/log/korvu/install/kitwright3.log
rep() { yes "$2" | head -n "$1" | tr -d '\n'; }
zz='<package type="rpm"><name>zz</name><arch>x86_64</arch><version epoch="0" ver="1" rel="1"/>'
zz="$zz"'<checksum type="sha256" pkgid="YES">00zz</checksum><size package="1"/><time build="1" file="1"/>'
zz="$zz"'<location href="zz-1-1.x86_64.rpm"/>'
repo() {
  local d=/srv/$1
  mkdir -p $d/repodata
  printf '%s\n' '<repomd xmlns="http://linux.duke.edu/metadata/repo">' \
    '<data type="primary"><location href="repodata/primary.xml.gz"/></data>' \
    '<data type="filelists"><location href="repodata/filelists.xml.gz"/></data></repomd>' >$d/repodata/repomd.xml
  { printf '<metadata xmlns="http://linux.duke.edu/metadata/common" xmlns:rpm="http://linux.duke.edu/metadata/rpm">'
    printf '%s<format>' "$zz"; eval "$2"; printf '</format></package></metadata>'; } | gzip -9 >$d/repodata/primary.xml.gz
  { printf '<filelists xmlns="http://linux.duke.edu/metadata/filelists">'
    printf '<package pkgid="00zz" name="zz" arch="x86_64"><version epoch="0" ver="1" rel="1"/>'
    eval "$3"; printf '</package></filelists>'; } | gzip -9 >$d/repodata/filelists.xml.gz
  echo $(( $(stat -c %s $d/repodata/primary.xml.gz) + $(stat -c %s $d/repodata/filelists.xml.gz) )) >"$out/$1.size"
}
serve() {
  (cd /srv && exec python3 -m http.server --bind 127.0.0.1 $1 >/dev/null 2>&1) &
  for i in $(seq 100); do (echo >/dev/tcp/127.0.0.1/$1) 2>/dev/null && break; sleep 0.05; done
}
printf '#!/bin/sh\nulimit -v %d\nexec timeout -s KILL 150 %s "$@"\n' $((640 << 10)) "$KW" >/usr/local/bin/kw-limited
chmod +x /usr/local/bin/kw-limited
log=/var/log/korvu/install/kitwright3.log
run() {
  local n=$1; shift
  local before; before=$(stat -c %s $log)
  /usr/bin/time -f '%M %U %S %e' -o "$out/$n.time" /usr/local/bin/kw-limited "$@" >"$out/$n.out" 2>"$out/$n.err"
  echo $? >"$out/$n.rc"
  tail -n 1 "$out/$n.time" | awk '{ print $1, $2 + $3, $4 }' >"$out/$n.stats"
  echo $(( $(stat -c %s $log) - before )) >"$out/$n.log"
  rpm -e --nodeps $(rpm -qa) >/dev/null 2>&1
}
serve 8095
)SH";

struct Stats {
  long peakKiB = 0;
  double cpuSeconds = 0, wallSeconds = 0;
};

Stats statsOf(const Scene& scene, const std::string& name) {
  Stats s;
  std::istringstream in(scene.file(name + ".stats"));
  in >> s.peakKiB >> s.cpuSeconds >> s.wallSeconds;
  return s;
}

// A run of the scene that must install within its bounds.
struct CostRow {
  std::string name;
  double cpuSeconds;  // the most CPU time the run may take
  long peakMiB;       // the most memory it may hold
  long packedBytes;   // the most the repository may take on the wire
};

void expectInstalledWithin(const Scene& scene, const CostRow& row) {
  SCOPED_TRACE(row.name);
  const std::string out = scene.out(row.name) + scene.err(row.name);
  const Stats s = statsOf(scene, row.name);
  std::cout << row.name << ": " << s.cpuSeconds << " s of CPU, " << s.wallSeconds << " s, peak " << s.peakKiB
            << " KiB, log +" << scene.file(row.name + ".log");
  EXPECT_LT(std::stol(scene.file(row.name + ".size")), row.packedBytes);
  EXPECT_EQ(scene.rc(row.name), 0) << out;
  EXPECT_NE(out.find(Messages::getMessage("install_ok")), std::string::npos) << out;
  EXPECT_LT(s.cpuSeconds, row.cpuSeconds);
  EXPECT_LT(s.wallSeconds, 150);
  EXPECT_LT(s.peakKiB, row.peakMiB << 10) << "peak memory in KiB";
  EXPECT_LT(std::stol(scene.file(row.name + ".log")), 10L << 20) << "log growth in bytes";
}

class RepodataCost : public program_test::SceneTest {};

// Rows: the repeated path, 75,000 times (2 KB packed; 37 s of a pass over
// pairs before) and 9.6 million times (260 KB; about a week before); 60,000
// copies of one unresolved require (a line of log each before); one package
// repeating each of its provides, requires, conflicts and obsoletes and a
// file 60,000 times (minutes of passes over pairs before).  Each installs the
// product beside the package within its time, under 200 MB, its log under
// 10 MB.
TEST_F(RepodataCost, RepeatedEntriesOfOnePackage) {
  Scene scene(std::string(kScene) + R"SH(
repo files-75k "" "rep 75000 '<file>a</file>'"
repo files-9m "" "rep 9600000 '<file>a</file>'"
repo requires-60k "printf '<rpm:requires>'; rep 60000 '<rpm:entry name=\"a\"/>'; printf '</rpm:requires>'" ""
repo all-60k "for l in provides requires conflicts obsoletes; do
    printf '<rpm:%s>' \$l; rep 60000 '<rpm:entry name=\"a\" flags=\"EQ\" epoch=\"0\" ver=\"1\" rel=\"1\"/>'
    printf '</rpm:%s>' \$l; done" "rep 60000 '<file>/usr/bin/a</file>'"
# The file list giving the package 200,000 times, a new path each time.
repo files-split "" "seq 200000 | sed 's|.*|<file>/f&</file></package><package pkgid=\"00zz\" name=\"zz\" arch=\"x86_64\"><version epoch=\"0\" ver=\"1\" rel=\"1\"/>|' | tr -d '\\n'"
for n in files-75k files-9m requires-60k all-60k files-split; do
  run $n $install $add,http://127.0.0.1:8095/$n/
done
cp $log "$out/log"
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;
  const CostRow rows[] = {
      {"files-75k", 10, 200, 4 << 10},
      {"files-9m", 120, 200, 400 << 10},
      {"requires-60k", 20, 200, 4 << 10},
      {"all-60k", 20, 200, 64 << 10},
      {"files-split", 20, 200, 1 << 20},
  };
  for (const CostRow& row : rows) expectInstalledWithin(scene, row);
  // The unresolved require: one line; its copies were not kept as the
  // package list was read, so no line counts them.
  const std::string log = scene.file("log");
  const std::string line = "Warning: unresolved requires 'a' from zz-1-1.x86_64\n";
  const size_t first = log.find(line);
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(log.find(line, first + 1), std::string::npos) << "logged once";
  EXPECT_EQ(log.find("more unresolved requires from zz-1-1.x86_64"), std::string::npos);
}

// Rows: relations across many small packages.  5,000 packages that each
// provide "c" and conflict with it (1.17 GB and 51 s before: a record for each
// of the 25 million pairs); 10,000 packages requiring "c" beside 10,000
// providing it (over 300 s and 2 GB before: each require kept its 10,000
// resolvers, the owners were de-duplicated by a linear search and every
// requirer pair was recorded); 100,000 packages that each provide "c = 1" and
// conflict with "c < 0" (195 s before: each conflict was tried against every
// provider).  Versions of their own: 10,000 and 20,000 packages providing
// "c = i" beside as many requiring "c >= i" (1.03 GB and 51 s, 3.99 GB and
// 212 s before: each require kept the list of the providers it met); 5,000
// and 20,000 packages that each provide and obsolete "c", or provide "c = i"
// and obsolete "c < i" (1.17 GB and 93 s, 633 MB, and over 300 s before: a
// record for each obsoleted pair).  Each installs the product beside them
// within 30 s of CPU under 200 MB (the 100,000 within 60 s under 400 MB),
// never killed.
TEST_F(RepodataCost, RelationsAcrossManyPackages) {
  Scene scene(std::string(kScene) + R"SH(
python3 - "$out" <<'PY'
import sys
from yum_repo import entries, write
out = sys.argv[1]
def repo(name, packages):
    with open("%s/%s.size" % (out, name), "w") as f:
        f.write("%d\n" % write("/srv/" + name, packages))
plain = '<rpm:entry name="c"/>'
repo("conflicts-5k", [("k%d" % i, entries("provides", plain) + entries("conflicts", plain)) for i in range(5000)])
repo("requires-10k", [("p%d" % i, entries("provides", plain)) for i in range(10000)] +
                     [("r%d" % i, entries("requires", plain)) for i in range(10000)])
repo("versioned-100k", [("v%d" % i,
                         entries("provides", '<rpm:entry name="c" flags="EQ" epoch="0" ver="1" rel="1"/>') +
                         entries("conflicts", '<rpm:entry name="c" flags="LT" epoch="0" ver="0" rel="0"/>'))
                        for i in range(100000)])
def version(flags, i):
    return '<rpm:entry name="c" flags="%s" epoch="0" ver="%d" rel="1"/>' % (flags, i)
for n in (10000, 20000):
    k = n // 1000
    repo("versioned-requires-%dk" % k, [("p%d" % i, entries("provides", version("EQ", i))) for i in range(n)] +
                                       [("r%d" % i, entries("requires", version("GE", i))) for i in range(n)])
for n in (5000, 20000):
    k = n // 1000
    repo("obsoletes-%dk" % k, [("o%d" % i, entries("provides", plain) + entries("obsoletes", plain)) for i in range(n)])
    repo("versioned-obsoletes-%dk" % k, [("o%d" % i, entries("provides", version("EQ", i)) +
                                                  entries("obsoletes", version("LT", i))) for i in range(n)])
PY
for n in conflicts-5k requires-10k versioned-100k versioned-requires-10k versioned-requires-20k obsoletes-5k \
         obsoletes-20k versioned-obsoletes-5k versioned-obsoletes-20k; do
  run $n $install $add,http://127.0.0.1:8095/$n/
done
true
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;
  const CostRow rows[] = {
      {"conflicts-5k", 30, 200, 128 << 10},
      {"requires-10k", 30, 200, 512 << 10},
      {"versioned-100k", 60, 400, 2 << 20},
      {"versioned-requires-10k", 30, 200, 512 << 10},
      {"versioned-requires-20k", 30, 200, 1 << 20},
      {"obsoletes-5k", 30, 200, 128 << 10},
      {"obsoletes-20k", 30, 200, 512 << 10},
      {"versioned-obsoletes-5k", 30, 200, 128 << 10},
      {"versioned-obsoletes-20k", 30, 200, 512 << 10},
  };
  for (const CostRow& row : rows) expectInstalledWithin(scene, row);
}

// A package list of 200 million empty elements (under 1 MB packed, many
// seconds of reading): SIGTERM while the program has it open for reading ends
// the run within seconds (before, the reading went on to its end).  A package
// list of 24,000 packages that each provide 64 names of their own and require
// the 64 names of the next one: 1.5 million distinct provides and as many
// distinct requires, each met by one provide.  The pass that indexes the
// provides and resolves the requires costs what it finds, 1.5 million
// lookups and resolvers, and takes several seconds of CPU.  SIGINT or SIGTERM
// in that pass (sent once its log line is written and before the next one)
// ends it and the run with the cancel error and exit status 1, within seconds.
// Each signal is sent at its moment while the program is stopped there
// (signal_at.py), never after a fixed time.
TEST_F(RepodataCost, ASignalEndsTheRelationPasses) {
  Scene scene(std::string(kScene) + "SIGNAL_AT=" + KW_SOURCE_DIR + "/tests/tools/signal_at.py\n" + R"SH(
python3 - <<'PY'
from yum_repo import entries, write
N, K = 24000, 64
def names(i):
    return "".join('<rpm:entry name="n%d_%d"/>' % (i % N, k) for k in range(K))
write("/srv/chain", [("c%d" % i, entries("provides", names(i)) + entries("requires", names(i + 1))) for i in range(N)],
      level=1)
PY
# 200 million empty elements in the package list (800 MB of text, under 1 MB
# packed): its reading alone takes many seconds.
mkdir -p /srv/dense/repodata
cp /srv/chain/repodata/repomd.xml /srv/dense/repodata/
{ printf '<metadata xmlns="http://linux.duke.edu/metadata/common">'
  yes '<a/>' | tr -d '\n' | head -c 800000000; printf '</metadata>'; } | gzip -1 >/srv/dense/repodata/primary.xml.gz
cp /srv/chain/repodata/filelists.xml.gz /srv/dense/repodata/
# The program itself under the scene's address-space limit (signal_at.py
# stops and signals the process it started, and kills it after 150 s).
printf '#!/bin/sh\nulimit -v %d\nexec "%s" "$@"\n' $((640 << 10)) "$KW" >/usr/local/bin/kw-capped
chmod +x /usr/local/bin/kw-capped
# stopped NAME SIG WHEN...: a run on the repository NAME, sent SIG at the
# moment WHEN (the conditions of signal_at.py); keeps NAME-SIG.reached, .rc,
# .out, .err, .seconds (from the signal to the end) and .log.
stopped() {
  local n=$1-$2 repo=$1 sig=$2
  shift 2
  : >$log
  python3 "$SIGNAL_AT" --out "$out" --name $n --signal $sig --log $log "$@" -- \
    /usr/local/bin/kw-capped $install $add,http://127.0.0.1:8095/$repo/
  cp $log "$out/$n.log"
  rpm -e --nodeps $(rpm -qa) >/dev/null 2>&1
}
stopped dense TERM --open primary.xml.gz
pass="--line Regenerate.packages.provides.cache --before unresolved.deps.to.blacklist"
stopped chain INT $pass
stopped chain TERM $pass
true
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;
  // Each row, with the line that the end of the work it was cut in logs.
  const std::pair<const char*, const char*> rows[] = {
      {"dense-TERM", "Detecting installed product components."},
      {"chain-INT", "Add packages with unresolved deps to blacklist"},
      {"chain-TERM", "Add packages with unresolved deps to blacklist"},
  };
  for (const auto& row : rows) {
    const std::string n = row.first;
    SCOPED_TRACE(n);
    const std::string out = scene.out(n) + scene.err(n), log = scene.file(n + ".log");
    ASSERT_EQ(scene.file(n + ".reached"), "yes\n") << out;
    std::cout << n << ": ended " << scene.file(n + ".seconds");
    EXPECT_EQ(scene.rc(n), 1) << out;
    EXPECT_NE(scene.out(n).find("ERROR: " + Messages::getMessage("user_canceled") + "\n"), std::string::npos) << out;
    EXPECT_NE(log.find("process has received termination signal and stopped working"), std::string::npos);
    EXPECT_EQ(log.find(row.second), std::string::npos) << "the work went on to its end";
    // From the signal to the end of the program, which takes down the
    // repository it read (1.5 million requires and as many provides: more
    // than a second on its own on two busy cores).
    EXPECT_LT(std::stod(scene.file(n + ".seconds")), 10.0);
    EXPECT_EQ(out.find(Messages::getMessage("install_ok")), std::string::npos);
  }
}

}  // namespace
