// The rpm road through the program's command line: a CentOS 7 server (the
// operating-system overrides) with its own empty rpm database in the
// throwaway root, installing the sample catalogue's rpm builds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "E2eScene.h"
#include "messages/Messages.h"

namespace {

using e2e::E2eScene;
using e2e::kRpmDb;
using e2e::kSample;
using e2e::rpmQa;
using e2e::xpath;

const std::string kC7 = " --override-os-vendor CentOS --override-os-version 7";
const std::string kLocal = " --source " + kSample + kC7;

class RpmRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!e2e::canRun()) GTEST_SKIP() << "needs root for the throwaway root";
  }
};

const std::string kMarkers = "cat /var/lib/korvu-demo/markers >$out/markers 2>/dev/null\n";
const std::string kPatched = "cat /opt/korvu-demo/base/VERSION >$out/patched 2>/dev/null\n";

// True when the log holds every line of LINES, in that order.
bool inOrder(const std::string& log, const std::vector<std::string>& lines) {
  size_t at = 0;
  for (const std::string& l : lines) {
    at = log.find(l, at);
    if (at == std::string::npos) return false;
    at += l.size();
  }
  return true;
}

TEST_F(RpmRoad, InstallListUpgradeUpdateAddAndRemove) {
  E2eScene s(std::string(kRpmDb) +
             "kw install install korvu demo-1.0" + kLocal + " --proxy-user e2e --proxy-password E2eSecret9\n" +
             rpmQa("install") + kMarkers + kPatched +
             "kw patched update" + kLocal + "\n" + rpmQa("patched") +
             "kw list list demo-1.0 --components --xml" + kLocal + "\n" +
             "kw upgrade upgrade korvu demo-1.1" + kLocal + "\n" + rpmQa("upgrade") +
             "kw update update" + kLocal + "\n" + rpmQa("update") +
             "kw add add korvu --components docs" + kLocal + "\n" + rpmQa("add") +
             "kw remove remove korvu --components extras" + kLocal + "\n" + rpmQa("remove") +
             "cp /var/lib/korvu-demo/markers $out/end.markers\n");
  const std::vector<std::string> runs{"install", "patched", "list", "upgrade", "update", "add", "remove"};
  ASSERT_EQ(s.status, 0) << s.story(runs);

  // Installation: the Typical packages, lib before base, between the
  // build's prep and post actions, recorded as an installation; then
  // demo-1.0's patch, once.
  EXPECT_EQ(s.rc("install"), 0) << s.story(runs);
  EXPECT_EQ(s.file("install.qa"), "korvu-demo-base-1.0.0\nkorvu-demo-extras-1.0.0\nkorvu-demo-lib-1.0.0\n");
  EXPECT_EQ(s.file("markers"), "prep demo-1.0\npost demo-1.0\npatch 1\n");
  EXPECT_EQ(s.file("patched"), "korvu-demo-base 1.0.0 patch 1\n");
  // The disk-space page gives the build's 10M for /opt in megabytes.
  EXPECT_NE(s.out("install").find("/opt: 10.00 Mb.\n"), std::string::npos) << s.out("install");
  const std::vector<std::string> order{"Checking for installed packages",
                                       "Detecting installed product components.",
                                       "Launching component checkers",
                                       "Determining the packages that need to be installed.",
                                       "Installing packages",
                                       "Installing the package korvu-demo-lib-1.0.0",
                                       "Installing the package korvu-demo-base-1.0.0",
                                       "Installing the package korvu-demo-extras-1.0.0",
                                       "Installing patches...",
                                       "Patches were installed successfully.",
                                       "The changes were applied successfully."};
  EXPECT_EQ(s.stages("install", order), order) << s.story({"install"});
  const std::string log = s.file("program.log");
  EXPECT_NE(log.find("Examination executed ['/root/vellacore/rpm/checks/pre-install.sh' ] with code 0"),
            std::string::npos);
  EXPECT_EQ(log.find("E2eSecret9"), std::string::npos) << "the proxy password reached the log";
  // Each group is tried, then installed, by the rpm command lines of the log.
  const std::string dir = "'" + kSample + "rpm/demo-1.0/korvu-demo-";
  std::vector<std::string> commands;
  for (const char* p : {"lib", "base", "extras"})
    for (const char* test : {"  --test ", " "})
      commands.push_back(std::string("Run: rpm -U") + test + dir + p + "-1.0.0-1.noarch.rpm' \n");
  commands.push_back("Run: rpm -e --allmatches  --test 'korvu-demo-extras'\n");
  commands.push_back("Run: rpm -e --allmatches 'korvu-demo-extras'\n");
  EXPECT_TRUE(inOrder(log, commands)) << log;

  // demo-1.0 is the installed release, up to date and patched: its update
  // changes nothing, and takes no package of another release.
  EXPECT_EQ(s.rc("patched"), 0) << s.story(runs);
  EXPECT_EQ(s.file("patched.qa"), s.file("install.qa"));
  EXPECT_NE(s.err("patched").find("You already have the latest version"), std::string::npos) << s.story({"patched"});

  // The listing shows what is installed, in a well-formed document.
  EXPECT_EQ(s.rc("list"), 0) << s.story(runs);
  const std::string list = s.out("list");
  ASSERT_TRUE(e2e::wellFormed(list)) << list;
  for (const char* c : {"base", "extras"})
    EXPECT_EQ(xpath(list, std::string("string(//component[@id=\"") + c + "\"]/@localversion)"), "1.0.0-1") << c << list;
  EXPECT_EQ(xpath(list, "string(//component[@id=\"extras\"]/@action)"), "up2date") << list;
  EXPECT_EQ(xpath(list, "string(//component[@id=\"docs\"]/@localversion)"), "") << list;

  // Upgrade to demo-1.1, recorded from the lower to the higher release.
  EXPECT_EQ(s.rc("upgrade"), 0) << s.story(runs);
  EXPECT_EQ(s.file("upgrade.qa"), "korvu-demo-base-1.1.0\nkorvu-demo-extras-1.1.0\nkorvu-demo-lib-1.1.0\n");
  const std::string times = s.file("times.xml");
  EXPECT_EQ(xpath(times, "string(//action[1]/release/@mode)"), "install") << times;
  EXPECT_EQ(xpath(times, "string(//action[1]/release/@new_version)"), "demo-1.0") << times;
  EXPECT_EQ(xpath(times, "string(//action[2]/release/@mode)"), "mu_install") << times;
  EXPECT_EQ(xpath(times, "string(//action[2]/release/@version)"), "demo-1.0") << times;
  EXPECT_EQ(xpath(times, "string(//action[3]/release/@mode)"), "upgrade") << times;
  EXPECT_EQ(xpath(times, "string(//action[3]/release/@version)"), "demo-1.0") << times;
  EXPECT_EQ(xpath(times, "string(//action[3]/release/@new_version)"), "demo-1.1") << times;
  EXPECT_EQ(xpath(times, "string(//action[3]/components/component[@name=\"korvu/base\"]/@to)"), "1.1.0-1") << times;
  EXPECT_EQ(xpath(times, "count(//action[release/@mode=\"mu_install\"])"), "1") << "the patch came once\n" << times;

  // Nothing new: the update changes nothing.
  EXPECT_EQ(s.rc("update"), 0) << s.story(runs);
  EXPECT_EQ(s.file("update.qa"), s.file("upgrade.qa"));
  EXPECT_NE(s.err("update").find("You already have the latest version"), std::string::npos) << s.story({"update"});

  // A component added, another removed.
  EXPECT_EQ(s.rc("add"), 0) << s.story(runs);
  EXPECT_EQ(s.file("add.qa"),
            "korvu-demo-base-1.1.0\nkorvu-demo-docs-1.1.0\nkorvu-demo-extras-1.1.0\nkorvu-demo-lib-1.1.0\n");
  EXPECT_EQ(s.rc("remove"), 0) << s.story(runs);
  EXPECT_EQ(s.file("remove.qa"), "korvu-demo-base-1.1.0\nkorvu-demo-docs-1.1.0\nkorvu-demo-lib-1.1.0\n");
  const std::string markers = s.file("end.markers");
  EXPECT_EQ(markers.find("patch 1"), markers.rfind("patch 1")) << markers;
  s.expectCleanEnd(runs);
}

