#pragma once
// The rules that every translated locale's tables keep, judged against the
// English texts, and the per-locale profiles that feed them.
//
// A profile is tests/messages/profiles/<locale>.profile: one directive per line,
// "#" starts a comment, a directive may be repeated.  Words are separated by
// blanks; a text is written in double quotes with the escapes \n (line feed),
// \t (tab), \\, \" and \uXXXX (a code point, written as UTF-8).
//
//   locale es_ES                   the locale (required)
//   status off                     the rule suite skips the locale (not translated yet)
//   equal KEY...                   keys whose text is byte for byte the English text
//   letters CHARS|U+XXXX|U+XXXX-U+YYYY ...
//                                  code points allowed beyond ASCII
//   linefeeds KEY...               keys whose number of line feeds differs from English
//   edges KEY...                   keys whose blanks and line feeds at the start or
//                                  end differ from English
//   edge-blanks free               only the line feeds at the edges must match English
//                                  (the blanks there are the locale's own)
//   tabs KEY...                    keys that may hold a tab
//   token KEY "TOKEN" ["OTHER"]    the English token TOKEN of KEY is written otherwise
//                                  (as OTHER when given)
//   shared KEY KEY                 the two keys have one text
//   quoted KEY "TEXT"              the exact text of KEY
//   nbsp-before-punct KEY...       (French) keys whose blank before ":", "?", "!"
//                                  is U+00A0; every other such blank is ordinary
//   nbsp-before-colon KEY...       (French) keys where only the blank before ":" is U+00A0
//   markup-breaks KEY...           web texts whose "<br>" breaks fall elsewhere than in
//                                  English (their other tags stay as English has them)

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "MessageContract.h"
#include "messages/LocaleTables.h"
#include "messages/Messages.h"

namespace locale_rules {

using Row = std::pair<std::string, std::string>;  // key, text
using Tables = std::array<std::vector<Row>, 3>;   // chunks 1..3
using Problems = std::vector<std::string>;

struct Profile {
  std::string locale;
  std::string file;
  bool on = true;
  bool edgeBlanksFree = false;
  std::set<std::string> equal, linefeeds, edges, tabs, nbspBeforePunct, nbspBeforeColon, markupBreaks;
  std::vector<std::pair<uint32_t, uint32_t>> letters;  // ranges of code points
  std::map<std::string, std::map<std::string, std::string>> tokens;  // key -> token -> other ("" = none)
  std::vector<std::pair<std::string, std::string>> shared;
  std::vector<Row> quoted;

  bool allows(uint32_t cp) const {
    for (const auto& r : letters)
      if (cp >= r.first && cp <= r.second) return true;
    return false;
  }
};

// ---- UTF-8 --------------------------------------------------------------

inline void appendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes strict UTF-8 (no overlong forms, surrogates or values past U+10FFFF);
// false on the first bad sequence, with `bad` at its offset.
inline bool decodeUtf8(const std::string& s, std::vector<uint32_t>& cps, size_t& bad) {
  for (size_t i = 0; i < s.size();) {
    unsigned char c = s[i];
    uint32_t cp;
    size_t n;
    if (c < 0x80) {
      cp = c, n = 1;
    } else if (c >= 0xC2 && c <= 0xDF) {
      cp = c & 0x1F, n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      cp = c & 0x0F, n = 3;
    } else if (c >= 0xF0 && c <= 0xF4) {
      cp = c & 0x07, n = 4;
    } else {
      bad = i;
      return false;
    }
    if (i + n > s.size()) {
      bad = i;
      return false;
    }
    for (size_t k = 1; k < n; ++k) {
      unsigned char cc = s[i + k];
      if ((cc & 0xC0) != 0x80) {
        bad = i;
        return false;
      }
      cp = (cp << 6) | (cc & 0x3F);
    }
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF)) {
      bad = i;
      return false;
    }
    cps.push_back(cp);
    i += n;
  }
  return true;
}

// ---- Profiles -----------------------------------------------------------

