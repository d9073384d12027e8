// The versions APT offers: one "apt-cache policy" for all names of the
// selection (split only past the limit of one command argument) and single
// look-ups.  A stand-in apt-cache first on PATH prints blocks captured from
// the real tool (tests/data/sysconf/policy, one file per name); the real
// apt-cache answers in the throwaway root.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../foundation/LogCapture.h"
#include "SampleDebRun.h"
#include "SysconfTestSupport.h"
#include "foundation/error.h"
#include "packages/Package.h"
#include "packages/Version.h"
#include "support/TestSupport.h"
#include "sysconf/DebianAPTConfigurator.h"
#include "sysconf/auto_configurator.h"

namespace {

// Reaches the package query without configuring APT.
struct Probe : DebianAPTConfigurator {
  Probe() : DebianAPTConfigurator("/srv/catalogue/", nullptr, nullptr) {}
  using DebianAPTConfigurator::doGetAvailablePackage;
};

std::string text(const Package* p) {
  if (!p) return "null";
  std::ostringstream out;
  p->print(out);
  return out.str() + " " + static_cast<char>(p->getType()) + " " + const_cast<Package*>(p)->getFileName();
}

class AptVersions : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.write("apt-cache",
              "#!/bin/sh\n"
              "# apt-cache stand-in: one line per call with its argument count; the\n"
              "# block of every known name; names many-N answer version 1.0-N.\n"
              "echo \"$#\" >>\"$KW_POLICY_LOG\"\n"
              "[ \"$1\" = policy ] || exit 2\n"
              "shift\n"
              "[ -e \"$KW_POLICY_FAIL\" ] && exit 1\n"
              "for n; do\n"
              "  if [ -f \"$KW_POLICY_DIR/$n\" ]; then cat \"$KW_POLICY_DIR/$n\"; fi\n"
              "  case $n in many-*) printf '%s:\\n  Installed: (none)\\n  Candidate: 1.0-%s\\n' \"$n\" \"${n#many-}\";; esac\n"
              "done\n");
    ASSERT_EQ(test_support::runTool("chmod +x " + dir.file("apt-cache")).status, 0);
    savedPath = std::getenv("PATH");
    ::setenv("PATH", (dir.path() + ":" + savedPath).c_str(), 1);
    ::setenv("KW_POLICY_LOG", dir.file("calls").c_str(), 1);
    ::setenv("KW_POLICY_DIR", (std::string(KW_TEST_DATA) + "/sysconf/policy").c_str(), 1);
    ::setenv("KW_POLICY_FAIL", dir.file("fail").c_str(), 1);
  }
  void TearDown() override { ::setenv("PATH", savedPath.c_str(), 1); }
  std::vector<std::string> calls() {
    std::vector<std::string> lines;
    std::istringstream in(test_support::readFile(dir.file("calls")));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  test_support::TempDir dir;
  std::string savedPath;
};

TEST_F(AptVersions, OneQueryForTheSelection) {
  Probe apt;
  LogCapture log;
  apt.prepareAvailablePackagesList({"vim-tiny", "libc6:i386", "korvu-demo-docs", "bash", "nosuch"});
  EXPECT_EQ(calls(), std::vector<std::string>{"6"});
  // The epoch stays in the version; the answers are APT's, not installed packages.
  EXPECT_EQ(text(apt.doGetAvailablePackage("vim-tiny")), "vim-tiny-2:9.0.1378-2+deb12u2 u package_from_apt_cache");
  EXPECT_EQ(text(apt.doGetAvailablePackage("bash")), "bash-5.2.15-2+b13 u package_from_apt_cache");
  // An architecture in the header: under the plain name and the qualified one.
  EXPECT_EQ(text(apt.doGetAvailablePackage("libc6")), "libc6-2.36-9+deb12u10 u package_from_apt_cache");
  EXPECT_EQ(apt.doGetAvailablePackage("libc6"), apt.doGetAvailablePackage("libc6:i386"));
  // "(none)" under a -1 pin, and a later candidate of that block ignored.
  EXPECT_EQ(apt.doGetAvailablePackage("korvu-demo-docs"), nullptr);
  // A name APT does not know: null, and no second query.
  EXPECT_EQ(apt.doGetAvailablePackage("nosuch"), nullptr);
  EXPECT_EQ(calls().size(), 1u);
  EXPECT_NE(log.text().find("DEBUG DebianAPTConfigurator package 'nosuch' is present in cache but NULL"),
            std::string::npos);

  // A name never asked for: asked each time, never kept.
  EXPECT_EQ(text(apt.doGetAvailablePackage("many-7")), "many-7-1.0-7 u package_from_apt_cache");
  EXPECT_EQ(text(apt.doGetAvailablePackage("many-7")), "many-7-1.0-7 u package_from_apt_cache");
  EXPECT_EQ(apt.doGetAvailablePackage("other"), nullptr);
  EXPECT_EQ(calls(), (std::vector<std::string>{"6", "2", "2", "2"}));

  // An empty list still asks, without names.
  apt.prepareAvailablePackagesList({});
  EXPECT_EQ(calls().back(), "1");
}

