// The component selection pages through kw-webpages and the fake back end:
// the command each mode sends and its page texts, the component tree as the
// script literal (escapes included), the dependency and old-patch boxes, a
// failed exchange, and the "component_selection" request each posted form
// makes.  The page's script runs in chromium (tests/web/components.test.js).

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "support/IsolatedMain.h"
#include "webserver/EmbeddedFiles.h"
#include "webserver/WebPagesHarness.h"

// The same isolated main as the other page tests.
KW_ISOLATED_TEST_MAIN(test_support::Isolation::full());

namespace {

using namespace webpages;

// The XML text of the last recorded request with that command (the record's
// JSON string undone); "" when none.
std::string lastRequest(const Server& s, const std::string& command) {
  // The record holds one JSON line per request. rfind picks the latest request with that command.
  const std::string all = s.recorded();
  // Searching for the whole opening, with the closing quote, keeps a command that merely starts
  // with the same name from matching.
  const size_t line = all.rfind("{\"command\":\"" + command + "\"");
  if (line == std::string::npos) return "";
  // Eight is the length of "text":", so the copy starts at the first character of the string.
  const size_t at = all.find("\"text\":\"", line) + 8;
  std::string out;
  // Escaped characters are consumed in pairs, so the first bare quote ends the string.
  for (size_t i = at; i < all.size() && all[i] != '"'; ++i) {
    if (all[i] == '\\' && i + 1 < all.size()) {
      const char c = all[++i];
      out += c == 'n' ? '\n' : c;
    } else {
      out += all[i];
    }
  }
  return out;
}

// Wraps product elements in a successful component-list answer.
std::string tree(const std::string& products) {
  return "<kitwright status=\"ok\"><products>" + products + "</products></kitwright>";
}

// Shared check: every present substring somewhere in the body, every absent substring nowhere,
// with the body printed on a present miss.
void expectAll(const std::string& body, const std::vector<std::string>& present, const std::vector<std::string>& absent) {
  for (const std::string& p : present) EXPECT_NE(body.find(p), std::string::npos) << p << "\n" << body;
  for (const std::string& p : absent) EXPECT_EQ(body.find(p), std::string::npos) << p;
}

// Every "{name}" of the template is a catalogue key, never a brace of its
// script or style that the renderer would take for one.
TEST(WebComponentsPage, TemplateMarkersAreCatalogueKeys) {
  // The template is read from the files embedded in the program, so this test needs no server.
  const EmbeddedFile* t = findEmbeddedFile("templates/components.html");
  ASSERT_NE(t, nullptr);
  const std::string text(t->begin, t->size());
  // Matches a brace, a first character other than #, @, ^, /, !, a blank or }, then non-blank
  // characters up to }. "{web_title}" matches. "{#each}" and "{ x: 1 }" do not, while a script's
  // "{x}" would match and fail the prefix check.
  const std::regex marker("\\{([^#@^/!\\s}][^\\s}]*)\\}");
  int keys = 0;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), marker); it != std::sregex_iterator(); ++it) {
    const std::string name = (*it)[1].str();
    // A marker name must begin with web_ or warning_.
    EXPECT_TRUE(name.rfind("web_", 0) == 0 || name.rfind("warning_", 0) == 0) << name;
    ++keys;
  }
  // More than 20 keys show that the pattern really found the markers, so the prefix checks above
  // did not pass on no matches at all.
  EXPECT_GT(keys, 20);
}

