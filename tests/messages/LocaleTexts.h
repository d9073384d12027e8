// Helpers shared by the translation tests: the text of a key in the locale in
// force, a locale for one scope, the log summary a step adds, terminal columns,
// and the child that reports which locale the environment selected.
#pragma once

#include <gtest/gtest.h>
#include <locale.h>

#include <cstdio>
#include <cwchar>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/Log.h"
#include "messages/Messages.h"
#include "support/TestSupport.h"

namespace {

const std::string& M(const char* key) { return Messages::getMessage(key); }

// Selects a locale for one test and goes back to English afterwards.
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

using test_support::displayWidth;

inline std::vector<std::string> linesOf(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

inline size_t indentOf(const std::string& l) {
  return l.find_first_not_of(' ') == std::string::npos ? l.size() : l.find_first_not_of(' ');
}

// The locale, first question and English-fallback warning of a fresh process.
KW_TEST_CHILD(FirstText) {
  test_support::printChildValue("locale", Messages::getLocale());
  test_support::printChildValue("question", M("question_continue"));
  const bool warned = Log::summaryText().find("is not supported, used en_US.") != std::string::npos;
  test_support::printChildValue("warned", warned ? "yes" : "no");
}

// One environment setting and what a fresh process makes of it.
struct EnvironmentLocaleRow {
  const char* var;
  const char* needs;  // a locale the row is pointless without
  const char* locale;
  const char* question;
};

// Runs the child under each row's setting: the locale and question as the row
// says, and the warning exactly when English was the fallback.
inline void expectEnvironmentLocales(const std::vector<EnvironmentLocaleRow>& rows) {
  for (const EnvironmentLocaleRow& r : rows) {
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

}  // namespace
