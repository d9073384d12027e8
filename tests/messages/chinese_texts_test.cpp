// The Simplified and Traditional Chinese texts where the program selects, fills
// and prints them, their layout in terminal columns, the characters and
// spacing they may use, and the two scripts checked against each other with
// OpenCC's converters.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cwchar>
#include <fstream>
#include <locale.h>
#include <sstream>

#include "LocaleRules.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/SysUtils.h"
#include "messages/Messages.h"
#include "support/TestSupport.h"
#include "LocaleTexts.h"

namespace {

// ---- Selecting the locale ---------------------------------------------------

TEST(ChineseLocales, TheEnvironmentsLanguageAndCodeSetSelect) {
  // Each row gives an environment assignment, a UTF-8 locale of the same country, the locale the
  // program must settle on and the continue question it must then print. Only the UTF-8 code set
  // of mainland China or Taiwan selects Chinese, in either spelling (zh_TW.utf8 passes). GB2312,
  // GBK, Big5 and the Singapore country all fall back to en_US.
  expectEnvironmentLocales({
      {"LANG=zh_CN.UTF-8", "zh_CN.UTF-8", "zh_CN.UTF-8", "您想要继续吗？"},
      {"LC_ALL=zh_TW.UTF-8", "zh_TW.UTF-8", "zh_TW.UTF-8", "您想要繼續嗎？"},
      // The code set spelt otherwise is the same; other code sets and
      // countries are English, whether the system has them or not.
      {"LANG=zh_CN.GB2312", "zh_CN.UTF-8", "en_US", "Do you want to continue?"},
      {"LANG=zh_CN.GBK", "zh_CN.UTF-8", "en_US", "Do you want to continue?"},
      {"LANG=zh_TW.Big5", "zh_TW.UTF-8", "en_US", "Do you want to continue?"},
      {"LANG=zh_TW.utf8", "zh_TW.UTF-8", "zh_TW.UTF-8", "您想要繼續嗎？"},
      {"LANG=zh_SG.UTF-8", "zh_CN.UTF-8", "en_US", "Do you want to continue?"},
  });
}

// The hyphenated "zh-CN" still yields zh_CN.UTF-8. Each accepted name is normalised to
// language_COUNTRY.UTF-8, exported through LC_ALL and LANG, and changes which text a key returns;
// the web_login pair shows the two scripts really differ.
TEST(ChineseLocales, SetLocaleBuildsEachFromEnglish) {
  InLocale in("zh-CN");
  EXPECT_EQ(Messages::getLocale(), "zh_CN.UTF-8");
  EXPECT_EQ(getEnv("LC_ALL"), "zh_CN.UTF-8");
  EXPECT_EQ(M("web_login"), "登录名");
  Messages::setLocale("zh_TW");
  EXPECT_EQ(Messages::getLocale(), "zh_TW.UTF-8");
  EXPECT_EQ(getEnv("LANG"), "zh_TW.UTF-8");
  EXPECT_EQ(M("web_login"), "登入名");
  // The lower-case "utf8" spelling is accepted and normalised, as in the environment table above.
  Messages::setLocale("zh_CN.utf8");
  EXPECT_EQ(Messages::getLocale(), "zh_CN.UTF-8");
  // A lower-case country, a bare language and the Hong Kong locale are not matched loosely; each
  // falls back to en_US, and the failure message names the rejected input.
  for (const char* other : {"zh_cn", "zh", "zh_HK.UTF-8"}) {
    Messages::setLocale(other);
    EXPECT_EQ(Messages::getLocale(), "en_US") << other;
  }
  // Both Chinese locales report false here, since their Han characters take two terminal columns.
  EXPECT_FALSE(isSingleWidthLocale("zh_CN.UTF-8"));
  EXPECT_FALSE(isSingleWidthLocale("zh_TW.UTF-8"));
}

// ---- Filled texts -----------------------------------------------------------

// The page fills the hint's fields by name.
std::string hint(int selected, int total) {
  // Only the first occurrence of each field is replaced, with the number in decimal. If a text
  // lacks a field, find gives npos and replace throws std::out_of_range, which fails the calling
  // test. The order of the fields in the text does not matter: hint(2, 5) fills the zh_CN wording
  // "（#{total} 选 #{selected}）" as "（5 选 2）".
  std::string s = M("web_components_group_hint_selected");
  for (auto f : {std::make_pair(std::string("#{selected}"), selected), std::make_pair(std::string("#{total}"), total)})
    s.replace(s.find(f.first), f.first.size(), std::to_string(f.second));
  return s;
}

// Each row is checked under its own locale: positional formatting, the named-field hint, a prompt
// ending in a full-width colon, and the one text that must stay empty in both scripts.
TEST(ChineseLocales, FilledTexts) {
  struct Row {
    const char* locale;
    const char* selected;
    const char* hint;
    const char* rcParam;
  };
  for (const Row& r : {Row{"zh_CN", "3/12组件已选", "（5 选 2）", "rc 文件中的未知参数："},
                       Row{"zh_TW", "3/12組件已選", "(5 選 2)", "rc 文件中的未知參數："}}) {
    SCOPED_TRACE(r.locale);
    InLocale in(r.locale);
    // The two positional arguments fill the text in order, so 3 and 12 read "3/12" followed by the
    // script's own words with no blank.
    EXPECT_EQ((formatMessage("components_page_num_selected") % 3 % 12).str(), r.selected);
    EXPECT_EQ(hint(2, 5), r.hint);
    EXPECT_EQ(M("err_rc_param"), r.rcParam);
    EXPECT_EQ(M("error_rep_none"), "");
    // The wording must keep the Chinese phrase that carries the number 91 followed by a blank.
    EXPECT_NE(M("err_empty_version").find("第 91 行"), std::string::npos);
    // The unknown-command error may have several lines. Its first line must be exactly the
    // untranslated text up to its "%s" with the command word appended, so nothing may follow the
    // placeholder on that line. A later line must begin with "使用" and quote 'help'.
    const std::string unknown = (formatMessage("err_opt_unknown_command") % "frobnicate").str();
    EXPECT_EQ(unknown.substr(0, unknown.find('\n')), std::string(M("err_opt_unknown_command")).substr(0, M("err_opt_unknown_command").find("%s")) + "frobnicate");
    EXPECT_NE(unknown.find("\n使用"), std::string::npos) << unknown;
    EXPECT_NE(unknown.find("'help'"), std::string::npos) << unknown;
  }
}

// The shell reports the status of the last command of a pipeline, so msgfmt decides the po check
// and iconv decides the dump check. msgfmt -c checks the catalogue's format strings and header.
// Converting UTF-8 to UTF-8 fails on any byte sequence that is not valid UTF-8.
TEST(ChineseLocales, PoFilesCompileAndDumpsAreUtf8) {
  if (std::system("msgfmt --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "gettext is not installed (scripts/setup.sh)";
  const std::string tool = std::string(KW_BIN_DIR) + "/kw-messages";
  for (const char* l : {"zh_CN", "zh_TW"}) {
    SCOPED_TRACE(l);
    auto po = test_support::runTool(tool + " po " + l + " | msgfmt -c -o /dev/null -");
    EXPECT_EQ(po.status, 0) << po.out;
    auto dump = test_support::runTool(tool + " dump " + l + " | iconv -f UTF-8 -t UTF-8 >/dev/null");
    EXPECT_EQ(dump.status, 0) << dump.out;
  }
}

// ---- Terminal columns --------------------------------------------------------

// The option help: a title after one blank ending "：", options at four blanks,
// descriptions from display column 26, example lines deeper.
TEST(ChineseLocales, UsageColumns) {
  // Two Han characters at two columns each, a blank and "x" make 6. The column checks below depend
  // on Han characters counting double.
  ASSERT_EQ(displayWidth("组件 x"), 6);
  for (const char* l : {"zh_CN", "zh_TW"}) {
    InLocale in(l);
    for (const auto& key : locale_rules::usageBlocks()) {
      auto lines = linesOf(M(key.c_str()));
      ASSERT_FALSE(lines.empty());
      // The title line has one leading blank. The full-width colon is three bytes in UTF-8, so the
      // last three bytes are compared.
      EXPECT_EQ(indentOf(lines[0]), 1u) << l << " " << key;
      EXPECT_EQ(lines[0].compare(lines[0].size() - 3, 3, "："), 0) << l << " " << key;
      for (size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty()) continue;
        const size_t indent = indentOf(line);
        // An option line has four blanks and then a dash. Its description starts after the first
        // run of two blanks, and everything before it must be 25 columns wide, so the description
        // starts in column 26. An option with no such gap stands alone and is skipped.
        if (indent == 4 && line[4] == '-') {
          size_t gap = line.find("  ", 4);
          if (gap == std::string::npos) continue;
          size_t text = line.find_first_not_of(' ', gap);
          if (text == std::string::npos) continue;
          EXPECT_EQ(displayWidth(line.substr(0, text)), 25) << l << " " << key << ": " << line;
        } else {
          // Any other non-empty line continues a description or shows an example, at 25, 27 or 29
          // blanks. A line indented by four that does not start with a dash also lands here and
          // fails.
          EXPECT_TRUE(indent == 25 || indent == 27 || indent == 29) << l << " " << key << ": " << line;
        }
        // No line may exceed 90 display columns, counting Han characters as two.
        EXPECT_LE(displayWidth(line), 90) << l << " " << key << ": " << line;
      }
    }
    // The command list keeps every command word in its English columns.
    const auto english = linesOf(locale_rules::english().at("usage_commands"));
    const auto translated = linesOf(M("usage_commands"));
    for (const auto& line : english)
      if (line.compare(0, 4, "    ") == 0) {
        EXPECT_NE(std::find(translated.begin(), translated.end(), line), translated.end()) << l << ": " << line;
      }
  }
}

// ---- Characters and spacing ---------------------------------------------------

bool isHan(uint32_t c) { return c >= 0x4E00 && c <= 0x9FFF; }
// The eleven full-width marks allowed besides Han characters; the ASCII forms of these marks are
// not in the list.
bool isMark(uint32_t c) {
  static const std::u32string marks = U"。，：；？！、（）“”";
  return marks.find(static_cast<char32_t>(c)) != std::u32string::npos;
}
// The percent sign counts as Latin, so a placeholder such as %s must be spaced off from Han
// characters like a word.
bool isLatin(uint32_t c) { return c < 0x80 && (std::isalnum(static_cast<int>(c)) || c == '%'); }

// Beyond ASCII only Han characters and the eleven marks; a Latin word, number
// or placeholder is set off from Han characters by one blank; no blank stands
// next to a full-width mark.
std::vector<std::string> chineseLint(const std::string& key, const std::string& s) {
  // The result lists each broken rule at most once, in the order character set, Latin spacing,
  // mark spacing. Each scan stops at its first hit. Text that is not UTF-8 yields that single
  // entry and no other check runs.
  std::vector<std::string> p;
  std::vector<uint32_t> cps;
  size_t bad = 0;
  if (!locale_rules::decodeUtf8(s, cps, bad)) return {key + ": not UTF-8"};
  for (uint32_t c : cps)
    if (c >= 0x80 && !isHan(c) && !isMark(c)) {
      p.push_back(key + ": a character that is neither Han nor one of the eleven marks");
      break;
    }
  // A script's "\\n" escape breaks the line there: no word of either script.
  for (size_t i = 0; i + 1 < cps.size(); ++i)
    if (cps[i] == '\\') cps[i] = cps[i + 1] = '\n';
  // Only direct neighbours are compared: "共%s个组件" fails at 共 followed by %. "共 %s 个组件" passes,
  // because a blank is neither Han nor Latin.
  for (size_t i = 1; i < cps.size(); ++i) {
    const uint32_t a = cps[i - 1], b = cps[i];
    if ((isHan(a) && isLatin(b)) || (isLatin(a) && isHan(b))) {
      p.push_back(key + ": Latin and Han characters without a blank between them");
      break;
    }
  }
  // A half-width blank on either side of a full-width mark fails, for example "安装完成。 请重试", because
  // the mark already carries its own spacing.
  for (size_t i = 1; i < cps.size(); ++i) {
    const uint32_t a = cps[i - 1], b = cps[i];
    if ((a == ' ' && isMark(b)) || (isMark(a) && b == ' ')) {
      p.push_back(key + ": a blank next to a full-width mark");
      break;
    }
  }
  return p;
}

// The rows whose quoted wording joins them otherwise.
const std::set<std::string> kSpacingExceptions = {"components_page_num_selected", "pkg_select_depend"};

// The keys in the spacing exception list skip every rule. gtest builds the streamed message only
// on failure, and a failure means p holds at least one entry for front() to read.
TEST(ChineseLint, TheTablesPass) {
  for (const char* l : {"zh_CN", "zh_TW"})
    for (const auto& kv : locale_rules::textsOf(locale_rules::tablesOf(l))) {
      if (kSpacingExceptions.count(kv.first)) continue;
      auto p = chineseLint(kv.first, kv.second);
      EXPECT_TRUE(p.empty()) << l << ": " << p.front();
    }
}

// Each row breaks exactly one rule. 「」 and the full-width full stop are not among the eleven
// marks. The last text follows all three rules with placeholders, ASCII quotes and full-width
// brackets mixed in.
TEST(ChineseLint, EachRuleCatchesItsRow) {
  struct Row {
    const char* text;
    const char* fault;
  };
  const Row rows[] = {
      {"「安装程序」", "neither Han nor"},
      {"安装完成．", "neither Han nor"},
      {"正在下载文件core.rpm", "without a blank"},
      {"共%s个组件", "without a blank"},
      {"安装完成。 请重试", "blank next to"},
      {"选项 ：值", "blank next to"},
  };
  for (const Row& r : rows) {
    auto p = chineseLint("row", r.text);
    // Exactly one problem is required, so a rule that also fires on a neighbouring row's fault
    // fails here.
    ASSERT_EQ(p.size(), 1u) << r.text;
    EXPECT_NE(p[0].find(r.fault), std::string::npos) << p[0];
  }
  EXPECT_TRUE(chineseLint("row", "选项 %s 和 '--%s' 不能一起使用（参见 Korvu 安装程序）。").empty());
}

// ---- The two scripts against each other -----------------------------------------

std::map<std::string, std::string> dumpOf(const std::string& locale) {
  // Each dump line is split at its second tab: the first two fields form the key and the rest is
  // the text. A line with fewer than two tabs has b at npos, and b + 1 wraps to 0, so that whole
  // line becomes both key and text.
  auto run = test_support::runTool(std::string(KW_BIN_DIR) + "/kw-messages dump " + locale);
  std::map<std::string, std::string> m;
  std::istringstream in(run.out);
  for (std::string line; std::getline(in, line);) {
    size_t a = line.find('\t'), b = line.find('\t', a + 1);
    m[line.substr(0, b)] = line.substr(b + 1);
  }
  return m;
}

// Runs the texts of a dump through an OpenCC configuration, line by line.
std::map<std::string, std::string> converted(const std::map<std::string, std::string>& dump, const std::string& config) {
  // The texts are written one per line in map key order and read back in the same order. Alignment
  // therefore requires every dumped text to occupy exactly one line. A missing output line leaves
  // an empty text for its key. opencc's stderr is merged so that its complaint appears in the
  // failure message.
  test_support::TempDir dir;
  std::string in;
  for (const auto& kv : dump) in += kv.second + "\n";
  test_support::writeFile(dir.file("in"), in);
  auto run = test_support::runTool("opencc -c " + config + " -i " + dir.file("in") + " -o " + dir.file("out") + " 2>&1");
  EXPECT_EQ(run.status, 0) << run.out;
  std::ifstream out(dir.file("out"));
  std::map<std::string, std::string> m;
  for (const auto& kv : dump) std::getline(out, m[kv.first]);
  return m;
}

// Characters that s2t writes in another standard form than Taiwan does
// (tests/data/messages/zh_TW_s2t_allowed.txt: Taiwan form, s2t form, reason).
std::vector<std::pair<std::string, std::string>> allowedForms() {
  // Blank lines and lines starting with '#' are skipped. Only the first two whitespace-separated
  // words are kept, so the reason column is ignored. A missing file gives an empty list, which the
  // caller rejects.
  std::ifstream in(std::string(KW_SOURCE_DIR) + "/tests/data/messages/zh_TW_s2t_allowed.txt");
  std::vector<std::pair<std::string, std::string>> forms;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string taiwan, s2t;
    words >> taiwan >> s2t;
    forms.emplace_back(taiwan, s2t);
  }
  return forms;
}

// True when the converted text differs from the original only where the
// original has a Taiwan form that the converter writes otherwise.
bool onlyAllowedForms(const std::string& original, const std::string& converted,
                      const std::vector<std::pair<std::string, std::string>>& forms) {
  // The texts are compared code point by code point and must have the same length. A position that
  // differs passes only when the original holds a listed Taiwan form and the converted text holds
  // its s2t form at the same place.
  std::vector<uint32_t> a, b;
  size_t bad = 0;
  if (!locale_rules::decodeUtf8(original, a, bad) || !locale_rules::decodeUtf8(converted, b, bad)) return false;
  if (a.size() != b.size()) return false;
  // A form that does not decode to exactly one code point maps to 0, so multi-character entries
  // never excuse a difference.
  auto one = [](const std::string& s) {
    std::vector<uint32_t> cps;
    size_t at = 0;
    locale_rules::decodeUtf8(s, cps, at);
    return cps.size() == 1 ? cps[0] : 0u;
  };
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    bool allowed = false;
    for (const auto& f : forms) allowed |= a[i] == one(f.first) && b[i] == one(f.second);
    if (!allowed) return false;
  }
  return true;
}

