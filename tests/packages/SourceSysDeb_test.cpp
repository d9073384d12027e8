// The installed deb system: this machine's dpkg database against dpkg-query,
// and a fixture database for held, removed and half-configured packages.
#include "packages/SourceSysDeb.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <set>

#include "../foundation/LogCapture.h"
#include "SourceFixtures.h"
#include "foundation/CommandOutput.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "packages/Repository.h"

namespace {

// Builds one "name version arch" string per package so that two package lists compare as sets,
// ignoring order. For example, the fixture's first record gives "plain 1:2.3-4 amd64".
std::set<std::string> listed(const Repository& repository) {
  std::set<std::string> out;
  for (Package* p : repository.getPackages())
    out.insert(std::string(p->getName()) + " " + p->getVersion()->toString() + " " + p->getArch());
  return out;
}

TEST(SourceSysDeb, ListsExactlyWhatDpkgQueryShowsInstalledOnThisMachine) {
  REQUIRE_ISOLATED();
  // With DPKG_ADMINDIR cleared, both dpkg-query and the source read this machine's own database
  // rather than a fixture left behind by an earlier test.
  unsetenv("DPKG_ADMINDIR");
  std::set<std::string> expected;
  for (const std::string& line :
       getCommandOutput("dpkg-query -W -f '${db:Status-Abbrev}|${Package} ${Version} ${Architecture}\\n'", "")) {
    // The text before the first '|' is the status abbreviation. For example, "ii |foo 1.0 amd64"
    // gives abbrev "ii " and the set entry "foo 1.0 amd64". Any 'R' (reinstall required) flag
    // excludes the line.
    std::string abbrev = line.substr(0, line.find('|'));
    // Wanted (install or hold) and configured (installed, or waiting only for triggers).
    if (abbrev.size() >= 2 && (abbrev[0] == 'i' || abbrev[0] == 'h') &&
        (abbrev[1] == 'i' || abbrev[1] == 'W' || abbrev[1] == 't') && abbrev.find('R') == std::string::npos)
      expected.insert(line.substr(line.find('|') + 1));
  }
  // Guards against an empty or nearly empty dpkg-query result, which would make the equality below
  // pass without showing anything.
  ASSERT_GT(expected.size(), 10u);
  Repository repository;
  SourceSysDeb source(&repository);
  source.getFull();
  EXPECT_EQ(listed(repository), expected);
  // Every package this source lists must be typed TYPE_SYSTEM, not only some of them.
  for (Package* p : repository.getPackages()) EXPECT_EQ(p->getType(), Package::TYPE_SYSTEM);
  // The expected value is cut at its first dash, so the direct query must return the version
  // without its revision. For example, "1:2.3-4" would become "1:2.3".
  EXPECT_EQ(source.getPkgVersionFromSystemDirectly("dpkg"),
            getCommandOutputLine("dpkg-query -W -f '${Version}' dpkg | cut -d- -f1", ""));
}

class FixtureDatabase : public ::testing::Test {
 protected:
  // Builds a private admin directory holding a status file with seven records, one per dpkg state,
  // and empty info and updates directories beside it.
  void SetUp() override {
    REQUIRE_ISOLATED();
    std::string admin = dir / "admin";
    srcfix::sh("mkdir -p " + srcfix::q(admin + "/info") + " " + srcfix::q(admin + "/updates"));
    std::ofstream(admin + "/status") << R"(Package: plain
Status: install ok installed
Architecture: amd64
Version: 1:2.3-4
Provides: virt-a, virt-b (= 1.0)
Maintainer: m <m@example.com>
Description: x

Package: held
Status: hold ok installed
Architecture: all
Version: 5.0-1
Maintainer: m <m@example.com>
Description: x

Package: removed
Status: deinstall ok config-files
Architecture: all
Version: 1.0-1
Maintainer: m <m@example.com>
Description: x

Package: half
Status: install ok half-configured
Architecture: all
Version: 0.9
Maintainer: m <m@example.com>
Description: x

Package: unpacked
Status: install ok unpacked
Architecture: all
Version: 0.8
Maintainer: m <m@example.com>
Description: x

Package: triggered
Status: install ok triggers-pending
Architecture: all
Version: 2.0
Maintainer: m <m@example.com>
Triggers-Pending: /usr/share/x
Description: x

Package: purged
Status: purge ok not-installed
Architecture: all
Maintainer: m <m@example.com>
Description: x
)";
    // Pointing DPKG_ADMINDIR at the fixture redirects every dpkg-query run in the test. TearDown
    // clears it so later tests see the real database again.
    setenv("DPKG_ADMINDIR", admin.c_str(), 1);
  }
  void TearDown() override { unsetenv("DPKG_ADMINDIR"); }
  // The directory is a member so the admin files live until TearDown has run.
  TempDir dir;
};

