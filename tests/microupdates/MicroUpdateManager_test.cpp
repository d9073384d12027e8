// The micro-update manager's selection walk and the questions the run modes
// ask of it before packages change.

#include "catalogue/BuildManager.h"
#include "driver/Options.h"
#include "foundation/error.h"
#include "microupdates/ManagerScene.h"
#include "microupdates/MicroUpdatesTestSupport.h"

namespace {

// Writes down what the walk hands on: "version:reason" per patch.
class Recorder : public MicroUpdateManager::Visitor {
 public:
  // The reason is written as its integer value. In SelectionWalk's cases, 0 marks a patch newer
  // than the recorded one, 1 the recorded one itself and 2 an older one. Each visited component is
  // kept so the test can check which component was passed.
  void visit(const MUPatchPtr& patch, KwComponent& component, MicroUpdateManager::AcceptReason reason) override {
    seen += (seen.empty() ? "" : " ") + patch->getVersion().toString() + ":" + std::to_string(reason);
    components.push_back(&component);
  }
  std::string seen;
  std::vector<KwComponent*> components;
};

// The patches are listed as 2, 1, 3, but the walks report 1, 2, 3, so the patch set orders by
// version.
const char* const kThreePatches =
    "<product id=\"korvu\" version=\"1.0\"><patch version=\"2\"/><patch version=\"1\"/><patch version=\"3\"/>"
    "</product>\n";

class Manager : public mu_test::Isolated, public mu_test::Scene {
 protected:
  void SetUp() override {
    mu_test::Isolated::SetUp();
    // ReinstallSettingForcesFromTheStart sets this shared option, so every test starts with it
    // off.
    Options::get().reinstallPatch = false;
  }
  void installed(const std::string& id, const std::string& version, const std::string& patch) {
    MUInstalledDB::instance().setInstalled(MUPatch(id, version, patch, "", false, false, ""));
  }
};

// `installed` is the recorded patch ("" for none). `reinstall` says whether setForceReinstall is
// called, and `old` is its argument. With "2" recorded and old=true, patch 1 is older (2), 2 is
// the recorded one (1) and 3 is newer (0), giving "1:2 2:1 3:0". Recorded "1-5" is treated as
// covering patch 1, so the walk starts at 2.
TEST_F(Manager, SelectionWalk) {
  struct Case {
    std::string installed;
    bool reinstall;
    bool old;
    std::string expected;
  } cases[] = {
      {"", false, false, "1:0 2:0 3:0"}, {"2", false, false, "3:0"},      {"2", true, false, "2:1 3:0"},
      {"2", true, true, "1:2 2:1 3:0"},  {"3", false, false, ""},         {"3", true, false, "3:1"},
      {"9", true, true, "1:2 2:2 3:2"},  {"1-5", false, false, "2:0 3:0"},
  };
  catalogue("c.xml", kThreePatches);
  const mu_test::Installed korvu = product("korvu", "1.0", "c.xml");
  for (const Case& c : cases) {
    // A manager's destructor writes the record to /root, so the previous case's record is dropped
    // from memory and from disk. Otherwise the next manager would read it back.
    MUInstalledDB::discard();
    mu_test::clearDirectory("/root");
    if (!c.installed.empty()) installed("korvu", "1.0", c.installed);
    MicroUpdateManager manager(fetcher, &components);
    manager.parseBuildPatches(korvu.build);
    if (c.reinstall) manager.setForceReinstall(c.old);
    Recorder recorder;
    manager.accept(recorder, "korvu");
    EXPECT_EQ(recorder.seen, c.expected) << c.installed << " " << c.reinstall << c.old;
    for (KwComponent* k : recorder.components) EXPECT_EQ(k, korvu.base.get());
    Recorder everyProduct;
    // An empty product id walks every product, and an unknown id walks none.
    manager.accept(everyProduct, "");
    EXPECT_EQ(everyProduct.seen, c.expected);
    Recorder otherProduct;
    manager.accept(otherProduct, "other");
    EXPECT_EQ(otherProduct.seen, "");
  }
}

// Patch "12-1" is recorded while the manager lives. Its destructor writes the record, and discard
// forces the next manager to read the file. That file holds "12", and it still counts as covering
// "12-1".
TEST_F(Manager, PatchWithReleaseIsNotDueAgainAfterTheNextStart) {
  catalogue("c.xml", "<product id=\"korvu\" version=\"1.0\"><patch version=\"12-1\"/></product>");
  const mu_test::Installed korvu = product("korvu", "1.0", "c.xml");
  {
    MicroUpdateManager manager(fetcher, &components);
    manager.parseBuildPatches(korvu.build);
    EXPECT_TRUE(manager.needsPatch("korvu"));
    installed("korvu", "1.0", "12-1");
  }  // the record is written as the run ends
  MUInstalledDB::discard();
  MicroUpdateManager manager(fetcher, &components);
  manager.parseBuildPatches(korvu.build);
  EXPECT_FALSE(manager.needsPatch("korvu"));
  EXPECT_NE(test_support::readFile(mu_test::kDbPath).find("<patch version=\"12\""), std::string::npos);
}

TEST_F(Manager, EntriesThatAreNotWalked) {
  // Patches for the loaded release's version, for another version of it, and for a product not loaded.
  catalogue("c.xml",
            "<product id=\"korvu\" version=\"1.0\"><patch version=\"1\"/></product>"
            "<product id=\"korvu\" version=\"2.0\"><patch version=\"7\"/></product>"
            "<product id=\"gone\" version=\"1.0\"><patch version=\"8\"/></product>");
  const mu_test::Installed korvu = product("korvu", "1.0", "c.xml");
  MicroUpdateManager manager(fetcher, &components);
  manager.parseBuildPatches(korvu.build);
  // The same catalogue read for builds of the other entries (their components are not loaded).
  mu_test::Scene other;
  manager.parseBuildPatches(other.product("korvu", "2.0", "c.xml").build);
  manager.parseBuildPatches(other.product("gone", "1.0", "c.xml").build);
  // Each parsed build adds its own product entry, giving three, yet the walk hands on only korvu
  // 1.0's patch.
  ASSERT_EQ(manager.getProducts().size(), 3u);

  LogCapture log;
  Recorder recorder;
  manager.accept(recorder, "");
  EXPECT_EQ(recorder.seen, "1:0");
  const std::string text = log.text();
  EXPECT_NE(text.find("Skip patches for product korvu-2.0 because loaded components for release version 1.0"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Skipping installation of patches for the product gone-1.0 because components for this "
                      "product is not loaded."),
            std::string::npos)
      << text;
}

TEST_F(Manager, NonLastPatchWithItemsIsWarnedAboutAndHandedOn) {
  catalogue("c.xml",
            "<product id=\"korvu\" version=\"1.0\"><patch version=\"1\"><package><shell cmd=\"true\"/></package>"
            "</patch><patch version=\"2\"/></product>");
  const mu_test::Installed korvu = product("korvu", "1.0", "c.xml");
  MicroUpdateManager manager(fetcher, &components);
  manager.parseBuildPatches(korvu.build);
  LogCapture log;
  Recorder recorder;
  manager.accept(recorder, "korvu");
  // Patch 1 has items but is not last. It is logged as a debug warning and still visited with
  // reason 0.
  EXPECT_EQ(recorder.seen, "1:0 2:0");
  EXPECT_NE(log.text().find("DEBUG: Warning: product korvu-1.0 contains non-empty patch 1 that is not last (among 2 "
                            "patches). Will process it anyway."),
            std::string::npos)
      << log.text();
}

TEST_F(Manager, QuestionsBeforePackagesChange) {
  catalogue("c.xml", kThreePatches);
  const mu_test::Installed korvu = product("korvu", "1.0", "c.xml");
  {
    MicroUpdateManager manager(fetcher, &components);
    LogCapture log;
    // A manager that parsed no build needs no patch and has nothing unsafe. Marking components
    // logs "No any patches" and leaves the flag unset.
    EXPECT_FALSE(manager.needsPatch("korvu"));
    EXPECT_FALSE(manager.isPatchUnsafe());
    manager.markComponentsWithMicroUpdates();
    EXPECT_NE(log.text().find("No any patches"), std::string::npos);
    EXPECT_FALSE(korvu.base->microUpdateAvailable);
  }
  MicroUpdateManager manager(fetcher, &components);
  manager.parseBuildPatches(korvu.build);
  EXPECT_TRUE(manager.needsPatch("korvu"));
  EXPECT_FALSE(manager.needsPatch("other"));
  manager.markComponentsWithMicroUpdates();
  EXPECT_TRUE(korvu.base->microUpdateAvailable);

  // With patch 3 recorded, korvu needs nothing until the force flag allows reinstalling.
  installed("korvu", "1.0", "3");
  EXPECT_FALSE(manager.needsPatch("korvu"));
  EXPECT_FALSE(manager.isPatchUnsafe());  // without the force flag nothing older passes
  manager.setForceReinstall(false);
  EXPECT_TRUE(manager.needsPatch("korvu"));  // patch 3 again
  EXPECT_TRUE(manager.isPatchUnsafe());      // 1 and 2 are older than 3
  EXPECT_FALSE(manager.isForceOld());        // put back after the walk
  // With no query in between, a later false argument does not clear a force-old flag set by true.
  manager.setForceReinstall(true);
  manager.setForceReinstall(false);
  EXPECT_TRUE(manager.isForceOld());
}

TEST_F(Manager, ReinstallSettingForcesFromTheStart) {
  // The option is read when the manager is built, setting both force flags. It is put back at once
  // because Options outlives the test.
  Options::get().reinstallPatch = true;
  MicroUpdateManager manager(fetcher, &components);
  EXPECT_TRUE(manager.isForceReinstall());
  EXPECT_TRUE(manager.isForceOld());
  Options::get().reinstallPatch = false;
}

TEST_F(Manager, EmptyTreeIsTheComponentManagersError) {
  catalogue("c.xml", kThreePatches);
  // The product's base component belongs to `other`, so this manager's ComponentManager has an
  // empty tree, and the question throws an `error`.
  mu_test::Scene other;
  MicroUpdateManager manager(fetcher, &components);
  manager.parseBuildPatches(other.product("korvu", "1.0", "c.xml").build);
  EXPECT_THROW(manager.needsPatch("korvu"), error);
}

TEST_F(Manager, CleanInstalledRecordRegistersSelectedCurrentReleases) {
  // Release "1:1.0-3" is registered as "1.0". Only selected releases whose installed version
  // equals the release version enter the record, and the record is saved at once.
  const mu_test::Installed selected = product("korvu", "1:1.0-3", "");
  const mu_test::Installed notSelected = product("extra", "2.0", "");
  const mu_test::Installed notCurrent = product("third", "3.0", "", "2.9");
  selected.release->selected = true;
  notCurrent.release->selected = true;
  BuildManager catalogue;
  for (const auto* p : {&selected, &notSelected, &notCurrent}) catalogue.addRelease(p->release);
  MicroUpdateManager manager(fetcher, &components);
  manager.cleanInstalledMUDB(&catalogue);
  const auto& entries = MUInstalledDB::instance().getEntries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].id, "korvu");
  EXPECT_EQ(entries[0].version, "1.0");
  EXPECT_FALSE(MUInstalledDB::instance().isDirty());
  EXPECT_NE(test_support::readFile(mu_test::kDbPath).find("<product id=\"korvu\" version=\"1.0\""), std::string::npos);
}

TEST_F(Manager, DestructorFlushesTheRecord) {
  {
    MicroUpdateManager manager(fetcher, &components);
    installed("korvu", "1.0", "4");
  }
  EXPECT_NE(test_support::readFile(mu_test::kDbPath).find("<patch version=\"4\""), std::string::npos);
  // A save that fails is logged, never thrown.
  installed("korvu", "1.0", "5");
  // Replacing the record file with a non-empty directory makes the save fail. The destructor logs
  // the failure and does not throw.
  std::filesystem::remove(mu_test::kDbPath);
  std::filesystem::create_directories(std::string(mu_test::kDbPath) + "/inside");
  LogCapture log;
  { MicroUpdateManager manager(fetcher, &components); }
  EXPECT_NE(log.text().find("Error: failed to read or save microupdates.xml: Can't overwrite"), std::string::npos);
}

}  // namespace

// This test program runs in the shared isolation, with tmpfs on /root and /var.
KW_ISOLATED_TEST_MAIN(mu_test::isolation());
