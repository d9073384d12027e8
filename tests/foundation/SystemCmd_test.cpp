#include "foundation/SystemCmd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "LogCapture.h"
#include "NoLeftoverProcesses.h"
#include "support/TestSupport.h"
#include "foundation/error.h"

using test_support::TempDir;

namespace {

class SystemCmdTest : public NoLeftoverProcesses {
 protected:
  void SetUp() override { Log::consoleLevel = -1; }  // command stderr would flood the test output
};

std::string readAll(FILE* f) {
  std::string all;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) all.append(buf, n);
  return all;
}

const char* const kMixed = "printf 'first\\n'; printf 'second\\n' >&2; exit 3";

TEST_F(SystemCmdTest, StdoutIsTheStreamStderrGoesToTheLogCheckedFailureRaises) {
  LogCapture log;
  bool raised = false;
  try {
    SystemCmd cmd(kMixed, SystemCmd::read, true);
    EXPECT_EQ(readAll(cmd.handle), "first\n");
  } catch (const error& e) {
    raised = true;
    EXPECT_EQ(e.lines.back(), "kitwright: Error in execution of printf");
    EXPECT_EQ(e.errorClass, 4);
    EXPECT_EQ(e.reportAgain, 2);
    EXPECT_EQ(e.systemState, 2);
    EXPECT_EQ(e.supportNeed, 2);
  }
  EXPECT_TRUE(raised) << "a failing checked command raises when finished";
  std::string text = log.text();
  EXPECT_NE(text.find("kitwright: read output of " + std::string(kMixed)), std::string::npos);
  EXPECT_NE(text.find("second\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("first\n"), std::string::npos);
}

TEST_F(SystemCmdTest, ExitCodes) {
  struct Row {
    const char* command;
    int code;
  } rows[] = {{"true", 0}, {kMixed, 3}, {"kill -9 $$", 127}, {"kw_no_such_command_here", 127}};
  for (const Row& r : rows) {
    SystemCmd cmd(r.command, SystemCmd::read, false);
    readAll(cmd.handle);
    EXPECT_EQ(cmd.waitChild(), r.code) << r.command;
    EXPECT_EQ(cmd.waitChild(), r.code) << "a second wait reuses the status";
  }
}

TEST_F(SystemCmdTest, CLocaleInTheChild) {
  setenv("LANG", "de_DE.UTF-8", 1);
  SystemCmd cmd("echo \"$LANG $LC_ALL\"", SystemCmd::read, true);
  EXPECT_EQ(readAll(cmd.handle), "C C\n");
}

TEST_F(SystemCmdTest, LargeOutputsArriveWhole) {
  LogCapture log;
  {
    SystemCmd cmd("head -c 200000 /dev/zero | tr '\\0' x", SystemCmd::read, true);
    std::string out = readAll(cmd.handle);
    EXPECT_EQ(out.size(), 200000u);
    EXPECT_EQ(out.find_first_not_of('x'), std::string::npos);
  }
  {
    // The shell ends at once; its background job still writes the error pipe.
    SystemCmd cmd("(head -c 200000 /dev/zero | tr '\\0' '\\132' >&2) & exit 0", SystemCmd::read, true);
  }
  std::string text = log.text();
  EXPECT_EQ(std::count(text.begin(), text.end(), 'Z'), 200000);
}

TEST_F(SystemCmdTest, NoRaiseWhileAnotherExceptionUnwinds) {
  LogCapture log;
  EXPECT_THROW(
      {
        SystemCmd cmd("exit 1", SystemCmd::read, true);
        throw std::runtime_error("first failure");
      },
      std::runtime_error);
  EXPECT_NE(log.text().find("Error: kitwright: Error in execution of exit"), std::string::npos) << log.text();
}

TEST_F(SystemCmdTest, StopsReadingWhenTheCallerDoesNotRead) {
  // Closing the stream early ends a writer that would otherwise block forever.
  auto start = std::chrono::steady_clock::now();
  {
    SystemCmd cmd("yes", SystemCmd::read, false);
    char line[16];
    ASSERT_TRUE(fgets(line, sizeof line, cmd.handle));
    EXPECT_STREQ(line, "y\n");
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(SystemCmdTest, ConcurrentCommandsDoNotHoldEachOthersPipes) {
  // While a long command runs on another thread, a short one still ends.
  TempDir dir;
  const std::string stop = dir / "stop";
  std::atomic<bool> longDone{false};
  std::thread longOne([&] {
    SystemCmd cmd("touch " + (dir / "started") + "; i=0; while [ ! -e " + stop +
                      " ] && [ $i -lt 500 ]; do sleep 0.02; i=$((i+1)); done",
                  SystemCmd::read, true);
    readAll(cmd.handle);
    longDone = true;
  });
  while (access((dir / "started").c_str(), F_OK) != 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  {
    SystemCmd cmd("echo to-stderr >&2; echo out", SystemCmd::read, true);
    EXPECT_EQ(readAll(cmd.handle), "out\n");
  }
  EXPECT_FALSE(longDone);
  dir.write("stop", "");
  longOne.join();
}

}  // namespace
