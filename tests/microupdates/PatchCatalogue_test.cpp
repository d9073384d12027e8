// Reading patch catalogues: what survives of each catalogue, the items and
// their values, and the errors of each kind of fault.

#include "catalogue/Build.h"
#include "catalogue/Product.h"
#include "catalogue/Release.h"
#include "components/ComponentManager.h"
#include "foundation/FileFetcher.h"
#include "support/TestSupport.h"
#include "foundation/error.h"
#include "foundation/xmlbind.h"
#include "microupdates/MUEntityCmd.h"
#include "microupdates/MUEntityFile.h"
#include "microupdates/MicroUpdateManager.h"
#include "microupdates/MicroUpdatesTestSupport.h"

namespace {

// The patch versions are joined in the set's own order, which is ascending by version.
std::string versions(const MicroUpdateManager::PatchSet& set) {
  std::string out;
  for (const MUPatchPtr& p : set) out += (out.empty() ? "" : " ") + p->getVersion().toString();
  return out;
}

// This fixture reads catalogues from the checked-in test data. Only the downloads go to a fresh
// temporary directory.
class PatchCatalogue : public ::testing::Test {
 protected:
  // A build of korvu at the release version, naming the catalogues.
  std::shared_ptr<Build> build(const std::vector<std::string>& catalogues, const std::string& version = "1.0",
                               const std::string& productId = "korvu") {
    auto product = std::make_shared<Product>(productId, "Korvu", false);
    auto release = std::make_shared<Release>(product, productId + "-" + version, "Korvu", "", version, version);
    auto b = std::make_shared<Build>(release, "Linux", "Debian", "12", "x86_64", "", "", "deb12.inf3", "");
    b->patches = catalogues;
    return b;
  }