// The add-on's rpm comes from the add-on's own directory, with the Typical
// components or added later.
TEST_F(RpmRoad, AddOnWithTheTypicalComponentsOrAddedLater) {
  E2eScene s(std::string(kRpmDb) + "kw typical install korvu demo-1.1 --preset Typical --with addon" + kLocal + "\n" +
             rpmQa("typical") + "rpm -e korvu-demo-addon\n" +
             "kw add add korvu --components addon" + kLocal + "\n" + rpmQa("add") +
             "cat /opt/korvu-demo/addon/VERSION >$out/addon.version 2>/dev/null\n");
  const std::vector<std::string> runs{"typical", "add"};
  ASSERT_EQ(s.status, 0) << s.story(runs);
  EXPECT_EQ(s.rc("typical"), 0) << s.story(runs);
  const std::string all = "korvu-demo-addon-1.0.0\nkorvu-demo-base-1.1.0\nkorvu-demo-extras-1.1.0\nkorvu-demo-lib-1.1.0\n";
  EXPECT_EQ(s.file("typical.qa"), all);
  EXPECT_NE(s.file("program.log").find(kSample + "addon/rpm/korvu-demo-addon-1.0.0-1.noarch.rpm"),
            std::string::npos)
      << s.file("program.log");
  EXPECT_EQ(s.rc("add"), 0) << s.story(runs);
  EXPECT_EQ(s.file("add.qa"), all);
  EXPECT_EQ(s.file("addon.version"), "korvu-demo-addon 1.0.0\n");
  s.expectCleanEnd(runs);
}

