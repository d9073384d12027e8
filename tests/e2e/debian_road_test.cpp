// The Debian road through the program's command line: the throwaway root is
// this machine's Debian 12 as it stands, apt and dpkg install the sample
// catalogue's signed repositories, from a local directory and over HTTP.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "E2eScene.h"
#include "support/PrivateNamespace.h"

namespace {

using e2e::E2eScene;
using e2e::kSample;
using e2e::kTimed;
using e2e::xpath;

class DebianRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!e2e::canRun()) GTEST_SKIP() << "needs root for the throwaway root";
  }
};

// What the runs leave behind: the product packages dpkg knows, the markers
// of the actions and the patch, APT's list directory and its trusted keys
// (the keyring of apt-key and the key files).
std::string keep(const std::string& name) {
  return "dpkg-query -W -f '${db:Status-Abbrev}${Package} ${Version}\\n' 'korvu-*' 2>/dev/null | grep '^ii' | "
         "sed 's/^ii *//' >$out/" + name + ".dpkg\n"
         "cat /var/lib/korvu-demo/markers >$out/" + name + ".markers 2>/dev/null\n"
         "ls /etc/apt/sources.list.d >$out/" + name + ".lists\n"
         "{ ls -A /etc/apt/trusted.gpg.d; sha256sum /etc/apt/trusted.gpg 2>&1; } >$out/" + name + ".keys\n";
}
const char* const kBefore =
    "ls /etc/apt/sources.list.d >$out/before.lists\n"
    "{ ls -A /etc/apt/trusted.gpg.d; sha256sum /etc/apt/trusted.gpg 2>&1; } >$out/before.keys\n";

// Credentials the runs are given: they must never reach the log.
const std::string kSecret = "E2eSecret9";
const std::string kProxy = " --proxy-host 127.0.0.1 --proxy-port 9 --proxy-user e2e --proxy-password " + kSecret;
const std::string kLocal = std::string(" --source ") + kSample;

// APT's trusted keys after a run: those before it and the one key file of
// the sample's products, which stays after the run.
void expectTheProductKeyKept(const std::string& before, const std::string& after) {
  std::istringstream in(after);
  std::string others;
  int product = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("50tn_kitwright_", 0) == 0 && line.size() > 4 && line.compare(line.size() - 4, 4, ".asc") == 0)
      ++product;
    else
      others += line + "\n";
  }
  EXPECT_EQ(product, 1) << after;
  EXPECT_EQ(others, before) << after;
}

void expectNoSecretInTheLog(const E2eScene& s) {
  const std::string log = s.file("program.log");
  EXPECT_FALSE(log.empty()) << "no log kept";
  EXPECT_EQ(log.find(kSecret), std::string::npos) << "a password reached the log";
}

// What a run leaves in dpkg for one package: "ii", "iF", "rc"... or "" when
// dpkg no longer knows it.
std::string dpkgState(const std::string& name, const std::string& package) {
  return "dpkg-query -W -f '${db:Status-Abbrev}' " + package + " 2>/dev/null | tr -d ' ' >$out/" + name + "\n";
}

TEST_F(DebianRoad, InstallFromTheLocalCatalogueThenList) {
  E2eScene s(std::string(kTimed) + kBefore + "kwt install install korvu demo-1.0 --source " + kSample + kProxy + "\n" +
             keep("install") +
             "cat /var/lib/korvu-demo/patched-version >$out/patched 2>/dev/null\n" +
             "kw list list demo-1.0 --components --xml --source " + kSample + "\n");
  const std::vector<std::string> runs{"install", "list"};
  ASSERT_EQ(s.status, 0) << s.story(runs);

  EXPECT_EQ(s.rc("install"), 0) << s.story(runs);
  EXPECT_EQ(s.file("install.dpkg"), "korvu-demo-base 1.0.0\nkorvu-demo-extras 1.0.0\nkorvu-demo-lib 1.0.0\n");
  // The examination passed, the actions ran around the packages, and the
  // patch of demo-1.0 came once, after them, with its post-patch action.
  EXPECT_EQ(s.file("install.markers"), "prep demo-1.0\npost demo-1.0\npatch 1\n");
  EXPECT_EQ(s.file("patched"), "1\n");
  // APT's list of the run is gone again; the signing key of the product's
  // repositories (which were read: the packages came) stays among APT's keys.
  EXPECT_EQ(s.file("install.lists"), s.file("before.lists"));
  expectTheProductKeyKept(s.file("before.keys"), s.file("install.keys"));
  // The patch's command shows whole on its progress line, "%" and all.
  EXPECT_NE(s.err("install").find("\nExecuting     (1 of 2) mkdir -p /var/lib/korvu-demo && echo patch 1 >> "
                                  "/var/lib/korvu-demo/markers && date +%F > /var/lib/korvu-demo/patched-on\n"),
            std::string::npos)
      << s.story({"install"});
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
  // The stage lines came while the run went on, not all at its end ...
  const double synchronizing = s.cameAt("install", order[1]);
  const double applied = s.cameAt("install", order.back());
  EXPECT_GE(synchronizing, 0) << s.file("install.times");
  EXPECT_GT(applied - synchronizing, 0.2) << s.file("install.times");
  // ... and standard output holds only the result: the disk-space page.
  const std::string result = s.out("install");
  EXPECT_EQ(result.rfind("The following amount of disk space is required in directories:\n", 0), 0u) << result;
  for (const auto& line : order) EXPECT_EQ(result.find(line), std::string::npos) << line << "\n" << result;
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
  expectNoSecretInTheLog(s);
  s.expectCleanEnd(runs);
}

