// The component settings answer (values, refused values, booleans and
// enumerations with their branches, groups, secrets) and the settings parser.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AnswerSupport.h"
#include "components/ParamManager.h"
#include "components/SettingsFixture.h"
#include "driver/Options.h"
#include "webui/BackendProtocol.h"

using answer_test::fixture;
using answer_test::printed;
using answer_test::Request;
using answer_test::wellFormed;
using answer_test::xpath;

namespace {

class Settings : public ::testing::Test {
 protected:
  Settings() {
    manager.settingsFile = home / ".kitwright/options.ini";
    Options::get().componentOptions.clear();
    // The web component gets one of each kind: an integer with name, description and error
    // message, a password with a minimum length, a secure string, a boolean with a nested setting
    // and one without, an enumeration whose choice a holds a setting and b none, an enumeration
    // with no choices, and two groups.
    add(web,
        "<s><setting id='port' type='integer'><name>Port</name><description>Listen port</description>"
        "<error-message>Bad port</error-message></setting>"
        "<setting id='admin_password' type='password' min-length='8'><error-message>Weak</error-message></setting>"
        "<setting id='token' type='string' behaviour='secure'/>"
        "<setting id='tls' type='boolean'><setting id='cert' type='path' exists='false'/></setting>"
        "<setting id='plain' type='boolean'/>"
        "<setting id='mode' type='enum'><choice id='a'><name>Alpha</name><setting id='alpha_dir' type='string'/>"
        "</choice><choice id='b'><name>Beta</name></choice></setting>"
        "<setting id='nothing' type='enum'/>"
        "<group><description>First group</description><setting id='g1' type='string'/></group>"
        "<group><description>Second group</description><setting id='g2' type='string' default-value='two'/></group>"
        "</s>");
    // The installed db and the not-requested mail component each get one setting;
    // TreeOfOneComponent expects neither to appear in the answer, so only web is rendered.
    add(installed, "<s><setting id='db_host' type='host-name'/></s>");
    add(notRequested, "<s><setting id='relay' type='host-name'/></s>");
  }
  // Parses the XML with TinyXML and hands its root element to createFromNode, which builds the
  // settings of component c inside the shared manager.
  void add(KwComponent* c, const std::string& xml) {
    TiXmlDocument doc;
    doc.Parse(xml.c_str());
    manager.createFromNode(c, xmlbind::Element(doc.RootElement()));
  }
  // Visits every parameter in the manager and keeps the last one whose id matches; an unknown id
  // yields an empty ParamPtr.
  ParamPtr byId(const std::string& id) {
    struct Finder : ParamManager::Visitor {
      void visit(const ParamPtr& p) override {
        if (p->getId() == id) found = p;
      }
      std::string id;
      ParamPtr found;
    } f;
    f.id = id;
    manager.accept(f);
    return f.found;
  }
  // Resets the protocol before each rendering so answers do not accumulate; calling it again after
  // setValue shows the changed state.
  std::string answer() {
    protocol.reset();
    protocol.sendComponentParams(&manager);
    return wellFormed(printed(protocol));
  }

