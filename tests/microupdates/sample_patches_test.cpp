// The sample catalogue's patches: demo-1.0's builds name a patch catalogue
// that the build loader hands to the micro-update manager, with a command,
// a file whose digest matches, and a post-patch action on Debian.

#include <filesystem>

#include "catalogue/SampleCatalogueRun.h"
#include "foundation/FileFetcher.h"
#include "foundation/Opsys.h"
#include "support/TestSupport.h"
#include "install/Bootstrapper.h"
#include "microupdates/MUEntityCmd.h"
#include "microupdates/MUEntityFile.h"
#include "microupdates/MicroUpdateManager.h"
#include "microupdates/MicroUpdatesTestSupport.h"

namespace {

const std::string sample = std::string(KW_BIN_DIR) + "/../samples/catalogue/";

// demo-1.0 of the catalogue at `source` loaded for Debian 12 by the build loader.
class SamplePatches : public mu_test::Isolated, protected sample_run::SampleObjects {
 protected:
  void SetUp() override {
    mu_test::Isolated::SetUp();
    if (IsSkipped()) return;
    if (!std::filesystem::exists(sample + "products.inf3")) GTEST_SKIP() << "no sample catalogue";
    Opsys::overrideName = "Linux";
    Opsys::overrideVendor = "Debian";
    Opsys::overrideVersion = "12";
    Opsys::overrideArch = "x86_64";
  }

  void load(const std::string& source) {
    open(source);
    SampleObjects::load("demo-1.0");
  }
};

TEST_F(SamplePatches, LoadedWithDemo10OnDebian) {
  load(sample);
  MicroUpdateManager& manager = *microUpdates;
  ASSERT_EQ(manager.getProducts().size(), 1u);
  const MUPatchPtr patch = manager.getLatestPatch("korvu", "1.0.0");
  ASSERT_TRUE(patch);
  EXPECT_EQ(patch->name(), "korvu-1.0.0~patch1");
  ASSERT_EQ(patch->getItems().size(), 2u);
  ASSERT_TRUE(dynamic_cast<MUEntityCmd*>(patch->getItems()[0].get()));
  auto* file = dynamic_cast<MUEntityFile*>(patch->getItems()[1].get());
  ASSERT_TRUE(file);
  EXPECT_EQ(file->getTarget(), "/opt/korvu-demo/base/VERSION");
  EXPECT_EQ(file->getSetMask(), 0400 | 0200 | 04);
  EXPECT_EQ(file->getClearMask(), 02);
  // The digest in the catalogue is that of the file beside it.
  FileFetcher files(sample, dir.path());
  EXPECT_NO_THROW(files.getFile(file->getSource(), mu_test::md5sumOf(sample + file->getSource())));
  EXPECT_EQ(mu_test::md5sumOf(sample + file->getSource()).size(), 32u);

  // The Debian build's post-patch action writes the version it is given.
  std::shared_ptr<Build> debian;
  for (const ReleasePtr& r : catalogue->releases)
    if (r->id == "demo-1.0")
      for (const BuildPtr& b : r->builds)
        if (b->osVendor == "Debian") debian = b;
  ASSERT_TRUE(debian);
  EXPECT_EQ(debian->patches, std::vector<std::string>{"patches/demo-1.0.xml"});
  bool postPatch = false;
  for (const auto& action : debian->actions)
    if (action->sequence == "post-patch")
      postPatch = dynamic_cast<Bootstrapper::Action_ExecCmd&>(*action).exec_cmd.find("$MICROUPDATE_VERSION") !=
                  std::string::npos;
  EXPECT_TRUE(postPatch);
}

// A patch catalogue that is no patch catalogue stops the loading of its build.
TEST_F(SamplePatches, WrongRootReachesTheBuildLoader) {
  test_support::TempDir copy;
  ASSERT_EQ(test_support::runTool("cp -r " + sample + ". " + copy.path()).status, 0);
  test_support::writeFile(copy.path() + "/patches/demo-1.0.xml", "<updates/>");
  LogCapture log;
  try {
    load(copy.path() + "/");
    FAIL() << "loaded";
  } catch (const xmlbind::err& e) {
    EXPECT_EQ(e.text, "Root element name not match");
  }
  EXPECT_NE(log.text().find("DEBUG: BuildLoader: release visit failed (throwing an exception)."), std::string::npos);
  // The settings of the components that went with the failed load are gone
  // from the registry too, which saves them later.
  EXPECT_TRUE(params.params.empty());
}

}  // namespace

KW_ISOLATED_TEST_MAIN(mu_test::isolation());