// The add-on comes from its own signed repository, with the Typical
// components or added later, from the local catalogue and over HTTP.
TEST_F(DebianRoad, AddOnFromItsOwnRepository) {
  const std::string served = " --source http://127.0.0.1:8093/";
  E2eScene s(std::string(kBefore) + e2e::serve(kSample, 8093) +
             "kw typical install korvu demo-1.1 --preset Typical --with addon" + kLocal + "\n" + keep("typical") +
             "kw remove remove korvu --components addon" + kLocal + "\n" + keep("remove") +
             "kw add add korvu --components addon" + served + "\n" + keep("add") +
             "cat /opt/korvu-demo/addon/VERSION >$out/addon.version 2>/dev/null\n");
  const std::vector<std::string> runs{"typical", "remove", "add"};
  ASSERT_EQ(s.status, 0) << s.story(runs);

  EXPECT_EQ(s.rc("typical"), 0) << s.story(runs);
  EXPECT_EQ(s.file("typical.dpkg"),
            "korvu-demo-addon 1.0.0\nkorvu-demo-base 1.1.0\nkorvu-demo-extras 1.1.0\nkorvu-demo-lib 1.1.0\n");
  EXPECT_EQ(s.rc("remove"), 0) << s.story(runs);
  EXPECT_EQ(s.file("remove.dpkg"), "korvu-demo-base 1.1.0\nkorvu-demo-extras 1.1.0\nkorvu-demo-lib 1.1.0\n");
  EXPECT_EQ(s.rc("add"), 0) << s.story(runs);
  EXPECT_EQ(s.file("add.dpkg"), s.file("typical.dpkg"));
  EXPECT_EQ(s.file("addon.version"), "korvu-demo-addon 1.0.0\n");
  for (const std::string& run : runs) {
    EXPECT_EQ(s.file(run + ".lists"), s.file("before.lists")) << run;
    SCOPED_TRACE(run);
    expectTheProductKeyKept(s.file("before.keys"), s.file(run + ".keys"));
  }
  s.expectCleanEnd(runs);
}

// The listing of the settings names each by what `--options NAME=VALUE`
// takes, and an installation takes the setting by that name.
// The product's signing key stays after the run: a later build that checks
// signatures but carries no key of its own (here demo-1.1 and the add-on
// without theirs) is read with the key the product installed.
TEST_F(DebianRoad, AKeyTheProductInstalledServesABuildWithoutOne) {
  E2eScene s(std::string(kBefore) + "kw install install korvu demo-1.0" + kLocal + "\n" + keep("install") +
             "rm -rf /srv/cat && cp -r \"$SAMPLE\" /srv/cat\n"
             "perl -0pi -e 's|\\s*<gpg_public_key>.*?</gpg_public_key>||s' /srv/cat/demo-1.1/deb12.inf3 "
             "/srv/cat/addon/deb12.inf3\n"
             "grep -c gpg_public_key /srv/cat/demo-1.1/deb12.inf3 /srv/cat/addon/deb12.inf3 >$out/keys.left\n"
             "kw upgrade upgrade korvu demo-1.1 --source /srv/cat/\n" + keep("upgrade"));
  const std::vector<std::string> runs{"install", "upgrade"};
  ASSERT_EQ(s.status, 0) << s.story(runs);
  ASSERT_EQ(s.file("keys.left"), "/srv/cat/demo-1.1/deb12.inf3:0\n/srv/cat/addon/deb12.inf3:0\n");
  EXPECT_EQ(s.rc("install"), 0) << s.story(runs);
  expectTheProductKeyKept(s.file("before.keys"), s.file("install.keys"));
  EXPECT_EQ(s.rc("upgrade"), 0) << s.story(runs);
  EXPECT_EQ(s.file("upgrade.dpkg"), "korvu-demo-base 1.1.0\nkorvu-demo-extras 1.1.0\nkorvu-demo-lib 1.1.0\n");
  EXPECT_EQ(s.file("upgrade.keys"), s.file("install.keys"));
  EXPECT_EQ(s.file("upgrade.lists"), s.file("before.lists"));
  s.expectCleanEnd(runs);
}

TEST_F(DebianRoad, SettingsListedByTheNameAnInstallationTakes) {
  E2eScene s("kw options list demo-1.1 --components --options" + kLocal + "\n" +
             "kw greet install korvu demo-1.1 --options demo_greeting=Hi" + kLocal + "\n" +
             "cat /root/.kitwright/options.ini >$out/options.ini 2>/dev/null\n");
  const std::vector<std::string> runs{"options", "greet"};
  ASSERT_EQ(s.status, 0) << s.story(runs);
  EXPECT_EQ(s.rc("options"), 0) << s.story(runs);
  EXPECT_NE(s.out("options").find("  extras            [install] - Korvu demo extras\n"
                                  "    Option: demo_greeting - The greeting the demo shows its visitors\n"
                                  "      Default: Hello from Korvu demo\n"),
            std::string::npos)
      << s.out("options");
  EXPECT_EQ(s.rc("greet"), 0) << s.story(runs);
  EXPECT_NE(s.file("options.ini").find("[korvu]\ndemo_greeting=\"Hi\"\n"), std::string::npos)
      << s.file("options.ini");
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
             "kw update update --source " + kSample + kProxy + "\n" + keep("update") +
             "kw older list demo-1.0 --components --source " + kSample + "\n");
  const std::vector<std::string> runs{"install", "update", "older"};
  ASSERT_EQ(s.status, 0) << s.story(runs);
  EXPECT_EQ(s.rc("install"), 0) << s.story(runs);
  EXPECT_EQ(s.file("install.dpkg"), "korvu-demo-base 1.1.0\nkorvu-demo-extras 1.1.0\nkorvu-demo-lib 1.1.0\n");
  EXPECT_EQ(s.rc("update"), 0) << s.story(runs);
  EXPECT_EQ(s.file("update.dpkg"), s.file("install.dpkg"));
  EXPECT_EQ(s.file("update.markers"), s.file("install.markers"));
  EXPECT_EQ(s.file("update.lists"), s.file("before.lists"));
  // demo-1.0 is no longer offered with 1.1 installed: the refusal names the
  // release and the product by its id (every release of the catalogue was
  // searched, all of them korvu's).
  EXPECT_EQ(s.rc("older"), 1) << s.story(runs);
  EXPECT_NE(s.out("older").find("There is no release with ID 'demo-1.0' of product 'korvu' at the installation source."),
            std::string::npos)
      << s.story(runs);
  EXPECT_EQ(s.out("older").find("<default="), std::string::npos) << s.story(runs);
  expectNoSecretInTheLog(s);
  s.expectCleanEnd(runs);
}