TEST_F(RpmRoad, RemovalDryRunAndHeldPackage) {
  E2eScene s(std::string(kRpmDb) + "kw install install korvu demo-1.1" + kLocal + "\n" +
             "kw dry remove korvu --components extras --dry-run --xml" + kLocal + "\n" +
             "echo HOLD_PACKAGES=korvu-demo-ext.* >/root/.kitwrightrc\n"
             "kw held remove korvu --components extras" + kLocal + "\n" + rpmQa("held"));
  const std::vector<std::string> runs{"install", "dry", "held"};
  ASSERT_EQ(s.status, 0) << s.story(runs);
  ASSERT_EQ(s.rc("install"), 0) << s.story(runs);

  s.expectDryRemovalOf("dry", "korvu-demo-extras");
  s.expectHeldRemovalRefused("held", "korvu-demo-extras");
  EXPECT_EQ(s.file("held.qa"), "korvu-demo-base-1.1.0\nkorvu-demo-extras-1.1.0\nkorvu-demo-lib-1.1.0\n");
  s.expectCleanEnd(runs);
}

TEST_F(RpmRoad, BrokenComponentFailsAndKeepsTheRest) {
  // The broken package's %pre refuses; the text run and the XML run say so
  // in their own way, and what was installed stays.
  E2eScene s(std::string(kRpmDb) + "kw install install korvu demo-1.0" + kLocal + "\n" +
             "kw text add korvu --components broken" + kLocal + "\n" +
             "kw xml --install-component broken --select-product-id korvu --select-release-current"
             " --enable-xml-output --no-daemon" +
             kLocal + "\n" + rpmQa("after") + kMarkers);
  const std::vector<std::string> runs{"install", "text", "xml"};
  ASSERT_EQ(s.status, 0) << s.story(runs);
  ASSERT_EQ(s.rc("install"), 0) << s.story(runs);

  EXPECT_EQ(s.rc("text"), 1) << s.story(runs);
  EXPECT_NE(s.out("text").find("\nERROR: An error occurred during installation of packages."), std::string::npos)
      << s.story(runs);
  EXPECT_NE(s.err("text").find("korvu-demo-broken refuses to install"), std::string::npos) << s.story(runs);

  s.expectXmlInstallError("xml", "An error occurred during installation of packages.");

  EXPECT_EQ(s.file("after.qa"), "korvu-demo-base-1.0.0\nkorvu-demo-extras-1.0.0\nkorvu-demo-lib-1.0.0\n");
  s.expectCleanEnd(runs);
}

