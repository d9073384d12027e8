#pragma once
// Shared pieces of the report tests: the text a reporter writes, and
// xmllint's verdict on an XML document and its XPath answers.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "report/Reporter.h"
#include "support/TestSupport.h"

namespace report_test {

inline std::string put(const Reporter& reporter) {
  std::ostringstream out;
  reporter.put(out);
  return out.str();
}

inline std::string pad(const std::string& text, size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

// The document passes `xmllint --noout`.
inline void expectWellFormed(const std::string& xml) {
  test_support::TempDir dir;
  test_support::writeFile(dir.file("d.xml"), xml);
  auto run = test_support::runTool("xmllint --noout " + dir.file("d.xml") + " 2>&1");
  EXPECT_EQ(run.status, 0) << xml << run.out;
}

// xmllint's answer to an XPath expression over the document ("" when it
// finds nothing).
inline std::string xpath(const std::string& xml, const std::string& expression) {
  test_support::TempDir dir;
  test_support::writeFile(dir.file("d.xml"), xml);
  auto run = test_support::runTool("xmllint --xpath '" + expression + "' " + dir.file("d.xml") + " 2>/dev/null");
  std::string out = run.status == 0 ? run.out : std::string();
  if (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

// Resets the process-wide form of the documents around each test.
class ReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reporter::xmlOutput = false;
    Reporter::statusPrefix.clear();
  }
  void TearDown() override { SetUp(); }
};

}  // namespace report_test
