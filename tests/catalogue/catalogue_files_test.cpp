// The catalogue readers: root file candidates and dispatch, product files,
// release and build elements, add-on files.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../foundation/DownloadServers.h"
#include "CatalogueFiles.h"
#include "catalogue/SelfUpgradeHook.h"
#include "foundation/CurlDownloader.h"
#include "foundation/LogCapture.h"
#include "foundation/MessageFormat.h"
#include "messages/Messages.h"

namespace {

using namespace catfiles;

// Formats a message key with its arguments. The first argument is always given, and the second
// only when the message takes more than one, so fmt("err_prod_keypkg", path) also works for a
// one-argument key.
std::string fmt(const char* key, const std::string& a, const std::string& b = "") {
  MessageFormat f = formatMessage(key);
  f % a;
  if (f.expectedArgs() > 1) f % b;
  return f.str();
}

// Joins the four classification fields of an error as decimal text, errorClass first. Class 1,
// report 1, state 1 and support 2 give "1112", the form every expectation below compares against.
std::string codes(const error& e) {
  return std::to_string(e.errorClass) + std::to_string(e.reportAgain) + std::to_string(e.systemState) +
         std::to_string(e.supportNeed);
}

// Lists what a read produced. Each kept release becomes "productId/releaseId" in release order,
// then each add-on becomes "addon id", so releases always come before add-ons whatever order the
// catalogue rows had.
std::vector<std::string> ids(const BuildManager& bm) {
  std::vector<std::string> out;
  for (const auto& r : bm.releases) out.push_back(r->prod()->id + "/" + r->id);
  for (const auto& a : bm.addons) out.push_back("addon " + a->id);
  return out;
}

// Replaces the downloader's pause between attempts, so a file the server lacks fails at once
// instead of waiting.
void noRetryWait() {}

// --- root file over a served tree ---------------------------------------

class ServedCatalogue : public ::testing::Test {
 protected:
  // Removes the retry pause and sets the retry count to 1, which keeps the request lists below
  // free of repeated asks for a file the server does not have.
  void SetUp() override {
    CurlDownloader::waitOneSecond = noRetryWait;
    Downloader::setRetryCount(1);
  }
  // Reduces the server's request log to the paths asked, in order; each logged line carries its
  // path before the first tab.
  std::vector<std::string> asked() {
    std::vector<std::string> paths;
    for (const std::string& line : http.requests()) paths.push_back(line.substr(0, line.find('\t')));
    return paths;
  }
  // Reads a whole catalogue the way the program does: the fetcher takes files from the server's
  // "files/" directory into the temporary target, and the BuildManager constructor fetches and
  // parses everything, throwing error on failure. An empty rootName lets it choose among the
  // standard root names.
  std::unique_ptr<BuildManager> read(const std::string& rootName) {
    FileFetcher fetcher(http.url + "files/", target.path());
    return std::make_unique<BuildManager>(fetcher, rootName);
  }
  // The test server; a file put under a name is served at "/files/" plus that name, as asked()
  // shows.
  testservers::Http http;
  TempDir target;
};

// products.inf3 is tried first, and once it parses, versions.inf3 is never requested even though
// it names a different product. A build's config is resolved against its product file's directory:
// k1.inf3 inside korvu/product.inf3 becomes "korvu/k1.inf3".
TEST_F(ServedCatalogue, ProductsFirstVersionsNeverAskedThen) {
  http.put("products.inf3", vendors(productRow("korvu", "korvu/product.inf3")));
  http.put("versions.inf3", vendors(productRow("other", "korvu/product.inf3")));
  http.put("korvu/product.inf3", product("korvu", release("k1", "1.0", build("k1.inf3"))));
  auto bm = read("");
  EXPECT_EQ(ids(*bm), std::vector<std::string>{"korvu/k1"});
  EXPECT_EQ(asked(), (std::vector<std::string>{"/files/products.inf3", "/files/korvu/product.inf3"}));
  EXPECT_EQ(bm->releases[0]->builds[0]->config, "korvu/k1.inf3");
}

// With products.inf3 absent, the reader falls back to versions.inf3, so three requests are made in
// this order and the first one fails.
TEST_F(ServedCatalogue, VersionsWhenProductsIsMissing) {
  http.put("versions.inf3", vendors(productRow("korvu", "product.inf3")));
  http.put("product.inf3", product("korvu", release("k1", "1.0", build("k1.inf3"))));
  auto bm = read("");
  EXPECT_EQ(ids(*bm), std::vector<std::string>{"korvu/k1"});
  EXPECT_EQ(asked(), (std::vector<std::string>{"/files/products.inf3", "/files/versions.inf3", "/files/product.inf3"}));
}

// An explicit name turns off the fallback: products.inf3 exists but is never asked, and the error
// reports only the one failure.
TEST_F(ServedCatalogue, AnExplicitRootNameIsTheOnlyOneTried) {
  http.put("products.inf3", vendors(""));
  try {
    read("mine.inf3");
    FAIL() << "no error";
  } catch (const error& e) {
    EXPECT_EQ(codes(e), "1112");
    const std::string text = e.text();
    // The key's text is followed by the file's name.
    const std::string head = Messages::getMessage("err_read_prodsinfo") + http.url + "files/mine.inf3: ";
    // rfind(prefix, 0) == 0 is a starts-with test. The text must open with the read-failure
    // message, the file's URL and then the reason.
    EXPECT_EQ(text.rfind(head + "Can't process mine.inf3: ", 0), 0u) << text;
    size_t count = 0;
    // Counts the reason phrase; exactly one means no second candidate was tried or reported.
    for (size_t at = text.find("Can't process "); at != std::string::npos; at = text.find("Can't process ", at + 1))
      ++count;
    EXPECT_EQ(count, 1u) << text;
  }
  EXPECT_EQ(asked(), std::vector<std::string>{"/files/mine.inf3"});
}

// Neither standard name to be had: the error names the first at the source,
// then why each failed.
TEST_F(ServedCatalogue, NeitherStandardNameNamesTheFirst) {
  // Nothing is put on the server, so both standard names fail.
  try {
    read("");
    FAIL() << "no error";
  } catch (const error& e) {
    EXPECT_EQ(codes(e), "1112");
    const std::string text = e.text();
    const std::string head = Messages::getMessage("err_read_prodsinfo") + http.url + "files/products.inf3: ";
    EXPECT_EQ(text.rfind(head + "Can't process products.inf3: ", 0), 0u) << text;
    // The second candidate's failure follows the first on its own line.
    EXPECT_NE(text.find("\nCan't process versions.inf3: "), std::string::npos) << text;
  }
}

// A download directory another account can write is the user's own setting
// to mend: that refusal alone is the error, once, not a catalogue that could
// not be read; nothing is asked of the server.
TEST_F(ServedCatalogue, AnUnsafeDownloadDirectoryIsTheOnlyError) {
  // Giving the directory to other accounts needs root here, so runs without it skip the test.
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the directory away";
  http.put("products.inf3", vendors(""));
  // Mode 0777 makes the target writable by every account, which the fetcher refuses before making
  // any request.
  ASSERT_EQ(::chmod(target.path().c_str(), 0777), 0);
  try {
    read("");
    FAIL() << "no error";
  } catch (const error& e) {
    // The refusal carries class 2, unlike the class-1 catalogue read errors, and its message takes
    // the directory path for both arguments.
    EXPECT_EQ(codes(e), "2112");
    EXPECT_EQ(e.text(), fmt("err_download_dir_unsafe", target.path(), target.path()) + "\n");
  }
  EXPECT_TRUE(asked().empty());
}

// The root is a product element rather than a vendors list. The reader fetches the same file again
// as a product file, so it is requested twice, and the product's id "x" and name come from that
// element because no row names them.
TEST_F(ServedCatalogue, AProductFileAsRootIsFetchedAgainUnderItsName) {
  http.put("products.inf3", "<product id='x' name='Korvu'>"
                            "<keypackages><keypackage>key</keypackage></keypackages>" +
                                release("k1", "1.0", build("k1.inf3")) + "</product>");
  auto bm = read("");
  ASSERT_EQ(ids(*bm), std::vector<std::string>{"x/k1"});
  // The product's name attribute is kept as its display name.
  EXPECT_EQ(bm->releases[0]->prod()->name, "Korvu");
  EXPECT_EQ(asked(), (std::vector<std::string>{"/files/products.inf3", "/files/products.inf3"}));
}

// A catalogue that names files outside its tree writes nothing outside the target.
TEST_F(ServedCatalogue, NamesWithDotDotStayInsideTheTarget) {
  // Rows with "../" and "/../../" references, a base URL one directory deeper than the files, and
  // a root name that climbs out of it try each way a name could point above the target.
  http.put("products.inf3", vendors(productRow("korvu", "../x/product.inf3") + "<addon id='a' reference='/../../y.inf3'/>"));
  http.put("x/product.inf3", product("korvu", release("k1", "1.0", build("k1.inf3"))));
  http.put("y.inf3", "<addon/>");
  // The target is nested inside a second temporary directory, so a file escaping the target is
  // still found by the walk below.
  TempDir outer;
  const std::string inner = outer / "target";
  std::filesystem::create_directories(inner);
  try {
    FileFetcher fetcher(http.url + "files/sub/", inner);
    // The manager is thrown away at once; only the files the read writes matter here.
    BuildManager bm(fetcher, "../products.inf3");
  } catch (const error&) {
    // The server may refuse the names; what matters is where files landed.
  }
  // Every path created anywhere under the outer directory must start with the inner target path.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(outer.path())) {
    const std::string p = entry.path().string();
    EXPECT_EQ(p.rfind(inner, 0), 0u) << p;
  }
}

