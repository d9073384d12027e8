// A page's exchange with the back end, end to end: a test page in a server of
// this process (the engine on a free loopback port, polled on a thread) asks
// the fake back end on the fixed web UI socket, so the test runs in private
// namespaces.  One table of answers with what the browser gets; and a page
// larger than the response space.

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <atomic>
#include <regex>
#include <string>
#include <thread>

#include "foundation/Log.h"
#include "foundation/error.h"
#include "support/IsolatedMain.h"
#include "webserver/BackendExchange.h"
#include "webserver/HtmlTemplate.h"
#include "webserver/WebPagesHarness.h"

// The tests below skip unless test_support::inPrivateNamespace() holds, because the fake back end
// listens on the fixed web UI socket and the engine binds loopback ports.
KW_ISOLATED_TEST_MAIN(test_support::Isolation::full());

namespace {

// Each {@name} is filled from TemplateVars. The ids let the table find a value by the text after
// id="payload"> or id="status">. error_message comes before them, so the message blocks are
// expected earlier in the body than the payload.
const char kTemplate[] = "<html>{@error_message}<p id=\"payload\">{@payload}</p><p id=\"status\">{@status}</p></html>";

// The form body is pasted between <form> tags exactly as received, unescaped. The test later finds
// <form>a=1&b=2</form> in the recorded requests, so the bare ampersand shows this.
void postHandler(RequestArg* arg, std::string& answer) {
  answer = askBackend("<request><command value=\"test_post\"/><form>" + std::string(arg->in.buf, arg->in.len) +
                      "</form></request>");
}

// The usual page: exchange, variables, template.
void testPage(RequestArg* arg) {
  // Returns without output while MORE_POST_DATA is set, so the exchange runs once, on the call
  // that has the whole body.
  if (arg->flags & embhttp::MORE_POST_DATA) return;
  TiXmlDocument document;
  std::string status, errorText;
  std::vector<std::string> warnings;
  TiXmlElement* payload = nullptr;
  try {
    // The returned element's tag becomes the payload variable. In the table, <products/> gives
    // products, bad_values gives warning, and prepare_self_upgrade gives null. A thrown error,
    // such as a wrong root, leaves payload null and status as the exchange left it.
    payload = exchangeWithBackend(arg, document, "<request><command value=\"test_page\"/></request>", status,
                                  warnings, postHandler);
  } catch (const error& e) {
    errorText = e.text();
  }
  // For these statuses the table expects a 303 to /examine.html with an empty body. The page
  // writes nothing more, so no HTML follows the redirect.
  if (status == "redirect" || status == "bad_page") return;
  TemplateVars vars;
  vars["payload"] = payload ? payload->Value() : "none";
  vars["status"] = status;
  // An error text replaces the warnings entirely; otherwise each non-empty warning gets its own
  // block, in order.
  setErrorMessageVar(vars, warnings, errorText);
  sendHtmlHeaders(arg);
  // sizeof counts the terminating NUL, so 1 is taken off the length.
  send_html_chunk(arg, kTemplate, sizeof kTemplate - 1, vars);
  arg->flags |= embhttp::END_OF_OUTPUT;
}

// A page whose variable alone is larger than the response space.
void bigPage(RequestArg* arg) {
  // 2 << 20 is 2,097,152 bytes of 'x', larger than the response space. The second test expects a
  // bare 500 and a log line instead of any part of this page.
  TemplateVars vars{{"payload", std::string(2 << 20, 'x')}};
  sendHtmlHeaders(arg);
  send_html_chunk(arg, kTemplate, sizeof kTemplate - 1, vars);
  arg->flags |= embhttp::END_OF_OUTPUT;
}

// The engine runs in this process on its own thread, which polls in 50 ms steps until destruction.
// Both URIs are registered before that thread starts.
class InProcessServer {
 public:
  explicit InProcessServer(int port) {
    // Builds a null-terminated argc/argv pair for webServerInit, the way a command line would. The
    // char pointers point into args' strings, which outlive the call.
    std::vector<std::string> args{"test", "-ports", std::to_string(port)};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    ctx_ = webServerInit(static_cast<int>(args.size()), argv.data());
    webServerRegisterUri(ctx_, "/page", testPage, nullptr);
    webServerRegisterUri(ctx_, "/big", bigPage, nullptr);
    thread_ = std::thread([this] {
      while (!stop_) webServerPoll(ctx_, 50);
    });
  }
  // stop_ is atomic because the poll thread reads it. Joining before webServerFini ensures no poll
  // runs on a finished context.
  ~InProcessServer() {
    stop_ = true;
    thread_.join();
    webServerFini(ctx_);
  }

