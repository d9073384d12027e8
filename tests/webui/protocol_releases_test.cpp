// The release list, the release selection with the feedback consent, the
// preferences answer and parser, and the locale request.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AnswerSupport.h"
#include "catalogue/Build.h"
#include "catalogue/BuildManager.h"
#include "catalogue/Product.h"
#include "catalogue/Release.h"
#include "components/ComponentManager.h"
#include "foundation/Opsys.h"
#include "progress/Feedback.h"
#include "webui/BackendProtocol.h"

using answer_test::fixture;
using answer_test::printed;
using answer_test::Request;
using answer_test::wellFormed;
using answer_test::xpath;

namespace {

// Points Feedback::baseDirectory at a fresh temporary directory for each test and restores the old
// value afterwards, so the stored consent of one test never reaches another.
class Consent : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = Feedback::baseDirectory;
    Feedback::baseDirectory = dir.path();
  }
  void TearDown() override { Feedback::baseDirectory = saved; }
  test_support::TempDir dir;
  std::string saved;
};

// A catalogue in memory whose builds suit the detected system unless told otherwise.
class Catalogue {
 public:
  ~Catalogue() {
    // Clears each release's build list before the manager is destroyed.
    for (auto& r : manager.releases) r->builds.clear();
  }
  // Creates an ACTUAL release in INSTALL mode; with usable set it gets one build matching the
  // detected system, otherwise none.
  ReleasePtr add(const ProductPtr& product, const std::string& id, const std::string& version, bool usable = true) {
    auto r = std::make_shared<Release>(product, id, "Name " + version, "code-" + version, version, "0");
    r->state = Release::ACTUAL;
    r->updateMode = Release::INSTALL;
    // Opsys describes the running host, so the build suits whatever system runs the test.
    const Opsys os;
    if (usable)
      r->addBuild(std::make_shared<Build>(r, os.name(), os.vendor(), os.version(), os.arch(), "", os.environment(),
                                          id + ".xml", "false"));
    manager.addRelease(r);
    return r;
  }
  BuildManager manager;
};

TEST_F(Consent, ReleasesAnswer) {
  auto korvu = std::make_shared<Product>("korvu", "Korvu Panel", false);
  korvu->productSite = "https://korvu.example.com/";
  auto extras = std::make_shared<Product>("extras", "Extras", false);
  Catalogue c;
  // The installed release is up to date at version 1.0, which gives it the currently installed
  // tag, a count of 2 missing components and uninstall support.
  ReleasePtr installed = c.add(korvu, "korvu-1.0", "1.0");
  installed->installedVersion = "1.0";
  installed->updateMode = Release::UP2DATE;
  installed->notInstalledComponents = {"docs", "mail"};
  installed->builds.front()->uninstallSupport = true;
  ReleasePtr next = c.add(korvu, "korvu-1.1", "1.1");
  next->updateMode = Release::UPGRADE;
  next->installedVersion = "1.0";
  next->selected = true;
  next->detailsUrl = "https://korvu.example.com/1.1";
  // HIDE_WEB together with HIDE_INANYCASE keeps the release listed but drops its display tag, as
  // the expected korvu-1.1 element shows.
  next->hideTags = Release::HIDE_WEB | Release::HIDE_INANYCASE;  // listed, without its tier
  // Releases without a build are left out of the list.
  c.add(korvu, "korvu-2.0", "2.0", false);
  c.add(extras, "extras-1", "1", false);
  ReleasePtr deprecated = c.add(extras, "extras-2", "2");
  // A deprecated build is left out as well, which leaves extras with an empty release list.
  deprecated->builds.front()->deprecated = true;

  ComponentManager components;
  InstallationType typical;
  typical.name = "Typical";
  typical.description = "What most servers need";
  // Both types belong to korvu-1.1's build and are listed under that release only, in the order
  // added.
  components.instTypes.add(*next->builds.front(), typical);
  InstallationType full;
  full.name = "Full";
  full.description = "Everything & more";
  components.instTypes.add(*next->builds.front(), full);

  BackendProtocol p;
  p.reset();
  p.sendReleases(&c.manager, &components);
  const std::string xml = wellFormed(printed(p));
  // With consent still undecided, the product list asks for feedback.
  EXPECT_EQ(xpath(xml, "string(/kitwright/products/@customer_feedback_required)"), "true");
  EXPECT_EQ(xpath(xml, "count(//product)"), "2");
  // current_version comes from the installed release, and the product is marked selected, as
  // korvu-1.1 is.
  EXPECT_NE(xml.find("<product name=\"Korvu Panel\" id=\"korvu\" current_version=\"1.0\" selected=\"true\">"
                     "<product_site src=\"https://korvu.example.com/\" /><releases>"
                     "<release id=\"korvu-1.0\" version=\"1.0\" name=\"Name 1.0\" codename=\"code-1.0\" "
                     "display_tag=\"currently installed\" action=\"up2date\" num_of_not_installed_components=\"2\" "
                     "uninstall_support=\"true\" />"
                     "<release id=\"korvu-1.1\" version=\"1.1\" name=\"Name 1.1\" codename=\"code-1.1\" "
                     "selected=\"true\" action=\"upgrade\" "
                     "details_url=\"https://korvu.example.com/1.1\"><installation_types>"
                     "<type name=\"Typical\" description=\"What most servers need\" />"
                     "<type name=\"Full\" description=\"Everything &amp; more\" /></installation_types></release>"
                     "</releases></product>"),
            std::string::npos)
      << xml;
  // No usable release: the product stays, with an empty list.
  EXPECT_NE(xml.find("<product name=\"Extras\" id=\"extras\"><releases /></product>"), std::string::npos) << xml;

  // Without a component manager no types; once consent is given no question.
  Feedback::set_enabled(true);
  p.reset();
  p.sendReleases(&c.manager, nullptr);
  const std::string plain = wellFormed(printed(p));
  EXPECT_EQ(xpath(plain, "count(//installation_types)"), "0");
  // Once consent is enabled, the request for feedback disappears.
  EXPECT_EQ(xpath(plain, "count(/kitwright/products/@customer_feedback_required)"), "0");
}