// --- root dispatch -------------------------------------------------------

TEST(CatalogueRoot, DispatchTable) {
  // One dispatch case. An empty failure means the read must succeed and yield exactly these ids.
  // Otherwise failure is the expected start of the error text, with ROOT standing for the stored
  // root file's path.
  struct Case {
    const char* what;
    std::string root;
    std::vector<std::string> ids;  // or the error's text start
    std::string failure;
  } cases[] = {
      {"vendors", vendors(productRow("korvu", "p.inf3") + "<addon id='a1' reference='a.inf3'/>"),
       {"korvu/k1", "addon a1"}, ""},
      {"no vendor: empty catalogue", "<vendors/>", {}, ""},
      {"several vendors in order",
       "<vendors><vendor><products>" + productRow("v1", "p.inf3") + "</products></vendor><vendor><products>" +
           productRow("v2", "p.inf3") + "</products></vendor></vendors>",
       {"v1/k1", "v2/k1"}, ""},
      {"second products element unread",
       "<vendors><vendor><products>" + productRow("v1", "p.inf3") + "</products><products>" +
           productRow("v2", "p.inf3") + "</products></vendor></vendors>",
       {"v1/k1"}, ""},
      {"other children of products ignored",
       vendors("<thing id='t' reference='nothing.inf3'/>" + productRow("korvu", "p.inf3")), {"korvu/k1"}, ""},
      {"vendor without products", "<vendors><vendor/></vendors>", {},
       "Can't parse ROOT: There is no child element 'products' in tag 'vendor'"},
      {"incompatible_with without prod_id",
       vendors(productRow("korvu", "p.inf3", "", "<incompatible_with/>")), {},
       "Can't parse ROOT: There is no attribute 'prod_id' in element incompatible_with (row:"},
      {"unknown root", "<catalogue/>", {}, "Unsupported config file"},
      {"malformed root", "<vendors>", {}, "Can't parse ROOT: "},
  };
  // Each case gets a fresh tree with the same product and add-on files. p.inf3 declares id
  // "ignored", yet the expected ids use the row's id.
  for (const Case& t : cases) {
    Tree tree;
    const std::string root = tree.put("products.inf3", t.root);
    tree.put("p.inf3", product("ignored", release("k1", "1.0", build("k1.inf3"))));
    tree.put("a.inf3", "<addon><release id='a1'><compatibility_info><compatible product_id='korvu' "
                       "from_version='1' to_version='2'/></compatibility_info></release></addon>");
    if (t.failure.empty()) {
      EXPECT_EQ(ids(*tree.read()), t.ids) << t.what;
      continue;
    }
    const error e = tree.failure();
    std::string expected = t.failure;
    // Puts the real path in place of the ROOT placeholder, because error texts name the file by
    // the path the tree stored it under.
    if (expected.find("ROOT") != std::string::npos) expected.replace(expected.find("ROOT"), 4, root);
    EXPECT_EQ(e.text().rfind(expected, 0), 0u) << t.what << ": " << e.text();
    // Every failure in this table is a class-1 error.
    EXPECT_EQ(e.errorClass, 1) << t.what;
  }
}

