/*
 * Tests Log, which sends each line, by its level, to the console, the summary, the log file and
 * any live ConsoleMessages buffer. All Log settings are static, process-wide state, so the fixture
 * resets them and reopens a fresh file before each test. stampOf and linesOf split the file back
 * into lines and read each bracketed time stamp, so tests can check both text and timing. Tests
 * that need a log never opened, or a summary holding only their own lines, run in a child process
 * through KW_TEST_CHILD and runChild.
 */
#include "foundation/Log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <ctime>
#include <regex>
#include <thread>

#include "messages/Messages.h"
#include "support/TestSupport.h"

using test_support::CaptureStderr;
using test_support::readFile;
using test_support::TempDir;

namespace {

// A file line is a bracketed local date and time with six digits of microseconds, a blank, then
// the message, captured as group 8.
const std::regex kLine(R"(\[(\d{4})-(\d\d)-(\d\d) (\d\d):(\d\d):(\d\d)\.(\d{6})\] (.*))");

// Seconds since the epoch (with microseconds) of a file line's time stamp; -1 when it has none.
double stampOf(const std::string& line, std::string* rest = nullptr) {
  std::smatch m;
  if (!std::regex_match(line, m, kLine)) return -1;
  std::tm tm{};
  tm.tm_year = std::stoi(m[1]) - 1900;
  tm.tm_mon = std::stoi(m[2]) - 1;
  tm.tm_mday = std::stoi(m[3]);
  tm.tm_hour = std::stoi(m[4]);
  tm.tm_min = std::stoi(m[5]);
  tm.tm_sec = std::stoi(m[6]);
  // With -1, mktime decides daylight saving itself, so a stamp still converts as local time near a
  // switch.
  tm.tm_isdst = -1;
  // rest is set only on a match; when -1 is returned the caller's string is left as it was.
  if (rest) *rest = m[8];
  // Microseconds are added as a fraction, so the difference of two stamps keeps sub-second
  // precision, as the early-line test needs.
  return static_cast<double>(std::mktime(&tm)) + std::stoi(m[7]) / 1e6;
}

// A trailing line feed gives no empty last entry, so a file of N finished lines yields N strings.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

class LogTest : public ::testing::Test {
 protected:
  // Resets every static setting so each test starts from console level 0, file level 2, no
  // in-place drawing and no nesting.
  void SetUp() override {
    Log::consoleLevel = 0;
    Log::fileLevel = 2;
    Log::inPlaceConsole = false;
    Log::nestingDepth = 0;
    // true replaces any old text in the file, as the early-lines test shows; false appends.
    Log::open(log(), true);
  }
  std::string log() const { return dir.file("kitwright3.log"); }
  std::string fileText() const { return readFile(log()); }
  TempDir dir;
};

// With consoleLevel 0 the rows show the thresholds: the console and the web buffer take only level
// 0, the summary takes levels up to 1, and the file takes levels up to fileLevel.
TEST_F(LogTest, EachSinkTakesTheLevelsUpToItsThreshold) {
  struct Row {
    int level, fileLevel;
    bool console, summary, file, buffer;
  };
  const Row rows[] = {
      {0, 2, true, true, true, true},    {1, 2, false, true, true, false}, {2, 2, false, false, true, false},
      {3, 2, false, false, false, false}, {3, 3, false, false, true, false},
  };
  int i = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE("level " + std::to_string(r.level) + ", file level " + std::to_string(r.fileLevel));
    Log::fileLevel = r.fileLevel;
    // Each row gets its own marker, so the search in the growing file cannot match an earlier
    // row's line.
    std::string marker = "sink-check-" + std::to_string(i++);
    // The summary keeps growing across rows, so it is compared against its text from before this
    // line.
    std::string summaryBefore = Log::summaryText();
    Log::ConsoleMessages web;
    CaptureStderr console;
    Log(r.level, true) << marker;
    EXPECT_EQ(console.text() == marker + "\n", r.console);
    EXPECT_EQ(Log::summaryText() == summaryBefore + marker + "\n", r.summary);
    EXPECT_EQ(fileText().find("] " + marker + "\n") != std::string::npos, r.file);
    EXPECT_EQ(web.getAll() == marker + "\n", r.buffer);
  }
}

