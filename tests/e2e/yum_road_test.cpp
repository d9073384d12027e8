// The yum road through the program's command line: a CentOS 8 server (the
// operating-system overrides) whose yum is the stand-in over the root's dnf
// (tests/sysconf/yumstandin), with an empty system repository of its own.
// The program points yum at the product repository for the run, resolves
// with its helper's "-s" and installs with its "-p".
#include <gtest/gtest.h>

#include <string>

#include "E2eScene.h"

namespace {

using e2e::E2eScene;
using e2e::kSample;
using e2e::rpmQa;
using e2e::xpath;

const std::string kOs = " --override-os-vendor CentOS --override-os-version 8";
const std::string kC8 = " --source " + kSample + kOs;
// The same catalogue over HTTP, with user information in the source.
const std::string kHttp = " --source http://kw:YumHttpSecret6@127.0.0.1:8093/" + kOs;

// yum in the root, an enabled (empty) system repository outside /tmp, and
// what the run must leave as it was.
const std::string kYumRoot = "sh " + std::string(KW_SOURCE_DIR) + "/tests/sysconf/yumstandin/setup-root.sh || exit 97\n"
                             "mkdir -p /srv/system-repo && createrepo_c -q /srv/system-repo\n"
                             "printf '[base]\\nname=base\\nbaseurl=file:///srv/system-repo\\nenabled=1\\ngpgcheck=0\\n'"
                             " >/etc/yum.repos.d/base.repo\n"
                             "ls /etc/yum.repos.d >$out/before.repos\n";

std::string keep(const std::string& name) {
  return rpmQa(name) + "ls /etc/yum.repos.d >$out/" + name + ".repos\n";
}

class YumRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!e2e::canRun()) GTEST_SKIP() << "needs root for the throwaway root";
  }
};

TEST_F(YumRoad, InstallUpgradeAndRemoveThroughTheHelper) {
  E2eScene s(kYumRoot + "kw install install korvu demo-1.0" + kC8 + " --proxy-user e2e --proxy-password YumSecret7\n" +
             keep("install") + "cat /var/lib/korvu-demo/markers >$out/markers 2>/dev/null\n" +
             e2e::serve(kSample, 8093) + "kw upgrade upgrade korvu demo-1.1" + kHttp + "\n" + keep("upgrade") +
             "kw dry remove korvu --components extras --dry-run --xml" + kC8 + "\n" +
             "kw remove remove korvu --components extras" + kC8 + "\n" + keep("remove"));
  const std::vector<std::string> runs{"install", "upgrade", "dry", "remove"};
  ASSERT_EQ(s.status, 0) << s.story(runs);

  // The helper resolved (its "+ NAME" lines) and performed; the packages are
  // in the rpm database and the run's repository file is gone again.
  EXPECT_EQ(s.rc("install"), 0) << s.story(runs);
  EXPECT_EQ(s.file("install.qa"), "korvu-demo-base-1.0.0\nkorvu-demo-extras-1.0.0\nkorvu-demo-lib-1.0.0\n");
  EXPECT_EQ(s.file("install.repos"), s.file("before.repos"));
  EXPECT_EQ(s.file("before.repos"), "base.repo\n");
  const std::vector<std::string> order{"+ korvu-demo-base", "+ korvu-demo-extras", "+ korvu-demo-lib",
                                       "Installing packages", "Installing: korvu-demo-lib-1.0.0-1.noarch",
                                       "Installing patches...", "The changes were applied successfully."};
  EXPECT_EQ(s.stages("install", order), order) << s.story({"install"});
  EXPECT_EQ(s.file("markers"), "prep demo-1.0\npost demo-1.0\npatch 1\n");
  const std::string log = s.file("program.log");
  // The release's repository and the add-on's that suits it are enabled.
  const std::string helper = "Run: /usr/local/zoq/bin/yum_install -e 'demo-1.0-dist' -e 'demo-addon-1.0-dist' ";
  EXPECT_NE(log.find(helper + "-s -l '/var/log/korvu/install/kitwright3.log' -i 'korvu-demo-base.noarch' "),
            std::string::npos)
      << log;
  EXPECT_NE(log.find(helper + "-p "), std::string::npos) << log;
  EXPECT_NE(log.find("processTransaction event: 40 (Running transaction)"), std::string::npos) << log;
  EXPECT_EQ(log.find("YumSecret7"), std::string::npos) << "the proxy password reached the log";

  // The upgrade, over HTTP: yum replaces the release's packages in one
  // transaction; the source's password stays out of the log.
  EXPECT_EQ(s.rc("upgrade"), 0) << s.story(runs);
  EXPECT_EQ(s.file("upgrade.qa"), "korvu-demo-base-1.1.0\nkorvu-demo-extras-1.1.0\nkorvu-demo-lib-1.1.0\n");
  EXPECT_EQ(s.file("upgrade.repos"), s.file("before.repos"));
  EXPECT_NE(log.find("Run: /usr/local/zoq/bin/yum_install -e 'demo-1.1-dist' -e 'demo-addon-1.0-dist' -p "),
            std::string::npos)
      << log;
  EXPECT_EQ(log.find("YumHttpSecret6"), std::string::npos) << log;
  const std::string times = s.file("times.xml");
  EXPECT_EQ(xpath(times, "string(//action[release/@mode=\"upgrade\"]/release/@new_version)"), "demo-1.1") << times;

  // The removal, first as a dry run in XML, then for real.
  EXPECT_EQ(s.rc("dry"), 0) << s.story(runs);
  const std::string dry = s.out("dry");
  ASSERT_TRUE(e2e::wellFormed(dry)) << dry;
  EXPECT_EQ(xpath(dry, "string(//system_packages/package[@action=\"remove\"]/@name)"), "korvu-demo-extras") << dry;
  EXPECT_EQ(s.rc("remove"), 0) << s.story(runs);
  EXPECT_EQ(s.file("remove.qa"), "korvu-demo-base-1.1.0\nkorvu-demo-lib-1.1.0\n");
  EXPECT_EQ(s.file("remove.repos"), s.file("before.repos"));
  s.expectCleanEnd(runs);
}

