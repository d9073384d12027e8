// The converter of Debian package lists into package cache text in rpm order
// (build/bin/kw-deb2cache): exact output on a fixture, the rpm order it gives
// as libsolv's testsolv sees it, and the real bookworm list, whose converted
// form must agree with dose-distcheck on the original about what installs.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "packages/Repository.h"
#include "support/TestSupport.h"
#include "tools/CacheTextShape.h"

using test_support::TempDir;
using test_support::readFile;

namespace {

const std::string kTool = std::string(KW_BIN_DIR) + "/kw-deb2cache";
const std::string kData = std::string(KW_TEST_DATA) + "/deb2cache";

using test_support::ToolRun;
ToolRun run(const std::string& command) { return test_support::runTool(command); }

// Loads cache text into a repository as update packages and resolves requires;
// gives the names of the packages with an unresolved require.
std::set<std::string> loadAndResolve(Repository& repo, const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "r");
  if (!file) return {"<cannot open " + path + ">"};
  repo.addFromCache(file, Package::TYPE_UPDATE, Repository::DUPS_APPEND, nullptr);
  std::fclose(file);
  repo.resolveRequires();
  std::set<std::string> names;
  for (const auto& entry : repo.unresolvedRequires) names.insert(entry.first->getName());
  return names;
}

bool have(const char* program) { return run(std::string("command -v ") + program).status == 0; }

// testsolv on a testtags repository (a file in DIR) in rpm mode with the given
// install jobs.
ToolRun solve(const std::string& dir, const std::string& repo, const std::vector<std::string>& names) {
  std::string tc = "repo available 0 testtags " + repo + "\nsystem x86_64 rpm\n";
  for (const auto& n : names) tc += "job install name " + n + "\n";
  test_support::writeFile(dir + "/request.tc", tc);
  return run("testsolv " + dir + "/request.tc");
}

bool solved(const ToolRun& r) { return r.out.find("problem") == std::string::npos && r.out.find("installed packages") != std::string::npos; }

}  // namespace

TEST(Deb2Cache, FixtureGivesTheExpectedCacheTextAndTestcase) {
  TempDir dir;
  ToolRun r = run(kTool + " " + kData + "/Packages -o " + dir.file("out.cache") + " --testtags " +
              dir.file("out.testtags"));
  ASSERT_EQ(r.status, 0) << r.out;
  std::string cache = readFile(dir.file("out.cache"));
  EXPECT_EQ(cache, readFile(kData + "/expected.cache"));
  EXPECT_EQ(readFile(dir.file("out.testtags")), readFile(kData + "/expected.testtags"));
  auto shape = test_support::checkCacheShape(cache);
  EXPECT_EQ(shape.fault, "");
  EXPECT_EQ(shape.records, 13u);

  // The repository reads it, and only the package whose need nobody meets in
  // Debian's terms is left with an unresolved require.
  Repository repo;
  EXPECT_EQ(loadAndResolve(repo, dir.file("out.cache")), std::set<std::string>{"needs-new-base"});
  EXPECT_EQ(repo.getPackages().size(), 13u);
}

TEST(Deb2Cache, ConvertedOrderDecidesAsDebianWould) {
  if (!have("testsolv")) GTEST_SKIP() << "testsolv (libsolv-tools) is not installed";
  TempDir dir;
  ASSERT_EQ(run(kTool + " " + kData + "/Packages -o /dev/null --testtags " + dir.file("fx.testtags")).status, 0);
  struct Case {
    std::vector<std::string> request;
    bool ok;
    std::vector<std::string> chosen;  // package texts testsolv must install
    std::vector<std::string> avoided;
  };
  const std::vector<Case> cases = {
      // 1.0~rc2 meets ">= 1.0~rc1", 2.0~beta meets "<< 2.0-1~" and 2.0-1 does not;
      // the alternative group is met by the provider of mail-transport-agent;
      // "0:5" lost its epoch, ">> 3.9" is met by 3.11.2-1+b1, "<< 1.0~rc2-z" by 1.0~rc2-3
      // (a revision starting with a letter is above one starting with a digit).
      {{"app"}, true,
       {"app-1:2.0-1.x86_64", "libfoo-1.zzzz.rc2-3.x86_64", "tool-2.zzzz.beta-1.noarch", "exim-4.96-15.x86_64",
        "base-5-2.noarch", "python3-3.11.2-1+b1.x86_64", "dpkg-1.21.22-0.x86_64"},
       {"tool-2.0-1", "libfoo-0.9"}},
      {{"old-app"}, true, {"base-5-2.noarch"}, {}},
      {{"app", "old-app"}, false, {}, {}},        // Breaks: old-app (<< 1.5)
      {{"needs-new-base"}, false, {}, {}},        // a plain provide of base is no base >= 6
  };
  for (const auto& c : cases) {
    ToolRun r = solve(dir.path(), "fx.testtags", c.request);
    SCOPED_TRACE(c.request.front() + (c.request.size() > 1 ? " + " + c.request.back() : "") + "\n" + r.out);
    EXPECT_EQ(solved(r), c.ok);
    for (const auto& p : c.chosen) EXPECT_NE(r.out.find("  - " + p + "\n"), std::string::npos) << p;
    for (const auto& p : c.avoided) EXPECT_EQ(r.out.find("  - " + p), std::string::npos) << p;
  }
}

