// Self-upgrade from outside: the catalogue demands another program version,
// which is fetched from beside the catalogue (served over HTTP), checked,
// cached and executed with the same arguments; and at start-up the newest
// cached copy wins.  The stand-in program answers its version and records
// the arguments it was started with.

#include <gtest/gtest.h>

#include <string>

#include "ProgramInRoot.h"
#include "foundation/MessageFormat.h"
#include "foundation/error.h"
#include "messages/Messages.h"

namespace {

using program_test::Scene;

// Writes a stand-in program reporting VERSION at PATH (and PATH.md5sum).
const char* const kStandIn = R"SH(
standin() {  # standin PATH VERSION
  printf '#!/bin/sh\nif [ "$1" = --print-version-of-this-binary ]; then echo %s; exit 0; fi\nprintf "%%s\\n" "$0" "$@" >/tmp/standin.argv\necho standin-ran\n' "$2" >"$1"
  chmod 0755 "$1"
  md5sum "$1" | cut -d' ' -f1 | tr -d '\n' >"$1.md5sum"
}
cache=/var/cache/vellacore_installer
os="--override-os-name Linux --override-os-vendor CentOS --override-os-version 7.4 --override-os-arch x86_64"
name=vellacore_installer_CentOS_7_x86_64
# A copy of the sample catalogue whose root demands VERSION, served on 8088.
serve_demanding() {  # serve_demanding VERSION
  rm -rf /tmp/cat && cp -r "$SAMPLE" /tmp/cat
  sed -i "s|<vendors>|<vendors><exact_required_kitwright version=\"$1\" binary_name=\"standin\"/>|" /tmp/cat/products.inf3
  mkdir -p /tmp/cat/Vellacore_Installer
  (cd /tmp/cat && exec python3 -m http.server 8088 --bind 127.0.0.1 >/dev/null 2>&1) &
  for i in $(seq 100); do (echo >/dev/tcp/127.0.0.1/8088) 2>/dev/null && return 0; sleep 0.05; done
  return 1
}
)SH";

// Returns the raw message text for a key, without formatting it.
std::string text(const char* key) { return Messages::getMessage(key); }

class SelfUpgradeRun : public program_test::SceneTest {};

