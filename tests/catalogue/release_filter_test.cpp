// Release filtering, selection and the compatibility checker over small
// catalogues with two or three products and installed sets.

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "CatalogueFixture.h"
#include "catalogue/ReleasesCompatibilityChecker.h"
#include "foundation/LogCapture.h"
#include "foundation/MessageFormat.h"
#include "foundation/error.h"
#include "messages/Messages.h"

namespace {

using catfix::Catalogue;
using catfix::loadPackages;

// A release with tiers and a build for the machine.
ReleasePtr rel(Catalogue& c, const std::string& product, const std::string& id, const std::string& version,
               const std::string& tiers = "", const std::string& from = "0") {
  auto r = c.release(product, id, version, from);
  if (!tiers.empty()) r->tiers.parse(tiers);
  // Without this build the release would come out NOT_ACTUAL when states are computed, as the "no
  // build here" case of ReleaseState.Table shows.
  c.build(r, id + ".inf3");
  return r;
}

// The machine is set first, because a release's state depends on whether it has a build for that
// machine. Each installed entry is a "name version" string, and the repository holds only these
// packages.
void computeStates(Catalogue& c, const std::vector<std::string>& installed) {
  catfix::machine();
  Repository repository;
  loadPackages(repository, installed);
  // States must be computed before any crop, removal or selection below, since those read which
  // release is actual or current.
  c.bm.calculateReleasesState(&repository);
}

// "id:label" of every release left.
std::string left(const BuildManager& bm) {
  std::string out;
  // The space goes only between entries. A release whose tier label stays empty shows as "id:",
  // which is how kept or current releases without a label appear.
  for (const auto& r : bm.releases) out += (out.empty() ? "" : " ") + r->id + ":" + r->tierLabel;
  return out;
}

// Worked example, first case: r1 is the first stable release and takes "stable". r2 also lists
// stable, but that tier is taken, so it takes "release". r3 offers only "release", which is now
// taken, so it is dropped.
TEST(ReleaseFilter, CropTable) {
  struct Case {
    const char* what;
    std::vector<std::vector<std::string>> releases;  // product, id, version, tiers
    std::vector<std::string> installed;
    std::list<std::string> tiers, keep;
    std::string left;
  } cases[] = {
      {"each tier to its first release",
       {{"k", "r1", "1", "stable"}, {"k", "r2", "2", "stable,release"}, {"k", "r3", "3", "release"}},
       {}, {"stable", "release"}, {}, "r1:stable r2:release"},
      {"a first release with both tiers takes the first label",
       {{"k", "r1", "1", "release,stable"}, {"k", "r2", "2", "stable"}, {"k", "r3", "3", "release"}},
       {}, {"stable", "release"}, {}, "r1:stable"},
      {"no tiers counts as stable", {{"k", "r1", "1", ""}, {"k", "r2", "2", "stable"}}, {}, {"stable"}, {}, "r1:stable"},
      {"per product", {{"k", "k1", "1", "beta"}, {"v", "v1", "1", "beta"}, {"k", "k2", "2", "beta"}}, {}, {"beta"}, {},
       "k1:beta v1:beta"},
      {"the current release survives unlabelled",
       {{"key", "r1", "1", "stable"}, {"key", "r2", "2", "beta"}, {"key", "r3", "3", "stable"}},
       {"key 2"}, {"stable"}, {}, "r1:stable r2:"},
      {"kept ids survive", {{"k", "r1", "1", "stable"}, {"k", "r2", "2", "beta"}}, {}, {"stable"}, {"r2"},
       "r1:stable r2:"},
      {"tier names compared normalized", {{"k", "r1", "1", "Beta"}}, {}, {" BETA"}, {}, "r1: BETA"},
      {"an empty tier list changes nothing", {{"k", "r1", "1", "beta"}, {"k", "r2", "2", "gamma"}}, {}, {}, {"r1"},
       "r1: r2:"},
  };
  for (const Case& t : cases) {
    Catalogue c;
    // Product "key" has the key package "key", so the installed entry "key 2" makes r2 current in
    // the fifth case, and the crop keeps it unlabelled.
    c.product("key", {{"key"}});
    for (const auto& r : t.releases) rel(c, r[0], r[1], r[2], r[3]);
    computeStates(c, t.installed);
    // The capture starts after the states are computed, so only the crop's own debug lines are
    // searched.
    LogCapture log;
    c.bm.cropReleasesByTags(t.tiers, t.keep);
    EXPECT_EQ(left(c.bm), t.left) << t.what;
    // With no tiers nothing is dropped and no labels are set. The log still names the empty tier
    // list and each kept id, quoted after a space.
    if (t.tiers.empty()) {
      EXPECT_NE(log.text().find("DEBUG: Cropping releases by tags ()"), std::string::npos) << log.text();
      EXPECT_NE(log.text().find("DEBUG: Keep releases ( 'r1')"), std::string::npos) << log.text();
    }
  }
}

TEST(ReleaseFilter, NotActualAndIncompatibleProducts) {
  struct Case {
    const char* what;
    std::vector<std::string> incompatible;  // "A>B": A's product lists B
    std::vector<std::string> installed;
    std::string left;
    int drops;
  } cases[] = {
      {"nothing installed", {"b>a"}, {}, "a1: a2: b1: c1:", 0},
      {"installed product named by the other", {"b>a"}, {"a-core 1.0"}, "a1: a2: c1:", 1},
      {"installed product naming the other", {"a>b"}, {"a-core 1.0"}, "a1: a2: c1:", 1},
      {"both installed and incompatible", {"a>b"}, {"a-core 1.0", "b-core 1.0"}, "c1:", 3},
      {"not actual releases go first", {}, {"a-core 2.0"}, "a2: b1: c1:", 0},
  };
  for (const Case& t : cases) {
    Catalogue c;
    // Each product's key package is its id plus "-core", so "a-core 1.0" makes a1 current and a2
    // an update.
    for (const char* p : {"a", "b", "c"}) c.product(p, {{std::string(p) + "-core"}});
    rel(c, "a", "a1", "1.0");
    rel(c, "a", "a2", "2.0");
    rel(c, "b", "b1", "1.0");
    rel(c, "c", "c1", "1.0");
    // "A>B" appends B to A's incompatibleWith. Only the first character and everything after ">"
    // are read, so product ids here are one character long.
    for (const std::string& pair : t.incompatible)
      c.products[pair.substr(0, 1)]->incompatibleWith.push_back(pair.substr(2));
    computeStates(c, t.installed);
    LogCapture log;
    // Trace for "both installed and incompatible": a1, a2 and b1 all belong to installed, mutually
    // incompatible products, so three drops leave only c1. In the last case a1 is below installed
    // 2.0 and goes as not actual without any "DEBUG: drop " line.
    c.bm.removeNotActualReleases();
    EXPECT_EQ(left(c.bm), t.left) << t.what;
    int drops = 0;
    // Each search restarts one past the previous hit, so every occurrence is counted once.
    for (size_t at = log.text().find("DEBUG: drop "); at != std::string::npos;
         at = log.text().find("DEBUG: drop ", at + 1))
      ++drops;
    EXPECT_EQ(drops, t.drops) << t.what << "\n" << log.text();
    if (std::string(t.what) == "installed product named by the other") {
      EXPECT_NE(log.text().find("DEBUG: drop b1 because version 1.0 of conflicting product 'a' is already installed."),
                std::string::npos);
    }
  }

  // No states were computed here, so removal must throw and leave the single release in place.
  Catalogue unchecked;
  rel(unchecked, "a", "a1", "1.0");
  EXPECT_THROW(unchecked.bm.removeNotActualReleases(), error);
  EXPECT_EQ(unchecked.bm.releases.size(), 1u);
}

TEST(ReleaseFilter, HiddenProductsOnlyWhileNotInstalled) {
  for (bool installed : {false, true}) {
    Catalogue c;
    // A hidden product's releases go only while none of its key packages is installed. Once h-core
    // 1.0 is installed, h1 (current) and h2 (update) both stay, and product k is never affected.
    c.product("h", {{"h-core"}})->hiddenToInstall = true;
    rel(c, "h", "h1", "1.0");
    rel(c, "h", "h2", "2.0");
    rel(c, "k", "k1", "1.0");
    computeStates(c, installed ? std::vector<std::string>{"h-core 1.0"} : std::vector<std::string>{});
    c.bm.removeReleasesHiddenForCleanInstall();
    EXPECT_EQ(left(c.bm), installed ? "h1: h2: k1:" : "k1:");
  }
}

TEST(ReleaseFilter, UpgradeWarnings) {
  for (bool withReachable : {true, false}) {
    Catalogue c;
    auto product = c.product("korvu", {{"korvu-core"}});
    product->name = "Korvu";
    product->kbArticleUpgradeFromNotSupportedVersions = "https://kb.example/1";
    rel(c, "korvu", "k10", "10.0", "stable");
    // Installed 10.0 is below k12's floor of 11.0, so k12 cannot be reached directly. k115's floor
    // of 10.0 makes it the reachable step that the warning names.
    rel(c, "korvu", "k12", "12.0", "stable", "11.0");
    if (withReachable) rel(c, "korvu", "k115", "11.5", "stable", "10.0");
    rel(c, "korvu", "k13", "13.0", "beta", "10.0");  // not a requested tier
    computeStates(c, {"korvu-core 10.0"});
    // The warning is built from the product name with the installed version, the reachable
    // release's product name and version, and the product's article field. Without k115 no warning
    // is produced, even though k12 is still unreachable. k13 is ignored because beta is not
    // requested.
    c.bm.getUpgradeWarnings({"stable", "release"});
    if (withReachable)
      EXPECT_EQ(c.bm.upgradeWarnings,
                std::vector<std::string>{(formatMessage("upgrade_from_not_supported_versions") % "Korvu 10.0" %
                                          "Korvu 11.5" % "https://kb.example/1")
                                             .str()});
    else
      EXPECT_TRUE(c.bm.upgradeWarnings.empty());
    // An empty tier list leaves no warnings, so each call replaces the previous call's result
    // rather than adding to it.
    c.bm.getUpgradeWarnings({});
    EXPECT_TRUE(c.bm.upgradeWarnings.empty());
  }
}

std::string selected(const BuildManager& bm) {
  std::string out;
  // Ids come in catalogue order, so the expected strings also fix the order.
  for (const auto& r : bm.releases)
    if (r->selected) out += (out.empty() ? "" : " ") + r->id;
  return out;
}

TEST(ReleaseSelection, Table) {
  const std::string advice = Messages::getMessage("err_no_prod_rel_id_advice");
  struct Case {
    std::string product, release;
    bool emptyCatalogue;
    std::string selected;
    std::string failure;
  } cases[] = {
      {"korvu", "k2", false, "k2 o1", ""},
      {"", "k2", false, "k2", ""},
      {"korvu", "k9", false, "o1", (formatMessage("err_no_release_id") % "k9" % "korvu").str() + "\n" + advice},
      {"nope", "k1", false, "k1 o1", (formatMessage("err_no_product_id") % "nope").str() + "\n" + advice},
      // Without a product id the texts name products by their plain ids: the
      // default product of an empty catalogue, else every product searched.
      {"", "k9", true, "", (formatMessage("err_no_product_id") % "korvu").str() + "\n" + advice},
      {"", "k9", false, "", (formatMessage("err_no_release_id") % "k9" % "korvu, other").str() + "\n" + advice},
  };
  for (const Case& t : cases) {
    Catalogue c;
    if (!t.emptyCatalogue) {
      // k1 and o1 start selected. The table shows that a product id clears only that product's
      // selection, even when the release is missing ("korvu"/"k9" keeps o1). An empty product id
      // clears every selection, and an unknown product changes nothing.
      rel(c, "korvu", "k1", "1.0")->selected = true;
      rel(c, "korvu", "k2", "2.0");
      rel(c, "other", "o1", "1.0")->selected = true;
    }
    std::string failure;
    try {
      c.bm.selectRelease(t.product, t.release);
    } catch (const error& e) {
      failure = e.text();
      // A failed lookup is a user error of class 2.
      EXPECT_EQ(e.errorClass, 2);
      EXPECT_EQ(e.report(), e.text());  // a user error shows its message alone
    }
    // The error text ends with a newline, so one is appended to the expected message.
    EXPECT_EQ(failure, t.failure.empty() ? "" : t.failure + "\n") << t.product << "/" << t.release;
    EXPECT_EQ(selected(c.bm), t.selected) << t.product << "/" << t.release;
  }
}

TEST(ReleaseSelection, DefaultProductRelease) {
  struct Case {
    std::vector<std::vector<std::string>> releases;  // product, id, version
    std::vector<std::string> installed;
    std::string selected;
  } cases[] = {
      {{{"korvu", "a", "17.0"}, {"korvu", "b", "17.5"}, {"korvu", "c", "17.5"}}, {}, "b"},
      {{{"korvu", "a", "17.0"}, {"other", "o", "1.0"}}, {"other-core 1.0"}, ""},  // another product is current
      {{{"other", "o", "1.0"}}, {}, ""},
  };
  for (const Case& t : cases) {
    Catalogue c;
    // Only "other" is declared, and a release of "korvu" is picked by default. With 17.5 twice,
    // the first of the highest versions wins (b over c). Nothing is picked when another product is
    // current, or when no "korvu" release exists.
    c.product("other", {{"other-core"}});
    for (const auto& r : t.releases) rel(c, r[0], r[1], r[2]);
    computeStates(c, t.installed);
    c.bm.selectDefaultProductRelease();
    EXPECT_EQ(selected(c.bm), t.selected);
  }
}

struct Checked {
  std::string errors, warnings;
  std::vector<ReleasesCompatibilityChecker::BestWithProduct> best;
};

// The checker gets a fresh, empty repository of its own, while the states come from the repository
// built inside computeStates.
Checked check(Catalogue& c, const std::vector<std::string>& installed) {
  computeStates(c, installed);
  Repository repository;
  ReleasesCompatibilityChecker checker(c.bm, repository);
  c.bm.accept(checker);
  // Each flag must agree with whether its text is non-empty, so callers can test either one.
  EXPECT_EQ(checker.isError(), !checker.errorText().empty());
  EXPECT_EQ(checker.isWarning(), !checker.warningText().empty());
  return {checker.errorText(), checker.warningText(), checker.bestWithProducts()};
}

TEST(CompatibilityChecker, Incompatibilities) {
  // The messages use product names, "A name" and "B name". When both directions are listed, both
  // errors are reported, A>B first, separated by a newline.
  const std::string ab = (formatMessage("err_incompatible_products") % "A name" % "B name").str();
  const std::string ba = (formatMessage("err_incompatible_products") % "B name" % "A name").str();
  struct Case {
    std::vector<std::string> incompatible;
    std::vector<std::string> installed;
    bool selectB;
    std::string errors;
  } cases[] = {
      {{"A>B"}, {}, true, ab},
      {{"B>A"}, {}, true, ba},
      {{"A>B", "B>A"}, {}, true, ab + "\n" + ba},
      {{"A>B"}, {}, false, ""},
      {{"A>B"}, {"A-core 1.0"}, true, ""},  // a current release is not checked here
  };
  for (const Case& t : cases) {
    Catalogue c;
    c.product("A", {{"A-core"}});
    c.product("B", {{"B-core"}});
    for (const std::string& pair : t.incompatible)
      c.products[pair.substr(0, 1)]->incompatibleWith.push_back(pair.substr(2));
    rel(c, "A", "a1", "1.0")->selected = true;
    rel(c, "B", "b1", "1.0")->selected = t.selectB;
    const Checked result = check(c, t.installed);
    EXPECT_EQ(result.errors, t.errors);
    EXPECT_EQ(result.warnings, "");
  }
}

TEST(CompatibilityChecker, BestWith) {
  struct Case {
    const char* what;
    std::vector<std::string> records;  // of the selected A release
    std::vector<std::string> otherRecords;  // of another, unselected A release
    std::string warnings;
  } cases[] = {
      {"highest listed version suggested", {"12.0", "11.0"}, {},
       "\nA one works better with B name 12.0, but B eleven-five was selected"},
      {"the exact version listed", {"12.0", "11.5"}, {}, ""},
      {"records of another release of the product", {}, {"12.0"}, ""},
      {"no records", {}, {}, ""},
  };
  for (const Case& t : cases) {
    Catalogue c;
    c.product("A", {{"A-core"}});
    c.product("B", {{"B-core"}});
    // The version has an epoch and a release part. The expected best-with version "3.0" shows that
    // both are stripped.
    auto a = rel(c, "A", "a1", "1:3.0-2");
    a->name = "A one";
    a->selected = true;
    // bestWith must keep more than one version per product id. The "exact version" case emplaces
    // 11.5 second under the same key and still expects no warning.
    for (const std::string& v : t.records) a->bestWith.emplace("B", v);
    auto a2 = rel(c, "A", "a2", "4.0");
    // Records on an unselected release of the same product are not consulted, as the third case
    // expects.
    for (const std::string& v : t.otherRecords) a2->bestWith.emplace("B", v);
    auto b = rel(c, "B", "b1", "11.5");
    b->name = "B eleven-five";
    b->selected = true;
    const Checked result = check(c, {});
    EXPECT_EQ(result.warnings, t.warnings) << t.what;
    EXPECT_EQ(result.errors, "") << t.what;
    if (t.warnings.empty()) {
      EXPECT_TRUE(result.best.empty()) << t.what;
      continue;
    }
    ASSERT_EQ(result.best.size(), 1u);
    EXPECT_EQ(result.best[0].productId, "A");
    EXPECT_EQ(result.best[0].productName, "A name");
    EXPECT_EQ(result.best[0].version, "3.0");
    ASSERT_EQ(result.best[0].suggestions.size(), 1u);
    const auto& s = result.best[0].suggestions[0];
    // The suggestion names B's highest listed version, 12.0, instead of the selected 11.5. The
    // warning text begins with a newline.
    EXPECT_EQ(s.productId + " " + s.productName + " " + s.version + " " + s.insteadOf, "B B name 12.0 11.5");
  }
}

}  // namespace
