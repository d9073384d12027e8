// The README's first command, `scripts/try.sh` without arguments, on the
// programs this build made: it lists the catalogue, installs korvu and shows
// the installed release's components installed, all in a throwaway root, and
// the machine's own packages and APT configuration are the same afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <regex>
#include <sstream>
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

// No line of apt against the sample's own sources: no "E:" naming the
// catalogue or one of its packages, no failed "apt-get update", and no
// apt-key (deprecated on Debian 12, gone from Debian 13).  The machine's own
// sources are unreachable in the throwaway root; what apt says of them is
// not the sample's.
void expectNothingAgainstTheSampleSources(const std::string& out) {
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    const bool own = line.find("samples/catalogue") != std::string::npos || line.find("korvu") != std::string::npos;
    EXPECT_FALSE(line.rfind("E:", 0) == 0 && own) << line;
    EXPECT_EQ(line.find("Warning: there are errors in 'apt-get update'"), std::string::npos) << line;
    EXPECT_EQ(line.find("apt-key"), std::string::npos) << line;
  }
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
  expectNothingAgainstTheSampleSources(run.out);
}

// A checkout in a directory whose name has a blank and a "#": the tour runs
// from there as from anywhere.  The script is the checkout's own copy; this
// build stands at the checkout's build directory, bound there in a mount
// namespace of the script's own.
TEST(TryScript, FromACheckoutInADirectoryWithABlank) {
  if (::geteuid() != 0) GTEST_SKIP() << "the throwaway root needs root";
  test_support::TempDir dir;
  const std::string checkout = dir.file("with blank #1/kw");
  ASSERT_EQ(test_support::runTool("mkdir -p '" + checkout + "/scripts' '" + checkout + "/build' && cp '" +
                                  KW_SOURCE_DIR + "/scripts/try.sh' '" + KW_SOURCE_DIR + "/scripts/setup.sh' '" +
                                  checkout + "/scripts/'")
                .status,
            0);
  auto run = test_support::runTool(
      "unshare --mount -- /bin/bash -c 'mount --bind \"$1\" \"$2/build\" && cd / && "
      "KW_TRY_BUILD=\"$2/build\" \"$2/scripts/try.sh\"' try '" + std::string(KW_BIN_DIR) + "/..' '" + checkout + "'");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("The changes were applied successfully."), std::string::npos) << run.out;
  const std::string listing = run.out.substr(run.out.rfind("\n$ kitwright list demo-1.1 --components\n"));
  EXPECT_TRUE(std::regex_search(listing, std::regex("\n +base +\\[up2date\\]"))) << listing;
  EXPECT_EQ(listing.substr(listing.size() - 14), "(exit code 0)\n") << listing;
  expectNothingAgainstTheSampleSources(run.out);
}

// `scripts/try.sh install korvu --preset Typical --with addon`: the add-on
// comes with the Typical components.
TEST(TryScript, InstallsTheAddOnWithTheTypicalComponents) {
  if (::geteuid() != 0) GTEST_SKIP() << "the throwaway root needs root";
  auto run = test_support::runTool("KW_TRY_BUILD=" + std::string(KW_BIN_DIR) + "/.. " + KW_SOURCE_DIR +
                                   "/scripts/try.sh install korvu --preset Typical --with addon");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("\n$ kitwright install korvu --preset Typical --with addon\n"), std::string::npos) << run.out;
  for (const char* line : {"Setting up korvu-demo-addon (1.0.0)", "Setting up korvu-demo-extras (1.1.0)",
                           "The changes were applied successfully.", "(exit code 0)\n"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
  expectNothingAgainstTheSampleSources(run.out);
}

// try.sh builds the program, the throwaway root's script and the sample, not
// the tests: run as an ordinary user (who gets no set-up and no throwaway
// root) with a cmake that only notes its arguments, from a copy of the
// scripts.  The targets it names are real ones of this build.
TEST(TryScript, BuildsOnlyWhatItRuns) {
  if (::geteuid() != 0) GTEST_SKIP() << "runs the script as another user";
  test_support::TempDir dir;
  ASSERT_EQ(test_support::runTool("mkdir '" + dir.file("scripts") + "' '" + dir.file("bin") + "' && cp '" +
                                  KW_SOURCE_DIR + "/scripts/try.sh' '" + KW_SOURCE_DIR + "/scripts/setup.sh' '" +
                                  dir.file("scripts") + "/'")
                .status,
            0);
  dir.write("bin/cmake", "#!/bin/sh\necho \"$*\" >>" + dir.file("cmake.calls") + "\n");
  dir.write("cmake.calls", "");
  ASSERT_EQ(test_support::runTool("chmod 0755 '" + dir.path() + "' '" + dir.file("bin") + "' '" +
                                  dir.file("bin/cmake") + "' && chmod 0666 '" + dir.file("cmake.calls") + "'")
                .status,
            0);
  auto run = test_support::runTool("cd / && setpriv --reuid=nobody --regid=nogroup --clear-groups env PATH='" +
                                   dir.file("bin") + ":/usr/bin:/bin' HOME=/nonexistent bash '" +
                                   dir.file("scripts/try.sh") + "'");
  EXPECT_NE(run.out.find("try.sh: the throwaway root needs root"), std::string::npos) << run.out;

  const std::string calls = test_support::TempDir::read(dir.file("cmake.calls"));
  std::string targets;
  std::istringstream in(calls);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("--build ", 0) != 0) continue;
    const size_t at = line.find(" --target ");
    ASSERT_NE(at, std::string::npos) << "a build of everything: " << line;
    targets += line.substr(at + 10) + " ";
  }
  EXPECT_EQ(targets, "kitwright debroot kw_sample_catalogue ") << calls;
  // Ninja's dry run knows every target named (an unknown one fails it).
  auto known = test_support::runTool("cmake --build '" + std::string(KW_BIN_DIR) + "/..' --target " + targets + "-- -n");
  EXPECT_EQ(known.status, 0) << known.out;
}

}  // namespace
