// kw-resolve on real CentOS upgrades: the rpm database of an older image is the
// installed system, a newer image of the family is offered as updates ('u'),
// and a seeded sample of names is upgraded one at a time. Every answer goes
// through the consistency check of realdata_check.py (testsolv verifies the
// installed set with the result applied); a failure must be a dependency error
// (class 5). A crash, another exit code, a hang or an unsound result fails.
//
// More names by hand: realdata_check.py build/bin/kw-resolve --installed A.cache
//   --available B.cache:u --sample 200 --seed 7 [--option=--force-remove-tree]
// Rows marked open run only with KW_REALDATA_ALL=1.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>

#include "packages/RpmdbImages.h"
#include "foundation/ShellQuote.h"
#include "support/TestSupport.h"

namespace {

struct Upgrade {
  const char* installed;
  const char* available;
  int sample;
  const char* option;  // passed on to kw-resolve, or ""
  const char* open;    // why the row is left out today, or nullptr
  const char* names;   // requested besides the sample (comma-separated), or ""
};

const Upgrade kUpgrades[] = {
    // Minor updates of one release.
    {"centos6-plain", "centos6-many", 15, "", nullptr, ""},
    // Needs of files that only a provide names (bash provides /bin/sh by name).
    {"centos7-plain", "centos7-many", 15, "", nullptr, ""},
    // Major upgrades: obsoletes, conflicts, requires on the older version.
    {"centos5-plain", "centos6-many", 10, "", nullptr, ""},
    {"centos6-many", "centos7-many", 10, "", nullptr, ""},
    {"centos7-many", "centos8-modularitylabel", 10, "", nullptr, ""},
    // An upgrade from x86_64 to noarch (ncurses-base) and the old version's requirers.
    {"centos6-plain", "centos7-plain", 20, "", nullptr, "ncurses-base"},
    // Removals allowed.
    {"centos7-plain", "centos7-many", 10, "--force-remove-tree", nullptr, ""},
    {"centos6-many", "centos7-many", 12, "--force-remove-tree",
     "removal chains run for minutes (trial resolutions nested three deep, each restarting)", ""},
};

void PrintTo(const Upgrade& u, std::ostream* out) {
  *out << u.installed << " -> " << u.available << (*u.option ? " " : "") << u.option;
}

using test_support::ToolRun;
ToolRun run(const std::string& command) { return test_support::runTool(command); }

class CentosUpgrade : public ::testing::TestWithParam<Upgrade> {
 protected:
  static void SetUpTestSuite() { caches = new test_support::TempDir; }
  static void TearDownTestSuite() {
    delete caches;
    caches = nullptr;
  }

  // The cache text of an image, written once per run.
  static std::string cacheOf(const std::string& image) {
    const std::string file = caches->file(image + ".cache");
    if (!std::filesystem::exists(file)) rpmdb_images::writeCacheText(image, caches->file(image + ".db"), file);
    return file;
  }

  static test_support::TempDir* caches;
};

test_support::TempDir* CentosUpgrade::caches = nullptr;

TEST_P(CentosUpgrade, SampleUpgradesSoundOrFailWithDependencyError) {
  const Upgrade& u = GetParam();
  for (const char* image : {u.installed, u.available})
    if (!std::filesystem::exists(std::string(rpmdb_images::root()) + "/" + image + "/Packages"))
      GTEST_SKIP() << "the rpm database images are not installed (golang-github-knqyf263-go-rpmdb-dev)";
  if (run("command -v testsolv").status != 0) GTEST_SKIP() << "testsolv (libsolv-tools) is not installed";
  if (run("/usr/bin/python3 -c 'import rpm'").status != 0) GTEST_SKIP() << "python3-rpm is not installed";
  const char* all = std::getenv("KW_REALDATA_ALL");
  if (u.open && !(all && *all == '1')) GTEST_SKIP() << "open: " << u.open;

  std::string command = "/usr/bin/python3 " + shellQuote(std::string(KW_SOURCE_DIR) + "/tests/resolver/realdata_check.py") +
                        " " + shellQuote(std::string(KW_BIN_DIR) + "/kw-resolve") + " --installed " +
                        shellQuote(cacheOf(u.installed)) + " --available " + shellQuote(cacheOf(u.available) + ":u") +
                        " --sample " + std::to_string(u.sample) + " --seed 1 --timeout " +
                        std::to_string(40 * test_support::slowBuildFactor());
  if (*u.option) command += std::string(" --option=") + u.option;
  if (*u.names) command += std::string(" --names ") + u.names;
  const ToolRun r = run(command);
  EXPECT_EQ(r.status, 0) << r.out;
  // Every name was answered, and the sample holds real work.
  const size_t named = *u.names ? std::count(u.names, u.names + std::strlen(u.names), ',') + 1 : 0;
  EXPECT_NE(r.out.find("names " + std::to_string(u.sample + named) + ":"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" solved "), std::string::npos) << r.out;
}

std::string rowName(const ::testing::TestParamInfo<Upgrade>& info) {
  std::string name = std::string(info.param.installed) + "_to_" + info.param.available + (*info.param.option ? "_removals" : "");
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Images, CentosUpgrade, ::testing::ValuesIn(kUpgrades), rowName);

}  // namespace
