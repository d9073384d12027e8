// The build description reader over fixture files: two full descriptions read
// field by field, the error table with texts and codes, and the flag tables.
#include "catalogue/BuildInfFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "catalogue/SelfUpgradeHook.h"
#include "driver/Options.h"
#include "driver/SelfUpgrade.h"
#include "foundation/LogCapture.h"
#include "foundation/Opsys.h"
#include "foundation/error.h"
#include "packages/Package.h"
#include "support/TestSupport.h"

namespace {

std::string fixture(const std::string& name) { return std::string(KW_TEST_DATA) + "/builddesc/" + name; }

// Every test process reads as a Debian machine; the family table runs children.
class BuildInfFileTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { Opsys::overrideVendor = "Debian"; }
  void SetUp() override {
    SelfUpgrade::installCatalogueCheck();
    Options::get().disableSelfUpgrade = false;
    Options::get().extCatalogUrl.clear();
  }
};

std::string packageText(const Package& p) {
  std::ostringstream out;
  p.print(out);
  return out.str() + " type=" + static_cast<char>(p.getType()) + " size=" + std::to_string(p.getSize());
}

std::vector<std::string> packageTexts(const BuildInfFile::packages_t& list) {
  std::vector<std::string> out;
  for (const auto& p : list) out.push_back(packageText(*p));
  return out;
}

typedef std::vector<std::string> Strings;

// The error's lines, newest first, without the final line feed.
std::string textOf(const error& e) {
  std::string t = e.text();
  if (!t.empty() && t.back() == '\n') t.pop_back();
  return t;
}