// Three checks. zh_CN must pass through t2s unchanged, since it holds no traditional form. zh_TW
// must survive s2t except for the listed forms. A zh_TW text identical to its zh_CN text must also
// be unchanged by s2t, proving it contains nothing that differs between the scripts. at() throws
// for a key missing from either dump, which gtest reports as a failure.
TEST(ChineseScripts, OpenCCFindsEachInItsOwnScript) {
  if (std::system("opencc --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "opencc is not installed (scripts/setup.sh)";
  const auto cn = dumpOf("zh_CN");
  const auto tw = dumpOf("zh_TW");
  ASSERT_EQ(cn.size(), tw.size());
  const auto forms = allowedForms();
  ASSERT_FALSE(forms.empty());
  const auto cnT2s = converted(cn, "t2s.json");
  const auto twS2t = converted(tw, "s2t.json");
  const auto cnS2t = converted(cn, "s2t.json");
  for (const auto& kv : cn) EXPECT_EQ(cnT2s.at(kv.first), kv.second) << "zh_CN holds a traditional form: " << kv.first;
  for (const auto& kv : tw)
    EXPECT_TRUE(onlyAllowedForms(kv.second, twS2t.at(kv.first), forms))
        << "zh_TW holds a simplified form: " << kv.first << ": " << twS2t.at(kv.first);
  // A Traditional text equals its Simplified one only where the script does
  // not differ.
  for (const auto& kv : cn)
    if (tw.at(kv.first) == kv.second) {
      EXPECT_EQ(cnS2t.at(kv.first), kv.second) << "zh_TW keeps the Simplified text of " << kv.first;
    }
}

// The four places where zh_TW deliberately departs from a plain conversion of zh_CN: an ASCII
// instead of a full-width bracket in the hint, the product name translated in two texts, and one
// line break dropped.
TEST(ChineseScripts, TheFourDeparturesOfTraditional) {
  std::map<std::string, std::string> cn, tw;
  {
    InLocale in("zh_CN");
    for (const char* k : {"web_components_group_hint_selected", "err_kern_inst", "ignored_hostname_chk", "err_no_command"})
      cn[k] = M(k);
  }
  {
    InLocale in("zh_TW");
    // The zh_TW texts are read for the same four keys, after the zh_CN scope has ended.
    for (const auto& kv : cn) tw[kv.first] = M(kv.first.c_str());
  }
  // The full-width bracket takes three bytes in UTF-8; the ASCII bracket is a single byte.
  EXPECT_EQ(cn["web_components_group_hint_selected"].compare(0, 3, "（"), 0);
  EXPECT_EQ(tw["web_components_group_hint_selected"].front(), '(');
  for (const char* k : {"err_kern_inst", "ignored_hostname_chk"}) {
    EXPECT_NE(cn[k].find("Installer"), std::string::npos) << k;
    EXPECT_EQ(tw[k].find("Installer"), std::string::npos) << k;
    EXPECT_NE(tw[k].find("安裝程式"), std::string::npos) << k;
  }
  EXPECT_EQ(std::count(cn["err_no_command"].begin(), cn["err_no_command"].end(), '\n'), 1);
  EXPECT_EQ(tw["err_no_command"].find('\n'), std::string::npos);
}

}  // namespace