// Checks the command, texts and script literal of each component page.
TEST(WebComponentsPage, ModesAndTree) {
  NEED_NAMESPACE();
  Server s(true, kSecret);
  const std::string id = loginBySecret(s);
  // The answer mixes a group, an alternative set with a stray note, a second components element,
  // an unknown element and a product with empty components. The literal shows the second list's
  // "late" joined to the first list. It also shows the note and the other element dropped and
  // missing flags written as false.
  const std::string answer = tree(
      "<product id=\"korvu\" name=\"Korvu &amp; Co\" uninstall_support=\"true\"><components>"
      "<component id=\"base\" description=\"Base\" action=\"up2date\" installed=\"true\" required=\"true\" "
      "uninstall_support=\"false\" markedForInstall=\"false\" markedForRemove=\"false\"/>"
      "<group name=\"opt\" description=\"Optional\"><component id=\"docs\" description=\"Docs\" action=\"install\" "
      "installed=\"false\" markedForInstall=\"true\"/>"
      "<alternative_components name=\"web\" description=\"Web server\" selected=\"true\">"
      "<component id=\"a\" description=\"A\" action=\"install\"/><note/></alternative_components></group>"
      "</components><components><component id=\"late\" description=\"Late\" action=\"update\"/></components>"
      "<other/></product>"
      "<product id=\"mail\" name=\"Mail\"><components/></product>");
  // Both commands get the same answer, so all three pages must show the same literal.
  s.answer("get_components_list", answer);
  s.answer("get_components_for_update", answer);
  // alternative_components appears as a radiogroup, and the product's uninstall_support becomes
  // uninstall: true. The mail product, with no attribute, gets false and an empty list.
  const std::string literal =
      "var products = {\n"
      "\"korvu\": {\n name: \"Korvu &amp; Co\",\n uninstall: true,\n components: [\n"
      "    { type: 'component', id: \"base\", name: \"Base\", action: \"up2date\", installed: true, required: true, "
      "uninstallSupport: false, markedForInstall: false, markedForRemove: false},\n"
      "  { type: 'group', id: \"opt\", name: \"Optional\", components: [\n"
      "    { type: 'component', id: \"docs\", name: \"Docs\", action: \"install\", installed: false, required: false, "
      "uninstallSupport: false, markedForInstall: true, markedForRemove: false},\n"
      "   { type: 'radiogroup', id: \"web\", name: \"Web server\", selected: true, components: [\n"
      "    { type: 'component', id: \"a\", name: \"A\", action: \"install\", installed: false, required: false, "
      "uninstallSupport: false, markedForInstall: false, markedForRemove: false}  ]\n   }  ]\n  },\n"
      "    { type: 'component', id: \"late\", name: \"Late\", action: \"update\", installed: false, required: false, "
      "uninstallSupport: false, markedForInstall: false, markedForRemove: false} ]\n}\n,\n"
      "\"mail\": {\n name: \"Mail\",\n uninstall: false,\n components: [\n ]\n}\n};";
  // Install mode sends get_components_list. Update and add both send get_components_for_update and
  // differ only in texts, the legend and the two script flags.
  const struct {
    const char* page;
    const char* command;
    std::vector<std::string> present;
    std::vector<std::string> absent;
  } cases[] = {
      {"/select_components.html", "get_components_list",
       {"<h1>Install or Upgrade Korvu</h1>", "id=\"header\" class=\"install_upgrade_product\"",
        "style=\"display: inline\"", "Cancel installation</a>", "confirm('Product installation was not finished.\\x0a",
        "class=\"updates_available\">updates available", "class=\"not-installed\">not installed",
        "var updateComponentsByDefault = true;", "var updateComponentsMode = false;", literal,
        "js/prototype.js?", "id=\"products-container\"", "name=\"product_list\" id=\"product_list\" value=\"\""},
       {"id=\"old_patch_box\"", "id=\"dependencies_box\"", "disabled>"}},
      {"/update_components.html", "get_components_for_update",
       {"<h1>Update Product Components</h1>", "class=\"update_components\"", "style=\"display: none\"",
        "Cancel updating</a>", "var updateComponentsByDefault = true;", "var updateComponentsMode = true;", literal},
       {"class=\"legend\"", "updates available"}},
      {"/add_components.html", "get_components_for_update",
       {"<h1>Add and Remove Product Components</h1>", "class=\"add_remove_components\"", "Cancel modifying</a>",
        "class=\"legend\"", "var updateComponentsByDefault = false;", "var updateComponentsMode = false;", literal},
       {"updates available"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    // Marks the record so that only this page's requests are checked.
    const size_t mark = s.recorded().size();
    const Http h = s.fetch(c.page, Server::cookie(id));
    EXPECT_EQ(h.code, 200);
    const std::string sent = s.recorded().substr(mark);
    // The new record part must start a command line and hold its only newline at the end, so the
    // page made exactly one request.
    EXPECT_EQ(sent.rfind("{\"command\":\"", 0), 0u) << sent;
    EXPECT_EQ(sent.find('\n'), sent.size() - 1) << "one request: " << sent;
    EXPECT_NE(sent.find(std::string("{\"command\":\"") + c.command + "\""), std::string::npos) << sent;
    expectAll(h.body, c.present, c.absent);
  }

  // Descriptions and ids are written as the script's quoted, HTML-escaped strings.
  s.answer("get_components_list",
           tree("<product id=\"p&lt;\" name=\"P\"><components><component id=\"c'1\" "
                "description=\"&quot; &amp; ' &lt; &gt; / \\ &#x09;tab&#x0A;line&#x01;end\" action=\"install\"/>"
                "</components></product>"));
  // The page must keep the escaped ids and descriptions of this answer.
  const Http esc = s.fetch("/select_components.html", Server::cookie(id));
  expectAll(esc.body,
            {"\"p&lt;\": {\n", "id: \"c&apos;1\", name: \"&quot; &amp; &apos; &lt; &gt; \\/ \\\\ \\ttab<br>\\nlineend\""},
            {"<\\/script"});

  // No products: an empty literal.
  s.answer("get_components_list", tree(""));
  // With no products the literal is an empty object.
  expectAll(s.fetch("/select_components.html", Server::cookie(id)).body, {"var products = {\n};"}, {});
}

// Covers the dependency and old-patch boxes and a failed exchange on the install page.
TEST(WebComponentsPage, BoxesAndFailures) {
  NEED_NAMESPACE();
  Server s(true, kSecret);
  const std::string id = loginBySecret(s);
  // The dependency box needs status warning and at least one install, remove or conflict entry.
  // Install descriptions are joined with ", ", an empty one is skipped, and unknown types are
  // dropped. The old-patch box needs needs_confirm="yes", and "perhaps" counts as no.
  const struct {
    const char* name;
    std::string answer;
    std::vector<std::string> present;
    std::vector<std::string> absent;
  } cases[] = {
      {"dependencies: three lists, empty descriptions and other types left out",
       "<kitwright status=\"warning\"><products/><dependencies_info>"
       "<component id=\"x\" description=\"Lib &lt;x&gt;\" type=\"install\"/>"
       "<component id=\"y\" description=\"Docs\" type=\"install\"/>"
       "<component id=\"z\" description=\"\" type=\"install\"/>"
       "<component id=\"r\" description=\"Old\" type=\"remove\"/>"
       "<component id=\"c\" description=\"Rival\" type=\"conflict\"/>"
       "<component id=\"o\" description=\"Other\" type=\"odd\"/></dependencies_info></kitwright>",
       {"id=\"dependencies_box\"", "be also installed: <b>Lib &lt;x&gt;, Docs</b>", "<b>Old</b>", "<b>Rival</b>",
        "id=\"continue_button\" value=\"Continue\" >"},
       {"Other"}},
      {"dependencies of other types only: no box",
       "<kitwright status=\"warning\"><dependencies_info><component id=\"o\" description=\"Other\" type=\"odd\"/>"
       "</dependencies_info></kitwright>",
       {}, {"id=\"dependencies_box\"", "Other"}},
      {"dependencies only with status warning",
       "<kitwright status=\"ok\"><dependencies_info><component id=\"x\" description=\"Lib\" type=\"install\"/>"
       "</dependencies_info></kitwright>",
       {}, {"id=\"dependencies_box\""}},
      {"old patch to confirm",
       "<kitwright status=\"ok\"><products/><reinstall_old_patch needs_confirm=\"yes\"/></kitwright>",
       {"id=\"old_patch_box\"", "name=\"force_old_patch_mark\" value=\"true\"", "name=\"force_old_patch\""}, {}},
      {"old patch with a word that is no boolean",
       "<kitwright status=\"ok\"><reinstall_old_patch needs_confirm=\"perhaps\"/></kitwright>", {},
       {"id=\"old_patch_box\""}},
      {"failed exchange: error box, no caption, Continue disabled",
       "<kitwright status=\"error\" error_message=\"tree &lt;broken&gt;\"/>",
       {"msg-error\">tree &lt;broken&gt;", "id=\"continue_button\" value=\"Continue\" disabled>",
        "<p class=\"caption\"></p>", "var products = {\n};"},
       {"Select the components"}},
  };
  // Each case sets the component-list answer and fetches the install page.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    s.answer("get_components_list", c.answer);
    const Http h = s.fetch("/select_components.html", Server::cookie(id));
    EXPECT_EQ(h.code, 200);
    expectAll(h.body, c.present, c.absent);
  }
  // A back end that does not answer: the same failed page.
  s.stopBackend();
  const Http gone = s.fetch("/select_components.html", Server::cookie(id));
  expectAll(gone.body, {"msg-error", "disabled>"}, {});
}

// Checks the component_selection request built from each posted form. The form token comes once
// from the add page and is reused for every post.
TEST(WebComponentsPage, PostedSelections) {
  NEED_NAMESPACE();
  Server s(true, kSecret);
  const std::string id = loginBySecret(s);
  const std::string t = csrfToken(s.fetch("/add_components.html", Server::cookie(id)).body);
  ASSERT_EQ(t.size(), 36u);
  // An ok answer to the selection makes each valid post end in a 303 redirect.
  s.answer("component_selection", "<kitwright status=\"ok\"/>");
  // A component list far longer than any fixed field buffer.
  std::string many, manyForm;
  // 400 ids joined by '+', a space in form encoding. Only every hundredth id (99, 199, 299, 399)
  // gets a state field, so the others are left out and the expected text has component-99 directly
  // before component-199.
  for (int i = 0; i < 400; ++i) {
    const std::string c = "component-" + std::to_string(i);
    many += (i ? "+" : "") + c;
    if (i % 100 == 99) manyForm += "&big_" + c + "=install";
  }
  // request is the text that must follow the command element in the decoded request.
  const struct {
    const char* name;
    std::string form;
    std::string request;  // what follows the command element
  } cases[] = {
      {"states, an empty one left out, a product without components",
       "product_list=korvu+mail&korvu_components=base+docs+extras&korvu_base=leave&korvu_docs=install"
       "&korvu_extras=&mail_components=",
       "<products><product id=\"korvu\"><components><component id=\"base\" state=\"leave\" />"
       "<component id=\"docs\" state=\"install\" /></components></product><product id=\"mail\"><components />"
       "</product></products></request>"},
      {"old patch ticked", "force_old_patch_mark=true&force_old_patch=true&product_list=",
       "<reinstall_old_patch confirm=\"true\" /><products /></request>"},
      {"old patch not ticked", "force_old_patch_mark=true&product_list=",
       "<reinstall_old_patch confirm=\"false\" /><products /></request>"},
      {"old patch with another value", "force_old_patch_mark=true&force_old_patch=TRUE&product_list=",
       "<reinstall_old_patch confirm=\"false\" /><products /></request>"},
      {"no mark: no patch element", "force_old_patch=true&product_list=", "<products /></request>"},
      {"names without regard to case, values decoded",
       "PRODUCT_LIST=k&K_Components=a%20b&k_a=remove&K_B=install",
       "<products><product id=\"k\"><components><component id=\"a\" state=\"remove\" />"
       "<component id=\"b\" state=\"install\" /></components></product></products></request>"},
      {"a long list arrives whole", "product_list=big&big_components=" + many + manyForm,
       "<component id=\"component-99\" state=\"install\" /><component id=\"component-199\" state=\"install\" />"
       "<component id=\"component-299\" state=\"install\" /><component id=\"component-399\" state=\"install\" />"
       "</components></product></products></request>"},
  };
  // Each case posts its form with the token appended last.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Http h = s.fetch("/add_components.html", Server::cookie(id) + " --data '" + c.form + "&csrf_token=" + t + "'");
    EXPECT_EQ(h.code, 303);
    // The decoded XML of the newest selection request is searched, so an earlier case's request
    // cannot match.
    const std::string sent = lastRequest(s, "component_selection");
    EXPECT_NE(sent.find("<command value=\"component_selection\" />"), std::string::npos) << sent;
    EXPECT_NE(sent.find(c.request), std::string::npos) << sent;
  }
  // Refused: the page from the selection's answer with the warning.
  s.answer("component_selection",
           "<kitwright status=\"bad_values\"><products><product id=\"k\" name=\"Kay\"><components/></product>"
           "</products></kitwright>");
  // A bad_values answer gives a 200 page built from that answer's products, with the warning about
  // improper values.
  const Http bad = s.fetch("/add_components.html", Server::cookie(id) + " --data 'product_list=&csrf_token=" + t + "'");
  EXPECT_EQ(bad.code, 200);
  expectAll(bad.body, {"Some fields contain improper values.", "name: \"Kay\""}, {});
  // A bad quote in the product list: the splitter's error as the page's error.
  const size_t before = s.recorded().size();
  // %22a%22b is "a"b, a quote that does not close a whole item. The splitter's error becomes the
  // page error before any request is made.
  const Http quote =
      s.fetch("/add_components.html", Server::cookie(id) + " --data 'product_list=%22a%22b&csrf_token=" + t + "'");
  EXPECT_EQ(quote.code, 200);
  expectAll(quote.body, {"msg-error", "disabled>"}, {});
  EXPECT_EQ(s.recorded().size(), before) << "nothing is sent";
  // Without the form token nothing is sent.
  const Http forged = s.fetch("/add_components.html", Server::cookie(id) + " --data 'product_list=k'");
  EXPECT_NE(forged.code, 303);
  EXPECT_EQ(s.recorded().size(), before);
}

}  // namespace
