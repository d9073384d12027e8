// The "deb" line of a build from the run's source location, the build's
// APT source (or its deprecated APT repository) and its product directory.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "SysconfTestSupport.h"
#include "foundation/Opsys.h"
#include "foundation/error.h"
#include "support/TestSupport.h"
#include "sysconf/DebianAPTConfigurator.h"

namespace {

struct LineRow {
  const char* vendor;
  const char* sourceUrl;
  const char* aptRepository;
  const char* aptSource;
  const char* directory;
  const char* line;
};

const LineRow kRows[] = {
    // A local file as the source: the stop marker does not occur in the base.
    {"Ubuntu", "/srv/mirror/products.inf3", "", "/REL_18/dist-deb-Ubuntu-16.04 xenial all", "",
     "deb file:///srv/mirror/REL_18/dist-deb-Ubuntu-16.04 xenial all"},
    // The base holds the marker and is cut before it.
    {"Ubuntu", "/srv/mirror/REL_18/dist-deb-Ubuntu-16.04/products.inf3", "", "/REL_18/dist-deb-Ubuntu-16.04 xenial all",
     "", "deb file:///srv/mirror//REL_18/dist-deb-Ubuntu-16.04 xenial all"},
    // A product directory between base and source, with one "/" on each side.
    {"Ubuntu", "/srv/mirror/products.inf3", "", "/REL_18/dist-deb-Ubuntu-16.04 xenial all", "korvu",
     "deb file:///srv/mirror/korvu/REL_18/dist-deb-Ubuntu-16.04 xenial all"},
    {"Debian", "/srv/mirror/", "", "demo-1.0/debian bookworm main", "korvu",
     "deb file:///srv/mirror/korvu/demo-1.0/debian bookworm main"},
    // A directory as the source: no marker, the base loses its final "/".
    {"Debian", "/srv/mirror/", "", "/REL_18/dist-deb bookworm main", "", "deb file:///srv/mirror/REL_18/dist-deb bookworm main"},
    // A source written relative to the catalogue (as the sample's) lands below the base.
    {"Debian", "/work/catalogue/", "", "demo-1.0/debian bookworm main", "",
     "deb file:///work/catalogue/demo-1.0/debian bookworm main"},
    {"Debian", "http://updates.example.com/korvu/products.inf3", "", "/REL_2/deb bookworm main", "",
     "deb http://updates.example.com/korvu/REL_2/deb bookworm main"},
    // The deprecated repository attribute.
    {"Ubuntu", "http://updates.example.com/korvu", "stable", "", "", "deb http://updates.example.com/korvu/ubuntu stable/"},
    {"Debian", "http://updates.example.com/korvu/", "stable", "", "", "deb http://updates.example.com/korvu/debian stable/"},
    {"Debian", "/srv/mirror/", "stable", "", "", "deb file:///srv/mirror/debian stable/"},
    // A local path is written so that apt reads it back byte for byte: a
    // blank, a "%" and any byte beyond letters, digits, "-._~" and "/" as "%XX".
    {"Debian", "/srv/my cat/", "", "demo-1.1/debian bookworm main", "",
     "deb file:///srv/my%20cat/demo-1.1/debian bookworm main"},
    {"Debian", "/srv/50% d\xc3\xa9j\xc3\xa0#[x]+y'z\"/", "", "demo-1.1/debian bookworm main", "my dir",
     "deb file:///srv/50%25%20d%C3%A9j%C3%A0%23%5Bx%5D%2By%27z%22/my%20dir/demo-1.1/debian bookworm main"},
    {"Debian", "/srv/my cat/", "stable", "", "", "deb file:///srv/my%20cat/debian stable/"},
    // A network source is the user's address as given.
    {"Debian", "http://updates.example.com/a%20b/", "", "/REL_2/deb bookworm main", "",
     "deb http://updates.example.com/a%20b/REL_2/deb bookworm main"},
    // Neither attribute: the description is unusable.
    {"Debian", "/srv/mirror/", "", "", "", "error 3"},
};

KW_MAIN_CHILD(SourceLine) {
  const LineRow& row = kRows[std::atoi(sysconf_test::env("KW_ROW").c_str())];
  Opsys::overrideVendor = row.vendor;
  DebianAPTConfigurator apt(row.sourceUrl, nullptr, nullptr);
  try {
    test_support::printChildValue("line", apt.getSourceLine(row.aptRepository, row.aptSource, row.directory));
  } catch (const error& e) {
    test_support::printChildValue("line", "error " + std::to_string(e.errorClass));
  }
}

TEST(AptSourceLine, Table) {
  for (size_t i = 0; i < sizeof kRows / sizeof kRows[0]; ++i) {
    auto r = test_support::runChild("SourceLine", {"KW_ROW=" + std::to_string(i)});
    EXPECT_EQ(test_support::childValue(r.out, "line"), kRows[i].line) << kRows[i].sourceUrl << " " << kRows[i].aptSource;
  }
}

// Which of the run's repositories a line of apt's update names: by the
// address, by a local directory, or by the file name apt gives its indexes;
// never by a mere prefix of a longer name.
TEST(AptSourceLine, RepositoryNamedInAptsLines) {
  const std::vector<std::string> lines = {
      "deb file:///root/cat/debian bookworm main",
      "deb file:///root/cat/debian-extra bookworm main",
      "deb [trusted=yes] https://user:pw@repo.example.com/korvu bookworm all",
      "deb http://deb.debian.org/debian bookworm main",
      "deb file:///srv/my%20cat/demo_1/debian bookworm main",
  };
  const struct {
    const char* aptLine;
    const char* named;
  } rows[] = {
      {"Err:1 file:/root/cat/debian bookworm InRelease", "/root/cat/debian"},
      {"Err:2 file:/root/cat/debian-extra bookworm Release", "/root/cat/debian-extra"},
      {"E: Failed to fetch store:/var/lib/apt/lists/partial/_root_cat_debian_dists_bookworm_main_binary-amd64_Packages  "
       "Could not open file",
       "/root/cat/debian"},
      {"E: Failed to fetch store:/var/lib/apt/lists/partial/_root_cat_debian-extra_dists_bookworm_Release",
       "/root/cat/debian-extra"},
      {"Err:3 https://user:pw@repo.example.com/korvu bookworm InRelease", "https://user:pw@repo.example.com/korvu"},
      {"W: GPG error: https://user:pw@repo.example.com/korvu bookworm InRelease: The following signatures",
       "https://user:pw@repo.example.com/korvu"},
      {"E: The repository 'http://deb.debian.org/debian bookworm Release' does not have a Release file.",
       "http://deb.debian.org/debian"},
      {"E: The repository 'http://deb.debian.org/debianx bookworm Release' is not signed.", ""},
      {"Err:4 file:/root/catalogue bookworm InRelease", ""},
      {"W: Some index files failed to download.", ""},
      // A local path with escapes is named decoded, as apt prints it, and by
      // the name apt gives its list files.
      {"Err:5 file:/srv/my cat/demo_1/debian bookworm InRelease", "/srv/my cat/demo_1/debian"},
      {"E: Failed to fetch store:/var/lib/apt/lists/partial/_srv_my%20cat_demo%5f1_debian_dists_bookworm_Release",
       "/srv/my cat/demo_1/debian"},
      {"Err:6 file:/srv/my bookworm InRelease", ""},
  };
  for (const auto& row : rows)
    EXPECT_EQ(DebianAPTConfigurator::repositoryNamedIn(row.aptLine, lines), row.named) << row.aptLine;
}

}  // namespace
