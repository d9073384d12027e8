// The catalogue container: walk order, queries, release removal, and the
// small model operations the readers and visitors rely on.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/Addon.h"
#include "catalogue/Build.h"
#include "catalogue/BuildManager.h"
#include "catalogue/Product.h"
#include "catalogue/Release.h"
#include "catalogue/ReleaseTiers.h"
#include "foundation/LogCapture.h"
#include "foundation/error.h"
#include "foundation/Opsys.h"

namespace {

// A catalogue built the way the readers build one: products shared by their
// releases, builds appended to their releases, addons beside them.
struct Catalogue {
  // The container under test; every helper below registers into it, so the order of helper calls
  // in a test is the order that bm.releases and bm.addons keep.
  BuildManager bm;
  // Keyed by product id and filled on first use, so all releases of one product share a single
  // Product object; getProduct and isIncompatibleWith in the tests below depend on that sharing.
  std::map<std::string, ProductPtr> products;

  // Creates the product the first time productId is seen and names it productId + " name" (for
  // example "korvu name", which the Products test checks). It then appends the release after all
  // earlier ones.
  ReleasePtr release(const std::string& productId, const std::string& id, const std::string& version,
                     const std::string& name = "") {
    ProductPtr& product = products[productId];
    if (!product) product = std::make_shared<Product>(productId, productId + " name", false);
    auto r = std::make_shared<Release>(product, id, name, "", version, "0");
    bm.addRelease(r);
    return r;
  }
  // Every build gets the same Linux CentOS 7 x86_64 platform, so tests tell builds apart only by
  // their config text.
  BuildPtr build(const ReleasePtr& r, const std::string& config) {
    auto b = std::make_shared<Build>(r, "Linux", "CentOS", "7", "x86_64", "", "", config, "");
    // Builds are appended in call order, and that order is what the walk and findBuildByConfig
    // see.
    r->addBuild(b);
    return b;
  }
  // Each addon gets one build with no release and the config id + ".inf3", and is appended to the
  // catalogue's addons in call order.
  AddonPtr addon(const std::string& id) {
    auto a = std::make_shared<Addon>(id, id + " name", "1.0", false);
    a->builds.push_back(std::make_shared<Build>(nullptr, "Linux", "CentOS", "7", "x86_64", "", "", id + ".inf3", ""));
    bm.addAddon(a);
    return a;
  }
};

// Records every call as one word.
class Recorder : public BuildManager::Visitor {
 public:
  // Releases are recorded by id, addons by id and builds by config, so an expected vector reads as
  // a trace of the walk.
  void visit(std::shared_ptr<Release> r) override { calls.push_back("visit " + r->id); }
  void visitAddon(const Addon* a) override { calls.push_back("addon " + a->id); }
  void visitBuild(const Build* b) override { calls.push_back("build " + b->config); }
  std::vector<std::string> calls;
};

// Adds an "end" entry so a test can check that releaseVisited comes after a release's builds and
// before the next release.
class RecorderWithEnd : public Recorder {
 public:
  void releaseVisited(std::shared_ptr<Release> r) override { calls.push_back("end " + r->id); }
};

TEST(BuildManagerWalk, ReleasesWithTheirBuildsFirstThenAddons) {
  Catalogue c;
  c.addon("early-addon");  // listed before the releases: still walked after them
  auto a = c.release("korvu", "k1", "1.0");
  c.build(a, "dir/a1.inf3");
  c.build(a, "a2.inf3");
  c.release("korvu", "k2", "2.0");  // no builds
  c.addon("late-addon");

  RecorderWithEnd full;
  c.bm.accept(full);
  // Trace: k1, then its builds in the order they were added, then "end k1"; k2 has no builds, so
  // its "end" follows at once; both addons come last, in the order they were added.
  EXPECT_EQ(full.calls, (std::vector<std::string>{"visit k1", "build dir/a1.inf3", "build a2.inf3", "end k1", "visit k2",
                                                  "end k2", "addon early-addon", "addon late-addon"}));

  Recorder plain;  // releaseVisited does nothing unless overridden
  c.bm.accept(plain);
  EXPECT_EQ(plain.calls, (std::vector<std::string>{"visit k1", "build dir/a1.inf3", "build a2.inf3", "visit k2",
                                                   "addon early-addon", "addon late-addon"}));

  // A catalogue with no releases and no addons produces no calls at all.
  BuildManager empty;
  RecorderWithEnd none;
  empty.accept(none);
  EXPECT_TRUE(none.calls.empty());
}

TEST(BuildManagerQueries, ReleaseLookups) {
  Catalogue c;
  auto k1 = c.release("korvu", "k1", "1.0");
  auto k2 = c.release("korvu", "k2", "2:3.5-7");
  auto dup = c.release("korvu", "k1", "4.0");  // a second release with an id already used
  auto v1 = c.release("vop", "v1", "1.0");
  auto v1b = c.release("vop", "v1b", "1.0.0");

  // Each row gives a product id, the version text to look up, and the release expected (null when
  // none should be found).
  struct Case {
    std::string product, version;
    ReleasePtr expected;
  } cases[] = {
      {"korvu", "1.0", k1},
      {"korvu", "2:3.5-7", k2},
      {"korvu", "3.5", nullptr},    // the epoch counts
      {"vop", "1.0", v1},           // the product's first release of that version
      {"vop", "1.0.0", v1b},
      {"vop", "2:3.5-7", nullptr},  // another product's version
      {"korv", "1.0", nullptr},     // ids are compared exactly
      {"korvu ", "1.0", nullptr},
      {"korvu", "", nullptr},       // not a version: nothing, no error
      {"korvu", "-1", nullptr},
  };
  // The product and version are streamed into the failure message so that a failing row can be
  // identified.
  for (const Case& t : cases)
    EXPECT_EQ(c.bm.getRelease(t.product, t.version), t.expected) << t.product << " " << t.version;

  EXPECT_EQ(c.bm.getRelease("k1"), k1);  // the first of two with that id
  EXPECT_EQ(c.bm.getRelease("v1b"), v1b);
  EXPECT_EQ(c.bm.getRelease("nothing"), nullptr);
  (void)dup;
}

TEST(BuildManagerQueries, ReleaseFoundByAVersionWrittenDifferently) {
  Catalogue c;
  auto r = c.release("korvu", "k", "12.05-1");
  EXPECT_EQ(c.bm.getRelease("korvu", "12.5-1"), r);  // numbers compare by value
  EXPECT_EQ(c.bm.getRelease("korvu", "12_05-01"), r);
  // The part after the dash is compared as well, so "-2" does not match the release written "-1".
  EXPECT_EQ(c.bm.getRelease("korvu", "12.5-2"), nullptr);
}

TEST(BuildManagerQueries, LatestRelease) {
  Catalogue c;
  c.release("korvu", "k1", "1.0");
  c.release("korvu", "k2a", "2.0");
  c.release("korvu", "k2b", "2.0");  // equal versions: the earlier wins
  c.release("vop", "v10", "10.0");   // another product's higher version does not count
  c.release("zero", "z", "0");       // never above "0"
  c.release("mixed", "m-old", "9.1");
  c.release("mixed", "m-new", "1:0.1");  // the epoch outranks the version
  c.release("mixed", "m-mid", "9.10");

  // k2a and k2b are both 2.0, and the one added first is reported.
  EXPECT_EQ(c.bm.getLatestReleaseId("korvu"), "k2a");
  EXPECT_EQ(c.bm.getLatestReleaseId("vop"), "v10");
  // A product whose only release is "0" gives the same empty id as a product that does not exist
  // (checked on the last line).
  EXPECT_EQ(c.bm.getLatestReleaseId("zero"), "");
  // "1:0.1" wins over both "9.1" and "9.10" because it has the higher epoch, even though its
  // version number is lower.
  EXPECT_EQ(c.bm.getLatestReleaseId("mixed"), "m-new");
  EXPECT_EQ(c.bm.getLatestReleaseId("absent"), "");
}

TEST(BuildManagerQueries, Products) {
  Catalogue c;
  auto k1 = c.release("korvu", "k1", "1.0");
  c.release("korvu", "k2", "2.0");
  EXPECT_EQ(c.bm.getProduct("korvu"), k1->prod());
  EXPECT_EQ(c.bm.getProduct("korvu")->name, "korvu name");

  // A product whose releases are all gone from the catalogue is unknown.
  c.release("gone", "g1", "1.0");
  // A product is found through the catalogue's releases, so removing its only release makes the
  // product unknown.
  c.bm.removeRelease(c.bm.getRelease("g1"));
  EXPECT_EQ(c.bm.getProduct("gone"), nullptr);
  EXPECT_EQ(c.bm.getProduct(""), nullptr);
}

TEST(BuildManagerQueries, Selection) {
  Catalogue c;
  auto k1 = c.release("korvu", "k1", "1.0");
  auto k2 = c.release("korvu", "k2", "2:3.5-7");
  auto v1 = c.release("vop", "v1", "1.0");
  auto w1 = c.release("web", "w1", "4.0");

  EXPECT_FALSE(c.bm.isProductSelected("korvu"));
  EXPECT_EQ(c.bm.getSelectedReleaseId("korvu"), "");
  EXPECT_EQ(c.bm.getSelectedReleaseVersion("korvu"), "");
  EXPECT_TRUE(c.bm.getSelectedReleaseIds().empty());

  // selected is a plain field set directly on the release; each query below reads it again, with
  // no separate registration step.
  w1->selected = true;
  k2->selected = true;
  v1->selected = true;
  EXPECT_TRUE(c.bm.isProductSelected("korvu"));
  EXPECT_EQ(c.bm.getSelectedReleaseId("korvu"), "k2");
  EXPECT_EQ(c.bm.getSelectedReleaseVersion("korvu"), "3.5");  // neither epoch nor release part
  EXPECT_EQ(c.bm.getSelectedReleaseIds(), (std::vector<std::string>{"k2", "v1", "w1"}));  // catalogue order

  k1->selected = true;  // now the first selected release of the product
  EXPECT_EQ(c.bm.getSelectedReleaseId("korvu"), "k1");
  EXPECT_EQ(c.bm.getSelectedReleaseVersion("korvu"), "1.0");

  // Only korvu's releases are cleared; v1 and w1 stay selected, as the next check shows.
  c.bm.unselectProductReleases("korvu");
  EXPECT_FALSE(c.bm.isProductSelected("korvu"));
  EXPECT_EQ(c.bm.getSelectedReleaseIds(), (std::vector<std::string>{"v1", "w1"}));

  c.bm.unselectAllReleases();
  EXPECT_TRUE(c.bm.getSelectedReleaseIds().empty());
  EXPECT_FALSE(c.bm.isProductSelected("vop"));
}

TEST(BuildManagerRemove, KeepsTheOrderOfTheOthers) {
  Catalogue c;
  auto a = c.release("korvu", "a", "1.0");
  auto b = c.release("korvu", "b", "2.0");
  auto d = c.release("korvu", "d", "3.0");
  // Reads bm.releases directly, so the check covers the order of the list and not just which
  // releases are in it.
  auto ids = [&] {
    std::vector<std::string> out;
    for (const auto& r : c.bm.releases) out.push_back(r->id);
    return out;
  };

  c.bm.removeRelease(b);
  EXPECT_EQ(ids(), (std::vector<std::string>{"a", "d"}));
  EXPECT_EQ(b->id, "b");  // still alive while held elsewhere

  c.bm.removeRelease(b);  // no longer in the list
  auto stranger = std::make_shared<Release>(a->prod(), "a", "", "", "1.0", "0");  // same id, other object
  c.bm.removeRelease(stranger);
  c.bm.removeRelease(std::weak_ptr<Release>());
  // None of the three calls above changed the list: removal matches the release object itself
  // rather than its id, and an empty weak_ptr removes nothing.
  EXPECT_EQ(ids(), (std::vector<std::string>{"a", "d"}));

  c.bm.removeRelease(a);
  c.bm.removeRelease(d);
  EXPECT_TRUE(c.bm.releases.empty());
  c.bm.removeRelease(a);  // an empty catalogue
}

TEST(CatalogueModel, BuildsByConfigAndPrinting) {
  Catalogue c;
  auto r = c.release("korvu", "k1", "1.0");
  auto nested = c.build(r, "dists/centos/build.inf3");
  auto plain = c.build(r, "other.inf3");
  c.build(r, "again/build.inf3");
  EXPECT_EQ(r->findBuildByConfig("build.inf3"), nested);  // the first with that file name
  EXPECT_EQ(r->findBuildByConfig("other.inf3"), plain);
  // Only the file name part of a config is matched, so a query that contains a directory finds
  // nothing, even though one build's config ends with that text.
  EXPECT_EQ(r->findBuildByConfig("centos/build.inf3"), nullptr);
  EXPECT_EQ(r->findBuildByConfig("nothing.inf3"), nullptr);

  // Produces the text that operator<< gives for a Build.
  auto text = [](const Build& b) {
    std::ostringstream out;
    out << b;
    return out.str();
  };
  Build withConfig(nullptr, "Linux", "CentOS", "7", "x86_64", "", "", "b.inf3", "");
  Build bare(nullptr, "Linux", "Debian", "12", "x86_64", "", "", "", "");
  // The sixth argument shows up as "under qv" in the printed text, and the last argument "true"
  // makes the build deprecated (checked below).
  Build underEnv(nullptr, "Linux", "CentOS", "7", "x86_64", "", "qv", "c.inf3", "true");
  EXPECT_EQ(text(withConfig), "build for Linux CentOS 7 x86_64 (b.inf3)");
  // With an empty config, the part in parentheses is left out completely.
  EXPECT_EQ(text(bare), "build for Linux Debian 12 x86_64");
  EXPECT_EQ(text(underEnv), "build for Linux CentOS 7 x86_64 under qv (c.inf3)");
  EXPECT_TRUE(underEnv.deprecated);
  EXPECT_FALSE(withConfig.deprecated);

  Addon addon("ext", "Extension", "1.2", true);
  std::ostringstream out;
  out << addon;
  // An addon prints as its id alone.
  EXPECT_EQ(out.str(), "ext");
  EXPECT_FALSE(addon.hasCompatibilityInfo());
  // A single entry added to the public compatibility vector is enough for hasCompatibilityInfo to
  // turn true.
  addon.compatibility.emplace_back("korvu", Version("1.0"), Version("2.0"));
  EXPECT_TRUE(addon.hasCompatibilityInfo());
}

TEST(CatalogueModel, BuildCompatibility) {
  Build b(nullptr, "Linux", "CentOS", "7", "x86_64", "", "", "b.inf3", "");
  EXPECT_TRUE(b.isCompatible(Opsys("Linux", "CentOS", "7", "x86_64", "")));
  EXPECT_FALSE(b.isCompatible(Opsys("Linux", "Debian", "7", "x86_64", "")));
  EXPECT_FALSE(b.isCompatible(Opsys("Linux", "CentOS", "7", "i386", "")));
  EXPECT_FALSE(b.isCompatible(Opsys("Linux", "", "7", "x86_64", "")));  // empty matches nothing else
}

TEST(CatalogueModel, ReparentingIsLogged) {
  Catalogue c;
  auto named = c.release("korvu", "k1", "1.0", "Korvu One");
  auto unnamed = c.release("korvu", "k2", "2.0");
  Build addonBuild(nullptr, "Linux", "CentOS", "7", "x86_64", "", "", "x.inf3", "");

  LogCapture first;
  addonBuild.setParent(named);
  // Giving a parent to a build that has none is expected to log no "change parent" line.
  EXPECT_EQ(first.text().find("change parent"), std::string::npos);
  EXPECT_EQ(addonBuild.getRelease(), named);

  LogCapture second;
  addonBuild.setParent(unnamed);
  // The message names the old release by its name "Korvu One" and the new one by its id "k2",
  // because k2 was created without a name.
  EXPECT_NE(second.text().find("DEBUG: Build (addon?) build for Linux CentOS 7 x86_64 (x.inf3) change parent from "
                               "Korvu One to k2"),
            std::string::npos)
      << second.text();
  EXPECT_EQ(addonBuild.getRelease(), unnamed);
}

TEST(CatalogueModel, IncompatibilityReadsOnlyTheOwnProduct) {
  Catalogue c;
  auto k = c.release("korvu", "k", "1.0");
  auto v = c.release("vop", "v", "1.0");
  // Only korvu lists vop, so the check is one-way. Korvu does not list itself, so a release is not
  // incompatible with itself.
  c.products["korvu"]->incompatibleWith = {"vop"};
  EXPECT_TRUE(k->isIncompatibleWith(*v));
  EXPECT_FALSE(v->isIncompatibleWith(*k));
  EXPECT_FALSE(k->isIncompatibleWith(*k));
}

TEST(CatalogueModel, ReleaseStateReaders) {
  Catalogue c;
  auto r = c.release("korvu", "k", "1.0", "Korvu");
  // While state is still unset, both isActual and isCurrent throw. The error has class 3 and its
  // text uses the release's name.
  EXPECT_THROW(r->isActual(), error);
  try {
    r->isCurrent();
    // This line is reached only if isCurrent returned without throwing.
    ADD_FAILURE();
  } catch (const error& e) {
    EXPECT_EQ(e.errorClass, 3);
    EXPECT_NE(e.text().find("release Korvu installation state not checked yet"), std::string::npos);
  }
  r->state = Release::ACTUAL;
  EXPECT_TRUE(r->isActual());

  // UP2DATE reads as "update" when either a component update or a micro update is available. An
  // unset mode and an out-of-range mode throw, and the error text is what gets compared.
  struct Case {
    int mode;
    bool componentUpdate, microUpdate;
    std::string name;
  } cases[] = {
      {Release::INSTALL, false, false, "install"}, {Release::UPDATE, false, false, "update"},
      {Release::UPGRADE, false, false, "upgrade"}, {Release::UP2DATE, false, false, "up2date"},
      {Release::UP2DATE, true, false, "update"},   {Release::UP2DATE, false, true, "update"},
      {Release::NOT_CALCULATED, false, false, "release Korvu: update mode is not calculated.\n"},
      {7, false, false, "release Korvu: update mode have invalid value: 7\n"},
  };
  for (const Case& t : cases) {
    // The cast lets the value 7, which is not a named mode, reach the invalid-value branch; its
    // error text includes the release name and the number.
    r->updateMode = static_cast<Release::UpdateMode>(t.mode);
    r->componentUpdateAvailable = t.componentUpdate;
    r->microUpdateAvailable = t.microUpdate;
    std::string name;
    try {
      name = r->getUpdateModeName();
    } catch (const error& e) {
      name = e.text();
    }
    EXPECT_EQ(name, t.name) << t.mode;
  }
}

TEST(ReleaseTiers, ParseContainsJoin) {
  // Default-constructed tiers behave as the single tier "stable": the match ignores case and
  // surrounding blanks, and join gives "stable".
  ReleaseTiers none;
  EXPECT_TRUE(none.contains("stable"));
  EXPECT_TRUE(none.contains(" STABLE "));
  EXPECT_FALSE(none.contains("beta"));
  EXPECT_EQ(none.join(), "stable");

  // join sorts the tiers and merges names that differ only in case, so " Stable ,beta,BETA" joins
  // to "beta,stable". Empty items are kept as an empty tier ("a,,b" gives ",a,b"), and empty text
  // leaves no tiers, so even "stable" is not contained.
  struct Case {
    std::string text;
    std::string joined;
    std::vector<std::string> in, out;
  } cases[] = {
      {" Stable ,beta,BETA", "beta,stable", {"STABLE ", "Beta", "stable"}, {"release", ""}},
      {"", "", {""}, {"stable"}},
      {"a,,b", ",a,b", {"", "a", "B"}, {"stable"}},
      {",current", ",current", {"", " Current"}, {"stable"}},
  };
  for (const Case& t : cases) {
    ReleaseTiers tiers;
    tiers.parse("old");
    tiers.parse(t.text);  // replaces the earlier content
    EXPECT_EQ(tiers.join(), t.joined) << t.text;
    for (const auto& name : t.in) EXPECT_TRUE(tiers.contains(name)) << t.text << " / " << name;
    for (const auto& name : t.out) EXPECT_FALSE(tiers.contains(name)) << t.text << " / " << name;
    // The tier parsed first is never kept, whatever the second text is.
    EXPECT_FALSE(tiers.contains("old"));
  }
}

}  // namespace