// Splits a profile line into words; a quoted word is unescaped and marked by a
// leading '\x01' so that an empty text stays a word.
inline std::vector<std::string> profileWords(const std::string& line, const std::string& where) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t') {
      ++i;
      continue;
    }
    if (line[i] == '#') break;
    if (line[i] != '"') {
      size_t e = line.find_first_of(" \t", i);
      if (e == std::string::npos) e = line.size();
      words.push_back(line.substr(i, e - i));
      i = e;
      continue;
    }
    std::string w = "\x01";
    ++i;
    bool closed = false;
    while (i < line.size()) {
      char c = line[i++];
      if (c == '"') {
        closed = true;
        break;
      }
      if (c != '\\') {
        w += c;
        continue;
      }
      if (i >= line.size()) throw std::runtime_error(where + ": backslash at the end of the line");
      char e = line[i++];
      if (e == 'n') {
        w += '\n';
      } else if (e == 't') {
        w += '\t';
      } else if (e == '\\' || e == '"') {
        w += e;
      } else if (e == 'u' && i + 4 <= line.size()) {
        appendUtf8(w, static_cast<uint32_t>(std::stoul(line.substr(i, 4), nullptr, 16)));
        i += 4;
      } else {
        throw std::runtime_error(where + ": unknown escape \\" + std::string(1, e));
      }
    }
    if (!closed) throw std::runtime_error(where + ": unterminated text");
    words.push_back(w);
  }
  return words;
}

inline bool isText(const std::string& w) { return !w.empty() && w[0] == '\x01'; }
inline std::string textOf(const std::string& w) { return w.substr(1); }

inline uint32_t parseCodePoint(const std::string& w) { return static_cast<uint32_t>(std::stoul(w.substr(2), nullptr, 16)); }

inline Profile parseProfile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  Profile p;
  p.file = path;
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    const std::string where = path + ":" + std::to_string(n);
    auto w = profileWords(line, where);
    if (w.empty()) continue;
    const std::string d = w[0];
    auto keys = [&](std::set<std::string>& into) {
      for (size_t i = 1; i < w.size(); ++i) into.insert(w[i]);
    };
    if (d == "locale" && w.size() == 2) {
      p.locale = w[1];
    } else if (d == "status" && w.size() == 2) {
      p.on = w[1] != "off";
    } else if (d == "equal") {
      keys(p.equal);
    } else if (d == "linefeeds") {
      keys(p.linefeeds);
    } else if (d == "edges") {
      keys(p.edges);
    } else if (d == "edge-blanks" && w.size() == 2) {
      p.edgeBlanksFree = w[1] == "free";
    } else if (d == "tabs") {
      keys(p.tabs);
    } else if (d == "nbsp-before-punct") {
      keys(p.nbspBeforePunct);
    } else if (d == "nbsp-before-colon") {
      keys(p.nbspBeforeColon);
    } else if (d == "markup-breaks") {
      keys(p.markupBreaks);
    } else if (d == "letters") {
      for (size_t i = 1; i < w.size(); ++i) {
        const std::string& t = w[i];
        if (t.compare(0, 2, "U+") == 0) {
          size_t dash = t.find('-');
          uint32_t a = parseCodePoint(t.substr(0, dash));
          uint32_t b = dash == std::string::npos ? a : parseCodePoint(t.substr(dash + 1));
          p.letters.emplace_back(a, b);
        } else {
          std::vector<uint32_t> cps;
          size_t bad = 0;
          if (!decodeUtf8(isText(t) ? textOf(t) : t, cps, bad)) throw std::runtime_error(where + ": bad UTF-8");
          for (uint32_t cp : cps) p.letters.emplace_back(cp, cp);
        }
      }
    } else if (d == "token" && (w.size() == 3 || w.size() == 4) && isText(w[2])) {
      p.tokens[w[1]][textOf(w[2])] = w.size() == 4 ? textOf(w[3]) : "";
    } else if (d == "shared" && w.size() == 3) {
      p.shared.emplace_back(w[1], w[2]);
    } else if (d == "quoted" && w.size() == 3 && isText(w[2])) {
      p.quoted.emplace_back(w[1], textOf(w[2]));
    } else {
      throw std::runtime_error(where + ": cannot read the directive");
    }
  }
  if (p.locale.empty()) throw std::runtime_error(path + ": no locale line");
  return p;
}

