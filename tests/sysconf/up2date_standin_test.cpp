// Keeps the test stand-in of up2date honest: inside the throwaway root it
// installs the sample catalogue's el4 packages from a "dir" channel (rpm) and
// from a "yum" channel (dnf), and the installed set equals what rpm -U of the
// same files gives; unknown names and the failure control behave as the
// installer's tests expect; every call is recorded as its argument vector.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "support/TestSupport.h"

namespace {

const std::string kBin = KW_BIN_DIR;
const std::string kStandIn = std::string(KW_SOURCE_DIR) + "/tests/sysconf/up2date";
const std::string kPackages = kBin + "/../samples/catalogue/rpm/demo-1.1";

// Runs the shell script in a throwaway root with an empty rpm database and
// the stand-in installed; the script writes its findings below /mnt/out.
std::string inRoot(const test_support::TempDir& out, const std::string& script) {
  test_support::writeFile(out.file("script.sh"),
                          "set -u\nmount -t tmpfs none /root/.rpmdb && rpm --initdb\n" + kStandIn +
                              "/install.sh / networkconfig registered\ncd /mnt/out\n" + script);
  const auto run = test_support::runTool(kBin + "/debroot.sh run --bind " + out.path() + ":/mnt/out -- /bin/sh /mnt/out/script.sh");
  EXPECT_EQ(run.status, 0) << run.out;
  return run.out;
}

const std::string kQa = "rpm -qa --qf '%{NAME}-%{VERSION}-%{RELEASE}\\n' 2>/dev/null | sort";

class Up2dateStandIn : public ::testing::Test {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "needs root for the throwaway root";
  }
  test_support::TempDir out;
};

TEST_F(Up2dateStandIn, InstallsWhatRpmInstalls) {
  const std::string erase = "rpm -e korvu-demo-extras korvu-demo-base korvu-demo-lib 2>/dev/null\n";
  const std::string log = inRoot(out,
                                 "echo 'up2date default' > /etc/sysconfig/rhn/sources\n"
                                 "echo 'dir demo-1.1-dist-rpms " + kPackages + "/' >> /etc/sysconfig/rhn/sources\n"
                                 "up2date-nox --nosig korvu-demo-base korvu-demo-extras; echo $? > rc-dir\n" +
                                 kQa + " > qa-dir\n" + erase +
                                 "echo 'yum demo-1.1-dist-rpms file://" + kPackages + "/' > /etc/sysconfig/rhn/sources\n"
                                 "up2date-nox --nosig korvu-demo-base korvu-demo-extras; echo $? > rc-yum\n" +
                                 kQa + " > qa-yum\n" + erase +
                                 "cd " + kPackages + " && rpm -U korvu-demo-base-1.1.0-1.noarch.rpm "
                                 "korvu-demo-lib-1.1.0-1.noarch.rpm korvu-demo-extras-1.1.0-1.noarch.rpm 2>/dev/null\n" +
                                 kQa + " > /mnt/out/qa-rpm\n");
  const std::string expected = "korvu-demo-base-1.1.0-1\nkorvu-demo-extras-1.1.0-1\nkorvu-demo-lib-1.1.0-1\n";
  EXPECT_EQ(out.read(out.file("qa-rpm")), expected) << log;
  EXPECT_EQ(out.read(out.file("rc-dir")), "0\n") << log;
  EXPECT_EQ(out.read(out.file("qa-dir")), expected) << log;
  EXPECT_EQ(out.read(out.file("rc-yum")), "0\n") << log;
  EXPECT_EQ(out.read(out.file("qa-yum")), expected) << log;
}

TEST_F(Up2dateStandIn, UnknownNamesFailuresOnDemandAndTheRecord) {
  const std::string log = inRoot(out,
                                 "echo 'dir demo-1.1-dist-rpms " + kPackages + "/' > /etc/sysconfig/rhn/sources\n"
                                 "up2date-nox --nosig korvu-demo-base no-such-package > unknown 2>&1; echo $? >> unknown\n" +
                                 kQa + " > qa-unknown\n"
                                 "printf '7\\nchannel unreachable\\n' > /var/lib/up2date-standin/fail\n"
                                 "up2date-nox --nosig korvu-demo-lib > fail 2>&1; echo $? >> fail\n" +
                                 kQa + " > qa-fail\n"
                                 "rm /var/lib/up2date-standin/fail\n"
                                 "up2date-nox --nosig 'it'\\''s' '$(x)' > /dev/null 2>&1\n"
                                 "cp /var/lib/up2date-standin/calls calls\n");
  EXPECT_EQ(out.read(out.file("unknown")), "The following packages were not found in any channel: no-such-package\n1\n")
      << log;
  EXPECT_EQ(out.read(out.file("qa-unknown")), "") << log;
  EXPECT_EQ(out.read(out.file("fail")), "channel unreachable\n\n7\n") << log;
  EXPECT_EQ(out.read(out.file("qa-fail")), "") << log;
  EXPECT_EQ(out.read(out.file("calls")),
            "[\"--nosig\", \"korvu-demo-base\", \"no-such-package\"]\n"
            "[\"--nosig\", \"korvu-demo-lib\"]\n"
            "[\"--nosig\", \"it's\", \"$(x)\"]\n")
      << log;
}

}  // namespace