TEST_F(BuildInfFileTest, DebDescriptionReadsFieldByField) {
  LogCapture log;
  BuildInfFile b(fixture("deb-full.inf3"), "builds/deb-full.inf3");
  EXPECT_EQ(b.config, "builds/deb-full.inf3");
  EXPECT_EQ(b.product_id, "korvu");
  EXPECT_EQ(b.product_keypackages, (std::vector<Strings>{{"korvu-base", "korvu-core"}, {}}));
  EXPECT_EQ(b.upgrade_codes, Strings{"UC-1"});
  EXPECT_EQ(b.product_codes, Strings{"PC-1"});
  EXPECT_EQ(b.release_id, "KORVU_17_5_3");
  EXPECT_EQ(b.release_name, "Korvu 17.5");
  EXPECT_EQ(b.release_codename, "Ridge");
  EXPECT_EQ(b.release_version, "17.5.3");
  EXPECT_EQ(b.upgrade_allowed_from, "17.0.0");
  EXPECT_EQ(b.parameters_file, "params.xml");
  EXPECT_EQ(b.os_name + "|" + b.os_vendor + "|" + b.os_version + "|" + b.os_arch + "|" + b.environment,
            "Linux|Debian|12|x86_64|");
  EXPECT_EQ(b.os_release_name, "bookworm");
  EXPECT_EQ(b.ob_template_prefix, "pre-");
  EXPECT_EQ(b.ob_template_suffix, "-suf");
  EXPECT_EQ(b.deprecated, "maybe");
  EXPECT_TRUE(b.repodata);
  EXPECT_EQ(b.yum_source, "");
  EXPECT_EQ(b.build_dir, "dist-deb");
  EXPECT_EQ(b.headers_file, "");
  EXPECT_EQ(b.apt_repository, "http://repo.example/debian");
  EXPECT_EQ(b.apt_source, "bookworm main extra");
  EXPECT_TRUE(b.send_feedback);
  EXPECT_TRUE(b.uninstall_support);
  EXPECT_TRUE(b.gpgcheck);
  EXPECT_EQ(b.gpg_public_key,
            "-----BEGIN PGP PUBLIC KEY BLOCK-----\n\nmQENBGZ\n=abcd\n-----END PGP PUBLIC KEY BLOCK-----");
  EXPECT_EQ(b.updates_dir, "");
  EXPECT_TRUE(b.update_packages.empty());
  EXPECT_TRUE(b.thirdparty_packages.empty());
  EXPECT_EQ(b.removable_packages, (Strings{"rm-a", "rm-b"}));
  EXPECT_EQ(b.force_remove_packages, (Strings{"force-a", ""}));
  EXPECT_EQ(b.preferred_packages, Strings{"pref-a"});
  // 300M replaces the earlier /usr entry; 1G is a gibibyte; "lots" is skipped.
  EXPECT_EQ(b.diskspace, (std::map<std::string, int64_t>{{"/usr", 300 * 1024}, {"/opt", 1024 * 1024}}));
  EXPECT_NE(log.text().find("/var is not a number of megabytes: 'lots'"), std::string::npos);

  // "empty" has only bootstrapper packages: dropped; the nested one is no component.
  ASSERT_EQ(b.components.size(), 3u);
  EXPECT_NE(log.text().find("Warning: component empty have no build or keypackages, ignore."), std::string::npos);
  const BuildInfFile::component_t& base = *b.components[0];
  EXPECT_EQ(base.name, "base");
  EXPECT_EQ(base.description, "Base system");
  EXPECT_EQ(base.environment, "dedicated");
  EXPECT_EQ(base.classes, (Strings{"core", "web, mail"}));
  EXPECT_FALSE(base.legacy);
  EXPECT_FALSE(base.is_component_1);
  EXPECT_FALSE(base.uninstall_support);
  EXPECT_TRUE(base.hidden);
  EXPECT_FALSE(base.show_installed_hidden);
  EXPECT_FALSE(base.deny_implicit_removal);
  EXPECT_EQ(base.hardwired_with, Strings{"lib"});
  EXPECT_EQ(base.requires, (Strings{"lib", "docs"}));
  EXPECT_EQ(base.conflicts, Strings{"lite"});
  ASSERT_EQ(base.keypackages.size(), 2u);
  EXPECT_EQ(base.keypackages[0].keypackages, Strings{"korvu-base"});
  EXPECT_EQ(base.keypackages[0].nokeypackages, Strings{"korvu-lite"});
  EXPECT_EQ(base.keypackages[1].keyprovides, Strings{"korvu-api"});
  EXPECT_EQ(base.expackages, (Strings{"old-base", ""}));
  EXPECT_EQ(base.rmpackages, Strings{"legacy-tool"});
  EXPECT_EQ(base.obtemplates, Strings{"tpl-a"});
  EXPECT_EQ(base.port_options, (std::map<std::string, BuildInfFile::port_options_t>{{"www/nginx", {{"SSL", "off"}}}}));
  EXPECT_EQ(packageTexts(base.packages),
            (Strings{"korvu-base-17.5.3-1.all type=b size=4096", "korvu-core-17.5.3-1.all type=b size=0"}));
  ASSERT_TRUE(base.settings);
  EXPECT_STREQ(base.settings->FirstChildElement("setting")->Attribute("name"), "admin_email");
  EXPECT_EQ(packageTexts(base.bootstrapper_packages), Strings{"korvu-boot-1.0-1.all type=b size=2048"});
  ASSERT_TRUE(base.bootstrapper);
  EXPECT_TRUE(base.bootstrapper->FirstChildElement("action"));
  ASSERT_EQ(base.examines.size(), 1u);
  EXPECT_EQ(base.examines[0], (BuildInfFile::examine_t{"pre_install", "Base check", "checks/base.sh", "/bin/sh",
                                                         "-x --fast", ""}));

  const BuildInfFile::component_t& lib = *b.components[1];
  EXPECT_EQ(lib.description, "lib (description empty)");
  EXPECT_TRUE(lib.is_component_1);
  EXPECT_TRUE(lib.legacy && lib.show_installed_hidden && lib.deny_implicit_removal && lib.uninstall_support);
  EXPECT_FALSE(lib.settings);
  EXPECT_FALSE(lib.bootstrapper);

  const BuildInfFile::component_t& include = *b.components[2];
  EXPECT_EQ(include.name, "dummy_component_name_for_include");
  EXPECT_EQ(include.description, "other/extra.inf3");
  EXPECT_TRUE(include.packages.empty() && include.keypackages.empty());

  ASSERT_EQ(b.insttypes.size(), 2u);
  EXPECT_EQ(b.insttypes[0].name, "Typical");
  EXPECT_EQ(b.insttypes[0].description, "Base and library");
  EXPECT_EQ(b.insttypes[0].components, (Strings{"base", "lib"}));
  EXPECT_EQ(b.insttypes[1].components, Strings{"base"});

  ASSERT_EQ(b.groups.size(), 2u);
  const BuildInfFile::group_t& optional = b.groups[0];
  EXPECT_EQ(optional.name, "Optional");
  EXPECT_EQ(optional.description, "Optional parts");
  EXPECT_TRUE(optional.radio);
  EXPECT_EQ(optional.default_component, "lib");
  EXPECT_EQ(optional.components, (Strings{"base", "lib"}));
  EXPECT_TRUE(optional.has_switch_rules);
  EXPECT_EQ(optional.switch_rules,
            (std::vector<std::pair<std::string, std::string>>{{"base", "lib"}, {"lib", ""}}));
  ASSERT_EQ(optional.subgroups.size(), 1u);
  EXPECT_EQ(optional.subgroups[0].components, Strings{"lib"});
  EXPECT_FALSE(optional.subgroups[0].has_switch_rules);
  ASSERT_EQ(optional.subgroups[0].subgroups.size(), 1u);
  EXPECT_TRUE(optional.subgroups[0].subgroups[0].has_switch_rules);
  EXPECT_TRUE(optional.subgroups[0].subgroups[0].switch_rules.empty());
  EXPECT_FALSE(b.groups[1].radio);
  EXPECT_TRUE(b.groups[1].components.empty() && b.groups[1].subgroups.empty());

  EXPECT_EQ(packageTexts(b.bootstrapper_packages),
            (Strings{"boot-a-1.0.all type=b size=0", "boot-b-2.0.all type=b size=0"}));
  ASSERT_TRUE(b.bootstrapper);
  int children = 0;
  for (TiXmlElement* e = b.bootstrapper->FirstChildElement(); e; e = e->NextSiblingElement()) ++children;
  EXPECT_EQ(children, 3);
  EXPECT_NE(log.text().find("2 build packages added from bootstrapper"), std::string::npos);
  ASSERT_EQ(b.examines.size(), 2u);
  EXPECT_EQ(b.examines[0], (BuildInfFile::examine_t{"post_install", "Final", "checks/final.sh", "", "", ""}));
  EXPECT_EQ(b.examines[1][BuildInfFile::EXAMINE_LAUNCHER], "python3");
  EXPECT_EQ(b.examines[1][BuildInfFile::EXAMINE_OPTIONS], "--min 10");
  EXPECT_TRUE(b.ext_catalog_packages.empty());
  EXPECT_NE(log.text().find("No ext_catalog section in this build"), std::string::npos);
}