TEST_F(AptVersions, FailuresOfTheQueries) {
  test_support::writeFile(dir.file("fail"), "");
  Probe apt;
  LogCapture log;
  apt.prepareAvailablePackagesList({"vim-tiny"});
  EXPECT_NE(log.text().find("prepareAvailablePackagesList failed: "), std::string::npos);
  EXPECT_EQ(apt.doGetAvailablePackage("vim-tiny"), nullptr);  // marked as not offered
  try {
    apt.doGetAvailablePackage("bash");
    FAIL();
  } catch (const error& e) {
    EXPECT_EQ(e.text(), "Failed to retrieve the information about the bash package from the apt repository.\n");
    EXPECT_EQ(e.errorClass, 4);
  }
}

// More names than one argument of "sh -c" may hold (128 KiB): split, and
// every name answered; quoted names run nothing.
TEST_F(AptVersions, NamesPastTheArgumentLimit) {
  std::vector<std::string> names;
  const std::string padding(60, 'x');
  for (int i = 0; i < 3000; ++i) names.push_back("many-" + std::to_string(i) + padding);
  names.push_back("$(touch " + dir.file("ran") + ")");
  Probe apt;
  apt.prepareAvailablePackagesList(names);
  EXPECT_GT(calls().size(), 1u);
  for (int i = 0; i < 3000; i += 299) {
    const Package* p = apt.doGetAvailablePackage(names[i]);
    ASSERT_NE(p, nullptr) << names[i];
    EXPECT_EQ(p->getVersion()->toString(), "1.0-" + std::to_string(i) + padding);
  }
  EXPECT_FALSE(std::ifstream(dir.file("ran")).good());

  // What one call for all of them does: the shell cannot even start.
  const size_t limit = DebianAPTConfigurator::namesPerCommandLimit;
  DebianAPTConfigurator::namesPerCommandLimit = SIZE_MAX;
  Probe unsplit;
  unsplit.prepareAvailablePackagesList(names);
  DebianAPTConfigurator::namesPerCommandLimit = limit;
  EXPECT_EQ(unsplit.doGetAvailablePackage(names[0]), nullptr);
}

// The real apt-cache after the configuration of the sample's repository.
TEST(AptVersionsInRoot, ProductPackagesFromTheSampleRepository) {
  if (!apt_root::inside()) return apt_root::rerun();
  sample_run::SampleRun run;
  auto_configurator holder(
      std::make_unique<DebianAPTConfigurator>(sample_run::catalogueDir(), &run.sources, &run.repository), true);
  holder->configureSystem();
  holder->prepareAvailablePackagesList({"korvu-demo-base", "korvu-demo-lib", "korvu-no-such-package"});
  EXPECT_EQ(text(holder->getAvailablePackage("korvu-demo-base")), "korvu-demo-base-1.0.0 u package_from_apt_cache");
  EXPECT_EQ(holder->getAvailablePackage("korvu-no-such-package"), nullptr);
  EXPECT_EQ(text(holder->getAvailablePackage("korvu-demo-docs")), "korvu-demo-docs-1.0.0 u package_from_apt_cache");
}

}  // namespace