TEST_F(DebianRoad, AddAComponentThenRemoveAnother) {
  E2eScene s(std::string(kBefore) + "kw install install korvu demo-1.1" + kLocal + kProxy + "\n" +
             "kw add add korvu --components docs" + kLocal + kProxy + "\n" + keep("add") +
             "kw remove remove korvu --components extras" + kLocal + kProxy + "\n" + keep("remove") +
             dpkgState("extras.state", "korvu-demo-extras") +
             "ls /opt/korvu-demo >$out/opt.list\n");
  const std::vector<std::string> runs{"install", "add", "remove"};
  ASSERT_EQ(s.status, 0) << s.story(runs);
  ASSERT_EQ(s.rc("install"), 0) << s.story(runs);

  EXPECT_EQ(s.rc("add"), 0) << s.story(runs);
  EXPECT_EQ(s.file("add.dpkg"),
            "korvu-demo-base 1.1.0\nkorvu-demo-docs 1.1.0\nkorvu-demo-extras 1.1.0\nkorvu-demo-lib 1.1.0\n");
  // The removal purges: dpkg keeps no configuration files of extras.
  EXPECT_EQ(s.rc("remove"), 0) << s.story(runs);
  EXPECT_EQ(s.file("remove.dpkg"), "korvu-demo-base 1.1.0\nkorvu-demo-docs 1.1.0\nkorvu-demo-lib 1.1.0\n");
  const std::string extras = s.file("extras.state");
  EXPECT_TRUE(extras.empty() || extras == "pn" || extras == "un") << extras;
  EXPECT_EQ(s.file("opt.list"), "base\ndocs\nlib\n");
  // Each run went through the release's actions; none applied a patch.
  EXPECT_EQ(s.file("remove.markers"),
            "prep demo-1.1\npost demo-1.1\nprep demo-1.1\npost demo-1.1\nprep demo-1.1\npost demo-1.1\n");
  EXPECT_EQ(s.file("remove.lists"), s.file("before.lists"));
  expectNoSecretInTheLog(s);
  s.expectCleanEnd(runs);
}

// After the installation the states are computed again while the build's
// packages are still known: the product's key package, loaded with the
// build but not installed (only the docs component is), leaves the product
// not installed: no patch, and no record of an installed product.
TEST_F(DebianRoad, AKeyPackageLoadedButNotInstalledLeavesTheProductNotInstalled) {
  E2eScene s("kw docs install korvu demo-1.0 --components docs" + kLocal + "\n" + keep("docs") +
             "ls /opt/korvu-demo >$out/opt.list\n"
             "cat /root/.kitwright/microupdates.xml >$out/mudb 2>/dev/null\n"
             "cat /var/vellacore/installed-patches >$out/summary 2>/dev/null\n");
  const std::vector<std::string> runs{"docs"};
  ASSERT_EQ(s.status, 0) << s.story(runs);
  EXPECT_EQ(s.rc("docs"), 0) << s.story(runs);
  EXPECT_EQ(s.file("docs.dpkg"), "korvu-demo-docs 1.0.0\n") << s.story(runs);
  EXPECT_EQ(s.file("docs.markers"), "prep demo-1.0\npost demo-1.0\n") << s.story(runs);
  EXPECT_EQ(s.file("opt.list"), "docs\n") << s.story(runs);
  EXPECT_EQ(s.err("docs").find("Installing patches..."), std::string::npos) << s.story(runs);
  const std::string times = s.file("times.xml");
  EXPECT_EQ(xpath(times, "count(//action[release/@mode=\"mu_install\"])"), "0") << times;
  // Nor does the record of installed patches name the product.
  EXPECT_EQ(s.file("mudb").find("<product id=\"korvu\""), std::string::npos) << s.file("mudb");
  EXPECT_EQ(s.file("summary").find("korvu"), std::string::npos) << s.file("summary");
  EXPECT_EQ(s.file("program.log").find("Release demo-1.0 is currently installed"), std::string::npos)
      << s.story(runs);
  s.expectCleanEnd(runs);
}

// Removing every component removes the product: the release states after the
// removal come from what dpkg has now, not from the packages read before it,
// so the patch is not applied again and the record of installed patches
// forgets the product.
TEST_F(DebianRoad, RemovingTheWholeProductAppliesNoPatchAndDropsItsRecord) {
  E2eScene s("kw install install korvu demo-1.0 --preset Typical --with addon" + kLocal + "\n" + keep("install") +
             "cat /root/.kitwright/microupdates.xml >$out/install.mudb 2>/dev/null\n"
             "kw remove remove --components base,extras,addon" + kLocal + "\n" + keep("remove") +
             "cat /root/.kitwright/microupdates.xml >$out/remove.mudb 2>/dev/null\n");
  const std::vector<std::string> runs{"install", "remove"};
  ASSERT_EQ(s.status, 0) << s.story(runs);
  ASSERT_EQ(s.rc("install"), 0) << s.story(runs);
  EXPECT_EQ(s.file("install.markers"), "prep demo-1.0\npost demo-1.0\npatch 1\n") << s.story(runs);
  EXPECT_NE(s.file("install.mudb").find("<product id=\"korvu\""), std::string::npos) << s.file("install.mudb");

  EXPECT_EQ(s.rc("remove"), 0) << s.story(runs);
  EXPECT_EQ(s.file("remove.dpkg"), "") << s.story(runs);
  EXPECT_EQ(s.err("remove").find("Installing patches..."), std::string::npos) << s.story(runs);
  EXPECT_EQ(s.file("remove.markers"), s.file("install.markers")) << s.story(runs);
  EXPECT_EQ(s.file("remove.mudb").find("<product id=\"korvu\""), std::string::npos) << s.file("remove.mudb");
  const std::string times = s.file("times.xml");
  EXPECT_EQ(xpath(times, "count(//action[release/@mode=\"mu_install\"])"), "1") << times;
  s.expectCleanEnd(runs);
}

TEST_F(DebianRoad, RemovalDryRunAndHeldPackage) {
  E2eScene s("kw install install korvu demo-1.1" + kLocal + "\n" + keep("install") +
             "kw dry remove korvu --components extras --dry-run --xml" + kLocal + "\n" +
             "echo 'HOLD_PACKAGES=korvu-demo-ext.*' >/root/.kitwrightrc\n"
             "kw held remove korvu --components extras" + kLocal + kProxy + "\n" + keep("held"));
  const std::vector<std::string> runs{"install", "dry", "held"};
  ASSERT_EQ(s.status, 0) << s.story(runs);
  ASSERT_EQ(s.rc("install"), 0) << s.story(runs);

  s.expectDryRemovalOf("dry", "korvu-demo-extras");
  s.expectHeldRemovalRefused("held", "korvu-demo-extras");
  EXPECT_EQ(s.file("held.dpkg"), s.file("install.dpkg"));
  EXPECT_EQ(s.file("held.dpkg"), "korvu-demo-base 1.1.0\nkorvu-demo-extras 1.1.0\nkorvu-demo-lib 1.1.0\n");
  expectNoSecretInTheLog(s);
  s.expectCleanEnd(runs);
}

