/*
 * Tests the Debian version type. DebVersion::parse splits a text into epoch, upstream and
 * revision, or returns a message naming the syntax fault. compare() applies Debian ordering to
 * whole version texts, and compareParts applies it to a single part. An unparsable or
 * noninformative version makes compare() print to stderr and answer -255. The inherited epoch,
 * version, release and string comparisons throw an internal error. Comparing against a plain
 * Version also works.
 */
#include "packages/DebVersion.h"

#include <gtest/gtest.h>

#include "foundation/error.h"
#include "messages/Messages.h"

namespace {

// compare() may answer any magnitude, such as -255 further down, so only the sign is checked.
int sign(int v) { return (v > 0) - (v < 0); }

TEST(DebVersion, DebianOrder) {
  struct Case {
    const char* a;
    const char* b;
    int expected;
  };
  // Each pair is also checked swapped, and == and < must agree with the sign. A "~" sorts before
  // everything, even the end of the text, so 1.0~~ < 1.0~ < 1.0. Digit runs compare as numbers, so
  // 1.10 > 1.9 and 01.0 equals 1.0. Epoch 1 outweighs upstream 2.0. Letters compare by character,
  // so a follows B.
  const Case cases[] = {
      {"1.0~rc1", "1.0", -1}, {"1.0", "1.0a", -1},       {"1.0a", "1.0+b1", -1},   {"1.0+b1", "1.0.1", -1},
      {"1:0.9", "2.0", 1},    {"1.0-2", "1.0-10", -1},   {"01.0", "1.0", 0},       {"1.0~~", "1.0~", -1},
      {"1.0~", "1.0", -1},    {"1.0", "1.0-0", 0},       {"0:1.0", "1.0", 0},      {"1.10", "1.9", 1},
      {"1.2-3-4", "1.2-3-5", -1}, {"1.2-3-4", "1.2-4", 1}, {"2:1", "10:0", -1},    {"1.0 ", "1.0", 1},
      {"a", "B", 1},          {"1.0-1ubuntu1", "1.0-1", 1}, {"7.4+dfsg-1", "7.4-1", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
    DebVersion a(c.a);
    DebVersion b(c.b);
    EXPECT_EQ(sign(a.compare(&b)), c.expected);
    EXPECT_EQ(sign(b.compare(&a)), -c.expected);
    EXPECT_EQ(a == b, c.expected == 0);
    EXPECT_EQ(a < b, c.expected < 0);
  }
}

TEST(DebVersion, UpstreamEndsAtTheLastHyphen) {
  DebVersion::Parsed p;
  // parse returns null on success. The revision begins after the last hyphen, so 1.2-3-4 gives
  // upstream 1.2-3 and revision 4.
  ASSERT_EQ(DebVersion::parse("1.2-3-4", p), nullptr);
  EXPECT_EQ(p.upstream, "1.2-3");
  EXPECT_EQ(p.revision, "4");
  // Version splits at the first '-', but compare() works on the whole text.
  DebVersion v("1.2-3-4");
  // The version and release fields split at the first hyphen instead, so for several hyphens they
  // differ from parse().
  EXPECT_EQ(v.version, "1.2");
  EXPECT_EQ(v.release, "3-4");
}

TEST(DebVersion, ParseMessages) {
  struct Case {
    const char* text;
    const char* message;  // null: parses
    unsigned long epoch;
    const char* upstream;
    const char* revision;
  };
  // The expected parts of failing cases are not read. Leading blanks are skipped, but trailing
  // ones stay in the last part: " \t1:2.0-3 \t" leaves revision "3 \t". Only the first colon ends
  // the epoch, so 3:1.0-1:2 keeps "1:2" as revision. All blanks parse as empty parts.
  const Case cases[] = {
      {"", "version string is empty", 0, "", ""},
      {"1.0 beta", "version string has embedded spaces", 0, "", ""},
      {"a:1.0", "epoch in version is not number", 0, "", ""},
      {"1a:1.0", "epoch in version is not number", 0, "", ""},
      {"2:", "nothing after colon in version number", 0, "", ""},
      {"   ", nullptr, 0, "", ""},
      {" \t1:2.0-3 \t", nullptr, 1, "2.0", "3 \t"},
      {"1.0 ", nullptr, 0, "1.0 ", ""},
      {"3:1.0-1:2", nullptr, 3, "1.0", "1:2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    DebVersion::Parsed p;
    const char* msg = DebVersion::parse(c.text, p);
    if (c.message) {
      ASSERT_NE(msg, nullptr);
      EXPECT_STREQ(msg, c.message);
    } else {
      ASSERT_EQ(msg, nullptr) << msg;
      EXPECT_EQ(p.epoch, c.epoch);
      EXPECT_EQ(p.upstream, c.upstream);
      EXPECT_EQ(p.revision, c.revision);
    }
  }
}

TEST(DebVersion, CompareParts) {
  EXPECT_LT(DebVersion::compareParts("1.0~rc1", "1.0"), 0);
  EXPECT_LT(DebVersion::compareParts("", "a"), 0);
  // A null part compares equal to "0".
  EXPECT_EQ(DebVersion::compareParts(nullptr, "0"), 0);
  // A "+" sorts after letters, so 1.0+ is above 1.0a.
  EXPECT_GT(DebVersion::compareParts("1.0+", "1.0a"), 0);
  EXPECT_GT(DebVersion::compareParts("100", "99"), 0);
  EXPECT_EQ(DebVersion::compareParts("007", "7"), 0);
}

// A bad or empty version is reported on stderr and is "less" both ways.
TEST(DebVersion, UncomparableVersionsAnswerMinus255) {
  struct Case {
    const char* bad;
    const char* stderrA;
    const char* stderrB;
  };
  // Blank and "<unknown>" texts are noninformative rather than syntax errors. Each message names
  // which side, a or b, was bad.
  const Case cases[] = {
      {"1.0 beta", "version a has bad syntax: version string has embedded spaces\n",
       "version b has bad syntax: version string has embedded spaces\n"},
      {"<unknown>", "version a is noninformative\n", "version b is noninformative\n"},
      {"  ", "version a is noninformative\n", "version b is noninformative\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bad);
    DebVersion bad(c.bad);
    DebVersion good("1.0");
    EXPECT_FALSE(bad.isComparable());
    testing::internal::CaptureStderr();
    EXPECT_EQ(bad.compare(&good), -255);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.stderrA);
    testing::internal::CaptureStderr();
    EXPECT_EQ(good.compare(&bad), -255);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.stderrB);
    testing::internal::CaptureStderr();
    // Since compare answers -255 in either direction, both < tests hold. The captured stderr is
    // only discarded here.
    EXPECT_TRUE(bad < good);
    EXPECT_TRUE(good < bad);
    testing::internal::GetCapturedStderr();
  }
}

TEST(DebVersion, PartialComparisonsAreInternalErrors) {
  DebVersion a("1.0");
  DebVersion b("2.0");
  // Calling through the Version base reaches the partial comparisons, which DebVersion refuses
  // with the err_no_debpartver message.
  const Version& base = a;
  auto expectInternal = [](auto&& call) {
    try {
      call();
      ADD_FAILURE() << "no error";
    } catch (const error& e) {
      EXPECT_EQ(e.errorClass, 3);
      EXPECT_EQ(e.reportAgain, 1);
      EXPECT_EQ(e.systemState, 1);
      EXPECT_EQ(e.supportNeed, 3);
      EXPECT_EQ(e.text(), Messages::getMessage("err_no_debpartver") + "\n");
    }
  };
  expectInternal([&] { base.compareEpoch(&b); });
  expectInternal([&] { base.compareVersion(&b); });
  expectInternal([&] { base.compareRelease(&b); });
  expectInternal([&] { base.compareStrings("1", "2"); });
}

// The other side is a plain Version, yet ~beta still sorts lower, so Debian order is applied to
// its text.
TEST(DebVersion, ComparesAgainstPlainVersionsByText) {
  DebVersion a("1:1.0~beta-1");
  Version b("1:1.0-1");
  EXPECT_LT(a.compare(&b), 0);
}

}  // namespace
