// The web release and installation-type pages through kw-webpages and the fake
// back end: rows and default releases from release lists, and the selection
// request each posted form makes.  The page's script runs in chromium
// (tests/web/releases.test.js).

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "support/IsolatedMain.h"
#include "webserver/WebPagesHarness.h"

// Full isolation is chosen once for every test of the file, through the support library's own
// main.
KW_ISOLATED_TEST_MAIN(test_support::Isolation::full());

namespace {

using webpages::Http;
using webpages::csrfToken;
using webpages::kSecret;
using webpages::loginBySecret;
using webpages::Server;

// Wraps product elements in the ok answer the fake back end gives for get_releases_list; an empty
// argument yields an empty products element, which the page reports as having no suitable
// versions.
std::string list(const std::string& products) {
  return "<kitwright status=\"ok\"><products>" + products + "</products></kitwright>";
}

TEST(WebReleasesPage, RowsAndDefaults) {
  NEED_NAMESPACE();
  Server s(true, kSecret);
  // One logged-in session serves every case, so each fetch is a page of the same session and needs
  // no new login.
  const std::string id = loginBySecret(s);
  // Each case names the page, the release list answered, strings the body must contain and strings
  // it must not. In the installed case the product is at 1.0 and releases 0.9, 1.0 and 1.1 exist,
  // so only 1.1 is offered (and selected) while 0.9 and 1.0 are absent; with two releases at 2.0
  // the first one listed is the default.
  const struct {
    const char* name;
    std::string answer;
    const char* page;
    std::vector<std::string> present;
    std::vector<std::string> absent;
  } cases[] = {
      {"equal highest versions: the first",
       list("<product name=\"K\" id=\"k\"><releases><release id=\"a\" version=\"2.0\" codename=\"A\"/>"
            "<release id=\"b\" version=\"2.0\" codename=\"B\"/><release id=\"c\" version=\"1.0\" codename=\"C\"/>"
            "</releases></product>"),
       "/iup.html",
       {"Select the products you want to install or upgrade:", "<option value=\"a\" selected=\"\" >2.0</option>",
        "<option value=\"b\" >2.0</option>", "get_disabled_product_icon?prod_id=k"},
       {"msg-warning"}},
      {"a selected older release wins",
       list("<product name=\"K\" id=\"k\" selected=\"true\"><releases><release id=\"a\" version=\"2.0\" codename=\"A\"/>"
            "<release id=\"b\" version=\"1.0\" codename=\"B\" selected=\"true\" name=\"One\" display_tag=\"beta\"/>"
            "</releases></product>"),
       "/installation_types.html",
       {"Select installation types for the products:", "checked=\"\" value=\"k\"",
        "<option value=\"b\" selected=\"\" >One (beta)</option>"},
       {}},
      {"installed: its codename, newer releases only",
       list("<product name=\"K\" id=\"k\" current_version=\"1.0\"><releases><release id=\"o\" version=\"0.9\" codename=\"Old\"/>"
            "<release id=\"c\" version=\"1.0\" codename=\"Ash\"/><release id=\"n\" version=\"1.1\" codename=\"New\"/>"
            "</releases></product>"),
       "/iup.html",
       {"<strong>K Ash</strong>", "Version 1.0", "Upgrade to:", "<option value=\"n\" selected=\"\" >1.1</option>",
        "get_enabled_product_icon?prod_id=k"},
       {"value=\"o\"", "value=\"c\""}},
      {"nothing newer",
       list("<product name=\"K\" id=\"k\" current_version=\"2.0\"><releases><release id=\"c\" version=\"2.0\" codename=\"A\"/>"
            "</releases></product>"),
       "/iup.html",
       {"You already have the latest product versions"},
       {"row_k"}},
      {"no products", list(""), "/iup.html", {"There are no suitable product versions."}, {}},
      {"types, texts with quotes and markup",
       list("<product name=\"K &lt;b&gt;&amp;'&quot;\" id=\"k\"><releases><release id=\"r\" version=\"1\" codename=\"C\">"
            "<installation_types><type name=\"Fu'll\" description=\"It's &quot;all&quot; &lt;b&gt;\"/>"
            "<type name=\"nodesc\"/></installation_types></release></releases></product>"),
       "/iup.html",
       {"disabled=\"\" value=\"k\"", "<label>1</label>", "hidden=\"\" >", "id=\"itypes_k\"", "id=\"preview_k\"",
        "id=\"k_itypes_desc\">Install the most used components", "<strong>K &lt;b&gt;&amp;&apos;&quot;</strong>",
        "new Option('Fu\\x27ll', 'Fu\\x27ll')", "textContent = 'It\\x27s \\x22all\\x22 \\x3cb\\x3e';",
        "\tsetInstallationTypes('k');"},
       {"<b>", "nodesc", "innerHTML"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Replaces the answer to get_releases_list before the fetch, so each page is drawn from this
    // case's list only.
    s.answer("get_releases_list", c.answer);
    const Http h = s.fetch(c.page, Server::cookie(id));
    EXPECT_EQ(h.code, 200);
    // On a miss the body is printed with the wanted string, to show what the page held instead.
    for (const std::string& p : c.present) EXPECT_NE(h.body.find(p), std::string::npos) << p << "\n" << h.body;
    for (const std::string& p : c.absent) EXPECT_EQ(h.body.find(p), std::string::npos) << p;
  }
}

TEST(WebReleasesPage, PostedSelections) {
  NEED_NAMESPACE();
  Server s(true, kSecret);
  const std::string id = loginBySecret(s);
  // The form token is read from a page of this session and must be 36 characters; every posted
  // form below carries it.
  const std::string t = csrfToken(s.fetch("/iup.html", Server::cookie(id)).body);
  ASSERT_EQ(t.size(), 36u);
  // Both selection commands answer ok, so each case expects the 303 that follows an accepted
  // selection.
  s.answer("product_selection", "<kitwright status=\"ok\"/>");
  s.answer("installation_type_selection", "<kitwright status=\"ok\"/>");
  // A case posts a form and names the command and products element it must cause. A product given
  // an installation type moves the request to installation_type_selection and takes customize from
  // its preview field, false when that is absent; a product whose release field is empty is left
  // out; customer_feedback_required adds customer_feedback_enabled to the products element.
  const struct {
    const char* name;
    std::string form;
    std::string request;  // the products element sent, as recorded (JSON-escaped)
    const char* command;
  } cases[] = {
      {"nothing ticked", "selected_products=", "<products />", "product_selection"},
      {"one typed, one not",
       "selected_products=a+b&rel_a=ra&itypes_a=Full&preview_a=true&rel_b=rb&itypes_b=",
       "<products><product id=\\\"a\\\" release_id=\\\"ra\\\" installation_type=\\\"Full\\\" customize=\\\"true\\\" />"
       "<product id=\\\"b\\\" release_id=\\\"rb\\\" customize=\\\"false\\\" /></products>",
       "installation_type_selection"},
      {"an empty release field", "selected_products=a+b&rel_a=&rel_b=rb",
       "<products><product id=\\\"b\\\" release_id=\\\"rb\\\" customize=\\\"false\\\" /></products>",
       "product_selection"},
      {"feedback", "customer_feedback_required=1&selected_products=",
       "<products customer_feedback_enabled=\\\"false\\\" />", "product_selection"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorded exchange only grows, so each case searches from this mark and cannot match an
    // earlier request.
    const size_t mark = s.recorded().size();
    // The form goes through curl's --data inside single quotes, with the token appended as the
    // last field.
    const Http h = s.fetch("/iup.html", Server::cookie(id) + " --data '" + c.form + "&csrf_token=" + t + "'");
    EXPECT_EQ(h.code, 303);
    const std::string sent = s.recorded().substr(mark);
    EXPECT_NE(sent.find(std::string("\"command\":\"") + c.command + "\""), std::string::npos) << sent;
    EXPECT_NE(sent.find(c.request), std::string::npos) << sent;
  }
  // A refused selection draws the page from the answer with the warning first.
  s.answer("product_selection", "<kitwright status=\"bad_values\"><products/></kitwright>");
  // Unlike the accepted cases, this post is answered 200 rather than 303, and the body is checked
  // for the warning text.
  const Http bad = s.fetch("/iup.html", Server::cookie(id) + " --data 'selected_products=&csrf_token=" + t + "'");
  EXPECT_EQ(bad.code, 200);
  EXPECT_NE(bad.body.find("Some fields contain improper values."), std::string::npos);
}

}  // namespace