TEST_F(DebianRoad, BrokenComponentFailsRollsBackAndIsTriedAgain) {
  // The broken package's postinst fails: the text run says so with "ERROR: "
  // and exit 1, the build's rollback action runs, what was installed stays.
  // dpkg leaves the package half-configured, which is not installed: the
  // listing offers it again, and the XML run tries it again and reports the
  // failure in its document.
  E2eScene s("kw install install korvu demo-1.0" + kLocal + "\n" +
             "kw text add korvu --components broken" + kLocal + kProxy + "\n" + keep("text") +
             dpkgState("broken.state", "korvu-demo-broken") +
             "kw list list demo-1.0 --components --xml" + kLocal + "\n" +
             "kw xml --install-component broken --select-product-id korvu --select-release-current"
             " --enable-xml-output --no-daemon" + kLocal + "\n" + keep("xml"));
  const std::vector<std::string> runs{"install", "text", "list", "xml"};
  ASSERT_EQ(s.status, 0) << s.story(runs);
  ASSERT_EQ(s.rc("install"), 0) << s.story(runs);

  EXPECT_EQ(s.rc("text"), 1) << s.story(runs);
  EXPECT_NE(s.out("text").find("\nERROR: An error occurred on attempt to install packages."), std::string::npos)
      << s.story(runs);
  EXPECT_NE(s.err("text").find("korvu-demo-broken: this package cannot be configured"), std::string::npos)
      << s.story(runs);
  EXPECT_EQ(s.file("text.markers"), "prep demo-1.0\npost demo-1.0\npatch 1\nprep demo-1.0\nrollback demo-1.0\n");
  EXPECT_EQ(s.file("text.dpkg"), "korvu-demo-base 1.0.0\nkorvu-demo-extras 1.0.0\nkorvu-demo-lib 1.0.0\n");
  EXPECT_EQ(s.file("broken.state"), "iF");

  EXPECT_EQ(s.rc("list"), 0) << s.story(runs);
  const std::string list = s.out("list");
  ASSERT_TRUE(e2e::wellFormed(list)) << list;
  EXPECT_EQ(xpath(list, "string(//component[@id=\"broken\"]/@action)"), "install") << list;
  EXPECT_EQ(xpath(list, "string(//component[@id=\"base\"]/@action)"), "up2date") << list;

  // Standard output holds the one result document and nothing else.
  s.expectXmlInstallError("xml", "An error occurred on attempt to install packages.");
  EXPECT_EQ(xpath(s.out("xml"), "string(/kitwright/@error_class)"), "packages") << s.out("xml");
  EXPECT_NE(s.err("xml").find("korvu-demo-broken: this package cannot be configured"), std::string::npos)
      << s.story(runs);
  EXPECT_EQ(s.file("xml.dpkg"), s.file("text.dpkg"));
  EXPECT_EQ(s.file("xml.markers"), s.file("text.markers") + "prep demo-1.0\nrollback demo-1.0\n");
  expectNoSecretInTheLog(s);
  s.expectCleanEnd(runs);
}

// The broken component's package stays half-configured after the failed
// add: it is not installed for the listing, yet a removal of the component
// takes it away instead of answering that everything is up to date.
TEST_F(DebianRoad, AHalfConfiguredComponentIsRemoved) {
  E2eScene s("kw install install korvu demo-1.0" + kLocal + "\n" +
             "kw add add korvu --components broken" + kLocal + "\n" + dpkgState("add.state", "korvu-demo-broken") +
             "kw remove remove korvu --components broken" + kLocal + "\n" + keep("remove") +
             dpkgState("remove.state", "korvu-demo-broken"));
  const std::vector<std::string> runs{"install", "add", "remove"};
  ASSERT_EQ(s.status, 0) << s.story(runs);
  ASSERT_EQ(s.rc("install"), 0) << s.story(runs);
  EXPECT_EQ(s.rc("add"), 1) << s.story(runs);
  EXPECT_EQ(s.file("add.state"), "iF");

  EXPECT_EQ(s.rc("remove"), 0) << s.story(runs);
  EXPECT_EQ(s.err("remove").find("You already have the latest version"), std::string::npos)
      << s.story(runs);
  const std::string state = s.file("remove.state");
  EXPECT_TRUE(state.empty() || state == "pn" || state == "un") << state << "\n" << s.story(runs);
  EXPECT_EQ(s.file("remove.dpkg"), "korvu-demo-base 1.0.0\nkorvu-demo-extras 1.0.0\nkorvu-demo-lib 1.0.0\n")
      << s.story(runs);
  s.expectCleanEnd(runs);
}

// A removal never ends in success while dpkg still holds a package of a
// component named for removal: the run fails naming the package and its dpkg
// state, whether dpkg keeps it on hold or because its removal script fails.
TEST_F(DebianRoad, ARemovalThatLeavesTheNamedPackageFails) {
  E2eScene s("kw install install korvu demo-1.0" + kLocal + "\n" +
             "echo korvu-demo-extras hold | dpkg --set-selections\n" +
             "kw held remove korvu --components extras" + kLocal + "\n" + dpkgState("held.state", "korvu-demo-extras") +
             "echo korvu-demo-extras install | dpkg --set-selections\n" +
             "printf '#!/bin/sh\\nexit 1\\n' >/var/lib/dpkg/info/korvu-demo-extras.prerm\n" +
             "chmod 755 /var/lib/dpkg/info/korvu-demo-extras.prerm\n" +
             "kw prerm remove korvu --components extras" + kLocal + "\n" +
             dpkgState("prerm.state", "korvu-demo-extras"));
  const std::vector<std::string> runs{"install", "held", "prerm"};
  ASSERT_EQ(s.status, 0) << s.story(runs);
  ASSERT_EQ(s.rc("install"), 0) << s.story(runs);
  for (const char* run : {"held", "prerm"}) {
    SCOPED_TRACE(run);
    const std::string state = s.file(std::string(run) + ".state");
    EXPECT_FALSE(state.empty() || state == "un" || state == "pn" || state == "rc") << state;
    EXPECT_NE(s.rc(run), 0) << s.story(runs);
    const std::string out = s.out(run);
    EXPECT_NE(out.find("ERROR: "), std::string::npos) << s.story(runs);
    EXPECT_NE(out.find("The package korvu-demo-extras of a component named for removal is still on the system "
                       "(dpkg state " +
                       std::string(run == std::string("held") ? "hold" : "install") + " ok installed)."),
              std::string::npos)
        << s.story(runs);
  }
  s.expectCleanEnd(runs);
}

