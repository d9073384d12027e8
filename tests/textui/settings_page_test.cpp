// The component settings page on string streams over settings read from
// build-description XML: the page's states and keys, each kind of question,
// the validation loop, redoing a component, and an enumeration without choices.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "components/ParamManager.h"
#include "components/SettingsFixture.h"
#include "packages/Repository.h"
#include "foundation/MessageFormat.h"
#include "messages/Messages.h"
#include "support/TestSupport.h"
#include "textui/ConsoleSupport.h"
#include "textui/DlgOptions.h"
#include "textui/TextDlgMaker.h"

namespace {

using textui_test::Console;
using textui_test::header;

// Expectations use the message catalogue's texts, so they follow its wording.
std::string msg(const char* key) { return Messages::getMessage(key); }

class SettingsPage : public ::testing::Test {
 protected:
  // The page's settings file goes into the temporary home, not a real one.
  SettingsPage() { params.settingsFile = home.file("options.ini"); }
  // The XML is wrapped in an <s> root so that several sibling settings parse as one document; the
  // settings then go to params under the new component.
  KwComponent* component(const std::string& name, const std::string& xml) {
    KwComponent* c = maker.make("korvu", name);
    TiXmlDocument doc;
    doc.Parse(("<s>" + xml + "</s>").c_str());
    EXPECT_FALSE(doc.Error()) << xml;
    params.createFromNode(c, xmlbind::Element(doc.RootElement()));
    return c;
  }
  // Visits every parameter the manager reaches, including a setting nested inside an enumeration's
  // choice such as bsub, and keeps the last one with the id; it returns an empty pointer when none
  // matches.
  ParamPtr byId(const std::string& id) {
    struct Finder : ParamManager::Visitor {
      void visit(const ParamPtr& p) override {
        if (p->getId() == id) found = p;
      }
      std::string id;
      ParamPtr found;
    } f;
    f.id = id;
    params.accept(f);
    return f.found;
  }
  // Each call builds a new page from params, so whatever carries over between runs lives in
  // params. The hidden lines feed hidden input such as passwords.
  DialogResult run(const std::string& input, std::deque<std::string> hidden = {}) {
    std::unique_ptr<Dialog> page(TextDlgMaker().makeOptions(params, repository));
    Console console(input, std::move(hidden));
    const DialogResult r = page->run();
    out = console.output();
    rest = console.rest();
    return r;
  }
  bool shows(const std::string& text) const { return out.find(text) != std::string::npos; }
  // Resumes one character after each match, so overlapping matches count too.
  size_t count(const std::string& text) const {
    size_t n = 0;
    for (size_t p = out.find(text); p != std::string::npos; p = out.find(text, p + 1)) ++n;
    return n;
  }

