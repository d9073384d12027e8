// The up2date road from outside: the program installs the sample catalogue's
// el4 build ("Typical") in the throwaway root as a registered RedHat el4
// server (operating-system overrides), through the up2date stand-in.  The
// recorded calls of up2date-nox are the exact command lines, up2date's
// source list is back as it was afterwards, and without the registration or
// with up2date not allowed the run takes the rpm road instead.  Removed
// components go through rpm, never to up2date-nox by the removers' names.
#include <gtest/gtest.h>

#include <string>

#include "E2eScene.h"

namespace {

using e2e::E2eScene;

const std::string kStandIn = std::string(KW_SOURCE_DIR) + "/tests/sysconf/up2date";

// An empty rpm database and the stand-in, registered or not, with up2date's
// own source list.
std::string freshStandIn(bool registered) {
  return "mount -t tmpfs none /root/.rpmdb && rpm --initdb\n"
         "rm -rf /etc/sysconfig/rhn /var/lib/up2date-standin /root/.kitwrightrc\n" +
         kStandIn + "/install.sh / networkconfig" + (registered ? " registered" : "") + "\n" +
         "printf 'up2date default\\n' > /etc/sysconfig/rhn/sources\n";
}

// Installs the stand-in (registered or not), runs the installation as NAME
// (with further OPTIONS) and keeps what it left in files named after the run.
std::string installRun(const std::string& name, bool registered, const std::string& extra = "",
                       const std::string& source = "$SAMPLE", const std::string& options = "") {
  return freshStandIn(registered) + extra +
         "kw " + name +
         " --source " + source + " --select-product-id korvu --select-release-id demo-1.1 --installation-type Typical"
         " --override-os-vendor RedHat --override-os-version el4 --no-daemon" + options + "\n"
         "rpm -qa --qf '%{NAME}-%{VERSION}\\n' 2>/dev/null | sort > $out/" + name + ".qa\n"
         "cp /var/lib/up2date-standin/calls $out/" + name + ".calls 2>/dev/null\n"
         "cp /etc/sysconfig/rhn/sources $out/" + name + ".sources\n"
         "ls /etc/sysconfig/rhn > $out/" + name + ".rhn\n"
         "cp /etc/sysconfig/rhn/up2date $out/" + name + ".up2date\n"
         "keep_log " + name + ".log\n"
         "rpm -qa 2>/dev/null | xargs -r rpm -e --nodeps 2>/dev/null; umount /root/.rpmdb\n";
}

class Up2dateRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "needs root for the throwaway root";
  }
};

