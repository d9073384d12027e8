// The summary page through kw-webpages and the fake back end: one table of
// release-list answers with the rows and tools they must give, the
// self-upgrade box, the warning when the catalogue offers nothing here, and
// the one when it cannot be read.

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/Opsys.h"
#include "support/IsolatedMain.h"
#include "webserver/WebPagesHarness.h"

// The same isolated main as the other page tests, with full isolation.
KW_ISOLATED_TEST_MAIN(test_support::Isolation::full());

namespace {

using webpages::Http;
using webpages::kSecret;
using webpages::loginBySecret;
using webpages::Server;

// Wraps product elements in a successful release-list answer. products("") gives an empty
// <products></products>, which is the "nothing offered here" case below.
std::string products(const std::string& inner) {
  return "<kitwright status=\"ok\"><products>" + inner + "</products></kitwright>";
}

// A row of the table. inOrder fragments must appear in the given order, while absent fragments
// must not appear anywhere in the page.
struct Case {
  const char* name;
  std::string answer;
  std::vector<std::string> inOrder;  // each after the one before
  std::vector<std::string> absent;
};

// Covers how release-list answers become product rows and tool states, then the self-upgrade,
// empty, error and unreadable-catalogue variants, all within one session.
TEST(SummaryPage, RowsAndTools) {
  NEED_NAMESPACE();
  Server s(true, kSecret);
  const std::string id = loginBySecret(s);
  // Each tool has an on form and an off form. The on form closes the class attribute and opens a
  // link. The off form adds "disabled" and has no link. The closing quote keeps the on form from
  // matching inside the off form.
  const std::string iuOn = "tools-item install_upgrade_product\"><a href=\"iup.html\">";
  const std::string iuOff = "tools-item install_upgrade_product disabled\">";
  const std::string acOn = "tools-item add_remove_components\"><a href=\"add_components.html\">";
  const std::string acOff = "tools-item add_remove_components disabled\">";
  const std::string ucOn = "tools-item update_components\"><a href=\"update_components.html\">";
  const std::string ucOff = "tools-item update_components disabled\">";
  // The version case shows that 1.10 beats 1.9, so versions are compared by number, not as text.
  // Of the two equal upgrades, the first one listed wins.
  const std::vector<Case> cases = {
      {"not installed",
       products("<product name=\"Korvu\" id=\"korvu\"><product_site src=\"https://korvu.example/\"/><releases>"
                "<release id=\"r1\" action=\"install\" version=\"1.0\" codename=\"Ash\"/></releases></product>"),
       {iuOn, acOff, ucOff, "<div class=\"product disabled\" style=\"background-image: "
                            "url('/get_disabled_product_icon?prod_id=korvu');\">Korvu <span class=\"status\">Not installed",
        "<a href=\"https://korvu.example/\" target=\"_blank\">Product description</a>"},
       {"Latest version available"}},
      {"upgrade and update of another version",
       products("<product name=\"Korvu\" id=\"korvu\" current_version=\"1.0\"><releases>"
                "<release id=\"a\" action=\"upgrade\" version=\"2.0\" codename=\"Birch\" details_url=\"https://d/2\"/>"
                "<release id=\"b\" action=\"update\" version=\"1.1\" codename=\"\"/>"
                "<release id=\"c\" action=\"up2date\" version=\"1.0\" codename=\"Ash\"/></releases></product>"),
       {iuOn, acOff, ucOn,
        "<div class=\"product\" style=\"background-image: url('/get_enabled_product_icon?prod_id=korvu');\">Korvu Ash "
        "<span>Version 1.0</span>",
        "<span class=\"note\">Latest version available:</span> <span>Korvu Birch 2.0 <a href=\"https://d/2\" "
        "target=\"_blank\">Details</a></span><br /> <span>Korvu 1.1</span>"},
       {"Product description"}},
      {"update of the installed release alone",
       products("<product name=\"Korvu\" id=\"korvu\" current_version=\"1.0\"><releases>"
                "<release id=\"c\" action=\"update\" version=\"1.0\" codename=\"Ash\"/></releases></product>"),
       {iuOff, acOff, ucOn, "<td><span class=\"note\">Component updates are available"},
       {"Latest version available"}},
      {"greater of two upgrades, first of equal ones",
       products("<product name=\"A\" id=\"a\" current_version=\"1\"><releases>"
                "<release id=\"x\" action=\"upgrade\" version=\"1.10\" codename=\"Ten\"/>"
                "<release id=\"y\" action=\"upgrade\" version=\"1.9\" codename=\"Nine\"/></releases></product>"
                "<product name=\"B\" id=\"b\" current_version=\"1\"><releases>"
                "<release id=\"x\" action=\"upgrade\" version=\"2\" codename=\"First\"/>"
                "<release id=\"y\" action=\"upgrade\" version=\"2\" codename=\"Second\"/></releases></product>"),
       {"<span>A Ten 1.10</span>", "<span>B First 2</span>"},
       {"Nine", "Second"}},
      {"components to add",
       products("<product name=\"K\" id=\"k\" current_version=\"1.0\"><releases><release id=\"c\" action=\"up2date\" "
                "version=\"1.0\" codename=\"Ash\" num_of_not_installed_components=\"2\" uninstall_support=\"false\"/>"
                "</releases></product>"),
       {iuOff, acOn, "<span class=\"name\">Add Components</span>", ucOff},
       {"Remove"}},
      {"components to remove",
       products("<product name=\"K\" id=\"k\" current_version=\"1.0\"><releases><release id=\"c\" action=\"up2date\" "
                "version=\"1.0\" codename=\"Ash\" num_of_not_installed_components=\"0\" uninstall_support=\"true\"/>"
                "</releases></product>"),
       {acOn, "<span class=\"name\">Add/Remove Components</span>"},
       {}},
      {"nothing to add or remove",
       products("<product name=\"K\" id=\"k\" current_version=\"1.0\"><releases><release id=\"c\" action=\"up2date\" "
                "version=\"1.0\" codename=\"Ash\" num_of_not_installed_components=\"0\" uninstall_support=\"false\"/>"
                "</releases></product>"),
       {iuOff, acOff, ucOff},
       {}},
      {"catalogue texts are text",
       products("<product name=\"&lt;b&gt;K&amp;'&quot;\" id=\"k&quot;&gt;\"><product_site src=\"javascript:alert(1)\"/>"
                "<releases><release id=\"x\" action=\"install\" version=\"1\" codename=\"c\"/></releases></product>"
                "<product name=\"U\" id=\"u\" current_version=\"1\"><releases><release id=\"x\" action=\"upgrade\" "
                "version=\"2\" codename=\"&lt;i&gt;\" details_url=\"javascript:x\"/></releases></product>"),
       {"prod_id=k%22%3E');\">&lt;b&gt;K&amp;&apos;&quot; <span", "<span>U &lt;i&gt; 2</span>"},
       {"<b>", "<i>", "javascript:"}},
      {"a release without codename drops its product",
       products("<product name=\"Gone\" id=\"g\"><releases><release id=\"x\" action=\"install\" version=\"1\"/>"
                "</releases></product><product name=\"Kept\" id=\"k\"><releases/></product>"),
       {"Kept"},
       {"Gone"}},
  };
  // Each case sets the release-list answer, fetches the summary page, and expects status 200.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.answer("get_releases_list", c.answer);
    const Http h = s.fetch("/summary.html", Server::cookie(id));
    EXPECT_EQ(h.code, 200);
    // A cursor through the body. Each inOrder part is searched from the end of the previous match.
    size_t at = 0;
    for (const std::string& part : c.inOrder) {
      const size_t found = h.body.find(part, at);
      EXPECT_NE(found, std::string::npos) << part << "\n" << h.body;
      // After a miss the cursor stays where it was. The later parts are then still searched from
      // the last good match, so one missing part does not fail the rest of the row.
      if (found != std::string::npos) at = found + part.size();
    }
    // Absent parts are checked against the whole body, not from the cursor.
    for (const std::string& part : c.absent) EXPECT_EQ(h.body.find(part), std::string::npos) << part;
  }
  // The request names the browser's session.
  EXPECT_NE(s.recorded().find("session_id=\\\"" + id + "\\\""), std::string::npos);