// One catalogue covering most row and product-file fields: a product file in a nested directory,
// rows with and without flags, incompatibility lists and a lazy add-on row.
TEST(CatalogueRoot, RowsAndProducts) {
  Tree tree;
  tree.put("products.inf3",
           vendors(productRow("korvu", "dir/sub/k.inf3", "hidden_to_install='yes'",
                              "<incompatible_with prod_id='vop'/><incompatible_with prod_id='web'/>") +
                   productRow("vop", "v.inf3", "hidden_to_install='maybe'") +
                   "<lazy_addon id='lz' reference='lz.inf3' hidden_to_install='perhaps'/>"));
  // The product file declares id "different" and three keypackages groups, one of them empty. It
  // also has several icons, a release_1 element read like a release, and a release k3 without
  // builds that must be dropped with a log line.
  tree.put("dir/sub/k.inf3",
           "<product id='different'>"
           "<keypackages><keypackage>k1</keypackage><keypackage>k2</keypackage><upgrade_code>U1</upgrade_code>"
           "<product_code>P1</product_code></keypackages>"
           "<keypackages/>"
           "<keypackages><keypackage>k3</keypackage><upgrade_code>U2</upgrade_code></keypackages>"
           "<active_icon src='a.png'/><active_icon src='b.png'/><disabled_icon/><product_site src='site'/>"
           "<kb_article_upgrade_from_not_supported_versions src='kb'/>" +
               release("k1", "1.0", build("k1.inf3", "patches='p/patches.xml'")) +
               "<release_1 id='k2' name='Two' version='2.0' upgrade_allowed_from='1.0'>" + build("k2.inf3") +
               "</release_1>" + release("k3", "3.0", "") + "</product>");
  tree.put("v.inf3", product("vop", release("v1", "1.0", build("v1.inf3"))));
  tree.put("lz.inf3", "<addon><release id='lz'><compatibility_info><compatible product_id='korvu' from_version='1' "
                      "to_version='2'/></compatibility_info></release></addon>");
  LogCapture log;
  auto bm = tree.read();
  ASSERT_EQ(ids(*bm), (std::vector<std::string>{"korvu/k1", "korvu/k2", "vop/v1", "addon lz"}));
  const Product& k = *bm->releases[0]->prod();
  EXPECT_EQ(bm->releases[1]->prod().get(), &k);  // one product object per row
  EXPECT_EQ(k.id, "korvu");                      // the row's id, not the file's
  EXPECT_EQ(k.name, "korvu name");
  EXPECT_TRUE(k.hiddenToInstall);
  EXPECT_FALSE(bm->releases[2]->prod()->hiddenToInstall);
  // Key packages stay grouped per keypackages element, the empty group included. Upgrade and
  // product codes are collected across all groups in document order.
  EXPECT_EQ(k.keypackages(), (std::vector<std::vector<std::string>>{{"k1", "k2"}, {}, {"k3"}}));
  EXPECT_EQ(k.upgradeCodes, (std::vector<std::string>{"U1", "U2"}));
  EXPECT_EQ(k.productCodes, std::vector<std::string>{"P1"});
  EXPECT_EQ(k.incompatibleWith, (std::vector<std::string>{"vop", "web"}));
  // Only the first active_icon counts; an icon element without src gives an empty string.
  EXPECT_EQ(k.activeIcon, "a.png");
  EXPECT_EQ(k.disabledIcon, "");
  EXPECT_EQ(k.productSite, "site");
  EXPECT_EQ(k.kbArticleUpgradeFromNotSupportedVersions, "kb");
  const Build& b = *bm->releases[0]->builds[0];
  // Paths in build attributes are resolved against the product file's directory, both the config
  // and every patches entry.
  EXPECT_EQ(b.config, "dir/sub/k1.inf3");
  EXPECT_EQ(b.directory, "dir/sub");
  EXPECT_EQ(b.patches, std::vector<std::string>{"dir/sub/p/patches.xml"});
  EXPECT_EQ(b.getRelease(), bm->releases[0]);
  EXPECT_EQ(bm->releases[1]->name, "Two");
  // v.inf3 sits at the top of the tree, so its build config has no directory prefix.
  EXPECT_EQ(bm->releases[2]->builds[0]->config, "v1.inf3");  // no directory part
  EXPECT_TRUE(bm->addons[0]->lazy);
  // A release without builds is logged by its id and left out of releases, as the ids above show.
  EXPECT_NE(log.text().find("In release k3 no builds"), std::string::npos);
  // The boolean parser's warning, also for a row that is then ignored.
  EXPECT_NE(log.text().find("'maybe' has been converted to 'false'"), std::string::npos) << log.text();
  EXPECT_NE(log.text().find("'perhaps' has been converted to 'false'"), std::string::npos);
}

