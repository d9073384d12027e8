// The Dutch and Russian texts where the program selects, fills and prints them:
// the locale names that select them, the joined and filled texts, the download
// line on a console that redraws it in place, and the lints of their units and
// letters.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

#include "LocaleRules.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/ProgressValueRender.h"
#include "foundation/SysUtils.h"
#include "messages/Messages.h"
#include "support/TestSupport.h"

namespace {

const std::string& M(const char* key) { return Messages::getMessage(key); }

struct InLocale {
  explicit InLocale(const std::string& name) { Messages::setLocale(name); }
  ~InLocale() { Messages::setLocale("en_US"); }
};

template <class F>
std::string summaryOf(F f) {
  std::string before = Log::summaryText();
  f();
  return Log::summaryText().substr(before.size());
}

// ---- Selecting the locale ---------------------------------------------------

KW_TEST_CHILD(FirstText) {
  test_support::printChildValue("locale", Messages::getLocale());
  test_support::printChildValue("question", M("question_continue"));
  const bool warned = Log::summaryText().find("is not supported, used en_US.") != std::string::npos;
  test_support::printChildValue("warned", warned ? "yes" : "no");
}

// The environment's name is taken as the system reports it: only the exact
// supported names select a translation; any other spelling, code set or
// country (whether or not the system has that locale) gives English and the
// warning.
TEST(SingleWidthLocales, TheEnvironmentsNameSelectsOnlyWhenExact) {
  struct Row {
    const char* var;
    const char* needs;  // a locale the row is pointless without
    const char* locale;
    const char* question;
  };
  const Row rows[] = {
      {"LANG=nl_NL.UTF-8", "nl_NL.UTF-8", "nl_NL.UTF-8", "Wilt u doorgaan?"},
      {"LANG=nl_NL.utf8", "nl_NL.UTF-8", "en_US", "Do you want to continue?"},
      {"LANG=nl_BE.UTF-8", "nl_NL.UTF-8", "en_US", "Do you want to continue?"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.var);
    if (!test_support::localeExists(r.needs)) {
      std::printf("skipped: locale %s is not generated (scripts/setup.sh makes it)\n", r.needs);
      continue;
    }
    auto c = test_support::runChild("FirstText", {r.var});
    ASSERT_EQ(c.status, 0) << c.out;
    EXPECT_EQ(test_support::childValue(c.out, "locale"), r.locale);
    EXPECT_EQ(test_support::childValue(c.out, "question"), r.question);
    EXPECT_EQ(test_support::childValue(c.out, "warned"), std::string(r.locale) == "en_US" ? "yes" : "no");
  }
}

TEST(SingleWidthLocales, SetLocaleNormalisesAndExports) {
  struct Row {
    const char* requested;
    const char* locale;
  };
  const Row rows[] = {
      {"nl_NL", "nl_NL.UTF-8"},    {"nl-NL", "nl_NL.UTF-8"}, {"nl-NL.UTF-8", "nl_NL.UTF-8"},
      {"nl_NL.utf8", "en_US"},     {"nl_BE.UTF-8", "en_US"}, {"nl", "en_US"},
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

const char* const kLocales[] = {"nl_NL"};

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

}  // namespace