inline std::string profileDir() { return std::string(KW_SOURCE_DIR) + "/tests/messages/profiles"; }

// Every profile, sorted by locale; the suite runs over those switched on.
inline std::vector<Profile> allProfiles() {
  std::vector<Profile> out;
  for (const auto& e : std::filesystem::directory_iterator(profileDir()))
    if (e.path().extension() == ".profile") out.push_back(parseProfile(e.path().string()));
  std::sort(out.begin(), out.end(), [](const Profile& a, const Profile& b) { return a.locale < b.locale; });
  return out;
}

// ---- Texts ----------------------------------------------------------------

// The English text of every key of the three chunks, from a fresh catalogue.
inline const std::map<std::string, std::string>& english() {
  static const std::map<std::string, std::string> texts = [] {
    std::map<std::string, std::string> t;
    Messages::messages_rep rep("C");
    for (int c = 1; c <= 3; ++c) {
      for (const auto& e : message_contract::chunk(c)) {
        bool missing = false;
        t[e.key] = rep.getMessage(e.key, &missing);
      }
    }
    return t;
  }();
  return texts;
}

inline const std::map<std::string, std::string>& directives() {
  static const std::map<std::string, std::string> d = [] {
    std::map<std::string, std::string> m;
    for (int c = 1; c <= 3; ++c)
      for (const auto& e : message_contract::chunk(c)) m[e.key] = e.directives;
    return m;
  }();
  return d;
}

inline Tables tablesOf(const std::string& locale) {
  Tables t;
  const locale_tables::Locale* l = locale_tables::find(locale);
  if (!l) return t;
  for (int c = 0; c < 3; ++c)
    for (const MessageRow& r : *l->chunk[c]) t[c].emplace_back(r.key, std::string(r.text, r.length));
  return t;
}

inline std::map<std::string, std::string> textsOf(const Tables& t) {
  std::map<std::string, std::string> m;
  for (int c = 0; c < 3; ++c)
    for (const Row& r : t[c]) m[r.first] = r.second;  // chunk 3 last, as in the catalogue
  return m;
}

inline std::string shown(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\n')
      out += "\\n";
    else if (c == '\t')
      out += "\\t";
    else if (c == '\r')
      out += "\\r";
    else
      out += c;
  }
  return out;
}

inline int count(const std::string& s, const std::string& what) {
  int n = 0;
  for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + what.size())) ++n;
  return n;
}

// ---- The rules ------------------------------------------------------------
// Each returns one line per fault, "key: what is wrong".

// Every key of the English chunk once, in the chunk's order, and no other key.
inline Problems checkKeys(const Tables& t) {
  Problems p;
  for (int c = 0; c < 3; ++c) {
    const auto& want = message_contract::chunk(c + 1);
    std::set<std::string> wanted, seen;
    for (const auto& e : want) wanted.insert(e.key);
    for (const Row& r : t[c]) {
      if (!wanted.count(r.first)) p.push_back(r.first + ": not a key of English chunk " + std::to_string(c + 1));
      if (!seen.insert(r.first).second) p.push_back(r.first + ": set twice in chunk " + std::to_string(c + 1));
    }
    for (const auto& e : want)
      if (!seen.count(e.key)) p.push_back(std::string(e.key) + ": missing from chunk " + std::to_string(c + 1));
    if (p.empty()) {
      for (size_t i = 0; i < want.size(); ++i) {
        if (t[c][i].first != want[i].key) {
          p.push_back(t[c][i].first + ": out of the English order of chunk " + std::to_string(c + 1));
          break;
        }
      }
    }
  }
  return p;
}

