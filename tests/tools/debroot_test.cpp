// The throwaway Debian root: real dpkg, apt, rpm and dnf install the sample
// catalogue's packages there, while the host's package databases, mounts and
// processes stay as they were.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "support/TestSupport.h"

namespace {

// Every tool path below is built from this build directory; the sample catalogue sits one level
// above it, under samples/catalogue.
const std::string kBin = KW_BIN_DIR;
const std::string kDebroot = kBin + "/debroot.sh";
const std::string kCatalogue = kBin + "/../samples/catalogue";

// Single-quotes a string for the shell so it reaches the command as one word: each embedded quote
// becomes '\'' (close, escaped quote, reopen), so it's turns into 'it'\''s'.
std::string q(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Runs a shell script in a throwaway root; TMPDIR decides where its private
// directory goes.
test_support::ToolRun inRoot(const std::string& script, const std::string& tmpdir = "/tmp") {
  // The script is quoted once, so bash -c gets it whole, and it follows "--" as the command
  // debroot.sh runs; TMPDIR is set only for the debroot.sh process.
  return test_support::runTool("TMPDIR=" + q(tmpdir) + " " + kDebroot + " run -- /bin/bash -c " + q(script));
}

// What must not change on the host: the package databases.
std::string hostState() {
  // Sums the dpkg status file and every file under both rpm database directories; sort makes the
  // text independent of find's order, xargs -r skips md5sum when find lists nothing, and
  // 2>/dev/null hides a missing directory.
  return test_support::runTool("md5sum /var/lib/dpkg/status; find /root/.rpmdb /var/lib/rpm -type f 2>/dev/null | "
                               "sort | xargs -r md5sum")
      .out;
}

class DebrootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping here leaves `before` empty, which tells TearDown there is nothing to compare.
    if (geteuid() != 0) GTEST_SKIP() << "needs root for namespaces";
    before = hostState();
  }
  void TearDown() override {
    // Every DebrootTest thus also proves the host's dpkg and rpm databases are byte for byte as
    // before.
    if (!before.empty()) { EXPECT_EQ(hostState(), before); }
  }
  std::string before;
};

TEST(Debroot, UsageWithoutCommand) {
  // Each case lacks a verb of run, a "--" or a command after it, and each must end with status 2
  // and the usage line.
  for (const char* args : {"", "run", "run ls", "run --bind /a -- ls", "start -- ls", "run --"}) {
    SCOPED_TRACE(args);
    auto r = test_support::runTool(kDebroot + " " + args);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("usage: debroot.sh run [--bind SRC:DST]... -- CMD [ARGS]"), std::string::npos);
  }
}

TEST_F(DebrootTest, WritesStayInsideAndNothingRemains) {
  test_support::TempDir tmp;
  test_support::TempDir shared;
  // The pid makes the file name and the process name unique to this run, so leftovers from another
  // run are not mistaken for this one's.
  const std::string marker = "kw-debroot-probe-" + std::to_string(getpid());
  // The script writes under /etc, installs a deb, writes through the bind mount, leaves a
  // background sleep named by exec -a, renames the host and counts network links; exit 7 proves it
  // ran to the end.
  auto r = test_support::runTool(
      "TMPDIR=" + q(tmp.path()) + " " + kDebroot + " run --bind " + q(shared.path() + ":/mnt/shared") +
      " -- /bin/bash -c " +
      q("echo x > /etc/" + marker + " && dpkg -i " + kCatalogue + "/demo-1.0/debian/pool/korvu-demo-docs_1.0.0_all.deb"
        " >/dev/null && echo seen > /mnt/shared/out && (exec -a " + marker + " sleep 300 &) && hostname inside && "
        "[ \"$(hostname)\" = inside ] && ip -o link | wc -l && exit 7"));
  EXPECT_EQ(r.status, 7) << r.out;
  // ip -o link prints one line per interface, so a count of 1 means only loopback.
  EXPECT_NE(r.out.find("1\n"), std::string::npos) << r.out;  // only lo
  EXPECT_FALSE(std::filesystem::exists("/etc/" + marker));
  EXPECT_NE(test_support::runTool("dpkg -s korvu-demo-docs").status, 0);
  EXPECT_EQ(test_support::readFile(shared.file("out")), "seen\n");
  // The root's private directory under TMPDIR is gone, and the next line checks that no mount
  // still names it.
  EXPECT_TRUE(std::filesystem::is_empty(tmp.path()));
  EXPECT_EQ(test_support::runTool("grep -c " + q(tmp.path()) + " /proc/self/mountinfo").out, "0\n");
  // The background process named after the marker must have ended with the root.
  EXPECT_NE(test_support::runTool("pgrep -f " + q("^" + marker)).status, 0);
  EXPECT_NE(test_support::runTool("hostname").out, "inside\n");
}

TEST_F(DebrootTest, ParallelRootsDoNotSeeEachOther) {
  const std::string pool = kCatalogue + "/demo-1.0/debian/pool/";
  // Installs its own package, then for 30 rounds of 0.1 s (about 3 s) exits 3 if the other root's
  // package is visible or 4 if its /tmp file is; finally its own package must still be installed,
  // giving status 0.
  auto script = [&](const std::string& mine, const std::string& other) {
    return "dpkg -i " + pool + mine + "_1.0.0_all.deb >/dev/null && for i in $(seq 30); do "
           "dpkg -s " + other + " >/dev/null 2>&1 && exit 3; [ -e /tmp/" + other + " ] && exit 4; "
           "touch /tmp/" + mine + "; sleep 0.1; done; dpkg -s " + mine + " >/dev/null";
  };
  test_support::ToolRun a, b;
  // Both roots run at once, so their loops overlap in time.
  std::thread ta([&] { a = inRoot(script("korvu-demo-docs", "korvu-demo-lib")); });
  std::thread tb([&] { b = inRoot(script("korvu-demo-lib", "korvu-demo-docs")); });
  ta.join();
  tb.join();
  EXPECT_EQ(a.status, 0) << a.out;
  EXPECT_EQ(b.status, 0) << b.out;
}

