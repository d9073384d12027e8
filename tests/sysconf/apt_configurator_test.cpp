// The APT configurator against the real apt and dpkg in a throwaway
// root, over the sample catalogue's signed Debian repository.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "../foundation/LogCapture.h"
#include "../components/TreeFixture.h"
#include "SampleDebRun.h"
#include "catalogue/BuildInfFile.h"
#include "SysconfTestSupport.h"
#include "driver/Options.h"
#include "foundation/error.h"
#include "packages/SourceKorvu.h"
#include "support/TestSupport.h"
#include "sysconf/AptGpgKeyManager.h"
#include "sysconf/DebianAPTConfigurator.h"
#include "sysconf/auto_configurator.h"

namespace {

namespace fs = std::filesystem;
using test_support::readFile;
using test_support::runTool;

const char* const kList = "/etc/apt/sources.list.d/50tn_kitwright.list";

// The header and the release's own line; the add-on's repository follows.
std::string expectedListStart() {
  return "## This is temporary appended by Kitwright for \n"
         "## specify source of product's packages for APT.\n"
         "deb file://" +
         sample_run::catalogueDir() + "demo-1.0/debian bookworm main\n"
         "deb file://" + sample_run::catalogueDir() + "addon/debian bookworm main\n";
}

// The sample's signing key (every build of the sample carries the same one).
std::string sampleKey() {
  return BuildInfFile(sample_run::catalogueDir() + "demo-1.0/deb12.inf3", "demo-1.0/deb12.inf3").gpg_public_key;
}

// The files of APT's directory of trusted keys, with their modes.
std::string trustedKeys() {
  return runTool("find /etc/apt/trusted.gpg.d -mindepth 1 -printf '%f %m\\n' | sort").out;
}

TEST(AptConfigurator, ConfiguresAndTheHolderRestores) {
  if (!apt_root::inside()) return apt_root::rerun();
  ASSERT_EQ(runTool("dpkg --remove-architecture i386 2>/dev/null; true").status, 0);
  const std::string keysBefore = trustedKeys();
  sample_run::SampleRun run;
  LogCapture log;
  std::string keysDuring;
  {
    auto apt = std::make_unique<DebianAPTConfigurator>(sample_run::catalogueDir(), &run.sources, &run.repository);
    DebianAPTConfigurator* held = apt.get();
    auto_configurator holder(std::move(apt), true);
    holder->configureSystem();
    EXPECT_EQ(readFile(kList).rfind(expectedListStart(), 0), 0u) << readFile(kList);
    EXPECT_TRUE(held->allProductReposSigned);
    EXPECT_FALSE(held->cdromInSources);
    // The key is a file of its own among APT's trusted keys, readable by
    // the user APT checks signatures as; the one key of the two sources once.
    const std::string keyFile = AptGpgKeyManager::keyFile(sampleKey());
    EXPECT_EQ(keyFile.rfind("/etc/apt/trusted.gpg.d/50tn_kitwright_", 0), 0u) << keyFile;
    EXPECT_EQ(readFile(keyFile), sampleKey() + "\n");
    const std::string keys = trustedKeys();
    EXPECT_NE(keys.find(fs::path(keyFile).filename().string() + " 644\n"), std::string::npos) << keys;
    EXPECT_EQ(std::count(keys.begin(), keys.end(), '\n'), std::count(keysBefore.begin(), keysBefore.end(), '\n') + 1)
        << keys;
    keysDuring = keys;
    EXPECT_NE(runTool("dpkg --print-foreign-architectures").out.find("i386"), std::string::npos);
    // apt-get update ran and trusted the signatures: the signed product
    // repositories, the release's and the add-on's, are in the policy.
    for (const char* package : {"korvu-demo-base", "korvu-demo-addon"}) {
      const std::string policy = runTool(std::string("apt-cache policy ") + package).out;
      EXPECT_NE(policy.find("Candidate: 1.0.0"), std::string::npos) << policy;
    }
    EXPECT_EQ(held->checkConfiguration(), "");
    EXPECT_TRUE(held->judgesDowngrades());
  }
  EXPECT_FALSE(fs::exists(kList));
  // The key stays among APT's trusted keys.
  EXPECT_EQ(trustedKeys(), keysDuring);
  const std::string text = log.text();
  // No apt-key (Debian 12 warns "apt-key is deprecated", Debian 13 has none).
  for (const char* line : {"apt-key", "Warning: there are errors in 'apt-get update'"})
    EXPECT_EQ(text.find(line), std::string::npos) << line << "\n" << text;
  for (const char* line : {"add line 'deb file://", "Synchronizing the Debian APT package index files...",
                           "Registering i386 architecture support",
                           "Warning: not connected 'contrib' repository section",
                           "Warning: not connected 'non-free' repository section",
                           "DEBUG: all products repos are signed: true", "~DebianAPTConfigurator: apt_conf_d_used=true"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

// Sources switched on during the run (a lazy add-on build): the list gets
// their line and their key is imported again.
TEST(AptConfigurator, ReconfigureAddsTheNewSourcesLineAndKey) {
  if (!apt_root::inside()) return apt_root::rerun();
  sample_run::SampleRun run;
  auto_configurator holder(
      std::make_unique<DebianAPTConfigurator>(sample_run::catalogueDir(), &run.sources, &run.repository), true);
  holder->configureSystem();
  EXPECT_EQ(readFile(kList).find("demo-1.1/debian"), std::string::npos);
  ASSERT_EQ(runTool("rm /etc/apt/trusted.gpg.d/50tn_kitwright_*.asc").status, 0);

  BuildPtr added = treefixture::makeBuild("korvu", "Debian");
  added->description =
      std::make_shared<BuildInfFile>(sample_run::catalogueDir() + "demo-1.1/deb12.inf3", "demo-1.1/deb12.inf3");
  added->gpgcheck = added->description->gpgcheck;
  added->gpgPublicKey = added->description->gpg_public_key;
  run.sources.addBuildSources(*run.fetcher, added);
  holder->doReconfigureSystem();
  EXPECT_NE(readFile(kList).find("deb file://" + sample_run::catalogueDir() + "demo-1.1/debian bookworm main\n"),
            std::string::npos)
      << readFile(kList);
  EXPECT_EQ(readFile(AptGpgKeyManager::keyFile(sampleKey())), sampleKey() + "\n");
}

// The user information of a network source goes into APT's login file for
// the run (decoded, mode 0600, for the repository's address with its
// scheme); the list names the address without it.  Both go with the holder,
// and so does the login file a killed run left (removeLeftovers).
TEST(AptConfigurator, TheSourcesCredentialsGoIntoALoginFileForTheRun) {
  if (!apt_root::inside()) return apt_root::rerun();
  sample_run::SampleRun run;
  const std::string login = "/etc/apt/auth.conf.d/50tn_kitwright.conf";
  {
    auto_configurator holder(std::make_unique<DebianAPTConfigurator>("http://al%40ice:p%3Ass@127.0.0.1:9/",
                                                                     &run.sources, &run.repository),
                             true);
    holder->configureSystem();
    EXPECT_EQ(readFile(kList),
              "## This is temporary appended by Kitwright for \n"
              "## specify source of product's packages for APT.\n"
              "deb http://127.0.0.1:9/demo-1.0/debian bookworm main\n"
              "deb http://127.0.0.1:9/addon/debian bookworm main\n");
    EXPECT_EQ(readFile(login),
              "machine http://127.0.0.1:9/demo-1.0/debian login al@ice password p:ss\n"
              "machine http://127.0.0.1:9/addon/debian login al@ice password p:ss\n");
    EXPECT_EQ(runTool("stat -c %a " + login).out, "600\n");
  }
  EXPECT_FALSE(fs::exists(kList));
  EXPECT_FALSE(fs::exists(login));

  test_support::writeFile(kList, "deb http://127.0.0.1:9/demo-1.0/debian bookworm main\n");
  test_support::writeFile(login, "machine http://127.0.0.1:9/ login a password b\n");
  test_support::writeFile("/etc/apt/trusted.gpg.d/.50tn_kitwright.half", "half");
  test_support::writeFile("/etc/apt/trusted.gpg.d/50tn_kitwright_0123456789abcdef.asc", sampleKey());
  DebianAPTConfigurator::removeLeftovers();
  EXPECT_FALSE(fs::exists(kList));
  EXPECT_FALSE(fs::exists(login));
  EXPECT_FALSE(fs::exists("/etc/apt/trusted.gpg.d/.50tn_kitwright.half"));
  EXPECT_TRUE(fs::exists("/etc/apt/trusted.gpg.d/50tn_kitwright_0123456789abcdef.asc"));
}

TEST(AptConfigurator, SkipCleanupKeepsTheListAndUnsignedWhenGpgCheckIsSkipped) {
  if (!apt_root::inside()) return apt_root::rerun();
  sample_run::SampleRun run;
  Options::get().skipGpgCheck = true;
  {
    auto apt = std::make_unique<DebianAPTConfigurator>(sample_run::catalogueDir(), &run.sources, &run.repository);
    DebianAPTConfigurator* held = apt.get();
    auto_configurator holder(std::move(apt), false);
    holder->configureSystem();
    EXPECT_FALSE(held->allProductReposSigned);
  }
  Options::get().skipGpgCheck = false;
  EXPECT_EQ(readFile(kList).rfind(expectedListStart(), 0), 0u) << readFile(kList);
  EXPECT_EQ(runTool("ls /etc/apt/trusted.gpg.d").out.find("50tn_kitwright"), std::string::npos);
}

TEST(AptConfigurator, FailuresBeforeAndAfterTheListFile) {
  if (!apt_root::inside()) return apt_root::rerun();
  sample_run::SampleRun run;
  // A leftover backup of the main list goes back; the file it replaces is kept.
  test_support::writeFile("/etc/apt/sources.list", "# current\n");
  test_support::writeFile("/etc/apt/sources.list.kw_back", "# backup\n");
  // No list directory: nothing written, nothing to restore.
  ASSERT_EQ(runTool("mv /etc/apt/sources.list.d /etc/apt/sources.list.d.off").status, 0);
  {
    auto_configurator holder(
        std::make_unique<DebianAPTConfigurator>(sample_run::catalogueDir(), &run.sources, &run.repository), true);
    try {
      holder->configureSystem();
      FAIL();
    } catch (const error& e) {
      EXPECT_EQ(e.text(), "Can't configure APT sources: /etc/apt/sources.list.d not found.\n");
    }
    EXPECT_FALSE(holder->isConfigured());
  }
  EXPECT_EQ(readFile("/etc/apt/sources.list"), "# backup\n");
  EXPECT_FALSE(fs::exists("/etc/apt/sources.list.kw_back"));
  int aside = 0;
  for (const auto& entry : fs::directory_iterator("/etc/apt")) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("sources.list.kw_replaced_", 0) == 0) {
      ++aside;
      EXPECT_EQ(readFile(entry.path().string()), "# current\n");
    }
  }
  EXPECT_EQ(aside, 1);
  ASSERT_EQ(runTool("mv /etc/apt/sources.list.d.off /etc/apt/sources.list.d && rm /etc/apt/sources.list").status, 0);

  // The list file cannot be put in place (a directory stands at its name): a
  // system error, and the holder removes what stands at its name.
  fs::create_directory(kList);
  {
    auto_configurator holder(
        std::make_unique<DebianAPTConfigurator>(sample_run::catalogueDir(), &run.sources, &run.repository), true);
    try {
      holder->configureSystem();
      FAIL();
    } catch (const error& e) {
      EXPECT_EQ(e.errorClass, 4);
      EXPECT_NE(e.text().find("50tn_kitwright.list"), std::string::npos) << e.text();
    }
  }
  EXPECT_FALSE(fs::exists(kList) || fs::is_symlink(kList));

  // No source of the running release: the error holds the whole policy, and
  // the list written before goes with the holder.
  ASSERT_EQ(runTool("mv /etc/apt/sources.list.d/debian.sources /root/").status, 0);
  {
    auto_configurator holder(
        std::make_unique<DebianAPTConfigurator>(sample_run::catalogueDir(), &run.sources, &run.repository), true);
    try {
      holder->configureSystem();
      FAIL();
    } catch (const error& e) {
      EXPECT_EQ(e.text().rfind("Not found source for system packages (release ", 0), 0u) << e.text();
      EXPECT_NE(e.text().find("Package files:"), std::string::npos) << e.text();
    }
    EXPECT_TRUE(fs::exists(kList));
  }
  EXPECT_FALSE(fs::exists(kList));
}

}  // namespace
