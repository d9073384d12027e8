// A build description's extension catalogue section against a feed served on
// 127.0.0.1: extension packages made from the template, display names lent to
// undescribed components, and a feed that cannot be had.
#include <gtest/gtest.h>

#include "FeedServer.h"
#include "catalogue/BuildInfFile.h"
#include "driver/Options.h"
#include "driver/SelfUpgrade.h"
#include "foundation/LogCapture.h"
#include "foundation/error.h"
#include "install/ActionsSequence.h"
#include "packages/ExtCatalogPackage.h"

namespace {

using feedtest::FeedServer;

// Fixtures are read from the builddesc directory under KW_TEST_DATA.
std::string fixtureText(const std::string& name) {
  return test_support::readFile(std::string(KW_TEST_DATA) + "/builddesc/" + name);
}

class BuildInfFileFeedTest : public ::testing::Test {
 protected:
  // Options::get() is shared by all tests, so the configured feed address is cleared before and
  // after each test; only ConfiguredAddressWinsOverTheAttribute sets it.
  void SetUp() override {
    SelfUpgrade::installCatalogueCheck();
    Options::get().extCatalogUrl.clear();
  }
  void TearDown() override { Options::get().extCatalogUrl.clear(); }

  // The template fixture with its feed address, written to a file of its own.
  std::string withFeed(const std::string& feedUrl, const std::string& fixture = "ext-template.inf3") {
    // Each placeholder is replaced at its first occurrence only; 6 and 8 are the lengths of
    // "@FEED@" and "@MARKER@". Every call rewrites the same b.inf3 in the test's directory.
    std::string text = fixtureText(fixture);
    const size_t p = text.find("@FEED@");
    if (p != std::string::npos) text.replace(p, 6, feedUrl);
    const size_t m = text.find("@MARKER@");
    if (m != std::string::npos) text.replace(m, 8, dir.file("marker"));
    const std::string path = dir.file("b.inf3");
    test_support::writeFile(path, text);
    return path;
  }

  test_support::TempDir dir;
};

// Items come in the order b, a, q, and q has an empty name: the tests expect packages in name
// order a, b, q and no display name lent from q.
const char* const kFeed = R"([
  {"code":"b","name":"Ext B","version":"2.0","release":"1","download_url":"http://dl/b.zip"},
  {"code":"a","name":"Ext A","version":"1.0","release":"3","download_url":"http://dl/a.zip"},
  {"code":"q","name":"","version":"5","release":"0","download_url":"http://dl/q.zip"}
])";

TEST_F(BuildInfFileFeedTest, TemplateMakesOneExtensionPackagePerItem) {
  FeedServer server;
  BuildInfFile b(withFeed(server.feed("f.json", kFeed)), "b.inf3");
  // One request to the feed, carrying the platform, the fixture release's version and
  // kw-compatible.
  EXPECT_EQ(server.requests(), std::vector<std::string>{"/feed/f.json?platform=unix&version=17.5.3&kw-compatible"});

  ASSERT_EQ(b.ext_catalog_packages.size(), 3u);
  const char* const names[] = {"ext-a", "ext-b", "ext-q"};
  // Version and release are joined by a dash: "1.0" and "3" give "1.0-3".
  const char* const versions[] = {"1.0-3", "2.0-1", "5-0"};
  const char* const urls[] = {"http://dl/a.zip", "http://dl/b.zip", "http://dl/q.zip"};
  const TiXmlElement* seen = nullptr;
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(names[i]);
    auto* p = dynamic_cast<ExtCatalogPackage*>(b.ext_catalog_packages[i].get());
    ASSERT_TRUE(p);
    EXPECT_STREQ(p->getName(), names[i]);
    EXPECT_EQ(p->getVersion()->toString(), versions[i]);
    EXPECT_STREQ(p->getArch(), "noarch");
    EXPECT_EQ(p->getType(), Package::TYPE_EXTENSION);
    // The code is the name without its "ext-" prefix: "ext-a".substr(4) is "a".
    EXPECT_EQ(p->getCode(), std::string(names[i]).substr(4));
    EXPECT_EQ(p->getDownloadUrl(), urls[i]);
    // The template's other attributes and its action stay, in a copy of each package's own.
    const TiXmlElement* xml = p->getXml();
    EXPECT_STREQ(xml->Attribute("file"), "");
    EXPECT_STREQ(xml->Attribute("name"), names[i]);
    EXPECT_STREQ(xml->Attribute("vendor"), "korvu");
    ASSERT_TRUE(xml->FirstChildElement("action"));
    EXPECT_STREQ(xml->FirstChildElement("action")->Attribute("sequence"), "install");
    // Each package holds an element of its own, distinct from the one before it.
    EXPECT_NE(xml, seen);
    seen = xml;
  }
  // Index 0 is ext-a after sorting, so its display name is "Ext A".
  EXPECT_EQ(b.ext_catalog_packages[0]->getProperty("EXT_DISPLAY_NAME"), "Ext A");

  // Only the first undescribed component that lists ext-a takes its name;
  // an empty display name changes nothing.
  ASSERT_EQ(b.components.size(), 4u);
  EXPECT_EQ(b.components[0]->description, "Has its own text");
  EXPECT_EQ(b.components[1]->description, "Ext A");
  EXPECT_EQ(b.components[2]->description, "second (description empty)");
  EXPECT_EQ(b.components[3]->description, "quiet (description empty)");
}