// A package that a failed run left half-configured or unpacked is broken, not
// installed: the next run must install it again instead of taking it as done.
TEST_F(FixtureDatabase, HeldPackagesCountAsInstalledRemovedAndUnconfiguredOnesDoNot) {
  Repository repository;
  SourceSysDeb source(&repository);
  source.getBrief();
  // Only three of the seven records count: plain and held (installed) and triggered
  // (triggers-pending). The removed, half-configured, unpacked and purged records are left out.
  EXPECT_EQ(listed(repository),
            (std::set<std::string>{"plain 1:2.3-4 amd64", "held 5.0-1 all", "triggered 2.0 all"}));
  Package* plain = nullptr;
  for (Package* p : repository.getPackages())
    if (std::string(p->getName()) == "plain") plain = p;
  ASSERT_TRUE(plain);
  std::set<std::string> provides;
  // Provides are printed to text and gathered in a set. The check then needs only that "virt-a"
  // appears, whatever the order or any other entries.
  for (const auto& d : plain->getProvides()) {
    std::ostringstream t;
    d->print(t);
    provides.insert(t.str());
  }
  EXPECT_TRUE(provides.count("virt-a")) << ::testing::PrintToString(provides);

  struct Case {
    const char* name;
    const char* version;
  } cases[] = {{"plain", "1:2.3"}, {"held", "5.0"},  {"removed", ""}, {"half", ""},
               {"unpacked", ""},    {"purged", ""}, {"unknown", ""}};
  // Versions lose their revision: plain's "1:2.3-4" gives "1:2.3" and held's "5.0-1" gives "5.0".
  // Each record that does not count as installed, and a name absent from the database, gives an
  // empty string.
  for (const Case& c : cases) EXPECT_EQ(source.getPkgVersionFromSystemDirectly(c.name), c.version) << c.name;

  LogCapture log;
  std::string marker = dir / "marker";
  // Each name carries a command separator, a command substitution or backquotes. Each query must
  // return empty, and the marker file must never appear.
  for (std::string name : {"x; touch " + marker, "$(touch " + marker + ")", "`touch " + marker + "`"})
    EXPECT_EQ(source.getPkgVersionFromSystemDirectly(name), "");
  EXPECT_FALSE(std::ifstream(marker).good());
  // At least one of the failed lookups must have logged the not-installed message.
  EXPECT_NE(log.text().find("not installed in system"), std::string::npos);
}

TEST_F(FixtureDatabase, FailingListGivesTheDebErrorAndIsTriedAgain) {
  Repository repository;
  SourceSysDeb source(&repository);
  // A dpkg-query whose output is not package cache text.
  std::string bin = dir / "bin";
  srcfix::sh("mkdir -p " + srcfix::q(bin));
  std::ofstream(bin + "/dpkg-query") << "#!/bin/sh\nprintf 's:install ok installed\\nF:x_installed.deb\\nbroken line\\nX:\\n'\n";
  chmod((bin + "/dpkg-query").c_str(), 0755);
  const std::string path = std::getenv("PATH");
  // Putting bin first on PATH makes the script above answer in place of the real dpkg-query.
  setenv("PATH", (bin + ":" + path).c_str(), 1);
  try {
    source.getBrief();
    // Reaching this line means getBrief returned normally, which counts as a failure.
    FAIL() << "no error";
  } catch (const error& e) {
    // Checks that the error text contains the catalogue message for err_deb_info_brief, not merely
    // that some error was thrown.
    EXPECT_NE(e.text().find(Messages::getMessage("err_deb_info_brief")), std::string::npos) << e.text();
  }
  setenv("PATH", path.c_str(), 1);
  // The same source object is asked again once PATH is restored. Getting the three installed
  // fixture packages shows the failed call did not mark the list as already read.
  source.getBrief();
  EXPECT_EQ(repository.getPackages().size(), 3u);
}

}  // namespace

KW_ISOLATED_TEST_MAIN(test_support::Isolation::full());