TEST_F(LogTest, FileLinesCarryTimeStampAndNestingMarks) {
  double before = static_cast<double>(std::time(nullptr));
  Log(2, false) << "first part, ";
  Log(2, true) << "second part";
  {
    Log::Nesting outer;
    Log::Nesting inner;
    Log(2, true) << "nested" << ' ' << 2;
  }
  // An empty finished line is written as "~empty" rather than a bare stamp.
  Log(2, true) << std::string();
  // Covers the extremes of size_t and long long, a double, and a vector, whose items are written
  // quoted and separated by blanks.
  Log(1, true) << "Info: " << size_t(18446744073709551615ull) << ' ' << -9000000000LL << ' ' << 2.5
               << std::vector<std::string>{"a", "b"};

  auto lines = linesOf(fileText());
  // Four lines, not five: the first call ends with false, so its text joins the next call's under
  // one stamp.
  ASSERT_EQ(lines.size(), 4u) << fileText();
  std::string rest;
  double t = stampOf(lines[0], &rest);
  // Five seconds of slack lets a slow machine pass; the stamp is local time converted back through
  // mktime.
  EXPECT_NEAR(t, before, 5.0);
  EXPECT_EQ(rest, "first part, second part");  // one stamp for a continued line
  stampOf(lines[1], &rest);
  // Two live Nesting objects put two '#' marks before the text.
  EXPECT_EQ(rest, "##nested 2");
  stampOf(lines[2], &rest);
  EXPECT_EQ(rest, "~empty");
  stampOf(lines[3], &rest);
  EXPECT_EQ(rest, "Info: 18446744073709551615 -9000000000 2.5 'a' 'b'");
}

TEST_F(LogTest, InPlaceLinesOverwriteEachOtherOnTheConsoleOnly) {
  // Whether in-place lines are allowed depends on the locale as well as on inPlaceConsole.
  Messages::setLocale("en_US");
  Log::inPlaceConsole = true;
  ASSERT_TRUE(Log::consoleInPlaceAllowed());
  { Log reset(0, 2); }  // an empty in-place line: the previous length is now 0
  std::string summaryBefore = Log::summaryText();
  std::string fileBefore = fileText();
  {
    CaptureStderr console;
    Log(0, 2) << "0123456789";
    Log(0, 2) << "abc" << "def";
    // "0123456789" is 10 characters, then 10 backspaces; "abcdef" is 6, so 4 blanks erase the rest
    // of the old line and 10 backspaces return to its start.
    EXPECT_EQ(console.text(), "0123456789" + std::string(10, '\b') + "abcdef" + std::string(4, ' ') +
                                  std::string(10, '\b'));
  }
  // Mode 2 lines reach neither the summary nor the file.
  EXPECT_EQ(Log::summaryText(), summaryBefore);
  EXPECT_EQ(fileText(), fileBefore);

  {
    // Mode 3 draws in place and records an ordinary line.
    CaptureStderr console;
    Log(0, 3) << "step";
    // The previous in-place line was 6 long, so "step" (4) needs 2 blanks and then 6 backspaces.
    EXPECT_EQ(console.text(), "step" + std::string(2, ' ') + std::string(6, '\b'));
    EXPECT_NE(fileText().find("] step\n"), std::string::npos);
  }

  // A double-width locale, or in-place lines switched off: mode 2 writes nothing
  // anywhere, mode 3 is an ordinary line.
  for (bool doubleWidth : {true, false}) {
    SCOPED_TRACE(doubleWidth ? "ja_JP" : "switched off");
    if (doubleWidth) Messages::setLocale("ja_JP");
    Log::inPlaceConsole = doubleWidth;
    EXPECT_FALSE(Log::consoleInPlaceAllowed());
    fileBefore = fileText();
    summaryBefore = Log::summaryText();
    CaptureStderr console;
    Log(0, 2) << "hidden";
    Log(0, 3) << "plain";
    EXPECT_EQ(console.text(), "plain\n");
    EXPECT_EQ(Log::summaryText(), summaryBefore + "plain\n");
    EXPECT_EQ(fileText().find("hidden"), std::string::npos);
    // The search starts at the old end of the file, so a "plain" line from the previous pass
    // cannot satisfy it.
    EXPECT_NE(fileText().find("] plain\n", fileBefore.size()), std::string::npos);
  }
  Messages::setLocale("en_US");
}

