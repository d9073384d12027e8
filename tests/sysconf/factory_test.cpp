// The choice of the configurator over the detected system (Opsys overrides,
// one fresh process per row), the settings and the loaded builds.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "../components/TreeFixture.h"
#include "../foundation/LogCapture.h"
#include "components/ComponentManager.h"
#include "driver/Options.h"
#include "foundation/Opsys.h"
#include "foundation/error.h"
#include "packages/DebPackage.h"
#include "packages/DebVersion.h"
#include "packages/RPMPackage.h"
#include "packages/Repository.h"
#include "packages/SourceManager.h"
#include "support/TestSupport.h"
#include "SysconfTestSupport.h"
#include "sysconf/ConfiguratorFactory.h"
#include "sysconf/DebianAPTConfigurator.h"
#include "sysconf/Up2dateConfigurator.h"
#include "sysconf/YumConfigurator.h"

namespace {

using sysconf_test::env;

// A component tree whose base component holds one deb or rpm package.
struct Selection {
  explicit Selection(bool debian) {
    base = treefixture::makeComponent(treefixture::makeBuild("korvu", debian ? "Debian" : "CentOS"), "base");
    if (debian)
      package = std::make_unique<DebPackage>("korvu-base", new DebVersion("1.0-1"));
    else
      package = std::make_unique<RPMPackage>("korvu-base", "1.0-1");
    base->packages.push_back(package.get());
    components.topNodes = {base};
  }
  std::unique_ptr<Package> package;
  KwComponentPtr base;
  ComponentManager components;
};

std::string kindOf(const SystemSpecificConfigurator* c) {
  if (!c) return "null";
  if (dynamic_cast<const YumConfigurator*>(c)) return "yum";
  if (dynamic_cast<const Up2dateConfigurator*>(c)) return "up2date";
  if (dynamic_cast<const DebianAPTConfigurator*>(c)) return "apt";
  return "other";
}

KW_MAIN_CHILD(Factory) {
  Opsys::overrideVendor = env("KW_VENDOR");
  Opsys::overrideVersion = env("KW_VERSION");
  Options::get().useYum = std::atoi(env("KW_USE_YUM", "2").c_str());
  Options::get().allowUp2date = env("KW_UP2DATE", "1") == "1";
  Repository repository;
  SourceManager sources(&repository);
  sources.useRepodata = env("KW_REPODATA") == "1";
  sources.yumSource = env("KW_YUM_SOURCE");
  Selection selection(env("KW_BASE") == "deb");
  int failures = std::atoi(env("KW_PREP_FAILS", "0").c_str());
  int preparations = 0;
  driver::yum_preparation = [&](YumConfigurator&) {
    ++preparations;
    if (failures-- > 0) throw error(4, 1, 1, 2) << "yum preparation " << preparations << " failed";
  };
  LogCapture log;
  try {
    auto c = driver::create_system_configurator(&repository, "/srv/mirror/", &selection.components, &sources);
    test_support::printChildValue("kind", kindOf(c.get()));
    if (c) test_support::printChildValue("judges", c->judgesDowngrades() ? "1" : "0");
  } catch (const error& e) {
    test_support::printChildValue("kind", "error: " + e.text());
  }
  test_support::printChildValue("preparations", std::to_string(preparations));
  test_support::printChildValue("signature", driver::last_configuration_signature());
  test_support::printChildValue("log", log.text());
}

struct FactoryRow {
  const char* vendor;
  const char* version;
  const char* base;
  bool repodata;
  const char* yumSource;
  int useYum;
  const char* kind;
};

TEST(ConfiguratorFactory, DecisionTable) {
  const FactoryRow rows[] = {
      // Up to version 4 never yum, whatever is asked; an rpm base then gets none.
      {"CentOS", "4.9", "rpm", true, "http://yum/", 1, "null"},
      {"RedHat", "4", "rpm", true, "", 2, "null"},
      // Version 5 without a yum source: only with repository data.
      {"CentOS", "5.11", "rpm", false, "", 1, "null"},
      {"CentOS", "5.11", "rpm", false, "", 2, "null"},
      {"CentOS", "5.11", "rpm", true, "", 0, "yum"},
      // Version 5 with a yum source: asked for, or repository data unless refused.
      {"CentOS", "5.11", "rpm", false, "http://yum/", 1, "yum"},
      {"CentOS", "5.11", "rpm", false, "http://yum/", 2, "null"},
      {"CentOS", "5.11", "rpm", true, "http://yum/", 2, "yum"},
      {"CentOS", "5.11", "rpm", true, "http://yum/", 0, "null"},
      // Later versions (letters too) and the other vendors follow the repository data.
      {"RedHat", "el6.9", "rpm", true, "", 2, "yum"},
      {"RedHat", "el6.9", "rpm", false, "", 1, "null"},
      {"CentOS", "7.9", "rpm", true, "", 0, "yum"},
      {"RedHat", "", "rpm", true, "", 2, "null"},  // an empty version counts below '4'
      {"CloudLinux", "1", "rpm", true, "", 2, "yum"},
      {"QVLinux", "3", "rpm", false, "", 1, "null"},
      // APT under a Debian base component, whatever the yum settings say.
      {"Ubuntu", "22.04", "deb", true, "http://yum/", 1, "apt"},
      {"Debian", "12", "deb", false, "", 2, "apt"},
      // A Debian base under a yum vendor: yum comes first.
      {"CentOS", "7", "deb", true, "", 2, "yum"},
      {"SuSE", "15", "rpm", true, "", 1, "null"},
  };
  for (const FactoryRow& row : rows) {
    SCOPED_TRACE(std::string(row.vendor) + " " + row.version + " " + row.base + " repodata=" +
                 std::to_string(row.repodata) + " yumSource=" + row.yumSource +
                 " useYum=" + std::to_string(row.useYum));
    auto r = test_support::runChild(
        "Factory", {std::string("KW_VENDOR=") + row.vendor, std::string("KW_VERSION=") + row.version,
                    std::string("KW_BASE=") + row.base, std::string("KW_REPODATA=") + (row.repodata ? "1" : "0"),
                    std::string("KW_YUM_SOURCE=") + row.yumSource, "KW_USE_YUM=" + std::to_string(row.useYum)});
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(test_support::childValue(r.out, "kind"), row.kind);
    const std::string kind = row.kind;
    EXPECT_EQ(test_support::childValue(r.out, "preparations"), kind == "yum" ? "1" : "0");
    if (kind == "yum" || kind == "apt") {
      EXPECT_EQ(test_support::childValue(r.out, "judges"), "1");
    }
    const bool disabledNoted =
        test_support::childValue(r.out, "log").find("The use of native package managers (such as yum and zypper) "
                                                    "is not supported\\nby the product being installed.") !=
        std::string::npos;
    EXPECT_EQ(disabledNoted, !row.repodata);
  }
}

// The six flags in order: up2date allowed, repository data, yum asked for,
// yum refused, no yum source, Debian base.
TEST(ConfiguratorFactory, SignatureOfTheSettings) {
  auto r = test_support::runChild("Factory", {"KW_VENDOR=Debian", "KW_VERSION=12", "KW_BASE=deb", "KW_USE_YUM=0",
                                              "KW_UP2DATE=0"});
  EXPECT_EQ(test_support::childValue(r.out, "signature"), "000111");
  r = test_support::runChild("Factory", {"KW_VENDOR=CentOS", "KW_VERSION=7", "KW_BASE=rpm", "KW_USE_YUM=1",
                                         "KW_REPODATA=1", "KW_YUM_SOURCE=http://yum/"});
  EXPECT_EQ(test_support::childValue(r.out, "signature"), "111000");
}

// A failed yum preparation is logged and run again; a second failure passes on.
TEST(ConfiguratorFactory, YumPreparationRunsTwiceAtMost) {
  const std::vector<std::string> centos = {"KW_VENDOR=CentOS", "KW_VERSION=7", "KW_BASE=rpm", "KW_REPODATA=1"};
  auto once = centos;
  once.push_back("KW_PREP_FAILS=1");
  auto r = test_support::runChild("Factory", once);
  EXPECT_EQ(test_support::childValue(r.out, "kind"), "yum");
  EXPECT_EQ(test_support::childValue(r.out, "preparations"), "2");
  EXPECT_NE(test_support::childValue(r.out, "log").find("yum preparation 1 failed"), std::string::npos);
  auto twice = centos;
  twice.push_back("KW_PREP_FAILS=2");
  r = test_support::runChild("Factory", twice);
  EXPECT_EQ(test_support::childValue(r.out, "kind"), "error: yum preparation 2 failed\\n");
  EXPECT_EQ(test_support::childValue(r.out, "preparations"), "2");
}

// The kept check message survives factory calls with the same signature and
// goes when one of the flags changes; an empty tree fails the look-up.
TEST(ConfiguratorFactory, KeptCheckMessageFollowsTheSignature) {
  Repository repository;
  SourceManager sources(&repository);
  Selection debian(true);
  Selection rpm(false);
  driver::create_system_configurator(&repository, "/srv/mirror/", &debian.components, &sources);
  driver::kept_sysconf_warning() = "kept";
  driver::create_system_configurator(&repository, "/srv/mirror/", &debian.components, &sources);
  EXPECT_EQ(driver::kept_sysconf_warning(), std::optional<std::string>("kept"));
  driver::create_system_configurator(&repository, "/srv/mirror/", &rpm.components, &sources);
  EXPECT_FALSE(driver::kept_sysconf_warning().has_value());
  driver::kept_sysconf_warning() = "kept";
  sources.yumSource = "http://yum/";
  driver::create_system_configurator(&repository, "/srv/mirror/", &rpm.components, &sources);
  EXPECT_FALSE(driver::kept_sysconf_warning().has_value());

  ComponentManager empty;
  EXPECT_THROW(driver::create_system_configurator(&repository, "/srv/mirror/", &empty, &sources), error);
}

}  // namespace
