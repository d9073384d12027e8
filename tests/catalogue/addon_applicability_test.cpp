// Add-on ranges: recording them and deciding which releases an add-on suits.
// The in-range answers of the single-range rows are checked against rpm's own
// comparison (python3-rpm's labelCompare).

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "CatalogueFixture.h"
#include "foundation/LogCapture.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "support/TestSupport.h"

namespace {

using catfix::Catalogue;

// One compatibility range, with bounds exactly as given to addCompatible.
struct Range {
  std::string product, from, to;
};

struct Case {
  const char* what;
  std::vector<Range> ranges;
  std::string product, version;
  bool applies;
  // Empty means the row's log is not checked.
  std::string logged;  // a line the decision must log ("" for none)
};

const std::vector<Case>& cases() {
  // The row order matters: the Table test reads row 11 by index. Examples: in the numeric row, 9.9
  // fits 9.0 to 9.10 because 10 beats 9 as a number. In the epoch row, 17.0 has epoch 0, below 1,
  // so it is too low. In the reversed ranges, 12.5 is under 13.0 (too low), while 13.0 passes the
  // lower bound but exceeds 12.0 (too high).
  static const std::vector<Case> table = {
      {"lower bound included", {{"korvu", "12.0", "12.5"}}, "korvu", "12.0", true,
       "DEBUG: Addon::applicableTo: merge addon ext because it fit for release R"},
      {"upper bound included", {{"korvu", "12.0", "12.5"}}, "korvu", "12.5", true, ""},
      {"inside", {{"korvu", "12.0", "12.5"}}, "korvu", "12.1.3", true,
       "Addon::applicableTo: release 12.1.3, addon applicable from 12.0 to 12.5"},
      {"below", {{"korvu", "12.0", "12.5"}}, "korvu", "11.9", false,
       "DEBUG: Addon::applicableTo: version too low for ext"},
      {"above", {{"korvu", "12.0", "12.5"}}, "korvu", "12.5.1", false,
       "DEBUG: Addon::applicableTo: version too high for ext"},
      {"release part above the bound", {{"korvu", "12.0", "12.5-1"}}, "korvu", "12.5-2", false, ""},
      {"release part inside", {{"korvu", "12.0-3", "12.5"}}, "korvu", "12.0-10", true, ""},
      {"numeric segments", {{"korvu", "9.0", "9.10"}}, "korvu", "9.9", true, ""},
      {"epoch outranks", {{"korvu", "1:1.0", "1:2.0"}}, "korvu", "17.0", false, "too low"},
      {"from above to never applies", {{"korvu", "13.0", "12.0"}}, "korvu", "12.5", false, "too low"},
      {"from above to, high side", {{"korvu", "13.0", "12.0"}}, "korvu", "13.0", false, "too high"},
      {"other product only", {{"vop", "0", "99"}}, "korvu", "12.0", false, ""},
      {"other product skipped, own range holds", {{"vop", "0", "99"}, {"korvu", "12.0", "12.0"}}, "korvu", "12.0",
       true, ""},
      {"first holding range decides after a miss", {{"korvu", "1.0", "2.0"}, {"korvu", "10.0", "13.0"}}, "korvu",
       "12.0", true, "version too high for ext"},
      {"product ids compared exactly", {{"Korvu", "0", "99"}}, "korvu", "12.0", false, ""},
  };
  return table;
}

// Each row gets a fresh catalogue, release and add-on. The answers come back as a '1'/'0' string
// in table order, with each row's log text pushed at the same index.
std::string decideAll(std::vector<std::string>* logs) {
  std::string answers;
  for (const Case& t : cases()) {
    Catalogue c;
    // The release's last field is the name that the lower-bound row's log line shows as "R".
    auto r = c.release(t.product, "r", t.version, "0", "R");
    Addon addon("ext", "Extension", "1.0", false);
    for (const Range& range : t.ranges) addon.addCompatible(range.product, range.from, range.to);
    // The capture starts after the ranges are added, so each row's text holds only the decision's
    // lines.
    LogCapture log;
    answers += addon.applicableTo(*r) ? '1' : '0';
    logs->push_back(log.text());
  }
  return answers;
}

TEST(AddonApplicability, Table) {
  std::vector<std::string> logs;
  const std::string answers = decideAll(&logs);
  for (size_t i = 0; i < cases().size(); ++i) {
    const Case& t = cases()[i];
    // The answer at index i belongs to row i because decideAll walks the same table in order.
    EXPECT_EQ(answers[i] == '1', t.applies) << t.what;
    if (!t.logged.empty()) { EXPECT_NE(logs[i].find(t.logged), std::string::npos) << t.what << "\n" << logs[i]; }
  }
  // Ranges of other products are passed over without a word.
  EXPECT_EQ(logs[11].find("applicable"), std::string::npos) << logs[11];
}

// rpm's own order, for the rows with one range of the release's product.
TEST(AddonApplicability, AgreesWithRpm) {
  // The oracle needs python3 with the rpm module, and the test is skipped without it.
  if (test_support::runTool("/usr/bin/python3 -c 'import rpm'").status != 0) GTEST_SKIP() << "no python3-rpm";
  test_support::TempDir dir;
  std::string rows;
  std::vector<size_t> index;
  // Turns a version text into the (epoch, version, release) triple of strings that labelCompare
  // takes. A version with no epoch gets epoch 0.
  auto evr = [](const std::string& text) {
    Version v(text);
    return "('" + std::to_string(v.hasEpoch ? v.epoch : 0) + "','" + v.version + "','" + v.release + "')";
  };
  for (size_t i = 0; i < cases().size(); ++i) {
    const Case& t = cases()[i];
    // Only rows with exactly one range, of the release's own product, have a plain in-range answer
    // to compare. index remembers which table rows they are.
    if (t.ranges.size() != 1 || t.ranges[0].product != t.product) continue;
    rows += "(" + evr(t.version) + "," + evr(t.ranges[0].from) + "," + evr(t.ranges[0].to) + "),\n";
    index.push_back(i);
  }
  // The script prints one digit per row: 1 when the version is at or above the lower bound and at
  // or below the upper bound.
  test_support::writeFile(dir.file("oracle.py"),
                          "import rpm\nrows = [\n" + rows +
                              "]\nprint(''.join('1' if rpm.labelCompare(v, f) >= 0 and rpm.labelCompare(v, t) <= 0 "
                              "else '0' for v, f, t in rows))\n");
  const auto run = test_support::runTool("/usr/bin/python3 " + dir.file("oracle.py"));
  ASSERT_EQ(run.status, 0) << run.out;
  std::vector<std::string> logs;
  const std::string answers = decideAll(&logs);
  // The output may end with a newline, so it only has to hold at least one digit per compared row.
  ASSERT_GE(run.out.size(), index.size());
  for (size_t k = 0; k < index.size(); ++k)
    EXPECT_EQ(answers[index[k]], run.out[k]) << cases()[index[k]].what;
}

// A range with an empty bound is refused. The error's newest line names the range, the
// empty-version message is included, the attempt is logged first, and the earlier valid range
// stays.
TEST(AddonApplicability, BadRangeKeepsEarlierOnesAndLogsFirst) {
  struct Bad {
    std::string from, to;
  } bads[] = {{"", "2.0"}, {"1.0", ""}, {"", ""}};
  for (const Bad& b : bads) {
    Addon addon("ext", "Extension", "1.0", false);
    // A valid range added before the bad one, which must survive it.
    addon.addCompatible("korvu", "1.0", "2.0");
    LogCapture log;
    try {
      addon.addCompatible("korvu", b.from, b.to);
      ADD_FAILURE() << "no error";
    } catch (const error& e) {
      // The newest line comes first in the text.
      EXPECT_EQ(e.text().substr(0, e.text().find('\n')),
                "Wrong addon's compat info: korvu  from " + b.from + " to " + b.to);
      EXPECT_NE(e.text().find(Messages::getMessage("err_empty_version")), std::string::npos);
    }
    // The log shows an empty text as "~empty".
    auto shown = [](const std::string& s) { return s.empty() ? std::string("~empty") : s; };
    EXPECT_NE(log.text().find("DEBUG: Addon::addCompatible: prod_id=korvu, from=" + shown(b.from) + ", to=" +
                              shown(b.to)),
              std::string::npos)
        << log.text();
    // The refused range was not kept, so only the 1.0 to 2.0 range is left.
    ASSERT_EQ(addon.compatibility.size(), 1u);
    EXPECT_EQ(addon.compatibility[0].to.version, "2.0");
  }

  // An add-on with no ranges at all cannot be decided. applicableTo throws an error of class 3
  // that mentions Addon.
  Addon none("bare", "Bare", "1.0", false);
  Catalogue c;
  auto r = c.release("korvu", "r", "1.0");
  try {
    none.applicableTo(*r);
    ADD_FAILURE();
  } catch (const error& e) {
    EXPECT_EQ(e.errorClass, 3);
    EXPECT_NE(e.text().find("Addon"), std::string::npos);
  }
}

}  // namespace