// Builds a complete build description under the given root tag (build or build_1). It has OS
// attributes, one product carrying the given keypackages markup and a single release r1; passing
// "" for keys leaves the product without key packages.
std::string singleBuild(const std::string& root, const std::string& productId, const std::string& keys) {
  return "<" + root + " os_name='Linux' os_vendor='Debian' os_version='12' os_arch='x86_64' environment='qv' "
         "os_release_name='bookworm' deprecated='true' build_dir='dist'>"
         "<product id='" + productId + "'>" + keys +
         "<release id='r1' name='One' codename='Dawn' version='1:2.0-3' upgrade_allowed_from='1.0'/></product>"
         "<component name='base' description='Base'><keypackages><keypackage name='k'/></keypackages></component>"
         "</" + root + ">";
}

// A build description can stand as the whole catalogue. The reader makes one product, one release
// and one build from it, with the file itself as the build's config and no directory.
TEST(CatalogueRoot, ABuildDescriptionAsTheWholeCatalogue) {
  const std::string keys = "<keypackages><keypackage>k1</keypackage><upgrade_code>U</upgrade_code>"
                           "<product_code>P</product_code></keypackages>";
  // The expected display name depends on the product id: three ids get a set name, while the
  // unknown id "other" keeps its id as the name.
  struct Case {
    std::string root, id, name;
  } cases[] = {
      {"build", "korvu", "Korvu"}, {"build_1", "quillmark", "Quillmark"}, {"build", "vrn", "VRN"},
      {"build_1", "other", "other"},
  };
  for (const Case& t : cases) {
    Tree tree;
    tree.put("single.inf3", singleBuild(t.root, t.id, keys));
    // The root name is given explicitly, so only this file is read.
    auto bm = tree.read("single.inf3");
    ASSERT_EQ(ids(*bm), std::vector<std::string>{t.id + "/r1"}) << t.root;
    const Release& r = *bm->releases[0];
    EXPECT_EQ(r.prod()->name, t.name);
    EXPECT_FALSE(r.prod()->hiddenToInstall);
    EXPECT_EQ(r.prod()->keypackages(), std::vector<std::vector<std::string>>{{"k1"}});
    EXPECT_EQ(r.prod()->upgradeCodes, std::vector<std::string>{"U"});
    EXPECT_EQ(r.prod()->productCodes, std::vector<std::string>{"P"});
    EXPECT_EQ(r.name, "One");
    EXPECT_EQ(r.codename, "Dawn");
    // The release version keeps its epoch and revision parts in its string form.
    EXPECT_EQ(r.version.toString(), "1:2.0-3");
    EXPECT_EQ(r.upgradeAllowedFrom.toString(), "1.0");
    ASSERT_EQ(r.builds.size(), 1u);
    const Build& b = *r.builds[0];
    EXPECT_EQ(b.config, "single.inf3");
    EXPECT_EQ(b.directory, "");
    EXPECT_EQ(b.osReleaseName, "bookworm");
    EXPECT_EQ(b.environment, "qv");
    EXPECT_TRUE(b.deprecated);
    EXPECT_EQ(b.getRelease(), bm->releases[0]);
  }

  // Without key packages the catalogue could never tell what is installed.
  Tree tree;
  // The same description without key packages fails, and the message names the stored root path.
  const std::string path = tree.put("products.inf3", singleBuild("build", "korvu", ""));
  const error e = tree.failure();
  EXPECT_EQ(e.text(), fmt("err_prod_keypkg", path) + "\n");
}