  // Self-upgrade: the box, the refresh in the language in force, every tool off.
  s.answer("get_releases_list", "<kitwright status=\"start_self_upgrade\"/>");
  // A start_self_upgrade status replaces the product table with the update notice.
  const Http up = s.fetch("/summary.html", Server::cookie(id));
  // The refresh comes after 5 seconds and names en_US, the language of the session at this point.
  EXPECT_NE(up.body.find("<meta http-equiv=\"refresh\" content=\"5; url='/summary.html?locale=en_US'\">"),
            std::string::npos);
  EXPECT_NE(up.body.find("Korvu Installer was updated."), std::string::npos);
  // All three tools must show their off form.
  for (const std::string& off : {iuOff, acOff, ucOff}) EXPECT_NE(up.body.find(off), std::string::npos) << off;

  // Nothing offered for this machine.
  s.answer("get_releases_list", products(""));
  // An empty product list shows the operating system description in a warning.
  const Http none = s.fetch("/summary.html", Server::cookie(id));
  // The expected text is what Opsys prints, turned into the form the page uses.
  std::ostringstream os;
  Opsys().print(os);
  std::string shown = os.str();  // as HTML text
  // The page writes an apostrophe as &#39;. The search restarts at the position just replaced,
  // which now holds '&', so it moves on and cannot loop. For example, "Ubuntu 'x'" becomes "Ubuntu
  // &#39;x&#39;".
  for (size_t q = shown.find('\''); q != std::string::npos; q = shown.find('\'', q)) shown.replace(q, 1, "&#39;");
  EXPECT_NE(none.body.find(shown), std::string::npos) << shown << "\n" << none.body;
  EXPECT_NE(none.body.find("msg-warning"), std::string::npos);