TEST_F(LogTest, RawOutputKeepsControlBytesOnTheConsoleOnly) {
  {
    CaptureStderr console;
    // Nine bytes: the console gets them all, including the carriage return and tab, plus a final
    // line feed.
    Log(0, true).putRaw("a\rb\tc\xc3\xa9\nd", 9);
    EXPECT_EQ(console.text(), "a\rb\tc\xc3\xa9\nd\n");
  }
  // In the file the carriage return and tab are dropped, while the UTF-8 bytes and the inner line
  // feed stay.
  EXPECT_NE(fileText().find("] abc\xc3\xa9\nd\n"), std::string::npos) << fileText();

  // A console threshold of 3 would admit the line, so this shows the file threshold decides
  // whether raw output is written at all.
  Log::consoleLevel = 3;
  std::string fileBefore = fileText();
  CaptureStderr console;
  Log(3, false).putRaw("debug bytes", 11);  // above the file level: nowhere, not even the console
  EXPECT_EQ(console.text(), "");
  EXPECT_EQ(fileText(), fileBefore);
}

TEST_F(LogTest, UserInformationOfAddressesIsMaskedEverywhere) {
  const std::string secret = "S3cretPw";
  CaptureStderr console;
  Log::ConsoleMessages web;
  Log(0, true) << "fileops::exists: " << "http://alice:" + secret + "@127.0.0.1:8089/korvu/";
  // The raw path is masked as well as the stream operator.
  const std::string raw = "Get:1 ftp://bob:" + secret + "@mirror.example/pool InRelease\n";
  Log(0, true).putRaw(raw.data(), raw.size());
  for (const std::string& text : {console.text(), fileText(), web.getAll(), Log::summaryText()}) {
    EXPECT_EQ(text.find(secret), std::string::npos) << text;
  }
  // The masked form keeps scheme, host, port and path and replaces the user part with ***.
  EXPECT_NE(fileText().find("http://***@127.0.0.1:8089/korvu/"), std::string::npos) << fileText();
  EXPECT_NE(fileText().find("ftp://***@mirror.example/pool"), std::string::npos) << fileText();
}

TEST_F(LogTest, OpenCreatesTheFileOwnerOnlyWithoutTouchingTheUmask) {
  // Under a umask of 022 a file created with default mode would be 0644; the 0600 checked below
  // must come from open, and the umask must be left as it was.
  mode_t old = ::umask(022);
  std::string name = dir.file("fresh.log");
  Log::open(name, false);
  EXPECT_EQ(::umask(022), 022u);  // unchanged by open
  ::umask(old);
  Log(1, true) << "x";
  struct stat st;
  ASSERT_EQ(::stat(name.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(Log::fileName(), name);
}

TEST_F(LogTest, LinesOfFourThreadsNeverInterleave) {
  constexpr int kThreads = 4, kLines = 10000;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t] {
      std::string pad(40, static_cast<char>('a' + t));
      // Each line is built from several << calls; the check below fails if another thread's text
      // lands between them.
      for (int i = 0; i < kLines; ++i) Log(2, true) << "thread " << t << " line " << i << ' ' << pad << " end";
    });
  }
  for (auto& th : threads) th.join();

  // next[t] is the line number expected next from thread t, so each thread's lines must also stay
  // in order.
  std::vector<int> next(kThreads, 0);
  const std::regex body(R"(thread (\d) line (\d+) ([a-d]{40}) end)");
  int count = 0;
  for (const std::string& line : linesOf(fileText())) {
    std::string rest;
    ASSERT_GE(stampOf(line, &rest), 0) << line;
    std::smatch m;
    ASSERT_TRUE(std::regex_match(rest, m, body)) << line;
    int t = std::stoi(m[1]);
    ASSERT_EQ(std::stoi(m[2]), next[t]++) << line;
    // The 40-letter pad, one letter per thread, would show any mixing inside a line.
    ASSERT_EQ(m[3].str(), std::string(40, static_cast<char>('a' + t)));
    ++count;
  }
  EXPECT_EQ(count, kThreads * kLines);
}