// Every root element and product file is handed to the program-version check,
// and what the check raises passes through unchanged.
TEST(CatalogueRoot, ProgramVersionDemands) {
  // A type unrelated to error, so the catch below can show that the hook's own exception passes
  // through untouched.
  struct Demand {
    std::string where;
  };
  // Static so that the captureless hook lambda can append to it; it is cleared before each case.
  static std::vector<std::string> seen;
  // The hook records each element it is shown as "tag:version", with "-" when there is no
  // exact_required_kitwright child. It throws Demand when that version is 9.9.
  SelfUpgradeHook::install([](const xmlbind::Element& element) {
    const xmlbind::Element demand = element.firstChild("exact_required_kitwright");
    seen.push_back(std::string(element.tag()) + ":" + (demand ? demand.attribute("version") : "-"));
    if (demand && demand.attribute("version") == "9.9") throw Demand{element.tag()};
  });
  // Each case gives the root and product file contents, the entries the hook must have recorded in
  // order, and whether Demand must escape the read.
  struct Case {
    std::string root, product;
    std::vector<std::string> seen;
    bool demanded;
  } cases[] = {
      {vendors(productRow("korvu", "k.inf3")), product("korvu", release("r", "1", build("b"))),
       {"vendors:-", "product:-"}, false},
      {"<vendors><exact_required_kitwright version='9.9'/></vendors>", "", {"vendors:9.9"}, true},
      {vendors(productRow("korvu", "k.inf3")),
       "<product id='k'><exact_required_kitwright version='9.9'/></product>", {"vendors:-", "product:9.9"}, true},
  };
  // When the root itself demands, reading stops there: the product file is never shown to the
  // hook, so seen holds only the vendors entry.
  for (const Case& t : cases) {
    seen.clear();
    Tree tree;
    tree.put("products.inf3", t.root);
    tree.put("k.inf3", t.product);
    bool demanded = false;
    try {
      tree.read();
    } catch (const Demand&) {
      demanded = true;
    }
    EXPECT_EQ(demanded, t.demanded) << t.root;
    EXPECT_EQ(seen, t.seen) << t.root;
  }
  // Removes the hook so that later tests read catalogues without it.
  SelfUpgradeHook::install(nullptr);
}

// --- product files -------------------------------------------------------

TEST(CatalogueProductFile, ErrorTable) {
  // A valid release to append, so each bad file fails only for its named reason.
  const std::string ok = release("k1", "1.0", build("k1.inf3"));
  // key names the message the error must start with. When key is null, literal holds a literal
  // prefix, with ROOT for the root file's path.
  struct Case {
    const char* what;
    std::string file;
    const char* key;  // the message key, or nullptr for a literal start
    std::string literal;
  } cases[] = {
      {"malformed", "<product id='k'><keypackages>", "err_inf3_parse", ""},
      {"empty file", "", "err_inf3_parse", ""},
      {"no root element", "<?xml version='1.0'?>\n<!-- only a comment -->\n", "err_inf3_root", ""},
      {"another root", "<vendors id='k'/>", "err_inf3_nonprod", ""},
      {"no id", "<product><keypackages><keypackage>k</keypackage></keypackages>" + ok + "</product>",
       "err_inf3_noid", ""},
      {"empty id", "<product id=''><keypackages><keypackage>k</keypackage></keypackages>" + ok + "</product>",
       "err_inf3_noid", ""},
      {"no key packages", "<product id='k'>" + ok + "</product>", "err_prod_keypkg", ""},
      {"empty first group", "<product id='k'><keypackages/><keypackages><keypackage>k</keypackage></keypackages>" +
                                ok + "</product>",
       "err_prod_keypkg", ""},
      {"no release", "<product id='k'><keypackages><keypackage>k</keypackage></keypackages></product>",
       "err_inf3_norel", ""},
      {"key package without text", "<product id='k'><keypackages><keypackage/></keypackages>" + ok + "</product>",
       nullptr, "Can't parse ROOT: Text node not found in element 'keypackage' (row:"},
      {"upgrade code with two texts",
       "<product id='k'><keypackages><keypackage>k</keypackage><upgrade_code>a<!--x-->b</upgrade_code>"
       "</keypackages>" + ok + "</product>",
       nullptr, "Can't parse ROOT: There is not only text node in element 'upgrade_code' (row:"},
  };
  // Each case stores the product file under p/ and reads it through a root row pointing there.
  for (const Case& t : cases) {
    Tree tree;
    const std::string root = tree.put("products.inf3", vendors(productRow("korvu", "p/product.inf3")));
    const std::string path = tree.put("p/product.inf3", t.file);
    const error e = tree.failure();
    if (t.key) {
      // The message is formatted with an empty second argument, so only its first line is compared
      // as a prefix of the real text.
      const std::string expected = fmt(t.key, path, "");
      const std::string head = expected.substr(0, expected.find('\n'));
      EXPECT_EQ(e.text().rfind(head, 0), 0u) << t.what << ": " << e.text();
      // Errors about a product file's content are class 1 with support code 3; the XML-level ones
      // below end in 2.
      EXPECT_EQ(codes(e), "1113") << t.what;
    } else {
      std::string expected = t.literal;
      // These XML-level failures name the root file's path, not the product file's.
      expected.replace(expected.find("ROOT"), 4, root);
      EXPECT_EQ(e.text().rfind(expected, 0), 0u) << t.what << ": " << e.text();
      EXPECT_EQ(codes(e), "1112") << t.what;
    }
  }
}

