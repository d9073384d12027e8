// The sample catalogue's patches: demo-1.0's builds name a patch catalogue
// that the build loader hands to the micro-update manager, with a command,
// a file whose digest matches, and a post-patch action on Debian.

#include <filesystem>

#include "catalogue/BuildLoader.h"
#include "catalogue/BuildManager.h"
#include "components/ComponentManager.h"
#include "components/ParamManager.h"
#include "driver/SelfUpgrade.h"
#include "foundation/FileFetcher.h"
#include "foundation/Opsys.h"
#include "foundation/TempDir.h"
#include "install/Bootstrapper.h"
#include "microupdates/MUEntityCmd.h"
#include "microupdates/MUEntityFile.h"
#include "microupdates/MicroUpdateManager.h"
#include "microupdates/MicroUpdatesTestSupport.h"
#include "packages/Repository.h"
#include "packages/SourceManager.h"

namespace {

class SamplePatches : public mu_test::Isolated {};

TEST_F(SamplePatches, LoadedWithDemo10OnDebian) {
  const std::string sample = std::string(KW_BIN_DIR) + "/../samples/catalogue/";
  if (!std::filesystem::exists(sample + "products.inf3")) GTEST_SKIP() << "no sample catalogue";
  SelfUpgrade::installCatalogueCheck();
  Opsys::overrideName = "Linux";
  Opsys::overrideVendor = "Debian";
  Opsys::overrideVersion = "12";
  Opsys::overrideArch = "x86_64";

  TempDir target;
  Repository repository;
  FileFetcher fetcher(sample, target.path);
  fetcher.renderer->quiet = true;
  BuildManager bm(fetcher, "");
  bm.calculateReleasesState(&repository);
  bm.selectRelease("korvu", "demo-1.0");
  ComponentManager components;
  SourceManager sources(&repository);
  ParamManager params;
  params.settingsFile = target.path + "/options.ini";
  MicroUpdateManager manager(fetcher, &components);
  std::vector<ProductInf3FileGuardPtr> guards;
  {
    BuildLoader loader(&repository, &components, &fetcher, &sources, &params, &manager, &guards);
    bm.accept(loader);
    loader.commit();
  }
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
  FileFetcher files(sample, target.path);
  EXPECT_NO_THROW(files.getFile(file->getSource(), mu_test::md5sumOf(sample + file->getSource())));
  EXPECT_EQ(mu_test::md5sumOf(sample + file->getSource()).size(), 32u);

  // The Debian build's post-patch action writes the version it is given.
  std::shared_ptr<Build> debian;
  for (const ReleasePtr& r : bm.releases)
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

}  // namespace

KW_ISOLATED_TEST_MAIN(mu_test::isolation());
