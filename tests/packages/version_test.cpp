/*
 * Checks how Version splits epoch:version-release text, the error it raises when the version part
 * is empty, its text forms, setRelease, the rpm-style order with its pairs that are less both
 * ways, and copying. Comparisons are checked by sign only, against compare and the ==, < and >
 * operators. A derived class shows that version and release comparisons go through the virtual
 * compareStrings, while the epoch comparison does not.
 */
#include "packages/Version.h"

#include <gtest/gtest.h>

#include <sstream>

#include "foundation/error.h"
#include "messages/Messages.h"

namespace {

// Holds the expected public fields after parsing text.
struct ParseCase {
  const char* text;
  bool hasEpoch;
  uint64_t epoch;
  const char* version;
  const char* release;
};

TEST(Version, ParsesEpochVersionRelease) {
  // Notable rows: "x:1.0" and ":1.0" still count as having an epoch, with value 0. Leading " +7"
  // parses as 7. An epoch above 64 bits is no epoch, so the whole text stays the version. Only the
  // first ':' and the first '-' split, which gives "2:3" and "3-4".
  const ParseCase cases[] = {
      {"1.0-5", false, 0, "1.0", "5"},
      {"2:1.0", true, 2, "1.0", ""},
      {"0:1.0", true, 0, "1.0", ""},
      {"1.0-", false, 0, "1.0", ""},
      {"3:", true, 3, "", ""},
      {"x:1.0", true, 0, "1.0", ""},
      {":1.0", true, 0, "1.0", ""},
      {" +7:1", true, 7, "1", ""},
      {"1:2.0-3-4", true, 1, "2.0", "3-4"},
      {"99999999999999999999:1.0", false, 0, "99999999999999999999:1.0", ""},
      {"1:2:3", true, 1, "2:3", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Version v(c.text);
    EXPECT_EQ(v.hasEpoch, c.hasEpoch);
    EXPECT_EQ(v.epoch, c.epoch);
    EXPECT_EQ(v.version, c.version);
    EXPECT_EQ(v.release, c.release);
  }
}

TEST(Version, EmptyVersionPartIsRepositoryError) {
  // All three texts leave the version part empty; the error also carries fixed classification
  // numbers and a message ending in a newline.
  for (const char* text : {"", "-5", "-"}) {
    SCOPED_TRACE(text);
    try {
      Version v(text);
      FAIL() << "no error";
    } catch (const error& e) {
      EXPECT_EQ(e.errorClass, 1);
      EXPECT_EQ(e.reportAgain, 1);
      EXPECT_EQ(e.systemState, 1);
      EXPECT_EQ(e.supportNeed, 3);
      EXPECT_EQ(e.text(), Messages::getMessage("err_empty_version") + "\n");
    }
  }
}

TEST(Version, TextForms) {
  Version full("1:2.0-3");
  EXPECT_EQ(full.toString(), "1:2.0-3");
  EXPECT_EQ(full.getEpochVersion(), "1:2.0");
  EXPECT_EQ(Version("2.0").toString(), "2.0");
  EXPECT_EQ(Version("0:2.0-1").toString(), "0:2.0-1");
  // An empty version part shows as "no_versioning_data" after the epoch.
  EXPECT_EQ(Version("3:").getEpochVersion(), "3:no_versioning_data");
  std::ostringstream out;
  // print returns the stream, so output can chain, and operator<< writes the same text as
  // toString.
  full.print(out) << "|" << Version("4.5");
  EXPECT_EQ(out.str(), "1:2.0-3|4.5");
}

TEST(Version, SetRelease) {
  Version v("1.0-1");
  // Null and empty releases are refused with -1 and leave the release "1" in place.
  EXPECT_EQ(v.setRelease(nullptr), -1);
  EXPECT_EQ(v.setRelease(""), -1);
  EXPECT_EQ(v.release, "1");
  EXPECT_EQ(v.setRelease("7.el8"), 0);
  EXPECT_EQ(v.toString(), "1.0-7.el8");
}

int sign(int v) { return (v > 0) - (v < 0); }

struct OrderCase {
  const char* a;
  const char* b;
  int expected;  // sign of a.compare(b)
};

// The rpm order including its oddities: '~' is a plain separator, trailing
// separators count, numeric segments are newer than alphabetic ones.
TEST(Version, RpmOrder) {
  // Notable rows: the epoch "0:" outranks no epoch. Leading zeros are ignored ("000" equals "0").
  // A final '.' makes "1.0." newer. "~rc1" is newer, not older. Digit runs longer than 64 bits
  // still compare numerically (…616999 < …617000).
  const OrderCase cases[] = {
      {"0:1.0", "1.0", 1},       {"1:1.0", "0:9.9", 1},   {"10:1", "9:1", 1},
      {"1.01", "1.1", 0},        {"1.10", "1.9", 1},      {"1.0", "1_0", 0},
      {"1.0a", "1.0", 1},        {"a", "1", -1},          {"1", "a", 1},
      {"1.0", "1.0~rc1", -1},    {"1.0", "1.0.1", -1},    {"1.0", "1.0-1", -1},
      {"1.0-1", "1.0-1", 0},     {"1.0.", "1.0", 1},      {"2.0", "10.0", -1},
      {"1.0-2", "1.0-10", -1},   {"1.a", "1", 1},         {"1.0b", "1.0a", 1},
      {"1.0ab", "1.0a", 1},      {"000", "0", 0},         {"1.0-el8", "1.0-8", -1},
      {"5.2^git1", "5.2", 1},    {"1..2", "1.2", 0},      {"0001.0002", "1.2", 0},
      {"18446744073709551616999", "18446744073709551617000", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
    Version a(c.a);
    Version b(c.b);
    EXPECT_EQ(sign(a.compare(&b)), c.expected);
    // Each operator must agree with the sign of compare.
    EXPECT_EQ(a == b, c.expected == 0);
    EXPECT_EQ(a < b, c.expected < 0);
    EXPECT_EQ(a > b, c.expected > 0);
  }
}

// Pairs that are "less" in both directions: the order is no strict weak order.
TEST(Version, AntisymmetryGap) {
  // For each pair, compare is negative in both directions.
  const std::pair<const char*, const char*> pairs[] = {{"1.", "1_"}, {"1.", "1.a"}, {"2.0-1.", "2.0-1_"}};
  for (const auto& [x, y] : pairs) {
    SCOPED_TRACE(std::string(x) + " / " + y);
    Version a(x);
    Version b(y);
    EXPECT_LT(a.compare(&b), 0);
    EXPECT_LT(b.compare(&a), 0);
  }
}

// A derived class that replaces compareStrings changes version and release order.
TEST(Version, PartialComparisonsGoThroughTheStringSlot) {
  struct Reversed : Version {
    using Version::Version;
    // Swapping the arguments reverses the order of every version and release string.
    int compareStrings(const char* a, const char* b) const override { return Version::compareStrings(b, a); }
  };
  Reversed a("1:2.0-1");
  Reversed b("1:3.0-1");
  // 2.0 against 3.0 comes out greater once reversed, while the equal epochs 1 and 1 still give 0.
  EXPECT_GT(a.compare(&b), 0);
  EXPECT_EQ(a.compareEpoch(&b), 0);
  Reversed c("2.0-2");
  Reversed d("2.0-1");
  // Release 2 against 1, reversed, comes out less.
  EXPECT_LT(c.compareRelease(&d), 0);
}

TEST(Version, CopyKeepsAllFields) {
  Version a("7:1.2-3");
  Version b(a);
  EXPECT_EQ(b.toString(), "7:1.2-3");
  EXPECT_TRUE(b == a);
}

}  // namespace