TEST_F(LogTest, WebConsoleBufferHandsOutWholeLines) {
  CaptureStderr console;  // the level-0 lines also go to the console
  Log::ConsoleMessages web;
  // Each line is 99 characters plus a line feed, 100 bytes.
  for (int i = 0; i < 3000; ++i) Log(0, true) << std::string(99, 'x');  // 300000 bytes
  std::string all = web.getAll();
  // getAll hands out at most 262144 bytes; getNew then gives the remaining 37856, so together they
  // cover all 300000 bytes without overlap.
  EXPECT_EQ(all.size(), 262144u);
  std::string rest = web.getNew();
  EXPECT_EQ(all.size() + rest.size(), 300000u);
  EXPECT_EQ(rest.back(), '\n');
  EXPECT_EQ(web.getNew(), "");

  // A line not yet finished is held back from getNew until its end arrives.
  Log(0, false) << "unfinished";
  EXPECT_EQ(web.getNew(), "");
  Log(0, true) << " now finished";
  EXPECT_EQ(web.getNew(), "unfinished now finished\n");
}

TEST_F(LogTest, WebLogViewReturnsTheTailSinceItWasMade) {
  Log(2, true) << "before the view";
  Log::ConsoleMessages web;
  for (int i = 0; i < 50; ++i) Log(2, true) << "view line " << i;
  std::string file = fileText();
  std::string since = file.substr(file.find("view line 0") - 29);  // 29: "[date time.micro] "
  EXPECT_EQ(web.get_log(1 << 20), since);

  // The view drops the front of its text and restarts at the next line start, so the result is a
  // tail of since of at most 1000 bytes.
  std::string tail = web.get_log(1000);
  EXPECT_LE(tail.size(), 1000u);
  EXPECT_EQ(tail[0], '[');  // starts after the first line feed past the cut
  EXPECT_EQ(since.compare(since.size() - tail.size(), tail.size(), tail), 0);

  // A cut inside a line longer than 300 characters skips exactly 300.
  Log::ConsoleMessages longView;
  Log(2, true) << std::string(1000, 'y');
  // The line is 29 stamp bytes, 1000 'y' and a line feed, 1030 in all; the cut at 1030 - 800 = 230
  // falls among the 'y', skipping 300 reaches byte 530, and 499 'y' remain before the line feed.
  EXPECT_EQ(longView.get_log(800), std::string(499, 'y') + "\n");
}

// Run in a fresh process by the test below: nothing has opened the log yet.
KW_TEST_CHILD(EarlyLines) {
  std::string dir = getenv("KW_DIR");
  // Set before anything opens the log, so the level-3 line below is dropped rather than held.
  Log::fileLevel = 2;
  {
    Log::Nesting nested;  // marks never go to the early buffer
    Log(1, true) << "early line";
  }
  Log(3, true) << "too detailed";
  // The pause lets the parent show that the held line kept the time it was logged.
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  // Opening with true replaces the old text and writes the held line first.
  Log::open(dir + "/first.log", true);
  Log(2, true) << "after open";
  // false keeps second.log's text and appends; the held line went to the first file only.
  Log::open(dir + "/second.log", false);
  Log(2, true) << "in the second file";
}