// Only the profile's keys equal English; only error_rep_none is empty; no text
// reads like a missing key; err_rc_param has one text in chunks 1 and 3.
inline Problems checkEquality(const Profile& prof, const Tables& t) {
  Problems p;
  const auto& en = english();
  for (int c = 0; c < 3; ++c) {
    for (const Row& r : t[c]) {
      auto e = en.find(r.first);
      if (e == en.end()) continue;
      const bool same = r.second == e->second;
      if (same && !prof.equal.count(r.first)) p.push_back(r.first + ": equals the English text");
      if (!same && prof.equal.count(r.first)) p.push_back(r.first + ": differs from English, which it must equal");
      if (r.second.empty() != (r.first == "error_rep_none")) p.push_back(r.first + ": empty or not as English");
      if (r.second.find("_(non_localized)") != std::string::npos) p.push_back(r.first + ": holds _(non_localized)");
    }
  }
  std::string rc[2];
  for (const Row& r : t[0])
    if (r.first == "err_rc_param") rc[0] = r.second;
  for (const Row& r : t[2])
    if (r.first == "err_rc_param") rc[1] = r.second;
  if (rc[0] != rc[1]) p.push_back("err_rc_param: the chunk-1 text differs from the chunk-3 text in force");
  for (const auto& s : prof.shared) {
    auto m = textsOf(t);
    if (m[s.first] != m[s.second]) p.push_back(s.first + ": differs from " + s.second + ", whose text it shares");
  }
  return p;
}

inline Problems checkPlaceholders(const Tables& t) {
  Problems p;
  const auto& d = directives();
  for (int c = 0; c < 3; ++c) {
    for (const Row& r : t[c]) {
      auto e = d.find(r.first);
      if (e == d.end()) continue;
      std::string why = message_contract::check(r.second, e->second);
      if (!why.empty()) p.push_back(r.first + ": " + why + ": " + shown(r.second));
    }
  }
  return p;
}

// UTF-8 without BOM, NUL, CR or controls but the line feed (and a tab where the
// profile allows it); code points beyond ASCII only from the profile's letters.
inline Problems checkEncoding(const Profile& prof, const Tables& t) {
  Problems p;
  for (int c = 0; c < 3; ++c) {
    for (const Row& r : t[c]) {
      std::vector<uint32_t> cps;
      size_t bad = 0;
      if (!decodeUtf8(r.second, cps, bad)) {
        p.push_back(r.first + ": not UTF-8 at byte " + std::to_string(bad));
        continue;
      }
      std::set<std::string> faults;
      for (uint32_t cp : cps) {
        if (cp == 0xFEFF) {
          faults.insert("a byte-order mark");
        } else if (cp == 0) {
          faults.insert("a NUL byte");
        } else if (cp == '\r') {
          faults.insert("a carriage return");
        } else if (cp == '\t') {
          if (!prof.tabs.count(r.first)) faults.insert("a tab");
        } else if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0)) {
          if (cp != '\n') faults.insert("a control character");
        } else if (cp >= 0x80 && !prof.allows(cp)) {
          char buf[16];
          std::snprintf(buf, sizeof buf, "U+%04X", cp);
          faults.insert(std::string("the character ") + buf + " outside the locale's letters");
        }
      }
      for (const auto& f : faults) p.push_back(r.first + ": holds " + f);
    }
  }
  return p;
}

inline std::string leadingRun(const std::string& s, bool blanks) {
  size_t i = 0;
  while (i < s.size() && (s[i] == '\n' || (blanks && s[i] == ' '))) ++i;
  return s.substr(0, i);
}
inline std::string trailingRun(const std::string& s, bool blanks) {
  size_t i = s.size();
  while (i > 0 && (s[i - 1] == '\n' || (blanks && s[i - 1] == ' '))) --i;
  return s.substr(i);
}
inline int lfCount(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }
inline int edgeLf(const std::string& run) { return lfCount(run); }

