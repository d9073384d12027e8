/*
 * Checks the text helpers against tables of inputs: boolean and integer parsing, the quoting and
 * escaping of arguments, regular expressions and HTML, and whole-line search in a file; the
 * boolean test opens a log in a temporary directory so it can read back what the parser reported.
 */
#include "foundation/TextUtils.h"

#include <gtest/gtest.h>

#include <string>

#include "support/TestSupport.h"
#include "foundation/Log.h"
#include "foundation/error.h"
#include "messages/Messages.h"

using test_support::TempDir;

namespace {

TEST(ParseBool, TableAndLogLine) {
  TempDir d;
  // The log has to be open before parsing, because the test reads the file afterwards to see which
  // inputs were reported.
  Log::open(d / "log", true);
  struct Case {
    const char* text;
    bool value;
    // Whether the input produces a conversion line in the log: only unrecognised words such as
    // "TRUE" (matching is case-sensitive) or "y" are logged, while the empty text and the known
    // false words stay quiet.
    bool logged;
  } cases[] = {{"true", true, false}, {"1", true, false},  {"yes", true, false},  {"on", true, false},
               {"", false, false},    {"off", false, false}, {"false", false, false}, {"no", false, false},
               {"0", false, false},   {"TRUE", false, true}, {"y", false, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(parseBool(std::string(c.text)), c.value) << c.text;
    EXPECT_EQ(parseBool(c.text), c.value) << c.text;
  }
  // A null pointer gives false instead of failing.
  EXPECT_FALSE(parseBool(static_cast<const char*>(nullptr)));
  std::string log = TempDir::read(d / "log");
  EXPECT_NE(log.find("Converting to boolean: 'TRUE' has been converted to 'false'"), std::string::npos);
  EXPECT_EQ(log.find("Converting to boolean: 'off'"), std::string::npos);
  EXPECT_EQ(log.find("Converting to boolean: ''"), std::string::npos);
}

TEST(ParseNumber, Table) {
  struct Case {
    const char* text;
    int64_t value;
  } cases[] = {{"+5", 5}, {"-12", -12}, {"", 0}, {"42-7", 42}, {"9223372036854775807", INT64_MAX}};
  for (const auto& c : cases) EXPECT_EQ(parseNumber(c.text), c.value) << c.text;
  // Blanks on either side, exponent and hex forms, and one past either int64 bound are all refused
  // with err_non_digit and class 0.
  for (const char* bad : {"5 ", " 5", "1e3", "0x10", "9223372036854775808", "-9223372036854775809"}) {
    try {
      parseNumber(bad);
      ADD_FAILURE() << bad;
    } catch (const error& e) {
      EXPECT_EQ(e.text(), Messages::getMessage("err_non_digit") + "\n");
      EXPECT_EQ(e.errorClass, 0);
    }
  }
}

TEST(TextEscapes, Table) {
  EXPECT_EQ(quoteArgument(""), "\"\"");
  // Control bytes and bytes above 127 become \xHH, so tab gives \x09 and the two UTF-8 bytes of é
  // give \xc3\xa9.
  EXPECT_EQ(quoteArgument("a\tb"), "\"a\\x09b\"");
  EXPECT_EQ(quoteArgument("say \"x\" \\ \xc3\xa9"), "\"say \\\"x\\\" \\\\ \\xc3\\xa9\"");
  EXPECT_EQ(escapeRegex("a.b^c$d|e(f)g[h]i{j}k*l+m?n\\o-p"),
            "a\\.b\\^c\\$d\\|e\\(f\\)g\\[h\\]i\\{j\\}k\\*l\\+m\\?n\\\\o-p");
  EXPECT_EQ(escapeHtml(""), "\"\"");
  EXPECT_EQ(escapeHtml("a\r\nb"), "\"a<br>\\nb\"");
  // Unlike quoteArgument, UTF-8 bytes pass unchanged and \x01 is dropped; the slash is escaped so
  // "</script>" cannot close a script block.
  EXPECT_EQ(escapeHtml("\t\f\"&'/<>\\\x01\xc3\xa9"), "\"\\t\\f&quot;&amp;&apos;\\/&lt;&gt;\\\\\xc3\xa9\"");
  EXPECT_EQ(escapeHtml("</script>"), "\"&lt;\\/script&gt;\"");
  EXPECT_EQ(newlinesToBr("a\r\nb\nc"), "a<br />\nb<br />\nc");
}

TEST(FileHasLine, TrimmedWholeLines) {
  TempDir d;
  std::string longLine(5000, 'x');
  // The long line is 5000 x's followed by "tail", so neither a 4095-byte run of x nor "tail" alone
  // counts as a line.
  std::string f = d.write("f", "  first line \t\nsecond\n" + longLine + "tail\nlast without newline");
  EXPECT_TRUE(fileHasLine(f, "first line"));
  EXPECT_TRUE(fileHasLine(f, " second "));
  EXPECT_TRUE(fileHasLine(f, "last without newline"));
  EXPECT_FALSE(fileHasLine(f, "secon"));
  // A piece of a long line is not a line of its own.
  EXPECT_FALSE(fileHasLine(f, std::string(4095, 'x')));
  EXPECT_FALSE(fileHasLine(f, "tail"));
  // A file that cannot be opened raises instead of giving false.
  EXPECT_THROW(fileHasLine(d / "missing", "x"), error);
}

}  // namespace