// korvu's only release has no builds. The product passes the has-a-release check, but the release
// is dropped, and a product left without releases is not registered at all.
TEST(CatalogueProductFile, ReleasesWithoutBuildsCountButAreNotKept) {
  Tree tree;
  tree.put("products.inf3", vendors(productRow("korvu", "k.inf3") + productRow("vop", "v.inf3")));
  tree.put("k.inf3", product("korvu", release("k0", "1.0", "<compatibility_info><best_with/></compatibility_info>")));
  tree.put("v.inf3", product("vop", release("v1", "1.0", build("v.inf3"))));
  auto bm = tree.read();
  EXPECT_EQ(ids(*bm), std::vector<std::string>{"vop/v1"});  // no error: the best-with records were not read
  // getProduct returns null for a product whose releases were all dropped.
  EXPECT_EQ(bm->getProduct("korvu"), nullptr);
}

// The row names a file the server does not have. The download failure comes out with class 4, not
// turned into a catalogue parse error.
TEST(CatalogueProductFile, AMissingProductFileFailsWithTheFetchError) {
  Tree tree;
  tree.put("products.inf3", vendors(productRow("korvu", "absent.inf3")));
  const error e = tree.failure();
  EXPECT_EQ(e.errorClass, 4) << e.text();
}

// --- release and build elements -----------------------------------------

TEST(CatalogueReleaseElements, MissingAttributes) {
  // One valid build inside each release, so only the release's own attributes are at fault.
  const std::string b = build("b.inf3");
  struct Case {
    std::string element;
    const char* key;  // nullptr: the Version error
  } cases[] = {
      {"<release name='n' version='1' upgrade_allowed_from='0'>" + b + "</release>", "err_inf3_relid"},
      {"<release id='r' upgrade_allowed_from='0'>" + b + "</release>", "err_inf3_relname"},  // name before version
      {"<release id='r' name='n' upgrade_allowed_from='0'>" + b + "</release>", "err_inf3_relver"},
      {"<release id='r' name='n' version='1'>" + b + "</release>", "err_inf3_upgalw"},
      {"<release id='r' name='n' version='' upgrade_allowed_from='0'>" + b + "</release>", nullptr},
      {"<release id='r' name='n' version='1' upgrade_allowed_from=''>" + b + "</release>", nullptr},
  };
  for (const Case& t : cases) {
    Tree tree;
    tree.put("products.inf3", vendors(productRow("korvu", "k.inf3")));
    // Two newlines and two spaces put each release element at row 3, column 3, which the message's
    // second argument reports.
    const std::string path =
        tree.put("k.inf3", "<product id='k'><keypackages><keypackage>k</keypackage></keypackages>\n\n  " + t.element +
                               "</product>");
    const error e = tree.failure();
    // Every missing or empty release attribute gives the same class-1 code with support 3.
    EXPECT_EQ(codes(e), "1113") << t.element;
    // An empty version or upgrade_allowed_from reaches the version parser, whose empty-version
    // message is looked for anywhere in the text rather than at its start.
    if (t.key)
      EXPECT_EQ(e.text(), fmt(t.key, path, " (row 3, col 3)") + "\n") << t.element;
    else
      EXPECT_NE(e.text().find(Messages::getMessage("err_empty_version")), std::string::npos) << e.text();
  }
}

// Each case drops one required build attribute. The second case drops os_vendor and os_arch
// together, and os_vendor is the one reported.
TEST(CatalogueReleaseElements, MissingBuildAttributes) {
  struct Case {
    std::string attributes;
    const char* key;
  } cases[] = {
      {"os_vendor='C' os_version='7' os_arch='x' config='c'", "err_inf3_osname"},
      {"os_name='L' os_version='7' config='c'", "err_inf3_vndr"},
      {"os_name='L' os_vendor='C' os_arch='x' config='c'", "err_inf3_osver"},
      {"os_name='L' os_vendor='C' os_version='7' config='c'", "err_inf3_osarch"},
      {"os_name='L' os_vendor='C' os_version='7' os_arch='x'", "err_inf3_bcfg"},
  };
  for (const Case& t : cases) {
    Tree tree;
    tree.put("products.inf3", vendors(productRow("korvu", "k.inf3")));
    // The valid build is on row 3; the faulty one starts at row 4, column 5, after a newline and
    // four spaces.
    const std::string path = tree.put(
        "k.inf3", "<product id='k'><keypackages><keypackage>k</keypackage></keypackages>\n" +
                      release("r", "1.0", "\n" + build("ok.inf3") + "\n    <build " + t.attributes + "/>") +
                      "</product>");
    const error e = tree.failure();
    EXPECT_EQ(codes(e), "1113");
    // The build's position names the file once more.
    EXPECT_EQ(e.text(), fmt(t.key, path, " (" + path + ": row 4, col 5)") + "\n") << t.attributes;
  }
}