TEST_F(Consent, ReleaseSelection) {
  BackendProtocol p;
  p.reset();
  {
    Request r(fixture("product_selection.xml"));
    // Returns one entry per product in request order; the customer's answer in the fixture leaves
    // the stored state REFUSED.
    const std::vector<ReleaseSelection> s = p.parseReleasesSelection(r.root);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].productId + " " + s[0].releaseId + " " + s[0].installationType, "korvu korvu-1.1 Typical");
    EXPECT_TRUE(s[0].customize);
    EXPECT_EQ(s[1].installationType, "");
    EXPECT_FALSE(s[1].customize);
    EXPECT_FALSE(s[2].customize);
    EXPECT_EQ(Feedback::get_state(), Feedback::REFUSED);
  }
  // The consent is stored before a later product fails.
  ::unlink(Feedback::disabledPath().c_str());
  // Deleting the stored file returns the state to undecided, so REFUSED lives in that file.
  ASSERT_EQ(Feedback::get_state(), Feedback::UNDECIDED);
  {
    Request r(fixture("product_selection_bad_customize.xml"));
    try {
      p.parseReleasesSelection(r.root);
      ADD_FAILURE();
    } catch (const xmlbind::err& e) {
      EXPECT_EQ(e.text,
                "There is incorrect boolean attribute 'customize' in element product (row:6 col:5). Must be 'true' "
                "or 'false'.");
    }
    // The consent is stored even though a later product has an invalid customize value at row 6.
    EXPECT_EQ(Feedback::get_state(), Feedback::REFUSED);
  }
  // A consent value that is not a boolean, or a request with no products element, raises
  // xmlbind::err.
  for (const char* bad : {"<products customer_feedback_enabled=\"maybe\"><product id=\"a\"/></products>", ""}) {
    Request r(std::string("<request><command value=\"product_selection\"/>") + bad + "</request>");
    EXPECT_THROW(p.parseReleasesSelection(r.root), xmlbind::err) << bad;
  }
}

