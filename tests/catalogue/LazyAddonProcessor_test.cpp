// Lazy add-on repositories switched on and off over passes of the processor,
// with the reconfiguration counted by a test configurator.
#include "catalogue/LazyAddonProcessor.h"

#include <gtest/gtest.h>

#include "catalogue/Build.h"
#include "components/KwComponent.h"
#include "components/TreeFixture.h"
#include "foundation/FileFetcher.h"
#include "foundation/LogCapture.h"
#include "packages/Repository.h"
#include "packages/SourceDistKorvu.h"
#include "packages/SourceManager.h"
#include "support/TestSupport.h"
#include "install/Installer.h"
#include "sysconf/SystemSpecificConfigurator.h"

namespace {

using treefixture::makeBuild;
using treefixture::makeComponent;

// A configurator that only counts reconfigurations. Its other hooks do nothing or return null, so
// a pass's effect on the system shows up only in the counter.
class CountingConfigurator : public SystemSpecificConfigurator {
 public:
  // The one hook the tests read. Each call is one reconfiguration that the processor asked for.
  void doReconfigureSystem() override { ++reconfigurations; }
  std::unique_ptr<Installer> createInstaller(ComponentManager*) override { return nullptr; }
  int reconfigurations = 0;

 protected:
  void doConfigureSystem() override {}
  void doRestoreSystem() override {}
  const Package* doGetAvailablePackage(const std::string&) override { return nullptr; }
};

class LazyAddonTest : public ::testing::Test {
 protected:
  // Makes a Debian build to install, with a description under PRODUCT/build.inf3 and its build and
  // third-party directories set. The tests expect such a build to get two sources once it is
  // switched on.
  BuildPtr described(const std::string& product) {
    BuildPtr b = makeBuild(product, "Debian", Release::INSTALL);
    b->description = std::make_shared<BuildInfFile>(product + "/build.inf3");
    b->description->build_dir = "dist";
    b->description->thirdparty_dir = "tp";
    return b;
  }
  // Sources of the build in the source manager.
  int sourcesOf(const BuildPtr& build) {
    // Counts the SourceKorvu entries whose weak build pointer locks to this build. Sources of
    // other types, and sources of builds that have gone, add nothing. Each bool match adds 0 or 1.
    int n = 0;
    for (const auto& s : sources.sources)
      if (auto* k = dynamic_cast<SourceKorvu*>(s.get())) n += k->getBuild().lock() == build;
    return n;
  }
  // One pass makes a new processor, walks the tree and finishes. Anything remembered between
  // passes therefore lives in the source manager, the repository or the configurator, not in the
  // processor.
  void pass(SourcesReconfigurer* configurator) {
    LazyAddonProcessor processor(&repository, &fetcher, &sources, configurator);
    tree.accept(processor);
    processor.finish();
  }

  test_support::TempDir dir;
  Repository repository;
  FileFetcher fetcher{dir.path() + "/products.inf3", dir.path() + "/target"};
  // The source manager registers into the same repository the processor is given.
  SourceManager sources{&repository};
  ComponentManager tree;
};

// One lazy build has a component requested for install and one left alone. An ordinary build has a
// component to install. The lazy build's sources are switched on, kept, and then switched off as
// its request changes.
TEST_F(LazyAddonTest, NeededThenNotNeeded) {
  BuildPtr lazy = described("lazy");
  BuildPtr ordinary = described("korvu");
  auto wanted = makeComponent(lazy, "a", KwComponent::NOT_INSTALLED, REQ_INSTALL);
  auto other = makeComponent(lazy, "b", KwComponent::NOT_INSTALLED, REQ_LEAVE);
  auto plain = makeComponent(ordinary, "base", KwComponent::NOT_INSTALLED, REQ_INSTALL);
  // Only components that name a lazy add-on build make that build's sources switchable. The plain
  // component names none.
  wanted->lazyAddonBuild = lazy;
  other->lazyAddonBuild = lazy;
  tree.topNodes = {plain, wanted, other};
  CountingConfigurator configurator;

  LogCapture log;
  pass(&configurator);
  EXPECT_EQ(sourcesOf(lazy), 2);  // its packages and its thirdparty list
  EXPECT_EQ(sourcesOf(ordinary), 0);
  // Switching the lazy build on costs one reconfiguration, and the Info line below announces it.
  EXPECT_EQ(configurator.reconfigurations, 1);
  EXPECT_NE(log.text().find("Info: dynamic components selection was changed, reconfiguring sources."),
            std::string::npos);

  pass(&configurator);  // still needed: nothing to do
  EXPECT_EQ(sourcesOf(lazy), 2);
  EXPECT_EQ(configurator.reconfigurations, 1);

  // With no component of the lazy build left to install, the third pass drops both of its sources
  // and reconfigures a second time.
  wanted->request = REQ_LEAVE;
  pass(&configurator);
  EXPECT_EQ(sourcesOf(lazy), 0);
  EXPECT_EQ(configurator.reconfigurations, 2);
}

// With no configurator, the sources still switch but nothing is reconfigured and no Info line is
// written.
TEST_F(LazyAddonTest, WithoutConfiguratorSourcesSwitchQuietly) {
  BuildPtr lazy = described("lazy");
  auto wanted = makeComponent(lazy, "a", KwComponent::NOT_INSTALLED, REQ_INSTALL);
  wanted->lazyAddonBuild = lazy;
  tree.topNodes = {wanted};
  LogCapture log;
  pass(nullptr);
  EXPECT_EQ(sourcesOf(lazy), 2);
  EXPECT_EQ(log.text().find("Info:"), std::string::npos);
}

// The ordinary build's sources are added by hand before the pass. The processor leaves both in
// place, never reconfigures, and still logs the debug line of its search.
TEST_F(LazyAddonTest, OrdinaryBuildsNeverCount) {
  BuildPtr ordinary = described("korvu");
  tree.topNodes = {makeComponent(ordinary, "base", KwComponent::NOT_INSTALLED, REQ_INSTALL)};
  sources.addBuildSources(fetcher, ordinary);
  CountingConfigurator configurator;
  LogCapture log;
  pass(&configurator);
  EXPECT_EQ(sourcesOf(ordinary), 2);
  EXPECT_EQ(configurator.reconfigurations, 0);
  EXPECT_NE(log.text().find("DEBUG: Determining components that need to be obtained from additional repositories..."),
            std::string::npos);
}

// The walk meets second before first, yet first's two sources take slots 0 and 1 and second's take
// slots 2 and 3. Sources follow the order in which the builds were made, not the walk.
TEST_F(LazyAddonTest, BuildsSwitchInCreationOrder) {
  BuildPtr first = described("first");
  BuildPtr second = described("second");
  auto a = makeComponent(second, "a", KwComponent::NOT_INSTALLED, REQ_INSTALL);
  auto b = makeComponent(first, "b", KwComponent::NOT_INSTALLED, REQ_INSTALL);
  a->lazyAddonBuild = second;
  b->lazyAddonBuild = first;
  tree.topNodes = {a, b};  // the walk meets the later build first
  pass(nullptr);
  // Two sources per build, for two builds.
  ASSERT_EQ(sources.sources.size(), 4u);
  EXPECT_EQ(dynamic_cast<SourceKorvu*>(sources.sources[0].get())->getBuild().lock(), first);
  EXPECT_EQ(dynamic_cast<SourceKorvu*>(sources.sources[2].get())->getBuild().lock(), second);
}

}  // namespace
