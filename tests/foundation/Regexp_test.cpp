#include "foundation/Regexp.h"

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/error.h"
#include "messages/Messages.h"

namespace {

std::string M(const char* key) { return Messages::getMessage(key) + "\n"; }

TEST(RegexpMatch, Table) {
  struct Case {
    const char* pattern;
    std::string text;
    bool matches;
  } cases[] = {
      {"^[a-zA-Z0-9_-]+$", "my_host-1", true},
      {"^[a-zA-Z0-9_-]+$", "my host", false},
      {"[0-9]", "abc7def", true},  // no anchors: anywhere
      {"[-+]?(\\d+(\\.\\d*)?|\\d*\\.\\d+)([eE][-+]?\\d+)?", "value 3.5e2", true},
      {"^\\w+$", "ab_9", true},
      {"^$", "", true},
      {"a.c", "a\nc", false},
      // Anchors bind the whole text, not one of its lines.
      {"^[a-z]+$", "abc\nx;y z", false},
      {"^[a-z]+$", "abc\n", false},
      {"^x", "abc\nx", false},
      {"c$", "abc\nx", false},
      {"^[a-z]+\n[a-z]+$", "abc\nxyz", true},
      {"[\\d]", "5", true},
      {"\\.", "a", false},
  };
  for (const auto& c : cases) {
    Regexp r(c.pattern);
    EXPECT_EQ(r.match(c.text), c.matches) << c.pattern << " on [" << c.text << "]";
    EXPECT_EQ(r.match(c.text.c_str()), c.matches) << c.pattern;
  }
}

TEST(RegexpMatch, Errors) {
  try {
    Regexp r("(ab");
    FAIL() << "compiled";
  } catch (const error& e) {
    std::string text = e.text();
    EXPECT_EQ(e.errorClass, 0);
    EXPECT_EQ(e.supportNeed, 2);
    // The catalogue text carries the pattern and the library's reason.
    if (Messages::getMessage("err_bad_regexp").find("%s") != std::string::npos) {
      EXPECT_NE(text.find("(ab"), std::string::npos) << text;
      EXPECT_NE(text.find("parenthesis"), std::string::npos) << text;
    }
  }
  Regexp r("x");
  try {
    r.match(static_cast<const char*>(nullptr));
    FAIL();
  } catch (const error& e) {
    EXPECT_EQ(e.text(), M("err_bad_match_arg"));
    EXPECT_EQ(e.errorClass, 3);
  }
}

TEST(RegexpSubmatches, GroupsAndErrors) {
  Regexp alt("(a)|(b)", true);
  EXPECT_EQ(alt.getNumSubexpr(), 3);
  try {
    alt.getMatch(0);
    FAIL();
  } catch (const error& e) {
    EXPECT_EQ(e.text(), M("err_badmatch"));
  }
  ASSERT_TRUE(alt.matchSub("b"));
  EXPECT_EQ(alt.getMatch(0), "b");
  EXPECT_EQ(alt.getMatch(1), "");
  EXPECT_EQ(alt.getMatch(2), "b");
  EXPECT_THROW(alt.getMatch(3), std::out_of_range);
  // A copy keeps the texts; a failed match empties them.
  Regexp copy = alt;
  EXPECT_FALSE(alt.matchSub("c"));
  EXPECT_THROW(alt.getMatch(0), error);
  EXPECT_EQ(copy.getMatch(2), "b");

  Regexp plain("(a)(b)");
  struct Case {
    std::function<void()> call;
    const char* key;
  } cases[] = {
      {[&] { plain.getNumSubexpr(); }, "err_bad_subexpr"},
      {[&] { plain.matchSub("ab"); }, "err_bad_subexpr2"},
      {[&] { plain.getMatch(0); }, "err_bad_submatch"},
  };
  for (const auto& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << c.key;
    } catch (const error& e) {
      EXPECT_EQ(e.text(), M(c.key)) << c.key;
    }
  }
}

TEST(RegexListTest, MatchesAny) {
  std::vector<Regexp> none;
  EXPECT_FALSE(RegexList::matchesAny(none, "x"));
  std::list<Regexp> hold{Regexp("^kernel"), Regexp("^glibc-")};
  EXPECT_TRUE(RegexList::matchesAny(hold, "glibc-2.36"));
  EXPECT_FALSE(RegexList::matchesAny(hold, "my-kernel"));
  // Names are matched one by one: a list of names in one text is no bypass.
  EXPECT_FALSE(RegexList::matchesAny(hold, "apache\nkernel"));
}

}  // namespace