TEST(Preferences, AnswerNeverCarriesThePassword) {
  const std::string korvu = BackendProtocol::defaultSource();
  Downloader::Proxy none;
  // An empty host prints as use false, with no host, port or auth.
  none.host = "";
  Downloader::Proxy withAuth;
  withAuth.host = "proxy.example.net";
  withAuth.port = 8080;
  withAuth.user = "fetcher";
  withAuth.password = "s3cret";
  Downloader::Proxy noPassword = withAuth;
  noPassword.password = "";
  Downloader::Proxy noUser = withAuth;
  noUser.user = "";
  const struct {
    std::string source;
    bool locked;
    Downloader::Proxy proxy;
    std::string expected;
  } rows[] = {
      {korvu, false, none,
       "<preferences><source type=\"korvu\"><target path=\"/dl\" /></source><proxy use=\"false\" /></preferences>"},
      {"/srv/catalogue/", true, withAuth,
       "<preferences><source type=\"local\" locked=\"true\"><source path=\"/srv/catalogue/\" />"
       "<target path=\"/dl\" /></source><proxy use=\"true\" host=\"proxy.example.net\" port=\"8080\">"
       "<auth user=\"fetcher\" has_password=\"true\" /></proxy></preferences>"},
      {"http://mirror.example.net/", false, noPassword,
       "<preferences><source type=\"mirror\"><mirror src=\"http://mirror.example.net/\" /><target path=\"/dl\" />"
       "</source><proxy use=\"true\" host=\"proxy.example.net\" port=\"8080\"><auth user=\"fetcher\" /></proxy>"
       "</preferences>"},
      {"relative/dir", false, noUser,
       "<preferences><source type=\"mirror\"><mirror src=\"relative/dir\" /><target path=\"/dl\" /></source>"
       "<proxy use=\"true\" host=\"proxy.example.net\" port=\"8080\" /></preferences>"},
  };
  // The default source prints as type korvu, an absolute path as local with a source child, and
  // any other text, URL or relative path, as mirror; auth appears only with a user, and
  // has_password only when a password is set.
  BackendProtocol p;
  for (const auto& row : rows) {
    p.reset();
    p.sendPreferences(row.source, row.locked, "/dl", row.proxy);
    const std::string xml = wellFormed(printed(p));
    EXPECT_NE(xml.find(row.expected), std::string::npos) << xml;
    // The password text never appears in any of the answers.
    EXPECT_EQ(xml.find("s3cret"), std::string::npos);
  }
}

// A baseline record; each parse starts from a fresh copy, so any field still holding an old value
// is one the parser kept.
PreferencesRecord current() {
  PreferencesRecord r;
  r.source = "/old/source";
  r.target = "/old/target";
  r.proxyHost = "old.example.net";
  r.proxyPort = 3128;
  r.proxyUser = "olduser";
  r.proxyPassword = "oldpass";
  r.portsUse = "default";
  return r;
}

