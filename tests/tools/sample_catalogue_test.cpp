// The generated sample catalogue: well-formed files, packages whose md5 and
// size the descriptions state truly, a header list that says what rpm says,
// and the catalogue as kw-catalogue reads it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "catalogue/BuildInfFile.h"
#include "driver/SelfUpgrade.h"
#include "foundation/SysUtils.h"
#include "packages/Package.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

const std::string kCatalogue = std::string(KW_BIN_DIR) + "/../samples/catalogue";

// Walks the whole catalogue and keeps every path whose text ends in the suffix, in the iterator's
// order.
std::vector<fs::path> filesEndingIn(const std::string& suffix) {
  std::vector<fs::path> out;
  for (const auto& e : fs::recursive_directory_iterator(kCatalogue)) {
    const std::string p = e.path().string();
    if (p.size() >= suffix.size() && p.compare(p.size() - suffix.size(), suffix.size(), suffix) == 0)
      out.push_back(e.path());
  }
  return out;
}

TEST(SampleCatalogue, EveryXmlFileIsWellFormed) {
  // Collects every path, single-quoted, into one xmllint command line.
  std::string files;
  for (const char* suffix : {".inf3", ".xml"})
    for (const fs::path& p : filesEndingIn(suffix)) files += " '" + p.string() + "'";
  // These two asserts prove the walk found the catalogue, so an empty file list cannot pass.
  ASSERT_NE(files.find("products.inf3"), std::string::npos);
  ASSERT_NE(files.find("repomd.xml"), std::string::npos);
  auto r = test_support::runTool("xmllint --noout" + files);
  EXPECT_EQ(r.status, 0) << r.out;
}

// Every build description reads, and each of its packages is the file it names.
TEST(SampleCatalogue, PackagesCarryTheirFilesMd5AndSize) {
  SelfUpgrade::installCatalogueCheck();
  int descriptions = 0, packages = 0;
  for (const fs::path& path : filesEndingIn(".inf3")) {
    const std::string name = path.filename().string();
    // These three are left out; every other .inf3 is read as a build description.
    if (name == "products.inf3" || name == "korvu.inf3" || name == "addon.inf3") continue;
    SCOPED_TRACE(path.string());
    BuildInfFile b(path.string(), path.filename().string());
    ++descriptions;
    // Debian builds must check signatures and carry a public key; every other build must not
    // check.
    EXPECT_TRUE(b.os_vendor == "Debian" ? b.gpgcheck && !b.gpg_public_key.empty() : !b.gpgcheck);
    for (const auto& c : b.components)
      for (const auto& p : c->packages) {
        // A package's file lies in the description's directory, under its build_dir.
        const std::string file = (path.parent_path() / b.build_dir / p->getFileName()).string();
        EXPECT_EQ(p->getMd5().hex(), fileMd5(file)) << file;
        EXPECT_EQ(p->getSize(), static_cast<int64_t>(fs::file_size(file))) << file;
        ++packages;
      }
  }
  // deb per release, CentOS 7, CentOS 8, RedHat; the add-on's Debian 12, CentOS 7 and 8
  EXPECT_EQ(descriptions, 3 + 3 + 2 + 2 + 3);
  // 53 packages in all.
  EXPECT_EQ(packages, 3 * 5 + 7 * 5 + 3);
}