TEST_F(BuildInfFileTest, RpmDescriptionReadsFieldByField) {
  LogCapture log;
  BuildInfFile b(fixture("rpm-full.inf3"), "rpm-full.inf3");
  EXPECT_EQ(b.release_id, "KORVU_17_5_3");
  EXPECT_EQ(b.release_name, "");
  EXPECT_EQ(b.product_keypackages, std::vector<Strings>{{"korvu-base"}});
  EXPECT_EQ(b.os_vendor + "|" + b.os_version + "|" + b.environment, "CentOS|7|qv");
  EXPECT_FALSE(b.repodata);       // "Yes" is not "yes"
  EXPECT_FALSE(b.send_feedback);  // "1" is neither "yes" nor "true"
  EXPECT_FALSE(b.uninstall_support);
  EXPECT_FALSE(b.gpgcheck);  // "rpm" on a Debian machine
  EXPECT_EQ(b.gpg_public_key, "KEYTEXT");
  EXPECT_EQ(b.yum_source, "http://mirror.example/centos/7");
  EXPECT_EQ(b.yum_minimal_version, "3.4.3");
  EXPECT_NE(log.text().find("DEBUG: release KORVU_17_5_3 have facilities for install/update and use yum."),
            std::string::npos);
  EXPECT_EQ(b.build_dir, "dist-rpm");
  EXPECT_EQ(b.headers_file, "headers.gz");
  EXPECT_EQ(b.updates_dir, "updates");
  EXPECT_EQ(b.updates_headers_file, "updates.gz");
  EXPECT_EQ(packageTexts(b.update_packages), Strings{"korvu-base-17.5.4-1.noarch type=u size=8200"});
  // A later option of a name wins; a later port of the same name replaces the whole map.
  EXPECT_EQ(b.port_options, (std::map<std::string, BuildInfFile::port_options_t>{
                                {"www/apache", {{"MPM", "event"}}}, {"www/nginx", {{"HTTP2", "on"}}}}));
  EXPECT_EQ(b.thirdparty_dir, "thirdparty");
  EXPECT_EQ(b.thirdparty_headers_file, "tp.gz");
  EXPECT_EQ(packageTexts(b.thirdparty_packages), Strings{"tp-tool-2.1-3.x86_64 type=t size=0"});
  EXPECT_EQ(b.removable_packages, Strings{"old-rpm"});
  EXPECT_EQ(b.force_remove_packages, Strings{"force-rpm"});
  EXPECT_EQ(b.preferred_packages, (Strings{"pref-rpm", "pref-rpm2"}));
  EXPECT_EQ(b.diskspace, (std::map<std::string, int64_t>{{"/usr", 300 * 1024}}));
  ASSERT_EQ(b.components.size(), 2u);
  EXPECT_EQ(packageTexts(b.components[0]->packages), Strings{"korvu-base-17.5.3-1.noarch type=b size=8192"});
  EXPECT_EQ(b.components[0]->packages[0]->getBuildTime(), 1700000000);
  EXPECT_EQ(b.components[1]->obtemplates, Strings{"centos-7"});
  EXPECT_TRUE(b.insttypes.empty());
  EXPECT_TRUE(b.groups.empty());
  // A bootstrapper without packages: an empty list and a copy of the element.
  EXPECT_TRUE(b.bootstrapper_packages.empty());
  EXPECT_TRUE(b.bootstrapper);
  EXPECT_NE(log.text().find("0 build packages added from bootstrapper"), std::string::npos);
  EXPECT_EQ(b.examines.size(), 1u);
}