// Line feeds as many as in English; blanks and line feeds at the edges as in
// English (or only the line feeds, for a profile with free edge blanks).
inline Problems checkLines(const Profile& prof, const Tables& t) {
  Problems p;
  const auto& en = english();
  for (int c = 0; c < 3; ++c) {
    for (const Row& r : t[c]) {
      auto e = en.find(r.first);
      if (e == en.end()) continue;
      const std::string& x = r.second;
      const std::string& y = e->second;
      if (!prof.linefeeds.count(r.first) && lfCount(x) != lfCount(y))
        p.push_back(r.first + ": " + std::to_string(lfCount(x)) + " line feeds where English has " +
                    std::to_string(lfCount(y)));
      if (prof.edges.count(r.first)) continue;
      if (prof.edgeBlanksFree) {
        // Line feeds at the start and end, blanks between them not counted.
        auto lfs = [](const std::string& s, bool front) {
          int n = 0;
          if (front) {
            for (char ch : s) {
              if (ch == '\n') ++n;
              else if (ch != ' ') break;
            }
          } else {
            for (auto it = s.rbegin(); it != s.rend(); ++it) {
              if (*it == '\n') ++n;
              else if (*it != ' ') break;
            }
          }
          return n;
        };
        if (lfs(x, true) != lfs(y, true) || lfs(x, false) != lfs(y, false))
          p.push_back(r.first + ": line feeds at the start or end differ from English");
      } else {
        if (leadingRun(x, true) != leadingRun(y, true))
          p.push_back(r.first + ": starts with \"" + shown(leadingRun(x, true)) + "\" where English starts with \"" +
                      shown(leadingRun(y, true)) + "\"");
        if (trailingRun(x, true) != trailingRun(y, true))
          p.push_back(r.first + ": ends with \"" + shown(trailingRun(x, true)) + "\" where English ends with \"" +
                      shown(trailingRun(y, true)) + "\"");
      }
    }
  }
  return p;
}

// The sections of the legacy option help, printed back to back: each ends with
// an empty line so that the next heading starts a line of its own.
inline const std::vector<std::string>& usageBlocks() {
  static const std::vector<std::string> keys = {
      "usage_install", "usage_remove",    "usage_upgrade", "usage_selectors", "usage_list",       "usage_feedback",
      "usage_download", "usage_proxy",    "usage_override", "usage_no_warn",  "usage_automation", "usage_web",
      "usage_console",  "usage_obsolete", "usage_logging",  "usage_help"};
  return keys;
}

inline Problems checkUsageBlocks(const Tables& t) {
  Problems p;
  auto m = textsOf(t);
  for (const auto& k : usageBlocks()) {
    const std::string& s = m[k];
    if (s.size() < 2 || s.compare(s.size() - 2, 2, "\n\n") != 0) p.push_back(k + ": does not end with an empty line");
  }
  return p;
}

// The tags of a text, each with its name and attributes ("<br />" reads as "<br>").
inline std::vector<std::string> tagsOf(const std::string& s) {
  std::vector<std::string> tags;
  static const std::regex tag("<\\s*(/?)\\s*([A-Za-z]+)([^>]*?)\\s*/?\\s*>");
  for (std::sregex_iterator i(s.begin(), s.end(), tag), e; i != e; ++i) {
    std::string attrs = (*i)[3].str();
    std::string norm;
    bool blank = false;
    for (char c : attrs) {
      if (c == ' ' || c == '\t' || c == '\n') {
        blank = true;
        continue;
      }
      if (blank && !norm.empty()) norm += ' ';
      blank = false;
      norm += c;
    }
    tags.push_back("<" + (*i)[1].str() + (*i)[2].str() + (norm.empty() ? "" : " " + norm) + ">");
  }
  return tags;
}

inline const std::set<std::string>& markupTexts() {
  static const std::set<std::string> k = {"web_releases_no_avail", "web_selfupgrade_autorefresh1"};
  return k;
}
// General texts that web pages insert as they stand.
inline const std::set<std::string>& pageGeneralTexts() {
  static const std::set<std::string> k = {"examine_presetup", "examine_skip_yesno",
                                          "warning_old_patch_is_not_reinstalled"};
  return k;
}

