// The command-line run on the Debian road in the throwaway root: which
// queries configure APT (and put it back), and the installation of the
// sample catalogue's Debian build with real apt and dpkg.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ProgramInRoot.h"
#include "messages/Messages.h"

namespace {

using program_test::Scene;

// apt-get and apt-cache stand-ins that record each call with the list files
// present at that moment, then run the real tools.
const char* const kAptRecorder = R"SH(
mkdir -p /tmp/bin
for tool in apt-get apt-cache; do
  printf '#!/bin/sh\necho "%s $*" >>/tmp/apt.calls\nls /etc/apt/sources.list.d >>/tmp/apt.calls\nexec /usr/bin/%s "$@"\n' \
    $tool $tool >/tmp/bin/$tool
  chmod +x /tmp/bin/$tool
done
export PATH=/tmp/bin:$PATH
src="--source $SAMPLE"
# kw_apt NAME ARGS: the run, the APT calls it made, the list files it left.
kw_apt() {
  local n=$1; shift
  rm -f /tmp/apt.calls
  kw $n "$@"
  cp /tmp/apt.calls $out/$n.calls 2>/dev/null || : >$out/$n.calls
  ls /etc/apt/sources.list.d >$out/$n.left
}
)SH";

class ProgramApt : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!program_test::canRunScenes()) GTEST_SKIP() << "the throwaway root needs root";
  }
};

TEST_F(ProgramApt, QueriesConfigureAptOnlyWhenTheyNeedItAndPutItBack) {
  Scene scene(std::string(kAptRecorder) + R"SH(
ls /etc/apt/sources.list.d >$out/before
kw_apt q2 list-all $src
kw_apt q3 --show-os-list --select-product-id korvu --select-release-id demo-1.1 $src
kw_apt q5 list $src
kw_apt q6 --show-installation-types --select-product-id korvu --select-release-latest $src
kw_apt q7 list demo-1.1 --components $src
kw_apt q8 install korvu --dry-run $src
dpkg -s korvu-demo-base >/dev/null 2>&1 && touch $out/installed-by-query || true
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;
  for (const char* q : {"q2", "q3", "q5", "q6"}) {
    SCOPED_TRACE(q);
    EXPECT_EQ(scene.rc(q), 0) << scene.out(q) << scene.err(q);
    EXPECT_EQ(scene.file(std::string(q) + ".calls"), "");
    EXPECT_EQ(scene.file(std::string(q) + ".left"), scene.file("before"));
  }
  EXPECT_FALSE(std::filesystem::exists(scene.dir.file("installed-by-query")));
  for (const char* q : {"q7", "q8"}) {
    SCOPED_TRACE(q);
    EXPECT_EQ(scene.rc(q), 0) << scene.out(q) << scene.err(q);
    EXPECT_NE(scene.file(std::string(q) + ".calls").find("50tn_kitwright.list"), std::string::npos)
        << scene.file(std::string(q) + ".calls");
    EXPECT_EQ(scene.file(std::string(q) + ".left"), scene.file("before"));
  }
  EXPECT_NE(scene.out("q7").find("base"), std::string::npos) << scene.out("q7");
  EXPECT_NE(scene.out("q8").find("korvu-demo-base"), std::string::npos) << scene.out("q8");

}

// The sample's Debian build installed with real apt and dpkg; once the
// product is installed the releases report configures APT too.
TEST_F(ProgramApt, InstallTheDebianBuild) {
  Scene scene(std::string(kAptRecorder) + R"SH(
ls /etc/apt/sources.list.d >$out/before
kw_apt install install korvu $src
dpkg -s korvu-demo-base >$out/dpkg 2>&1
grep -c '<action ' /var/log/korvu/install/kw_action_time.xml >$out/actions
kw_apt q4 list korvu $src
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;
  EXPECT_EQ(scene.rc("install"), 0) << scene.out("install") << scene.err("install");
  const std::string install = scene.out("install");
  ASSERT_GE(install.size(), 2u);
  EXPECT_EQ(install.substr(install.size() - 2), "\n\n") << install;
  EXPECT_NE(scene.err("install").find(Messages::getMessage("install_ok")), std::string::npos);
  EXPECT_NE(scene.file("dpkg").find("Status: install ok installed"), std::string::npos) << scene.file("dpkg");
  EXPECT_EQ(scene.file("actions"), "1\n");
  EXPECT_EQ(scene.rc("q4"), 0) << scene.out("q4");
  EXPECT_NE(scene.out("q4").find("(currently installed)"), std::string::npos) << scene.out("q4");
  for (const char* run : {"install", "q4"}) {
    SCOPED_TRACE(run);
    EXPECT_NE(scene.file(std::string(run) + ".calls").find("50tn_kitwright.list"), std::string::npos);
    EXPECT_EQ(scene.file(std::string(run) + ".left"), scene.file("before"));
  }
}

// A run stopped by SIGTERM or SIGINT while its APT list is in place (here
// during the build's "prep" step) puts the list back before it ends, and
// answers with the cancel error.
TEST_F(ProgramApt, TerminationSignalsPutTheListBack) {
  Scene scene(R"SH(
rm -rf /tmp/cat && cp -r "$SAMPLE" /tmp/cat
sed -i 's|<action sequence="prep" exec-cmd="[^"]*"|<action sequence="prep" exec-cmd="touch /tmp/asleep; sleep 60"|' \
  /tmp/cat/demo-*/deb12.inf3
ls /etc/apt/sources.list.d >$out/before
for sig in TERM INT; do
  rm -f /tmp/asleep
  "$KW" install korvu --source /tmp/cat/ >$out/$sig.out 2>$out/$sig.err &
  pid=$!
  for i in $(seq 600); do [ -e /tmp/asleep ] && break; sleep 0.1; done
  ls /etc/apt/sources.list.d >$out/$sig.during
  kill -$sig $pid
  wait $pid; echo $? >$out/$sig.rc
  ls /etc/apt/sources.list.d >$out/$sig.after
done
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;
  for (const char* sig : {"TERM", "INT"}) {
    SCOPED_TRACE(sig);
    const std::string name(sig);
    EXPECT_NE(scene.file(name + ".during").find("50tn_kitwright.list"), std::string::npos)
        << scene.file(name + ".during") << scene.file(name + ".err");
    EXPECT_EQ(scene.file(name + ".after"), scene.file("before"));
    EXPECT_EQ(scene.file(name + ".rc"), "1\n") << scene.file(name + ".out");
    EXPECT_NE(scene.file(name + ".out").find(Messages::getMessage("user_canceled")), std::string::npos)
        << scene.file(name + ".out");
  }
}

}  // namespace
