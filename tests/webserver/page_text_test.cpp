// The pages' text helpers: textToHtml (checked against python3's
// html.unescape), address links, the error and warning blocks, and the
// response writers' bytes in a response space of their own.

#include "webserver/PageResponse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messages/Messages.h"
#include "support/TestSupport.h"

namespace {

// The cases show the rules: \r\n counts as two line ends, while \n\r counts as one. Tab and
// control bytes become numeric references, text that already looks like an entity is escaped
// again, and UTF-8 bytes pass unchanged.
TEST(PageText, TextToHtmlLineEnds) {
  const struct {
    std::string text, html;
  } cases[] = {
      {"a\r\nb", "a<br/>\n<br/>\nb"},
      {"a\n\rb", "a<br/>\nb"},
      {"a\nb\rc", "a<br/>\nb<br/>\nc"},
      {"a<b>c", "a&lt;b&gt;c"},
      {"\"q\" & 'a'", "&quot;q&quot; &amp; &apos;a&apos;"},
      {"&#x41;", "&amp;#x41;"},
      {"t\tx\x01", "t&#x09;x&#x01;"},
      {"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9"},
  };
  for (const auto& c : cases) EXPECT_EQ(textToHtml(c.text), c.html) << c.text;
}

// What a browser reads back from textToHtml is the text itself (line ends as breaks).
TEST(PageText, TextToHtmlRoundTripsThroughHtmlUnescape) {
  // These texts cover markup, existing entities, quotes, tabs, line ends, multibyte UTF-8 and
  // template braces, which must come out as plain text, not as {@v} variables.
  const std::vector<std::string> texts = {
      "plain",  "a<b>c",        "<script>alert(1)</script>", "x & y &amp; z", "&#x41; &#65; &lt;",
      "\"'\"'", "tab\there",    "line\nnext\nlast",          "caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac",
      "}{@v}{", "a>b>c&&&;;;",
  };
  test_support::TempDir dir;
  std::string in, out;
  // Texts and results are each joined with NUL separators, so the script can split them back into
  // matching pairs.
  for (const std::string& t : texts) {
    in += t + '\0';
    out += textToHtml(t) + '\0';
  }
  dir.write("in", in);
  dir.write("out", out);
  // The script turns each <br/> plus newline back into a newline and unescapes with html.unescape.
  // A pair is bad if that differs from the input, or if any < remains outside the breaks.
  const auto r = test_support::runTool(
      "python3 -c 'import html,sys\n"
      "i=open(sys.argv[1],\"rb\").read().decode().split(\"\\0\")\n"
      "o=open(sys.argv[2],\"rb\").read().decode().split(\"\\0\")\n"
      "bad=[(a,b) for a,b in zip(i,o) if html.unescape(b.replace(\"<br/>\\n\",\"\\n\"))!=a or \"<\" in b.replace(\"<br/>\",\"\")]\n"
      "print(bad if bad else \"same\")' " +
      dir.file("in") + " " + dir.file("out"));
  EXPECT_EQ(r.out, "same\n");
}

// Only http and https addresses become links. An address stops at a double quote, so the quote and
// what follows stay escaped text outside the href. An ampersand in the address becomes &amp; in
// both the href and the link text.
TEST(PageText, MakeLinks) {
  const struct {
    std::string text, html;
  } cases[] = {
      {"see http://a.example/x?y=1&z=2 now",
       "see <a href=\"http://a.example/x?y=1&amp;z=2\" target=\"_blank\">http://a.example/x?y=1&amp;z=2</a> now"},
      {"https://h:8447/p#f and https://i/",
       "<a href=\"https://h:8447/p#f\" target=\"_blank\">https://h:8447/p#f</a> and "
       "<a href=\"https://i/\" target=\"_blank\">https://i/</a>"},
      {"http://x/\"onmouseover=alert(1)", "<a href=\"http://x/\" target=\"_blank\">http://x/</a>&quot;onmouseover=alert(1)"},
      {"ftp://x/ <b>", "ftp://x/ &lt;b&gt;"},
      {"no address", "no address"},
  };
  for (const auto& c : cases) EXPECT_EQ(makeLinks(c.text), c.html) << c.text;
}

// The error block breaks lines with <br/>, and a plain warning with <br />. A warning beginning
// with blanks and then markup passes unescaped. Empty warnings are dropped, but a blank one is
// kept. Every block ends with a tab before </div>.
TEST(PageText, ErrorAndWarningBlocks) {
  const struct {
    const char* name;
    std::vector<std::string> warnings;
    std::string error, html;
  } cases[] = {
      {"error hides warnings", {"w"}, "bad <x>\nnext", "\t<div class=\"msg-error\">bad &lt;x&gt;<br/>\nnext\t</div>\n"},
      {"plain warning escaped, breaks and links",
       {"a<b>c\nsee http://h/p?a=1&b=2"},
       "",
       "\t<div class=\"msg-warning\">a&lt;b&gt;c<br />\nsee <a href=\"http://h/p?a=1&amp;b=2\" "
       "target=\"_blank\">http://h/p?a=1&amp;b=2</a>\t</div>\n"},
      {"html warning kept", {" \n<p>x</p>"}, "", "\t<div class=\"msg-warning\"> \n<p>x</p>\t</div>\n"},
      {"empty skipped, blank kept", {"", " "}, "", "\t<div class=\"msg-warning\"> \t</div>\n"},
      {"two in order", {"one", "two"}, "",
       "\t<div class=\"msg-warning\">one\t</div>\n\t<div class=\"msg-warning\">two\t</div>\n"},
  };
  for (const auto& c : cases) {
    TemplateVars vars;
    setErrorMessageVar(vars, c.warnings, c.error);
    EXPECT_EQ(vars["error_message"], c.html) << c.name;
  }
}

// Gives the writer a response space of its own, of space bytes. The overflow mark is cleared first
// so an earlier overflow does not carry over. The result is exactly out.num_bytes bytes of that
// space.
std::string written(void (*write)(RequestArg*), int space = 4096, unsigned* flags = nullptr) {
  std::vector<char> buf(static_cast<size_t>(space));
  RequestArg arg{};
  arg.out.buf = buf.data();
  arg.out.len = space;
  resetResponseOverflow();
  write(&arg);
  if (flags) *flags = arg.flags;
  return std::string(buf.data(), static_cast<size_t>(arg.out.num_bytes));
}

TEST(PageText, Writers) {
  unsigned flags = 0;
  EXPECT_EQ(written([](RequestArg* a) { sendPng(a, "PNG", 3); }, 4096, &flags),
            "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-length: 3\r\n\r\nPNG");
  EXPECT_TRUE(flags & embhttp::END_OF_OUTPUT);
  EXPECT_FALSE(responseOverflowed());
  const std::string forbidden = written([](RequestArg* a) { sendForbidden(a, "no <way>"); });
  EXPECT_EQ(forbidden.rfind("HTTP/1.1 403 Forbidden\r\n", 0), 0u) << forbidden;
  EXPECT_NE(forbidden.find("<title>403 Forbidden</title>"), std::string::npos);
  EXPECT_NE(forbidden.find("no &lt;way&gt;<br>"), std::string::npos);
  const std::string internal = written([](RequestArg* a) { sendInternalError(a, "Too many sessions."); });
  EXPECT_EQ(internal.rfind("HTTP/1.1 500 Internal Server Error\r\n", 0), 0u) << internal;
  EXPECT_NE(internal.find("Internal error occured:<br>\r\nToo many sessions.<br>"), std::string::npos);
  // A body that does not fit: the headers only, the output ended, the overflow marked.
  EXPECT_EQ(written([](RequestArg* a) { sendCss(a, "0123456789", 10); }, 70, &flags),
            "HTTP/1.1 200 OK\r\nContent-Type: text/css\r\nContent-length: 10\r\n\r\n");
  // The headers take 17 + 24 + 20 + 2 = 63 bytes, and the 10-byte body would make 73, over the 70
  // given. So only the headers are written, yet the output is still ended.
  EXPECT_TRUE(flags & embhttp::END_OF_OUTPUT);
  EXPECT_TRUE(responseOverflowed());
}

}  // namespace
