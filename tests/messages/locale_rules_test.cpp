// The rules every translated locale keeps, run over each locale whose profile
// in tests/messages/profiles/ is switched on, and fixtures that show each rule
// catching the fault it is there for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "LocaleRules.h"
#include "foundation/Log.h"
#include "support/TestSupport.h"

using namespace locale_rules;

namespace {

std::vector<Profile> switchedOn() {
  std::vector<Profile> on;
  for (auto& p : allProfiles())
    if (p.on) on.push_back(p);
  return on;
}

}  // namespace
// Test names show the locale, not the profile's bytes.
namespace locale_rules {
// gtest calls this to print a parameter in failure messages, so only the locale name appears.
void PrintTo(const Profile& p, std::ostream* os) { *os << p.locale; }
}  // namespace locale_rules
namespace {

// Each parametrised test reads its profile through GetParam; tables() calls tablesOf on every use
// and returns a fresh Tables value, so no check sees another check's changes.
class LocaleRules : public ::testing::TestWithParam<Profile> {
 protected:
  const Profile& profile() const { return GetParam(); }
  Tables tables() const { return tablesOf(profile().locale); }
};

// Binds the problems to `found` once, so a check is not run a second time to build the failure
// message; the do-while(0) makes the macro a single statement after an if.
#define EXPECT_NO_PROBLEMS(problems)                                                  \
  do {                                                                                \
    const Problems found = (problems);                                                \
    EXPECT_TRUE(found.empty()) << profile().locale << ":\n" << joined(found);         \
  } while (0)

// Each rule is its own test, so one locale can fail one rule without hiding the results of the
// others.
TEST_P(LocaleRules, EveryKeyOfItsEnglishChunkOnceInOrder) { EXPECT_NO_PROBLEMS(checkKeys(tables())); }
TEST_P(LocaleRules, OnlyTheListedTextsEqualEnglish) { EXPECT_NO_PROBLEMS(checkEquality(profile(), tables())); }
TEST_P(LocaleRules, PlaceholdersKeepTheContract) { EXPECT_NO_PROBLEMS(checkPlaceholders(tables())); }
TEST_P(LocaleRules, EncodingAndCharacters) { EXPECT_NO_PROBLEMS(checkEncoding(profile(), tables())); }
TEST_P(LocaleRules, LineFeedsAndEdgesAsEnglish) { EXPECT_NO_PROBLEMS(checkLines(profile(), tables())); }
TEST_P(LocaleRules, UsageBlocksEndWithAnEmptyLine) { EXPECT_NO_PROBLEMS(checkUsageBlocks(tables())); }
TEST_P(LocaleRules, MarkupOnlyWhereEnglishHasIt) { EXPECT_NO_PROBLEMS(checkMarkup(tables(), &profile())); }
TEST_P(LocaleRules, ScriptStringsCannotBreakTheirScript) { EXPECT_NO_PROBLEMS(checkScriptStrings(tables())); }
TEST_P(LocaleRules, EnglishTokensStayByteEqual) { EXPECT_NO_PROBLEMS(checkTokens(profile(), tables())); }
TEST_P(LocaleRules, LegendLettersAndYesNo) { EXPECT_NO_PROBLEMS(checkLetters(tables())); }
TEST_P(LocaleRules, AddressesOnlyUnderExampleCom) { EXPECT_NO_PROBLEMS(checkAddresses(tables())); }
TEST_P(LocaleRules, QuotedRowsByteExact) { EXPECT_NO_PROBLEMS(checkQuoted(profile(), tables())); }
TEST_P(LocaleRules, NoBreakSpacesWhereTheLocaleWantsThem) { EXPECT_NO_PROBLEMS(checkNoBreakSpaces(profile(), tables())); }

// The catalogue built through setLocale holds every table's text, err_rc_param
// the chunk-3 one.
TEST_P(LocaleRules, TheCatalogueShowsTheTables) {
  // setLocale gets the bare name and getLocale must return it with ".UTF-8" added; then every
  // key's text from the tables must match the built catalogue. The final setLocale sets English
  // again for the tests that follow.
  Messages::setLocale(profile().locale);
  ASSERT_EQ(Messages::getLocale(), profile().locale + ".UTF-8");
  for (const auto& kv : textsOf(tables())) EXPECT_EQ(Messages::getMessage(kv.first), kv.second) << kv.first;
  Messages::setLocale("en_US");
}

// Each script text, placed as its page places it, is one string literal for the
// browser's script engine and reads back with its apostrophes and line breaks.
TEST_P(LocaleRules, ScriptStringsParseInTheirPage) {
  // Skipped rather than failed when node cannot be run.
  if (std::system("node --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "node is not installed (scripts/setup.sh)";
  test_support::TempDir dir;
  auto m = textsOf(tables());
  auto js = [](const std::string& s) {  // a JSON string
    std::string o = "\"";
    for (unsigned char c : s) {
      if (c == '"' || c == '\\') {
        o += '\\';
        o += static_cast<char>(c);
      } else if (c < 0x20) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\u%04x", c);
        o += buf;
      } else {
        o += static_cast<char>(c);
      }
    }
    return o + "\"";
  };
  // Builds one [key, flag, text] triple per script text, with flag 1 for a confirmation and 0 for
  // a component text. Each triple ends with a comma, and the last one is overwritten by the
  // closing bracket.
  std::string cases = "[";
  for (const auto& k : confirmations()) cases += "[" + js(k) + ",1," + js(m[k]) + "],";
  for (const auto& k : componentScriptStrings()) cases += "[" + js(k) + ",0," + js(m[k]) + "],";
  cases.back() = ']';
  // A confirmation stands in onclick="return confirm('...')": the attribute is
  // HTML-decoded, then run.  A component text stands in var t = '...'; of a script.
  const std::string script = R"(
const cases = )" + cases + R"(;
function decode(a) {
  return a.replace(/&(#\d+|#x[0-9a-f]+|quot|amp|lt|gt|apos);/gi, (m, e) => {
    const n = { quot: '"', amp: '&', lt: '<', gt: '>', apos: "'" }[e.toLowerCase()];
    if (n) return n;
    return String.fromCodePoint(e[1] === 'x' || e[1] === 'X' ? parseInt(e.slice(2), 16) : parseInt(e.slice(1), 10));
  });
}
for (const [key, confirmation, text] of cases) {
  const expected = text.replace(/\\n/g, '\n').replace(/\\'/g, "'");
  let got, outcome = 'ok';
  try {
    if (confirmation) {
      const attribute = `return confirm('${text}')`;
      if (attribute.includes('"')) throw new Error('the double quote ends the onclick attribute');
      let asked = null;
      new Function('confirm', decode(attribute))((s) => { asked = s; return false; });
      got = asked;
    } else {
      got = new Function(`var t = '${text}'; return t;`)();
    }
    if (got !== expected) outcome = 'reads ' + JSON.stringify(got);
  } catch (e) {
    outcome = 'breaks the script: ' + e.message;
  }
  console.log(key + ': ' + outcome);
}
)";
  // The script prints one "key: outcome" line per case; node must exit with 0 for its output to be
  // checked.
  test_support::writeFile(dir.file("check.js"), script);
  auto run = test_support::runTool("node " + dir.file("check.js"));
  ASSERT_EQ(run.status, 0) << run.out;
  std::istringstream lines(run.out);
  int n = 0;
  // Each line must end in "ok" after its first ": ". `n` counts the lines, so the two key lists
  // together must give 13 cases.
  for (std::string l; std::getline(lines, l); ++n)
    EXPECT_EQ(l.substr(l.find(": ") + 2), "ok") << profile().locale << ": " << l;
  EXPECT_EQ(n, 13);
}

// Names each instance after its locale, e.g. Translated/LocaleRules.QuotedRowsByteExact/es_ES.
std::string nameOf(const ::testing::TestParamInfo<Profile>& info) { return info.param.locale; }

INSTANTIATE_TEST_SUITE_P(Translated, LocaleRules, ::testing::ValuesIn(switchedOn()), nameOf);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LocaleRules);

// ---- The rules catch what they are there for ----------------------------------

// A locale's tables to spoil: Spanish when it is translated, else English.
Tables fixtureTables() {
  // Returns the Spanish tables unless their first chunk is empty. Otherwise it builds English
  // tables row by row in contract order, with chunk c going into t[c - 1].
  Tables t = tablesOf("es_ES");
  if (!t[0].empty()) return t;
  for (int c = 1; c <= 3; ++c)
    for (const auto& e : message_contract::chunk(c)) t[c - 1].emplace_back(e.key, english().at(e.key));
  return t;
}

// Sets the text in every chunk that holds the key, so a key listed in two chunks changes in both.
void setText(Tables& t, const std::string& key, const std::string& text) {
  for (auto& chunk : t)
    for (auto& r : chunk)
      if (r.first == key) r.second = text;
}
// at() throws if no table holds the key.
std::string textOf(const Tables& t, const std::string& key) { return textsOf(t).at(key); }

// A problem names a key when it starts with the key followed by ':'. "usage_end" matches
// "usage_end: ..." but not "usage_end_x: ...".
bool names(const Problems& p, const std::string& key) {
  for (const auto& x : p)
    if (x.compare(0, key.size() + 1, key + ":") == 0) return true;
  return false;
}

TEST(LocaleRuleFixtures, EachSpoiledTextFailsNamingItsKey) {
  Profile lenient;
  lenient.locale = "fixture";
  // One range from 0x80 to 0x10FFFF allows every non-ASCII code point, so the encoding and token
  // rules can fail only on the spoil and not on the fixture's own letters.
  lenient.letters.emplace_back(0x80, 0x10FFFF);
  struct Case {
    const char* what;
    const char* key;
    std::function<std::string(const std::string&)> spoil;
    std::function<Problems(const Tables&)> rule;
  };
  auto replaceFirst = [](std::string s, const std::string& a, const std::string& b) {
    size_t p = s.find(a);
    if (p != std::string::npos) s.replace(p, a.size(), b);
    return s;
  };
  auto placeholders = [](const Tables& t) { return checkPlaceholders(t); };
  const Case cases[] = {
      {"%.2f made %s", "diskspace_page_need_free", [&](const std::string& s) { return replaceFirst(s, "%.2f", "%s"); },
       placeholders},
      {"a dropped %s", "err_misfile", [&](const std::string& s) { return replaceFirst(s, "%s", ""); }, placeholders},
      {"a stray %", "download_done", [](const std::string& s) { return s + " 100%"; }, placeholders},
      {"a missing %2%", "usage_cmd_upgrade_tail", [](const std::string& s) { return std::regex_replace(s, std::regex("%2%"), "x"); },
       placeholders},
      {"the examples' %1% and %2% swapped", "usage_cmd_install_tail",
       [](const std::string& s) {
         // Swaps the two placeholders through the temporary "%9": "a %1% b %2%" becomes "a %9 b
         // %2%", then "a %9 b %1%", then "a %2% b %1%".
         return std::regex_replace(std::regex_replace(std::regex_replace(s, std::regex("%1%"), "%9"), std::regex("%2%"), "%1%"),
                                   std::regex("%9"), "%2%");
       },
       placeholders},
      {"a raw apostrophe", "web_uc_cancel_confirm", [](const std::string& s) { return "l'" + s; },
       [](const Tables& t) { return checkScriptStrings(t); }},
      {"a carriage return", "question_continue", [](const std::string& s) { return s + "\r"; },
       [&](const Tables& t) { return checkEncoding(lenient, t); }},
      {"a wrong legend letter", "wizard_legend_b_back", [&](const std::string& s) { return replaceFirst(s, "(B)", "(V)"); },
       [](const Tables& t) { return checkLetters(t); }},
      {"a raw line feed in a confirmation", "web_iup_cancel_confirm",
       [&](const std::string& s) { return replaceFirst(s, "\\n", "\n"); }, [](const Tables& t) { return checkScriptStrings(t); }},
      {"a lost option name", "usage_verbose", [&](const std::string& s) { return replaceFirst(s, "--verbose", "--detallado"); },
       [&](const Tables& t) { return checkTokens(lenient, t); }},
      {"a lost final empty line", "usage_proxy", [](const std::string& s) { return s.substr(0, s.size() - 1); },
       [](const Tables& t) { return checkUsageBlocks(t); }},
      {"an address outside example.com", "usage_end",
       [](const std::string& s) { return s + "https://www.korvu.test/\n"; }, [](const Tables& t) { return checkAddresses(t); }},
      {"a tag that English lacks", "web_continue", [](const std::string& s) { return "<b>" + s + "</b>"; },
       [](const Tables& t) { return checkMarkup(t); }},
  };
  // Each case starts from fresh tables and first needs the rule to pass on them, so a later
  // failure can only come from the spoil. The spoil must change the text, and the rule must then
  // name the spoiled key.
  for (const Case& c : cases) {
    Tables t = fixtureTables();
    ASSERT_TRUE(c.rule(t).empty()) << c.what << ": the unspoiled tables already fail\n" << joined(c.rule(t));
    const std::string before = textOf(t, c.key);
    setText(t, c.key, c.spoil(before));
    ASSERT_NE(textOf(t, c.key), before) << c.what;
    EXPECT_TRUE(names(c.rule(t), c.key)) << c.what << " in " << c.key << " is not caught:\n" << joined(c.rule(t));
  }
}

// Breaks placed anew pass only for the profile's keys, and never hide a lost link.
TEST(LocaleRuleFixtures, MovedBreaksPassOnlyWhereTheProfileAllowsThem) {
  // The same moved <br> layout fails with a default profile and passes when the key is listed in
  // markupBreaks. Once the <a> link is dropped, it fails even with the breaks allowed.
  Tables t = fixtureTables();
  const std::string moved = "x<br>( %s )<br><br><a href=\"preferences.html\">y</a>.<br>";
  setText(t, "web_releases_no_avail", moved);
  Profile strict, breaks;
  breaks.markupBreaks.insert("web_releases_no_avail");
  EXPECT_TRUE(names(checkMarkup(t, &strict), "web_releases_no_avail"));
  EXPECT_TRUE(checkMarkup(t, &breaks).empty()) << joined(checkMarkup(t, &breaks));
  setText(t, "web_releases_no_avail", "x<br>( %s )<br><br>y.<br>");
  EXPECT_TRUE(names(checkMarkup(t, &breaks), "web_releases_no_avail"));
}

// Three faults, each on its own copy: the fourth row of chunk 2 removed, chunk 3's first row
// repeated at its end, and a row added to chunk 1. In each case the problem must name the affected
// key.
TEST(LocaleRuleFixtures, KeysOutOfPlaceAreNamed) {
  Tables t = fixtureTables();
  ASSERT_TRUE(checkKeys(t).empty()) << joined(checkKeys(t));
  Tables dropped = t;
  dropped[1].erase(dropped[1].begin() + 3);
  EXPECT_TRUE(names(checkKeys(dropped), t[1][3].first));
  Tables twice = t;
  twice[2].push_back(twice[2].front());
  EXPECT_TRUE(names(checkKeys(twice), t[2].front().first));
  Tables foreign = t;
  foreign[0].emplace_back("web_continue", "x");
  EXPECT_TRUE(names(checkKeys(foreign), "web_continue"));
}

TEST(LocaleRuleFixtures, ProfilesReadTheirEscapes) {
  test_support::TempDir dir;
  test_support::writeFile(dir.file("xx.profile"),
                          "# comment\nlocale xx_XX\nstatus off\nequal a b\nletters é U+00A0 U+AC00-U+D7A3\n"
                          "quoted k \"a\\nb\\\\n \\\"q\\\" \\u00A0\"  # trailing comment\n"
                          "token k \"--help-options\" \"--help\"\n");
  Profile p = parseProfile(dir.file("xx.profile"));
  EXPECT_EQ(p.locale, "xx_XX");
  EXPECT_FALSE(p.on);
  EXPECT_EQ(p.equal, (std::set<std::string>{"a", "b"}));
  EXPECT_TRUE(p.allows(0xE9) && p.allows(0xA0) && p.allows(0xB000) && !p.allows(0xE8));
  ASSERT_EQ(p.quoted.size(), 1u);
  EXPECT_EQ(p.quoted[0].second, "a\nb\\n \"q\" \xC2\xA0");
  EXPECT_EQ(p.tokens["k"]["--help-options"], "--help");
  test_support::writeFile(dir.file("bad.profile"), "locale yy\nquoted k \"open\n");
  EXPECT_THROW(parseProfile(dir.file("bad.profile")), std::runtime_error);
}

// The shell echoes the tool's exit status after discarding its stderr, and each name must give
// rc=2. The second run checks the message that names the locale.
TEST(KwMessages, ANameThatSelectsNoTranslationExitsTwo) {
  for (const char* name : {"xx_XX", "es_ES.ISO-8859-1", "es_es.UTF-8", "en_US", "C"}) {
    auto run = test_support::runTool(std::string(KW_BIN_DIR) + "/kw-messages dump " + name + " 2>/dev/null; echo rc=$?");
    EXPECT_NE(run.out.find("rc=2"), std::string::npos) << name << ": " << run.out;
  }
  auto run = test_support::runTool(std::string(KW_BIN_DIR) + "/kw-messages dump xx_XX");
  EXPECT_NE(run.out.find("kw-messages: xx_XX selects no translation"), std::string::npos) << run.out;
}

// The French tables must pass first. Then the first UTF-8 no-break space in usage_cmd_prefix (two
// bytes, C2 A0) is replaced in place by one blank, and the rule must name that key.
TEST(LocaleRuleFixtures, AFrenchNoBreakSpaceTurnedIntoABlankFails) {
  Profile fr = parseProfile(profileDir() + "/fr_FR.profile");
  Tables t = tablesOf("fr_FR");
  ASSERT_TRUE(checkNoBreakSpaces(fr, t).empty()) << joined(checkNoBreakSpaces(fr, t));
  std::string text = textOf(t, "usage_cmd_prefix");
  size_t p = text.find("\xC2\xA0");
  ASSERT_NE(p, std::string::npos);
  setText(t, "usage_cmd_prefix", text.replace(p, 2, " "));
  EXPECT_TRUE(names(checkNoBreakSpaces(fr, t), "usage_cmd_prefix")) << joined(checkNoBreakSpaces(fr, t));
}

// A table laid over a fresh catalogue replaces only its own keys: a key whose
// row is missing keeps its English text and nothing is logged.
TEST(Overlay, AMissingRowLeavesEnglishAndLogsNothing) {
  // `keep` is filled completely before any pointer into it is taken, so no reallocation moves the
  // texts that the rows point to. err_not_root is left out, and an extra row carries an embedded
  // NUL with an explicit length of 8.
  Tables t = fixtureTables();
  std::vector<MessageRow> rows;
  std::vector<std::string> keep;  // storage for the row texts
  for (const auto& r : t[2]) keep.push_back(r.second);
  for (size_t i = 0; i < t[2].size(); ++i)
    if (t[2][i].first != "err_not_root") rows.push_back({t[2][i].first.c_str(), keep[i].data(), keep[i].size()});
  rows.push_back({"err_extra_key_for_overlay", "with\0nul", 8});

  // The log summary is read before and after the overlay, so any logged line would show up as a
  // difference.
  const std::string before = Log::summaryText();
  Messages::messages_rep rep("C");
  rep.overlay({rows.data(), rows.size()});
  EXPECT_TRUE(rep.pendingLog.empty());
  bool missing = false;
  // The key without a row keeps its English text, a key with a row gets the table text, and the
  // extra key comes back with all 8 bytes. `missing` must still be false after all three lookups.
  EXPECT_EQ(rep.getMessage("err_not_root", &missing), english().at("err_not_root"));
  EXPECT_EQ(rep.getMessage("err_lock_get", &missing), textOf(t, "err_lock_get"));
  EXPECT_EQ(rep.getMessage("err_extra_key_for_overlay", &missing), std::string("with\0nul", 8));
  EXPECT_FALSE(missing);
  EXPECT_EQ(Log::summaryText(), before);
}

}  // namespace