  // A failed exchange: the error box, every tool off.
  s.answer("get_releases_list", "<kitwright status=\"error\" error_message=\"catalogue unreachable\"/>");
  // A failed exchange shows the error message and switches every tool off.
  const Http err = s.fetch("/summary.html", Server::cookie(id));
  EXPECT_NE(err.body.find("msg-error\">catalogue unreachable"), std::string::npos);
  for (const std::string& off : {iuOff, acOff, ucOff}) EXPECT_NE(err.body.find(off), std::string::npos) << off;

  // A catalogue the back end could not read (a failure of the source): the
  // box, then the warning with its two ways on, the page again and the
  // preferences.  Other failures have no such warning.
  const std::string warning =
      "<div class=\"msg-warning\">The Updates server is not accessible at the moment. Therefore, no information about "
      "available and already installed products and updates can be shown, and no operations can be performed.<br /><a "
      "href=\"summary.html\">Try reconnecting</a> , or <a href=\"preferences.html\">check the Updates server "
      "settings</a>.</div>\n";
  // The same error message with each error_class. Only "repository" adds the warning, and an empty
  // class behaves like the other non-repository classes.
  const struct {
    const char* errorClass;
    bool warned;
  } failures[] = {{"repository", true}, {"internal", false}, {"system", false}, {"", false}};
  for (const auto& f : failures) {
    SCOPED_TRACE(f.errorClass);
    s.answer("get_releases_list", std::string("<kitwright status=\"error\" error_message=\"no products.inf3\" "
                                              "error_class=\"") + f.errorClass + "\"/>");
    const Http h = s.fetch("/summary.html", Server::cookie(id));
    // The position of the error box. The warning is searched from there, so it must follow the
    // box.
    const size_t box = h.body.find("msg-error\">no products.inf3");
    EXPECT_NE(box, std::string::npos) << h.body;
    EXPECT_EQ(h.body.find(warning, box) != std::string::npos, f.warned) << h.body;
    // The link text is searched over the whole page. A failure without the warning must not carry
    // the link anywhere else either.
    EXPECT_EQ(h.body.find("Try reconnecting") != std::string::npos, f.warned);
    for (const std::string& off : {iuOff, acOff, ucOff}) EXPECT_NE(h.body.find(off), std::string::npos) << off;
  }
}

