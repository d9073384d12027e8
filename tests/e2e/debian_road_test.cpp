// The Debian road through the program's command line: the throwaway root is
// this machine's Debian 12 as it stands, apt and dpkg install the sample
// catalogue's signed repositories, from a local directory and over HTTP.
#include <gtest/gtest.h>

#include <string>

#include "E2eScene.h"

namespace {

using e2e::E2eScene;
using e2e::kSample;
using e2e::xpath;

class DebianRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!e2e::canRun()) GTEST_SKIP() << "needs root for the throwaway root";
  }
};

// What the runs leave behind: the product packages dpkg knows, the markers
// of the actions and the patch, APT's list directory and the sample key.
std::string keep(const std::string& name) {
  return "dpkg-query -W -f '${db:Status-Abbrev}${Package} ${Version}\\n' 'korvu-*' 2>/dev/null | grep '^ii' | "
         "sed 's/^ii *//' >$out/" + name + ".dpkg\n"
         "cat /var/lib/korvu-demo/markers >$out/" + name + ".markers 2>/dev/null\n"
         "ls /etc/apt/sources.list.d >$out/" + name + ".lists\n";
}
const char* const kBefore = "ls /etc/apt/sources.list.d >$out/before.lists\n";
const char* const kKey = "apt-key list 2>/dev/null | grep -c 'Korvu demo signing key' >$out/key.count\n";

TEST_F(DebianRoad, InstallFromTheLocalCatalogueThenList) {
  E2eScene s(std::string(kBefore) + "kw install install korvu demo-1.0 --source " + kSample + "\n" + keep("install") +
             kKey + "cat /var/lib/korvu-demo/patched-version >$out/patched 2>/dev/null\n" +
             "kw list list demo-1.0 --components --xml --source " + kSample + "\n");
  const std::vector<std::string> runs{"install", "list"};
  ASSERT_EQ(s.status, 0) << s.story(runs);

  EXPECT_EQ(s.rc("install"), 0) << s.story(runs);
  EXPECT_EQ(s.file("install.dpkg"), "korvu-demo-base 1.0.0\nkorvu-demo-extras 1.0.0\nkorvu-demo-lib 1.0.0\n");
  // The examination passed, the actions ran around the packages, and the
  // patch of demo-1.0 came once, after them, with its post-patch action.
  EXPECT_EQ(s.file("install.markers"), "prep demo-1.0\npost demo-1.0\npatch 1\n");
  EXPECT_EQ(s.file("patched"), "1\n");
  // APT's list of the run is gone again; the signing key stays.
  EXPECT_EQ(s.file("install.lists"), s.file("before.lists"));
  EXPECT_EQ(s.file("key.count"), "1\n");
  const std::vector<std::string> order{"Checking for installed packages",
                                       "Synchronizing the Debian APT package index files",
                                       "Detecting installed product components.",
                                       "Checking whether the package dependencies are resolved.",
                                       "Installing packages",
                                       "Setting up korvu-demo-lib (1.0.0)",
                                       "Setting up korvu-demo-base (1.0.0)",
                                       "Installing patches...",
                                       "Patches were installed successfully.",
                                       "The changes were applied successfully."};
  EXPECT_EQ(s.stages("install", order), order) << s.story({"install"});
  const std::string times = s.file("times.xml");
  EXPECT_EQ(xpath(times, "string(//action[1]/release/@mode)"), "install") << times;
  EXPECT_EQ(xpath(times, "string(//action[1]/release/@new_version)"), "demo-1.0") << times;

  // The listing shows the installed components up to date, the patch applied.
  EXPECT_EQ(s.rc("list"), 0) << s.story(runs);
  const std::string list = s.out("list");
  ASSERT_TRUE(e2e::wellFormed(list)) << list;
  for (const char* c : {"base", "extras"})
    EXPECT_EQ(xpath(list, std::string("string(//component[@id=\"") + c + "\"]/@action)"), "up2date") << c << list;
  EXPECT_EQ(xpath(list, "string(//component[@id=\"docs\"]/@action)"), "install") << list;
  s.expectCleanEnd(runs);
}

TEST_F(DebianRoad, OverHttpThenUpgrade) {
  const std::string source = " --source http://127.0.0.1:8090/";
  E2eScene s(std::string(kBefore) + e2e::serve(kSample, 8090) + "kw install install korvu demo-1.0" + source + "\n" +
             keep("install") + "kw upgrade upgrade korvu demo-1.1" + source + "\n" + keep("upgrade"));
  const std::vector<std::string> runs{"install", "upgrade"};
  ASSERT_EQ(s.status, 0) << s.story(runs);

  EXPECT_EQ(s.rc("install"), 0) << s.story(runs);
  EXPECT_EQ(s.file("install.dpkg"), "korvu-demo-base 1.0.0\nkorvu-demo-extras 1.0.0\nkorvu-demo-lib 1.0.0\n");
  EXPECT_EQ(s.file("install.lists"), s.file("before.lists"));

  // The upgrade moves to 1.1.0 without applying demo-1.0's patch again.
  EXPECT_EQ(s.rc("upgrade"), 0) << s.story(runs);
  EXPECT_EQ(s.file("upgrade.dpkg"), "korvu-demo-base 1.1.0\nkorvu-demo-extras 1.1.0\nkorvu-demo-lib 1.1.0\n");
  EXPECT_EQ(s.file("upgrade.markers"), "prep demo-1.0\npost demo-1.0\npatch 1\nprep demo-1.1\npost demo-1.1\n");
  EXPECT_EQ(s.file("upgrade.lists"), s.file("before.lists"));
  const std::string times = s.file("times.xml");
  EXPECT_EQ(xpath(times, "string(//action[release/@mode=\"upgrade\"]/release/@version)"), "demo-1.0") << times;
  EXPECT_EQ(xpath(times, "string(//action[release/@mode=\"upgrade\"]/release/@new_version)"), "demo-1.1") << times;
  s.expectCleanEnd(runs);
}

TEST_F(DebianRoad, UpdateWithNothingNewChangesNothing) {
  E2eScene s(std::string(kBefore) + "kw install install korvu demo-1.1 --source " + kSample + "\n" + keep("install") +
             "kw update update --source " + kSample + "\n" + keep("update"));
  const std::vector<std::string> runs{"install", "update"};
  ASSERT_EQ(s.status, 0) << s.story(runs);
  EXPECT_EQ(s.rc("install"), 0) << s.story(runs);
  EXPECT_EQ(s.file("install.dpkg"), "korvu-demo-base 1.1.0\nkorvu-demo-extras 1.1.0\nkorvu-demo-lib 1.1.0\n");
  EXPECT_EQ(s.rc("update"), 0) << s.story(runs);
  EXPECT_EQ(s.file("update.dpkg"), s.file("install.dpkg"));
  EXPECT_EQ(s.file("update.markers"), s.file("install.markers"));
  EXPECT_EQ(s.file("update.lists"), s.file("before.lists"));
  s.expectCleanEnd(runs);
}

}  // namespace
