// The names in /tmp that a yum-style source's packed metadata was once
// unpacked into, "/tmp/kitwright_tmp_primary" and "/tmp/kitwright_tmp_filelist",
// taken first by another account (nobody): whatever stands there, the run of
// the program reads both documents of the source and installs, and what was
// planted stays as it was.  The documents are unpacked in memory.

#include <gtest/gtest.h>

#include <string>

#include "ProgramInRoot.h"

namespace {

using program_test::Scene;

class RepodataTmpNames : public program_test::SceneTest {};

TEST_F(RepodataTmpNames, WhatAnotherAccountPlantsThereNeitherStopsNorSteersTheRun) {
  Scene scene(std::string("gen=") + program_test::kBin + "/kw-make-repodata\n" + R"SH(
rpm --initdb
os="--override-os-vendor CentOS --override-os-version 7.4 --override-os-arch x86_64"
install="--select-product-id korvu --select-release-id demo-1.0 --install-component base --source $SAMPLE $os"
$gen --packages 20 /srv/repo >/dev/null || exit 98
(cd /srv && exec python3 -m http.server --bind 127.0.0.1 8097 >/dev/null 2>&1) &
for i in $(seq 100); do (echo >/dev/tcp/127.0.0.1/8097) 2>/dev/null && break; sleep 0.05; done
echo 'root only' >/root/target && chmod 600 /root/target
as_nobody() { setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"; }
# plant KIND NAME: what nobody puts at NAME.
plant() {
  case $1 in
    dir) as_nobody mkdir $2 && as_nobody sh -c "echo planted >$2/entry" ;;
    file) as_nobody sh -c "echo '<metadata><package/></metadata>' >$2" ;;
    link) as_nobody ln -s /root/target $2 ;;
    fifo) as_nobody mkfifo $2 ;;
  esac
}
# What stands at NAME: its type, owner and content.
seen() { stat -c '%F %U' $1; if [ -d $1 ]; then ls -A $1; cat $1/entry; elif [ -f $1 ]; then cat $1; fi; }
for kind in dir file link fifo; do
  for name in /tmp/kitwright_tmp_primary /tmp/kitwright_tmp_filelist; do plant $kind $name; seen $name; done >"$out/$kind.before"
  timeout -s KILL 120 "$KW" $install --add-source repodata,10,http://127.0.0.1:8097/repo/ \
    >"$out/$kind.out" 2>"$out/$kind.err"
  echo $? >"$out/$kind.rc"
  for name in /tmp/kitwright_tmp_primary /tmp/kitwright_tmp_filelist; do seen $name; done >"$out/$kind.after"
  cat /root/target >>"$out/$kind.after"
  ls /tmp | grep kitwright_tmp >"$out/$kind.tmp"
  rm -rf /tmp/kitwright_tmp_primary /tmp/kitwright_tmp_filelist
  rpm -e --nodeps $(rpm -qa) >/dev/null 2>&1
done
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;
  for (const std::string kind : {"dir", "file", "link", "fifo"}) {
    SCOPED_TRACE(kind);
    const std::string out = scene.out(kind) + scene.err(kind);
    EXPECT_EQ(scene.rc(kind), 0) << out;
    // Both documents were read, and the component installed.
    EXPECT_NE(out.find("Downloading file repodata/primary.xml.gz: 100% was finished."), std::string::npos) << out;
    EXPECT_NE(out.find("Downloading file repodata/filelists.xml.gz: 100% was finished."), std::string::npos) << out;
    EXPECT_NE(out.find("The changes were applied successfully."), std::string::npos) << out;
    const std::string before = scene.file(kind + ".before");
    EXPECT_NE(before.find("nobody"), std::string::npos) << before;
    EXPECT_EQ(scene.file(kind + ".after"), before + "root only\n");
    EXPECT_EQ(scene.file(kind + ".tmp"), "kitwright_tmp_filelist\nkitwright_tmp_primary\n") << "nothing else";
  }
}

}  // namespace
