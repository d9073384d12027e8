// The compressed package lists of a source, unpacked by the program itself
// with a byte limit: a product build's header list (MAX_HEADER_LIST_SIZE,
// default 1 GiB) and an additional yum-style source's metadata (the document
// limit, MAX_DOCUMENT_SIZE).  Each table row is a run of the real program in
// the throwaway root on the rpm road: a list exactly at the limit is read, one
// byte more stops the run with the limit error, and a bomb (1,000:1) ends the
// same way, with the program's memory bounded, nothing left in /tmp and a log
// that grows by kilobytes.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "ProgramInRoot.h"
#include "messages/Messages.h"

namespace {

using program_test::Scene;

// run NAME RC-FILE-SETTINGS ARGS...: a program run with the settings file
// given; keeps its exit code and output (kw), its peak memory in KiB, the
// bytes its log grew by and what it left in /tmp.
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
  /usr/bin/time -f %M -o "$out/$n.rss" "$KW" "$@" >"$out/$n.out" 2>"$out/$n.err"; echo $? >"$out/$n.rc"
  tail -n 1 "$out/$n.rss" >"$out/rss" && mv "$out/rss" "$out/$n.rss"
  echo $(( $(stat -c %s /var/log/korvu/install/kitwright3.log) - before )) >"$out/$n.log"
  # The program's own lock, log link and package cache may stay.
  { ls -A /tmp | sort | comm -13 "$out/tmp.before" - |
      grep -vx -e zoq-installer.lock -e kitwright3.log -e kitwright_system_packages.cache
    find /tmp -xdev -type f -size +1M; } | sort -u >"$out/$n.tmp"
  rpm -e --nodeps $(rpm -qa) >/dev/null 2>&1
}
)SH";

struct Row {
  const char* name;
  bool succeeds;
  const char* expected;  // a text of the output or log (failures)
};

void checkRows(const Scene& scene, const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string out = scene.out(row.name) + scene.err(row.name);
    EXPECT_EQ(scene.rc(row.name), row.succeeds ? 0 : 1) << out;
    if (*row.expected) EXPECT_NE(out.find(row.expected), std::string::npos) << out;
    EXPECT_LT(std::stol(scene.file(std::string(row.name) + ".rss")), 200L * 1024) << "peak memory in KiB";
    EXPECT_LT(std::stol(scene.file(std::string(row.name) + ".log")), 64L * 1024) << "log growth in bytes";
    EXPECT_LT(out.size(), 64u * 1024);
    EXPECT_EQ(scene.file(std::string(row.name) + ".tmp"), "") << "left in /tmp";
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
                       {"over", false, ("is larger than " + limit + " bytes").c_str()},
                       {"line", false, "Line longer than 1048576 bytes"},
                       {"bomb", false, ("is larger than " + std::to_string(1u << 30) + " bytes").c_str()},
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

TEST_F(UnpackLimits, MetadataOfAnAdditionalSource) {
  Scene scene(std::string(kRuns) + R"SH(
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
(cd /srv/repo && exec python3 -m http.server 8091 --bind 127.0.0.1 >/dev/null 2>&1) &
for i in $(seq 100); do (echo >/dev/tcp/127.0.0.1/8091) 2>/dev/null && break; sleep 0.05; done
install="--select-product-id korvu --select-release-id demo-1.0 --install-component base --source $SAMPLE $os
  --add-source repodata,10,http://127.0.0.1:8091/"
limit=300000
primary $limit
run at "MAX_DOCUMENT_SIZE=$limit" $install
primary $((limit + 1))
run over "MAX_DOCUMENT_SIZE=$limit" $install
# 1 GiB of blanks against the default document limit.
primary $((1 << 30))
stat -c %s /srv/repo/repodata/primary.xml.gz >"$out/bomb.gz"
run bomb "" $install
keep_log
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;
  checkRows(scene, {
                       {"at", true, ""},
                       {"over", false, "is larger than 300000 bytes"},
                       {"bomb", false, ("is larger than " + std::to_string(8u << 20) + " bytes").c_str()},
                   });
  EXPECT_LT(std::stol(scene.file("bomb.gz")), (1L << 30) / 900) << "a bomb of about 1,000:1";
}

}  // namespace
