// The package lists of a source, read by the program itself with a byte
// limit: a product build's compressed header list (MAX_HEADER_LIST_SIZE,
// default 1 GiB) and an additional yum-style source's metadata, packed or
// plain (MAX_METADATA_SIZE, default 1 GiB; read as a stream, its memory
// follows the packages it holds).  Each table row is a run of the
// real program in the throwaway root on the rpm road: a list exactly at the
// limit is read, one byte more stops the run with the limit error, and a bomb
// (1,000:1) ends the same way, with the program's memory bounded, nothing left
// in /tmp and a log that grows by kilobytes.

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "ProgramInRoot.h"
#include "foundation/MessageFormat.h"
#include "messages/Messages.h"

namespace {

using program_test::Scene;

// run NAME RC-FILE-SETTINGS ARGS...: a program run with the settings file
// given; keeps its exit code and output (kw), its peak memory in KiB, its
// time in seconds, the bytes its log grew by and what it left in /tmp.
const char* const kRuns = R"SH(
rpm --initdb
os="--override-os-vendor CentOS --override-os-version 7.4 --override-os-arch x86_64"
mkdir -p /var/log/korvu/install
touch /var/log/korvu/install/kitwright3.log
ls -A /tmp | sort >"$out/tmp.before"
run() {
  local n=$1 rc=$2; shift 2
  printf '%s' "$rc" >/root/.kitwrightrc
  local before; before=$(stat -c %s /var/log/korvu/install/kitwright3.log 2>/dev/null || echo 0)
  /usr/bin/time -f '%M %e' -o "$out/$n.time" "$KW" "$@" >"$out/$n.out" 2>"$out/$n.err"; echo $? >"$out/$n.rc"
  tail -n 1 "$out/$n.time" | { read -r kib seconds; echo $kib >"$out/$n.rss"; echo $seconds >"$out/$n.seconds"; }
  echo $(( $(stat -c %s /var/log/korvu/install/kitwright3.log) - before )) >"$out/$n.log"
  # The program's own lock, log link and package cache may stay.
  { ls -A /tmp | sort | comm -13 "$out/tmp.before" - |
      grep -vx -e zoq-installer.lock -e kitwright3.log -e kitwright_system_packages.cache
    find /tmp -xdev -type f -size +1M; } | sort -u >"$out/$n.tmp"
  rpm -e --nodeps $(rpm -qa) >/dev/null 2>&1
}
)SH";

struct Row {
  std::string name;
  bool succeeds;
  std::string expected;  // a text of the output or log (failures)
  long peakKiB = 200L * 1024;  // the most memory the run may take
  double seconds = 300;        // the most time it may take
  long logBytes = 64L * 1024;  // the most its log may grow by
};

void checkRows(const Scene& scene, const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string out = scene.out(row.name) + scene.err(row.name);
    EXPECT_EQ(scene.rc(row.name), row.succeeds ? 0 : 1) << out;
    if (!row.expected.empty()) {
      EXPECT_NE(out.find(row.expected), std::string::npos) << out;
    }
    EXPECT_LT(std::stol(scene.file(row.name + ".rss")), row.peakKiB) << "peak memory in KiB";
    EXPECT_LT(std::stod(scene.file(row.name + ".seconds")), row.seconds) << "time in seconds";
    EXPECT_LT(std::stol(scene.file(row.name + ".log")), row.logBytes) << "log growth in bytes";
    EXPECT_LT(out.size(), 64u * 1024);
    EXPECT_EQ(scene.file(row.name + ".tmp"), "") << "left in /tmp";
  }
}

class UnpackLimits : public program_test::SceneTest {};

