// The component settings page through kw-webpages and the fake back end: the
// fields, frames and scripts a settings answer gives (every back-end text
// escaped where it goes), the refusals, and the request a posted form makes.
// The page's scripts run in chromium (tests/web/settings.test.js).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/IsolatedMain.h"
#include "webserver/WebPagesHarness.h"

// Runs the component settings page tests in an isolated process against a fake back end. Each test
// logs in by secret, then sets the back end's reply to a command name with answer(). It fetches
// /cp.html under the session cookie and checks the page body or the recorded request by substring
// search. An answer must be set before the fetch that uses it, and a later answer() for the same
// command replaces it.
KW_ISOLATED_TEST_MAIN(test_support::Isolation::full());

namespace {

using namespace webpages;

// One product k with components extras, bare and none, plus a product-wide setting shared, and a
// second product e with nothing. It covers entity-escaped names and values, a password value,
// static text, a hidden value, an unknown type, field errors, a nested group, an enum whose choice
// carries its own settings, and an id with an apostrophe.
const char kAnswer[] =
    "<kitwright status=\"ok\"><products>"
    "<product id=\"k\" name=\"Korvu &lt;i&gt;\">"
    " <components>"
    "  <component id=\"extras\" description=\"Extras &amp; more\"><settings>"
    "   <setting id=\"greeting\" type=\"string\" value=\"a&quot;&lt;&amp;b&#10;c\"><name>Greeting &lt;b&gt;</name></setting>"
    "   <setting id=\"secret\" type=\"password\" value=\"hunter2\"><name>Password</name></setting>"
    "   <setting id=\"note\" type=\"static-text\" value=\"Read &lt;this&gt;\"/>"
    "   <setting id=\"token\" type=\"hidden\" value=\"t&quot;1\"/>"
    "   <setting id=\"odd\" type=\"colour\" value=\"red\"/>"
    "   <setting id=\"count\" type=\"integer\" value=\"x\"><name>Count</name><error>Must be a number</error></setting>"
    "   <setting id=\"blank\" type=\"url\" value=\"\"><name>Blank</name><error/></setting>"
    "   <setting id=\"web\" type=\"boolean\" value=\"false\"><name>Web</name><settings>"
    "     <setting id=\"port\" type=\"integer\" value=\"80\"/>"
    "     <group><description>g</description><setting id=\"host-name\" type=\"host-name\" value=\"h\"/></group>"
    "   </settings></setting>"
    "   <setting id=\"mode\" type=\"enum\" value=\"b\"><name>Mode</name>"
    "     <choice id=\"a\"><name>A &amp; a</name><settings><setting id=\"adir\" type=\"path\" value=\"/a\"/></settings></choice>"
    "     <choice id=\"b\"><name>B</name></choice>"
    "   </setting>"
    "   <setting id=\"it's\" type=\"boolean\" value=\"true\"><settings><setting id=\"q\" type=\"string\"/></settings></setting>"
    "  </settings></component>"
    "  <component id=\"bare\"><settings><setting id=\"x\" type=\"string\" value=\"1\"/></settings></component>"
    "  <component id=\"none\"/>"
    " </components>"
    " <settings><setting id=\"shared\" type=\"email\" value=\"a@b.c\"/></settings>"
    "</product>"
    "<product name=\"Empty\" id=\"e\"/>"
    "</products></kitwright>";

TEST(ComponentSettingsPage, FieldsFramesAndScripts) {
  NEED_NAMESPACE();
  Server s(true, kSecret);
  const std::string id = loginBySecret(s);
  s.answer("get_components_settings", kAnswer);
  const Http h = s.fetch("/cp.html", Server::cookie(id));
  ASSERT_EQ(h.code, 200);
  // In k_parameters the product-wide shared comes first, then each component's settings depth
  // first in document order. So the nested port and host-name follow web, and adir follows mode.
  // The static-text note is skipped, and e lists nothing, so e_parameters is empty.
  const std::vector<std::string> present = {
      "<h3>Korvu &lt;i&gt;</h3>",
      "<fieldset class=\"no-legend\">",
      "id=\"k_shared\" value=\"a@b.c\"",
      "<legend>Extras &amp; more</legend>",
      "<legend>bare</legend>",
      // A value with a quote, markup and a line feed comes back as it was.
      "<span class=\"field-name\">Greeting &lt;b&gt;</span><span class=\"field-value\"><input class=\"input-text\" "
      "type=\"text\" name=\"k_greeting\" id=\"k_greeting\" value=\"a&quot;&lt;&amp;b&#10;c\" />",
      "type=\"password\" name=\"k_secret\" id=\"k_secret\" value=\"\"",
      "<span class=\"param\">Read &lt;this&gt;</span>",
      "<input type=\"hidden\" name=\"k_token\" value=\"t&quot;1\" />",
      "<div class=\"label form-error\"><span class=\"field-name\">Count</span>",
      "<div class=\"form-error-description\">Must be a number</div>",
      "<div class=\"label form-error\"><span class=\"field-name\">Blank</span>",
      "<input class=\"chbox\" type=\"checkbox\" name=\"k_web\" id=\"k_web\" value=\"true\" onclick=\"handleClick_k_web(this)\" />",
      "id=\"k_port\"",
      "id=\"k_host-name\"",
      "document.getElementById('k_port');\n\tif (el) el.disabled = dstatus;",
      "document.getElementById('k_host-name');\n\tif (el) el.disabled = dstatus;",
      "\thandleClick_k_web(document.getElementById('k_web'));",
      "<select name=\"k_mode\" id=\"k_mode\" onclick=\"handleClick_k_mode()\" onchange=\"handleClick_k_mode()\">"
      "<option value=\"a\">A &amp; a</option><option value=\"b\" selected=\"true\">B</option></select>",
      "<div style=\"display: none\" id=\"k_mode_a\">",
      "id=\"k_adir\" value=\"/a\"",
      "\thandleClick_k_mode();",
      // An id with a quote: a safe function name, an escaped script string.
      "name=\"k_it&#39;s\" id=\"k_it&#39;s\" value=\"true\" checked=\"\" onclick=\"handleClick_k_it$27s(this)\"",
      "function handleClick_k_it$27s(ctl)",
      "\thandleClick_k_it$27s(document.getElementById('k_it\\x27s'));",
      "name=\"product_list\" id=\"product_list\" value=\"k e \"",
      // Product-wide settings first, then the components' in order; static text is not listed.
      "<input type=\"hidden\" name=\"k_parameters\" value=\"shared greeting secret token odd count blank web port "
      "host-name mode adir it&#39;s q x \" />",
      "<input type=\"hidden\" name=\"e_parameters\" value=\"\" />",
      "Some components selected for installation or upgrade require",
      "<span class=\"all-required\">All fields are required</span>",
  };
  // On a miss the whole body is printed after the fragment so the difference can be found.
  for (const std::string& p : present) EXPECT_NE(h.body.find(p), std::string::npos) << p << "\n" << h.body;
  // None of these may appear: the stored password, any unescaped markup from the answer, the
  // static-text id as a field or parameter, the unknown type's value, the hidden token's id, a
  // legend for the settings-less component, and the disabled Continue button that only a failed
  // answer draws.
  for (const char* p : {"hunter2", "<b>", "<i>", "<this>", "note ", "k_note", "value=\"red\"",
                        "id=\"k_token\"", "legend>none", "value=\"Continue\" disabled"})
    EXPECT_EQ(h.body.find(p), std::string::npos) << p;
}

TEST(ComponentSettingsPage, Refusals) {
  NEED_NAMESPACE();
  Server s(true, kSecret);
  const std::string id = loginBySecret(s);
  const struct {
    const char* name;
    const char* answer;
    int code;
    std::vector<std::string> present;
  } cases[] = {
      {"a product without name", "<kitwright status=\"ok\"><products><product id=\"k\"/></products></kitwright>", 500,
       {"Bad response from backend: product name is missing."}},
      {"the back end fails", "<kitwright status=\"error\" error_message=\"no &lt;components&gt;\"/>", 200,
       {"msg-error\">no &lt;components&gt;", "id=\"submitParams\" value=\"Continue\" disabled"}},
      {"an enum with a choice without id is left out",
       "<kitwright status=\"ok\"><products><product id=\"k\" name=\"K\"><components><component id=\"c\"><settings>"
       "<setting id=\"m\" type=\"enum\" value=\"a\"><choice id=\"a\"><name>A</name></choice><choice><name>B</name></choice>"
       "</setting></settings></component></components></product></products></kitwright>",
       200,
       {"name=\"k_parameters\" value=\"m \""}},
  };
  // One login serves every case. The answer is replaced before each fetch, so a fetch sees only
  // its own case's reply.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    s.answer("get_components_settings", c.answer);
    const Http h = s.fetch("/cp.html", Server::cookie(id));
    EXPECT_EQ(h.code, c.code);
    for (const std::string& p : c.present) EXPECT_NE(h.body.find(p), std::string::npos) << p << "\n" << h.body;
    // No case draws a select. Failed or malformed answers draw no fields, and the third case's
    // enum is dropped because one choice lacks an id, though m still appears in k_parameters.
    EXPECT_EQ(h.body.find("<select"), std::string::npos);
  }
}