TEST(Log, LinesBeforeOpenAreWrittenWithTheirOwnTimes) {
  TempDir dir;
  test_support::writeFile(dir.file("first.log"), "older text\n");
  test_support::writeFile(dir.file("second.log"), "kept text\n");
  auto r = test_support::runChild("EarlyLines", {"KW_DIR=" + dir.path()});
  ASSERT_EQ(r.status, 0) << r.out;

  auto first = linesOf(readFile(dir.file("first.log")));
  // The older text is gone, and neither '#' marks nor the level-3 line appear.
  ASSERT_EQ(first.size(), 2u);
  std::string early, after;
  double t0 = stampOf(first[0], &early);
  double t1 = stampOf(first[1], &after);
  EXPECT_EQ(early, "early line");
  EXPECT_EQ(after, "after open");
  // 0.14 rather than 0.15 leaves room for timer and scheduling slack.
  EXPECT_GE(t1 - t0, 0.14);  // the early line kept the time it was logged

  auto second = linesOf(readFile(dir.file("second.log")));
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(second[0], "kept text");
  stampOf(second[1], &after);
  EXPECT_EQ(after, "in the second file");
}

}  // namespace

// Run in a fresh process by the test below: the summary holds this child's
// lines only.  3 MiB of numbered notable lines, then the summary written out.
KW_TEST_CHILD(LongSummary) {
  const std::string dir = getenv("KW_DIR");
  Log::consoleLevel = 0;
  Log::open(dir + "/kitwright3.log", true);
  const std::string filler(90, 'x');
  // Each line is 97 to 101 bytes, so the 30000 level-1 lines come to about 3 MB in the summary.
  for (int i = 0; i < 30000; ++i) Log(1, true) << "line " << i << ' ' << filler;
  test_support::writeFile(dir + "/summary", Log::summaryText());
}

// The summary for the mail keeps its first and last lines, at most about
// 1.5 MiB, and says how much it left out between them and where it is.
TEST(Log, SummaryKeepsItsStartAndItsEndWithACountOfWhatWasLeftOut) {
  TempDir dir;
  auto r = test_support::runChild("LongSummary", {"KW_DIR=" + dir.path()});
  ASSERT_EQ(r.status, 0) << r.out;
  const std::string summary = readFile(dir.file("summary"));
  // 3 * 512 KiB is 1.5 MiB; 200 bytes of slack cover the note line.
  EXPECT_LE(summary.size(), 3u * 512 * 1024 + 200);
  const std::string filler(90, 'x');
  EXPECT_EQ(summary.find("line 0 " + filler + "\n"), 0u);
  EXPECT_NE(summary.find("\nline 29999 " + filler + "\n"), std::string::npos);
  EXPECT_EQ(summary.back(), '\n');
  const std::regex note(R"(\n\[\.\.\. (\d+) lines \((\d+) bytes\) left out here; the log (\S+) has them \.\.\.\]\n)");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(summary, m, note)) << summary.substr(0, 200);
  EXPECT_EQ(m[3].str(), dir.file("kitwright3.log"));
  // Every line is either kept whole or counted as left out.
  const auto lines = linesOf(summary);
  size_t kept = 0;
  // Numbered lines start with "line " and are longer than 90 characters; the bracketed note is not
  // counted.
  for (const std::string& l : lines) kept += l.rfind("line ", 0) == 0 && l.size() > 90;
  EXPECT_EQ(kept + std::stoul(m[1].str()), 30000u);
  const size_t lineBytes = summary.find('\n') + 1;  // of a short line
  EXPECT_GE(std::stoul(m[2].str()), std::stoul(m[1].str()) * (lineBytes - 1));
}