TEST(Deb2Cache, UnknownInputFails) {
  ToolRun r = run(kTool + " /nonexistent/Packages -o /dev/null");
  EXPECT_NE(r.status, 0);
}

// The machine's bookworm list (scripts/setup.sh fetches it): the whole list
// converts to well-formed cache text, the big requests resolve in libsolv on the
// converted data, and installability agrees with dose-distcheck on the original.
TEST(Deb2Cache, RealBookwormUniverse) {
  if (!have("testsolv") || !have("dose-distcheck")) GTEST_SKIP() << "libsolv-tools or dose-distcheck missing";
  bool haveList = false;
  for (const auto& e : std::filesystem::directory_iterator("/var/lib/apt/lists"))
    if (e.path().filename().string().find("_dists_bookworm_main_binary-amd64_Packages") != std::string::npos)
      haveList = true;
  if (!haveList) GTEST_SKIP() << "no bookworm package list (apt-get update)";
  TempDir dir;

  ToolRun all = run(kTool + " -o " + dir.file("all.cache") + " --testtags " + dir.file("all.testtags") + " --stats");
  ASSERT_EQ(all.status, 0) << all.out;
  auto shape = test_support::checkCacheShape(readFile(dir.file("all.cache")));
  EXPECT_EQ(shape.fault, "");
  EXPECT_GT(shape.records, 60000u) << all.out;
  {
    Repository repo;
    std::set<std::string> unresolved = loadAndResolve(repo, dir.file("all.cache"));
    EXPECT_EQ(repo.getPackages().size(), shape.records);
    EXPECT_FALSE(unresolved.count("texlive-full"));
    EXPECT_FALSE(unresolved.count("gnome"));
    EXPECT_LT(unresolved.size(), shape.records / 20);  // main's needs outside main
  }
  for (const char* request : {"texlive-full", "gnome"}) {
    ToolRun r = solve(dir.path(), "all.testtags", {request});
    EXPECT_TRUE(solved(r)) << request << "\n" << r.out.substr(0, 2000);
  }

  // A slice that decides the same installability for its roots; dose-distcheck
  // judges the original stanzas of the slice.
  const std::vector<std::string> roots = {"gnome", "design-desktop", "webext-tbsync", "console-setup-freebsd",
                                          "gnupg", "libgcc-12-dev", "perl", "biber"};
  std::string list;
  for (const auto& n : roots) list += (list.empty() ? "" : ",") + n;
  ToolRun slice = run(kTool + " --closure " + list + " -o " + dir.file("slice.cache") + " --testtags " +
                  dir.file("slice.testtags") + " --packages-out " + dir.file("slice.Packages"));
  ASSERT_EQ(slice.status, 0) << slice.out;
  ToolRun dose = run("dose-distcheck --deb-native-arch=amd64 -f deb://" + dir.file("slice.Packages"));
  std::set<std::string> broken;
  std::istringstream in(dose.out);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("  package: ", 0) == 0) broken.insert(line.substr(11));  // top-level entries only
  EXPECT_TRUE(broken.count("design-desktop")) << dose.out.substr(0, 2000);
  EXPECT_FALSE(broken.count("gnome"));
  for (const auto& n : roots) {
    ToolRun r = solve(dir.path(), "slice.testtags", {n});
    EXPECT_EQ(solved(r), !broken.count(n)) << n << "\n" << r.out.substr(0, 2000);
  }
}
