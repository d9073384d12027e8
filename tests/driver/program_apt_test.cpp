// The command-line run on the Debian road in the throwaway root: which
// queries configure APT (and put it back), and the installation of the
// sample catalogue's Debian build with real apt and dpkg.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "ProgramInRoot.h"
#include "foundation/MessageFormat.h"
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

class ProgramApt : public program_test::SceneTest {};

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

// A query or a dry run registers no architecture with dpkg and adds no key to
// APT's trusted keys: its apt commands read i386 and trust the product's key
// for the run only; an installation registers and adds them.
TEST_F(ProgramApt, QueriesAndDryRunsLeaveTheArchitecturesAndKeysAlone) {
  Scene scene(std::string(kAptRecorder) + R"SH(
dpkg --remove-architecture i386 2>/dev/null
rm -f /etc/apt/trusted.gpg.d/50tn_kitwright_*
state() { dpkg --print-foreign-architectures >$out/$1.archs; ls -A /etc/apt/trusted.gpg.d >$out/$1.keys; }
state before
kw_apt components list demo-1.1 --components $src
state components
kw_apt dry install korvu --dry-run $src
state dry
kw_apt install install korvu $src
state install
ls -A /tmp >$out/tmp.list
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;
  EXPECT_EQ(scene.file("before.archs"), "");
  for (const char* run : {"components", "dry"}) {
    SCOPED_TRACE(run);
    const std::string name(run);
    EXPECT_EQ(scene.rc(name), 0) << scene.out(name) << scene.err(name);
    EXPECT_EQ(scene.file(name + ".archs"), "");
    EXPECT_EQ(scene.file(name + ".keys"), scene.file("before.keys"));
    EXPECT_EQ(scene.err(name).find("Registering i386 architecture support"), std::string::npos) << scene.err(name);
    // Every apt command of the run read the native architecture and i386,
    // and the product's repositories were read signed.
    std::istringstream calls(scene.file(name + ".calls"));
    int commands = 0;
    for (std::string line; std::getline(calls, line);) {
      if (line.rfind("apt-get ", 0) != 0 && line.rfind("apt-cache ", 0) != 0) continue;
      ++commands;
      EXPECT_NE(line.find("-o APT::Architectures::=amd64 -o APT::Architectures::=i386 "), std::string::npos) << line;
    }
    EXPECT_GE(commands, 3) << scene.file(name + ".calls");
    for (const char* complaint : {"NO_PUBKEY", "is not signed", "W: "})
      EXPECT_EQ(scene.err(name).find(complaint), std::string::npos) << scene.err(name);
  }
  EXPECT_NE(scene.out("components").find("base              [install]"), std::string::npos) << scene.out("components");
  EXPECT_NE(scene.out("dry").find("korvu-demo-base"), std::string::npos) << scene.out("dry");
  EXPECT_EQ(scene.rc("install"), 0) << scene.out("install") << scene.err("install");
  EXPECT_EQ(scene.file("install.archs"), "i386\n");
  EXPECT_NE(scene.file("install.keys"), scene.file("before.keys"));
  EXPECT_EQ(scene.file("install.calls").find("APT::Architectures"), std::string::npos) << scene.file("install.calls");
  EXPECT_EQ(scene.file("tmp.list").find("kitwright_keys"), std::string::npos) << scene.file("tmp.list");
}

// A run killed (SIGKILL) while its APT list and login file are in place
// leaves them; the next run that takes the installer lock, even one that
// only lists the catalogue, removes them first.  The product key stays.
TEST_F(ProgramApt, TheNextRunRemovesWhatAKilledRunLeft) {
  Scene scene(R"SH(
rm -rf /tmp/cat && cp -r "$SAMPLE" /tmp/cat
sed -i 's|<action sequence="prep" exec-cmd="[^"]*"|<action sequence="prep" exec-cmd="echo $$ >/tmp/asleep; exec sleep 60"|' \
  /tmp/cat/demo-*/deb12.inf3
(cd /tmp/cat && exec python3 -m http.server 8095 --bind 127.0.0.1 >/dev/null 2>&1) &
for i in $(seq 100); do (echo >/dev/tcp/127.0.0.1/8095) 2>/dev/null && break; sleep 0.05; done
ls /etc/apt/sources.list.d >$out/before
"$KW" install korvu --source http://alice:pw@127.0.0.1:8095/ >$out/killed.out 2>$out/killed.err &
pid=$!
for i in $(seq 600); do [ -s /tmp/asleep ] && break; sleep 0.1; done
kill -9 $pid
wait $pid; echo $? >$out/killed.rc
kill "$(cat /tmp/asleep)"
ls /etc/apt/sources.list.d /etc/apt/auth.conf.d >$out/left
ls /etc/apt/trusted.gpg.d | grep -c '^50tn_kitwright_.*\.asc$' >$out/keys.left
kw listall list-all --source /tmp/cat/
ls /etc/apt/sources.list.d >$out/after
ls /etc/apt/auth.conf.d >$out/after.logins
ls /etc/apt/trusted.gpg.d | grep -c '^50tn_kitwright_.*\.asc$' >$out/keys.after
keep_log
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;
  EXPECT_EQ(scene.file("killed.rc"), "137\n") << scene.file("killed.err");
  const std::string left = scene.file("left");
  EXPECT_NE(left.find("50tn_kitwright.list\n"), std::string::npos) << left << scene.file("killed.err");
  EXPECT_NE(left.find("50tn_kitwright.conf\n"), std::string::npos) << left;
  EXPECT_EQ(scene.rc("listall"), 0) << scene.out("listall") << scene.err("listall");
  EXPECT_EQ(scene.file("after"), scene.file("before"));
  EXPECT_EQ(scene.file("after.logins").find("kitwright"), std::string::npos) << scene.file("after.logins");
  EXPECT_EQ(scene.file("keys.left"), "1\n");
  EXPECT_EQ(scene.file("keys.after"), "1\n");
  EXPECT_NE(scene.file("log").find("Removed /etc/apt/sources.list.d/50tn_kitwright.list left by an earlier run"),
            std::string::npos);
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

// The source as a file URL of this server, in each spelling, from the command
// line and from the settings file: the catalogue is read from the directory
// and APT reads the product repository from it.  A file URL of another host
// (the source, the settings file's SOURCE=, an additional source) is refused
// at once, before any download and without touching APT.
TEST_F(ProgramApt, FileUrlsOfThisServerAndOfOtherHosts) {
  Scene scene(std::string(kAptRecorder) + R"SH(
cat=${SAMPLE%/}
kw_apt short list-all --source "file:$cat/"
kw_apt empty list-all --source "file://$cat/"
kw_apt named list-all --source "FILE://localhost$cat/products.inf3"
echo "SOURCE=file://localhost$cat/" >/root/.kitwrightrc
kw_apt rc list-all
rm /root/.kitwrightrc
kw_apt install install korvu --source "file:$cat/"
dpkg-query -W -f='${Status}' korvu-demo-base >$out/dpkg 2>&1
start=$SECONDS
kw_apt host list-all --source "file://mirror.example$cat/"
echo "SOURCE=file://mirror.example$cat/" >/root/.kitwrightrc
kw_apt rchost list-all
rm /root/.kitwrightrc
kw_apt addhost --select-product-id korvu --select-release-id demo-1.1 --show-components --source "$cat/" \
  --add-source "repomd,10,file://mirror.example/srv/repo/"
echo $((SECONDS - start)) >$out/seconds
keep_log
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;
  for (const char* run : {"short", "empty", "named", "rc"}) {
    SCOPED_TRACE(run);
    EXPECT_EQ(scene.rc(run), 0) << scene.out(run) << scene.err(run);
    EXPECT_NE(scene.out(run).find("demo-1.1"), std::string::npos) << scene.out(run);
  }
  EXPECT_EQ(scene.rc("install"), 0) << scene.out("install") << scene.err("install");
  EXPECT_EQ(scene.file("dpkg"), "install ok installed");
  EXPECT_NE(scene.file("install.calls").find("50tn_kitwright.list"), std::string::npos);
  EXPECT_NE(scene.file("log").find("add line 'deb file://"), std::string::npos);
  const std::string refusal = Messages::getMessage("err_source_file_host");
  for (const char* run : {"host", "rchost", "addhost"}) {
    SCOPED_TRACE(run);
    const std::string out = scene.out(run);
    EXPECT_EQ(scene.rc(run), 1) << out << scene.err(run);
    EXPECT_NE(out.find(refusal.substr(0, refusal.find('%'))), std::string::npos) << out;
    EXPECT_NE(out.find("'mirror.example'"), std::string::npos) << out;
    EXPECT_EQ(scene.file(std::string(run) + ".calls"), "");
  }
  EXPECT_NE(scene.out("rchost").find(Messages::getMessage("err_rc_syntax")), std::string::npos);
  EXPECT_NE(scene.out("addhost").find("repomd,10,file://mirror.example/srv/repo/"), std::string::npos);
  // No download was tried (the retries alone take 25 s).
  EXPECT_LT(std::stoi(scene.file("seconds")), 15) << scene.file("seconds");
}

// A name that the release does not know stops the run before the package
// manager is touched: no architecture registered, no key imported, no index
// refreshed, no apt command run.
TEST_F(ProgramApt, RefusedNamesChangeNothing) {
  Scene scene(std::string(kAptRecorder) + R"SH(
dpkg --remove-architecture i386 2>/dev/null
state() {
  { dpkg --print-foreign-architectures; ls /etc/apt/trusted.gpg.d; ls -l --time-style=+%s /var/lib/apt/lists; } \
    >$out/$1.state
}
state before
kw_apt with install korvu demo-1.1 --preset Typical --with nosuch $src
kw_apt without install korvu demo-1.1 --preset Typical --without nosuch $src
kw_apt components install korvu demo-1.1 --components base,nosuch $src
kw_apt options install korvu demo-1.1 --components base --options nosuch=1 $src
kw_apt preset install korvu demo-1.1 --preset NoSuch $src
state refused
kw_apt install install korvu demo-1.1 --components base $src
state installed
kw_apt remove remove korvu --components nosuch $src
state removed
dpkg-query -W -f='${Status}' korvu-demo-base >$out/dpkg 2>&1
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;
  const std::pair<const char*, const char*> refused[] = {{"with", "nosuch"},    {"without", "nosuch"},
                                                         {"components", "nosuch"}, {"options", "nosuch"},
                                                         {"preset", "NoSuch"},   {"remove", "nosuch"}};
  for (const auto& [run, name] : refused) {
    SCOPED_TRACE(run);
    const std::string out = scene.out(run);
    EXPECT_EQ(scene.rc(run), 1) << out << scene.err(run);
    const std::string intro = (formatMessage("err_opt_unknown_names") % "demo-1.1" % name % "").str();
    EXPECT_NE(out.find("ERROR: " + intro.substr(0, intro.find('\n'))), std::string::npos) << out;
    EXPECT_EQ(scene.file(std::string(run) + ".calls"), "");
    EXPECT_EQ(scene.err(run).find("Registering i386 architecture support"), std::string::npos) << scene.err(run);
  }
  EXPECT_EQ(scene.file("refused.state"), scene.file("before.state"));
  EXPECT_EQ(scene.rc("install"), 0) << scene.out("install") << scene.err("install");
  EXPECT_NE(scene.file("installed.state"), scene.file("before.state"));
  EXPECT_EQ(scene.file("removed.state"), scene.file("installed.state"));
  EXPECT_EQ(scene.file("dpkg"), "install ok installed");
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