TEST_F(DebrootTest, AptAcceptsTheSignedRepositoryAndRefusesAnUnsignedCopy) {
  // Limits apt-get update to the one list file the script writes.
  const std::string update =
      "apt-get update -o Dir::Etc::sourcelist=/etc/apt/sources.list.d/korvu-demo.list -o Dir::Etc::sourceparts=- "
      "-o APT::Get::List-Cleanup=0";
  // apt reads through its download account, which may not enter the
  // checkout (one below /root): the repository is read from a copy in /srv.
  auto r = inRoot("set -e; apt-key add " + kCatalogue + "/key.asc >/dev/null 2>&1; "
                  "mkdir /srv/signed && cp -r " + kCatalogue + "/demo-1.0/debian /srv/signed/; "
                  "echo 'deb file:///srv/signed/debian bookworm main' > "
                  "/etc/apt/sources.list.d/korvu-demo.list; " + update + " >/dev/null 2>&1; "
                  "apt-get install -y korvu-demo-base >/dev/null 2>&1; "
                  "dpkg -l korvu-demo-base korvu-demo-lib | grep -c '^ii'; "
                  "if apt-get install -y korvu-demo-broken > /tmp/broken.log 2>&1; then echo broken-installed; fi; "
                  "grep -o 'post-installation script subprocess returned error exit status 1' /tmp/broken.log; "
                  // The same repository without its signatures.
                  "mkdir /tmp/unsigned && cp -r " + kCatalogue + "/demo-1.0/debian /tmp/unsigned/ && "
                  "rm /tmp/unsigned/debian/dists/bookworm/InRelease /tmp/unsigned/debian/dists/bookworm/Release.gpg; "
                  "echo 'deb file:///tmp/unsigned/debian bookworm main' > /etc/apt/sources.list.d/korvu-demo.list; "
                  + update + " 2>&1 | grep -o 'is not signed' | head -1");
  EXPECT_EQ(r.status, 0) << r.out;
  // "2" counts base and lib in state ii; then the broken package's postinst failure; then apt's
  // refusal of the copy without InRelease and Release.gpg.
  EXPECT_EQ(r.out,
            "2\npost-installation script subprocess returned error exit status 1\nis not signed\n");
}

TEST_F(DebrootTest, RpmAndDnfInstallTheSampleRpms) {
  const std::string rpms = kCatalogue + "/rpm/demo-1.0";
  // A tmpfs over /root/.rpmdb gives rpm an empty database inside the root, so the host's database,
  // which hostState sums, stays untouched.
  auto r = inRoot("mount -t tmpfs tmpfs /root/.rpmdb && rpm --initdb && "
                  "rpm -U --nosignature " + rpms + "/korvu-demo-{base,lib,extras,docs}-1.0.0-1.noarch.rpm 2>/dev/null && "
                  "rpm -qa | sort | tr '\\n' ' ' && echo && "
                  "if rpm -U --nosignature " + rpms + "/korvu-demo-broken-1.0.0-1.noarch.rpm 2>/tmp/err; then "
                  "echo broken-installed; fi; grep -o 'korvu-demo-broken refuses to install' /tmp/err; "
                  "rpm -e --allmatches korvu-demo-base korvu-demo-lib korvu-demo-extras korvu-demo-docs 2>/dev/null && "
                  "rpm -qa | wc -l && "
                  "dnf -y -q --installroot=/tmp/inst --releasever=8 --setopt=reposdir=/dev/null "
                  "--setopt=cachedir=/tmp/dnf --repofrompath=demo,file://" + rpms + " --nogpgcheck "
                  "--disablerepo='*' --enablerepo=demo install korvu-demo-base >/dev/null 2>&1 && "
                  "rpm --root /tmp/inst -qa | sort | tr '\\n' ' '");
  EXPECT_EQ(r.status, 0) << r.out;
  // First the four installed names sorted with a trailing space, then the broken package's
  // refusal, then 0 after erasing, then what dnf put in /tmp/inst: base and lib only.
  EXPECT_EQ(r.out,
            "korvu-demo-base-1.0.0-1.noarch korvu-demo-docs-1.0.0-1.noarch korvu-demo-extras-1.0.0-1.noarch "
            "korvu-demo-lib-1.0.0-1.noarch \nkorvu-demo-broken refuses to install\n0\n"
            "korvu-demo-base-1.0.0-1.noarch korvu-demo-lib-1.0.0-1.noarch ");
}

TEST_F(DebrootTest, CatalogueReadsTheInstalledRelease) {
  auto r = inRoot("dpkg -i " + kCatalogue + "/demo-1.0/debian/pool/korvu-demo-{base,lib}_1.0.0_all.deb >/dev/null && " +
                  kBin + "/kw-catalogue --system --source " + kCatalogue + "/ --os Linux:Debian:12:x86_64");
  EXPECT_EQ(r.status, 0) << r.out;
  // With demo-1.0 installed, it is reported up to date and demo-1.1 as its update.
  EXPECT_NE(r.out.find("release demo-1.0 product=korvu version=1.0.0 state=actual mode=up2date"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("release demo-1.1 product=korvu version=1.1.0 state=actual mode=update"), std::string::npos)
      << r.out;
}

}  // namespace
