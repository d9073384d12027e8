// The README's first command, `scripts/try.sh` without arguments, on the
// programs this build made: it lists the catalogue, installs korvu and shows
// the installed release's components installed, all in a throwaway root, and
// the machine's own packages and APT configuration are the same afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <regex>
#include <string>

#include "support/TestSupport.h"

namespace {

// The host's dpkg status (checksum) and /etc/apt (every entry with its type,
// size, mode and time, and the checksum of every file).
std::string hostState() {
  auto run = test_support::runShell(
      "sha256sum /var/lib/dpkg/status; find /etc/apt -printf '%p %y %s %m %T@\\n' | sort; "
      "find /etc/apt -type f -exec sha256sum {} + | sort",
      false);
  EXPECT_EQ(run.status, 0) << run.out;
  return run.out;
}

TEST(TryScript, RunsTheSampleInAThrowawayRootAndLeavesTheHostAsItWas) {
  if (::geteuid() != 0) GTEST_SKIP() << "the throwaway root needs root";
  const std::string before = hostState();
  auto run = test_support::runTool("KW_TRY_BUILD=" + std::string(KW_BIN_DIR) + "/.. " + KW_SOURCE_DIR +
                                   "/scripts/try.sh");
  const std::string after = hostState();

  ASSERT_EQ(run.status, 0) << run.out;
  for (const char* command : {"\n$ kitwright list-all\n", "\n$ kitwright install korvu\n",
                              "\n$ kitwright list demo-1.1 --components\n"})
    EXPECT_NE(run.out.find(command), std::string::npos) << command << "\n" << run.out;
  EXPECT_NE(run.out.find("The changes were applied successfully."), std::string::npos) << run.out;
  // The last listing shows the installed release's Typical components installed.
  const std::string listing = run.out.substr(run.out.rfind("\n$ kitwright list demo-1.1 --components\n"));
  for (const char* c : {"base", "extras"})
    EXPECT_TRUE(std::regex_search(listing, std::regex(std::string("\n +") + c + " +\\[up2date\\]"))) << c << listing;
  EXPECT_TRUE(std::regex_search(listing, std::regex("\n +docs +\\[install\\]"))) << listing;
  EXPECT_EQ(listing.substr(listing.size() - 14), "(exit code 0)\n") << listing;

  EXPECT_EQ(after, before) << "the host's dpkg status or /etc/apt changed";
}

}  // namespace
