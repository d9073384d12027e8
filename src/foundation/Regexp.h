#pragma once
// A compiled regular expression in POSIX extended syntax (with the \d and \w
// escapes) for tests whether a text matches.  "^" and "$" anchor at the ends
// of the whole text, never at line breaks inside it, and "." does not match a
// newline.  Copies share the compiled expression.

#include <memory>
#include <string>
#include <vector>

class Regexp {
 public:
  // Raises `error` (err_bad_regexp) when the pattern does not compile.
  explicit Regexp(const std::string& pattern, bool withSubmatches = false);

  // True when the pattern occurs somewhere in the text; a null text raises.
  bool match(const char* text) const;
  bool match(const std::string& text) const;
  bool matches(const std::string& text) const { return match(text); }

  // Only for an expression built with sub-matches: the number of
  // parenthesised subexpressions plus one, a match that keeps the texts of the
  // whole match and of every subexpression ("" for one that took no part), and
  // the kept text of an index.
  int getNumSubexpr() const;
  bool matchSub(const std::string& text);
  const std::string& getMatch(int index) const;

  class regexp_rep;

 private:
  std::shared_ptr<const regexp_rep> rep;
  std::vector<std::string> subMatches;
};

// The name other modules know the class by.
using Regex = Regexp;

namespace RegexList {

// Whether any member matches; members are tried in order.
template <class Container>
bool matchesAny(const Container& patterns, const std::string& text) {
  for (const Regexp& r : patterns)
    if (r.match(text)) return true;
  return false;
}

}  // namespace RegexList
