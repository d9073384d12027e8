// kw-resolve on the converted bookworm universe (kw-deb2cache), on closure
// slices that decide the same installability as the whole list, and on the
// whole list for the large requests (texlive-full, gnome): requests that
// succeed must pass the consistency check of realdata_check.py (testsolv
// verifies the result), and packages that dose-distcheck finds uninstallable
// must fail with a dependency error (class 5). Every request also ends within
// its time limit and in no other way.
//
// Rows marked open run only with KW_REALDATA_ALL=1.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <filesystem>
#include <set>
#include <sstream>
#include <ostream>
#include <string>
#include <vector>

#include "foundation/ShellQuote.h"
#include "support/TestSupport.h"

namespace {

struct Slice {
  const char* label;
  const char* roots;  // comma-separated: the slice is what they can reach
  bool whole;         // the whole list instead of the slice (without dose-distcheck)
  int sample;         // further names drawn (seeded) from the slice
  int broken;         // names drawn from what dose-distcheck finds uninstallable
  int timeout;        // seconds per request
  const char* open;   // why the row is left out today, or nullptr
};

const Slice kSlices[] = {
    // Installable requests, and uninstallable ones: needs nobody meets
    // (design-desktop, console-setup-freebsd, webext-tbsync, parl-desktop-strict)
    // and a conflict declared by another needed package (webext-xnotepp).
    {"mixed",
     "gnupg,perl,biber,apache2,postfix,libgcc-12-dev,design-desktop,console-setup-freebsd,webext-tbsync,"
     "parl-desktop-strict,webext-xnotepp",
     false, 16, 8, 30, nullptr},
    // The large requests on the whole list (about 4 s each).
    {"whole_list", "texlive-full,gnome", true, 2, 0, 60, nullptr},
};

void PrintTo(const Slice& s, std::ostream* out) { *out << s.roots; }

using test_support::ToolRun;
ToolRun run(const std::string& command) { return test_support::runTool(command); }

bool haveBookwormList() {
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator("/var/lib/apt/lists", ec))
    if (e.path().filename().string().find("_dists_bookworm_main_binary-amd64_Packages") != std::string::npos) return true;
  return false;
}

// The top-level packages of dose-distcheck's report of failures.
std::set<std::string> uninstallable(const std::string& packagesFile) {
  const ToolRun dose = run("dose-distcheck --deb-native-arch=amd64 -f deb://" + shellQuote(packagesFile));
  std::set<std::string> broken;
  std::istringstream in(dose.out);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("  package: ", 0) == 0) broken.insert(line.substr(11));
  return broken;
}

std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "" : ",") + n;
  return out;
}

class BookwormUniverse : public ::testing::TestWithParam<Slice> {};

TEST_P(BookwormUniverse, RequestsSoundOrFailAndUninstallableFail) {
  const Slice& s = GetParam();
  for (const char* tool : {"testsolv", "dose-distcheck"})
    if (run(std::string("command -v ") + tool).status != 0) GTEST_SKIP() << tool << " is not installed";
  if (run("/usr/bin/python3 -c 'import rpm, apt_pkg'").status != 0) GTEST_SKIP() << "python3-rpm or python3-apt missing";
  if (!haveBookwormList()) GTEST_SKIP() << "no bookworm package list (apt-get update)";
  const char* all = std::getenv("KW_REALDATA_ALL");
  if (s.open && !(all && *all == '1')) GTEST_SKIP() << "open: " << s.open;

  test_support::TempDir dir;
  const ToolRun slice = run(shellQuote(std::string(KW_BIN_DIR) + "/kw-deb2cache") +
                            (s.whole ? std::string() : " --closure " + shellQuote(s.roots)) + " -o " +
                            shellQuote(dir.file("slice.cache")) + " --packages-out " + shellQuote(dir.file("slice.Packages")));
  ASSERT_EQ(slice.status, 0) << slice.out;
  const std::set<std::string> broken = s.whole ? std::set<std::string>() : uninstallable(dir.file("slice.Packages"));

  std::vector<std::string> names;
  std::istringstream roots(s.roots);
  for (std::string n; std::getline(roots, n, ',');) names.push_back(n);
  // Evenly spread over the sorted uninstallable names.
  const std::vector<std::string> brokenList(broken.begin(), broken.end());
  for (int i = 0; i < s.broken && i < static_cast<int>(brokenList.size()); ++i)
    names.push_back(brokenList[brokenList.size() * i / s.broken]);

  const ToolRun r =
      run("/usr/bin/python3 " + shellQuote(std::string(KW_SOURCE_DIR) + "/tests/resolver/realdata_check.py") + " " +
          shellQuote(std::string(KW_BIN_DIR) + "/kw-resolve") + " --available " + shellQuote(dir.file("slice.cache") + ":u") +
          " --names " + shellQuote(joined(names)) + " --sample " + std::to_string(s.sample) + " --seed 1" +
          " --unsolvable " + shellQuote(joined(brokenList)) + " --timeout " +
          std::to_string(s.timeout * test_support::slowBuildFactor()));
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("names " + std::to_string(names.size() + s.sample) + ":"), std::string::npos) << r.out;
  // The uninstallable ones were among the requests, and the installable roots
  // resolve (texlive-full and gnome among them).
  for (const auto& n : names)
    if (broken.count(n)) {
      EXPECT_NE(r.out.find("ok " + n + " dependencies\n"), std::string::npos) << n << "\n" << r.out;
    }
  std::istringstream rootList(s.roots);
  for (std::string n; std::getline(rootList, n, ',');)
    if (!broken.count(n)) {
      EXPECT_NE(r.out.find("ok " + n + " solved "), std::string::npos) << n << "\n" << r.out;
    }
}