// The self-upgrade page reloads itself in the language in force: its address
// names the language as the list of languages does, so the reload keeps it
// even when another page switched the language meanwhile.
TEST(SummaryPage, SelfUpgradeRefreshKeepsTheLanguage) {
  // The session language is switched to German before the self-upgrade page is shown.
  NEED_NAMESPACE();
  Server s(true, kSecret);
  const std::string id = loginBySecret(s);
  s.answer("get_releases_list", "<kitwright status=\"start_self_upgrade\"/>");
  // A locale query on the root switches the session language and answers with a redirect.
  EXPECT_EQ(s.fetch("/?locale=de_DE", Server::cookie(id)).code, 303);
  const Http german = s.fetch("/summary.html", Server::cookie(id));
  // Captures the address inside url='...' of the refresh tag. That address is fetched again later.
  std::smatch m;
  ASSERT_TRUE(std::regex_search(german.body, m, std::regex("http-equiv=\"refresh\" content=\"5; url='([^']*)'")))
      << german.body;
  const std::string refresh = m[1];
  EXPECT_EQ(refresh, "/summary.html?locale=de_DE");
  // 120 characters from the first h2 hold the translated heading. They must not contain the
  // English text, and they become the German fingerprint checked after the reload.
  const std::string germanReady = german.body.substr(german.body.find("<h2 "), 120);
  EXPECT_EQ(germanReady.find("Korvu Installer was updated."), std::string::npos) << germanReady;

  // Back to English; the reload brings German again.
  EXPECT_EQ(s.fetch("/?locale=en_US", Server::cookie(id)).code, 303);
  // With English in force again, the same page shows the English heading.
  EXPECT_NE(s.fetch("/summary.html", Server::cookie(id)).body.find("Korvu Installer was updated."), std::string::npos);
  // The record is marked so that only the reload's request is searched.
  const size_t mark = s.recorded().size();
  // Fetching the saved refresh address must bring German back, even though the session is English
  // now.
  const Http again = s.fetch(refresh, Server::cookie(id));
  EXPECT_EQ(again.code, 200);
  // The record holds JSON-escaped text, so the quote before de_DE appears as a backslash and a
  // quote.
  EXPECT_NE(s.recorded().find("<locale name=\\\"de_DE\\\"", mark), std::string::npos) << s.recorded().substr(mark);
  EXPECT_NE(again.body.find(germanReady), std::string::npos) << again.body;
  // A language taken from the refresh address is in the list of languages, so nothing is logged
  // about it.
  EXPECT_EQ(s.log().find("a language outside the list"), std::string::npos) << s.log();
}

// The pages ask the back end in the texts it has always been sent, byte for
// byte: the release list names the session after one blank, the other
// commands stand after two blanks.
TEST(SummaryPage, RequestTextsByteForByte) {
  // Each page's request must add exactly one record line, equal byte for byte to the expected one.
  NEED_NAMESPACE();
  Server s(true, kSecret);
  const std::string id = loginBySecret(s);
  // The raw string keeps the backslashes, so the escaped quotes and the \n stand as two characters
  // each, just as in the JSON record. COMMAND is a placeholder.
  const std::string head = R"({"command":"COMMAND","text":"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n<request>)";
  // Replaces the 7-character placeholder and closes the text string and the object. line("x", "
  // <c/>") gives {"command":"x","text":"<?xml ...?>\n<request> <c/>"} and a newline.
  auto line = [&](const std::string& command, const std::string& rest) {
    std::string text = head;
    text.replace(text.find("COMMAND"), 7, command);
    return text + rest + "\"}\n";
  };
  const struct {
    const char* page;
    std::string record;  // the back end's record line of the page's request
  } cases[] = {
      {"/summary.html",
       line("get_releases_list", R"( <command value=\"get_releases_list\" session_id=\")" + id + R"(\" /></request>)")},
      {"/iup.html", line("get_releases_list", R"( <command value=\"get_releases_list\" session_id=\")" + id +
                                                  R"(\" /></request>)")},
      {"/select_components.html", line("get_components_list", R"(  <command value=\"get_components_list\" /></request>)")},
      {"/update_components.html",
       line("get_components_for_update", R"(  <command value=\"get_components_for_update\" /></request>)")},
      {"/cp.html", line("get_components_settings", R"(  <command value=\"get_components_settings\" /></request>)")},
  };
  // The release-list pages put one blank before the command and add the session. The component
  // pages put two blanks and add no session.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    const size_t mark = s.recorded().size();
    s.fetch(c.page, Server::cookie(id));
    // The whole new part of the record must equal the one expected line, so an extra request would
    // also fail.
    EXPECT_EQ(s.recorded().substr(mark), c.record);
  }
}

}  // namespace
