/*
 * Wraps a boost::regex compiled in POSIX extended syntax, shared between copies. Every match uses
 * the whole-text flags. Compile failures become errors carrying the library's POSIX diagnostic.
 * Match failures from memory or complexity limits become keyed errors. Sub-match texts are kept
 * per object by matchSub and read back with getMatch.
 */
#include "foundation/Regexp.h"

#include <boost/cregex.hpp>
#include <boost/regex.hpp>

#include <new>

#include "foundation/MessageFormat.h"
#include "foundation/error.h"
#include "messages/Messages.h"

// Patterns validate whole values, so the text is matched as one line: "^" and
// "$" are its ends (match_single_line) and "." stops at a newline.
static const boost::match_flag_type kMatchFlags = boost::match_single_line | boost::match_not_dot_newline;

class Regexp::regexp_rep {
 public:
  // Without sub-matches the expression is compiled with nosubs, so the matcher keeps no group
  // positions.
  regexp_rep(const std::string& pattern, bool withSubmatches)
      : withSubmatches(withSubmatches),
        expression(pattern, boost::regex::extended | (withSubmatches ? 0 : boost::regex::nosubs)) {}
  bool withSubmatches;
  boost::regex expression;
};

namespace {

// Builds the error with the message text looked up by key.
error keyed(const char* key, int c, int r, int s, int n) {
  error e(c, r, s, n);
  e << Messages::getMessage(key);
  return e;
}

// The library's short description of why a pattern does not compile.
std::string compileErrorText(const std::string& pattern, const boost::regex_error& fallback) {
  // Compiles the pattern a second time through the POSIX C interface only to get regerror's
  // wording. If that compile succeeds, the boost exception's own text is used.
  boost::regex_tA re;
  int rc = boost::regcompA(&re, pattern.c_str(), boost::REG_EXTENDED);
  if (rc == 0) {
    boost::regfreeA(&re);
    return fallback.what();
  }
  // regerror cuts the text to fit the buffer and always ends it with a terminator.
  char buf[4096];
  boost::regerrorA(rc, &re, buf, sizeof buf);
  return buf;
}

}  // namespace

Regexp::Regexp(const std::string& pattern, bool withSubmatches) {
  try {
    rep = std::make_shared<const regexp_rep>(pattern, withSubmatches);
  } catch (const boost::regex_error& e) {
    error err(0, 1, 1, 2);
    err << (formatMessage("err_bad_regexp") % pattern % compileErrorText(pattern, e));
    throw err;
  }
}

bool Regexp::match(const char* text) const {
  if (!text) throw keyed("err_bad_match_arg", 3, 1, 1, 3);
  return match(std::string(text));
}

bool Regexp::match(const std::string& text) const {
  try {
    // A search rather than a full match: "ab" matches "xaby", so a pattern that must cover the
    // whole value needs "^" and "$".
    return boost::regex_search(text, rep->expression, kMatchFlags);
  } catch (const std::bad_alloc&) {
    throw keyed("err_regexp_nomem", 0, 1, 1, 2);
  } catch (const std::runtime_error&) {
    // The matcher gave up (memory or complexity limit).
    throw keyed("err_regexp_nomem", 0, 1, 1, 2);
  }
}

int Regexp::getNumSubexpr() const {
  if (!rep->withSubmatches) throw keyed("err_bad_subexpr", 3, 1, 1, 3);
  return static_cast<int>(rep->expression.mark_count()) + 1;
}

bool Regexp::matchSub(const std::string& text) {
  if (!rep->withSubmatches) throw keyed("err_bad_subexpr2", 3, 1, 1, 3);
  // Cleared first, so after a failed match getMatch raises err_badmatch instead of returning texts
  // from an earlier match.
  subMatches.clear();
  boost::smatch m;
  try {
    if (!boost::regex_search(text, m, rep->expression, kMatchFlags)) return false;
  } catch (const std::bad_alloc&) {
    throw keyed("err_regexp_nomem2", 0, 1, 1, 3);
  } catch (const std::runtime_error&) {
    throw keyed("err_regexp_nomem2", 0, 1, 1, 3);
  }
  // A group that took no part is stored as "". For example, "(a)|(b)" on "b" keeps {"b", "", "b"}.
  for (size_t i = 0; i < m.size(); ++i) subMatches.push_back(m[i].matched ? m[i].str() : std::string());
  return true;
}

const std::string& Regexp::getMatch(int index) const {
  if (!rep->withSubmatches) throw keyed("err_bad_submatch", 3, 1, 1, 3);
  if (subMatches.empty()) throw keyed("err_badmatch", 3, 1, 1, 3);
  // at() throws std::out_of_range for an index past the end; a negative index becomes a huge
  // size_t and does the same.
  return subMatches.at(static_cast<size_t>(index));
}