// apt's and dose-distcheck's answers depend only on the machine's lists and
// dpkg status, so every build of this machine shares them (KW_REALDATA_ANSWERS
// names another place).
std::string answersDirectory() {
  const char* set = std::getenv("KW_REALDATA_ANSWERS");
  return set && *set ? set : "/tmp/kitwright-realdata-answers";
}

// The machine as it stands: its dpkg status as the installed set and every
// apt list as available.  texlive-full and gnome resolve; so does a seeded
// sample of names that apt-get -s installs here without removing anything;
// names that dose-distcheck finds uninstallable fail.  apt's and
// dose-distcheck's answers are kept once per set of lists (and installed set).
TEST(BookwormInstalledSystem, AptInstallableRequestsResolveSoundly) {
  for (const char* tool : {"testsolv", "dose-distcheck", "apt-get"})
    if (run(std::string("command -v ") + tool).status != 0) GTEST_SKIP() << tool << " is not installed";
  if (run("/usr/bin/python3 -c 'import rpm, apt_pkg'").status != 0) GTEST_SKIP() << "python3-rpm or python3-apt missing";
  if (!haveBookwormList()) GTEST_SKIP() << "no bookworm package list (apt-get update)";
  if (!std::filesystem::exists("/var/lib/dpkg/status")) GTEST_SKIP() << "no dpkg status file";

  test_support::TempDir dir;
  const ToolRun convert = run(shellQuote(std::string(KW_BIN_DIR) + "/kw-deb2cache") + " -o " +
                              shellQuote(dir.file("all.cache")) + " --packages-out " + shellQuote(dir.file("all.Packages")) +
                              " --status /var/lib/dpkg/status --installed-out " + shellQuote(dir.file("installed.cache")));
  ASSERT_EQ(convert.status, 0) << convert.out;
  const std::string installed = test_support::readFile(dir.file("installed.cache"));
  size_t count = 0;
  for (size_t at = installed.find("\nX:"); at != std::string::npos; at = installed.find("\nX:", at + 1)) ++count;
  if (count < 300)
    std::cout << "note: only " << count << " packages are installed (a minimal system); the check runs with them\n";

  const int sample = 50, broken = 4;
  const ToolRun r = run(
      "/usr/bin/python3 " + shellQuote(std::string(KW_SOURCE_DIR) + "/tests/resolver/realdata_check.py") + " " +
      shellQuote(std::string(KW_BIN_DIR) + "/kw-resolve") + " --installed " + shellQuote(dir.file("installed.cache")) +
      " --available " + shellQuote(dir.file("all.cache") + ":u") + " --names texlive-full,gnome --solvable " +
      "texlive-full,gnome --apt-sample " +
      std::to_string(sample) + " --seed 1 --broken " + std::to_string(broken) + " --packages " +
      shellQuote(dir.file("all.Packages")) + " --answers " + shellQuote(answersDirectory()) +
      " --timeout " + std::to_string(60 * test_support::slowBuildFactor()));
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("installed " + std::to_string(count) + ","), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("names " + std::to_string(2 + broken + sample) + ":"), std::string::npos) << r.out;
  // Every name apt installs resolves (a failure of one is a fault), and the
  // uninstallable ones fail.
  EXPECT_NE(r.out.find(": dependencies " + std::to_string(broken) + ", solved " + std::to_string(2 + sample) + "\n"),
            std::string::npos)
      << r.out;
}

INSTANTIATE_TEST_SUITE_P(Slices, BookwormUniverse, ::testing::ValuesIn(kSlices),
                         [](const ::testing::TestParamInfo<Slice>& info) { return std::string(info.param.label); });

}  // namespace