TEST(Preferences, Parser) {
  BackendProtocol p;
  {
    p.reset();
    Request r(fixture("set_preferences.xml"));
    PreferencesRecord rec = current();
    // A valid request returns true, fills every field and leaves the answer as a bare ok.
    EXPECT_TRUE(p.parsePreferences(rec, r.root.element.child("preferences")));
    EXPECT_EQ(rec.source, "http://mirror.example.net/korvu/");
    EXPECT_EQ(rec.target, "/var/cache/korvu-downloads");
    EXPECT_EQ(rec.proxyHost + ":" + std::to_string(rec.proxyPort), "proxy.example.net:8080");
    EXPECT_EQ(rec.proxyUser + "/" + rec.proxyPassword, "fetcher/s3cret");
    EXPECT_EQ(rec.portsTarball, "http://mirror.example.net/ports.tgz");
    EXPECT_EQ(rec.cvsupFrom, "cvsup.example.net");
    EXPECT_EQ(rec.masterSiteOverride, "http://sites.example.net/");
    EXPECT_EQ(rec.portsTarget, "/usr/ports");
    EXPECT_EQ(printed(p), "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?><kitwright status=\"ok\" />");
  }
  {
    // Errors are collected and the request comes back with them, without the password.
    p.reset();
    Request r(fixture("set_preferences_errors.xml"));
    PreferencesRecord rec = current();
    // The parse returns false, but the sections are applied one by one: the bad source keeps its
    // old value while target and password still take the request's values.
    EXPECT_FALSE(p.parsePreferences(rec, r.root.element.child("preferences")));
    EXPECT_EQ(rec.source, "/old/source");
    EXPECT_EQ(rec.target, "/var/cache/other");
    EXPECT_EQ(rec.proxyPassword, "typed-in-secret");
    const std::string xml = wellFormed(printed(p));
    // Each failing section gets its own error element under status bad_values.
    EXPECT_EQ(xpath(xml, "string(/kitwright/@status)"), "bad_values");
    EXPECT_EQ(xpath(xml, "string(/kitwright/preferences/source/error)"), "Invalid source type: ftp");
    EXPECT_EQ(xpath(xml, "string(/kitwright/preferences/ports/error)"),
              "XML error: There is no child element 'master_site_override' in tag 'ports'");
    EXPECT_EQ(xpath(xml, "string(/kitwright/preferences/proxy/auth/@user)"), "fetcher");
    EXPECT_EQ(xml.find("typed-in-secret"), std::string::npos) << xml;
  }
  // In these rows a proxy with use false keeps all the old proxy values even when host and port
  // are sent, and auth with use false keeps the old user and password while host and port are
  // taken.
  const struct {
    const char* preferences;
    const char* sourceError;  // "" none
    const char* proxy;        // host:port user/password after parsing
  } rows[] = {
      {"<preferences><source type=\"korvu\"><target path=\"/t\"/></source><proxy use=\"false\" host=\"h\" "
       "port=\"1\"><auth use=\"true\" user=\"u\" password=\"p\"/></proxy></preferences>",
       "", "old.example.net:3128 olduser/oldpass"},
      {"<preferences><source type=\"\"><target path=\"/t\"/></source></preferences>", "Attribute 'type' is empty",
       "old.example.net:3128 olduser/oldpass"},
      {"<preferences><source type=\"local\"><target path=\"/t\"/></source></preferences>",
       "XML error: There is no child element 'source' in tag 'source'", "old.example.net:3128 olduser/oldpass"},
      // A page that shows no password sends none: the stored one stays.
      {"<preferences><proxy use=\"true\" host=\"h\" port=\"81\"><auth use=\"true\" user=\"u\"/></proxy>"
       "</preferences>",
       "", "h:81 u/oldpass"},
      {"<preferences><proxy use=\"true\" host=\"h\" port=\"82\"><auth use=\"false\" user=\"u\" password=\"p\"/>"
       "</proxy></preferences>",
       "", "h:82 olduser/oldpass"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.preferences);
    p.reset();
    Request r(row.preferences);
    PreferencesRecord rec = current();
    // The parse returns true exactly when the row expects no source error.
    EXPECT_EQ(p.parsePreferences(rec, r.root.element), std::string(row.sourceError).empty());
    EXPECT_EQ(xpath(printed(p), "string(//source/error)"), row.sourceError);
    EXPECT_EQ(rec.proxyHost + ":" + std::to_string(rec.proxyPort) + " " + rec.proxyUser + "/" + rec.proxyPassword,
              row.proxy);
  }
  p.reset();
  Request badPort("<preferences><proxy use=\"true\" host=\"h\" port=\"80x\"/></preferences>");
  PreferencesRecord rec = current();
  // A port that is not a number raises an error instead of being collected into the answer.
  EXPECT_THROW(p.parsePreferences(rec, badPort.root.element), error);
}

TEST(Locale, Request) {
  BackendProtocol p;
  Request with("<request><command value=\"set_locale\"/><locale name=\"de_DE\"/></request>");
  // parseLocale returns the name attribute of the locale element.
  EXPECT_EQ(p.parseLocale(with.root), "de_DE");
  Request without("<request><command value=\"set_locale\"/></request>");
  p.reset();
  try {
    p.parseLocale(without.root);
    ADD_FAILURE();
  } catch (const error& e) {
    // The missing locale element raises an error whose text, sent back through sendError, becomes
    // the answer's message with class internal.
    p.sendError(e);
  }
  const std::string xml = printed(p);
  EXPECT_EQ(xpath(xml, "string(/kitwright/@error_message)"),
            "Invalid 'set_locale' request: not found child element locale in element request");
  EXPECT_EQ(xpath(xml, "string(/kitwright/@error_class)"), "internal");
}

}  // namespace
