/*
 * Tests the error type, which collects message lines and four codes (class, report again, system
 * state, support need) and builds a report from them. It also tests the checked pointers that
 * raise such errors, the UnwindDetector used by destructors, and how MessageFormat handles
 * mismatched arguments. Expected reports are built from catalogue texts through M, so they follow
 * the active locale. The locale test switches Messages globally and restores the previous locale
 * afterwards.
 */
#include "foundation/error.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "common/checked_pointer.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/UnwindDetector.h"
#include "messages/Messages.h"

namespace {

const std::string& M(const char* key) { return Messages::getMessage(key); }

TEST(Error, EmptyErrorIsOneEmptyLine) {
  // Even with nothing streamed in, text() ends with a newline.
  error e(4, 1, 1, 2);
  EXPECT_EQ(e.text(), "\n");
}

TEST(Error, DefaultConstructedReportsLinesAloneAndBrokenClass) {
  // With no codes given, report() adds nothing after the lines.
  error e;
  e << "A";
  EXPECT_EQ(e.report(), "A\n");
  EXPECT_STREQ(e.className(), "e_class broken");
}

TEST(Error, UserClassShowsMessageAlone) {
  error e(2, 2, 3, 3);
  e << "bad option";
  EXPECT_EQ(e.report(), "bad option\n");
  EXPECT_STREQ(e.className(), "user");
}

TEST(Error, ReportComposition) {
  struct Row {
    int c, r, s, n;
    std::string expected;  // after the lines "B\nA\n"
  };
  // The state text comes first (0 an empty line, 1 stable, 2 unsure, 3 broken). The report-again
  // text follows only when that code is 2. Last comes the support text by support-need (1 none, 2
  // maybe, 3 need), except that class 2 shows the lines alone.
  const Row rows[] = {
      {4, 2, 1, 1, M("error_sys_stable") + "\n" + M("error_rep_again") + "\n" + M("error_supp_none")},
      {3, 1, 0, 3, "\n" + M("error_supp_need")},  // no state text: an empty line before the support text
      {6, 1, 3, 3, M("error_sys_broken") + "\n" + M("error_supp_need")},
      {4, 2, 2, 2, M("error_sys_unsure") + "\n" + M("error_rep_again") + "\n" + M("error_supp_maybe")},
      {9, 0, 2, 0, M("error_sys_unsure")},  // a broken class still gets its texts
      {0, 2, 0, 0, "\n" + M("error_rep_again")},
      {2, 2, 3, 3, ""},  // the user class: the message alone
  };
  for (const Row& r : rows) {
    error e(r.c, r.r, r.s, r.n);
    e << "A";
    // The line added later prints first, so "B" precedes "A".
    e.addLine(0, 0, 0, 0) << "B";
    EXPECT_EQ(e.report(), "B\nA\n" + r.expected) << r.c << r.r << r.s << r.n;
  }
  EXPECT_STREQ(error(9, 1, 1, 1).className(), "e_class broken");
  EXPECT_STREQ(error(5, 1, 1, 1).className(), "dependencies");
}

// A failure that left no package uninstalled never says that not all
// packages were installed: the stable state adds nothing, the unsure state
// only its advice to check the services, in every language.
TEST(Error, ReportOfAFailureThatLeftNoPackage) {
  const std::string unsure = M("error_sys_unsure");
  // Without a newline, find gives npos and npos + 1 wraps to 0, so the whole text would be taken;
  // the assert below rules that case out.
  const std::string advice = unsure.substr(unsure.find('\n') + 1);
  ASSERT_NE(unsure.find('\n'), std::string::npos) << unsure;
  struct Row {
    int c, r, s, n;
    std::string expected;  // after the line "A\n"
  };
  // With FLAG_NO_PACKAGES_LEFT, the stable state shrinks to an empty line and the unsure state to
  // its advice, while broken and user-class reports are unchanged.
  const Row rows[] = {
      {4, 2, 1, 2, "\n" + M("error_rep_again") + "\n" + M("error_supp_maybe")},
      {4, 2, 2, 2, advice + "\n" + M("error_rep_again") + "\n" + M("error_supp_maybe")},
      {6, 1, 3, 3, M("error_sys_broken") + "\n" + M("error_supp_need")},
      {2, 1, 2, 2, ""},
  };
  for (const Row& r : rows) {
    error e(r.c, r.r, r.s, r.n);
    e << "A";
    e.addFlag(error::FLAG_NO_PACKAGES_LEFT);
    EXPECT_EQ(e.report(), "A\n" + r.expected) << r.c << r.r << r.s << r.n;
    EXPECT_EQ(e.report().find(M("error_sys_stable")), std::string::npos) << e.report();
  }
  EXPECT_EQ(advice, "Please check if your system services are operable.");

  const std::string before = Messages::getLocale();
  // Each web language's unsure text must also carry its advice after the first newline, or the
  // flagged report would lose it.
  for (const auto& language : webLanguages()) {
    Messages::setLocale(language.first);
    error e(4, 2, 2, 2);
    e << "A";
    e.addFlag(error::FLAG_NO_PACKAGES_LEFT);
    const std::string report = e.report();
    EXPECT_EQ(report.find(M("error_sys_stable")), std::string::npos) << language.first << "\n" << report;
    const std::string text = M("error_sys_unsure");
    EXPECT_NE(report.find(text.substr(text.find('\n') + 1)), std::string::npos) << language.first << "\n" << report;
  }
  // Restores the locale so later tests see the catalogue they started with.
  Messages::setLocale(before);
}

TEST(Error, LinesPrintNewestFirst) {
  error e(1, 1, 1, 3);
  e << "A";
  e.addLine(4, 1, 1, 2) << "B";
  EXPECT_EQ(e.text(), "B\nA\n");

  error f(1, 1, 1, 3);
  f << "A";
  f.insertLine(0, 0, 0, 0) << "X";
  // insertLine adds an empty line that prints after the existing one, and the chained "X" still
  // joins the newest line, giving "AX" followed by an empty line.
  EXPECT_EQ(f.text(), "AX\n\n");
}

TEST(Error, AddLineFillsOnlyUndefinedCodes) {
  error e(3, 1, 0, 3);
  // Codes already set stay: class 3, report-again 1 and support-need 3 are kept, and only system
  // state 0 is filled, becoming 1.
  e.addLine(4, 1, 1, 2);
  EXPECT_EQ(e.errorClass, 3);
  EXPECT_EQ(e.reportAgain, 1);
  EXPECT_EQ(e.systemState, 1);
  EXPECT_EQ(e.supportNeed, 3);
  // The same flag added twice is stored once.
  e.addFlag(1).addFlag(1);
  EXPECT_EQ(e.flags.size(), 1u);

  error d;
  // The first call sets report-again 2 and the second fills class 5 and state 3. Support-need
  // stays 0 because both pass 0, and the default line plus two inserted ones make three.
  d.insertLine(0, 2, 0, 0).insertLine(5, 1, 3, 0);
  EXPECT_EQ(d.errorClass, 5);
  EXPECT_EQ(d.reportAgain, 2);
  EXPECT_EQ(d.systemState, 3);
  EXPECT_EQ(d.supportNeed, 0);
  EXPECT_EQ(d.lines.size(), 3u);
}

TEST(Error, StreamsEveryValueKind) {
  enum Mode { A = 7 };
  const char* nul = nullptr;
  error e(2, 1, 1, 1);
  // size_t max and a negative long long print in decimal, the enum prints 7, and the null const
  // char* adds nothing.
  e << "s" << std::string("t") << 'c' << -5 << size_t(18446744073709551615ull) << (long long)-9000000000LL << A << nul;
  EXPECT_EQ(e.lines.back(), "stc-518446744073709551615-90000000007");
  int x;
  error p;
  p << &x;
  EXPECT_EQ(p.lines.back().substr(0, 2), "0x");
}

TEST(Error, SubclassSurvivesChainedRaise) {
  struct sub : error {
    sub() : error(4, 1, 1, 2) {}
  };
  try {
    // The chained << on a temporary must still throw a sub; reaching catch(...) fails the test.
    throw sub() << "x" << 1;
  } catch (const sub& s) {
    EXPECT_EQ(s.text(), "x1\n");
    return;
  } catch (...) {
  }
  FAIL() << "subclass lost";
}

TEST(Error, InternalErrorText) {
  error e = KW_INTERNAL_ERROR("PkgManager");
  EXPECT_EQ(e.errorClass, 3);
  EXPECT_EQ(e.text().rfind(std::string("An internal error occured in kit-wright, rev.") + buildRevision() + " PkgManager, line ", 0), 0u);
}

TEST(CheckedPointer, NullAccessNamesHeaderLine) {
  checked_pointer<int> p;
  try {
    (void)p.operator->();
    FAIL();
  } catch (const error& e) {
    // The text names the header and a line inside it, so these expectations depend on where each
    // check sits in that header.
    EXPECT_EQ(e.text(), "Try of use NULL pointer: ../common/checked_pointer:20\n");
    EXPECT_EQ(e.systemState, 0);
  }
  try {
    (void)*p;
    FAIL();
  } catch (const error& e) {
    EXPECT_EQ(e.text(), "Try of use NULL pointer: ../common/checked_pointer:47\n");
    EXPECT_EQ(e.errorClass, 3);
    EXPECT_EQ(e.supportNeed, 3);
  }
  checked_autoclean_pointer<int> a;
  try {
    (void)a.operator->();
    FAIL();
  } catch (const error& e) {
    EXPECT_EQ(e.text(), "Try of use NULL pointer: ../common/checked_pointer:107\n");
  }
}

TEST(CheckedPointer, AutocleanDeletesReplacedObjectOnce) {
  static int deleted = 0;
  struct T {
    ~T() { ++deleted; }
  };
  {
    checked_autoclean_pointer<T> p(new T);
    // Assigning a new pointer deletes the old object at once, and the scope end deletes the
    // second, so the count goes 1 then 2.
    p = new T;
    EXPECT_EQ(deleted, 1);
  }
  EXPECT_EQ(deleted, 2);
}

struct closeFailure : error {
  closeFailure() : error(4, 1, 1, 2) {}
};

// The pattern of destructors that report a failure by raising.
struct Closer {
  UnwindDetector unwind;
  // raiseOrLog throws when no other exception is unwinding and otherwise writes the error to the
  // log summary, since a throw during unwinding would terminate the program.
  ~Closer() noexcept(false) { unwind.raiseOrLog(closeFailure() << "close failed"); }
};

TEST(UnwindDetector, DestructorRaisesUnlessAnotherExceptionUnwinds) {
  EXPECT_THROW({ Closer c; }, closeFailure);  // the subclass is kept

  std::string before = Log::summaryText();
  try {
    Closer c;
    throw std::runtime_error("first failure");
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "first failure");  // not terminated, the first failure arrives
  }
  // The summary grew by exactly one "Error:" line while the runtime_error passed through
  // unchanged.
  EXPECT_EQ(Log::summaryText().substr(before.size()), "Error: close failed\n");