TEST_F(SelfUpgradeRun, TheDemandedVersionIsFetchedCheckedAndRun) {
  Scene scene(std::string(kStandIn) + R"SH(
serve_demanding 9.9.9
standin /tmp/cat/Vellacore_Installer/standin 9.9.9
kw up list-all --source http://127.0.0.1:8088/products.inf3
cp /tmp/standin.argv $out/argv
stat -c %a $cache/*_9.9.9 >$out/mode
cat $cache/*_9.9.9.md5sum >$out/sum
md5sum /tmp/cat/Vellacore_Installer/standin | cut -d' ' -f1 | tr -d '\n' >$out/expected
# A digest that does not match: nothing runs.
rm -rf $cache /tmp/standin.argv
echo 0123456789abcdef0123456789abcdef >/tmp/cat/Vellacore_Installer/standin.md5sum
kw bad list-all --source http://127.0.0.1:8088/products.inf3
[ -e /tmp/standin.argv ] && touch $out/bad-ran
# Self-upgrade switched off: only logged, the run goes on.
kw off --show-all-releases --disable-self-upgrade --source http://127.0.0.1:8088/products.inf3
keep_log
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;
  EXPECT_EQ(scene.rc("up"), 0) << scene.out("up") << scene.err("up");
  EXPECT_EQ(scene.out("up"), "standin-ran\n");
  const std::string argv = scene.file("argv");
  EXPECT_EQ(argv.find("/var/cache/vellacore_installer/"), 0u) << argv;
  EXPECT_NE(argv.find("_9.9.9\nlist-all\n--source\nhttp://127.0.0.1:8088/products.inf3\n"), std::string::npos)
      << argv;
  // Mode 500 means the cached copy is readable and executable by its owner only.
  EXPECT_EQ(scene.file("mode"), "500\n");
  EXPECT_EQ(scene.file("sum"), scene.file("expected"));
  // The cached digest matches the served file's md5 and has exactly 32 hex characters, because tr
  // strips the newline.
  EXPECT_EQ(scene.file("sum").size(), 32u);

  EXPECT_EQ(scene.rc("bad"), 1);
  const std::string bad = scene.out("bad");
  EXPECT_NE(bad.find("\nERROR: "), std::string::npos) << bad;
  EXPECT_NE(bad.find(text("err_mk5check").substr(0, 20)), std::string::npos) << bad;
  EXPECT_NE(bad.find((formatMessage("err_unable_to_satisfy_version") % "9.9.9").str()), std::string::npos) << bad;
  EXPECT_FALSE(std::filesystem::exists(scene.dir.file("bad-ran")));

  EXPECT_EQ(scene.rc("off"), 0) << scene.out("off");
  EXPECT_NE(scene.out("off").find("demo-1.1"), std::string::npos) << scene.out("off");
  // With self-upgrade disabled, the demand is only logged, and the listing still includes
  // demo-1.1.
  EXPECT_NE(scene.file("log").find("but won't upgrade self due --disable-self-upgrade"), std::string::npos);
}

TEST_F(SelfUpgradeRun, AtStartUpTheNewestCachedVersionWins) {
  Scene scene(std::string(kStandIn) + R"SH(
mkdir -p -m 0700 $cache
# Newer than this program (3.18.12), compared as versions, not as texts.
standin $cache/${name}_3.18.13 3.18.13
standin $cache/${name}_3.18.20 3.18.20
kw newest --version $os --debug
head -n1 /tmp/standin.argv >$out/newest
rm -f /tmp/standin.argv
# Group-writable cache: ignored.
chmod 0775 $cache
kw unsafe --version $os
[ -e /tmp/standin.argv ] && touch $out/unsafe-ran
chmod 0700 $cache
# Switched off: the cache is not looked at.
kw disabled --version $os --disable-self-upgrade
[ -e /tmp/standin.argv ] && touch $out/disabled-ran
# A copy started from the cache looks no further.
cp "$KW" $cache/${name}_9.0.0
$cache/${name}_9.0.0 --version $os >$out/fromcache.out 2>/dev/null; echo $? >$out/fromcache.rc
[ -e /tmp/standin.argv ] && touch $out/fromcache-ran
# A checksum that does not match: the file stays and is not run.
rm -f $cache/${name}_9.0.0 $cache/${name}_3.18.13*
echo 0123456789abcdef0123456789abcdef >$cache/${name}_3.18.20.md5sum
kw badsum --version $os
[ -e /tmp/standin.argv ] && touch $out/badsum-ran
[ -e $cache/${name}_3.18.20 ] && touch $out/badsum-kept
# An older version whose text sorts after this program's: not run, not touched.
rm -f $cache/*
standin $cache/${name}_3.18.9 3.18.9
kw older --version $os
[ -e /tmp/standin.argv ] && touch $out/older-ran
ls $cache >$out/older.left
# A cached version not newer than this program: deleted, this one runs on.
rm -f $cache/*
standin $cache/${name}_$($KW --print-version-of-this-binary) $($KW --print-version-of-this-binary)
kw equal --version $os
ls $cache >$out/left
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;
  EXPECT_EQ(scene.out("newest"), "standin-ran\n");
  EXPECT_EQ(scene.file("newest"), "/var/cache/vellacore_installer/vellacore_installer_CentOS_7_x86_64_3.18.20\n");
  // Each of these runs fell back to this program, which prints its own 3.18.12 version banner.
  for (const char* row : {"unsafe", "disabled", "badsum", "older", "equal"}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(scene.rc(row), 0);
    EXPECT_NE(scene.out(row).find(" 3.18.12 (built on "), std::string::npos) << scene.out(row);
  }
  EXPECT_FALSE(std::filesystem::exists(scene.dir.file("older-ran")));
  // 3.18.9 is older than 3.18.12 as a version, though its text sorts after it. It is neither run
  // nor removed, and both its files remain.
  EXPECT_EQ(scene.file("older.left"),
            "vellacore_installer_CentOS_7_x86_64_3.18.9\nvellacore_installer_CentOS_7_x86_64_3.18.9.md5sum\n");
  EXPECT_FALSE(std::filesystem::exists(scene.dir.file("unsafe-ran")));
  EXPECT_FALSE(std::filesystem::exists(scene.dir.file("disabled-ran")));
  EXPECT_EQ(scene.file("fromcache.rc"), "0\n");
  EXPECT_NE(scene.file("fromcache.out").find(" (built on "), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(scene.dir.file("fromcache-ran")));
  EXPECT_FALSE(std::filesystem::exists(scene.dir.file("badsum-ran")));
  // A digest mismatch leaves the cached file in place but does not run it.
  EXPECT_TRUE(std::filesystem::exists(scene.dir.file("badsum-kept")));
  // A cached copy at this program's own version is deleted. Only its .md5sum file is left.
  EXPECT_EQ(scene.file("left"), std::string("vellacore_installer_CentOS_7_x86_64_") + buildVersion() + ".md5sum\n");
}

// The cached copy is run as root: it and its checksum file count only as
// plain files of root's that nobody else may write, or the checksum, coming
// from the same hands, proves nothing.
TEST_F(SelfUpgradeRun, ACachedCopyThatOthersCouldChangeIsNotRun) {
  Scene scene(std::string(kStandIn) + R"SH(
mkdir -p -m 0700 $cache
bin=$cache/${name}_9.0.1
try() {  # try NAME: runs the program, notes whether the cached copy ran
  rm -f /tmp/standin.argv
  kw $1 --version $os
  [ -e /tmp/standin.argv ] && touch $out/$1-ran
  rm -f $cache/* && standin $bin 9.0.1
}
standin $bin 9.0.1
chown 65534 $bin; try binowner
chmod 0775 $bin; try bingroup
chmod 0757 $bin; try binother
chown 65534 $bin.md5sum; try sumowner
chmod 0666 $bin.md5sum; try sumother
mv $bin /tmp/real && ln -s /tmp/real $bin; try binlink
try trusted
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;
  // Every altered copy is skipped, so this build's own version banner appears and no -ran marker
  // exists.
  for (const char* row : {"binowner", "bingroup", "binother", "sumowner", "sumother", "binlink"}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(scene.rc(row), 0);
    EXPECT_NE(scene.out(row).find(std::string(buildVersion()) + " (built on "), std::string::npos) << scene.out(row);
    EXPECT_FALSE(std::filesystem::exists(scene.dir.file(std::string(row) + "-ran")));
  }
  // The unaltered copy runs, which shows the skips above came from the changes and not from the
  // cache layout.
  EXPECT_EQ(scene.out("trusted"), "standin-ran\n");
  EXPECT_TRUE(std::filesystem::exists(scene.dir.file("trusted-ran")));
}

// The demanded version already in the cache with the right checksum, but no
// longer root's own: it is fetched again, and what runs is root's copy.
TEST_F(SelfUpgradeRun, ADemandedCopyOfAnotherOwnerIsFetchedAgain) {
  // The first run caches 9.9.9. Handing both cached files to another uid makes the second run
  // fetch them again rather than trust them.
  Scene scene(std::string(kStandIn) + R"SH(
serve_demanding 9.9.9
standin /tmp/cat/Vellacore_Installer/standin 9.9.9
kw first list-all --source http://127.0.0.1:8088/products.inf3
chown 65534 $cache/*_9.9.9 $cache/*_9.9.9.md5sum
kw again list-all --source http://127.0.0.1:8088/products.inf3
stat -c %U $cache/*_9.9.9 $cache/*_9.9.9.md5sum >$out/owners
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;
  EXPECT_EQ(scene.out("first"), "standin-ran\n");
  EXPECT_EQ(scene.out("again"), "standin-ran\n") << scene.err("again");
  // After the refetch, both the binary and its checksum file belong to root again.
  EXPECT_EQ(scene.file("owners"), "root\nroot\n");
}

}  // namespace