TEST_F(UnpackLimits, HeaderListOfAProductBuild) {
  Scene scene(std::string(kRuns) + R"SH(
rm -rf /srv/cat && cp -r "$SAMPLE" /srv/cat
h=/srv/cat/rpm/demo-1.0/headers.gz
cp $h /srv/headers.good
size=$(gzip -dc $h | wc -c)
install="install korvu demo-1.0 --source /srv/cat/ $os"
run at "MAX_HEADER_LIST_SIZE=$size" $install
run over "MAX_HEADER_LIST_SIZE=$((size - 1))" $install
echo $((size - 1)) >"$out/over.limit"
# 512 MiB in one line that is no record line: the record is refused, the line
# quoted by its start only.
{ gzip -dc /srv/headers.good; head -c $((512 << 20)) /dev/zero | tr '\0' 'Q'; } | gzip -9 >$h
stat -c %s $h >"$out/line.gz"
run line "" $install
# 1.1 GiB of comment lines (100,000 bytes each) past the default
# limit of 1 GiB.
{ gzip -dc /srv/headers.good; yes "$(head -c 100000 /dev/zero | tr '\0' '#')" | head -c $((1100 << 20)); } | gzip -9 >$h
stat -c %s $h >"$out/bomb.gz"
run bomb "" $install
keep_log
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;
  const std::string limit = scene.file("over.limit").substr(0, scene.file("over.limit").size() - 1);
  checkRows(scene, {
                       {"at", true, ""},
                       {"over", false, "is larger than " + limit + " bytes"},
                       {"line", false, "Line longer than 1048576 bytes"},
                       {"bomb", false, "is larger than " + std::to_string(1u << 30) + " bytes"},
                   });
  // Bombs of about 1,000:1 (gzip's best).
  EXPECT_LT(std::stol(scene.file("bomb.gz")), (1100L << 20) / 900);
  EXPECT_LT(std::stol(scene.file("line.gz")), (512L << 20) / 900);
  for (const char* name : {"over", "line", "bomb"})
    EXPECT_NE(scene.out(name).find(Messages::getMessage("err_prodpkg_read")), std::string::npos) << name;
  const std::string log = scene.file("log");
  EXPECT_EQ(log.find(std::string(300, 'Q')), std::string::npos) << "the malformed line is quoted by its start";
  EXPECT_NE(log.find(std::string(200, 'Q') + "..."), std::string::npos);
}

// The run of the program that reads an additional source; `add` names it.
const char* const kInstall = R"SH(
install="--select-product-id korvu --select-release-id demo-1.0 --install-component base --source $SAMPLE $os"
add="--add-source repodata,10"
# serve PORT [no-length]: /srv over http on 127.0.0.1:PORT; "no-length"
# answers without announcing the size, the body ending with the connection.
serve() {
  (cd /srv && exec python3 -c 'import http.server, sys
class Handler(http.server.SimpleHTTPRequestHandler):
    def send_header(self, key, value):
        if key.lower() != "content-length" or sys.argv[2] != "no-length":
            super().send_header(key, value)
http.server.ThreadingHTTPServer(("127.0.0.1", int(sys.argv[1])), Handler).serve_forever()' $1 "${2:-}" >/dev/null 2>&1) &
  for i in $(seq 100); do (echo >/dev/tcp/127.0.0.1/$1) 2>/dev/null && break; sleep 0.05; done
}
)SH";

// The refusal of a metadata document past the limit (err_metadata_limit) or
// unpacked past it (err_metadata_unpack_limit).
std::string refusal(const char* key, const std::string& file, const std::string& limit) {
  return (formatMessage(key) % file % limit).str();
}

std::string trimmed(std::string text) {
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

TEST_F(UnpackLimits, MetadataOfAnAdditionalSource) {
  Scene scene(std::string(kRuns) + kInstall + R"SH(
mkdir -p /srv/repo/repodata
cat >/srv/repo/repodata/repomd.xml <<'X'
<?xml version="1.0"?>
<repomd xmlns="http://linux.duke.edu/metadata/repo">
<data type="primary"><location href="repodata/primary.xml.gz"/></data>
<data type="filelists"><location href="repodata/filelists.xml.gz"/></data>
</repomd>
X
echo '<filelists xmlns="http://linux.duke.edu/metadata/filelists" packages="0"></filelists>' | gzip >/srv/repo/repodata/filelists.xml.gz
# primary.xml of SIZE bytes: an empty package list and blanks after it.
primary() {
  local head='<metadata xmlns="http://linux.duke.edu/metadata/common" packages="0"></metadata>'
  { printf '%s' "$head"; head -c $(($1 - ${#head})) /dev/zero | tr '\0' ' '; } | gzip -9 >/srv/repo/repodata/primary.xml.gz
}
serve 8091
limit=300000
primary $limit
run at "MAX_METADATA_SIZE=$limit" $install $add,http://127.0.0.1:8091/repo/
primary $((limit + 1))
run over "MAX_METADATA_SIZE=$limit" $install $add,http://127.0.0.1:8091/repo/
# 1.1 GiB of blanks against the default limit of 1 GiB.
primary $((1100 << 20))
stat -c %s /srv/repo/repodata/primary.xml.gz >"$out/bomb.gz"
run bomb "" $install $add,http://127.0.0.1:8091/repo/
keep_log
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;
  const std::string primary = "http://127.0.0.1:8091/repo/repodata/primary.xml.gz";
  checkRows(scene, {
                       {"at", true, ""},
                       {"over", false, refusal("err_metadata_unpack_limit", primary, "300000")},
                       {"bomb", false, refusal("err_metadata_unpack_limit", primary, std::to_string(1u << 30))},
                   });
  EXPECT_LT(std::stol(scene.file("bomb.gz")), (1100L << 20) / 900) << "a bomb of about 1,000:1";
}

// A repository of packages built here, indexed by createrepo_c, packed as
// createrepo_c leaves it and plain, from a server that announces the sizes,
// one that does not, and a local directory: every form is read up to
// MAX_METADATA_SIZE and refused past it, before it is read whole.  Both
// documents keep to the limit: the file lists (the larger one here) as the
// package list.
TEST_F(UnpackLimits, MetadataInEveryFormKeepsToItsSetting) {
  Scene scene(std::string(kRuns) + kInstall + R"SH(
mkdir -p /root/rb /srv/gz/Packages
# spec NAME FILES: a package owning FILES files.
spec() {
  { printf 'Name: %s\nVersion: 1.0\nRelease: 1\nSummary: s\nLicense: MIT\nBuildArch: noarch\n' $1
    printf '%%description\nd\n%%install\nmkdir -p %%{buildroot}/opt/kwmeta/%s\n' $1
    for i in $(seq $2); do printf 'touch %%{buildroot}/opt/kwmeta/%s/file-%03d\n' $1 $i; done
    printf '%%files\n/opt/kwmeta/%s\n' $1; } >/root/rb/$1.spec
  rpmbuild -bb --quiet --define "_topdir /root/rb" --define '_build_id_links none' /root/rb/$1.spec \
    >/dev/null 2>&1 || exit 98
}
spec alpha 80
spec beta 1
cp /root/rb/RPMS/noarch/*.rpm /srv/gz/Packages/
createrepo_c --quiet /srv/gz || exit 97
# The plain form: the two documents unpacked, the index naming them with
# their checksums.  The sizes go to $out.
cp -r /srv/gz /srv/plain
python3 - /srv/plain "$out" <<'PY' || exit 96
import gzip, hashlib, os, re, sys
repo, out = sys.argv[1], sys.argv[2]
index = os.path.join(repo, "repodata/repomd.xml")
text = open(index).read()
for kind in ("primary", "filelists"):
    block = re.search(r'<data type="%s">.*?</data>' % kind, text, re.S).group(0)
    href = re.search(r'href="([^"]+)"', block).group(1)
    packed = os.path.join(repo, href)
    data = gzip.open(packed).read()
    for name, value in (("href", href), ("size", len(data)), ("packed", os.path.getsize(packed))):
        open(os.path.join(out, "%s.%s" % (kind, name)), "w").write("%s\n" % value)
    os.remove(packed)
    open(packed[:-3], "wb").write(data)
    digest = hashlib.sha256(data).hexdigest()
    new = re.sub(r'(<checksum type="sha256">)[0-9a-f]+(</checksum>)', r'\g<1>%s\g<2>' % digest, block)
    text = text.replace(block, new.replace(href, href[:-3]))
open(index, "w").write(text)
PY
P=$(cat $out/primary.size) F=$(cat $out/filelists.size) Pz=$(cat $out/primary.packed)
[ $F -gt $P ] || exit 95
serve 8092
serve 8093 no-length
for form in gz plain; do
  run $form-below "MAX_METADATA_SIZE=$((F + 1))" $install $add,http://127.0.0.1:8092/$form/
  run $form-at "MAX_METADATA_SIZE=$F" $install $add,http://127.0.0.1:8092/$form/
  run $form-primary-over "MAX_METADATA_SIZE=$((P - 1))" $install $add,http://127.0.0.1:8092/$form/
  run $form-filelists-over "MAX_METADATA_SIZE=$((F - 1))" $install $add,http://127.0.0.1:8092/$form/
  run $form-unannounced-at "MAX_METADATA_SIZE=$F" $install $add,http://127.0.0.1:8093/$form/
  run $form-unannounced-over "MAX_METADATA_SIZE=$((P - 1))" $install $add,http://127.0.0.1:8093/$form/
  run $form-local-at "MAX_METADATA_SIZE=$F" $install $add,/srv/$form/
  run $form-local-over "MAX_METADATA_SIZE=$((P - 1))" $install $add,/srv/$form/
done
# The packed file itself past the limit.
run gz-packed-over "MAX_METADATA_SIZE=$((Pz - 1))" $install $add,http://127.0.0.1:8092/gz/
run gz-packed-local-over "MAX_METADATA_SIZE=$((Pz - 1))" $install $add,/srv/gz/
keep_log
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;
  const std::string P = trimmed(scene.file("primary.size")), F = trimmed(scene.file("filelists.size"));
  const std::string Pz = trimmed(scene.file("primary.packed"));
  const std::string primary = trimmed(scene.file("primary.href")), filelists = trimmed(scene.file("filelists.href"));
  const std::string below = std::to_string(std::stol(P) - 1), belowFiles = std::to_string(std::stol(F) - 1);
  const std::string belowPacked = std::to_string(std::stol(Pz) - 1);
  auto plain = [](const std::string& href) { return href.substr(0, href.size() - 3); };
  std::vector<Row> rows;
  for (const std::string form : {"gz", "plain"}) {
    const bool gz = form == "gz";
    // Packed documents are refused as they unpack, plain ones as fetched.
    const char* key = gz ? "err_metadata_unpack_limit" : "err_metadata_limit";
    const std::string p = gz ? primary : plain(primary), f = gz ? filelists : plain(filelists);
    rows.push_back({form + "-below", true, ""});
    rows.push_back({form + "-at", true, ""});
    rows.push_back({form + "-primary-over", false, refusal(key, "http://127.0.0.1:8092/" + form + "/" + p, below)});
    rows.push_back({form + "-filelists-over", false,
                    refusal(key, "http://127.0.0.1:8092/" + form + "/" + f, belowFiles)});
    rows.push_back({form + "-unannounced-at", true, ""});
    rows.push_back({form + "-unannounced-over", false,
                    refusal(key, "http://127.0.0.1:8093/" + form + "/" + p, below)});
    rows.push_back({form + "-local-at", true, ""});
    rows.push_back({form + "-local-over", false, refusal(key, "/srv/" + form + "/" + p, below)});
  }
  rows.push_back({"gz-packed-over", false,
                  refusal("err_metadata_limit", "http://127.0.0.1:8092/gz/" + primary, belowPacked)});
  rows.push_back({"gz-packed-local-over", false, refusal("err_metadata_limit", "/srv/gz/" + primary, belowPacked)});
  checkRows(scene, rows);
}

// The defaults bound what a metadata document costs while a large
// repository loads, under an address space of 640 MiB: the metadata of
// 40,000 packages (generated, about 26 MB of package list) loads, packed and
// plain, over http and from a local directory, read as a stream, in well
// under 200 MB.  Refused: a plain package list past the default 1 GiB (a
// sparse file), at once, before anything of it is read.  Documents under the
// byte limit but dense with what builds nothing are read through in seconds
// and little memory: 64 MiB of empty elements, plain and packed (65 KB on
// the wire), 66.8 million of them packed (260 KB), and as many attributes.
// (Parsed whole into a tree they took 3.7 GB and more, std::bad_alloc under
// this cap.)  Refused, each with its reason and position: an element of
// 100,000 attributes, documents of ever new element or attribute names (the
// parser keeps each name), a document type with nested entities, a comment of
// 512 MiB (the parser holds a construct whole), and names of 4 MiB, 255
// different ones or 255 open elements of one (the parser keeps each open
// element's name; 2.08 GB before).  A package's dependency list of 65,536
// entries is read; one more, 6.4 million (982 MB before), 128 MiB of
// different names (975 MB) and 40 MiB of long names are refused with the
// limit.  Across packages: 16 packages with every dependency list at that
// cap, 65,536 entries of one name (219 KB packed), are read in seconds, the
// repeats not kept (391 MB before); 190 of them are refused once the document
// holds 4 Mi entries; 40 packages that each require 15 names of their own of
// about 1 MiB, once its names pass 256 MiB; and 16 packages that each require
// the same 65,535 names nothing provides log a few lines each (96 MB of log
// before).  Each refusal is asserted with its reason, each row with its time,
// its peak well under the cap (since the cap turns a blow-up into a refusal
// for want of memory) and what its log grew by.
TEST_F(UnpackLimits, LargeAndDenseMetadataWithTheDefaults) {
  Scene scene(std::string(kRuns) + kInstall + "gen=" + program_test::kBin + "/kw-make-repodata\n" + R"SH(
$gen /srv/big-gz >"$out/big-gz.sizes" || exit 98
$gen --plain /srv/big-plain >"$out/big-plain.sizes" || exit 98
mkdir -p /srv/huge && cp -r /srv/big-plain/repodata /srv/huge/
truncate -s $(((1 << 30) + 1)) /srv/huge/repodata/primary.xml
# repo DIR PRIMARY: a repository whose package list is PRIMARY (no checksums).
repo() {
  mkdir -p $1/repodata
  printf '%s\n' '<repomd xmlns="http://linux.duke.edu/metadata/repo">' \
    "<data type=\"primary\"><location href=\"repodata/$2\"/></data>" \
    '<data type="filelists"><location href="repodata/filelists.xml.gz"/></data></repomd>' >$1/repodata/repomd.xml
  echo '<filelists xmlns="http://linux.duke.edu/metadata/filelists" packages="0"></filelists>' |
    gzip >$1/repodata/filelists.xml.gz
}
# A package list holding the text read.
wrap() {
  printf '<metadata xmlns="http://linux.duke.edu/metadata/common" packages="0">'
  cat
  printf '</metadata>'
}
# dense NAME BYTES UNIT: a packed package list of BYTES bytes of UNIT repeated.
dense() {
  repo /srv/$1 primary.xml.gz
  yes "$3" | tr -d '\n' | head -c $(($2 / ${#3} * ${#3})) | wrap | gzip -9 >/srv/$1/repodata/primary.xml.gz
  stat -c %s /srv/$1/repodata/primary.xml.gz >"$out/$1.size"
}
dense elements-gz $((64 << 20)) '<a/>'
dense elements-66m $((66800000 * 4)) '<a/>'
dense attributes-gz $((64 << 20)) "<e$(for c in {a..z} {A..Z}; do printf ' %s="1"' $c; done)/>"
repo /srv/elements primary.xml
gzip -dc /srv/elements-gz/repodata/primary.xml.gz >/srv/elements/repodata/primary.xml
repo /srv/names-gz primary.xml.gz
seq 2000000 | sed 's/.*/<a n&="1"\/>/' | tr -d '\n' | wrap | gzip >/srv/names-gz/repodata/primary.xml.gz
repo /srv/tags-gz primary.xml.gz
seq 2000000 | sed 's/.*/<e&\/>/' | tr -d '\n' | wrap | gzip >/srv/tags-gz/repodata/primary.xml.gz
repo /srv/laughs-gz primary.xml.gz
{ printf '<?xml version="1.0"?>\n<!DOCTYPE metadata [\n<!ENTITY a0 "lol">\n'
  for i in $(seq 1 30); do printf '<!ENTITY a%d "&a%d;&a%d;&a%d;&a%d;">\n' $i $((i-1)) $((i-1)) $((i-1)) $((i-1)); done
  printf ']>\n<metadata>&a30;</metadata>\n'; } | gzip >/srv/laughs-gz/repodata/primary.xml.gz
repo /srv/comment-gz primary.xml.gz
{ printf '<metadata>\n<!-- '; head -c $((512 << 20)) /dev/zero | tr '\0' 'c'; printf ' --></metadata>'; } |
  gzip -9 >/srv/comment-gz/repodata/primary.xml.gz
repo /srv/wide-gz primary.xml.gz
printf '%s' "<e$(for i in $(seq 100000); do printf ' a%d="1"' $i; done)/>" | wrap | gzip >/srv/wide-gz/repodata/primary.xml.gz
# Names of about 4 MiB (each tag just under the bound on one construct):
# 255 different element names, and 255 open elements of one name.  Packed
# once, the name is a gzip member of its own; members one after the other
# unpack as one text.
head -c $(((4 << 20) - 64)) /dev/zero | tr '\0' n | gzip -9 >/srv/name.gz
gz() { printf "$@" | gzip -9; }
head='<metadata xmlns="http://linux.duke.edu/metadata/common" packages="0">'
repo /srv/long-names-gz primary.xml.gz
{ gz "$head"
  for i in $(seq 255); do gz '<'; cat /srv/name.gz; gz '%d/>' $i; done; gz '</metadata>'; } \
  >/srv/long-names-gz/repodata/primary.xml.gz
repo /srv/long-open-gz primary.xml.gz
{ gz "$head"
  for i in $(seq 255); do gz '<'; cat /srv/name.gz; gz '>'; done; } >/srv/long-open-gz/repodata/primary.xml.gz
for kind in long-names-gz long-open-gz; do
  gzip -dc /srv/$kind/repodata/primary.xml.gz | wc -c >"$out/$kind.unpacked"
  stat -c %s /srv/$kind/repodata/primary.xml.gz >"$out/$kind.size"
done
# package LIST: one package "zz" whose dependency list LIST holds the entries
# read.
package() {
  printf '<package type="rpm"><name>zz</name><arch>x86_64</arch><version epoch="0" ver="1" rel="1"/>'
  printf '<checksum type="sha256" pkgid="YES">%064d</checksum><summary>s</summary><description>d</description>' 1
  printf '<time file="1" build="1"/><size package="1" installed="1" archive="1"/><location href="zz-1-1.x86_64.rpm"/>'
  printf '<format><rpm:license>MIT</rpm:license><rpm:provides><rpm:entry name="a"/></rpm:provides><rpm:%s>' $1
  cat
  printf '</rpm:%s></format></package>' $1
}
# deps NAME LIST: a packed package list of that one package.
deps() {
  repo /srv/$1 primary.xml.gz
  package $2 | wrap | gzip -9 >/srv/$1/repodata/primary.xml.gz
  stat -c %s /srv/$1/repodata/primary.xml.gz >"$out/$1.size"
}
# As many entries as a package may have, and one more; 6.4 million of one
# name; 128 MiB of different names; 40 names of 1 MiB.
yes '<rpm:entry name="a"/>' | head -n 65536 | tr -d '\n' | deps requires-at requires
yes '<rpm:entry name="a"/>' | head -n 65537 | tr -d '\n' | deps requires-over requires
yes '<rpm:entry name="a"/>' | head -n 6400000 | tr -d '\n' | deps requires-6m requires
seq 10000001 $((10000000 + (128 << 20) / 29)) | sed 's|.*|<rpm:entry name="a&"/>|' | tr -d '\n' |
  deps requires-distinct requires
name1m=$(head -c $((1 << 20)) /dev/zero | tr '\0' r)
for i in $(seq 40); do printf '<rpm:entry name="%s%d"/>' "$name1m" $i; done | deps requires-long requires
for i in $(seq 40); do printf '<rpm:entry name="%s%d"/>' "$name1m" $i; done | deps obsoletes-long obsoletes
unset name1m
# docs NAME PACKAGES KIND: a packed package list of PACKAGES packages zz1,
# zz2...: KIND "cap", each of the four dependency lists of each package at
# the cap of a package, 65,536 entries of one name; "unmet", each package
# requiring the same 65,535 names that nothing provides ("few-unmet": 100
# names); "long", each
# requiring 15 names of its own of about 1 MiB.  The part that repeats is
# packed once: gzip members one after the other unpack as one text.
docs() {
  repo /srv/$1 primary.xml.gz
  python3 - /srv/$1/repodata/primary.xml.gz $2 $3 <<'PY' || exit 97
import gzip, sys
path, count, kind = sys.argv[1], int(sys.argv[2]), sys.argv[3]
z = lambda text: gzip.compress(text.encode(), 9)
lists = ("provides", "conflicts", "obsoletes", "requires")
if kind == "cap":
    body = z("".join("<rpm:%s>%s</rpm:%s>" % (l, '<rpm:entry name="a"/>' * 65536, l) for l in lists))
elif kind in ("unmet", "few-unmet"):
    names = 65535 if kind == "unmet" else 100
    body = z("<rpm:requires>%s</rpm:requires>" % "".join('<rpm:entry name="unmet-%d"/>' % i for i in range(names)))
else:
    name = z("r" * ((1 << 20) - 16))
with open(path, "wb") as f:
    f.write(z('<metadata xmlns="http://linux.duke.edu/metadata/common" packages="%d">' % count))
    for i in range(1, count + 1):
        f.write(z('<package type="rpm"><name>zz%d</name><arch>x86_64</arch><version epoch="0" ver="1" rel="1"/>'
                  '<checksum type="sha256" pkgid="YES">%064d</checksum><summary>s</summary>'
                  '<time file="1" build="1"/><size package="1" installed="1" archive="1"/>'
                  '<location href="zz%d-1-1.x86_64.rpm"/><format>' % (i, i, i)))
        if kind != "long":
            f.write(body)
        else:
            f.write(z("<rpm:requires>"))
            for k in range(15):
                f.write(z('<rpm:entry name="') + name + z('-%03d-%02d"/>' % (i, k)))
            f.write(z("</rpm:requires>"))
        f.write(z("</format></package>"))
    f.write(z("</metadata>"))
PY
  stat -c %s /srv/$1/repodata/primary.xml.gz >"$out/$1.size"
}
docs cap-16 16 cap
docs cap-190 190 cap
docs unmet-16 16 unmet
docs unmet-400 400 few-unmet
docs long-40 40 long
serve 8094
# The program under the address space, stopped after 120 s.
printf '#!/bin/sh\nulimit -v %d\nexec timeout -s KILL 120 %s "$@"\n' $((640 << 10)) "$KW" >/usr/local/bin/kw-limited
chmod +x /usr/local/bin/kw-limited
KW=/usr/local/bin/kw-limited
run big-gz "" $install $add,http://127.0.0.1:8094/big-gz/
run big-plain "" $install $add,http://127.0.0.1:8094/big-plain/
run big-local "" $install $add,/srv/big-gz/
run huge "" $install $add,http://127.0.0.1:8094/huge/
run huge-local "" $install $add,/srv/huge/
run elements "" $install $add,/srv/elements/
for kind in elements-gz elements-66m attributes-gz names-gz tags-gz laughs-gz comment-gz wide-gz long-names-gz \
    long-open-gz requires-at requires-over requires-6m requires-distinct requires-long obsoletes-long cap-16 \
    cap-190 unmet-16 unmet-400 long-40; do
  run $kind "" $install $add,http://127.0.0.1:8094/$kind/
done
keep_log
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;
  const std::string sizes = scene.file("big-gz.sizes");
  EXPECT_NE(sizes.find("repodata/primary.xml.gz "), std::string::npos) << sizes;
  const std::string limit = std::to_string(1u << 30);
  // The start of the refusal of a document's XML (err_metadata_xml) for
  // that reason, up to the text after it.
  auto unreadable = [](const std::string& kind, const std::string& why) {
    const std::string text =
        (formatMessage("err_metadata_xml") % ("http://127.0.0.1:8094/" + kind + "/repodata/primary.xml.gz") % "\x01").str();
    return text.substr(0, text.find('\x01')) + why;
  };
  std::vector<Row> rows = {
      {"big-gz", true, ""},
      {"big-plain", true, ""},
      {"big-local", true, ""},
      {"huge", false, refusal("err_metadata_limit", "http://127.0.0.1:8094/huge/repodata/primary.xml", limit)},
      {"huge-local", false, refusal("err_metadata_limit", "/srv/huge/repodata/primary.xml", limit)},
      {"elements", true, ""},
      {"elements-gz", true, ""},
      {"elements-66m", true, ""},
      {"attributes-gz", true, ""},
      {"names-gz", false, unreadable("names-gz", "More than 1024 different element and attribute names (line 1 column ")},
      {"tags-gz", false, unreadable("tags-gz", "More than 1024 different element and attribute names (line 1 column ")},
      {"laughs-gz", false,
       unreadable("laughs-gz", "A document type declaration, which this document may not have (line 2 column ")},
      {"comment-gz", false, unreadable("comment-gz", "A tag, comment or declaration longer than 4194304 bytes (line 2")},
      {"wide-gz", false, unreadable("wide-gz", "An element with more than 256 attributes (line 1 column 70)")},
  };
  // A package's dependencies past a bound (err_repodata_entries,
  // err_repodata_entry_bytes), up to their position.
  auto tooMany = [](const std::string& kind, const char* key, const std::string& limit, const char* list,
                    const std::string& package = "zz") {
    const std::string text = (formatMessage(key) % ("http://127.0.0.1:8094/" + kind + "/repodata/primary.xml.gz") %
                              package % limit % list % "\x01")
                                 .str();
    return text.substr(0, text.find('\x01'));
  };
  const std::string longName = "An element or attribute name longer than 1024 bytes (line 1 column 70)";
  rows.insert(rows.end(), {
      {"long-names-gz", false, unreadable("long-names-gz", longName)},
      {"long-open-gz", false, unreadable("long-open-gz", longName)},
      {"requires-at", true, ""},
      {"requires-over", false, tooMany("requires-over", "err_repodata_entries", "65536", "rpm:requires")},
      {"requires-6m", false, tooMany("requires-6m", "err_repodata_entries", "65536", "rpm:requires")},
      {"requires-distinct", false, tooMany("requires-distinct", "err_repodata_entries", "65536", "rpm:requires")},
      {"requires-long", false, tooMany("requires-long", "err_repodata_entry_bytes", "16777216", "rpm:requires")},
      {"obsoletes-long", false, tooMany("obsoletes-long", "err_repodata_entry_bytes", "16777216", "rpm:obsoletes")},
      // Packages at that cap, every list of each 65,536 entries of one name:
      // the repeats are not kept (16 packages, 4 Mi entries read: 391 MB
      // before), and a document of 190 is refused once it holds 4 Mi entries
      // (4.4 GB and more before).
      {"cap-16", true, "", 200L << 10, 30},
      {"cap-190", false,
       tooMany("cap-190", "err_repodata_document_entries", std::to_string(4 << 20), "rpm:provides", "zz17"),
       200L << 10, 30},
      // 16 packages that each require the same 65,535 names nothing
      // provides: a few lines of log for each (96 MB before).
      {"unmet-16", true, "", 200L << 10, 30},
      // 400 packages that each require the same 100 such names: the lines
      // of a run are bounded, past them a count (2.4 MB of log before).
      {"unmet-400", true, "", 200L << 10, 30, 512L << 10},
      // Packages that each require 15 names of their own of about 1 MiB: the
      // names of a document are held to 256 MiB together (40 packages, 600
      // MiB of names, ran out of this address space before).
      {"long-40", false,
       tooMany("long-40", "err_repodata_document_bytes", std::to_string(256 << 20), "rpm:requires", "zz18"),
       400L << 10, 30},
  });
  checkRows(scene, rows);
  // Dense documents of a few hundred kilobytes on the wire.
  EXPECT_LT(std::stol(scene.file("elements-gz.size")), 100L << 10);
  EXPECT_LT(std::stol(scene.file("elements-66m.size")), 400L << 10);
  // The documents of the issue: 255 names of 4 MiB in about 1 MB packed, 6.4
  // million entries in about 326 KB, 128 MiB of names in about 12.5 MB.
  for (const std::string row : {"long-names-gz", "long-open-gz"}) {
    EXPECT_LT(std::stol(scene.file(row + ".size")), 2L << 20) << row;
    EXPECT_GT(std::stol(scene.file(row + ".unpacked")), 255L * ((4 << 20) - 64)) << row;
  }
  EXPECT_LT(std::stol(scene.file("requires-6m.size")), 400L << 10);
  EXPECT_LT(std::stol(scene.file("requires-distinct.size")), 16L << 20);
  // The packages at the cap in 219 KB and 2.6 MB, the unmet names in 2.7 MB,
  // the long names in under 1 MB.
  EXPECT_LT(std::stol(scene.file("cap-16.size")), 400L << 10);
  EXPECT_LT(std::stol(scene.file("cap-190.size")), 4L << 20);
  EXPECT_LT(std::stol(scene.file("unmet-16.size")), 4L << 20);
  EXPECT_LT(std::stol(scene.file("long-40.size")), 1L << 20);
  // Of the unresolved requires, each package lists its first few names and
  // counts the rest.
  const std::string log = scene.file("log");
  EXPECT_NE(log.find("Warning: unresolved requires 'unmet-7' from zz16-1-1.x86_64\n"), std::string::npos);
  EXPECT_EQ(log.find("Warning: unresolved requires 'unmet-8' from"), std::string::npos);
  EXPECT_NE(log.find("Warning: 65527 more unresolved requires from zz16-1-1.x86_64, not listed\n"), std::string::npos);
  EXPECT_NE(log.find("Warning: 92 more unresolved requires from zz1-1-1.x86_64, not listed\n"), std::string::npos);
  EXPECT_EQ(log.find("Warning: unresolved requires 'unmet-0' from zz400-1-1.x86_64\n"), std::string::npos);
  EXPECT_NE(log.find(" packages, not listed\n"), std::string::npos) << "the count of a pass past the bound";
  for (const char* row : {"big-gz", "big-plain", "big-local", "elements", "elements-66m", "long-names-gz",
                          "long-open-gz", "requires-at", "requires-6m", "requires-distinct", "requires-long",
                          "cap-16", "cap-190", "unmet-16", "unmet-400", "long-40"})
    std::cout << row << ": peak memory " << trimmed(scene.file(std::string(row) + ".rss")) << " KiB, "
              << trimmed(scene.file(std::string(row) + ".seconds")) << " s, log +"
              << trimmed(scene.file(std::string(row) + ".log")) << " bytes\n";
}

// The bounds of a document and what a document just under them costs, the
// install run under an address space of its own.  The file lists of 16
// packages of 1,048,576 paths each, 16 Mi paths, the most a document may
// list, are read: 2.2 GB before (each path a file provide with an allocation
// and a shared count of its own, and its digest and link apart), about 1.9 GB
// now, some 115 bytes a path, a third of them the repository's index of
// provides.  One path more is refused before the paths cost anything (read
// before), and so are 48 million paths (1 million in each of 48 packages,
// 130 MB packed), which took 3.95 GB before the limit of unpacked bytes
// stopped them.  Package lists of 4 Mi dependency entries, the most a
// document may have: 16 packages of 65,536 different names in each list (the
// same in each package) are read at about 330 MB (395 MB before), and with
// every entry a name of its own at about 435 MB (496 MB before): the
// dependencies of a package and their list entries are one allocation.
// Dependencies that each name a version of their own cost over twice as
// much (each version is kept for the process): 16 packages of 65,536 such
// entries, 1 Mi versions, the most a document may name, are read at about
// 270 MB; 63 of them (4.1 million entries) are refused at the 17th package,
// at about 250 MB (979 MB read before).
TEST_F(UnpackLimits, DocumentsAtTheBoundsOfPathsAndEntries) {
  Scene scene(std::string(kRuns) + kInstall + R"SH(
python3 - /srv <<'GEN' || exit 97
import gzip, os, sys
root = sys.argv[1]
z = lambda text: gzip.compress(text.encode(), 1)
def index(name):
    os.makedirs(os.path.join(root, name, "repodata"))
    with open(os.path.join(root, name, "repodata/repomd.xml"), "w") as f:
        f.write('<repomd xmlns="http://linux.duke.edu/metadata/repo">'
                '<data type="primary"><location href="repodata/primary.xml.gz"/></data>'
                '<data type="filelists"><location href="repodata/filelists.xml.gz"/></data></repomd>')
    return os.path.join(root, name, "repodata")
def head(i):
    return ('<package type="rpm"><name>fl%d</name><arch>x86_64</arch><version epoch="0" ver="1" rel="1"/>'
            '<checksum type="sha256" pkgid="YES">%064d</checksum><summary>s</summary><time file="1" build="1"/>'
            '<size package="1" installed="1" archive="1"/><location href="fl%d-1-1.x86_64.rpm"/><format>' % (i, i, i))
# files(NAME, PACKAGES, PATHS, MORE): each package lists the same PATHS
# different paths (packed once: gzip members one after the other unpack as
# one text); MORE adds a package of one path.
def files(name, count, paths, more=False):
    d = index(name)
    total = count + (1 if more else 0)
    with open(os.path.join(d, "primary.xml.gz"), "wb") as f:
        f.write(z('<metadata xmlns="http://linux.duke.edu/metadata/common" packages="%d">' % total))
        for i in range(1, total + 1):
            f.write(z(head(i) + "</format></package>"))
        f.write(z("</metadata>"))
    body = z("".join("<file>/d%d/f%d</file>" % (k // 1000, k) for k in range(paths)))
    with open(os.path.join(d, "filelists.xml.gz"), "wb") as f:
        f.write(z('<filelists xmlns="http://linux.duke.edu/metadata/filelists" packages="%d">' % total))
        for i in range(1, total + 1):
            f.write(z('<package pkgid="%064d" name="fl%d" arch="x86_64"><version epoch="0" ver="1" rel="1"/>' % (i, i)))
            f.write(body if i <= count else z("<file>/one/more</file>"))
            f.write(z("</package>"))
        f.write(z("</filelists>"))
# entries(NAME, SHARED): 16 packages of 65,536 entries in each of their four
# lists, 4 Mi entries; SHARED: the same names in each package, else every
# entry a name of its own.
def entries(name, shared):
    d = index(name)
    with gzip.open(os.path.join(d, "filelists.xml.gz"), "wt") as f:
        f.write('<filelists xmlns="http://linux.duke.edu/metadata/filelists" packages="0"></filelists>')
    lists = ("provides", "conflicts", "obsoletes", "requires")
    def body(first):
        return z("".join("<rpm:%s>%s</rpm:%s>" % (l, "".join('<rpm:entry name="n%x"/>' % (first + k * 65536 + i)
                                                             for i in range(65536)), l) for k, l in enumerate(lists)))
    same = body(0) if shared else None
    with open(os.path.join(d, "primary.xml.gz"), "wb") as f:
        f.write(z('<metadata xmlns="http://linux.duke.edu/metadata/common" packages="16">'))
        for i in range(1, 17):
            f.write(z(head(i)))
            f.write(same if shared else body(i << 20))
            f.write(z("</format></package>"))
        f.write(z("</metadata>"))
# versions(NAME, PACKAGES): each package 16,384 entries in each of its four
# lists, every one naming a version of "a" of its own ("a = N-1").
def versions(name, count):
    d = index(name)
    with gzip.open(os.path.join(d, "filelists.xml.gz"), "wt") as f:
        f.write('<filelists xmlns="http://linux.duke.edu/metadata/filelists" packages="0"></filelists>')
    lists = ("provides", "conflicts", "obsoletes", "requires")
    with open(os.path.join(d, "primary.xml.gz"), "wb") as f:
        f.write(z('<metadata xmlns="http://linux.duke.edu/metadata/common" packages="%d">' % count))
        n = 0
        for i in range(1, count + 1):
            body = []
            for l in lists:
                body.append("<rpm:%s>" % l)
                for k in range(16384):
                    n += 1
                    body.append('<rpm:entry name="a" flags="EQ" epoch="0" ver="%d" rel="1"/>' % n)
                body.append("</rpm:%s>" % l)
            f.write(z(head(i) + "".join(body) + "</format></package>"))
        f.write(z("</metadata>"))
files("files-at", 16, 1 << 20)
files("files-over", 16, 1 << 20, True)
files("files-48m", 48, 1000000)
entries("entries-at", True)
entries("names-at", False)
versions("versions-at", 16)
versions("versions-63", 63)
GEN
stat -c %s /srv/files-48m/repodata/filelists.xml.gz >"$out/files-48m.size"
serve 8095
# limited MIB SECONDS: the program under an address space of MIB, stopped
# after SECONDS.
limited() {
  printf '#!/bin/sh\nulimit -v %d\nexec timeout -s KILL %d %s "$@"\n' $(($1 << 10)) $2 "$KW" >/usr/local/bin/kw-$1
  chmod +x /usr/local/bin/kw-$1
}
limited 640 120
limited 3072 600
KW=/usr/local/bin/kw-3072
run files-at "" $install $add,http://127.0.0.1:8095/files-at/
KW=/usr/local/bin/kw-640
for kind in files-over files-48m entries-at names-at versions-at versions-63; do
  run $kind "" $install $add,http://127.0.0.1:8095/$kind/
done
keep_log
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;
  // The refusal of file lists past the bound of a document
  // (err_repodata_document_files), up to the position.
  auto tooManyFiles = [](const std::string& kind, const std::string& package) {
    const std::string text = (formatMessage("err_repodata_document_files") %
                              ("http://127.0.0.1:8095/" + kind + "/repodata/filelists.xml.gz") % package %
                              std::to_string(16 << 20) % "\x01")
                                 .str();
    return text.substr(0, text.find('\x01'));
  };
  const std::string tooManyVersions =
      (formatMessage("err_repodata_document_versions") % "http://127.0.0.1:8095/versions-63/repodata/primary.xml.gz" %
       "fl17" % std::to_string(1 << 20) % "\x01")
          .str();
  checkRows(scene, {
                       {"files-at", true, "", 2080L << 10, 300},
                       {"files-over", false, tooManyFiles("files-over", "fl17"), 100L << 10, 60},
                       {"files-48m", false, tooManyFiles("files-48m", "fl17"), 100L << 10, 60},
                       {"entries-at", true, "", 360L << 10, 120},
                       {"names-at", true, "", 500L << 10, 120},
                       {"versions-at", true, "", 320L << 10, 120},
                       {"versions-63", false, tooManyVersions.substr(0, tooManyVersions.find('\x01')), 320L << 10, 60},
                   });
  EXPECT_LT(std::stol(scene.file("files-48m.size")), 140L << 20);
  for (const char* row : {"files-at", "files-over", "files-48m", "entries-at", "names-at", "versions-at", "versions-63"})
    std::cout << row << ": peak memory " << trimmed(scene.file(std::string(row) + ".rss")) << " KiB, "
              << trimmed(scene.file(std::string(row) + ".seconds")) << " s, log +"
              << trimmed(scene.file(std::string(row) + ".log")) << " bytes\n";
}

}  // namespace