  // Inside a handler nothing is unwinding any more: the destructor raises again.
  try {
    throw std::runtime_error("handled");
  } catch (const std::runtime_error&) {
    EXPECT_THROW({ Closer c; }, closeFailure);
  }
}

TEST(MessageFormat, MismatchedArgumentsNeverThrowAndWarnOnce) {
  struct Row {
    std::string text;
    std::vector<std::string> args;
    std::string result;
    bool warned;
  };
  // Too few arguments leave a place empty, too many are ignored, and an unparsable text is shown
  // as written. Each of these writes one warning line, and none throws.
  const Row rows[] = {
      {"%1% of %2%", {"a", "b"}, "a of b", false},
      {"%s at %s", {"x", "y"}, "x at y", false},
      {"%1% of %2%", {"a"}, "a of ", true},
      {"%1% of %2%", {"a", "b", "c"}, "a of b", true},
      {"done at 100%", {"a"}, "done at 100%", true},  // a broken text is shown unfilled
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    std::string before = Log::summaryText();
    MessageFormat f(r.text);
    for (const auto& a : r.args) f % a;
    error e(2, 1, 1, 1);
    EXPECT_NO_THROW(e << f);
    EXPECT_EQ(e.lines.back(), r.result);
    std::string logged = Log::summaryText().substr(before.size());
    EXPECT_EQ(logged.rfind("Warning: ", 0) == 0 && logged.find('\n') == logged.size() - 1, r.warned) << logged;
  }
  // A raw format given to an error never throws either.
  error e;
  EXPECT_NO_THROW(e << (boost::format("%1%-%2%") % 7));
  EXPECT_EQ(e.lines.back(), "7-");
  // Catalogue texts are filled through formatMessage.
  std::string filled = (formatMessage("no_such_key_fmt") % 1).str();
  EXPECT_EQ(filled, M("no_such_key_fmt"));
}

}  // namespace