// A catalogue in a directory whose name holds a blank, a "#" and "%"
// (once before two hexadecimal digits): the repository file gives yum the
// path escaped in its "file:" address, which yum decodes exactly once.
TEST_F(YumRoad, ACatalogueInADirectoryWithABlank) {
  E2eScene s(kYumRoot + "cp -r \"$SAMPLE\" '/srv/my cat #1 %41%'\n"
             "kw blank install korvu demo-1.0 --source '/srv/my cat #1 %41%/'" + kOs + "\n" + keep("blank"));
  ASSERT_EQ(s.status, 0) << s.story({"blank"});
  EXPECT_EQ(s.rc("blank"), 0) << s.story({"blank"});
  EXPECT_EQ(s.file("blank.qa"), "korvu-demo-base-1.0.0\nkorvu-demo-extras-1.0.0\nkorvu-demo-lib-1.0.0\n");
  EXPECT_EQ(s.file("blank.repos"), s.file("before.repos"));
  s.expectCleanEnd({"blank"});
}

// The helper script's directory may be written by another account (nobody
// here), which puts a link to a file of root's at the helper's name before
// the run.  The run writes its helper in a file of its own that takes the
// name: the link is replaced, never followed, and root's file keeps its
// owner, mode and content.
TEST_F(YumRoad, HelperScriptReplacesALinkAtItsNameWithoutFollowingIt) {
  E2eScene s(kYumRoot +
             "echo 'root secret' >/etc/kwv_victim && chmod 600 /etc/kwv_victim\n"
             "mkdir -p /usr/local/zoq/bin && chown nobody:nogroup /usr/local/zoq/bin\n"
             "setpriv --reuid=nobody --regid=nogroup --clear-groups ln -s /etc/kwv_victim /usr/local/zoq/bin/yum_install\n"
             "kw dry install korvu demo-1.0 --dry-run" + kC8 + "\n"
             "stat -c '%U %a' /etc/kwv_victim >$out/victim && head -c 100 /etc/kwv_victim >>$out/victim\n"
             "stat -c '%U %a %F' /usr/local/zoq/bin/yum_install >$out/helper\n"
             "head -n 1 /usr/local/zoq/bin/yum_install >>$out/helper\n");
  ASSERT_EQ(s.status, 0) << s.story({"dry"});
  EXPECT_EQ(s.rc("dry"), 0) << s.story({"dry"});
  EXPECT_EQ(s.file("victim"), "root 600\nroot secret\n");
  EXPECT_EQ(s.file("helper").rfind("root 700 regular file\n#!", 0), 0u) << s.file("helper");
}

}  // namespace