// apt fetches through its download account (_apt), which cannot enter /root
// (0700) nor a directory only another account may enter.  A catalogue there
// that only root can change is read by apt as root for the run, whether the
// source is a directory or a "file:" URL: every directory and link on the way
// to it and to whatever its links lead to, hop by hop, root's and writable by
// root only.  One that others may change stops the run with the directory,
// the reason and the remedy, and so does one with a single directory its
// group may write, a link through another account's directory or link, and a
// link that leads nowhere (another account may create what it names in /tmp).
// Such a refusal, an unknown name and `install` of the installed release stop
// the run before the package manager is configured: no architecture
// registered, no key imported, no list left, the indexes not refreshed.
TEST_F(DebianRoad, ACatalogueAptsDownloadAccountCannotRead) {
  E2eScene s("dpkg --remove-architecture i386 2>/dev/null\n"
             "state() { { dpkg --print-foreign-architectures; ls -A /etc/apt/trusted.gpg.d /etc/apt/sources.list.d;"
             " sha256sum /etc/apt/trusted.gpg 2>&1; } >$out/$1.state; }\n"
             "cp -r \"$SAMPLE\" /root/cat\n"
             "mkdir -m 0700 /srv/private && cp -r \"$SAMPLE\" /srv/private/cat && chown -R nobody /srv/private\n"
             "cp -r \"$SAMPLE\" /root/grp && chmod g+w /root/grp/demo-1.1/debian/pool\n"
             // nobody's directory, and nobody's links in it to root's copies.
             "mkdir -m 0755 /var/tmp/nb && chown nobody /var/tmp/nb\n"
             "cp -r \"$SAMPLE\" /root/far && ln -s /root/far /var/tmp/nb/lnk && ln -s /var/tmp/nb/lnk /srv/kwcat\n"
             "cp -r \"$SAMPLE\" /root/inner && mv /root/inner/demo-1.1/debian/pool /root/innerpool\n"
             "ln -s /root/innerpool /var/tmp/nb/pool && ln -s /var/tmp/nb/pool /root/inner/demo-1.1/debian/pool\n"
             "chown -h nobody /var/tmp/nb/lnk /var/tmp/nb/pool\n"
             "cp -r \"$SAMPLE\" /root/later && ln -s /var/tmp/nb/later /root/later/demo-1.1/debian/dists/bookworm/x\n"
             "cp -r \"$SAMPLE\" /root/void && ln -s /tmp/kw-void /root/void/demo-1.1/debian/dists/bookworm/x\n"
             "state before\n"
             "kw others install korvu --source /srv/private/cat/\n" + keep("others") + "state others\n" +
             "kw group install korvu --source /root/grp/\n" + keep("group") + "state group\n" +
             "kw throughlink list demo-1.1 --components --source /srv/kwcat/\nstate throughlink\n" +
             "kw inside install korvu --source /root/inner/\n" + keep("inside") + "state inside\n" +
             "kw later install korvu --source /root/later/\n" + keep("later") + "state later\n" +
             "kw void install korvu --dry-run --source /root/void/\n" + keep("void") + "state void\n" +
             "kw unknown install korvu --components base,nosuch --source /root/cat/\nstate unknown\n" +
             "kw install install korvu --source /root/cat/\n" + keep("install") + "state installed\n" +
             "kw again install korvu --source /root/cat/\nstate again\n" +
             "kw list list demo-1.1 --components --source file:///root/cat/\n");
  const std::vector<std::string> runs{"others", "group", "throughlink", "inside", "later", "void",
                                      "unknown", "install", "again", "list"};
  ASSERT_EQ(s.status, 0) << s.story(runs);

  const std::string unreadable = "\nERROR: apt's download account _apt cannot read the product's package repository ";
  const std::string onlyRoot = ". The installer lets apt read such a repository as root only when nobody but root "
                               "can change it, and ";
  const std::string remedy = "Make the repository readable for _apt (for instance, keep the catalogue below /srv), ";
  const struct {
    const char* run;
    std::string repository;
    std::string part;
    bool nowhere;
  } refused[] = {{"others", "/srv/private/cat/demo-1.1/debian", "/srv/private", false},
                 {"group", "/root/grp/demo-1.1/debian", "/root/grp/demo-1.1/debian/pool", false},
                 {"throughlink", "/srv/kwcat/demo-1.1/debian", "/var/tmp/nb", false},
                 {"inside", "/root/inner/demo-1.1/debian", "/var/tmp/nb", false},
                 {"later", "/root/later/demo-1.1/debian", "/var/tmp/nb", false},
                 {"void", "/root/void/demo-1.1/debian", "/root/void/demo-1.1/debian/dists/bookworm/x", true}};
  for (const auto& r : refused) {
    SCOPED_TRACE(r.run);
    EXPECT_EQ(s.rc(r.run), 1) << s.story(runs);
    const std::string why =
        r.nowhere ? "the link " + r.part + " leads nowhere: apt would read as root whatever comes to be there.\n" +
                        remedy + "or remove the link " + r.part + " or let it lead to root's own files.\n"
                  : r.part + " is not root's own or others can write it.\n" + remedy + "or let only root own and write " +
                        r.part + ".\n";
    EXPECT_NE(s.out(r.run).find(unreadable + r.repository + onlyRoot + why), std::string::npos) << s.story(runs);
    // Refused before the package manager was touched.
    for (const char* line : {"Synchronizing the Debian APT package index files", "Registering i386"})
      EXPECT_EQ(s.err(r.run).find(line), std::string::npos) << s.story(runs);
    EXPECT_EQ(s.file(std::string(r.run) + ".state"), s.file("before.state"));
  }
  EXPECT_EQ(s.file("others.dpkg"), "");
  EXPECT_EQ(s.rc("unknown"), 1) << s.story(runs);
  EXPECT_EQ(s.file("unknown.state"), s.file("before.state"));

  EXPECT_EQ(s.rc("install"), 0) << s.story(runs);
  EXPECT_EQ(s.file("install.dpkg"), "korvu-demo-base 1.1.0\nkorvu-demo-extras 1.1.0\nkorvu-demo-lib 1.1.0\n");
  EXPECT_NE(s.file("installed.state"), s.file("before.state")) << "the installation registers i386, keeps the key";
  // The installed release again: refused before apt is configured at all.
  EXPECT_EQ(s.rc("again"), 1) << s.story(runs);
  EXPECT_NE(s.out("again").find("ERROR: Version 1.1.0 of the product 'korvu' is already installed."), std::string::npos)
      << s.story(runs);
  for (const char* line : {"Synchronizing the Debian APT package index files", "Registering i386"})
    EXPECT_EQ(s.err("again").find(line), std::string::npos) << s.story(runs);
  EXPECT_EQ(s.file("again.state"), s.file("installed.state"));

  EXPECT_EQ(s.rc("list"), 0) << s.story(runs);
  EXPECT_NE(s.out("list").find("  base              [up2date] - "), std::string::npos) << s.story(runs);
  for (const char* run : {"install", "list"}) {
    SCOPED_TRACE(run);
    for (const char* line : {"Warning: there are errors in 'apt-get update'", "E: "})
      EXPECT_EQ(s.err(run).find(line), std::string::npos) << s.story(runs);
  }
  EXPECT_NE(s.file("program.log").find("apt reads the product's repository /root/cat/demo-1.1/debian as root for "
                                       "this run: _apt, its download account, may not read it"),
            std::string::npos)
      << s.story(runs);
  s.expectCleanEnd(runs);
}

