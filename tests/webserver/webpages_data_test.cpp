// The pages that answer with data or act without a template, through
// kw-webpages and the fake back end: product icons (no session needed),
// "/percentage.html" (JSON for the progress page's script), "/log.html",
// "/clear.html" and "/cancel.html" (both behind the gate and the form token).

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "support/IsolatedMain.h"
#include "webserver/EmbeddedFiles.h"
#include "webserver/WebPages.h"
#include "webserver/WebPagesHarness.h"

KW_ISOLATED_TEST_MAIN(test_support::Isolation::full());

namespace {

using webpages::Http;
using webpages::kSecret;
using webpages::loginBySecret;
using webpages::Server;

// The form token of the summary page.
std::string summaryToken(const Server& s, const std::string& id) {
  // Clear and cancel are refused without this token in their query, so it is taken from the
  // summary page of the same session.
  return webpages::csrfToken(s.fetch("/summary.html", Server::cookie(id)).body);
}

// Gives the embedded file's bytes, or an empty string when no such file is built in.
std::string embedded(const char* name) {
  const EmbeddedFile* f = findEmbeddedFile(name);
  return f ? std::string(f->begin, f->size()) : "";
}

// Base64 with CR LF after every 76 characters.
std::string base64Lines(const std::string& bytes) {
  // Standard base64 alphabet; the helper builds icon answers with line breaks that the decoder has
  // to skip.
  static const char abc[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out, line;
  // Each three bytes make four characters; a missing byte counts as 0 and its character becomes
  // '='. For "A" (0x41) v is 0x410000, giving Q and Q, then two '=' signs: "QQ==".
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const uint32_t b0 = static_cast<unsigned char>(bytes[i]);
    const uint32_t b1 = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0;
    const uint32_t b2 = i + 2 < bytes.size() ? static_cast<unsigned char>(bytes[i + 2]) : 0;
    const uint32_t v = (b0 << 16) | (b1 << 8) | b2;
    line += abc[v >> 18];
    line += abc[(v >> 12) & 63];
    line += i + 1 < bytes.size() ? abc[(v >> 6) & 63] : '=';
    line += i + 2 < bytes.size() ? abc[v & 63] : '=';
    // Lines grow four characters at a time, so a break comes after each 19 groups (57 bytes, 76
    // characters); the last, shorter line gets no CR LF.
    if (line.size() >= 76) {
      out += line + "\r\n";
      line.clear();
    }
  }
  return out + line;
}

// The decoder skips CR LF and characters outside the alphabet, decodes an unpadded "QQ" to "A",
// drops a lone trailing character and ignores text after padding, so "QUJDRA==QUJD" gives only
// ABCD.
TEST(Base64, DecodesGroupsPaddingAndLineBreaks) {
  const struct {
    std::string text, bytes;
  } cases[] = {
      {"", ""},          {"QQ==", "A"},     {"QUI=", "AB"},   {"QUJD", "ABC"},       {"QUJDRA==", "ABCD"},
      {"QU\r\nJD", "ABC"}, {"Q", ""},      {"QQ", "A"},      {"QUJDRA==QUJD", "ABCD"}, {"*Q*U*J*D*", "ABC"},
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> out;
    decodeBase64(c.text, out);
    EXPECT_EQ(std::string(out.begin(), out.end()), c.bytes) << c.text;
  }
}

// Icon pages answer image/png without a session and set no cookie; any answer that does not carry
// ok with data falls back to the built-in default of that page's kind.
TEST(WebPagesData, ProductIconsWithoutSession) {
  NEED_NAMESPACE();
  Server s;
  const std::string enabledDefault = embedded("static/images/icon_default_product.png");
  const std::string disabledDefault = embedded("static/images/icon_default_product_disabled.png");
  // Defaults: no query, an empty id, a back-end error, an answer other than "ok", no data.
  EXPECT_EQ(s.fetch("/get_enabled_product_icon").body, enabledDefault);
  EXPECT_EQ(s.fetch("/get_disabled_product_icon?prod_id=").body, disabledDefault);
  // Error, warning (even with data), bad_page, ok without data, ok with empty data and unparseable
  // text all give the default icon.
  for (const char* answer : {"<kitwright status=\"error\" error_message=\"no icon\"/>",
                             "<kitwright status=\"warning\"><data encoding=\"base64\">QUJD</data></kitwright>",
                             "<kitwright status=\"bad_page\"/>", "<kitwright status=\"ok\"/>",
                             "<kitwright status=\"ok\"><data encoding=\"base64\"/></kitwright>", "<broken"}) {
    s.answer("get_product_icon", answer);
    const Http h = s.fetch("/get_enabled_product_icon?prod_id=korvu");
    EXPECT_EQ(h.code, 200) << answer;
    EXPECT_EQ(h.header("Content-Type"), "image/png");
    EXPECT_EQ(h.body, enabledDefault) << answer;
    EXPECT_EQ(h.header("Set-Cookie"), "");
  }
  // The back end's bytes, whatever the padding.
  const std::string png = test_support::readFile(std::string(KW_SOURCE_DIR) + "/src/webserver/static/images/ok.png");
  // Cutting 0, 1 and 2 bytes from the PNG varies its length modulo 3, so no padding, one '=' and
  // two '=' each occur once, and every answer is also broken into 76-character lines.
  for (size_t cut : {0, 1, 2}) {
    const std::string bytes = png.substr(0, png.size() - cut);
    s.answer("get_product_icon",
             "<kitwright status=\"ok\"><data encoding=\"base64\">" + base64Lines(bytes) + "</data></kitwright>");
    const Http h = s.fetch("/get_disabled_product_icon?prod_id=a%22b");
    EXPECT_EQ(h.body, bytes) << cut;
    // The length header has to match the decoded bytes, not the base64 text.
    EXPECT_EQ(h.header("Content-length"), std::to_string(bytes.size()));
  }
  const std::string rec = s.recorded();
  // The id a"b reaches the back end escaped as &quot; inside single quotes, and the disabled page
  // asks with enabled false; the recorded text is JSON-escaped, hence the backslashes.
  EXPECT_NE(rec.find("prod_id='a&quot;b' enabled=\\\"false\\\""), std::string::npos) << rec;  // built through the XML model
}

// The page turns get_progress_delta into JSON: an array of product progress entries and an array
// of console outputs.
TEST(WebPagesData, PercentageIsJson) {
  NEED_NAMESPACE();
  Server s(true, kSecret);
  const std::string id = loginBySecret(s);
  // A product without a progress element or without an id gives no entry, and of two progress
  // elements the last is kept; console text in quotes is read as a string literal (&lt;br&gt; and
  // \n become <br> and a newline), other text is kept as is. The arrays follow the answer's order,
  // so console first puts the output array first; a failed exchange gives an empty array.
  const struct {
    const char* name;
    std::string answer;
    std::string json;  // what JSON.parse gives, printed by JSON.stringify
  } cases[] = {
      {"normal",
       "<kitwright status=\"ok\"><products><product id=\"p1\"><progress status=\"in_progress\" percentage=\"30\"/>"
       "</product><product id=\"p2\"><progress status=\"waiting\"/></product></products>"
       "<console>\"line&lt;br&gt;\\n\"</console></kitwright>",
       R"([[{"prodId":"p1","status":"in_progress","percentage":"30"},{"prodId":"p2","status":"waiting"}],[{"output":"line<br>\n"}]])"},
      {"second without progress",
       "<kitwright status=\"ok\"><products><product id=\"p1\"><progress status=\"completed\" percentage=\"100\"/>"
       "</product><product id=\"p2\"/><product><progress status=\"x\"/></product></products><console/></kitwright>",
       R"([[{"prodId":"p1","status":"completed","percentage":"100"}],[]])"},
      {"quotes in ids and a raw console text",
       "<kitwright status=\"ok\"><products><product id='a\"b\\c'><progress status='fa\"iled' percentage='1'/>"
       "<progress status=\"failed\" percentage=\"2\"/></product></products><console>raw \"text\"</console></kitwright>",
       R"([[{"prodId":"a\"b\\c","status":"failed","percentage":"2"}],[{"output":"raw \"text\""}]])"},
      {"console first", "<kitwright status=\"ok\"><console>\"c\"</console><products/></kitwright>",
       R"([[{"output":"c"}],[]])"},
      {"failed exchange", "<kitwright status=\"error\" error_message=\"x\"/>", "[]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    s.answer("get_progress_delta", c.answer);
    const Http h = s.fetch("/percentage.html", Server::cookie(id));
    EXPECT_EQ(h.code, 200);
    // The head must end with these text/plain and no-cache lines, in this order.
    EXPECT_NE(h.head.find("Content-Type: text/plain\r\nPragma: No-cache\r\nCache-Control: post-check=0, pre-check=0, "
                          "no-store, no-cache, must-revalidate, post-check=0, pre-check=0\r\n\r\n"),
              std::string::npos)
        << h.head;
    // Node parses the body and prints it again, so the comparison is of the parsed value and fails
    // if the body is not valid JSON.
    s.dir().write("json", h.body);
    const auto r = test_support::runTool("node -e 'process.stdout.write(JSON.stringify(JSON.parse(require(\"fs\")"
                                         ".readFileSync(process.argv[1], \"utf8\"))))' " +
                                         s.dir().file("json"));
    EXPECT_EQ(r.out, c.json) << h.body;
  }
  // On bad_page the page asks get_current_page and redirects to the page it names, here the
  // summary.
  s.answer("get_progress_delta", "<kitwright status=\"bad_page\"/>");
  s.answer("get_current_page", "<kitwright status=\"ok\"><page id=\"summary\"/></kitwright>");
  const Http bad = s.fetch("/percentage.html", Server::cookie(id));
  EXPECT_EQ(bad.code, 303);
  EXPECT_EQ(bad.header("Location"), "/summary.html");
}

