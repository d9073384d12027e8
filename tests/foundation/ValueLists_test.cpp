/*
 * Checks the two splitters, splitCsv for comma-separated items and splitSpaceSeparated for
 * blank-separated words, against tables of inputs whose expected std::list is compared whole, and
 * checks the error each raises for text it refuses.
 */
#include "foundation/ValueLists.h"

#include <gtest/gtest.h>

#include <list>
#include <string>

#include "foundation/MessageFormat.h"
#include "foundation/error.h"
#include "messages/Messages.h"

namespace {

using L = std::list<std::string>;

TEST(SplitCsv, Table) {
  struct Case {
    std::string text;
    L values;
  } cases[] = {
      {"", {}},
      {"   \t", {}},
      {"a, b ,c", {"a", "b", "c"}},
      {"a,b,", {"a", "b"}},
      {"\"a b\"", {"a b"}},
      {"\"x, y\",z", {"x, y", "z"}},
      {R"("say \"hi\"")", {"say \"hi\""}},
      {R"("a\b")", {"a\\b"}},
      {R"("ends\)", {"ends\\"}},
      {"\"open, rest", {"open, rest"}},
      {"\"q\" dropped ,next", {"q", "next"}},
      {"\"\"", {""}},
      {"\"\",b", {"", "b"}},
      {"a\"b", {"a\"b"}},
      {",a,,b", {"a", "b"}},
  };
  // Empty items are dropped (",a,,b" gives two values) but a quoted empty string is kept, and text
  // after a closing quote up to the next comma is discarded.
  for (const auto& c : cases) EXPECT_EQ(splitCsv(c.text), c.values) << "[" << c.text << "]";
}

TEST(SplitCsv, WordsWithoutCommaNeedQuotes) {
  // Blanks between words inside one unquoted item are refused with err_csv_no_quote and all four
  // codes zero.
  for (std::string text : {"a b", "a, b c", "a \"b\""}) {
    try {
      splitCsv(text);
      ADD_FAILURE() << text;
    } catch (const error& e) {
      EXPECT_EQ(e.text(), Messages::getMessage("err_csv_no_quote") + "\n");
      EXPECT_EQ(e.errorClass + e.reportAgain + e.systemState + e.supportNeed, 0);
    }
  }
}

TEST(SplitSpaceSeparated, Table) {
  struct Case {
    std::string text;
    L values;
  } cases[] = {
      {"", {}},
      {" \t\n ", {}},
      {"a  \t b", {"a", "b"}},
      {"'a b' \"x y\"", {"a b", "x y"}},
      {R"("say \"hi\" now")", {"say \"hi\" now"}},
      {R"("a\\b")", {"a\\b"}},
      {R"('a\b')", {"a\\b"}},
      {R"(un"quo'ted)", {"un\"quo'ted"}},
      {"'' x", {"", "x"}},
      {"a \"", {"a", ""}},
      {"\"abc\\", {"abc"}},
      {"'open rest", {"open rest"}},
  };
  // Inside double quotes a backslash escapes, and inside single quotes it stays; a quote inside a
  // word is literal, and a lone trailing quote gives an empty item.
  for (const auto& c : cases) EXPECT_EQ(splitSpaceSeparated(c.text), c.values) << "[" << c.text << "]";
}

TEST(SplitSpaceSeparated, TextAfterClosingQuoteIsAnError) {
  for (std::string text : {"\"ab\"c", "x 'a'b y"}) {
    try {
      splitSpaceSeparated(text);
      ADD_FAILURE() << text;
    } catch (const error& e) {
      // Unlike splitCsv, the message names the refused text.
      EXPECT_EQ(e.text(), (formatMessage("err_spsepval") % text).str() + "\n");
      EXPECT_EQ(e.errorClass, 0);
      EXPECT_EQ(e.reportAgain, 1);
      EXPECT_EQ(e.supportNeed, 2);
    }
  }
}

}  // namespace