// apt-get update fails for one of the product's own repositories (one
// without its signatures): the warning names the repository with what apt
// said of it, and the dry run's failure that follows carries apt's reason.
// A source of the system's own that fails keeps the plain warning, and the
// product installs.
TEST_F(DebianRoad, AFailedUpdateOfAProductRepositoryIsNamed) {
  E2eScene s("echo 'deb file:/srv/missing bookworm main' >/etc/apt/sources.list.d/missing.list\n"
             "cp -r \"$SAMPLE\" /srv/cat\n"
             "rm /srv/cat/demo-1.1/debian/dists/bookworm/InRelease /srv/cat/demo-1.1/debian/dists/bookworm/Release.gpg\n"
             "kw unsigned install korvu --source /srv/cat/\n" + keep("unsigned") +
             "kw system install korvu" + kLocal + "\n" + keep("system"));
  const std::vector<std::string> runs{"unsigned", "system"};
  ASSERT_EQ(s.status, 0) << s.story(runs);
  const std::string named = "Warning: apt could not read the product's package repository ";
  const std::string plain = "\nWarning: there are errors in 'apt-get update'\n";

  EXPECT_EQ(s.rc("unsigned"), 1) << s.story(runs);
  const std::string err = s.err("unsigned");
  EXPECT_NE(err.find("\n" + named + "/srv/cat/demo-1.1/debian:\n"
                     "E: The repository 'file:/srv/cat/demo-1.1/debian bookworm Release' is not signed.\n"),
            std::string::npos)
      << s.story(runs);
  EXPECT_EQ(err.find(named + "/srv/missing"), std::string::npos) << s.story(runs);
  EXPECT_NE(err.find(plain), std::string::npos) << s.story(runs);
  const std::string out = s.out("unsigned");
  const size_t said = out.find("The apg-get failed with the following message:\n");
  EXPECT_NE(said, std::string::npos) << s.story(runs);
  EXPECT_NE(out.find("\nE: Unable to locate package korvu-demo-base\n", said), std::string::npos) << s.story(runs);
  EXPECT_EQ(s.file("unsigned.dpkg"), "");

  EXPECT_EQ(s.rc("system"), 0) << s.story(runs);
  EXPECT_NE(s.err("system").find(plain), std::string::npos) << s.story(runs);
  EXPECT_EQ(s.err("system").find(named), std::string::npos) << s.story(runs);
  EXPECT_EQ(s.file("system.dpkg"), "korvu-demo-base 1.1.0\nkorvu-demo-extras 1.1.0\nkorvu-demo-lib 1.1.0\n");
  s.expectCleanEnd({});
}

// A catalogue in a directory whose name has a blank installs, whether apt
// reads it as its download account (/srv) or as root (/root); a repository
// there that apt cannot use is named whole in the warning.
TEST_F(DebianRoad, ACatalogueInADirectoryWithABlank) {
  E2eScene s("cp -r \"$SAMPLE\" '/srv/my cat'\n"
             "cp -r \"$SAMPLE\" '/root/my cat'\n"
             "cp -r \"$SAMPLE\" '/srv/un signed'\n"
             "rm '/srv/un signed/demo-1.1/debian/dists/bookworm/InRelease' "
             "'/srv/un signed/demo-1.1/debian/dists/bookworm/Release.gpg'\n"
             "kw srv install korvu --source '/srv/my cat/'\n" + keep("srv") +
             "kw list list demo-1.1 --components --source 'file:///srv/my%20cat/'\n"
             "dpkg --purge korvu-demo-extras korvu-demo-base korvu-demo-lib >/dev/null\n"
             "kw root install korvu --source '/root/my cat/'\n" + keep("root") +
             "dpkg --purge korvu-demo-extras korvu-demo-base korvu-demo-lib >/dev/null\n"
             "kw unsigned install korvu --source '/srv/un signed/'\n" + keep("unsigned"));
  const std::vector<std::string> runs{"srv", "list", "root", "unsigned"};
  ASSERT_EQ(s.status, 0) << s.story(runs);
  for (const char* run : {"srv", "root"}) {
    SCOPED_TRACE(run);
    EXPECT_EQ(s.rc(run), 0) << s.story(runs);
    EXPECT_EQ(s.file(std::string(run) + ".dpkg"), "korvu-demo-base 1.1.0\nkorvu-demo-extras 1.1.0\nkorvu-demo-lib 1.1.0\n");
    for (const char* line : {"Warning: there are errors in 'apt-get update'", "E: "})
      EXPECT_EQ(s.err(run).find(line), std::string::npos) << s.story(runs);
  }
  EXPECT_EQ(s.rc("list"), 0) << s.story(runs);
  EXPECT_NE(s.out("list").find("  base              [up2date] - "), std::string::npos) << s.story(runs);
  EXPECT_NE(s.file("program.log").find("add line 'deb file:///srv/my%20cat/demo-1.1/debian bookworm main' to source list"),
            std::string::npos);

  EXPECT_EQ(s.rc("unsigned"), 1) << s.story(runs);
  EXPECT_NE(s.err("unsigned").find("\nWarning: apt could not read the product's package repository "
                                   "/srv/un signed/demo-1.1/debian:\n"
                                   "E: The repository 'file:/srv/un signed/demo-1.1/debian bookworm Release' is not "
                                   "signed.\n"),
            std::string::npos)
      << s.story(runs);
  EXPECT_EQ(s.file("unsigned.dpkg"), "");
  s.expectCleanEnd({"srv", "list", "root"});
}

