// The German, Polish, Korean and Japanese texts where the program selects,
// fills, joins and prints them, and the script rules of the two locales whose
// characters take two terminal columns.
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <cwchar>
#include <locale.h>
#include <sstream>

#include "LocaleRules.h"
#include "foundation/DiskSpace.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/ProgressValueRender.h"
#include "foundation/StdioFile.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "support/TestSupport.h"
#include "LocaleTexts.h"
#include "ProgramLines.h"

namespace {

// Every text of the three chunks in the locale in force.
std::vector<std::pair<std::string, std::string>> allTexts() {
  std::vector<std::pair<std::string, std::string>> out;
  // The three chunks are read in order, and each key is looked up through M in whatever locale is
  // in force at the call. The result therefore depends on the InLocale or setLocale that ran last.
  for (int c = 1; c <= 3; ++c)
    for (const auto& e : message_contract::chunk(c)) out.emplace_back(e.key, M(e.key));
  return out;
}

// These are the four locales whose exports PoFilesCompileAndDumpsAreUtf8 checks through the
// kw-messages tool.
const char* const kLocales[] = {"de_DE", "pl_PL", "ko_KR", "ja_JP"};

// ---- Selecting the locale ---------------------------------------------------

TEST(Translations, TheEnvironmentsLocaleGivesTheFirstText) {
  // In each row, var is the one environment assignment given to the child process, and locale and
  // question are the values the child must print under the names "locale" and "question".
  struct Row {
    const char* var;
    const char* locale;
    const char* question;
  };
  const Row rows[] = {
      {"LANG=pl_PL.UTF-8", "pl_PL.UTF-8", "Czy chcesz kontynuować?"},
      {"LANG=ja_JP.UTF-8", "ja_JP.UTF-8", "続行しますか?"},
      {"LC_ALL=ko_KR.UTF-8", "ko_KR.UTF-8", "계속하시겠습니까?"},
      {"LANG=de_DE.UTF-8", "de_DE.UTF-8", "Möchten Sie fortfahren?"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.var);
    // A locale the system has not generated is skipped with a printed note rather than failed, so
    // the remaining rows still run.
    if (!test_support::localeExists(r.locale)) {
      std::printf("skipped: locale %s is not generated (scripts/setup.sh makes it)\n", r.locale);
      continue;
    }
    // The child runs with only this variable added, and childValue reads back the named lines it
    // printed.
    auto c = test_support::runChild("FirstText", {r.var});
    ASSERT_EQ(c.status, 0) << c.out;
    EXPECT_EQ(test_support::childValue(c.out, "locale"), r.locale);
    EXPECT_EQ(test_support::childValue(c.out, "question"), r.question);
  }
}

TEST(Translations, TheLanguageCountryAndCodeSetSelectThem) {
  // Each requested name maps to the name getLocale must report afterwards. A hyphen becomes an
  // underscore ("pl-PL" gives "pl_PL.UTF-8") and "utf8" is spelt "UTF-8". A lower-case country, a
  // non-UTF-8 code set or an "@" modifier falls back to "en_US".
  struct Row {
    const char* requested;
    const char* locale;
  };
  const Row rows[] = {
      {"pl-PL", "pl_PL.UTF-8"},       {"ko-KR", "ko_KR.UTF-8"},       {"ja_JP", "ja_JP.UTF-8"},
      {"de_DE.UTF-8", "de_DE.UTF-8"}, {"pl_PL.utf8", "pl_PL.UTF-8"},        {"pl_pl.UTF-8", "en_US"},
      {"de_DE.ISO-8859-15", "en_US"}, {"de_DE@euro", "en_US"},        {"ja_JP.eucJP", "en_US"},
      {"ja_JP.SJIS", "en_US"},        {"ko_KR.eucKR", "en_US"},       {"ja_JP.utf8", "ja_JP.UTF-8"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.requested);
    // Every row starts from English, so a fallback row cannot pass merely because the previous
    // row's catalogue is still loaded.
    InLocale in("en_US");
    std::string summary = summaryOf([&] { Messages::setLocale(r.requested); });
    EXPECT_EQ(Messages::getLocale(), r.locale);
    const bool english = std::string(r.locale) == "en_US";
    // The locale warning must appear exactly for the rows that fall back to en_US, and for no row
    // that is accepted.
    EXPECT_EQ(summary.find("Warning: Locale ") != std::string::npos, english) << summary;
    EXPECT_EQ(M("question_continue") == "Do you want to continue?", english);
  }
}

// Every catalogue starts from English: nothing of the locale before stays.
TEST(Translations, ASwitchLeavesNothingOfThePreviousLocale) {
  // Polish is loaded first so that the German catalogue is built on top of it. A Polish letter in
  // any German text would then show a leftover.
  InLocale in("pl_PL");
  Messages::setLocale("de_DE");
  for (const auto& kv : allTexts())
    for (const char* polish : {"ą", "ę", "ł", "ż"})
      EXPECT_EQ(kv.second.find(polish), std::string::npos) << kv.first;
  // Korean is passed through before German is loaded again, so any leftover Korean text would show
  // as the three-byte sequences checked below.
  Messages::setLocale("ko_KR");
  Messages::setLocale("de_DE");
  for (const auto& kv : allTexts())  // German needs no three-byte UTF-8 sequence; Hangul has nothing else
    for (unsigned char ch : kv.second) EXPECT_FALSE(ch >= 0xE0 && ch <= 0xEF) << kv.first;
}

TEST(Translations, PoFilesCompileAndDumpsAreUtf8) {
  // The whole test is skipped when msgfmt cannot be run, judged only by the exit status of the
  // shell command.
  if (std::system("msgfmt --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "gettext is not installed (scripts/setup.sh)";
  const std::string tool = std::string(KW_BIN_DIR) + "/kw-messages";
  for (const char* l : kLocales) {
    SCOPED_TRACE(l);
    // The shell reports the status of msgfmt, the last command of the pipe. msgfmt -c checks the
    // PO syntax and the format strings, and its output is discarded.
    auto po = test_support::runTool(tool + " po " + l + " | msgfmt -c -o /dev/null -");
    EXPECT_EQ(po.status, 0) << po.out;
    test_support::TempDir dir;
    // The dump goes to a temporary file, and iconv from UTF-8 to UTF-8 fails on any invalid byte
    // sequence. With && iconv runs only if the dump itself succeeded.
    auto dump = test_support::runTool(tool + " dump " + l + " >" + dir.file("dump") + " && iconv -f UTF-8 -t UTF-8 " +
                                      dir.file("dump") + " >/dev/null");
    EXPECT_EQ(dump.status, 0) << dump.out;
  }
}

// ---- Texts that other output joins ------------------------------------------

TEST(Translations, ChunkThreeTextsInForce) {
  struct Row {
    // Each row pairs a locale with its exact err_rc_param text, including the trailing separator
    // that the parameter name follows.
    const char* locale;
    const char* rcParam;
  };
  for (const Row& r : {Row{"de_DE", "Unbekannter Parameter in der rc-Datei: "},
                       Row{"pl_PL", "Nieznany parametr w pliku rc: "},
                       Row{"ko_KR", "rc 파일의 알 수 없는 매개 변수: "},
                       Row{"ja_JP", "rc ファイルに不明なパラメータがあります："}}) {
    InLocale in(r.locale);
    EXPECT_EQ(M("err_rc_param"), r.rcParam) << r.locale;
    // The settings line that a user copies into .kitwrightrc stays as the reader takes it.
    for (const char* token : {"ADDITIONAL_SOURCE=\"<", "\"repomd\"", ".kitwrightrc", "/root/"})
      EXPECT_NE(M("err_downgrade").find(token), std::string::npos) << r.locale << ": " << token;
    // The nine internal errors name the English source files and lines.
    EXPECT_NE(M("err_component_not_resolved").find("component.h"), std::string::npos) << r.locale;
    // The number is the line number that the English text names, and it stays unchanged in every
    // translation.
    EXPECT_NE(M("err_component_not_resolved").find("47"), std::string::npos) << r.locale;
    EXPECT_NE(M("err_empty_version").find("91"), std::string::npos) << r.locale;
  }
}

TEST(Translations, GermanFailuresReadWithTheirValues) {
  InLocale in("de_DE");
  test_support::TempDir dir;
  const std::string path = dir.file("missing/settings.ini");
  std::string text;
  // Opening a file inside a directory that does not exist throws error. Its text is kept for the
  // comparison, and it stays empty if nothing is thrown.
  try {
    StdioFile f(path, "r");
  } catch (const error& e) {
    text = e.text();
  }
  // The German sentence puts the system's reason from strerror(ENOENT) before the final verb and
  // ends with a line feed.
  EXPECT_EQ(text, "Öffnen der Datei " + path + ": " + std::strerror(ENOENT) + " fehlgeschlagen.\n");
  // The two values fill the placeholders in order, and the German text itself adds the leading
  // "--" and the quotes.
  EXPECT_EQ((formatMessage("err_opt_conflict") % "mirror-os" % "select-release-id").str(),
            "Die Optionen '--mirror-os' und '--select-release-id' können nicht zusammen angegeben werden");
  // The two regexp out-of-memory keys share one German text.
  EXPECT_EQ(M("err_regexp_nomem"), M("err_regexp_nomem2"));
  // The no-entity fault of the closing bracket is mended.
  EXPECT_NE(M("err_no_debpartver").find("&lt;Zeile Nummer&gt;, aufgetreten"), std::string::npos);
}

TEST(Translations, DiskSpaceOfAShortGroup) {
  test_support::TempDir dir;
  // The expected Polish line below shows this amount divided by 1024: 2^50 / 1024 =
  // 1099511627776.00.
  const std::map<std::string, uint64_t> required = {{dir.path(), uint64_t(1) << 50}};  // 1 EiB
  {
    InLocale in("de_DE");
    std::ostringstream out;
    // No directory has this much free space, so the page reports the shortage and returns false.
    EXPECT_FALSE(diskSpacePage(required, out));
    const std::string s = out.str();
    ASSERT_GE(s.size(), 2u);
    EXPECT_NE(s.find("\nSie müssen "), std::string::npos) << s;
    EXPECT_EQ(s.compare(s.size() - 15, 15, " MB freigeben.\n"), 0) << s;  // the line ends, no empty line follows
    EXPECT_NE(s.find(dir.path() + ": "), std::string::npos) << s;
  }
  {
    InLocale in("pl_PL");
    // The Polish template is printf-style: the directory, then the amount with two decimals and a
    // line feed.
    EXPECT_EQ(M("diskspace_page_dir_required"), "%s: %.2f Mb.\n");
    std::ostringstream out;
    diskSpacePage(required, out);
    EXPECT_NE(out.str().find(dir.path() + ": 1099511627776.00 Mb.\n"), std::string::npos) << out.str();
  }
}

TEST(Translations, WizardJoins) {
  {
    InLocale in("de_DE");
    // The welcome page: body, one line feed, the legend header.
    const std::string page = program_lines::welcomePage();
    size_t at = page.find("\nVerfügbare Aktionen:\n");
    ASSERT_NE(at, std::string::npos);
    EXPECT_NE(page[at - 1], '\n');
    // The two-byte sequence occurs exactly twice in the welcome body, and the loop below requires
    // that no other text contains it.
    EXPECT_EQ(locale_rules::count(M("hello_page_body"), "\xC2\xA0"), 2);
    for (const auto& kv : allTexts())
      if (kv.first != "hello_page_body") { EXPECT_EQ(kv.second.find("\xC2\xA0"), std::string::npos) << kv.first; }
    // The first argument is the total and the second the current step, so (7, 2) reads "(2 von
    // 7)". The third argument is appended after a space.
    EXPECT_EQ(program_lines::patchLine(7, 2, "true"), "Wird ausgeführt (2 von 7) true");
  }
  {
    InLocale in("pl_PL");
    // The two texts are printed back to back. The first ends with a space and the second brings
    // the only line feed, so the joined text splits into the stop sentence and the resolve hint.
    const std::string both = M("err_stopped_by_user") + M("err_examine_stopped");
    EXPECT_EQ(both.substr(0, both.find('\n')), "Instalacja została zatrzymana na życzenie użytkownika. ");
    EXPECT_EQ(both.substr(both.find('\n') + 1, std::strlen("Rozwiąż")), "Rozwiąż");
    EXPECT_EQ(std::count(both.begin(), both.end(), '\n'), 1);
    EXPECT_EQ((formatMessage("param_password_too_short") % 8).str(),
              "Podane hasło jest za krótkie. Hasło powinno mieć co najmniej 8 znaki/ów.");
    // Five distinct answer faults share one Polish sentence.
    for (const char* k : {"err_qvag_badans", "err_qvag_emptydta", "err_qvag_emptysys", "err_qvag_parseans", "err_qvag_unknans"})
      EXPECT_EQ(M(k), "Niepoprawna odpowiedź od QVAgent.") << k;
  }
  {
    InLocale in("ko_KR");
    // The values fill the old name, the new name and the reason, in that order.
    const std::string renamed = (formatMessage("err_rename") % "old.conf" % "new.conf" % "Permission denied").str();
    EXPECT_EQ(renamed, "old.conf 파일 이름을 new.conf(으)로 변경할 수 없음: Permission denied");
    for (const char* k : {"error_supp_contacts_form", "error_supp_contacts_email", "error_supp_contacts_phone"}) {
      const std::string row = (formatMessage(k) % "https://support.example.com/").str();
      // Each contact row, once its link is filled, ends with an empty line, that is, two line
      // feeds.
      EXPECT_EQ(row.compare(row.size() - 2, 2, "\n\n"), 0) << k;
    }
    EXPECT_EQ(M("err_self_upgrade_failed").find("Vellacore"), std::string::npos);
    EXPECT_NE(M("err_self_upgrade_failed").find("Korvu Installer"), std::string::npos);
  }
  {
    InLocale in("ja_JP");
    // The selected count (3) comes first and the total (12) second in the Japanese text.
    EXPECT_EQ((formatMessage("components_page_num_selected") % 3 % 12).str(),
              "3 件（12 件中）のコンポーネントが選択されています");
  }
}

// ---- The console without in-place lines -------------------------------------

class WideLocaleDownloads : public ::testing::TestWithParam<const char*> {
 protected:
  // The in-place console is requested on purpose, so the test can show that these locales refuse
  // it. Stderr is captured here and read in the test body.
  void SetUp() override {
    Messages::setLocale(GetParam());
    Log::inPlaceConsole = true;
    Log::consoleLevel = 0;
    testing::internal::CaptureStderr();
  }
  void TearDown() override {
    // The flag and the locale are reset so that later tests start from English with a plain
    // console.
    Log::inPlaceConsole = false;
    Messages::setLocale("en_US");
  }
};

TEST_P(WideLocaleDownloads, EachStateOnALineOfItsOwn) {
  EXPECT_FALSE(isSingleWidthLocale(Messages::getLocale()));
  EXPECT_FALSE(Log::consoleInPlaceAllowed());
  // No file counter is observed, so the line carries no "(n of m)" part.
  auto r = DownloadProgressRenderer::create();  // the number of files is not known
  {
    DownloadProgressRenderer::DownloadScope scope(r, "core.rpm");
    auto bytes = std::make_shared<ProgressCounter>(0);
    // The second counter is the retry counter. The retry test in translations_test.cpp shows that
    // a nonzero value adds "(attempt n of max)" to the line, while here it stays zero.
    r->observeDownload(bytes, std::make_shared<ProgressCounter>(3));
    // The counter goes to 500 of 1000 and then to 1000 of 1000. The expected output has only 0%
    // and 100%, so the midway 50% writes no line.
    for (unsigned long v : {500ul, 1000ul}) {
      bytes->value = v;
      bytes->maximum = 1000;
      bytes->notify();
    }
  }
  const std::string out = testing::internal::GetCapturedStderr();
  // A backspace anywhere would mean a line was rewritten in place.
  EXPECT_EQ(out.find('\b'), std::string::npos);
  const std::string head = M("download_file") + "core.rpm: ";
  // Only the changes of state are written, each ended by a line feed.
  EXPECT_EQ(out, head + "0%\n" + head + "100% " + M("download_done") + "\n");
  // For Korean, the download_file text is also checked literally.
  if (std::string(GetParam()) == "ko_KR") { EXPECT_NE(out.find("다운로드 core.rpm: "), std::string::npos) << out; }
}

// The two Chinese locales are included as well, because they count as wide too.
INSTANTIATE_TEST_SUITE_P(Locales, WideLocaleDownloads, ::testing::Values("ko_KR", "ja_JP", "zh_CN", "zh_TW"));

// ---- Display width -----------------------------------------------------------

TEST(DisplayWidth, KoreanUsageLinesFitEightyThreeColumns) {
  // Four Hangul syllables take two columns each, and the space and "x" take one each: 8 + 1 + 1 =
  // 10.
  ASSERT_EQ(displayWidth("다운로드 x"), 10);
  InLocale in("ko_KR");
  for (const auto& kv : allTexts()) {
    // The option summaries are single lines that the option formatter wraps itself.
    if (kv.first.compare(0, 6, "usage_") != 0 || kv.first.compare(0, 10, "usage_opt_") == 0) continue;
    for (const auto& l : linesOf(kv.second)) EXPECT_LE(displayWidth(l), 83) << kv.first << ": " << l;
  }
}

TEST(DisplayWidth, JapaneseUsageColumns) {
  InLocale in("ja_JP");
  for (const auto& key : locale_rules::usageBlocks()) {
    auto lines = linesOf(M(key.c_str()));
    ASSERT_FALSE(lines.empty());
    // The title line must end with the full-width colon, which is three bytes in UTF-8, hence the
    // three-byte compare.
    EXPECT_EQ(lines[0].compare(lines[0].size() - 3, 3, "："), 0) << key;  // " title："
    for (size_t i = 1; i < lines.size(); ++i) {
      const std::string& l = lines[i];
      if (l.empty()) continue;
      const size_t indent = indentOf(l);
      // An option line is one indented by four columns whose fifth character is '-'.
      if (indent == 4 && l[4] == '-') {
        // An option; a description on its line starts at column 25.
        size_t gap = l.find("  ", 4);
        if (gap == std::string::npos) continue;
        size_t text = l.find_first_not_of(' ', gap);
        if (text == std::string::npos) continue;
        // The display width of everything before the description must be 25, so a wide character
        // in the option counts two.
        EXPECT_EQ(displayWidth(l.substr(0, text)), 25) << key << ": " << l;
      } else {
        // Further description lines at 25, sample values at 27 (their continuations at 29).
        EXPECT_TRUE(indent == 25 || indent == 27 || indent == 29) << key << ": " << l;
      }
    }
  }
  // The settings table: every bar of every row in one display column.
  std::vector<std::vector<int>> bars;
  for (const auto& l : linesOf(M("settings_page_body"))) {
    // Only the table's rule and row lines, those holding '|' or '+', are measured.
    if (l.find('|') == std::string::npos && l.find('+') == std::string::npos) continue;
    std::vector<int> cols;
    for (size_t i = 0; i < l.size(); ++i)
      if (l[i] == '|' || l[i] == '+') cols.push_back(displayWidth(l.substr(0, i)));
    bars.push_back(cols);
  }
  // The table has nine such lines, and each must have its bars at the same columns as the first.
  ASSERT_EQ(bars.size(), 9u);
  for (const auto& b : bars) EXPECT_EQ(b, bars.front());
}

// ---- Script rules of the two-column locales -----------------------------------

// Japanese writes these loanwords without the final long mark and these three with it.
std::vector<std::string> japaneseLint(const std::string& key, const std::string& s) {
  std::vector<std::string> p;
  // A word from this list is reported once if it is followed anywhere by the long mark.
  for (const char* word : {"サーバ", "ユーザ", "インストーラ", "パラメータ", "セレクタ", "ブラウザ", "ディレクトリ", "ライブラリ"})
    if (s.find(std::string(word) + "ー") != std::string::npos) p.push_back(key + ": " + word + "ー with the long mark");
  for (const char* word : {"エラ", "ミラ", "ベンダ"}) {
    const std::string w = word;
    // The search moves past each match, and each occurrence not followed by the three-byte long
    // mark gives its own finding. For example, "エラが" matches at 0, the next three bytes are "が",
    // and one finding results.
    for (size_t at = s.find(w); at != std::string::npos; at = s.find(w, at + w.size()))
      if (s.compare(at + w.size(), 3, "ー") != 0) p.push_back(key + ": " + w + " without the long mark");
  }
  return p;
}

// Korean: Hangul syllables, printable ASCII and the line feed, nothing else.
std::vector<std::string> koreanLint(const std::string& key, const std::string& s) {
  std::vector<std::string> p;
  std::vector<uint32_t> cps;
  size_t bad = 0;
  // Text that is not UTF-8 gives this single finding and no other check.
  if (!locale_rules::decodeUtf8(s, cps, bad)) return {key + ": not UTF-8"};
  for (uint32_t cp : cps) {
    // Line feed, printable ASCII and the Hangul syllable block 0xAC00 to 0xD7A3 pass. Tab (0x09)
    // and the compatibility jamo such as "ㄱ" fall outside.
    if (cp == '\n' || (cp >= 0x20 && cp < 0x7F) || (cp >= 0xAC00 && cp <= 0xD7A3)) continue;
    // Each code point outside the allowed set gives exactly one finding. Corner brackets are
    // tested before the wider CJK-symbol and full-width ranges that also contain them.
    if (cp == 0x300C || cp == 0x300D || cp == 0x300E || cp == 0x300F)
      p.push_back(key + ": a corner bracket");
    else if ((cp >= 0x3000 && cp <= 0x303F) || (cp >= 0xFF00 && cp <= 0xFFEF))
      p.push_back(key + ": a full-width mark");
    else
      p.push_back(key + ": a character outside Hangul syllables and printable ASCII");
  }
  return p;
}

TEST(ScriptLint, TheTablesPass) {
  // The lint runs a second time only to build the failure message, which gtest evaluates only when
  // the check fails, so front() is never taken on an empty list.
  for (const auto& kv : locale_rules::textsOf(locale_rules::tablesOf("ja_JP")))
    EXPECT_TRUE(japaneseLint(kv.first, kv.second).empty()) << japaneseLint(kv.first, kv.second).front();
  for (const auto& kv : locale_rules::textsOf(locale_rules::tablesOf("ko_KR")))
    EXPECT_TRUE(koreanLint(kv.first, kv.second).empty()) << koreanLint(kv.first, kv.second).front();
}

TEST(ScriptLint, EachRuleCatchesItsRow) {
  struct Row {
    bool japanese;
    const char* text;
    // The fault is matched as a substring of the single finding the row must produce.
    const char* fault;  // part of the one expected finding
  };
  const Row rows[] = {
      {true, "サーバーに接続できません。", "サーバー with the long mark"},
      {true, "ユーザーの名前", "ユーザー with the long mark"},
      {true, "ディレクトリーがありません", "ディレクトリー with the long mark"},
      {true, "エラが発生しました", "エラ without the long mark"},
      {true, "ミラサーバ", "ミラ without the long mark"},
      {true, "OS ベンダを特定できません", "ベンダ without the long mark"},
      {false, "「설치를 선택하십시오.", "a corner bracket"},
      {false, "설치를 계속하시겠습니까？", "a full-width mark"},
      {false, "설치가 완료되었습니다。", "a full-width mark"},
      {false, "설치 프로그램(設)", "outside Hangul syllables"},
      {false, "ㄱ 키를 누르십시오.", "outside Hangul syllables"},
      {false, "\t탭", "outside Hangul syllables"},
  };
  for (const Row& r : rows) {
    auto p = r.japanese ? japaneseLint("row", r.text) : koreanLint("row", r.text);
    ASSERT_EQ(p.size(), 1u) << r.text;
    EXPECT_NE(p[0].find(r.fault), std::string::npos) << p[0];
  }
  // Words written with the long mark where it is required, and without it where it is dropped,
  // give no finding.
  EXPECT_TRUE(japaneseLint("row", "エラー、ミラー、ベンダー、サーバ、ユーザ").empty());
  // ASCII words, a space before the line feed and Hangul syllables together give no finding.
  EXPECT_TRUE(koreanLint("row", "Korvu Installer가 실행 중입니다. \n").empty());
}

}  // namespace
