#include "foundation/error.h"

#include <gtest/gtest.h>

#include "common/checked_pointer.h"
#include "messages/Messages.h"

namespace {

const std::string& M(const char* key) { return Messages::getMessage(key); }

TEST(Error, EmptyErrorIsOneEmptyLine) {
  error e(4, 1, 1, 2);
  EXPECT_EQ(e.text(), "\n");
}

TEST(Error, DefaultConstructedReportsLinesAloneAndBrokenClass) {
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
  error e(4, 2, 1, 1);
  e << "disk";
  EXPECT_EQ(e.report(), "disk\n" + M("error_sys_stable") + "\n" + M("error_rep_again") + "\n" + M("error_supp_none"));

  error s(3, 1, 0, 3);
  s << "x";
  EXPECT_EQ(s.report(), "x\n\n" + M("error_supp_need"));
}

TEST(Error, LinesPrintNewestFirst) {
  error e(1, 1, 1, 3);
  e << "A";
  e.addLine(4, 1, 1, 2) << "B";
  EXPECT_EQ(e.text(), "B\nA\n");

  error f(1, 1, 1, 3);
  f << "A";
  f.insertLine(0, 0, 0, 0) << "X";
  EXPECT_EQ(f.text(), "AX\n\n");
}

TEST(Error, AddLineFillsOnlyUndefinedCodes) {
  error e(3, 1, 0, 3);
  e.addLine(4, 1, 1, 2);
  EXPECT_EQ(e.errorClass, 3);
  EXPECT_EQ(e.reportAgain, 1);
  EXPECT_EQ(e.systemState, 1);
  EXPECT_EQ(e.supportNeed, 3);
  e.addFlag(1).addFlag(1);
  EXPECT_EQ(e.flags.size(), 1u);
}

TEST(Error, StreamsEveryValueKind) {
  enum Mode { A = 7 };
  const char* nul = nullptr;
  error e(2, 1, 1, 1);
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
    EXPECT_EQ(e.text(), "Try of use NULL pointer: ../common/checked_pointer:20\n");
    EXPECT_EQ(e.systemState, 0);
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
    p = new T;
    EXPECT_EQ(deleted, 1);
  }
  EXPECT_EQ(deleted, 2);
}

}  // namespace