TEST_F(DebianRoad, FailedResolutionReportsWhatAptReads) {
  // A build asking for a release no source offers makes apt-get's dry run
  // fail.  The error report shows the sources as apt reads them: the main
  // list, then the directory's one-line and deb822 files (the run's own list
  // among them) in name order, each under its path; a file of another kind
  // there is not apt's and is left out.
  E2eScene s(std::string("rm -rf /srv/cat && cp -r \"$SAMPLE\" /srv/cat\n"
                         "sed -i -e 's|os_release_name=\"bookworm\"|os_release_name=\"nosuch\"|' "
                         "-e 's|<build |<build send_feedback=\"yes\" |' /srv/cat/*/deb12.inf3\n"
                         "printf '# main list\\n# deb file:/srv/none bookworm main\\n' >/etc/apt/sources.list\n"
                         "printf 'Types: deb\\nURIs: file:/srv/none\\nSuites: bookworm\\nComponents: main\\n"
                         "Enabled: no\\n' >/etc/apt/sources.list.d/extra.sources\n"
                         "echo 'not a source' >/etc/apt/sources.list.d/notes.txt\n"
                         "kw fail install korvu demo-1.0 --source /srv/cat/\n"
                         "for i in $(seq 50); do ls /var/spool/kitwright/error-reports/* >/dev/null 2>&1 && break; "
                         "sleep 0.1; done\n"
                         "cat /var/spool/kitwright/error-reports/* >$out/report 2>/dev/null\n"));
  const std::vector<std::string> runs{"fail"};
  ASSERT_EQ(s.status, 0) << s.story(runs);
  EXPECT_EQ(s.rc("fail"), 1) << s.story(runs);
  // What apt said against it (on its standard error) is part of the message.
  const std::string message = s.out("fail");
  const size_t said = message.find("The apg-get failed with the following message:\n");
  EXPECT_NE(said, std::string::npos) << s.story(runs);
  EXPECT_NE(message.find("\nE: The value 'nosuch*' is invalid for APT::Default-Release", said), std::string::npos)
      << s.story(runs);
  const std::string report = s.file("report");
  EXPECT_NE(report.find("Apt failed to resolve packages:"), std::string::npos) << report;
  EXPECT_NE(report.find("Sources list:\n"
                        "--- /etc/apt/sources.list\n# main list\n# deb file:/srv/none bookworm main\n"
                        "--- /etc/apt/sources.list.d/50tn_kitwright.list\n"
                        "## This is temporary appended by Kitwright for \n"
                        "## specify source of product's packages for APT.\n"
                        "deb file:///srv/cat/demo-1.0/debian bookworm main\n"
                        "deb file:///srv/cat/addon/debian bookworm main\n"
                        "--- /etc/apt/sources.list.d/extra.sources\n"
                        "Types: deb\nURIs: file:/srv/none\nSuites: bookworm\nComponents: main\nEnabled: no\n"
                        "--- /etc/apt/sources.list.d/release.list\n"
                        "deb [trusted=yes] file:/srv/kw-release bookworm main\n"),
            std::string::npos)
      << report;
  EXPECT_EQ(report.find("not a source"), std::string::npos) << report;
  EXPECT_NE(report.find("Installed in system packages:\n"), std::string::npos) << report;
  s.expectCleanEnd(runs);
}

// A server of the catalogue that answers only with the user's credentials
// (Basic alice:S3cretPw): kitwright's downloads and apt's alike must carry them.
const char* const kServeWithLogin = R"SH(
mkdir -p /srv/login
cat >/srv/login/serve.py <<'PY'
import base64, http.server, sys
wanted = "Basic " + base64.b64encode(b"alice:S3cretPw").decode()
class Login(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        if self.headers.get("Authorization") != wanted:
            self.send_response(401)
            self.send_header("WWW-Authenticate", 'Basic realm="kw"')
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        super().do_GET()
    do_HEAD = do_GET
http.server.ThreadingHTTPServer(("127.0.0.1", int(sys.argv[1])), Login).serve_forever()
PY
)SH";