TEST_F(Up2dateRoad, TypicalThroughUp2dateAndTheRpmRoadOtherwise) {
  E2eScene scene(installRun("up2date", true, "", "$SAMPLE", " --proxy-user u2 --proxy-password Up2dateSecret4") + installRun("unregistered", false) +
              installRun("notallowed", true, "echo ALLOW_TO_USE_UP2DATE=no > /root/.kitwrightrc\n"));
  const std::vector<std::string> runs{"up2date", "unregistered", "notallowed"};
  ASSERT_EQ(scene.status, 0) << scene.story(runs);

  // Registered: up2date-nox installs by name (the channel's newest version).
  EXPECT_EQ(scene.rc("up2date"), 0) << scene.err("up2date") << scene.out("up2date");
  EXPECT_EQ(scene.file("up2date.calls"), "[\"--nosig\", \"korvu-demo-base\", \"korvu-demo-lib\", \"korvu-demo-extras\"]\n");
  EXPECT_EQ(scene.file("up2date.qa"), "korvu-demo-base-1.1.0\nkorvu-demo-extras-1.1.0\nkorvu-demo-lib-1.1.0\n");
  EXPECT_EQ(scene.file("up2date.sources"), "up2date default\n");
  EXPECT_EQ(scene.file("up2date.rhn"), "sources\nsystemid\nup2date\n");
  // The sample's build needs 10M under /opt: the disk-space page says so in megabytes.
  EXPECT_NE(scene.out("up2date").find("/opt: 10.00 Mb."), std::string::npos) << scene.out("up2date");
  EXPECT_NE(scene.file("up2date.up2date").find("pkgSkipList=kernel*;dummy-selinux-*;\n"), std::string::npos);
  const std::string log = scene.file("up2date.log");
  EXPECT_NE(log.find("Notice: seems up2date is configured and ready to use."), std::string::npos) << log;
  EXPECT_NE(log.find("add line 'dir demo-1.1-dist-rpms " + program_test::kSample + "rpm/demo-1.1/' to up2date's sources"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("Run: up2date-nox --nosig 'korvu-demo-base' 'korvu-demo-lib' 'korvu-demo-extras' \n"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("Notice: turn 'noReplaceConfig' option off"), std::string::npos) << log;

  // Not registered, or up2date not allowed: rpm installs the release's own packages.
  for (const std::string run : {"unregistered", "notallowed"}) {
    EXPECT_EQ(scene.rc(run), 0) << run << scene.err(run);
    EXPECT_EQ(scene.file(run + ".calls"), "") << run;
    EXPECT_EQ(scene.file(run + ".qa"), "korvu-demo-base-1.1.0\nkorvu-demo-extras-1.1.0\nkorvu-demo-lib-1.1.0\n") << run;
    EXPECT_EQ(scene.file(run + ".sources"), "up2date default\n") << run;
  }
  EXPECT_NE(scene.file("unregistered.log").find("Notice: seems up2date is not configured: absent /etc/sysconfig/rhn/systemid"),
            std::string::npos);
  EXPECT_EQ(scene.file("program.log").find("Up2dateSecret4"), std::string::npos) << "the proxy password reached the log";
  scene.expectCleanEnd(runs);
}

TEST_F(Up2dateRoad, CatalogueOverHttpGivesYumChannels) {
  // The sample catalogue served inside the root: the channel is a "yum"
  // line and the stand-in installs with dnf from the served repository data.
  const std::string serve =
      "python3 -m http.server 8088 --bind 127.0.0.1 --directory $SAMPLE > /dev/null 2>&1 &\n"
      "for i in $(seq 100); do python3 -c 'import socket; socket.create_connection((\"127.0.0.1\", 8088))' "
      "2>/dev/null && break; sleep 0.1; done\n";
  E2eScene scene(serve + installRun("http", true, "", "http://u2:ChannelSecret5@127.0.0.1:8088/", " --enable-xml-output"));
  ASSERT_EQ(scene.status, 0) << scene.story({"http"});
  EXPECT_EQ(scene.rc("http"), 0) << scene.story({"http"});
  const std::string document = scene.out("http");
  ASSERT_TRUE(e2e::wellFormed(document)) << document;
  EXPECT_EQ(e2e::xpath(document, "string(/kitwright/@status)"), "ok") << document;
  EXPECT_EQ(scene.file("http.calls"), "[\"--nosig\", \"korvu-demo-base\", \"korvu-demo-lib\", \"korvu-demo-extras\"]\n");
  EXPECT_EQ(scene.file("http.qa"), "korvu-demo-base-1.1.0\nkorvu-demo-extras-1.1.0\nkorvu-demo-lib-1.1.0\n");
  EXPECT_EQ(scene.file("http.sources"), "up2date default\n");
  // The channel keeps the source's user information; the log shows it masked.
  EXPECT_NE(scene.file("http.log").find("add line 'yum demo-1.1-dist-rpms http://***@127.0.0.1:8088/rpm/demo-1.1/' to up2date's sources"),
            std::string::npos)
      << scene.file("http.log");
  EXPECT_EQ(scene.file("program.log").find("ChannelSecret5"), std::string::npos) << scene.file("program.log");
  scene.expectCleanEnd({"http"});
}

TEST_F(Up2dateRoad, ACatalogueInADirectoryWithABlank) {
  // up2date splits its channel lines at blanks: the directory is a "yum"
  // channel of its escaped "file:" URL.
  E2eScene scene(
      installRun("blank", true, "cp -r \"$SAMPLE\" '/srv/my cat #1 %41%'\n", "'/srv/my cat #1 %41%/'"));
  ASSERT_EQ(scene.status, 0) << scene.story({"blank"});
  EXPECT_EQ(scene.rc("blank"), 0) << scene.story({"blank"});
  EXPECT_EQ(scene.file("blank.calls"),
            "[\"--nosig\", \"korvu-demo-base\", \"korvu-demo-lib\", \"korvu-demo-extras\"]\n");
  EXPECT_EQ(scene.file("blank.qa"), "korvu-demo-base-1.1.0\nkorvu-demo-extras-1.1.0\nkorvu-demo-lib-1.1.0\n");
  EXPECT_EQ(scene.file("blank.sources"), "up2date default\n");
  const std::string channel = "yum demo-1.1-dist-rpms file:///srv/my%20cat%20%231%20%2541%25/rpm/demo-1.1/";
  EXPECT_NE(scene.file("blank.log").find("add line '" + channel + "' to up2date's sources"), std::string::npos)
      << scene.file("blank.log");
  scene.expectCleanEnd({"blank"});
}

TEST_F(Up2dateRoad, RemovedComponentsGoThroughRpmNotUp2date) {
  // No channel has the program's removers: a component removed on the
  // up2date road has its package erased with rpm, before up2date-nox gets
  // the packages to install; a run that only removes does not call up2date-nox.
  const std::string os = " --source $SAMPLE --override-os-vendor RedHat --override-os-version el4";
  E2eScene scene(freshStandIn(true) +
                 "kw install install korvu demo-1.1 --components base,extras" + os + "\n" +
                 e2e::rpmQa("install") +
                 "rm -f /var/lib/up2date-standin/calls\n"
                 "kw swap --select-product-id korvu --select-release-current --install-component docs"
                 " --remove-component extras --no-daemon" + os + "\n" + e2e::rpmQa("swap") +
                 "mv /var/lib/up2date-standin/calls $out/swap.calls 2>/dev/null\n"
                 "keep_log swap.log\n"
                 "kw remove remove korvu --components docs" + os + "\n" + e2e::rpmQa("remove") +
                 "cp /var/lib/up2date-standin/calls $out/remove.calls 2>/dev/null\n"
                 "rpm -qa 2>/dev/null | xargs -r rpm -e --nodeps 2>/dev/null; umount /root/.rpmdb\n");
  const std::vector<std::string> runs{"install", "swap", "remove"};
  ASSERT_EQ(scene.status, 0) << scene.story(runs);
  ASSERT_EQ(scene.rc("install"), 0) << scene.story(runs);
  ASSERT_EQ(scene.file("install.qa"), "korvu-demo-base-1.1.0\nkorvu-demo-extras-1.1.0\nkorvu-demo-lib-1.1.0\n");

  EXPECT_EQ(scene.rc("swap"), 0) << scene.story(runs);
  EXPECT_EQ(scene.file("swap.qa"), "korvu-demo-base-1.1.0\nkorvu-demo-docs-1.1.0\nkorvu-demo-lib-1.1.0\n");
  EXPECT_EQ(scene.file("swap.calls"), "[\"--nosig\", \"korvu-demo-docs\"]\n");
  const std::string log = scene.file("swap.log");
  const size_t erase = log.find("Run: rpm -e --allmatches 'korvu-demo-extras'");
  EXPECT_NE(erase, std::string::npos) << log;
  EXPECT_LT(erase, log.find("Run: up2date-nox --nosig 'korvu-demo-docs' \n")) << log;

  EXPECT_EQ(scene.rc("remove"), 0) << scene.story(runs);
  EXPECT_EQ(scene.file("remove.qa"), "korvu-demo-base-1.1.0\nkorvu-demo-lib-1.1.0\n");
  EXPECT_EQ(scene.file("remove.calls"), "");
  scene.expectCleanEnd(runs);
}

TEST_F(Up2dateRoad, ExtensionPackagesRunTheirActionsAroundTheExtensionTool) {
  // A build description whose extension catalogue template carries action
  // sequences: the extension package of a selected component goes to the
  // extension tool (never to up2date-nox), then its "install" sequence runs
  // in its working directory; removing the package runs its "remove"
  // sequence before the tool uninstalls it.
  const std::string os = " --source /srv/cat/ --override-os-vendor RedHat --override-os-version el4";
  const std::string ext = std::string(e2e::kExtensionTool) + R"SH(
mkdir -p /srv/ext-home
rm -rf /srv/cat && cp -r "$SAMPLE" /srv/cat
python3 - /srv/cat/rpm/demo-1.1-el4.inf3 <<'PY'
import sys
path = sys.argv[1]
text = open(path).read()
component = ('  <component name="seo" description="">\n'
             '    <keypackages><keypackage name="ext-seo"/></keypackages>\n  </component>\n')
catalogue = ('  <ext_catalog url="http://127.0.0.1:8089/feed.json">\n'
             '    <package name="template" file="" version="0" release="0" arch="noarch">\n'
             '      <actions sequence="install" displayname="Setting up [EXT_DISPLAY_NAME]">\n'
             '        <execute program="/bin/sh" working-dir="/srv/ext-home"'
             ' command-line="-c \'echo install [EXT_CODE] in $PWD &gt;&gt; /var/lib/ext-actions\'"/>\n'
             '      </actions>\n'
             '      <actions sequence="remove">\n'
             '        <execute program="/bin/sh" command-line="-c \'echo remove [EXT_CODE] &gt;&gt; /var/lib/ext-actions\'"/>\n'
             '      </actions>\n'
             '    </package>\n  </ext_catalog>\n')
text = text.replace('  <installation_types>', component + '  <installation_types>', 1)
text = text.replace('</build>', catalogue + '</build>', 1)
open(path, 'w').write(text)
PY
)SH";
  E2eScene scene(freshStandIn(true) + ext + e2e::serve("/srv/feed", 8089) +
                 "kw install install korvu demo-1.1 --components base,seo" + os + "\n" + e2e::rpmQa("install") +
                 "cp /var/lib/ext-calls $out/install.ext 2>/dev/null\n"
                 "cp /var/lib/ext-actions $out/install.actions 2>/dev/null\n"
                 "mv /var/lib/up2date-standin/calls $out/install.calls 2>/dev/null\n"
                 "rm -f /var/lib/ext-calls\n"
                 "kw remove --select-product-id korvu --select-release-current --remove-package ext-seo --no-daemon" +
                 os + "\n"
                 "cp /var/lib/ext-calls $out/remove.ext 2>/dev/null\n"
                 "cp /var/lib/ext-actions $out/remove.actions 2>/dev/null\n"
                 "cp /var/lib/up2date-standin/calls $out/remove.calls 2>/dev/null\n"
                 "rpm -qa 2>/dev/null | xargs -r rpm -e --nodeps 2>/dev/null; umount /root/.rpmdb\n");
  const std::vector<std::string> runs{"install", "remove"};
  ASSERT_EQ(scene.status, 0) << scene.story(runs);

  EXPECT_EQ(scene.rc("install"), 0) << scene.story(runs);
  EXPECT_EQ(scene.file("install.qa"), "korvu-demo-base-1.1.0\nkorvu-demo-lib-1.1.0\n");
  EXPECT_EQ(scene.file("install.calls"), "[\"--nosig\", \"korvu-demo-base\", \"korvu-demo-lib\"]\n");
  EXPECT_EQ(scene.file("install.ext"), "--get-xml-info seo\n--upgrade-url http://dl/seo.zip\n");
  EXPECT_EQ(scene.file("install.actions"), "install seo in /srv/ext-home\n");
  EXPECT_NE(scene.err("install").find("Setting up SEO toolkit"), std::string::npos) << scene.story(runs);

  EXPECT_EQ(scene.rc("remove"), 0) << scene.story(runs);
  EXPECT_EQ(scene.file("remove.ext"), "--get-xml-info seo\n--uninstall seo\n");
  EXPECT_EQ(scene.file("remove.actions"), "install seo in /srv/ext-home\nremove seo\n");
  EXPECT_EQ(scene.file("remove.calls"), "");
  scene.expectCleanEnd(runs);
}

}  // namespace