// Each release has an rpm directory of its own (as each has its Debian pool):
// its header list says what rpm says of its files, and it holds only that
// release's packages.
TEST(SampleCatalogue, HeaderListSaysWhatRpmSays) {
  // The first three characters pick the directory: "1.0.0" gives rpm/demo-1.0.
  for (const std::string release : {"1.0.0", "1.1.0", "1.2.0"}) {
    const std::string dir = kCatalogue + "/rpm/demo-" + release.substr(0, 3);
    test_support::TempDir tmp;
    const std::string text = tmp.file("headers");
    ASSERT_EQ(test_support::runTool("gzip -dc '" + dir + "/headers.gz' > '" + text + "'").status, 0) << dir;
    FILE* f = std::fopen(text.c_str(), "r");
    ASSERT_TRUE(f);
    std::map<std::string, std::string> fromList;  // file -> "name version-release: requires"
    int line = 0;
    // Whitespace between cached entries is skipped and the first other character put back, so
    // createFromCache starts at the entry's first byte.
    for (int c; (c = std::fgetc(f)) != EOF;) {
      if (std::isspace(c)) continue;
      std::ungetc(c, f);
      std::unique_ptr<Package> p(Package::createFromCache(f, line));
      std::string requires;
      for (const auto& d : p->getRequires()) requires += " " + d->getName();
      EXPECT_EQ(p->getVersion()->toString(), release + "-1") << p->getFileName();
      // Gives "name version-release:" plus " dep" per requirement, so base reads "korvu-demo-base
      // 1.0.0-1: korvu-demo-lib" and a package without requirements ends at the colon.
      fromList[p->getFileName()] =
          std::string(p->getName()) + " " + p->getVersion()->toString() + ":" + requires;
    }
    std::fclose(f);

    // Prints the same form per file: "file=NAME VERSION-RELEASE:", then requirements without
    // rpmlib( entries, first word of each, joined by spaces, with a leading space added and the
    // trailing one dropped.
    auto r = test_support::runTool("cd '" + dir + "' && for p in *.rpm; do printf '%s=' $p; rpm -qp --nosignature "
                                   "--qf '%{NAME} %{VERSION}-%{RELEASE}:' $p; rpm -qp --nosignature --requires $p | "
                                   "grep -v '^rpmlib(' | sed 's/ .*//' | tr '\\n' ' ' | sed 's/^/ /;s/ $//'; echo; done");
    ASSERT_EQ(r.status, 0);
    std::map<std::string, std::string> fromRpm;
    std::istringstream in(r.out);
    for (std::string l; std::getline(in, l);)
      if (l.find('=') != std::string::npos) fromRpm[l.substr(0, l.find('='))] = l.substr(l.find('=') + 1);
    EXPECT_EQ(fromList, fromRpm) << dir;
    // Five packages per release directory.
    EXPECT_EQ(fromList.size(), 5u) << dir;
    EXPECT_EQ(fromList["korvu-demo-base-" + release + "-1.noarch.rpm"],
              "korvu-demo-base " + release + "-1: korvu-demo-lib");
  }
}

TEST(SampleCatalogue, KwCatalogueSeesReleasesAndAddon) {
  const std::string tool = std::string(KW_BIN_DIR) + "/kw-catalogue --source '" + kCatalogue + "/'";
  auto all = test_support::runTool(tool + " --os Linux:Debian:12:x86_64");
  EXPECT_EQ(all.status, 0) << all.out;
  // Releases come newest first, then the add-on with the product versions it fits.
  EXPECT_EQ(all.out,
            "release demo-1.2 product=korvu version=1.2.0 state=actual mode=install tiers=beta build=demo-1.2/deb12.inf3\n"
            "release demo-1.1 product=korvu version=1.1.0 state=actual mode=install tiers=stable build=demo-1.1/deb12.inf3\n"
            "release demo-1.0 product=korvu version=1.0.0 state=actual mode=install tiers=stable build=demo-1.0/deb12.inf3\n"
            "addon demo-addon-1.0 version=1.0.0 lazy=0 ranges=korvu:1.0-1.9\n");
  auto centos = test_support::runTool(tool + " --os Linux:CentOS:7:x86_64");
  EXPECT_EQ(centos.status, 0) << centos.out;
  for (const char* build : {"build=rpm/demo-1.2-c7.inf3", "build=rpm/demo-1.1-c7.inf3", "build=rpm/demo-1.0-c7.inf3"})
    EXPECT_NE(centos.out.find(build), std::string::npos) << centos.out;
  // The default tiers keep the newest stable release.
  auto tiers = test_support::runTool(tool + " --os Linux:Debian:12:x86_64 --tiers stable,release,current");
  // demo-1.1 must be the first line, and demo-1.2, whose tier is beta, must be absent.
  EXPECT_EQ(tiers.out.rfind("release demo-1.1 ", 0), 0u) << tiers.out;
  EXPECT_EQ(tiers.out.find("release demo-1.2"), std::string::npos);
}

}  // namespace
