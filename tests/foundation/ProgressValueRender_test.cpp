/*
 * Exercises the download and patching progress renderers. Each test turns in-place drawing off,
 * sets the console level to 0, captures stderr and compares the transcript with lines built from
 * the same message keys. A DownloadProgressRenderer follows a files counter given through
 * observeFiles and, inside each DownloadScope, byte and retry counters given through
 * observeDownload. A notify on any of these counters can add a line. Opening one scope more than
 * the announced total throws.
 */
#include "foundation/ProgressValueRender.h"

#include <gtest/gtest.h>

#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/error.h"
#include "messages/Messages.h"

namespace {

const std::string& M(const char* key) { return Messages::getMessage(key); }

// Builds the "n of total" prefix that each file line carries once a files counter is observed;
// without one, as in the retry test, the line has no prefix.
std::string counted(unsigned long n, unsigned long of) {
  return (formatMessage("download_total_progress") % n % of).str();
}

// One download line as the user sees it.
std::string line(const std::string& prefix, const std::string& tail) { return M("download_file") + prefix + ": " + tail; }

class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // With in-place drawing off, each printed state is its own newline-ended line, and console()
    // reads back the capture begun here.
    Log::inPlaceConsole = false;
    Log::consoleLevel = 0;
    testing::internal::CaptureStderr();
  }
  std::string console() { return testing::internal::GetCapturedStderr(); }
  // Restores the in-place flag, because one test turns it on.
  void TearDown() override { Log::inPlaceConsole = false; }

  // One file of a download: 0%, a half, then the whole announced size.
  static void download(const std::shared_ptr<DownloadProgressRenderer>& r, const std::string& name,
                       unsigned long size) {
    DownloadProgressRenderer::DownloadScope scope(r, name);
    auto bytes = std::make_shared<ProgressCounter>(0);
    auto retries = std::make_shared<ProgressCounter>(3);
    r->observeDownload(bytes, retries);
    // Notifies half and then all of size with the maximum set to size. In line mode the transcript
    // shows only 0% and the final done line, so the halfway value appears only in the in-place
    // test.
    for (unsigned long v : {size / 2, size}) {
      bytes->value = v;
      bytes->maximum = size;
      bytes->notify();
    }
  }
};

TEST_F(RendererTest, TranscriptOfABatchWithKnownTotal) {
  auto r = DownloadProgressRenderer::create();
  auto files = std::make_shared<ProgressCounter>(2);
  r->observeFiles(files);
  download(r, "a.rpm", 1000);
  {
    DownloadProgressRenderer::DownloadScope scope(r, "b.rpm");
    // Marks the file as already present, so the scope reports completed without a percentage.
    scope.alreadyInPlace = true;
  }
  std::string out = console();
  // The expected output has a.rpm's 0% and done lines under 1 of 2 and b.rpm's completed line
  // under 2 of 2, then the all-done message and an empty line because the last state was final.
  EXPECT_EQ(out, line(counted(1, 2) + "a.rpm", "0%") + "\n" +
                           line(counted(1, 2) + "a.rpm", "100% " + M("download_done")) + "\n" +
                           line(counted(2, 2) + "b.rpm", M("download_completed")) + "\n" +
                           M("download_all_done") + "\n\n");
  EXPECT_NE(out.find("Downloading file (1 of 2) a.rpm: 100% was finished.\n"), std::string::npos);
  EXPECT_NE(out.find("(2 of 2) b.rpm: completed.\nAll files were downloaded.\n"), std::string::npos);
  EXPECT_EQ(files->value, 2u);
  // One scope beyond the expected total is a broken invariant.
  EXPECT_THROW(DownloadProgressRenderer::DownloadScope(r, "c.rpm"), error);
}

TEST_F(RendererTest, UnknownSizeShowsOnlyZeroPercentAndNoAllDoneBelowFinalState) {
  auto r = DownloadProgressRenderer::create();
  auto files = std::make_shared<ProgressCounter>(1);
  r->observeFiles(files);
  {
    DownloadProgressRenderer::DownloadScope scope(r, "x.xml");
    auto bytes = std::make_shared<ProgressCounter>(0);
    r->observeDownload(bytes, std::make_shared<ProgressCounter>(3));
    // The maximum stays 0, so no percentage beyond 0% can be computed.
    bytes->value = 4096;  // no size announced
    bytes->notify();
  }
  // The last line ended in a percentage: "All files were downloaded." is not written.
  EXPECT_EQ(console(), line(counted(1, 1) + "x.xml", "0%") + "\n");
  // Leaving the scope dropped the byte and retry counters the renderer was holding.
  EXPECT_FALSE(r->byteProgress);
  EXPECT_FALSE(r->retryProgress);
}