// The run's source address carries a password.  A run that fails in apt's
// dry run sends a report with the sources apt reads, none of them with the
// password; apt reads it from a login file of its own that goes with the
// run, and a following installation from the same source succeeds (the
// server turns away requests without it).  Afterwards the password is in no
// file and no file name the runs wrote or changed anywhere in the root.
// (The docs component of the served demo-1.1 names a package apt cannot
// find; the other components are whole.)
TEST_F(DebianRoad, APasswordInTheSourceIsInNoFileAfterTheRuns) {
  const std::string source = " --source http://alice:S3cretPw@127.0.0.1:8089/";
  // The checkout and the build hold this test's own text and what the other
  // tests write meanwhile, wherever they lie (below /root too).
  std::string notLooked = "-path /proc -o -path /sys -o -path /dev -o -path /mnt/kw -o -path /work -o -path /srv";
  for (const std::string& dir : test_support::checkoutDirectories()) notLooked += " -o -path '" + dir + "'";
  E2eScene s(std::string(kServeWithLogin) +
             "rm -rf /srv/broken && cp -r \"$SAMPLE\" /srv/broken\n"
             "sed -i -e 's|<build |<build send_feedback=\"yes\" |' "
             "-e 's|<package name=\"korvu-demo-docs\"|<package name=\"korvu-demo-nodocs\"|' "
             "/srv/broken/demo-1.1/deb12.inf3\n"
             "(cd /srv/broken && exec python3 /srv/login/serve.py 8089 >/dev/null 2>&1) &\n" +
             e2e::awaitPort("8089") +
             "touch /srv/login/start\n"
             "kw feedback --enable-feedback\n"
             "kw fail install korvu demo-1.1 --components docs" + source + "\n"
             "for i in $(seq 50); do ls /var/spool/kitwright/error-reports/* >/dev/null 2>&1 && break; "
             "sleep 0.1; done\n"
             "cat /var/spool/kitwright/error-reports/* >$out/report 2>/dev/null\n"
             "ls /etc/apt/auth.conf.d >$out/fail.logins 2>&1\n"
             "kw install install korvu demo-1.1" + source + "\n" +
             keep("install") +
             "ls /etc/apt/auth.conf.d >$out/install.logins 2>&1\n"
             "find / /tmp /run /root -xdev \\( " + notLooked +
             " \\) -prune -o -cnewer /srv/login/start -print >$out/changed 2>/dev/null\n"
             "grep -F S3cretPw $out/changed >$out/leaked.names\n"
             "while IFS= read -r f; do [ -f \"$f\" ] && grep -qsF S3cretPw \"$f\" && echo \"$f\"; done "
             "<$out/changed >$out/leaked.files\n");
  const std::vector<std::string> runs{"feedback", "fail", "install"};
  ASSERT_EQ(s.status, 0) << s.story(runs);
  EXPECT_EQ(s.rc("fail"), 1) << s.story(runs);
  // apt's reason, on its standard error, is part of the message.
  const std::string message = s.out("fail");
  const size_t said = message.find("The apg-get failed with the following message:\n");
  EXPECT_NE(said, std::string::npos) << s.story(runs);
  EXPECT_NE(message.find("\nE: Unable to locate package korvu-demo-nodocs\n", said), std::string::npos)
      << s.story(runs);
  const std::string report = s.file("report");
  EXPECT_NE(report.find("Apt failed to resolve packages:"), std::string::npos) << report;
  EXPECT_NE(report.find("Source URL:   http://***@127.0.0.1:8089/\n"), std::string::npos) << report;
  EXPECT_NE(report.find("deb http://127.0.0.1:8089/demo-1.1/debian bookworm main\n"), std::string::npos) << report;
  EXPECT_EQ(report.find("S3cretPw"), std::string::npos) << report;
  EXPECT_EQ(s.rc("install"), 0) << s.story(runs);
  EXPECT_EQ(s.file("install.dpkg"), "korvu-demo-base 1.1.0\nkorvu-demo-extras 1.1.0\nkorvu-demo-lib 1.1.0\n");
  for (const char* run : {"fail", "install"})
    EXPECT_EQ(s.file(std::string(run) + ".logins").find("kitwright"), std::string::npos) << s.file(std::string(run) + ".logins");
  // The search saw what the runs wrote: the log, the report, APT's lists.
  const std::string changed = s.file("changed");
  for (const char* written : {"/var/log/korvu/install/kitwright3.log", "/var/spool/kitwright/error-reports/",
                              "/var/lib/apt/lists/127.0.0.1:8089_demo-1.1_debian_dists_bookworm_InRelease"})
    EXPECT_NE(changed.find(written), std::string::npos) << written << "\n" << changed;
  EXPECT_EQ(s.file("leaked.names"), "");
  EXPECT_EQ(s.file("leaked.files"), "");
  s.expectCleanEnd({"feedback", "install"});  // apt's "E:" on the missing package is the failure asked for
}

TEST_F(DebianRoad, MirrorOfTheServedCatalogueIsASource) {
  // The mirror copies demo-1.0's Debian build from the served catalogue (the
  // address carries user information, which the log must not show); the
  // copy then serves an installation as a local source.
  E2eScene s(std::string(kBefore) + e2e::serve(kSample, 8091) +
             "kw mirror --select-product-id korvu --select-release-id demo-1.0 --mirror-os deb12.inf3"
             " --source http://e2e:" + kSecret + "@127.0.0.1:8091/ --target /srv/mirror\n"
             "kill %1\n"
             "(cd /srv/mirror && find . -type f | sort) >$out/mirror.files\n"
             "kw install install korvu demo-1.0 --source /srv/mirror/\n" + keep("install") +
             "cat /var/lib/korvu-demo/patched-version >$out/patched 2>/dev/null\n");
  const std::vector<std::string> runs{"mirror", "install"};
  ASSERT_EQ(s.status, 0) << s.story(runs);

  EXPECT_EQ(s.rc("mirror"), 0) << s.story(runs);
  const std::string files = s.file("mirror.files");
  for (const char* f : {"./products.inf3", "./korvu.inf3", "./demo-1.0/deb12.inf3",
                        "./demo-1.0/debian/dists/bookworm/InRelease",
                        "./demo-1.0/debian/dists/bookworm/main/binary-amd64/Packages.gz",
                        "./demo-1.0/debian/pool/korvu-demo-base_1.0.0_all.deb", "./patches/demo-1.0.xml"})
    EXPECT_NE(files.find(std::string(f) + "\n"), std::string::npos) << f << "\n" << files;
  EXPECT_EQ(files.find("./demo-1.1/"), std::string::npos) << files;

  // The server is gone: the installation reads the copy only.
  EXPECT_EQ(s.rc("install"), 0) << s.story(runs);
  EXPECT_EQ(s.file("install.dpkg"), "korvu-demo-base 1.0.0\nkorvu-demo-extras 1.0.0\nkorvu-demo-lib 1.0.0\n");
  EXPECT_EQ(s.file("install.markers"), "prep demo-1.0\npost demo-1.0\npatch 1\n");
  EXPECT_EQ(s.file("patched"), "1\n");
  EXPECT_EQ(s.file("install.lists"), s.file("before.lists"));
  expectNoSecretInTheLog(s);
  s.expectCleanEnd(runs);
}

}  // namespace