  test_support::TempDir home;
  Repository repository;
  ComponentMaker maker;
  ParamManager params;
  std::string out, rest;
};

// A string setting whose name, description and error text are all derived from its id, e.g. "a
// name" and "a is wrong".
std::string str(const std::string& id) {
  return "<setting id='" + id + "' type='string'><name>" + id + " name</name><description>" + id +
         " description</description><error-message>" + id + " is wrong</error-message></setting>";
}

TEST_F(SettingsPage, PartlyDefined) {
  component("one", str("a"));
  component("two", str("b"));
  component("three", str("c"));
  byId("a")->setValue("set");
  // Two of the three components lack a value, hence body1 with "3" and body2 with 2; "u" is
  // offered since some are undefined.
  EXPECT_EQ(run("b\n"), DIALOG_BACK);
  EXPECT_EQ(out, header(msg("options_page_hdr")) + "3" + msg("options_page_body1") +
                     (formatMessage("options_page_body2") % 2).str() + "\n" + msg("wizard_legend_header") + "\n" +
                     msg("wizard_legend_f_forward_specify_params") + "\n" +
                     msg("wizard_legend_u_specify_undefined_params") + "\n" + msg("wizard_legend_b_back") + "\n" +
                     msg("wizard_legend_q_quit") + "\n\n" + msg("wizard_prompt_action") + " [F/u/b/q]: ");
  // 'U' asks only what has no value: the set component gets no header.
  EXPECT_EQ(run("u\nbv\n\ncv\n\n"), DIALOG_FORWARD);
  // The input gives "bv", an empty line for F after two, then "cv" and F after three; one already
  // has a value, so numbering starts at two as "1)".
  EXPECT_FALSE(shows("one text"));
  EXPECT_TRUE(shows("\n\n1) Component: two text\n\nb description\nb name: "));
  EXPECT_TRUE(shows("\n\n2) Component: three text\n\n"));
  EXPECT_EQ(byId("b")->getValue(), "bv");
  EXPECT_EQ(byId("c")->getValue(), "cv");
  EXPECT_EQ(rest, "");
}

TEST_F(SettingsPage, AllAndNoneDefined) {
  component("one", str("a"));
  component("two", str("b"));
  byId("a")->setValue("x");
  byId("b")->setValue("y");
  // Every value is set, so F goes forward without a question, and "r" is offered instead of "u".
  EXPECT_EQ(run("f\n"), DIALOG_FORWARD);  // at once, no questions
  EXPECT_TRUE(shows("[F/r/b/q]: "));
  EXPECT_FALSE(shows("Component:"));
  // Input: "x2" for a, F, an empty answer keeping y for b, F.
  EXPECT_EQ(run("r\nx2\n\n\n\n"), DIALOG_FORWARD);  // everything again, values as defaults
  EXPECT_TRUE(shows("a name [x]: "));
  EXPECT_TRUE(shows("b name [y]: "));
  EXPECT_EQ(byId("a")->getValue(), "x2");
  EXPECT_EQ(byId("b")->getValue(), "y");
  EXPECT_EQ(rest, "");
}

TEST_F(SettingsPage, NoneDefinedRefusesRAndU) {
  component("one", str("a"));
  const std::string retry = msg("wizard_prompt_action_retry") + " [F/b/q]: ";
  // Nothing is defined yet, so "r" and "u" both get the retry prompt.
  EXPECT_EQ(run("r\nu\nq\n"), DIALOG_QUIT);
  EXPECT_TRUE(shows(msg("options_page_body3")));
  EXPECT_TRUE(shows(" [F/b/q]: " + retry + retry));
}

TEST_F(SettingsPage, EachKindOfQuestion) {
  component("one",
            "<setting id='e' type='enum' default-value='b'><name>Engine</name><description>Pick one</description>"
            "<choice id='a'><name>Alpha</name></choice><choice id='b'><name>Beta</name>"
            "<setting id='bsub' type='string'><name>Sub</name><description>Beta detail</description></setting>"
            "</choice></setting>"
            "<setting id='flag' type='boolean' default-value='true'><name>Flag</name><description>On?</description>"
            "</setting>"
            "<setting id='note' type='static-text' default-value='read me'><name>Note</name>"
            "<description>Static</description></setting>"
            "<setting id='secret' type='hidden' default-value='hid'><name>Hidden</name></setting>"
            "<setting id='nochoice' type='enum'><name>Empty</name><description>No choices</description></setting>"
            "<setting id='pw' type='password' min-length='8'><name>Password</name><description>Pass</description>"
            "<error-message>Bad password</error-message></setting>");
  // Enumeration: "3" re-asks, Enter takes the marked "b" and walks into its
  // branch; the boolean shows "yes"; the password is refused once.
  EXPECT_EQ(run("f\n3\n\nsub\n\n\n", {"short", "short", "longenough", "longenough"}), DIALOG_FORWARD);
  // Input: "3" is out of range 1-2 and is asked again; Enter takes the marked Beta, "sub" answers
  // its branch, Enter keeps the flag's "yes", and Enter is F. The hidden lines give the password
  // and its retype twice, with "short" below min-length 8.
  EXPECT_TRUE(shows("Pick one\n 1. ( ) Alpha\n 2. (*) Beta\n" + msg("wizard_prompt_number") + " [1-2]: " +
                    msg("wizard_prompt_number_retry") + " [1-2]: \n"));
  EXPECT_TRUE(shows("\nBeta detail\nSub: "));
  EXPECT_TRUE(shows("On?\nFlag [yes]: \n"));
  EXPECT_TRUE(shows("Static\nNote: read me\n\n"));
  EXPECT_FALSE(shows("Hidden"));
  EXPECT_TRUE(shows("No choices\n"));
  EXPECT_TRUE(shows("Pass\nPassword: " + msg("retype_password") + "Bad password - " +
                    (formatMessage("param_password_too_short") % 8).str() + "\nPassword: "));
  EXPECT_EQ(byId("e")->getValue(), "b");
  EXPECT_EQ(byId("bsub")->getValue(), "sub");
  EXPECT_EQ(byId("flag")->getValue(), "true");
  EXPECT_EQ(byId("note")->getValue(), "read me");
  EXPECT_EQ(byId("secret")->getValue(), "hid");
  // An enumeration without choices prints its description but gets no value of its own.
  EXPECT_FALSE(byId("nochoice")->isOwnSet());
  EXPECT_EQ(byId("pw")->getValue(), "longenough");
  EXPECT_EQ(rest, "");
  // "1" chooses the first value; the hidden setting prints nothing, not even a line end.
  EXPECT_EQ(run("f\n1\n\n\n", {""}), DIALOG_FORWARD);
  // A single empty hidden line keeps the stored password, shown masked as the default, and asks
  // for no retype.
  EXPECT_EQ(byId("e")->getValue(), "a");
  EXPECT_TRUE(shows("Password [**********]: "));
  EXPECT_TRUE(shows("Static\nNote: read me\n\nNo choices\n"));
}

TEST_F(SettingsPage, RefusedValueAskedAgainWithTheSameDefault) {
  component("one",
            "<setting id='n' type='integer' default-value='7'><name>n name</name><description>n description"
            "</description><error-message>n is wrong</error-message></setting>");
  // "abc" is refused for an integer and asked again with the same default 7; "12" is taken, then
  // Enter for F.
  EXPECT_EQ(run("f\nabc\n12\n\n"), DIALOG_FORWARD);
  EXPECT_TRUE(shows("n name [7]: n is wrong\nn name [7]: \n"));
  EXPECT_EQ(byId("n")->getValue(), "12");
}

TEST_F(SettingsPage, RedoTheComponentJustFinished) {
  component("one", str("a"));
  component("two", str("b") + str("b2"));
  component("three", str("c"));
  // One: "1", F.  Two: "2", "3", then R: two is asked again as "1)".
  EXPECT_EQ(run("f\n1\n\n2\n3\nr\n22\n33\n\n4\n\n"), DIALOG_FORWARD);
  // Input: one "1", F; two "2", "3", then "r" asks two again as "1)" with "22" and "33", F; three
  // "4", F.
  EXPECT_EQ(count("1) Component: one text"), 1u);
  EXPECT_EQ(count("2) Component: two text"), 1u);
  EXPECT_EQ(count("1) Component: two text"), 1u);
  EXPECT_EQ(count("2) Component: three text"), 1u);
  // After a component is finished, the page offers only F or redoing that component.
  EXPECT_TRUE(shows((formatMessage("options_page_body5") % "two text").str() + "\n" + msg("wizard_legend_header") +
                    "\n" + msg("wizard_legend_f_forward") + "\n" + msg("wizard_legend_r_redefine_params_one") +
                    "\n\n" + msg("wizard_prompt_action") + " [F/r]: "));
  // The redo offers the values just entered as defaults.
  EXPECT_TRUE(shows("b name [2]: "));
  EXPECT_EQ(byId("a")->getValue(), "1");
  EXPECT_EQ(byId("b")->getValue(), "22");
  EXPECT_EQ(byId("b2")->getValue(), "33");
  EXPECT_EQ(byId("c")->getValue(), "4");
  EXPECT_EQ(rest, "");
}

}  // namespace