struct ErrorCase {
  const char* file;
  int errorClass;
  // The whole text; "@" stands for the fixture's path.
  const char* text;
};

std::string withPath(std::string text, const std::string& path) {
  for (size_t p; (p = text.find('@')) != std::string::npos;) text.replace(p, 1, path);
  return text;
}

TEST_F(BuildInfFileTest, ErrorTable) {
  const ErrorCase cases[] = {
      {"errors/missing-os-arch.inf3", 1, "The attribute os_arch was not found."},
      {"errors/missing-thirdparty-dir.inf3", 1, "The attribute thirdparty_dir was not found.. Error while parse @"},
      {"errors/missing-build-dir.inf3", 1, "The attribute build_dir was not found."},
      {"errors/wrong-root-no-demand.inf3", 1, "The root element is named incorrectly in the file @"},
      {"errors/no-components.inf3", 1,
       "The list of product components was not found in the file cfg.inf3. Error while parse @"},
      {"errors/empty-keypackages.inf3", 1, "The list of key packages of the component base is empty.. Error while parse @"},
      {"errors/examine-without-script.inf3", 1, "The attribute script was not found.. Error while parse @"},
      {"errors/ext-catalog-without-url.inf3", 1, "The attribute url was not found.. Error while parse @"},
      {"errors/component-without-description.inf3", 1, "The attribute description was not found.. Error while parse @"},
      {"malformed/no-root.inf3", 1, "An XML root element was not found in the file @"},
      {"malformed/unclosed.inf3", 1, "Syntax error in file @:\n"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = fixture(c.file);
    try {
      BuildInfFile b(path, "cfg.inf3");
      ADD_FAILURE() << "no error";
    } catch (const error& e) {
      const std::string expected = withPath(c.text, path);
      if (expected.back() == '\n')
        EXPECT_EQ(textOf(e).substr(0, expected.size()), expected);
      else
        EXPECT_EQ(textOf(e), expected);
      EXPECT_EQ(e.lines.size(), 1u);
      EXPECT_EQ(std::vector<int>({e.errorClass, e.reportAgain, e.systemState, e.supportNeed}),
                std::vector<int>({c.errorClass, 1, 1, 3}));
    }
  }
}

TEST_F(BuildInfFileTest, OtherFailures) {
  // An empty local path.
  try {
    BuildInfFile b("", "cfg.inf3");
    ADD_FAILURE();
  } catch (const error& e) {
    EXPECT_EQ(textOf(e), "The 'config' build attribute is empty.");
  }
  // A type without components and an unparsable class list.
  try {
    BuildInfFile b(fixture("errors/type-without-component.inf3"), "cfg");
    ADD_FAILURE();
  } catch (const error& e) {
    EXPECT_EQ(e.errorClass, 3);
    EXPECT_EQ(e.text().rfind("An internal error occured in kit-wright, rev.", 0), 0u);
    EXPECT_NE(e.text().find(" BuildInfFile.cpp, line "), std::string::npos);
  }
  try {
    BuildInfFile b(fixture("errors/bad-classes.inf3"), "cfg");
    ADD_FAILURE();
  } catch (const error& e) {
    ASSERT_EQ(e.lines.size(), 2u);
    EXPECT_EQ(e.lines.back(), "Failed to parse list of classes for product component 'base'.. Error while parse " +
                                  fixture("errors/bad-classes.inf3"));
  }
  // What the binding layer refuses passes unchanged, without the suffix.
  const std::pair<const char*, const char*> bindingCases[] = {
      {"errors/group-component-without-name.inf3", "There is no attribute 'name' in element component (row:1 col:"},
      {"errors/empty-gpg-key.inf3", "Text node not found in element 'gpg_public_key' (row:1 col:"},
  };
  for (const auto& c : bindingCases) {
    SCOPED_TRACE(c.first);
    try {
      BuildInfFile b(fixture(c.first), "cfg");
      ADD_FAILURE();
    } catch (const xmlbind::err& e) {
      EXPECT_EQ(e.text.rfind(c.second, 0), 0u) << e.text;
      EXPECT_EQ(e.text.find("Error while parse"), std::string::npos);
    }
  }
}

TEST_F(BuildInfFileTest, ProductSectionFailuresAreWarningsOnly) {
  {
    LogCapture log;
    BuildInfFile b(fixture("errors/no-product.inf3"), "cfg");
    EXPECT_EQ(b.product_id, "");
    EXPECT_NE(log.text().find("Warning: There is some error during read optional config section 'product': "
                              "There is no child element 'product' in tag 'build'"),
              std::string::npos);
  }
  LogCapture log;
  BuildInfFile b(fixture("errors/product-without-release.inf3"), "cfg");
  EXPECT_EQ(b.product_id, "korvu");
  EXPECT_EQ(b.product_keypackages, (std::vector<Strings>{{}, {"kp"}}));
  EXPECT_EQ(b.release_id, "");
  EXPECT_NE(log.text().find("There is no child element 'release' in tag 'product'"), std::string::npos);
}

TEST_F(BuildInfFileTest, SelfUpgradeDemandComesBeforeTheRootName) {
  EXPECT_THROW(BuildInfFile(fixture("errors/wrong-root.inf3"), "cfg"), SelfUpgrade::NeedSelfUpgrade);
  Options::get().disableSelfUpgrade = true;
  try {
    BuildInfFile b(fixture("errors/wrong-root.inf3"), "cfg");
    ADD_FAILURE();
  } catch (const error& e) {
    EXPECT_EQ(textOf(e), "The root element is named incorrectly in the file " + fixture("errors/wrong-root.inf3"));
  }
  // Without the driver's check, a demand is never ignored silently.
  SelfUpgradeHook::install(nullptr);
  try {
    BuildInfFile b(fixture("errors/wrong-root.inf3"), "cfg");
    ADD_FAILURE();
  } catch (const error& e) {
    EXPECT_EQ(e.errorClass, 3);
  }
}

// One small description per row: the attribute texts that turn a flag on.
struct FlagCase {
  const char* rootAttributes;
  const char* componentAttributes;
  bool repodata, sendFeedback, uninstallSupport, componentUninstall;
};

TEST_F(BuildInfFileTest, FlagTable) {
  const FlagCase cases[] = {
      {"", "", false, false, false, true},
      {R"(repodata="yes" send_feedback="yes" uninstall_support="yes")", R"(uninstall_support="false")", true, true,
       true, false},
      {R"(repodata="true" send_feedback="true" uninstall_support="true")", R"(uninstall_support="no")", false, true,
       true, true},
      {R"(repodata="Yes" send_feedback="1" uninstall_support="TRUE")", R"(uninstall_support="False")", false, false,
       false, true},
  };
  test_support::TempDir dir;
  for (const FlagCase& c : cases) {
    SCOPED_TRACE(c.rootAttributes);
    const std::string path = dir.file("flags.inf3");
    test_support::writeFile(path, std::string("<build os_name='Linux' os_vendor='Debian' os_version='12' "
                                              "os_arch='x86_64' environment='' build_dir='d' ") +
                                      c.rootAttributes + "><component name='c' description='d' " +
                                      c.componentAttributes + "><obtemplate name='t'/></component></build>");
    BuildInfFile b(path, "flags.inf3");
    EXPECT_EQ(b.repodata, c.repodata);
    EXPECT_EQ(b.send_feedback, c.sendFeedback);
    EXPECT_EQ(b.uninstall_support, c.uninstallSupport);
    EXPECT_EQ(b.components.at(0)->uninstall_support, c.componentUninstall);
  }
}

// The signature check by operating-system family: one fresh process per
// vendor, since the system is detected once per process.
KW_TEST_CHILD(GpgFamily) {
  Opsys::overrideVendor = std::getenv("KW_VENDOR");
  test_support::TempDir dir;
  std::string out;
  for (const char* value : {"deb", "rpm", "yes", "true", "no", ""}) {
    const std::string path = dir.file("gpg.inf3");
    test_support::writeFile(path, std::string("<build os_name='Linux' os_vendor='x' os_version='1' os_arch='x' "
                                              "environment='' build_dir='d' gpgcheck='") +
                                      value + "'><component name='c' description='d'><obtemplate name='t'/>"
                                              "</component></build>");
    out += BuildInfFile(path, "gpg.inf3").gpgcheck ? "1" : "0";
  }
  test_support::printChildValue("gpg", out);
}

TEST(BuildInfFileGpg, SignatureCheckFollowsTheFamily) {
  const std::pair<const char*, const char*> rows[] = {
      // deb, rpm, yes, true, no, absent
      {"Debian", "101100"},
      {"Ubuntu", "101100"},
      {"CentOS", "011100"},
      {"RedHat", "011100"},
      {"Gentoo", "001100"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.first);
    auto r = test_support::runChild("GpgFamily", {std::string("KW_VENDOR=") + row.first});
    EXPECT_EQ(test_support::childValue(r.out, "gpg"), row.second);
  }
}

TEST(BuildInfFileFixtures, AreWellFormed) {
  std::string files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(fixture("")))
    if (e.path().extension() == ".inf3" && e.path().parent_path().filename() != "malformed")
      files += " '" + e.path().string() + "'";
  auto r = test_support::runTool("xmllint --noout" + files);
  EXPECT_EQ(r.status, 0) << r.out;
}

}  // namespace