// A token departure of the profile may write a descriptive name in plain angle
// brackets where English has the character references; that text is no markup.
inline Problems checkMarkup(const Tables& t, const Profile* prof = nullptr) {
  Problems p;
  const auto& en = english();
  for (const Row& r : t[1]) {
    if (markupTexts().count(r.first)) {
      auto tags = tagsOf(r.second), want = tagsOf(en.at(r.first));
      if (prof && prof->markupBreaks.count(r.first)) {
        auto isBreak = [](const std::string& t) { return t == "<br>"; };
        tags.erase(std::remove_if(tags.begin(), tags.end(), isBreak), tags.end());
        want.erase(std::remove_if(want.begin(), want.end(), isBreak), want.end());
      }
      if (tags != want) p.push_back(r.first + ": its tags differ from English");
      std::string rest = std::regex_replace(r.second, std::regex("<[^>]*>"), "");
      if (rest.find_first_of("<>&") != std::string::npos) p.push_back(r.first + ": holds a raw '<', '>' or '&'");
    } else if (r.second.find_first_of("<&") != std::string::npos) {
      p.push_back(r.first + ": holds markup or a character reference");
    }
  }
  for (int c : {0, 2}) {
    for (const Row& r : t[c]) {
      const std::string& y = en.at(r.first);
      std::string x = r.second;
      if (prof) {
        auto dep = prof->tokens.find(r.first);
        if (dep != prof->tokens.end())
          for (const auto& d : dep->second)
            for (size_t at; !d.second.empty() && (at = x.find(d.second)) != std::string::npos;) x.erase(at, d.second.size());
      }
      if (pageGeneralTexts().count(r.first)) {
        if (x.find_first_of("<>&") != std::string::npos)
          p.push_back(r.first + ": a text that pages insert holds '<', '>' or '&'");
        continue;
      }
      for (char ch : {'<', '>', '&'})
        if (x.find(ch) != std::string::npos && y.find(ch) == std::string::npos)
          p.push_back(r.first + ": holds '" + std::string(1, ch) + "', which English does not");
    }
  }
  return p;
}

// The texts that pages put between single quotes in their scripts.
inline const std::vector<std::string>& confirmations() {
  static const std::vector<std::string> k = {"web_install_cancel_confirm", "web_iup_cancel_confirm",
                                             "web_ac_cancel_confirm", "web_uc_cancel_confirm"};
  return k;
}
inline const std::vector<std::string>& componentScriptStrings() {
  static const std::vector<std::string> k = {
      "web_show_only_installed",          "web_components_to_be_installed",       "web_components_to_be_removed",
      "web_components_dropdown_to_install", "web_components_dropdown_delete",     "web_components_dropdown_leave_installed",
      "web_components_dropdown_do_not_install", "web_components_uninstall_not_supported",
      "web_components_group_hint_selected"};
  return k;
}

// No raw apostrophe, double quote or line feed; a backslash only as \' and, in
// the four confirmations, as \n.
inline Problems checkScriptStrings(const Tables& t) {
  Problems p;
  auto m = textsOf(t);
  auto check = [&](const std::string& k, bool confirmation) {
    const std::string& s = m[k];
    for (size_t i = 0; i < s.size(); ++i) {
      char c = s[i];
      if (c == '\\') {
        char next = i + 1 < s.size() ? s[i + 1] : '\0';
        if (next == '\'' || (confirmation && next == 'n')) {
          ++i;
          continue;
        }
        p.push_back(k + ": a backslash that is not \\'" + std::string(confirmation ? " or \\n" : ""));
      } else if (c == '\'') {
        p.push_back(k + ": a raw apostrophe ends the script string");
      } else if (c == '"') {
        p.push_back(k + ": a double quote ends the page's attribute or breaks the script");
      } else if (c == '\n' || c == '\r') {
        p.push_back(k + ": a line break inside a script string");
      }
    }
    if (s.find("</") != std::string::npos) p.push_back(k + ": \"</\" would end the page's script");
  };
  for (const auto& k : confirmations()) check(k, true);
  for (const auto& k : componentScriptStrings()) check(k, false);
  return p;
}

