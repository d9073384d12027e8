// The catalogue of a run and the selection of the releases named by the
// settings: the system source, the catalogue read from a local source, and
// the release that each kind of selector names.
#include "driver/ReleaseSelection.h"

#include "catalogue/BuildManager.h"
#include "catalogue/CatalogueFixture.h"
#include "driver/OptionsTestSupport.h"
#include "foundation/FileFetcher.h"
#include "packages/Repository.h"
#include "packages/SourceSysCache.h"
#include "packages/SourceSysDeb.h"
#include "packages/SourceSysRPM.h"
#include "support/TestSupport.h"
#include "../foundation/DownloadServers.h"
#include "foundation/CurlDownloader.h"
#include "messages/Messages.h"

namespace {

using options_test::OptionsTest;

std::string releaseIds(const BuildManager& bm) {
  std::string out;
  for (const ReleasePtr& r : bm.releases) out += r->id + (r->selected ? "*" : "") + " ";
  return out;
}

// The installed-packages cache lists a single package, korvu-core 11.0 for x86_64, so the
// catalogue is matched against that one system package, and k11 ends up first while k12 is left
// out.
TEST_F(OptionsTest, CatalogueOfARunAndItsSelection) {
  catfix::machine();  // CentOS 7 x86_64
  test_support::TempDir dir;
  // The cache text uses one field per line, N:, V:, A: and X:, and it yields exactly the one
  // package counted below.
  test_support::writeFile(dir.file("installed.cache"), "N:korvu-core\nV:11.0\nA:x86_64\nX:\n");
  Options& options = Options::get();
  // Pointing the options at this cache file is what makes systemSource() a SourceSysCache rather
  // than a deb or rpm source.
  options.systemPackagesCache = dir.file("installed.cache");
  options.releaseTiers.clear();

  std::unique_ptr<Repository> repository;
  std::unique_ptr<FileFetcher> fetcher;
  std::unique_ptr<BuildManager> catalogue;
  const std::string source = std::string(KW_TEST_DATA) + "/catalogue/basic/products.inf3";
  // init_build_manager fills all three owning pointers, and it is called twice with the same
  // pointers to show what it keeps and what it rebuilds.
  driver::init_build_manager(source, dir.file("target"), repository, fetcher, catalogue);
  ASSERT_TRUE(repository && fetcher && catalogue);
  EXPECT_NE(dynamic_cast<SourceSysCache*>(driver::systemSource()), nullptr);
  Repository* first = repository.get();
  // The package count is kept so it can be compared after the second call, which must not load the
  // packages again.
  const size_t packages = repository->getPackages().size();
  EXPECT_EQ(packages, 1u);
  // k12 has no build for this system.
  EXPECT_EQ(releaseIds(*catalogue).rfind("k11 ", 0), 0u) << releaseIds(*catalogue);
  EXPECT_EQ(releaseIds(*catalogue).find("k12"), std::string::npos);

  // Again: the same repository with its packages, a new catalogue.
  catalogue->releases.front()->selected = true;
  driver::init_build_manager(source, dir.file("target"), repository, fetcher, catalogue);
  // The second call keeps the same Repository object at the same address and the same package
  // count, but it builds a fresh BuildManager.
  EXPECT_EQ(repository.get(), first);
  EXPECT_EQ(repository->getPackages().size(), packages);
  EXPECT_EQ(releaseIds(*catalogue).rfind("k11 ", 0), 0u);

  options.releaseSelectors.clear();
  // With one RS_CURRENT selector, select_releases_from_options marks k11, so releaseIds starts
  // with "k11* ".
  options.addReleaseSelector("x", Options::RS_CURRENT, "", "");
  driver::select_releases_from_options(catalogue.get());
  EXPECT_EQ(releaseIds(*catalogue).rfind("k11* ", 0), 0u);
  // A null catalogue is reported as an error instead of being used.
  EXPECT_THROW(driver::select_releases_from_options(nullptr), error);
  // Options is a process-wide singleton, so the selectors are cleared and later cases do not
  // inherit them.
  options.releaseSelectors.clear();
}

TEST(ReleaseId, EachKindOfSelector) {
  catfix::machine();
  catfix::Catalogue cat;
  cat.product("korvu", {{"korvu-key"}});
  cat.product("ext", {{"ext-key"}});
  cat.product("gone", {{"gone-key"}});
  cat.build(cat.release("korvu", "K12", "12.0", "11.0"), "k.inf3");
  cat.build(cat.release("korvu", "K13", "13.0", "11.0"), "k.inf3");
  cat.build(cat.release("ext", "E1", "1.0"), "e.inf3");
  cat.build(cat.release("gone", "G2", "2.0", "1.0"), "g.inf3");
  Repository repository;
  // korvu-key 12.0 matches K12, which makes it korvu's current release, and gone-key 1.5 matches
  // no release of gone. Nothing is installed for ext.
  catfix::loadPackages(repository, {"korvu-key 12.0", "gone-key 1.5"});
  cat.bm.calculateReleasesState(&repository);

  // The kind is taken as a plain int and cast, so a value outside the enum such as 7 can be passed
  // to get_release_id.
  auto id = [&](int kind, const std::string& product, const std::string& release = "") {
    Options::ReleaseSelector s;
    s.kind = static_cast<Options::ReleaseSelectorKind>(kind);
    s.productId = product;
    s.releaseId = release;
    return driver::get_release_id(s, cat.bm);
  };
  // RS_LATEST picks K13 over K12, and for an unknown product it returns an empty id rather than
  // throwing.
  EXPECT_EQ(id(Options::RS_LATEST, "korvu"), "K13");
  EXPECT_EQ(id(Options::RS_LATEST, "none"), "");
  EXPECT_EQ(id(Options::RS_CURRENT, "korvu"), "K12");
  // RS_ID hands back the given release id unchanged, without looking it up in the catalogue.
  EXPECT_EQ(id(Options::RS_ID, "", "ANY"), "ANY");
  struct Row {
    const char* product;
    const char* key;
  };
  // RS_CURRENT fails two ways: ext has no installed package at all (err_prod_nocurrent), and gone
  // is installed at a version that matches none of its releases (err_rel_nocurrent).
  for (const Row& r : {Row{"ext", "err_prod_nocurrent"}, Row{"gone", "err_rel_nocurrent"}}) {
    try {
      id(Options::RS_CURRENT, r.product);
      ADD_FAILURE() << r.product;
    } catch (const error& e) {
      // The expected text is the message formatted with the product id plus a trailing newline,
      // and both failures use error class 2.
      EXPECT_EQ(e.text(), (formatMessage(r.key) % r.product).str() + "\n");
      EXPECT_EQ(e.errorClass, 2);
    }
  }
  // An unknown selector kind throws.
  EXPECT_THROW(id(7, "korvu"), error);
}

// The system source follows the detected system, which is fixed once per
// process: each case runs in a child of its own.
TEST_F(OptionsTest, TheSystemSourceFollowsTheSystem) {
  // Each child gets its own overridden vendor or name. A Debian vendor gives a deb source, a
  // CentOS vendor gives an rpm source, and the name Apple gives no system source at all.
  auto deb = test_support::runChild("SystemSource", {"KW_TEST_PRIVATE_NAMESPACE=1", "KW_VENDOR=Debian"});
  EXPECT_EQ(test_support::childValue(deb.out, "kind"), "deb");
  auto rpm = test_support::runChild("SystemSource", {"KW_TEST_PRIVATE_NAMESPACE=1", "KW_VENDOR=CentOS"});
  EXPECT_EQ(test_support::childValue(rpm.out, "kind"), "rpm");
  auto apple = test_support::runChild("SystemSource", {"KW_TEST_PRIVATE_NAMESPACE=1", "KW_NAME=Apple"});
  EXPECT_EQ(test_support::childValue(apple.out, "kind"), "none");
}

KW_TEST_CHILD(SystemSource) {
  // The overrides must be set before set_up_system_source, because detection is fixed once per
  // process.
  if (const char* v = std::getenv("KW_VENDOR")) Opsys::overrideVendor = v;
  if (const char* n = std::getenv("KW_NAME")) Opsys::overrideName = n;
  Repository repository;
  driver::set_up_system_source(&repository, true);
  Source* s = driver::systemSource();
  test_support::printChildValue("kind", !s ? "none"
                                        : dynamic_cast<SourceSysDeb*>(s) ? "deb"
                                        : dynamic_cast<SourceSysRPM*>(s) ? "rpm"
                                                                         : "other");
  // A second call with the warning keeps the first source.
  driver::set_up_system_source(&repository, true);
  // Output appears only if the second call swapped the source object, so the parent would see a
  // "replaced" value.
  if (s && driver::systemSource() != s) test_support::printChildValue("kind", "replaced");
}

// The mirror work mode over a served catalogue: the requested build with its
// packages lands in the target; a local source and a request that matches no
// build are user errors, and a refused source leaves the target untouched.
TEST_F(OptionsTest, MirrorWorkMode) {
  // Replacing the one-second wait with a no-op keeps download retries from slowing the test.
  CurlDownloader::waitOneSecond = [] {};
  testservers::Http http;
  const std::string docroot = http.dir / "docroot";
  // A script builds the served catalogue tree under the docroot, and the test stops unless it
  // exits with 0.
  ASSERT_EQ(std::system(("/usr/bin/python3 " + std::string(KW_SOURCE_DIR) + "/tests/catalogue/mirror_tree.py " +
                         docroot + " >/dev/null").c_str()),
            0);
  test_support::TempDir target;
  Options& options = Options::get();
  options.downloadRetryCount = 1;
  options.target = target.path();
  options.mirrorBuilds = {{"demo-1.0", "el8.inf3"}};

  // Returns the error that work_mirror throws, or a class -1 "no error" error when nothing is
  // thrown, so the class checks then fail visibly.
  auto failure = [&]() -> error {
    try {
      driver::work_mirror();
    } catch (const error& e) {
      return e;
    }
    return error(-1, 0, 0, 0) << "no error";
  };
  // A plain directory path is a local source. The mirror refuses it with err_mirr_src at class 2
  // and writes nothing to the target.
  options.source = SourceUrl(docroot + "/");
  error local = failure();
  EXPECT_EQ(local.errorClass, 2);
  EXPECT_EQ(local.text(), Messages::getMessage("err_mirr_src") + "\n");
  EXPECT_TRUE(std::filesystem::is_empty(target.path()));

  // Over HTTP the requested build is mirrored, and its rpm lands under korvu/rpm in the target.
  options.source = SourceUrl(http.url + "files/");
  driver::work_mirror();
  EXPECT_TRUE(std::filesystem::is_regular_file(target.file("korvu/rpm/korvu-demo-base-1.0-1.noarch.rpm")));

  // A build file name that matches no build fails with class 2.
  options.mirrorBuilds = {{"demo-1.0", "nosuch.inf3"}};
  EXPECT_EQ(failure().errorClass, 2);
  options.mirrorBuilds.clear();
}

}  // namespace

int main(int argc, char** argv) { return options_test::main(argc, argv); }
