#include "messages/Messages.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include "foundation/Log.h"
#include "foundation/SysUtils.h"
#include "support/TestSupport.h"

namespace {

const char kUnsupported[] = "Warning: Locale ";
const char kSupportedList[] =
    "Supported non-english locales are: en_US.UTF-8 de_DE.UTF-8 es_ES.UTF-8 fr_FR.UTF-8 it_IT.UTF-8 ja_JP.UTF-8 "
    "nl_NL.UTF-8 ru_RU.UTF-8 zh_CN.UTF-8 zh_TW.UTF-8 pl_PL.UTF-8 pt_BR.UTF-8 ko_KR.UTF-8\n";

// What the level-1 lines logged during f() were (the summary keeps levels 0 and 1).
template <class F>
std::string summaryOf(F f) {
  std::string before = Log::summaryText();
  f();
  return Log::summaryText().substr(before.size());
}

// Run by the test below in a child whose environment holds only the locale variables.
KW_TEST_CHILD(EnvironmentLocale) {
  Log::inPlaceConsole = true;
  std::string summary = summaryOf([] { Messages::getLocale(); });
  test_support::printChildValue("locale", Messages::getLocale());
  test_support::printChildValue("summary", summary);
  test_support::printChildValue("LC_ALL", getEnv("LC_ALL"));
  test_support::printChildValue("LANG", getEnv("LANG"));
  test_support::printChildValue("inplace", Log::consoleInPlaceAllowed() ? "yes" : "no");
}

TEST(Catalogue, FirstUseTakesTheEnvironmentsLocale) {
  const std::string unsupported = "Warning: Locale  is not supported, used en_US.\\n";
  struct Row {
    std::vector<std::string> env;
    const char* needs;  // a locale the system must have, or null
    std::string locale, summary, lcAll, lang, inPlace;
  };
  const std::string list = std::string(kSupportedList, sizeof kSupportedList - 2) + "\\n";
  const Row rows[] = {
      {{}, nullptr, "C", "", "", "", "yes"},
      {{"LANG=C"}, nullptr, "C", "", "", "C", "yes"},
      {{"LC_ALL=POSIX"}, nullptr, "C", "", "POSIX", "", "yes"},  // the C++ library names POSIX "C"
      {{"LANG=de_DE.UTF-8"}, "de_DE.UTF-8", "de_DE.UTF-8", "", "", "de_DE.UTF-8", "yes"},
      {{"LANG=en_US.UTF-8"}, "en_US.UTF-8", "en_US.UTF-8", "", "", "en_US.UTF-8", "yes"},
      {{"LANG=de_DE.UTF-8", "LC_ALL=ja_JP.UTF-8"}, "ja_JP.UTF-8", "ja_JP.UTF-8", "", "ja_JP.UTF-8", "de_DE.UTF-8",
       "no"},
      // The code set as the system spells it, and the messages category of
      // a locale whose categories differ.
      {{"LANG=de_DE.utf8"}, "de_DE.UTF-8", "de_DE.UTF-8", "", "", "de_DE.utf8", "yes"},
      {{"LANG=de_DE.UTF-8", "LC_TIME=en_US.UTF-8"}, "en_US.UTF-8", "de_DE.UTF-8", "", "", "de_DE.UTF-8", "yes"},
      {{"LANG=en_US.UTF-8", "LC_MESSAGES=ja_JP.utf8"}, "ja_JP.UTF-8", "ja_JP.UTF-8", "", "", "en_US.UTF-8", "no"},
      // A language without texts of its own: English.
      {{"LANG=C.UTF-8"}, nullptr, "en_US", "Warning: Locale C.UTF-8 is not supported, used en_US.\\n" + list, "",
       "C.UTF-8", "yes"},
      // A locale the system cannot create: English, and C for later children.
      {{"LANG=xx_XX.UTF-8"}, nullptr, "en_US",
       "Can't create locale object, check your locale settings.\\nKitwright will use en_US locale.\\n" + unsupported +
           list,
       "C", "C", "yes"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.env.empty() ? std::string("no locale variables") : r.env.back());
    if (r.needs && !test_support::localeExists(r.needs)) {
      std::printf("skipped: locale %s is not generated (scripts/setup.sh makes it)\n", r.needs);
      continue;
    }
    auto c = test_support::runChild("EnvironmentLocale", r.env);
    ASSERT_EQ(c.status, 0) << c.out;
    EXPECT_EQ(test_support::childValue(c.out, "locale"), r.locale);
    EXPECT_EQ(test_support::childValue(c.out, "summary"), r.summary);
    EXPECT_EQ(test_support::childValue(c.out, "LC_ALL"), r.lcAll);
    EXPECT_EQ(test_support::childValue(c.out, "LANG"), r.lang);
    EXPECT_EQ(test_support::childValue(c.out, "inplace"), r.inPlace);
  }
}

TEST(Catalogue, SetLocaleNormalisesAndExportsTheName) {
  struct Row {
    std::string requested, locale, exported;
    bool warned;
  };
  const Row rows[] = {
      {"de_DE", "de_DE.UTF-8", "de_DE.UTF-8", false},
      {"de-DE", "de_DE.UTF-8", "de_DE.UTF-8", false},
      {"zh-TW.UTF-8", "zh_TW.UTF-8", "zh_TW.UTF-8", false},
      {"ja_JP.UTF-8", "ja_JP.UTF-8", "ja_JP.UTF-8", false},
      {"en_US", "en_US.UTF-8", "en_US.UTF-8", false},
      {"pt_BR.utf8", "pt_BR.UTF-8", "pt_BR.UTF-8", false},
      {"pt_BR.ISO-8859-1", "en_US", "pt_BR.ISO-8859-1", true},
      {"C", "en_US", "C.UTF-8", true},
      {"en", "en_US", "en.UTF-8", true},
      {"", "en_US", "", true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("setLocale(\"" + r.requested + "\")");
    std::string summary = summaryOf([&] { Messages::setLocale(r.requested); });
    EXPECT_EQ(Messages::getLocale(), r.locale);
    EXPECT_EQ(getEnv("LC_ALL"), r.exported);
    EXPECT_EQ(getEnv("LANG"), r.exported);
    if (r.warned)
      EXPECT_EQ(summary, "Warning: Locale " + r.exported + " is not supported, used en_US.\n" + kSupportedList);
    else
      EXPECT_EQ(summary, "");
  }
}

TEST(Catalogue, MissingKeyShowsItsNameAndWarnsOnce) {
  Messages::setLocale("en_US");
  std::string first, second;
  std::string summary = summaryOf([&] {
    first = Messages::getMessage("no_such_key_anywhere");
    second = Messages::getMessage(std::string("no_such_key_anywhere"));
  });
  EXPECT_EQ(first, "no_such_key_anywhere_(non_localized)");
  EXPECT_EQ(second, first);
  EXPECT_EQ(summary, "Warning: unlocalized key no_such_key_anywhere\n");

  // Keys that have a text never warn, also when the text is empty.
  summary = summaryOf([&] {
    EXPECT_EQ(Messages::getMessage("Kitwright"), "Korvu Installer");
    EXPECT_EQ(Messages::getMessage("error_rep_none"), "");
  });
  EXPECT_EQ(summary, "");
}

TEST(Catalogue, LocaleTables) {
  for (const char* single : {"de_DE.UTF-8", "C", "POSIX", "en_US", "ru_RU", "vi_VN.UTF-8"})
    EXPECT_TRUE(isSingleWidthLocale(single)) << single;
  for (const char* wide : {"ja_JP.UTF-8", "ko_KR.UTF-8", "zh_CN", "en_GB.UTF-8", ""})
    EXPECT_FALSE(isSingleWidthLocale(wide)) << wide;

  auto langs = webLanguages();
  ASSERT_EQ(langs.size(), 13u);
  EXPECT_EQ(langs.front(), (std::pair<std::string, std::string>("en_US", "English")));
  EXPECT_EQ(langs[9], (std::pair<std::string, std::string>("zh_TW", "Chinese TW")));
  EXPECT_EQ(langs.back(), (std::pair<std::string, std::string>("ko_KR", "Korean")));
}

// Lookups on several threads while others switch the locale: every text handed
// out stays readable (run under AddressSanitizer by scripts/test.sh --sanitize).
TEST(Catalogue, LookupsSurviveConcurrentLocaleSwitches) {
  const char* const locales[] = {"de_DE", "ja-JP", "en_US", "xx_YY", "ko_KR.UTF-8"};
  const char* const keys[] = {"Kitwright", "error_sys_stable", "install_ok", "stress_missing_1", "stress_missing_2"};
  std::atomic<bool> stop{false};
  std::atomic<long> lookups{0};
  std::vector<std::thread> readers;
  for (int t = 0; t < 4; ++t) {
    readers.emplace_back([&, t] {
      // One text of every catalogue this thread saw, read again at every step.
      std::vector<const std::string*> held;
      const std::string* lastLocale = nullptr;
      size_t total = 0;
      for (int i = 0; !stop || i < 200; ++i) {
        const std::string& text = Messages::getMessage(keys[(i + t) % 5]);
        const std::string& locale = Messages::getLocale();
        if (&locale != lastLocale) {
          held.push_back(&text);
          lastLocale = &locale;
        }
        // strlen is checked by AddressSanitizer (string members may not be).
        for (const std::string* h : held) total += std::strlen(h->c_str());  // references stay valid
        ++lookups;
      }
      EXPECT_GT(total, 0u);
    });
  }
  std::vector<std::thread> switchers;
  for (int t = 0; t < 2; ++t) {
    switchers.emplace_back([&, t] {
      for (int i = 0; i < 60; ++i) {
        Messages::setLocale(locales[(i + t) % 5]);
        std::this_thread::sleep_for(std::chrono::microseconds(500));  // let the readers see each catalogue
      }
    });
  }
  for (auto& s : switchers) s.join();
  stop = true;
  for (auto& r : readers) r.join();
  EXPECT_GE(lookups.load(), 800);
  EXPECT_EQ(Messages::getMessage("stress_missing_1"), "stress_missing_1_(non_localized)");
}

}  // namespace