TEST(WebPagesData, LogClearAndCancel) {
  NEED_NAMESPACE();
  Server s(true, kSecret);
  // Without a session: the login page, nothing sent.
  for (const char* page : {"/log.html", "/clear.html", "/cancel.html"}) {
    const Http h = s.fetch(page);
    EXPECT_EQ(h.code, 200) << page;
    EXPECT_NE(h.body.find("id=\"submitter\""), std::string::npos) << page;
  }
  EXPECT_EQ(s.recorded(), "");
  const std::string id = loginBySecret(s);
  const std::string token = summaryToken(s, id);
  ASSERT_EQ(token.size(), 36u);

  s.answer("get_log", "<kitwright status=\"ok\"><log>line one\nline two</log></kitwright>");
  const Http log = s.fetch("/log.html", Server::cookie(id));
  EXPECT_EQ(log.header("Content-Disposition"), "attachment; filename=vellacore-installation-log.txt");
  EXPECT_EQ(log.header("Content-Type"), "text/plain");
  EXPECT_NE(log.body.find("line one"), std::string::npos);
  // A failed get_log still answers text/plain, with the error message and a newline as the whole
  // body.
  s.answer("get_log", "<kitwright status=\"error\" error_message=\"log gone\"/>");
  const Http failed = s.fetch("/log.html", Server::cookie(id));
  EXPECT_EQ(failed.header("Content-Type"), "text/plain");
  EXPECT_EQ(failed.body, "log gone\n");
  // Before the log has any text: an empty file, still a whole response.
  for (const char* empty : {"<kitwright status=\"ok\"><log/></kitwright>", "<kitwright status=\"ok\"/>"}) {
    s.answer("get_log", empty);
    const Http h = s.fetch("/log.html", Server::cookie(id));
    EXPECT_EQ(h.code, 200) << empty << "\n" << h.head;
    EXPECT_EQ(h.header("Content-Disposition"), "attachment; filename=vellacore-installation-log.txt") << empty;
    EXPECT_EQ(h.header("Content-Type"), "text/plain") << empty;
    EXPECT_EQ(h.body, "") << empty;
  }

  // Clear and cancel want the session's token in the query.
  const std::string before = s.recorded();
  // No token, a wrong one and an empty one each give 403, and the recorded exchange must not grow,
  // so none of them reached the back end.
  for (const char* page : {"/clear.html", "/cancel.html", "/clear.html?csrf_token=x", "/cancel.html?csrf_token="}) {
    const Http h = s.fetch(page, Server::cookie(id));
    EXPECT_EQ(h.code, 403) << page;
  }
  EXPECT_EQ(s.recorded(), before);
  const std::string q = "?csrf_token=" + token;
  s.answer("get_current_page", "<kitwright status=\"ok\"><page id=\"installation\"/></kitwright>");
  // Clear shows a page refreshing to the summary on ok or error and redirects to the progress page
  // on bad_page; cancel shows that page only on ok, and warning, error and bad_page all redirect
  // to the progress page.
  const struct {
    const char* page;
    const char* command;
    const char* answer;
    int code;
    const char* where;  // Location of a 303, or the refresh target
  } cases[] = {
      {"/clear.html", "clear", "<kitwright status=\"ok\"/>", 200, "/summary.html"},
      {"/clear.html", "clear", "<kitwright status=\"error\" error_message=\"x\"/>", 200, "/summary.html"},
      {"/clear.html", "clear", "<kitwright status=\"bad_page\"/>", 303, "/install_progress.html"},
      {"/cancel.html", "cancel", "<kitwright status=\"ok\"/>", 200, "/summary.html"},
      {"/cancel.html", "cancel", "<kitwright status=\"warning\"/>", 303, "/install_progress.html"},
      {"/cancel.html", "cancel", "<kitwright status=\"error\" error_message=\"x\"/>", 303, "/install_progress.html"},
      {"/cancel.html", "cancel", "<kitwright status=\"bad_page\"/>", 303, "/install_progress.html"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.page) + " " + c.answer);
    s.answer(c.command, c.answer);
    // The command search starts at this mark, so only the request of this case can match.
    const size_t mark = s.recorded().size();
    const Http h = s.fetch(c.page + q, Server::cookie(id));
    EXPECT_EQ(h.code, c.code);
    // A 303 is checked by its Location, a 200 by the url= of its refresh.
    if (c.code == 303)
      EXPECT_EQ(h.header("Location"), c.where);
    else
      EXPECT_NE(h.body.find(std::string("url=") + c.where), std::string::npos) << h.body;
    // The command is recorded whatever the answer, refusals included.
    EXPECT_NE(s.recorded().find(std::string("\"command\":\"") + c.command + "\"", mark), std::string::npos);
  }
}

}  // namespace
