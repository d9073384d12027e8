// A build's package directory served over http: the gzip-compressed headers
// list and the packages, fetched with their MD5 checks.
#include "packages/SourceKorvu.h"

#include <gtest/gtest.h>

#include "SourceFixtures.h"
#include "catalogue/Build.h"
#include "foundation/SysUtils.h"
#include "foundation/error.h"
#include "packages/Repository.h"

namespace {

using srcfix::q;
using srcfix::sh;

// Each test serves a tree whose packages sit in served/builds/dist, the description's builds/
// folder joined with build_dir dist, next to a gzip list named by headers_file.
class SourceKorvuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Outside a private namespace GTEST_SKIP returns from SetUp, so the fixture is left unbuilt
    // and the test body is not run.
    REQUIRE_ISOLATED();
    served = dir / "served";
    sh("mkdir -p " + q(served + "/builds/dist"));
    build = std::make_shared<Build>(nullptr, "Linux", "CentOS", "7", "x86_64", "", "", "builds/b.inf3", "");
    build->description = std::make_shared<BuildInfFile>("builds/b.inf3");
    build->description->release_id = "KORVU_1";
    build->description->build_dir = "dist";
    build->description->headers_file = "headers.gz";
  }
  // Puts a package file into the served directory and its record into the list.
  void addPackage(const std::string& name, const std::string& file, const std::string& content, bool withMd5 = true) {
    // A name with a slash, such as ../../outside.rpm, gets a record but no file, so nothing is
    // written outside the served folder.
    if (!file.empty() && file.find('/') == std::string::npos)
      std::ofstream(served + "/builds/dist/" + file, std::ios::binary) << content;
    // fileMd5 takes a path, so the content goes to one scratch file first; each call overwrites
    // it.
    std::string md5Path = dir / "md5";
    std::ofstream(md5Path, std::ios::binary) << content;
    // One record per package: F file, N name, V version, L release, A arch, optional M digest, s
    // size, and X: closing it, followed by a blank line.
    records += "F:" + file + "\nN:" + name + "\nV:1.0\nL:1\nA:noarch\n";
    // Leaving out M is what makes the nosum case fail with class 1 and the package's name.
    if (withMd5) records += "M:" + fileMd5(md5Path) + "\n";
    records += "s:" + std::to_string(content.size()) + "\nX:\n\n";
  }
  void writeList() {
    std::ofstream(dir / "headers", std::ios::binary) << records;
    // The list is gzipped only after every addPackage, under the headers_file name; records added
    // later are not served.
    ASSERT_EQ(sh("gzip -c " + q(dir / "headers") + " > " + q(served + "/builds/dist/headers.gz")), 0);
  }
  Package* byName(Repository& r, const std::string& name) {
    for (Package* p : r.getPackages())
      if (name == p->getName()) return p;
    return nullptr;
  }

  TempDir dir;
  std::string served;
  std::string records;
  std::shared_ptr<Build> build;
};

// The served path holds $( ), backticks and quotes; if any path reached a shell, touch would make
// marker in dir, or in target for the relative names, and the checks at the end would see it.
TEST_F(SourceKorvuTest, ShellSyntaxInPathsAndNamesRunsNothing) {
  // A local catalogue whose directory and package names carry shell syntax.
  const std::string marker = dir / "marker";
  served = dir / ("cat $(touch " + marker + ") `touch " + marker + "` q'd \"x\"");
  sh("mkdir -p " + q(served + "/builds/dist"));
  const std::vector<std::string> files = {"with blank.rpm", "quote'd\".rpm", "$(touch marker).rpm",
                                          "`touch marker`.rpm", ";touch marker;.rpm"};
  for (size_t i = 0; i < files.size(); ++i) addPackage("pkg" + std::to_string(i), files[i], "content " + files[i]);
  addPackage("empty", "empty.rpm", "");  // size 0: fetched and checked too
  writeList();
  // A local catalogue path: downloadPackage points each package at the served file itself rather
  // than at a copy under target.
  FileFetcher fetcher(served + "/products.inf3", dir / "target");
  Repository repository;
  SourceKorvu source(&repository, fetcher, build, 'b');
  source.getFull();
  // Five named files plus the empty one: six packages.
  ASSERT_EQ(repository.getPackages().size(), files.size() + 1);
  for (size_t i = 0; i < files.size(); ++i) {
    Package* p = byName(repository, "pkg" + std::to_string(i));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->getType(), Package::TYPE_BUILD);
    source.downloadPackage(p);
    EXPECT_EQ(p->getFileName(), served + "/builds/dist/" + files[i]);
  }
  Package* empty = byName(repository, "empty");
  source.downloadPackage(empty);
  EXPECT_EQ(empty->getFileName(), served + "/builds/dist/empty.rpm");
  EXPECT_FALSE(std::ifstream(marker).good());
  EXPECT_FALSE(std::ifstream(dir / "target/marker").good());
}