// The tokens of an English text that the program reads or runs: option names,
// paths, file names with their extensions, KEY_NAMES and the example release id.
inline std::set<std::string> tokensOf(const std::string& s) {
  std::set<std::string> out;
  static const std::regex option("(^|[^A-Za-z0-9-])(--?[A-Za-z][A-Za-z0-9-]*)");
  static const std::regex path("(^|[\\s'\"(=])(/[A-Za-z0-9_.-]+(/[A-Za-z0-9_.-]*)*)");
  static const std::regex file("[A-Za-z0-9_-]+\\.(inf3|ini|pem|xml|conf|repo|list|log|md5sum|kitwrightrc)\\b");
  static const std::regex caps("\\b[A-Z][A-Z0-9]*_[A-Z0-9_]*[A-Z0-9]\\b");
  for (std::sregex_iterator i(s.begin(), s.end(), option), e; i != e; ++i) {
    std::string o = (*i)[2].str();
    if (o.size() > 2 || o == "-v" || o == "-h") out.insert(o);
  }
  for (std::sregex_iterator i(s.begin(), s.end(), path), e; i != e; ++i) {
    std::string x = (*i)[2].str();
    while (!x.empty() && x.back() == '.') x.pop_back();
    if (x.size() > 1) out.insert(x);
  }
  for (std::sregex_iterator i(s.begin(), s.end(), file), e; i != e; ++i) out.insert(i->str());
  for (std::sregex_iterator i(s.begin(), s.end(), caps), e; i != e; ++i) out.insert(i->str());
  return out;
}

inline Problems checkTokens(const Profile& prof, const Tables& t) {
  Problems p;
  const auto& en = english();
  for (int c = 0; c < 3; ++c) {
    for (const Row& r : t[c]) {
      auto dep = prof.tokens.find(r.first);
      for (const auto& tok : tokensOf(en.at(r.first))) {
        if (dep != prof.tokens.end()) {
          auto d = dep->second.find(tok);
          if (d != dep->second.end()) {
            if (!d->second.empty() && r.second.find(d->second) == std::string::npos)
              p.push_back(r.first + ": lacks \"" + d->second + "\", written for \"" + tok + "\"");
            continue;
          }
        }
        if (r.second.find(tok) == std::string::npos) p.push_back(r.first + ": lacks the token \"" + tok + "\"");
      }
      // Departures from words that are no token by the patterns above (a name
      // in character references, a tool's name): the locale's form is there.
      if (dep != prof.tokens.end()) {
        const auto found = tokensOf(en.at(r.first));
        for (const auto& d : dep->second) {
          if (found.count(d.first)) continue;
          if (en.at(r.first).find(d.first) == std::string::npos)
            p.push_back(r.first + ": English has no \"" + d.first + "\" to write otherwise");
          else if (!d.second.empty() && r.second.find(d.second) == std::string::npos)
            p.push_back(r.first + ": lacks \"" + d.second + "\", written for \"" + d.first + "\"");
        }
      }
    }
  }
  return p;
}

// Legend lines open with their key's letter in parentheses and a blank; the
// yes/no retry names the letters Y and N.
inline Problems checkLetters(const Tables& t) {
  Problems p;
  const std::string prefix = "wizard_legend_";
  for (const Row& r : t[0]) {
    if (r.first.compare(0, prefix.size(), prefix) != 0 || r.first == "wizard_legend_header") continue;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(r.first[prefix.size()])));
    const std::string want = std::string("(") + letter + ") ";
    if (r.second.compare(0, want.size(), want) != 0) p.push_back(r.first + ": does not open with \"" + want + "\"");
  }
  auto m = textsOf(t);
  const std::string& yn = m["yesno_retry"];
  for (const char* letter : {"Y", "N"}) {
    std::regex alone(std::string("(^|[^A-Za-z])") + letter + "($|[^A-Za-z])");
    if (!std::regex_search(yn, alone)) p.push_back(std::string("yesno_retry: does not name the letter ") + letter);
  }
  return p;
}

