// The status report over the real shared-memory segment, in private IPC,
// network and PID namespaces: a fresh segment, a run in progress, and a
// finished failed run whose status server the report stops.

#include "report/StatusReporter.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>

#include "../progress/StatusPeers.h"
#include "ReportTestSupport.h"
#include "driver/Options.h"
#include "foundation/InstallerLock.h"
#include "progress/Progress.h"
#include "progress/StatusServer.h"
#include "support/IsolatedMain.h"

namespace {

using kwtest::eventually;
using report_test::put;
using report_test::xpath;

class StatusReport : public report_test::ReportTest {
 protected:
  // Each test starts from a missing status segment and an empty status cookie, so no state is left
  // from an earlier test. The waitpid loop with WNOHANG collects children that have already exited
  // without blocking. It stops on 0 when live children remain, or on -1 when there are none.
  void SetUp() override {
    if (!test_support::inPrivateNamespace()) GTEST_SKIP() << "needs root for private namespaces";
    report_test::ReportTest::SetUp();
    kwtest::removeStatusSegment();
    Options::get().statusCookie.clear();
    while (::waitpid(-1, nullptr, WNOHANG) > 0) {
    }
  }
  void TearDown() override {
    // This mirrors the skip in SetUp. Without private namespaces the base SetUp never ran, so
    // neither the base TearDown nor the segment removal may run.
    if (!test_support::inPrivateNamespace()) return;
    report_test::ReportTest::TearDown();
    // Any status server a test started is stopped before its segment is removed.
    stopStatusServer();
    kwtest::removeStatusSegment();
  }
};

// With no run recorded, the text is the message between blank lines. The XML prefixes the status
// word with statusPrefix, so "ok" becomes "query_ok", and every stage and step counter is 0 with
// empty ids and titles.
TEST_F(StatusReport, AFreshSegmentShowsZeros) {
  StatusReporter report(0, "Not running.", "");
  EXPECT_EQ(put(report), "\nNot running.\n\n");
  Reporter::xmlOutput = true;
  Reporter::statusPrefix = "query_";
  const std::string xml = put(report);
  report_test::expectWellFormed(xml);
  EXPECT_NE(xml.find("<kitwright status=\"query_ok\" error_message=\"Not running.\"><progress><stage stage=\"0\" "
                     "stage_n=\"0\" id=\"\" title=\"\" /><step step=\"0\" step_n=\"0\" id=\"\" title=\"\" />"
                     "</progress></kitwright>"),
            std::string::npos)
      << xml;
}

// The download stage with 4 steps reads as overall stage 3, and the single step as 1/4. Status 2
// puts "BUSY:" before the message. Text output shows the title unescaped, and the XPath string of
// the escaped XML attribute gives it back unchanged. A running report has no "finished" attribute
// and no "Kitwright f…" line.
TEST_F(StatusReport, ARunInProgress) {
  Progress progress;
  progress.stage(PROGRESS_DOWNLOAD, 4);
  progress.step("pkg", "Downloading <base>");
  const std::string text = put(StatusReporter(2, "Busy.", ""));
  EXPECT_NE(text.find("\nBUSY: Busy.\n\nOverall progress: 3/"), std::string::npos) << text;
  EXPECT_NE(text.find("\nCurrent step: 1/4: - Downloading <base>\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("Kitwright f"), std::string::npos);
  Reporter::xmlOutput = true;
  const std::string xml = put(StatusReporter(2, "Busy.", ""));
  report_test::expectWellFormed(xml);
  EXPECT_EQ(xpath(xml, "string(//stage/@stage)"), "3");
  EXPECT_EQ(xpath(xml, "string(//step/@title)"), "Downloading <base>");
  EXPECT_EQ(xpath(xml, "count(//progress/@finished)"), "0");
}

// The server must be listening before the run fails, so the report has a live server to stop.
// Reporting status 0 on the finished, failed run closes the port and releases the installer lock.
// The test polls for both because they happen asynchronously.
TEST_F(StatusReport, AFinishedFailedRunStopsItsServer) {
  Progress progress;
  progress.stage(PROGRESS_INST, 2);
  progress.step("inst", "Installing");
  startStatusServer();
  ASSERT_TRUE(eventually(kwtest::statusPortListening));
  progress.fail("it broke & <stopped>");

  const std::string text = put(StatusReporter(0, "Not running.", ""));
  EXPECT_NE(text.find("\nNot running.\n\nKitwright failed: it broke & <stopped>\n\nOverall progress: 4/"),
            std::string::npos)
      << text;
  EXPECT_TRUE(eventually([] { return !kwtest::statusPortListening() && InstallerLock::isLockedByOther(1) == 0; }));

}

// A second Progress over the same segment records the failure on top of the finish, so the XML
// carries both finished and failed. The error text is escaped as &amp;, &lt; and &gt;.
TEST_F(StatusReport, AFinishedRun) {
  Progress progress;
  progress.finish();
  EXPECT_EQ(put(StatusReporter(0, "Not running.", "")), "\nNot running.\n\nKitwright finished. \n\n");
  Progress().fail("it broke & <stopped>");
  Reporter::xmlOutput = true;
  const std::string xml = put(StatusReporter(0, "", ""));
  report_test::expectWellFormed(xml);
  EXPECT_NE(xml.find("<progress finished=\"true\" failed=\"true\"><error>it broke &amp; &lt;stopped&gt;</error><stage "),
            std::string::npos)
      << xml;
}

}  // namespace

// The tests run in a fully isolated process with a tmpfs mounted on /sys/fs/cgroup.
KW_ISOLATED_TEST_MAIN(test_support::Isolation::full().withTmpfs("/sys/fs/cgroup"));
