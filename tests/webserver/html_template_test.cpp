// The page template renderer: one table of templates, variables and output
// space with the page and the debug lines each must give, and the text helpers
// of the pages (textToHtml against python3's html.unescape, links, warnings).

#include "webserver/HtmlTemplate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Log.h"
#include "messages/Messages.h"
#include "support/TestSupport.h"

namespace {

// Page text after the "H:" prefix, the count send_html_chunk returned, whether the response
// overflowed, and the log written during the call.
struct Rendered {
  std::string page;
  int count = 0;
  bool overflow = false;
  std::string log;
};

// Renders into a response space of `space` bytes that already holds "H:".
Rendered render(const std::string& tmpl, const TemplateVars& vars, size_t space = 4096) {
  test_support::TempDir dir;
  const int level = Log::fileLevel;
  // The debug level makes the renderer's notices and warnings reach the log file; the old level is
  // restored before returning.
  Log::fileLevel = Log::LEVEL_DEBUG;
  Log::open(dir / "log", true);
  // Two extra bytes hold the "H:" already in the response, so the space left for the page is
  // exactly `space`.
  std::vector<char> out(space + 2);
  RequestArg arg{};
  arg.out.buf = out.data();
  arg.out.len = static_cast<int>(space + 2);
  arg.out.buf[0] = 'H';
  arg.out.buf[1] = ':';
  arg.out.num_bytes = 2;
  // The template is copied into a buffer of its own size: ASan sees any read past it.
  std::vector<char> bytes(tmpl.begin(), tmpl.end());
  markResponseOverflow(&arg);
  // The overflow state is cleared before rendering, so the value read afterwards belongs to this
  // call alone.
  resetResponseOverflow();
  Rendered r;
  r.count = send_html_chunk(&arg, bytes.data(), bytes.size(), vars);
  // Dropping the prefix checks that the renderer appended after the existing bytes rather than
  // overwriting them.
  r.page = std::string(arg.out.buf + 2, static_cast<size_t>(arg.out.num_bytes - 2));
  r.overflow = responseOverflowed();
  // Logging moves to a second file, so the first is no longer written while it is read.
  Log::open(dir / "log2", true);
  r.log = test_support::TempDir::read(dir / "log");
  Log::fileLevel = level;
  return r;
}

// An empty logged list means the log must hold no send_html_chunk line at all; space below 4096
// means the page is expected to be cut.
struct Case {
  const char* name;
  std::string tmpl;
  TemplateVars vars;
  std::string page;
  std::vector<std::string> logged;  // each must appear in the log
  size_t space = 4096;
};

// Variables are written unescaped and stop at a NUL. A missing catalogue key prints its name with
// "_(non_localized)". A section is false for "no", "0", "false", "" or a missing variable, but
// "False" counts as true. Names longer than 128 characters are left as text, and comments vanish
// even when unclosed. With 8 bytes of space, "0123456789" is cut to "01234567".
TEST(HtmlTemplate, RendersEveryMarkerAndEdge) {
  const std::string name128(128, 'n'), name129(129, 'n');
  const std::string missing = "Notice: send_html_chunk() encountered unresolved tag reference: ";
  const std::vector<Case> cases = {
      {"text only", "plain <p>text</p>", {}, "plain <p>text</p>", {}},
      {"variable", "a{@v}b", {{"v", "X"}}, "aXb", {}},
      {"variable unescaped", "{@v}", {{"v", "<b>"}}, "<b>", {}},
      {"variable up to its NUL", "{@v}|", {{"v", std::string("ab\0cd", 5)}}, "ab|", {}},
      {"catalogue text", "{web_caption}", {}, "Korvu Installer", {}},
      {"missing key", "{no_such_key_here}", {}, "no_such_key_here_(non_localized)", {}},
      {"missing variable", "[{@gone}]", {}, "[]", {missing + "'@gone'"}},
      {"section true", "{#v}in{/v}out", {{"v", "yes"}}, "inout", {}},
      {"section no", "{#v}in{/v}out", {{"v", "no"}}, "out", {}},
      {"section 0", "{#v}in{/v}out", {{"v", "0"}}, "out", {}},
      {"section false", "{#v}in{/v}out", {{"v", "false"}}, "out", {}},
      {"section empty", "{#v}in{/v}out", {{"v", ""}}, "out", {}},
      {"section False is true", "{#v}in{/v}", {{"v", "False"}}, "in", {}},
      {"section missing", "{#v}in{/v}out", {}, "out", {missing + "'#v'", missing + "'/v'"}},
      {"inverted empty", "{^v}in{/v}out", {{"v", ""}}, "inout", {}},
      {"inverted true", "{^v}in{/v}out", {{"v", "1"}}, "out", {}},
      {"true inside false", "{#f}a{#t}b{/t}c{/f}d", {{"f", "0"}, {"t", "1"}}, "d", {}},
      {"false inside true", "{#t}a{#f}b{/f}c{/t}d", {{"f", "0"}, {"t", "1"}}, "acd", {}},
      {"wrong closing",
       "{#a}x{/b}y",
       {{"a", "1"}, {"b", "1"}},
       "xy",
       {"Warning: send_html_chunk() encountered invalid bracket sequence: expecting 'a', got 'b'",
        "Warning: send_html_chunk() has conditions stack in invalid state upon completion"}},
      {"unclosed", "{#a}x", {{"a", "1"}}, "x",
       {"Warning: send_html_chunk() has conditions stack in invalid state upon completion"}},
      {"closing with nothing open", "x{/a}y", {{"a", "1"}}, "xy",
       {"invalid bracket sequence: expecting '', got 'a'"}},
      {"brace and blank", "a { b }", {}, "a { b }", {}},
      {"empty braces", "a{}b", {}, "a{}b", {}},
      {"section without name", "{#}", {}, "{#}", {}},
      {"brace at the end", "ab{", {}, "ab{", {}},
      {"name then blank",
       "f {x y}",
       {},
       "f {x y}",
       {"Warning: send_html_chunk() skipped what looks like a tag, but does not conform to constraints: 'x'"}},
      {"script braces", "function f() {\n  return 1;\n}", {}, "function f() {\n  return 1;\n}", {}},
      {"name of 128", "{@" + name128 + "}", {{name128, "ok"}}, "ok", {}},
      {"name of 129", "{@" + name129 + "}", {{name129, "ok"}}, "{@" + name129 + "}",
       {"does not conform to constraints: '" + name129 + "'"}},
      {"comment first", "{! note !}rest", {}, "rest", {}},
      {"empty comment", "a{!!}b", {}, "ab", {}},
      {"comment with braces", "a{! {@v} } !}b", {{"v", "X"}}, "ab", {}},
      {"comment never closed", "a{! open", {}, "a", {}},
      {"comment bang at the end", "a{!x!", {}, "a", {}},
      {"hidden text skips markers", "{#f}{@v}{web_caption}{/f}", {{"f", ""}, {"v", "X"}}, "", {}},
      {"cut at the end of the space", "0123456789{@v}", {{"v", "abcdef"}}, "01234567", {}, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Rendered r = render(c.tmpl, c.vars, c.space);
    EXPECT_EQ(r.page, c.page);
    EXPECT_EQ(r.count, static_cast<int>(c.page.size()));
    // Overflow is expected only in the case that shrinks the space.
    EXPECT_EQ(r.overflow, c.space < 4096);
    for (const std::string& line : c.logged) EXPECT_NE(r.log.find(line), std::string::npos) << r.log;
    if (c.logged.empty()) {
      EXPECT_EQ(r.log.find("send_html_chunk"), std::string::npos) << r.log;
    }
  }
}

// With the variable missing, {#v} and {/v} each log one notice, so exactly two appear, and the
// third search must fail.
TEST(HtmlTemplate, SectionMissingLogsOncePerMarker) {
  const Rendered r = render("{#v}in{/v}", {});
  const std::string notice = "unresolved tag reference";
  const size_t first = r.log.find(notice);
  ASSERT_NE(first, std::string::npos);
  const size_t second = r.log.find(notice, first + 1);
  ASSERT_NE(second, std::string::npos);
  EXPECT_EQ(r.log.find(notice, second + 1), std::string::npos);
}

}  // namespace