// Over http the same packages are copied under target, for example target/builds/dist/plain.rpm.
TEST_F(SourceKorvuTest, ServedListAndEmptyPackageOverHttp) {
  addPackage("plain", "plain.rpm", "plain content");
  addPackage("empty", "empty.rpm", "");
  writeList();
  srcfix::HttpServer server(served);
  FileFetcher fetcher(server.url() + "products.inf3", dir / "target");
  Repository repository;
  SourceKorvu source(&repository, fetcher, build, 'b');
  source.getFull();
  for (const char* n : {"plain", "empty"}) {
    Package* p = byName(repository, n);
    ASSERT_TRUE(p);
    source.downloadPackage(p);
    EXPECT_EQ(p->getFileName(), dir / ("target/builds/dist/" + std::string(n) + ".rpm"));
    EXPECT_TRUE(std::ifstream(p->getFileName()).good());
  }
}

TEST_F(SourceKorvuTest, FlippedByteMissingChecksumAndEscapingNamesFail) {
  addPackage("good", "good.rpm", "good content");
  addPackage("nosum", "nosum.rpm", "x", false);
  addPackage("escape", "../../outside.rpm", "x");
  writeList();
  // The byte is flipped after the list is written, so good.rpm, whose content starts with g, no
  // longer matches its recorded MD5 and fails with class 4.
  sh("printf 'G' | dd of=" + q(served + "/builds/dist/good.rpm") + " bs=1 seek=0 conv=notrunc 2>/dev/null");
  srcfix::HttpServer server(served);
  FileFetcher fetcher(server.url() + "products.inf3", dir / "target");
  Repository repository;
  SourceKorvu source(&repository, fetcher, build, 'b');
  source.getFull();
  struct Case {
    const char* name;
    int errorClass;
    const char* text;
  } cases[] = {{"good", 4, "MD5 checksum"}, {"nosum", 1, "nosum"}, {"escape", 1, "../../outside.rpm"}};
  for (const Case& c : cases) {
    try {
      source.downloadPackage(byName(repository, c.name));
      ADD_FAILURE() << "no error for " << c.name;
    } catch (const error& e) {
      EXPECT_EQ(e.errorClass, c.errorClass) << c.name;
      EXPECT_NE(e.text().find(c.text), std::string::npos) << e.text();
    }
  }
}

TEST_F(SourceKorvuTest, BadRecordKeepsEarlierPackagesAndGivesTheProductError) {
  addPackage("first", "first.rpm", "1");
  // The line "broken" has no key prefix; the list fails while reading second, after first has been
  // added.
  records += "F:second.rpm\nN:second\nbroken\nX:\n";
  writeList();
  srcfix::HttpServer server(served);
  FileFetcher fetcher(server.url() + "products.inf3", dir / "target");
  Repository repository;
  SourceKorvu source(&repository, fetcher, build, 'b');
  try {
    source.getFull();
    FAIL() << "no error";
  } catch (const error& e) {
    EXPECT_EQ(e.errorClass, 1);
    EXPECT_NE(e.text().find("Failed to read the information about the product packages."), std::string::npos);
  }
  EXPECT_TRUE(byName(repository, "first"));
  // htos gives 'f' for 15 and throws for 16.
  EXPECT_EQ(htos(15), 'f');
  EXPECT_THROW(htos(16), error);
}

}  // namespace

KW_ISOLATED_TEST_MAIN(test_support::Isolation::full());