// Without a package section in ext_catalog, packages are made with empty XML elements, and a log
// line says so.
TEST_F(BuildInfFileFeedTest, WithoutTemplateThePackagesAreBare) {
  FeedServer server;
  const std::string path = dir.file("bare.inf3");
  test_support::writeFile(path, "<build os_name='Linux' os_vendor='Debian' os_version='12' os_arch='x86_64' "
                                "environment='' build_dir='d'><product><release version='3'/></product>"
                                "<component name='c' description=''><obtemplate name='t'/></component>"
                                "<ext_catalog url='" + server.feed("f.json", kFeed) + "'/></build>");
  LogCapture log;
  BuildInfFile b(path, "bare.inf3");
  ASSERT_EQ(b.ext_catalog_packages.size(), 3u);
  EXPECT_FALSE(b.ext_catalog_packages[0]->getXml()->FirstChildElement());
  EXPECT_NE(log.text().find("No package section in ext_catalog section"), std::string::npos);
  // The version parameter comes from the release element's version, here 3.
  EXPECT_EQ(server.requests(), std::vector<std::string>{"/feed/f.json?platform=unix&version=3&kw-compatible"});
}

TEST_F(BuildInfFileFeedTest, FeedThatCannotBeHadLeavesTheDescriptionReadable) {
  FeedServer server;
  // A port nobody listens on and a server's 404 are both feeds that cannot be had.
  const std::string cases[] = {
      "http://127.0.0.1:" + std::to_string(testservers::freePort()) + "/feed",
      server.base + "status/404",
  };
  for (const std::string& url : cases) {
    SCOPED_TRACE(url);
    LogCapture log;
    BuildInfFile b(withFeed(url), "b.inf3");
    EXPECT_TRUE(b.ext_catalog_packages.empty());
    EXPECT_EQ(b.components.size(), 4u);
    EXPECT_EQ(b.components[1]->description, "first (description empty)");
    const std::string text = log.text();
    const size_t first = text.find("Failed to collect Extension Catalog packages: ");
    ASSERT_NE(first, std::string::npos);
    // Searching again from just past the first message must find nothing: the failure is logged
    // exactly once.
    EXPECT_EQ(text.find("Failed to collect", first + 1), std::string::npos);
  }
}

TEST_F(BuildInfFileFeedTest, ConfiguredAddressWinsOverTheAttribute) {
  FeedServer server;
  // The attribute's address points at port 1 and would fail, so three packages show that only the
  // configured address was read.
  Options::get().extCatalogUrl = server.feed("conf.json", kFeed);
  // Neither read (an address that would fail) nor required.
  BuildInfFile b(withFeed("http://127.0.0.1:1/never"), "b.inf3");
  EXPECT_EQ(b.ext_catalog_packages.size(), 3u);
  BuildInfFile noUrl(std::string(KW_TEST_DATA) + "/builddesc/errors/ext-catalog-without-url.inf3", "x.inf3");
  EXPECT_EQ(noUrl.ext_catalog_packages.size(), 0u);  // without a release version the feed is never asked
}

TEST_F(BuildInfFileFeedTest, TemplateActionsBecomeEachPackagesOwnSequences) {
  // The template's "actions" elements are made into sequences for every
  // extension package, referring to that package's own properties.
  FeedServer server;
  BuildInfFile b(withFeed(server.feed("f.json", kFeed), "ext-actions.inf3"), "b.inf3");
  ASSERT_EQ(b.ext_catalog_packages.size(), 3u);
  // Three packages with two sequences each.
  EXPECT_EQ(b.ext_catalog_actions.size(), 6u);
  std::string displayed;
  for (const auto& package : b.ext_catalog_packages) {
    const std::vector<ActionsSequence*>& actions = package->getActions();
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0]->getSequence(), "install");
    EXPECT_EQ(actions[1]->getSequence(), "remove");
    displayed += actions[0]->displayName + "|";
    EXPECT_EQ(actions[0]->execute(), 0);
  }
  // The display name is "Setting up " followed by the package's display name; q's empty name
  // leaves "Setting up ".
  EXPECT_EQ(displayed, "Setting up Ext A|Setting up Ext B|Setting up |");
  // Each install sequence writes its package's code to the marker file, in package order a, b, q.
  EXPECT_EQ(test_support::readFile(dir.file("marker")), "a\nb\nq\n");
}

}  // namespace