 private:
  WebServerContext* ctx_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// Only the fake back end is used: answer() sets the reply to a command, and recorded() returns
// what the pages asked.
struct Fixture {
  Fixture() : server(false, "", true) {}
  webpages::Server server;  // kw-webpages is not asked here; its back end is
};

// The previous case's header and body files are removed first, so a failed request cannot show the
// last case's answer. curl's -w prints only the status code on stdout, and atoi gives 0 when curl
// got no response. extra goes in unquoted, so --data turns the GET into a POST.
webpages::Http get(const test_support::TempDir& dir, int port, const std::string& path, const std::string& extra = "") {
  ::unlink(dir.file("h").c_str());
  ::unlink(dir.file("b").c_str());
  const auto r = test_support::runShell("curl -s --max-time 20 -D " + dir.file("h") + " -o " + dir.file("b") +
                                            " -w '%{http_code}' " + extra + " 'http://127.0.0.1:" +
                                            std::to_string(port) + path + "'",
                                        false);
  webpages::Http h;
  h.code = std::atoi(r.out.c_str());
  h.head = test_support::TempDir::read(dir.file("h"));
  h.body = test_support::TempDir::read(dir.file("b"));
  return h;
}

TEST(PageExchange, AnswersTable) {
  if (!test_support::inPrivateNamespace()) GTEST_SKIP() << "needs root for private namespaces";
  test_support::TempDir dir;
  Fixture f;
  const int port = test_support::freePort();
  InProcessServer server(port);
  ASSERT_TRUE(test_support::waitForPort(port));
  // The current page is answered as examine, which is where every 303 in the table is expected to
  // point.
  f.server.answer("get_current_page", "<kitwright status=\"ok\"><page id=\"examine\"/></kitwright>");

  // This is the generic text that bad_values puts before the back end's own warnings, as in the
  // "post bad values" row.
  const std::string badValues = "Some fields contain improper values. Please specify proper values.";
  const struct {
    const char* name;
    bool post;
    const char* answer;  // of test_post for a POST, of test_page for a GET
    int code;
    std::string location;              // of a 303
    std::vector<std::string> inBody;   // in this order
    std::vector<std::string> notInBody;
  } cases[] = {
      {"post ok", true, "<kitwright status=\"ok\"><x/></kitwright>", 303, "/examine.html", {}, {}},
      {"post bad values", true,
       "<kitwright status=\"bad_values\"><warning>w1</warning><form/></kitwright>", 200, "",
       {"msg-warning\">" + badValues, "msg-warning\">w1", "payload\">warning", "status\">bad_values"}, {}},
      {"post error", true, "<kitwright status=\"error\" error_message=\"it &lt;broke&gt;\"/>", 200, "",
       {"msg-error\">it &lt;broke&gt;", "payload\">none"}, {}},
      {"post other status", true, "<kitwright status=\"odd\"/>", 200, "",
       {"msg-error\">Unknown error occured in backend."}, {}},
      {"post wrong root", true, "<other status=\"ok\"/>", 200, "",
       {"msg-error\">Bad response from backend: wrong root element."}, {}},
      {"post bad page", true, "<kitwright status=\"bad_page\"/>", 303, "/examine.html", {}, {}},
      {"get ok", false, "<kitwright status=\"ok\"><products/></kitwright>", 200, "",
       {"payload\">products", "status\">ok"}, {"msg-"}},
      {"get warnings first to last", false,
       "<kitwright status=\"warning\"><warning>a&lt;b&gt;c</warning><warning> &lt;i&gt;html&lt;/i&gt;</warning>"
       "<warning>see http://h/x?a=1&amp;b=2</warning></kitwright>",
       200, "",
       {"msg-warning\">a&lt;b&gt;c", "msg-warning\"><i>html</i>",
        "<a href=\"http://h/x?a=1&amp;b=2\" target=\"_blank\">", "payload\">warning"},
       {"<b>"}},
      {"get error", false, "<kitwright status=\"error\" error_message=\"a<b>c\"/>", 200, "", {"a&lt;b&gt;c"}, {"<b>"}},
      {"get error without message", false, "<kitwright status=\"error\"/>", 200, "",
       {"Unknown error occured in backend."}, {}},
      {"get no status", false, "<kitwright/>", 200, "",
       {"Bad response from backend: the status attribute is missing."}, {}},
      {"get no root", false, "just text", 200, "", {"Bad response from backend: no root element."}, {}},
      {"get wrong root", false, "<page status=\"ok\"/>", 200, "", {"Bad response from backend: wrong root element."},
       {}},
      {"get self-upgrade", false, "<kitwright status=\"prepare_self_upgrade\"><x/></kitwright>", 200, "",
       {"payload\">none", "status\">prepare_self_upgrade"}, {"msg-"}},
      {"get bad page", false, "<kitwright status=\"bad_page\"/>", 303, "/examine.html", {}, {}},
      {"get warning not text", false, "<kitwright status=\"ok\"><warning><b/></warning></kitwright>", 200, "",
       {"msg-error\">"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A POST's page exchange and its handler's request both reach the fake back end. Only the
    // command this row's answer belongs to is set here; the other keeps the answer from an earlier
    // row.
    f.server.answer(c.post ? "test_post" : "test_page", c.answer);
    const webpages::Http h = get(dir, port, "/page", c.post ? "--data 'a=1&b=2'" : "");
    EXPECT_EQ(h.code, c.code) << h.head << h.body;
    if (c.code == 303) {
      EXPECT_EQ(h.header("Location"), c.location);
      EXPECT_EQ(h.body, "");
    }
    // at moves past each part found, so inBody parts must appear in the listed order. A missing
    // part leaves at where it was, so the parts after it are still checked.
    size_t at = 0;
    for (const std::string& part : c.inBody) {
      const size_t found = h.body.find(part, at);
      EXPECT_NE(found, std::string::npos) << part << "\n" << h.body;
      if (found != std::string::npos) at = found + part.size();
    }
    // notInBody parts are searched in the whole body. For example, no "msg-" means no message
    // block at all, and no "<b>" means the markup was escaped.
    for (const std::string& part : c.notInBody) EXPECT_EQ(h.body.find(part), std::string::npos) << part;
  }
  // The POST handler sent its own request with the form; a GET the page's request.
  const std::string recorded = f.server.recorded();
  // The fake back end records each command as "command":"name". The form text must appear as the
  // browser sent it.
  EXPECT_NE(recorded.find("\"command\":\"test_post\""), std::string::npos);
  EXPECT_NE(recorded.find("<form>a=1&b=2</form>"), std::string::npos) << recorded;
  EXPECT_NE(recorded.find("\"command\":\"test_page\""), std::string::npos);
}

TEST(PageExchange, OversizedPageIsA500WithALogLine) {
  if (!test_support::inPrivateNamespace()) GTEST_SKIP() << "needs root for private namespaces";
  test_support::TempDir dir;
  // Logging at debug level into the temporary directory lets the test read the line the server
  // writes when the page does not fit.
  Log::fileLevel = Log::LEVEL_DEBUG;
  Log::open(dir.file("log"), true);
  const int port = test_support::freePort();
  InProcessServer server(port);
  ASSERT_TRUE(test_support::waitForPort(port));
  const webpages::Http h = get(dir, port, "/big");
  EXPECT_EQ(h.code, 500);
  // rfind with position 0 tests for a prefix: the response must start with the 500 status line,
  // not with the 200 headers of the oversized page.
  EXPECT_EQ(h.head.rfind("HTTP/1.1 500 Internal Server Error\r\n", 0), 0u) << h.head;
  EXPECT_LT(h.body.size(), 1000u);
  EXPECT_NE(test_support::TempDir::read(dir.file("log")).find("Error: the answer to /big does not fit"),
            std::string::npos);
}

}  // namespace