  test_support::TempDir downloads;
  FileFetcher fetcher{std::string(KW_TEST_DATA) + "/microupdates/", downloads.path()};
  ComponentManager components;
  MicroUpdateManager manager{fetcher, &components};
};

TEST_F(PatchCatalogue, ItemsValuesAndTheProductsThatMatch) {
  LogCapture log;
  // good.xml holds further product entries that do not match this build. Each is skipped with a
  // log line, and only korvu 1.0 gives a product entry.
  manager.parseBuildPatches(build({"x/good.xml"}));
  ASSERT_EQ(manager.getProducts().size(), 1u);
  const MicroUpdateManager::PatchSet set = manager.getPatches("korvu", "1.0");
  EXPECT_EQ(versions(set), "1 2");
  const MUPatchPtr first = *set.begin();
  EXPECT_EQ(first->getTimestamp(), "2024-01-31 10:00");
  EXPECT_EQ(first->getType(), "bugfix");
  EXPECT_TRUE(first->isSecurity());   // "yes"
  EXPECT_FALSE(first->isForced());    // "TRUE" is no boolean word
  EXPECT_TRUE(manager.getLatestPatch("korvu", "1.0")->isForced());  // "on"
  EXPECT_TRUE(manager.getLatestPatch("korvu", "1.0")->isSecurity());  // "1"

  // Items in document order, commands and files mixed; the second package is not read.
  const auto& items = first->getItems();
  ASSERT_EQ(items.size(), 4u);
  auto* cmd1 = dynamic_cast<MUEntityCmd*>(items[0].get());
  auto* file = dynamic_cast<MUEntityFile*>(items[1].get());
  auto* cmd3 = dynamic_cast<MUEntityCmd*>(items[2].get());
  auto* cmd4 = dynamic_cast<MUEntityCmd*>(items[3].get());
  ASSERT_TRUE(cmd1 && file && cmd3 && cmd4);
  EXPECT_EQ(cmd1->getCommand(), "echo one");
  EXPECT_EQ(cmd3->getCommand(), "echo three");
  EXPECT_EQ(cmd4->getCommand(), "");
  EXPECT_EQ(file->getSource(), "x/a/b");
  EXPECT_EQ(file->getTarget(), "/opt/korvu-demo/b");
  EXPECT_TRUE(file->isCreateNew());
  EXPECT_EQ(file->getOwner(), "root");
  EXPECT_EQ(file->getGroup(), "nogroup");
  // Only "true" and "false" count: "True", "1" and "yes" leave their bit to the item.
  EXPECT_EQ(file->getSetMask(), 0400 | 040 | 01);
  EXPECT_EQ(file->getClearMask(), 0100 | 04000 | 020 | 04 | 02);

  const std::string text = log.text();
  // Every non-matching entry is logged with the build's platform and distribution text, including
  // a version "1.0.0" that differs only in form.
  for (const char* other : {"korvu version 2.0", "other version 1.0", "korvu version 1.0.0"})
    EXPECT_NE(text.find(std::string("Skipping the patch from x/good.xml for ") + other +
                        " because it is incompatible with build for Linux Debian 12 x86_64 (deb12.inf3)"),
              std::string::npos)
        << other << "\n"
        << text;
  // An unrecognised boolean word becomes false, and the conversion is logged.
  EXPECT_NE(text.find("Converting to boolean: 'TRUE' has been converted to 'false'"), std::string::npos);
}

TEST_F(PatchCatalogue, VersionsAreLookedUpAsWritten) {
  manager.parseBuildPatches(build({"x/good.xml"}));
  // Versions and product ids must match exactly: "1.0.0" is not "1.0", and the name "Korvu" is not
  // the id.
  EXPECT_TRUE(manager.getPatches("korvu", "1.0.0").empty());
  EXPECT_FALSE(manager.getLatestPatch("korvu", "1.0.0"));
  EXPECT_TRUE(manager.getPatches("Korvu", "1.0").empty());
}

TEST_F(PatchCatalogue, CatalogueAtTheTopGivesItemPathsFromTheRoot) {
  // A catalogue at the fetcher's root gives file items a source path starting with "/". The same
  // item name from x/good.xml came out as "x/a/b".
  manager.parseBuildPatches(build({"top.xml"}));
  const MUPatchPtr patch = manager.getLatestPatch("korvu", "1.0");
  ASSERT_TRUE(patch);
  auto* file = dynamic_cast<MUEntityFile*>(patch->getItems().at(0).get());
  ASSERT_TRUE(file);
  EXPECT_EQ(file->getSource(), "/a/b");
  // Without permission settings, this item both sets and clears nothing.
  EXPECT_EQ(file->getSetMask(), 0);
  EXPECT_EQ(file->getClearMask(), 0);
}

TEST_F(PatchCatalogue, EachBuildKeepsItsOwnProductVersion) {
  // One catalogue named by builds of two versions: read once per build.
  manager.parseBuildPatches(build({"x/good.xml"}, "2.0"));
  manager.parseBuildPatches(build({"x/good.xml"}));
  ASSERT_EQ(manager.getProducts().size(), 2u);
  EXPECT_EQ(manager.getProducts()[0].productVersion, "2.0");
  EXPECT_EQ(versions(manager.getPatches("korvu", "2.0")), "9");
  EXPECT_EQ(versions(manager.getPatches("korvu", "1.0")), "1 2");
  // Read again: the patches read first stay.
  manager.parseBuildPatches(build({"x/good.xml"}));
  EXPECT_EQ(versions(manager.getPatches("korvu", "1.0")), "1 2");
  EXPECT_EQ((*manager.getPatches("korvu", "1.0").begin())->getType(), "bugfix");
}

// Faults that end the reading of one catalogue: the logged text, and what stays.
TEST_F(PatchCatalogue, LoggedFaults) {
  struct Case {
    std::string catalogue;
    std::vector<std::string> logged;
    std::string kept;
  } cases[] = {
      {"x/missing.xml", {"Unable to process patch config: x/missing.xml: "}, ""},
      {"x/no-version.xml", {"Unable to process patch config: x/no-version.xml: "}, ""},
      {"x/bad-patch-version.xml", {"Unable to process patch config: x/bad-patch-version.xml: "}, "1"},
      {"x/comment-only.xml",
       {"Unable to process patch config: x/comment-only.xml: An internal error occured in kit-wright, rev.",
        " MicroUpdateManager, line 200."},
       ""},
      {"x/unsupported.xml",
       {"Unable to process patch config: x/unsupported.xml: Failed to parse the patch file at  (line 7 column 9)\n"
        "Unsupported item type: link  (line 7 column 9)"},
       ""},
      {"x/empty-md5.xml",
       {"Unable to process patch config: x/empty-md5.xml: Failed to parse the patch file at  (line 7 column 9)\n"
        "parse error: attribute 'md5' is empty at  (line 7 column 9)"},
       ""},
      {"x/third-bad.xml",
       {"Unable to process patch config: x/third-bad.xml: Failed to parse the patch file at  (line 7 column 52)\n"
        "Unsupported item type: exec  (line 7 column 52)"},
       "1 2"},
  };
  // Every case uses its own download directory and manager. It reads the faulty catalogue followed
  // by top.xml, so the fault must end only its own catalogue. With nothing kept from the faulty
  // one, the expected "1" can only come from top.xml.
  for (const Case& c : cases) {
    test_support::TempDir dir;
    FileFetcher f(std::string(KW_TEST_DATA) + "/microupdates/", dir.path());
    MicroUpdateManager m(f, &components);
    LogCapture log;
    EXPECT_NO_THROW(m.parseBuildPatches(build({c.catalogue, "top.xml"})));
    const std::string text = log.text();
    for (const std::string& line : c.logged) EXPECT_NE(text.find(line), std::string::npos) << c.catalogue << "\n" << text;
    EXPECT_EQ(versions(m.getPatches("korvu", "1.0")), c.kept.empty() ? "1" : c.kept) << c.catalogue;
  }
}

// Faults that are no patch catalogue at all reach the build loader.
TEST_F(PatchCatalogue, DocumentFaultsLeaveTheReader) {
  try {
    // A wrong root element or a file that is not XML is not logged but thrown as an xmlbind error.
    // No product entry is added.
    manager.parseBuildPatches(build({"x/wrong-root.xml"}));
    FAIL() << "read";
  } catch (const xmlbind::err& e) {
    EXPECT_EQ(e.code, 1);
    EXPECT_EQ(e.text, "Root element name not match");
  }
  EXPECT_THROW(manager.parseBuildPatches(build({"x/not-xml.xml"})), xmlbind::parse_err);
  EXPECT_TRUE(manager.getProducts().empty());
}

}  // namespace

// The shared isolation is applied even though this fixture does not derive from Isolated.
KW_ISOLATED_TEST_MAIN(mu_test::isolation());