TEST_F(RendererTest, RetryTextAndRetryNumberAreShownOncePermanently) {
  auto r = DownloadProgressRenderer::create();
  DownloadProgressRenderer::DownloadScope scope(r, "p.rpm");
  auto bytes = std::make_shared<ProgressCounter>(0);
  auto retries = std::make_shared<ProgressCounter>(3);
  r->observeDownload(bytes, retries);
  // Three countdown texts arrive but only the first is printed. Clearing the text and setting the
  // value to 1 then prints the retry figure after the file name, with the percentage again.
  for (int n : {3, 2, 1}) {
    retries->text = "wait " + std::to_string(n);
    retries->notify();
  }
  retries->text.clear();
  retries->value = 1;
  retries->notify();
  std::string retry = (formatMessage("download_retry_progress") % 1 % 3).str();
  EXPECT_EQ(console(), line("p.rpm", "0%") + "\n" + line("p.rpm", "wait 3") + "\n" + line("p.rpm" + retry, "0%") + "\n");
}

TEST_F(RendererTest, QuietRendererKeepsTheConsoleClean) {
  auto r = DownloadProgressRenderer::create();
  r->quiet = true;
  download(r, "q.rpm", 10);
  EXPECT_EQ(console(), "");
  // The state changes still reach the recording sinks at level 1.
  EXPECT_NE(Log::summaryText().find(line("q.rpm", "100% " + M("download_done"))), std::string::npos);
  // The state change still reaches the summary, but the console state is left at NOTHING.
  EXPECT_EQ(r->lastState, DownloadProgressRenderer::NOTHING);
}

TEST_F(RendererTest, InPlaceConsoleRedrawsAndRecordsOnlyStateChanges) {
  Log::inPlaceConsole = true;
  if (!Log::consoleInPlaceAllowed()) GTEST_SKIP() << "locale does not allow in-place lines";
  auto r = DownloadProgressRenderer::create();
  // Marks where this test's summary text starts, so lines from earlier tests are excluded.
  size_t mark = Log::summaryText().size();
  download(r, "i.rpm", 1000);
  std::string out = console();
  EXPECT_NE(out.find(line("i.rpm", "50%")), std::string::npos);
  EXPECT_NE(out.find('\b'), std::string::npos);
  EXPECT_EQ(out.back(), '\n');  // the file's line is ended after the scope
  std::string recorded = Log::summaryText().substr(mark);
  // The summary records state changes only, so the 50% redraw reaches the console but not the
  // record.
  EXPECT_EQ(recorded.find("50%"), std::string::npos);
  EXPECT_NE(recorded.find(line("i.rpm", "0%")), std::string::npos);
}

TEST_F(RendererTest, EqualFiguresOfAnotherValueAreNotRenderedAgain) {
  struct Counter : ProgressValueObserver {
    int calls = 0;
    void notify() override { ++calls; }
  };
  auto observer = std::make_shared<Counter>();
  ProgressCounter a(7), b(7);
  a.subscribe(observer);
  // The second subscription of the same observer adds no second call.
  a.subscribe(observer);  // held once
  b.subscribe(observer);
  a.value = b.value = 5;
  a.text = b.text = "same";
  a.notify();
  b.notify();
  EXPECT_EQ(observer->calls, 1);
  // Forcing makes b call the observer even though its figures equal a's.
  b.notify(true);
  EXPECT_EQ(observer->calls, 2);
  observer.reset();
  a.value = 6;
  a.notify();  // an expired observer is skipped
  console();
}

TEST_F(RendererTest, RangeCheck) {
  // Two argument sets pass and the third throws, and the error's text carries the source location
  // string checked below.
  EXPECT_NO_THROW(ProgressValueRender::checkRange(0, 5, 0));
  EXPECT_NO_THROW(ProgressValueRender::checkRange(0, 5, 5));
  try {
    ProgressValueRender::checkRange(0, 6, 5);
    FAIL();
  } catch (const error& e) {
    EXPECT_NE(e.text().find("ProgressValueRender, line 101."), std::string::npos);
  }
  console();
}

TEST_F(RendererTest, PatchLinesAndBadFormatIsOnlyLogged) {
  auto p = PatchingProgressRenderer::create();
  auto patches = std::make_shared<ProgressCounter>(2);
  // Two %s slots are filled with the value and the maximum, giving "patch 0 of 2" when observation
  // starts.
  patches->text = "patch %s of %s";
  p->observe(patches);
  patches->value = 2;
  patches->notify();
  // A format without placeholders fails inside render, which only logs the failure, so the console
  // keeps the two lines already printed.
  patches->text = "no placeholders";
  patches->value = 1;
  EXPECT_NO_THROW(p->render());
  // Reaching the last step is no success yet: only finish() says all were applied.
  EXPECT_EQ(console(), "patch 0 of 2\npatch 2 of 2\n");
  testing::internal::CaptureStderr();
  patches->value = 2;
  // finish with the value at the maximum prints the all-done message and then an empty line.
  p->finish();
  EXPECT_EQ(console(), M("mu_all_done") + "\n\n");
  patches->value = 1;
  // The detail follows the filled format as it is, "%" and all.
  testing::internal::CaptureStderr();
  patches->text = "step %s of %s: ";
  patches->detail = "date +%Y%m%d; echo 100%";
  patches->notify();
  EXPECT_EQ(console(), "step 1 of 2: date +%Y%m%d; echo 100%\n");
}

}  // namespace