// A copy of the sample catalogue in /srv/rcat whose demo-1.0 docs component
// also lists the packages built by `extra_rpm`, with the header list and the
// build description made to match.
const char* const kExtraPackages = R"SH(
rm -rf /srv/rcat && cp -r "$SAMPLE" /srv/rcat
mkdir -p /root/rb
extra_rpm() {  # extra_rpm NAME SPEC-LINES: a noarch NAME-1.0-1 built into /root/rb/RPMS/noarch
  printf 'Name: %s\nVersion: 1.0\nRelease: 1\nSummary: t\nLicense: MIT\nBuildArch: noarch\n%b\n%%description\nt\n%%files\n' \
    "$1" "$2" >/root/rb/$1.spec
  rpmbuild -bb --quiet --define "_topdir /root/rb" /root/rb/$1.spec >/dev/null 2>&1 || exit 98
}
extra_component() {  # extra_component NAME...: the packages join demo-1.0's docs component
  local dir=/srv/rcat/rpm/demo-1.0 n p
  for n in "$@"; do cp /root/rb/RPMS/noarch/$n-1.0-1.noarch.rpm $dir/; done
  qf='N:%{NAME}\nE:%{EPOCH}\nV:%{VERSION}\nL:%{RELEASE}\nA:%{ARCH}\nB:%{BUILDTIME}\n'
  qf+='[R:%{REQUIRENAME} %{REQUIREFLAGS:depflags} %{REQUIREVERSION}\n]'
  qf+='[P:%{PROVIDENAME} %{PROVIDEFLAGS:depflags} %{PROVIDEVERSION}\n]'
  qf+='[C:%{CONFLICTNAME} %{CONFLICTFLAGS:depflags} %{CONFLICTVERSION}\n]'
  qf+='[O:%{OBSOLETENAME} %{OBSOLETEFLAGS:depflags} %{OBSOLETEVERSION}\n]'
  for p in $dir/*.rpm; do
    echo "F:$(basename $p)"; echo "s:$(stat -c %s $p)"; echo "M:$(md5sum $p | cut -d' ' -f1)"
    rpm -qp --nosignature --qf "$qf" $p 2>/dev/null; printf 'X:\n\n'
  done | gzip -9n >$dir/headers.gz
  python3 - $dir /srv/rcat/rpm/demo-1.0-c7.inf3 "$@" <<'PY'
import hashlib, os, subprocess, sys
dir, inf, names = sys.argv[1], sys.argv[2], sys.argv[3:]
lines = []
for n in names:
    f = n + "-1.0-1.noarch.rpm"
    data = open(os.path.join(dir, f), "rb").read()
    built = subprocess.run(["rpm", "-qp", "--nosignature", "--qf", "%{BUILDTIME}", os.path.join(dir, f)],
                           capture_output=True, text=True).stdout
    lines.append('    <package name="%s" file="%s" version="1.0" release="1" arch="noarch" md5="%s" size="%d" buildtime="%s"/>'
                 % (n, f, hashlib.md5(data).hexdigest(), len(data), built))
text = open(inf).read()
at = text.index("\n", text.index('file="korvu-demo-docs-'))
open(inf, "w").write(text[:at + 1] + "\n".join(lines) + "\n" + text[at + 1:])
PY
}
)SH";

// The install steps: korvu-demo-app needs "demo-aux", which only
// korvu-demo-aux offers, and "demo-cap", which the installed
// korvu-demo-oldcap offers in a higher version than korvu-demo-newcap, the
// package that replaces it.  korvu-demo-aux conflicts with korvu-demo-oldcap.
// The step of korvu-demo-app first takes the higher "demo-cap", finds it
// clashing with korvu-demo-aux and gives it up; its second try takes
// korvu-demo-newcap, and the three are installed in an order rpm accepts.
TEST_F(RpmRoad, AnInstallStepTriesAgainWithoutWhatItGaveUp) {
  E2eScene s(std::string(kRpmDb) + kExtraPackages + R"SH(
extra_rpm korvu-demo-oldcap 'Provides: demo-cap = 2'
extra_rpm korvu-demo-app 'Requires: demo-aux\nRequires: demo-cap'
extra_rpm korvu-demo-aux 'Provides: demo-aux\nConflicts: korvu-demo-oldcap'
extra_rpm korvu-demo-newcap 'Provides: demo-cap = 1\nObsoletes: korvu-demo-oldcap'
rpm -i /root/rb/RPMS/noarch/korvu-demo-oldcap-1.0-1.noarch.rpm
extra_component korvu-demo-app korvu-demo-aux korvu-demo-newcap
kw retry install korvu demo-1.0 --components docs --source /srv/rcat/ --override-os-vendor CentOS --override-os-version 7
)SH" + rpmQa("retry"));
  ASSERT_EQ(s.status, 0) << s.story({"retry"});
  EXPECT_EQ(s.rc("retry"), 0) << s.story({"retry"});
  EXPECT_EQ(s.file("retry.qa"), "korvu-demo-app-1.0\nkorvu-demo-aux-1.0\nkorvu-demo-docs-1.0.0\nkorvu-demo-newcap-1.0\n")
      << s.story({"retry"});
  // The step of korvu-demo-app gave korvu-demo-oldcap up (after korvu-demo-docs
  // was installed in a step of its own); then the replacement went first.
  const std::string log = s.file("program.log");
  EXPECT_TRUE(inOrder(log, {"Installing the package korvu-demo-docs-1.0.0-1.noarch\n",
                            "appendBlackPackage: throw unhappy exception\n",
                            "Installing the package korvu-demo-newcap-1.0-1.noarch\n",
                            "Installing the package korvu-demo-aux-1.0-1.noarch\n",
                            "Installing the package korvu-demo-app-1.0-1.noarch\n"}))
      << log;
  EXPECT_EQ(log.find(Messages::getMessage("err_prep_group")), std::string::npos) << log;
  s.expectCleanEnd({"retry"});
}

TEST_F(RpmRoad, CatalogueOverHttp) {
  E2eScene s(std::string(kRpmDb) + e2e::serve(kSample, 8089) +
             "kw install install korvu demo-1.1 --source http://e2e:HttpSecret3@127.0.0.1:8089/" + kC7 + "\n" +
             rpmQa("install") +
             kMarkers);
  ASSERT_EQ(s.status, 0) << s.story({"install"});
  EXPECT_EQ(s.rc("install"), 0) << s.story({"install"});
  EXPECT_EQ(s.file("install.qa"), "korvu-demo-base-1.1.0\nkorvu-demo-extras-1.1.0\nkorvu-demo-lib-1.1.0\n");
  EXPECT_EQ(s.file("markers"), "prep demo-1.1\npost demo-1.1\n");
  EXPECT_EQ(s.file("program.log").find("HttpSecret3"), std::string::npos) << s.file("program.log");
  s.expectCleanEnd({"install"});
}

TEST_F(RpmRoad, DownloadStageAndPackageStepsAsTheyHappen) {
  // Each package takes three seconds at least to come over HTTP, and comes
  // only once the status query has shown its step (a loaded machine's query
  // may take longer than the three seconds); meanwhile the status query is
  // asked again and again, and standard error is timed line by line.
  E2eScene s(std::string(kRpmDb) + e2e::kTimed + e2e::serveHeld(kSample, 8089, ".rpm", "/tmp/rpm-gate", 3) +
             "kwt install install korvu demo-1.1 --source http://127.0.0.1:8089/" + kC7 + " &\n"
             "run=$!\n"
             "opened=0\n"
             "while [ ! -e $out/install.rc ]; do\n"
             "  $KW --query-status 2>/dev/null | grep -E '^(Overall progress|Current step)' >$out/status.now\n"
             "  cat $out/status.now >>$out/status.log\n"
             "  if [ $opened -lt 3 ] && grep -q \"^Current step: $((opened + 1))/3: - Downloading file\" $out/status.now; then\n"
             "    opened=$((opened + 1)); touch /tmp/rpm-gate.$opened\n"
             "  fi\n"
             "  sleep 0.1\n"
             "done\n"
             "wait $run\n"
             "rm -f /tmp/rpm-gate.*\n" +
             rpmQa("install"));
  ASSERT_EQ(s.status, 0) << s.story({"install"});
  ASSERT_EQ(s.rc("install"), 0) << s.story({"install"});
  EXPECT_EQ(s.file("install.qa"), "korvu-demo-base-1.1.0\nkorvu-demo-extras-1.1.0\nkorvu-demo-lib-1.1.0\n");

  // Standard error: each package's download, then the installation.
  const std::string rpms = "Downloading file rpm/demo-1.1/korvu-demo-";
  const std::string done = "-1.1.0-1.noarch.rpm: 100% was finished.";
  const std::vector<std::string> order{rpms + "base" + done,
                                       rpms + "lib" + done,
                                       rpms + "extras" + done,
                                       "Installing packages",
                                       "Installing the package korvu-demo-lib-1.1.0",
                                       "Installing the package korvu-demo-base-1.1.0",
                                       "Installing the package korvu-demo-extras-1.1.0",
                                       "The changes were applied successfully."};
  EXPECT_EQ(s.stages("install", order), order) << s.story({"install"});
  // ... each line as it happened: the first download's start seconds before
  // its end, the installation after all three.
  const double started = s.cameAt("install", rpms + "base-1.1.0-1.noarch.rpm: 0%");
  EXPECT_GE(started, 0) << s.file("install.times");
  EXPECT_GT(s.cameAt("install", order[0]) - started, 2.5) << s.file("install.times");
  EXPECT_GT(s.cameAt("install", order[3]) - started, 8) << s.file("install.times");

  // The status segment went through the download stage, one step per
  // package, before the installation stage.
  const std::vector<std::string> download{"Overall progress: 3/4: - Downloading packages",
                                          "Current step: 1/3: - Downloading file korvu-demo-base",
                                          "Current step: 2/3: - Downloading file korvu-demo-lib",
                                          "Current step: 3/3: - Downloading file korvu-demo-extras",
                                          "Overall progress: 4/4: - Applying changes to the system"};
  EXPECT_TRUE(inOrder(s.file("status.log"), download)) << s.file("status.log");
  s.expectCleanEnd({"install"});
}

TEST_F(RpmRoad, XmlInstallationRunsOnAndReportsItsStatus) {
  // With XML output the installation goes on in the background; the status
  // query, polled, sees it finish with the packages in place.
  E2eScene s(std::string(kRpmDb) + "kw start install korvu demo-1.0 --xml" + kLocal + "\n" +
             "for i in $(seq 300); do\n"
             "  $KW --query-status --enable-xml-output >$out/status.out 2>/dev/null\n"
             "  grep -q 'finished=\"true\"' $out/status.out && break; sleep 0.1\n"
             "done\n" +
             rpmQa("after"));
  ASSERT_EQ(s.status, 0) << s.story({"start"});
  EXPECT_EQ(s.rc("start"), 0) << s.story({"start"});
  const std::string start = s.out("start");
  ASSERT_TRUE(e2e::wellFormed(start)) << start;
  EXPECT_EQ(xpath(start, "string(/kitwright/@error_message)"), "Installation started") << start;
  const std::string status = s.file("status.out");
  ASSERT_TRUE(e2e::wellFormed(status)) << status;
  EXPECT_EQ(xpath(status, "string(//progress/@finished)"), "true") << status;
  EXPECT_NE(xpath(status, "string(//progress/@failed)"), "true") << status;
  EXPECT_EQ(s.file("after.qa"), "korvu-demo-base-1.0.0\nkorvu-demo-extras-1.0.0\nkorvu-demo-lib-1.0.0\n");
  s.expectCleanEnd({"start"});
}

// A component whose key package comes from the build's extension catalogue:
// the full read of the product's package lists keeps the extension packages,
// so the rpm road hands it to the extension tool as the other roads do.
TEST_F(RpmRoad, ExtensionPackageOfANamedComponentIsInstalled) {
  const std::string ext = std::string(e2e::kExtensionTool) + R"SH(
rm -rf /srv/cat && cp -r "$SAMPLE" /srv/cat
python3 - /srv/cat/rpm/demo-1.1-c7.inf3 <<'PY'
import sys
path = sys.argv[1]
text = open(path).read()
component = ('  <component name="seo" description="">\n'
             '    <keypackages><keypackage name="ext-seo"/></keypackages>\n  </component>\n')
catalogue = ('  <ext_catalog url="http://127.0.0.1:8094/feed.json">\n'
             '    <package name="template" file="" version="0" release="0" arch="noarch"/>\n'
             '  </ext_catalog>\n')
text = text.replace('  <installation_types>', component + '  <installation_types>', 1)
text = text.replace('</build>', catalogue + '</build>', 1)
open(path, 'w').write(text)
PY
)SH";
  const std::string source = " --source /srv/cat/" + kC7;
  E2eScene s(std::string(kRpmDb) + ext + e2e::serve("/srv/feed", 8094) +
             "kw install install korvu demo-1.1 --components base,seo" + source + "\n" + rpmQa("install") +
             "cp /var/lib/ext-calls $out/install.ext 2>/dev/null\n");
  const std::vector<std::string> runs{"install"};
  ASSERT_EQ(s.status, 0) << s.story(runs);
  EXPECT_EQ(s.rc("install"), 0) << s.story(runs);
  EXPECT_EQ(s.file("install.qa"), "korvu-demo-base-1.1.0\nkorvu-demo-lib-1.1.0\n") << s.story(runs);
  EXPECT_EQ(s.file("install.ext"), "--get-xml-info seo\n--upgrade-url http://dl/seo.zip\n") << s.story(runs);
  s.expectCleanEnd({"install"});
}

}  // namespace