TEST(CatalogueReleaseElements, Fields) {
  Tree tree;
  tree.put("products.inf3", vendors(productRow("korvu", "k.inf3")));
  // Three builds test how deprecated is spelled, and two caution elements test that only the first
  // is kept; r2 has none of the optional release attributes.
  tree.put("k.inf3",
           product("korvu",
                   release("r1", "1:2.0-3", build("a.inf3", "environment='qv' deprecated='true'") +
                                                build("b.inf3", "deprecated='True'") + build("c.inf3", "deprecated='yes'") +
                                                "<caution>Back up first</caution><caution>second</caution>",
                           "codename='Dawn' details_url='[details]' tags=' Stable ,Beta' hide_tags='cli, web' "
                           "whp_api_version='1.2' dispatcher_api_version='3'") +
                       release("r2", "3.0", build("d.inf3") + "<caution><!-- note -->text</caution>")));
  auto bm = tree.read();
  ASSERT_EQ(bm->releases.size(), 2u);
  const Release& r1 = *bm->releases[0];
  EXPECT_EQ(r1.codename, "Dawn");
  EXPECT_EQ(r1.version.toString(), "1:2.0-3");
  EXPECT_EQ(r1.detailsUrl, "[details]");
  // Tags are trimmed and lower-cased: " Stable ,Beta" comes back as "beta,stable", not in the
  // order written.
  EXPECT_EQ(r1.tiers.join(), "beta,stable");
  // hide_tags goes through the same word parser tested below; "cli, web" gives 3.
  EXPECT_EQ(r1.hideTags, 3);
  EXPECT_EQ(r1.whpApiVersion, "1.2");
  EXPECT_EQ(r1.dispatcherApiVersion, "3");
  EXPECT_EQ(r1.caution, "Back up first");
  ASSERT_EQ(r1.builds.size(), 3u);
  // Only the lower-case "true" marks a build deprecated; "True" and "yes" leave it false.
  EXPECT_TRUE(r1.builds[0]->deprecated);
  EXPECT_EQ(r1.builds[0]->environment, "qv");
  EXPECT_FALSE(r1.builds[1]->deprecated);
  EXPECT_FALSE(r1.builds[2]->deprecated);
  // A build without a patches attribute has no patch entries.
  EXPECT_TRUE(r1.builds[2]->patches.empty());
  const Release& r2 = *bm->releases[1];
  EXPECT_EQ(r2.codename, "");
  EXPECT_TRUE(r2.tiers.getNames().empty());
  EXPECT_EQ(r2.hideTags, 0);
  EXPECT_EQ(r2.caution, "");  // its first node is a comment
}

// Words are separated by commas or spaces and matched case-sensitively: "CLI" gives 0 and a
// warning, and "none" gives 0 with no warning. An empty string logs one unknown word, and "cli,
// web" logs one while still giving 3.
TEST(CatalogueReleaseElements, HideTags) {
  struct Case {
    std::string text;
    int mask;
    int unrecognised;
  } cases[] = {
      {"cli, web", 3, 1},  {"inanycase", 1792, 0}, {"all,filtered", 271, 0}, {"CLI", 0, 1},
      {"none", 0, 0},      {"", 0, 1},             {"query other autoassigned", 0x40c, 0},
  };
  for (const Case& t : cases) {
    // A fresh capture per case, so each count covers one parse.
    LogCapture log;
    EXPECT_EQ(BuildManager::parseHideTags(t.text), t.mask) << t.text;
    const std::string text = log.text();
    int count = 0;
    // Counts the warnings for words the parser did not know.
    for (size_t at = text.find("Unrecognized control word '"); at != std::string::npos;
         at = text.find("Unrecognized control word '", at + 1))
      ++count;
    EXPECT_EQ(count, t.unrecognised) << t.text << "\n" << text;
  }
}

TEST(CatalogueReleaseElements, BestWith) {
  struct Case {
    std::string info;
    std::string records;  // "id=version;..." or the error text
  } cases[] = {
      {"<compatibility_info><best_with product_id='vop'><version>1.0</version><version>1.1</version></best_with>"
       "<best_with product_id='web'/><best_with product_id='vop'><version>2.0</version></best_with>"
       "</compatibility_info><compatibility_info><best_with product_id='x'><version>9</version></best_with>"
       "</compatibility_info>",
       "vop=1.0;vop=1.1;vop=2.0;"},
      {"", ""},
      {"<compatibility_info><best_with><version>1</version></best_with></compatibility_info>",
       "Empty prod_id in best_with\n"},
      {"<compatibility_info><best_with product_id=''/></compatibility_info>", "Empty prod_id in best_with\n"},
      {"<compatibility_info><best_with product_id='vop'><version><![CDATA[]]></version></best_with>"
       "</compatibility_info>",
       "Empty version in prod_id=vop in best_with\n"},
  };
  // In the first case, both vop groups are kept with their versions in order, and a best_with
  // without versions adds nothing. The second compatibility_info is ignored, so x never appears.
  for (const Case& t : cases) {
    Tree tree;
    tree.put("products.inf3", vendors(productRow("korvu", "k.inf3")));
    tree.put("k.inf3", product("korvu", release("r", "1.0", build("a.inf3") + t.info)));
    std::string records;
    try {
      LogCapture log;
      auto bm = tree.read();
      // Records are written as "id=version;" per pair, so an empty string means none.
      for (const auto& [id, version] : bm->releases[0]->bestWith) records += id + "=" + version + ";";
      if (t.info.empty()) {
        // A release with no compatibility info only logs, naming the release.
        EXPECT_NE(log.text().find("parseBestWith: no compatibility info in r name"), std::string::npos);
      }
    } catch (const error& e) {
      records = e.text();
      // Best-with errors carry all four codes as zero, unlike the catalogue errors above.
      EXPECT_EQ(codes(e), "0000");
    }
    EXPECT_EQ(records, t.records) << t.info;
  }
}

// --- add-on files --------------------------------------------------------