// Web addresses and mail addresses only under example.com.
inline Problems checkAddresses(const Tables& t) {
  Problems p;
  static const std::regex url("(https?://|ftp://|www\\.)([A-Za-z0-9.-]+)");
  static const std::regex mail("[A-Za-z0-9._%+-]+@([A-Za-z0-9.-]+)");
  auto ok = [](std::string host) {
    while (!host.empty() && host.back() == '.') host.pop_back();
    const std::string base = "example.com";
    return host == base || (host.size() > base.size() && host.compare(host.size() - base.size() - 1, std::string::npos,
                                                                       "." + base) == 0);
  };
  for (int c = 0; c < 3; ++c) {
    for (const Row& r : t[c]) {
      for (std::sregex_iterator i(r.second.begin(), r.second.end(), url), e; i != e; ++i) {
        std::string host = (*i)[2].str();
        if ((*i)[1].str() == "www.") host = "www." + host;
        if (!ok(host)) p.push_back(r.first + ": an address outside example.com: " + host);
      }
      for (std::sregex_iterator i(r.second.begin(), r.second.end(), mail), e; i != e; ++i)
        if (!ok((*i)[1].str())) p.push_back(r.first + ": a mail address outside example.com");
    }
  }
  return p;
}

inline Problems checkQuoted(const Profile& prof, const Tables& t) {
  Problems p;
  auto m = textsOf(t);
  for (const auto& q : prof.quoted) {
    auto it = m.find(q.first);
    if (it == m.end()) {
      p.push_back(q.first + ": missing");
    } else if (it->second != q.second) {
      p.push_back(q.first + ": reads \"" + shown(it->second) + "\" instead of \"" + shown(q.second) + "\"");
    }
  }
  return p;
}

// French: the blank before ":", "?" and "!" is U+00A0 in the profile's keys and
// an ordinary blank in the others; any other U+00A0 joins a count or a version
// to the word beside it.
inline Problems checkNoBreakSpaces(const Profile& prof, const Tables& t) {
  Problems p;
  if (prof.nbspBeforePunct.empty() && prof.nbspBeforeColon.empty()) return p;
  const std::string nbsp = "\xC2\xA0";
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  for (int c = 0; c < 3; ++c) {
    for (const Row& r : t[c]) {
      const std::string& s = r.second;
      for (size_t i = 0; i < s.size(); ++i) {
        char ch = s[i];
        if (ch != ':' && ch != '?' && ch != '!') continue;
        if (ch == ':' && i + 2 < s.size() && s[i + 1] == '/' && s[i + 2] == '/') continue;  // URL
        const bool wantNbsp =
            prof.nbspBeforePunct.count(r.first) > 0 || (ch == ':' && prof.nbspBeforeColon.count(r.first) > 0);
        if (i >= 2 && s.compare(i - 2, 2, nbsp) == 0) {
          if (!wantNbsp) p.push_back(r.first + ": a no-break space before '" + std::string(1, ch) + "'");
        } else if (i >= 1 && s[i - 1] == ' ') {
          if (wantNbsp) p.push_back(r.first + ": an ordinary blank before '" + std::string(1, ch) + "'");
        }
      }
      for (size_t i = s.find(nbsp); i != std::string::npos; i = s.find(nbsp, i + 2)) {
        const char next = i + 2 < s.size() ? s[i + 2] : '\0';
        if (next == ':' || next == '?' || next == '!' || next == ';') continue;
        const char prev = i > 0 ? s[i - 1] : '\0';
        const bool count = isDigit(prev) || isDigit(next) || next == '%' ||
                           (i >= 2 && s[i - 2] == '%' && (prev == 's' || prev == '%'));
        if (!count) p.push_back(r.first + ": a no-break space that joins no count or version");
      }
    }
  }
  return p;
}

inline std::string joined(const Problems& p) {
  std::string s;
  for (const auto& x : p) s += "  " + x + "\n";
  return s;
}

}  // namespace locale_rules
