// Installed extension packages through a stand-in extension tool.
#include "packages/SourceSysKorvuExt.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>

#include "SourceFixtures.h"
#include "components/ComponentManager.h"
#include "foundation/error.h"
#include "packages/ExtensionVersion.h"
#include "packages/ExtCatalogPackage.h"
#include "packages/Repository.h"
#include "packages/SourceConfig.h"

namespace {

TEST(SourceSysKorvuExt, InstalledExtensionsBecomeSystemCopiesAtTheToolsVersion) {
  REQUIRE_ISOLATED();
  TempDir dir;
  const std::string marker = dir / "marker";
  extensionToolPath = dir / "extension tool";
  // The script exits 2 unless KORVU_INTERNAL_PHP_EXEC is 1. It answers only when its second
  // argument is exactly the known package's code, semicolon included. Any other argument prints
  // "unknown" and exits 1.
  std::ofstream(extensionToolPath) << "#!/bin/sh\n"
                                      "[ \"$KORVU_INTERNAL_PHP_EXEC\" = 1 ] || exit 2\n"
                                      "case \"$2\" in\n"
                                      "  'known;touch " + marker + "') echo '<ext fullVersion=\"1.2-3\"/>' ;;\n"
                                      "  *) echo unknown >&2; exit 1 ;;\n"
                                      "esac\n";
  chmod(extensionToolPath.c_str(), 0755);

  // The catalogue packages are the test's: they outlive the repository that refers to them.
  auto knownOwned = std::make_unique<ExtCatalogPackage>("known-ext", "2.0-1");
  auto unknownOwned = std::make_unique<ExtCatalogPackage>("other-ext", "1.0-1");
  auto* known = knownOwned.get();
  auto* unknown = unknownOwned.get();
  Repository repository;
  SourceConfig config(&repository);
  // Both codes contain shell metacharacters. The marker check at the end shows they reach the tool
  // as single literal arguments and never run.
  known->setCode("known;touch " + marker);
  known->setType(Package::TYPE_EXTENSION);
  known->addProvide("feature-x = 5");
  known->addRequire("base >= 1");
  unknown->setCode("$(touch " + marker + ")");
  config.addPackage(known);
  config.addPackage(unknown);

  ComponentManager components;
  SourceSysKorvuExt source(&repository, &components);
  source.getBrief();
  // The two catalogue packages plus one system copy make three. Only known-ext gets a copy,
  // because the tool fails for other-ext's code.
  ASSERT_EQ(repository.getPackages().size(), 3u);
  // The copy comes last, after the two packages added through config.
  Package* copy = repository.getPackages()[2];
  EXPECT_STREQ(copy->getName(), "known-ext");
  EXPECT_EQ(copy->getType(), Package::TYPE_SYSTEM);
  // The copy takes the tool's fullVersion "1.2-3", not the catalogue's "2.0-1".
  EXPECT_EQ(copy->getVersion()->toString(), "1.2-3");
  // The code is carried over in the EXT_CODE property, and the copy points back at this source.
  EXPECT_EQ(copy->getProperty("EXT_CODE"), known->getCode());
  EXPECT_EQ(copy->getSource(), &source);
  std::vector<std::string> provides;
  for (const auto& d : copy->getProvides()) {
    std::ostringstream t;
    d->print(t);
    provides.push_back(t.str());
  }
  ASSERT_GE(provides.size(), 2u);
  // The first provide is the package's own name at the tool's version. The copy keeps at least one
  // more provide and the single require set on the catalogue entry.
  EXPECT_EQ(provides[0], "known-ext = 1.2-3");
  EXPECT_EQ(copy->getRequires().size(), 1u);
  EXPECT_FALSE(std::ifstream(marker).good());

  SourceSysKorvuExt orphan(&repository, nullptr);
  // Without a ComponentManager, getBrief must throw instead of listing anything.
  EXPECT_THROW(orphan.getBrief(), error);
}

}  // namespace

KW_ISOLATED_TEST_MAIN(test_support::Isolation::full());