TEST(CatalogueAddons, BrokenFilesAreOnlyLogged) {
  // A valid range for korvu, reused by cases that must get past the range check.
  const std::string range = "<compatibility_info><compatible product_id='korvu' from_version='1.0' "
                            "to_version='2.0'/></compatibility_info>";
  struct Case {
    const char* what;
    std::string file;
    std::vector<std::string> addons;  // id:builds
    std::string logged;
  } cases[] = {
      {"malformed", "<addon><release>", {}, "Error in parse PATH: "},
      {"wrong root", "<product/>", {}, "Error in parse PATH: Root element name not match"},
      {"second release without compatibility_info",
       "<addon><release id='a1'>" + range + build("a1.inf3") + "</release><release id='a2'/><release id='a3'>" +
           range + "</release></addon>",
       {"a1:1"}, "Error in parse PATH: Absent compatibility_info in addon"},
      {"no usable compatible", "<addon><release id='a1'><compatibility_info/></release></addon>", {},
       "Error in parse PATH: Absent compatibility info in addon a1"},
      {"no id", "<addon><release><compatibility_info/></release></addon>", {},
       "Error in parse PATH: Absent compatibility info in addon \n"},
      {"bad range", "<addon><release id='a1'><compatibility_info><compatible product_id='korvu' to_version='2'/>"
                    "</compatibility_info></release></addon>",
       {}, "Error in parse PATH: Wrong addon's compat info: korvu  from  to 2"},
      {"build missing os_arch",
       "<addon><release id='a1'>" + range + build("b1.inf3") +
           "<build os_name='L' os_vendor='C' os_version='7' config='x'/>" + build("b3.inf3") +
           "</release><release id='a2'>" + range + "</release></addon>",
       {"a1:1"}, "Error in parse PATH: " + std::string("ERR_OSARCH")},
      {"no builds", "<addon><release id='a1' version='1.2'>" + range + "</release></addon>", {"a1:0"},
       "In Addon a1 no builds"},
  };
  // The broken add-on row comes before a valid one, so each case also shows that reading goes on
  // to the next row after a logged failure. A failure inside a file keeps the releases already
  // read from it and drops the rest: a1 survives but a3 and a2 do not.
  for (const Case& t : cases) {
    Tree tree;
    tree.put("products.inf3", vendors(productRow("korvu", "k.inf3") + "<addon id='x' reference='ad/a.inf3'/>" +
                                      "<addon id='ok' reference='ok.inf3'/>"));
    tree.put("k.inf3", product("korvu", release("k1", "1.0", build("k1.inf3"))));
    const std::string path = tree.put("ad/a.inf3", t.file);
    tree.put("ok.inf3", "<addon><release id='ok'>" + range + build("ok.inf3") + "</release></addon>");
    LogCapture log;
    // Broken add-on files never make the read throw; only the log records them.
    auto bm = tree.read();
    std::vector<std::string> addons;
    for (const auto& a : bm->addons) addons.push_back(a->id + ":" + std::to_string(a->builds.size()));
    std::vector<std::string> expected = t.addons;
    expected.push_back("ok:1");  // the next add-on row is read as usual
    EXPECT_EQ(addons, expected) << t.what;
    std::string line = t.logged;
    if (line.find("PATH") != std::string::npos) line.replace(line.find("PATH"), 4, path);
    // The os_arch message depends on the build's column, so only the part up to "col " is built
    // and searched for.
    if (line.find("ERR_OSARCH") != std::string::npos)
      line.replace(line.find("ERR_OSARCH"), 10, fmt("err_inf3_osarch", path, " (" + path + ": row 1, col "));
    EXPECT_NE(log.text().find(line), std::string::npos) << t.what << "\n" << log.text();
    if (std::string(t.what) == "build missing os_arch") {
      // Only the build before the faulty one is kept, and add-on build configs are resolved
      // against the add-on file's directory, "ad" here.
      EXPECT_EQ(bm->addons[0]->builds[0]->config, "ad/b1.inf3");
    }
  }
}

// Each release in an add-on file becomes its own Addon. Two rows over the same two-release file
// give four, in row order and with each row's lazy flag; a2 is kept though it has no builds.
TEST(CatalogueAddons, RangesAndLazyRows) {
  Tree tree;
  const std::string file =
      "<addon><release id='a1' name='One' version='1.2'><compatibility_info><compatible product_id='korvu' "
      "from_version='1.0' to_version='2.0'/><compatible product_id='vop' from_version='3' to_version='4'/>"
      "</compatibility_info>" +
      build("x.inf3") + "</release><release id='a2'><compatibility_info><compatible product_id='korvu' "
                        "from_version='5' to_version='6'/></compatibility_info></release></addon>";
  tree.put("products.inf3", vendors("<lazy_addon id='l' reference='l.inf3'/><addon id='p' reference='p.inf3'/>"));
  tree.put("l.inf3", file);
  tree.put("p.inf3", file);
  auto bm = tree.read();
  ASSERT_EQ(bm->addons.size(), 4u);
  EXPECT_TRUE(bm->addons[0]->lazy);
  EXPECT_TRUE(bm->addons[1]->lazy);
  EXPECT_FALSE(bm->addons[2]->lazy);
  EXPECT_FALSE(bm->addons[3]->lazy);
  const Addon& a = *bm->addons[0];
  EXPECT_EQ(a.name, "One");
  EXPECT_EQ(a.version, "1.2");
  // Every compatible element of a release is kept, in document order.
  ASSERT_EQ(a.compatibility.size(), 2u);
  EXPECT_EQ(a.compatibility[1].productId, "vop");
  EXPECT_EQ(a.compatibility[1].to.version, "4");
  // Builds inside an add-on have no owning Release.
  EXPECT_EQ(a.builds[0]->getRelease(), nullptr);
}

}  // namespace
