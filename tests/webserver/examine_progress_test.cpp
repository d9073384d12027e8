// The examine page (problems, the confirmation posted back) and the
// installation progress page as the server renders them, through
// kw-webpages and the fake back end.  The progress page's polling script is
// tested in chromium (tests/web/progress.test.js).

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "support/IsolatedMain.h"
#include "webserver/WebPagesHarness.h"

KW_ISOLATED_TEST_MAIN(test_support::Isolation::full());

namespace {

using webpages::Http;
using webpages::csrfToken;
using webpages::kSecret;
using webpages::loginBySecret;
using webpages::Server;

TEST(ExaminePage, ProblemsAndTheConfirmation) {
  NEED_NAMESPACE();
  Server s(true, kSecret);
  // The returned session id is sent as a cookie with every request below.
  const std::string id = loginBySecret(s);
  // The fake back end answers get_pre_examine with this XML. The expectations check that entities
  // in the name stay escaped and that the encoded newline becomes <br/>. The address becomes a
  // link, and the <output> text is never shown.
  s.answer("get_pre_examine",
           "<kitwright status=\"ok\"><examine><warnings><warning name=\"disk &lt;space&gt;\"><error>Too little room&#x0A;"
           "see https://korvu.example/disk?a=1&amp;b=2</error><output>hidden output</output></warning>"
           "<warning name=\"only a name\"/></warnings></examine></kitwright>");
  const Http page = s.fetch("/examine.html", Server::cookie(id));
  EXPECT_EQ(page.code, 200);
  EXPECT_NE(page.body.find("<div class=\"warning-name\">disk &lt;space&gt;</div>\n            <div>Too little room<br/>\n"
                           "see <a href=\"https://korvu.example/disk?a=1&amp;b=2\" target=\"_blank\">"),
            std::string::npos)
      << page.body;
  EXPECT_NE(page.body.find("<div class=\"warning-name\">only a name</div>\n          </div>"), std::string::npos);
  EXPECT_EQ(page.body.find("hidden output"), std::string::npos);
  EXPECT_NE(page.body.find("<div class=\"label\">\n        <label><input class=\"chbox\" type=\"checkbox\" "
                           "name=\"strong_yes\""),
            std::string::npos)
      << page.body;
  // No error text appears before anything is posted.
  EXPECT_EQ(page.body.find("error-description"), std::string::npos);
  const std::string t = csrfToken(page.body);
  // The form token read from the page must be 36 characters, and every post below sends it back.
  ASSERT_EQ(t.size(), 36u);

  // Only the exact value "true" confirms: an empty form, "TRUE" and "true1" each re-render the
  // page with the error (200). The confirmed post answers with a redirect (303). Every post still
  // reaches set_pre_examine, carrying the ignore value shown.
  const struct {
    const char* form;
    const char* ignore;
    const char* answer;
    int code;
  } posts[] = {
      {"", "false", "<kitwright status=\"warning\"><examine><warnings/></examine></kitwright>", 200},
      {"strong_yes=TRUE", "false", "<kitwright status=\"warning\"><examine/></kitwright>", 200},
      {"strong_yes=true1", "false", "<kitwright status=\"warning\"><examine/></kitwright>", 200},
      {"strong_yes=true", "true", "<kitwright status=\"ok\"/>", 303},
  };
  for (const auto& p : posts) {
    SCOPED_TRACE(p.form);
    s.answer("set_pre_examine", p.answer);
    // Recording the length first lets the check see only what this post sent to the back end.
    const size_t mark = s.recorded().size();
    const Http h = s.fetch("/examine.html", Server::cookie(id) + " --data '" + p.form + "&csrf_token=" + t + "'");
    EXPECT_EQ(h.code, p.code);
    const std::string sent = s.recorded().substr(mark);
    // The recorded message holds each quote after a backslash, hence the escaped quotes in the
    // search.
    EXPECT_NE(sent.find(std::string("<examine ignore=\\\"") + p.ignore + "\\\""), std::string::npos) << sent;
    if (p.code == 200) {
      EXPECT_NE(h.body.find("<div class=\"label form-error\">"), std::string::npos);
      EXPECT_NE(h.body.find("<div class=\"error-description\">Select the checkbox to continue the installation.</div>"),
                std::string::npos);
    }
  }
  // Without the form token nothing is posted.
  const size_t mark = s.recorded().size();
  // A post without the token is refused with 403, and the unchanged record shows the back end was
  // never called.
  EXPECT_EQ(s.fetch("/examine.html", Server::cookie(id) + " --data 'strong_yes=true'").code, 403);
  EXPECT_EQ(s.recorded().size(), mark);
}

TEST(InstallProgressPage, RowsConsoleAndTheOkButton) {
  NEED_NAMESPACE();
  Server s(true, kSecret);
  const std::string id = loginBySecret(s);
  // Builds one product with action="install"; the progress elements inside come from each case.
  auto product = [](const std::string& id, const std::string& progress) {
    return "<product id=\"" + id + "\" name=\"N" + id + "\" action=\"install\" version=\"1.0\" codename=\"C\">" +
           progress + "</product>";
  };
  // Each product's spans and gauge get ids made from its id and a suffix, and only the one for its
  // state is shown. The OK button stays hidden while a product is unfinished. Products with two
  // progress elements, no action or no progress are left out. An id with entities stays escaped in
  // HTML ids and is percent-encoded in prod_id. Only the last console text is shown.
  const struct {
    const char* name;
    std::string answer;
    bool okVisible;
    std::vector<std::string> present;
    std::vector<std::string> absent;
  } cases[] = {
      {"every state",
       "<kitwright status=\"ok\"><products>" + product("w", "<progress status=\"waiting\"/>") +
           product("s", "<progress status=\"started\"/>") +
           product("i", "<progress status=\"in_progress\" percentage=\"30\"/>") +
           product("c", "<progress status=\"completed\"/>") + product("f", "<progress status=\"failed\"/>") +
           "</products><console>first</console><console>second &amp;lt;b&amp;gt;</console></kitwright>",
       false,
       {"<span id=\"w_waiting\" class=\"note-wait\">Waiting...</span>", "<span id=\"w_ok\" class=\"note-ok\" style=\"display: none\">",
        "<span id=\"s_inprogress\" class=\"note-wait\">In progress...</span>",
        "<table id=\"s_progress\" class=\"gauge\" width=\"100%\" cellspacing=\"0\" style=\"display: none\">",
        "<table id=\"i_progress\" class=\"gauge\" width=\"100%\" cellspacing=\"0\"><tr>",
        "<span id=\"c_ok\" class=\"note-ok\">&nbsp;</span>", "<span id=\"f_error\" class=\"note-error\">&nbsp;</span>",
        "<div id=\"console_content\">second &lt;b&gt;</div>", "Processed products:"},
       {"first"}},
      {"all finished",
       "<kitwright status=\"ok\"><products>" + product("c", "<progress status=\"completed\"/>") +
           product("f", "<progress status=\"failed\"/>") + "</products></kitwright>",
       true,
       {"c_ok", "f_error"},
       {}},
      {"left out",
       "<kitwright status=\"ok\"><products>" + product("a", "<progress status=\"waiting\"/><progress/>") +
           "<product id=\"b\" name=\"B\" version=\"1\" codename=\"C\"><progress status=\"waiting\"/></product>" +
           product("c", "") + product("d&quot;&lt;", "<progress status=\"completed\"/>") + "</products></kitwright>",
       true,
       {"id=\"d&quot;&lt;_ok\"", "prod_id=d%22%3C"},
       {"a_waiting", "b_waiting", "c_waiting", "d\"<"}},
      {"exchange failure", "<kitwright status=\"error\" error_message=\"gone\"/>", true, {"msg-error\">gone"},
       {"Processed products:"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    s.answer("get_progress", c.answer);
    const Http h = s.fetch("/install_progress.html", Server::cookie(id));
    EXPECT_EQ(h.code, 200);
    // The button is visible exactly when its hidden style is absent from the page.
    EXPECT_EQ(h.body.find("id=\"successor\" style=\"display:none\"") == std::string::npos, c.okVisible);
    for (const std::string& p : c.present) EXPECT_NE(h.body.find(p), std::string::npos) << p << "\n" << h.body;
    for (const std::string& p : c.absent) EXPECT_EQ(h.body.find(p), std::string::npos) << p;
  }
  s.answer("get_progress", "<kitwright status=\"bad_page\"/>");
  // A bad_page status from the back end answers with a redirect instead of a page.
  EXPECT_EQ(s.fetch("/install_progress.html", Server::cookie(id)).code, 303);
}

}  // namespace