TEST(ComponentSettingsPage, PostedValues) {
  NEED_NAMESPACE();
  Server s(true, kSecret);
  const std::string id = loginBySecret(s);
  s.answer("get_components_settings", kAnswer);
  // The form token is read from a page drawn under this session and is reused for every post
  // below. It is 36 characters, the session token's length.
  const std::string t = csrfToken(s.fetch("/cp.html", Server::cookie(id)).body);
  ASSERT_EQ(t.size(), 36u);
  s.answer("set_component_params", "<kitwright status=\"ok\"/>");
  // After an accepted set, the handler asks for the current page. A page id of installation is
  // expected to lead to the 303 redirect to /install_progress.html.
  s.answer("get_current_page", "<kitwright status=\"ok\"><page id=\"installation\"/></kitwright>");
  // Two products; an unsent field (an unchecked box) posts "", a value with markup survives.
  const Http ok = s.fetch("/cp.html", Server::cookie(id) +
                                          " --data 'product_list=k+e+&k_parameters=greeting+web+port+&e_parameters="
                                          "&k_greeting=a%22%3C%26b&k_port=8080&csrf_token=" + t + "'");
  // The form posts greeting as a%22%3C%26b, which decodes to a"<&b, and leaves web out as an
  // unchecked box would. In the sent XML greeting is escaped inside a single-quoted attribute, web
  // is sent as "", and e, with empty e_parameters, gets an empty settings element.
  EXPECT_EQ(ok.code, 303);
  EXPECT_EQ(ok.header("Location"), "/install_progress.html");
  const std::string sent = plain(s.recorded());
  EXPECT_NE(sent.find("<command value=\"set_component_params\" /><products><product id=\"k\"><settings>"
                      "<setting id=\"greeting\" value='a&quot;&lt;&amp;b' /><setting id=\"web\" value=\"\" />"
                      "<setting id=\"port\" value=\"8080\" /></settings></product>"
                      "<product id=\"e\"><settings /></product></products>"),
            std::string::npos)
      << sent;

  // Refused values: the page drawn from the answer with the warning and the field's text.
  s.answer("set_component_params",
           "<kitwright status=\"bad_values\"><products><product id=\"k\" name=\"K\"><components><component id=\"c\">"
           "<settings><setting id=\"port\" type=\"integer\" value=\"x\"><error>Must be a number</error></setting>"
           "</settings></component></components></product></products></kitwright>");
  // A bad_values reply draws the page from the back end's own tree with a warning. Its port
  // setting has no name element, so the field label falls back to the id "port", and the refused
  // value x is shown again.
  const Http bad = s.fetch("/cp.html", Server::cookie(id) + " --data 'product_list=k&k_parameters=port&k_port=x&csrf_token=" +
                                           t + "'");
  EXPECT_EQ(bad.code, 200);
  EXPECT_NE(bad.body.find("Some fields contain improper values."), std::string::npos);
  EXPECT_NE(bad.body.find("<div class=\"label form-error\"><span class=\"field-name\">port</span>"), std::string::npos);
  EXPECT_NE(bad.body.find("id=\"k_port\" value=\"x\""), std::string::npos);

  // A wrong form token sends nothing.
  const size_t before = s.recorded().size();
  // Remembering the recorded length first means only traffic from this post is searched, so the
  // earlier accepted set_component_params does not count.
  s.fetch("/cp.html", Server::cookie(id) + " --data 'product_list=k&k_parameters=port&csrf_token=bad'");
  EXPECT_EQ(s.recorded().find("set_component_params", before), std::string::npos);
}

}  // namespace
