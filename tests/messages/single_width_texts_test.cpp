// The Dutch and Russian texts where the program selects, fills and prints them:
// the locale names that select them, the joined and filled texts, the download
// line on a console that redraws it in place, and the lints of their units and
// letters.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <regex>

#include "LocaleRules.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/ProgressValueRender.h"
#include "foundation/SysUtils.h"
#include "messages/Messages.h"
#include "support/TestSupport.h"
#include "LocaleTexts.h"
#include "ProgramLines.h"

namespace {

// ---- Selecting the locale ---------------------------------------------------

// The environment's name selects a translation by its language, country and
// code set (spelt either way); another code set or country (whether or not
// the system has that locale) gives English and the warning.
TEST(SingleWidthLocales, TheEnvironmentsLanguageAndCodeSetSelect) {
  expectEnvironmentLocales({
      {"LANG=nl_NL.UTF-8", "nl_NL.UTF-8", "nl_NL.UTF-8", "Wilt u doorgaan?"},
      {"LANG=nl_NL.utf8", "nl_NL.UTF-8", "nl_NL.UTF-8", "Wilt u doorgaan?"},
      {"LANG=nl_BE.UTF-8", "nl_NL.UTF-8", "en_US", "Do you want to continue?"},
      {"LANG=ru_RU.UTF-8", "ru_RU.UTF-8", "ru_RU.UTF-8", "Продолжить?"},
      {"LANG=ru_RU.KOI8-R", "ru_RU.UTF-8", "en_US", "Do you want to continue?"},
      {"LANG=ru_RU.CP1251", "ru_RU.UTF-8", "en_US", "Do you want to continue?"},
      {"LC_ALL=ru_RU", "ru_RU.UTF-8", "en_US", "Do you want to continue?"},
  });
}

TEST(SingleWidthLocales, SetLocaleNormalisesAndExports) {
  struct Row {
    const char* requested;
    const char* locale;
  };
  const Row rows[] = {
      {"nl_NL", "nl_NL.UTF-8"},    {"nl-NL", "nl_NL.UTF-8"}, {"nl-NL.UTF-8", "nl_NL.UTF-8"},
      {"nl_NL.utf8", "nl_NL.UTF-8"}, {"nl_BE.UTF-8", "en_US"}, {"nl", "en_US"},
      {"ru_RU", "ru_RU.UTF-8"},    {"ru-RU", "ru_RU.UTF-8"}, {"ru-RU.UTF-8", "ru_RU.UTF-8"},
      {"ru_RU.utf8", "ru_RU.UTF-8"}, {"ru", "en_US"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.requested);
    InLocale in("en_US");
    const std::string summary = summaryOf([&] { Messages::setLocale(r.requested); });
    EXPECT_EQ(Messages::getLocale(), r.locale);
    const bool english = std::string(r.locale) == "en_US";
    EXPECT_EQ(summary.find("Warning: Locale ") != std::string::npos, english) << summary;
    if (!english) {
      EXPECT_EQ(getEnv("LC_ALL"), r.locale);
      EXPECT_EQ(getEnv("LANG"), r.locale);
    }
  }
  EXPECT_TRUE(isSingleWidthLocale("nl_NL.UTF-8"));
}

const char* const kLocales[] = {"nl_NL", "ru_RU"};

TEST(SingleWidthLocales, PoFilesCompileAndDumpsAreUtf8) {
  if (std::system("msgfmt --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "gettext is not installed (scripts/setup.sh)";
  const std::string tool = std::string(KW_BIN_DIR) + "/kw-messages";
  for (const char* l : kLocales) {
    SCOPED_TRACE(l);
    auto po = test_support::runTool(tool + " po " + l + " | msgfmt -c -o /dev/null -");
    EXPECT_EQ(po.status, 0) << po.out;
    auto dump = test_support::runTool(tool + " dump " + l + " | iconv -f UTF-8 -t UTF-8 >/dev/null");
    EXPECT_EQ(dump.status, 0) << dump.out;
  }
}

// ---- Filled and joined texts --------------------------------------------------

TEST(SingleWidthLocales, DutchFilledTexts) {
  InLocale in("nl_NL");
  EXPECT_EQ((formatMessage("components_page_num_selected") % 3 % 12).str(), "3 van 12 componenten geselecteerd");
  EXPECT_EQ(M("err_rc_param"), "Onbekende parameter in het rc-bestand: ");
  EXPECT_EQ(M("error_rep_none"), "");
  EXPECT_NE(M("err_empty_version").find("Version, regel 91."), std::string::npos);
  EXPECT_EQ((formatMessage("diskspace_page_need_free") % 12.5).str(), "U moet 12.50 MB vrijmaken.\n");
  // The retry line of the second of five files, as the renderer joins it.
  const std::string line = M("download_file") + (formatMessage("download_total_progress") % 2 % 5).str() + "b.rpm" +
                           (formatMessage("download_retry_progress") % 2 % 3).str();
  EXPECT_EQ(line, "Bestand downloaden (2 van 5) b.rpm (poging 2 van 3)");
}

// ---- The download line --------------------------------------------------------

class InPlaceDownloads : public ::testing::Test {
 protected:
  void TearDown() override {
    Log::inPlaceConsole = false;
    Messages::setLocale("en_US");
  }
  // One file downloaded in two steps on a console that redraws in place.
  static std::string download(const std::string& name) {
    Log::inPlaceConsole = true;
    Log::consoleLevel = 0;
    testing::internal::CaptureStderr();
    auto r = DownloadProgressRenderer::create();
    {
      DownloadProgressRenderer::DownloadScope scope(r, name);
      auto bytes = std::make_shared<ProgressCounter>(0);
      r->observeDownload(bytes, std::make_shared<ProgressCounter>(3));
      for (unsigned long v : {500ul, 1000ul}) {
        bytes->value = v;
        bytes->maximum = 1000;
        bytes->notify();
      }
    }
    return testing::internal::GetCapturedStderr();
  }
};

TEST_F(InPlaceDownloads, DutchEndsWithGereed) {
  Messages::setLocale("nl_NL");
  ASSERT_TRUE(isSingleWidthLocale(Messages::getLocale()));
  const std::string out = download("core.rpm");
  EXPECT_NE(out.find('\b'), std::string::npos) << "the line is not redrawn in place";
  const std::string last = "Bestand downloaden core.rpm: 100% gereed.";
  ASSERT_NE(out.rfind(last), std::string::npos) << out;
  // After the final state only its own erasing run and the line's end follow.
  const std::string tail = out.substr(out.rfind(last) + last.size());
  EXPECT_EQ(tail, std::string(last.size(), '\b') + "\n");
}

// ---- Units and letters ----------------------------------------------------------

// Where English writes "Mb", Dutch writes "MB" and Russian "Mб" (a Latin M and
// a Cyrillic be), as often as English has it, and no other spelling is left.
std::vector<std::string> unitLint(const std::string& key, const std::string& english, const std::string& text,
                                  const std::string& unit) {
  std::vector<std::string> p;
  const int want = locale_rules::count(english, "Mb");
  if (locale_rules::count(text, unit) != want)
    p.push_back(key + ": " + std::to_string(locale_rules::count(text, unit)) + " times \"" + unit + "\" where English has " +
                std::to_string(want) + " times \"Mb\"");
  if (text.find("Mb") != std::string::npos) p.push_back(key + ": the English unit \"Mb\"");
  return p;
}

TEST(UnitLint, DutchWritesMB) {
  const auto& en = locale_rules::english();
  for (const auto& kv : locale_rules::textsOf(locale_rules::tablesOf("nl_NL"))) {
    auto p = unitLint(kv.first, en.at(kv.first), kv.second, "MB");
    EXPECT_TRUE(p.empty()) << p.front();
  }
  EXPECT_EQ(unitLint("row", "%s: %.2f Mb.\n", "%s: %.2f Mb.\n", "MB").size(), 2u);
  EXPECT_EQ(unitLint("row", "Total %.2f Mb, free %.2f Mb", "Totaal %.2f MB, vrij %.2f", "MB").size(), 1u);
}

// ---- Russian ---------------------------------------------------------------------

TEST(SingleWidthLocales, RussianFilledAndJoinedTexts) {
  InLocale in("ru-RU");
  EXPECT_EQ(Messages::getLocale(), "ru_RU.UTF-8");
  EXPECT_EQ(getEnv("LC_ALL"), "ru_RU.UTF-8");
  EXPECT_EQ(getEnv("LANG"), "ru_RU.UTF-8");
  EXPECT_TRUE(isSingleWidthLocale(Messages::getLocale()));
  EXPECT_EQ((formatMessage("components_page_num_selected") % 3 % 12).str(), "Выбрано компонентов: 3 из 12");
  // The settings page writes the number of components, then this text: one line.
  const std::string settings = std::to_string(3) + M("options_page_body1");
  EXPECT_EQ(settings.compare(0, 2, "3 "), 0) << settings;
  EXPECT_EQ(settings.find('\n'), settings.size() - 1) << settings;
  const std::string& version = M("err_empty_version");
  EXPECT_EQ(version.compare(version.size() - std::strlen("строка 91."), std::string::npos, "строка 91."), 0) << version;
  EXPECT_EQ(M("err_rc_param"), "Неизвестный параметр в файле rc: ");
  // The page's button is named by its own label.
  EXPECT_NE(M("web_bestwith_outtro").find("\"" + M("web_continue") + "\""), std::string::npos);
  // The patch line: one blank between the verb and the filled counter.
  EXPECT_EQ(program_lines::patchLine(7, 2, "true"), "Выполняется (2 из 7) true");
  // The removal list ends with a blank and the names follow on the same line.
  EXPECT_EQ(M("need_also_remove_message").back(), ' ');
  EXPECT_EQ((formatMessage("download_retry") % "Timeout" % 15).str(), "Timeout. Повторная попытка через 15 секунд...");
}

size_t characters(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

TEST_F(InPlaceDownloads, RussianErasesByCharactersNotBytes) {
  Messages::setLocale("ru_RU");
  ASSERT_TRUE(isSingleWidthLocale(Messages::getLocale()));
  const std::string out = download("core.rpm");
  ASSERT_EQ(characters("Скачивается файл "), 17u);
  ASSERT_EQ(std::string("Скачивается файл ").size(), 32u);
  const std::string first = "Скачивается файл core.rpm: 0%";
  ASSERT_EQ(out.compare(0, first.size(), first), 0) << out;
  // The first state is erased by as many backspaces as it has characters (after
  // the blanks that cover a longer line drawn before it).
  const size_t fill = out.find_first_not_of(' ', first.size()) - first.size();
  const size_t run = out.find_first_not_of('\b', first.size() + fill) - first.size() - fill;
  EXPECT_EQ(run, fill + characters(first));
  const std::string last = "Скачивается файл core.rpm: 100% готово.";
  ASSERT_NE(out.rfind(last), std::string::npos) << out;
  EXPECT_EQ(out.substr(out.rfind(last) + last.size()), std::string(characters(last), '\b') + "\n");
}

// The download line as a terminal shows it: redrawn in place, it reads as one
// clean line in a tmux pane.
KW_TEST_CHILD(RussianDownloadOnATerminal) {
  Messages::setLocale("ru_RU");
  Log::inPlaceConsole = true;
  Log::consoleLevel = 0;
  auto r = DownloadProgressRenderer::create();
  {
    DownloadProgressRenderer::DownloadScope scope(r, "core.rpm");
    auto bytes = std::make_shared<ProgressCounter>(0);
    r->observeDownload(bytes, std::make_shared<ProgressCounter>(3));
    for (unsigned long v : {5ul, 250ul, 999ul, 1000ul}) {
      bytes->value = v;
      bytes->maximum = 1000;
      bytes->notify();
    }
  }
  std::fputs("END\n", stderr);
}

TEST(SingleWidthLocales, RussianDownloadLineReadsCleanlyInATerminal) {
  if (std::system("tmux -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed (scripts/setup.sh)";
  test_support::TempDir dir;
  char self[4096];
  ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  ASSERT_GT(n, 0);
  self[n] = '\0';
  const std::string tmux = "env -i PATH=/usr/bin:/bin TERM=xterm LANG=C.UTF-8 tmux -u -S " + dir.file("sock");
  const std::string child = "env -i KW_TEST_CHILD=RussianDownloadOnATerminal " + std::string(self) + "; sleep 30";
  auto started = test_support::runTool(tmux + " new-session -d -x 100 -y 10 '" + child + "' 2>&1");
  ASSERT_EQ(started.status, 0) << started.out;
  std::string screen;
  for (int i = 0; i < 100 && screen.find("END") == std::string::npos; ++i) {
    ::usleep(50000);
    screen = test_support::runTool(tmux + " capture-pane -p 2>&1").out;
  }
  test_support::runTool(tmux + " kill-server 2>&1");
  ASSERT_NE(screen.find("END"), std::string::npos) << screen;
  EXPECT_EQ(screen.substr(0, screen.find("END")), "Скачивается файл core.rpm: 100% готово.\n") << screen;
}

// Russian: no ё, nothing beyond ASCII but Cyrillic letters, and no Latin letter
// inside a Russian word but the M of the unit "Mб".
std::vector<std::string> russianLint(const std::string& key, const std::string& s) {
  std::vector<std::string> p;
  std::vector<uint32_t> cps;
  size_t bad = 0;
  if (!locale_rules::decodeUtf8(s, cps, bad)) return {key + ": not UTF-8"};
  auto cyrillic = [](uint32_t c) { return c >= 0x400 && c <= 0x4FF; };
  auto latin = [](uint32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  std::set<std::string> faults;
  for (uint32_t c : cps) {
    if (c == 0x451 || c == 0x401) {
      faults.insert("the letter yo");
    } else if (c >= 0x80 && !cyrillic(c)) {
      faults.insert("a character beyond ASCII that is no Cyrillic letter");
    }
  }
  // Words: runs of letters of either script; the n of a script's "\n" escape
  // belongs to no word.
  for (size_t i = 0; i < cps.size();) {
    if (cps[i] == '\\') {
      i += 2;
      continue;
    }
    if (!cyrillic(cps[i]) && !latin(cps[i])) {
      ++i;
      continue;
    }
    size_t j = i;
    bool hasCyrillic = false, hasLatin = false;
    std::vector<uint32_t> word;
    for (; j < cps.size() && (cyrillic(cps[j]) || latin(cps[j])); ++j) {
      hasCyrillic |= cyrillic(cps[j]);
      hasLatin |= latin(cps[j]);
      word.push_back(cps[j]);
    }
    const bool unit = word.size() == 2 && word[0] == 'M' && word[1] == 0x431;
    if (hasCyrillic && hasLatin && !unit) faults.insert("a Latin letter inside a Russian word");
    i = j;
  }
  for (const auto& f : faults) p.push_back(key + ": " + f);
  return p;
}

TEST(RussianLint, TheTablesPass) {
  const auto& en = locale_rules::english();
  for (const auto& kv : locale_rules::textsOf(locale_rules::tablesOf("ru_RU"))) {
    auto p = russianLint(kv.first, kv.second);
    EXPECT_TRUE(p.empty()) << p.front();
    auto u = unitLint(kv.first, en.at(kv.first), kv.second, "M\u0431");
    EXPECT_TRUE(u.empty()) << u.front();
  }
}

TEST(RussianLint, EachRuleCatchesItsRow) {
  struct Row {
    const char* text;
    const char* fault;
  };
  const Row rows[] = {
      {"Все файлы скачаны. Ещё раз?", "the letter yo"},
      {"Скачивается файл «core.rpm»", "no Cyrillic letter"},
      {"Установка — готово", "no Cyrillic letter"},
      {"Подождите…", "no Cyrillic letter"},
      {"Всего 5 Mb, доступно 2 MБ", "Latin letter inside"},
      {"Установкa", "Latin letter inside"},  // a Latin a at the end
  };
  for (const Row& r : rows) {
    auto p = russianLint("row", r.text);
    ASSERT_EQ(p.size(), 1u) << r.text;
    EXPECT_NE(p[0].find(r.fault), std::string::npos) << p[0];
  }
  EXPECT_TRUE(russianLint("row", "Всего требуется: 1.00 Mб, QVAgent - \"да\"...").empty());
  EXPECT_EQ(unitLint("row", "%.2f Mb", "%.2f MБ", "M\u0431").size(), 1u);
}

}  // namespace