  test_support::TempDir home;
  // Declared before the three component pointers because members are initialised in declaration
  // order and those pointers come from maker.
  ComponentMaker maker;
  KwComponent* web = maker.make("korvu", "web");
  KwComponent* installed = maker.make("korvu", "db", KwComponent::INSTALLED);
  KwComponent* notRequested = maker.make("korvu", "mail", KwComponent::NOT_INSTALLED, false);
  ParamManager manager;
  BackendProtocol protocol;
};

// The web component's settings element, which every structural XPath check below starts from.
const std::string kSettings = "/kitwright/products/product[@id=\"korvu\"]/components/component[@id=\"web\"]/settings";

TEST_F(Settings, TreeOfOneComponent) {
  const std::string xml = answer();
  EXPECT_EQ(xpath(xml, "string(/kitwright/@status)"), "ok");
  EXPECT_EQ(xpath(xml, "count(//component)"), "1") << "installed and not requested components send nothing";
  EXPECT_NE(xml.find("<product id=\"korvu\" name=\"korvu\"><components><component id=\"web\" description=\"web text\">"
                     "<settings><setting id=\"port\" type=\"integer\" value=\"\"><name>Port</name>"
                     "<description>Listen port</description><error-message>Bad port</error-message></setting>"),
            std::string::npos)
      << xml;
  // Booleans always carry one "settings"; an unset one every branch.
  EXPECT_EQ(xpath(xml, "count(" + kSettings + "/setting[@type=\"boolean\"]/settings)"), "2");
  // tls is unset, so its single branch is sent with cert inside; plain also gets a settings
  // element, but it is empty.
  EXPECT_EQ(xpath(xml, "string(" + kSettings + "/setting[@id=\"tls\"]/settings/setting/@id)"), "cert");
  EXPECT_EQ(xpath(xml, "count(" + kSettings + "/setting[@id=\"plain\"]/settings/*)"), "0");
  // Enumerations: "default" only with choices; an unset one enters every choice.
  EXPECT_NE(xml.find("<setting id=\"mode\" type=\"enum\" value=\"\" default=\"\"><name /><description />"
                     "<error-message /><choice id=\"a\"><name>Alpha</name><settings>"
                     "<setting id=\"alpha_dir\""),
            std::string::npos)
      << xml;
  EXPECT_EQ(xpath(xml, "count(" + kSettings + "/setting[@id=\"mode\"]/choice[@id=\"b\"]/settings)"), "0")
      << "a choice without settings has no branch";
  // An enumeration without choices gets no default attribute, unlike mode, which gets an empty one
  // while unset.
  EXPECT_EQ(xpath(xml, "count(" + kSettings + "/setting[@id=\"nothing\"]/@default)"), "0");
  // Sibling groups keep their own settings.
  EXPECT_EQ(xpath(xml, "count(" + kSettings + "/group)"), "2");
  EXPECT_EQ(xpath(xml, "string(" + kSettings + "/group[1]/description)"), "First group");
  EXPECT_EQ(xpath(xml, "string(" + kSettings + "/group[1]/setting/@id)"), "g1");
  EXPECT_EQ(xpath(xml, "string(" + kSettings + "/group[2]/setting/@id)"), "g2");
  // g2 was never set, yet its default-value "two" appears as its value.
  EXPECT_EQ(xpath(xml, "string(" + kSettings + "/group[2]/setting/@value)"), "two");

  // Set values: only the branch of the value.
  ASSERT_TRUE(byId("tls")->setValue("false"));
  ASSERT_TRUE(byId("mode")->setValue("a"));
  ASSERT_TRUE(byId("port")->setValue("8443"));
  const std::string set = answer();
  EXPECT_EQ(xpath(set, "count(" + kSettings + "/setting[@id=\"tls\"]/settings)"), "1");
  EXPECT_EQ(xpath(set, "count(" + kSettings + "/setting[@id=\"tls\"]/settings/*)"), "0");
  EXPECT_EQ(xpath(set, "count(" + kSettings + "/setting[@id=\"mode\"]/choice/settings)"), "1");
  EXPECT_EQ(xpath(set, "string(" + kSettings + "/setting[@id=\"mode\"]/choice[@id=\"a\"]/settings/setting/@id)"),
            "alpha_dir");
  EXPECT_EQ(xpath(set, "string(" + kSettings + "/setting[@id=\"mode\"]/@default)"), "a");
  EXPECT_EQ(xpath(set, "string(" + kSettings + "/setting[@id=\"port\"]/@value)"), "8443");

  // A null manager is refused with an error rather than rendered as an empty tree.
  EXPECT_THROW(protocol.sendComponentParams(nullptr), error);
}

TEST_F(Settings, RefusedValuesAndSecrets) {
  // "12a" is refused for an integer, yet the answer still echoes it as the value, marks the whole
  // answer bad_values and adds an error element after name, description and error-message.
  EXPECT_FALSE(byId("port")->setValue("12a"));
  ASSERT_TRUE(byId("token")->setValue("tok-123456"));
  const std::string first = answer();
  EXPECT_EQ(xpath(first, "string(/kitwright/@status)"), "bad_values");
  EXPECT_EQ(xpath(first, "string(" + kSettings + "/setting[@id=\"port\"]/@value)"), "12a");
  EXPECT_EQ(xpath(first, "string(" + kSettings + "/setting[@id=\"port\"]/error)"), "Bad port");
  EXPECT_EQ(xpath(first, "name(" + kSettings + "/setting[@id=\"port\"]/*[4])"), "error");
  // A secret's value never leaves; the page learns that there is one.
  EXPECT_NE(first.find("<setting id=\"token\" type=\"string\" value=\"\" is_set=\"true\">"), std::string::npos)
      << first;
  // The password is still unset here, so it shows an empty value and no is_set attribute.
  EXPECT_NE(first.find("<setting id=\"admin_password\" type=\"password\" value=\"\">"), std::string::npos) << first;

  ASSERT_TRUE(byId("port")->setValue("8443"));
  ASSERT_TRUE(byId("admin_password")->setValue("correct horse"));
  const std::string second = answer();
  EXPECT_EQ(xpath(second, "string(/kitwright/@status)"), "ok");
  EXPECT_NE(second.find("<setting id=\"admin_password\" type=\"password\" value=\"\" is_set=\"true\">"),
            std::string::npos);
  // "Xq7z" has four characters, below min-length 8, so it is refused; the error then reads "Weak",
  // " - " and the parameter's own message, and the value stays blank.
  EXPECT_FALSE(byId("admin_password")->setValue("Xq7z"));
  const std::string third = answer();
  const ParamPtr pw = byId("admin_password");
  ASSERT_FALSE(pw->getErrorMessage().empty());
  EXPECT_EQ(xpath(third, "string(" + kSettings + "/setting[@id=\"admin_password\"]/error)"),
            "Weak - " + pw->getErrorMessage());
  EXPECT_EQ(xpath(third, "string(" + kSettings + "/setting[@id=\"admin_password\"]/@value)"), "");
  // No secret appears in any of the three answers, whether it was accepted or refused.
  for (const std::string& xml : {first, second, third}) {
    EXPECT_EQ(xml.find("correct horse"), std::string::npos);
    EXPECT_EQ(xml.find("tok-123456"), std::string::npos);
    EXPECT_EQ(xml.find("Xq7z"), std::string::npos);
  }
}

// The parser maps each product id to its setting ids and values: korvu keeps an empty value as "",
// and extras, with no settings, still gets an empty entry.
TEST(SettingsRequest, Parser) {
  BackendProtocol p;
  Request r(fixture("set_component_params.xml"));
  const BackendProtocol::settings_t s = p.parseComponentSettings(r.root);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s.at("korvu"), (std::map<std::string, std::string>{
                               {"port", "8443"}, {"admin_password", "second try"}, {"mode", "b"}, {"empty", ""}}));
  EXPECT_TRUE(s.at("extras").empty());
  // Each malformed request must throw an error whose text contains the paired marker; reaching
  // ADD_FAILURE means the parser accepted it.
  const std::pair<const char*, const char*> bad[] = {
      {"<request><command/></request>", "line 1100."},
      {"<request><products><product id=\"a\"/></products></request>", "line 1110."},
  };
  for (const auto& b : bad) {
    Request req(b.first);
    try {
      p.parseComponentSettings(req.root);
      ADD_FAILURE() << b.first;
    } catch (const error& e) {
      EXPECT_NE(e.text().find(b.second), std::string::npos) << e.text();
    }
  }
}

}  // namespace
