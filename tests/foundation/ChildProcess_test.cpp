#include "foundation/ChildProcess.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <sstream>
#include <thread>

#include "LogCapture.h"
#include "NoLeftoverProcesses.h"
#include "support/TestSupport.h"
#include "foundation/ExecuteCommand.h"
#include "foundation/MessageFormat.h"
#include "foundation/TerminationRequest.h"
#include "foundation/error.h"
#include "messages/Messages.h"

using test_support::TempDir;

namespace {

using Clock = std::chrono::steady_clock;

class ChildProcessTest : public NoLeftoverProcesses {
 protected:
  void SetUp() override {
    Log::consoleLevel = -1;
    resetTermination();
    // The program's own handlers, which a child runs until it executes the
    // command; SIGPIPE keeps its default disposition in this test process.
    installTerminationHandlers();
    signal(SIGPIPE, SIG_DFL);
  }
  void TearDown() override {
    resetTermination();
    NoLeftoverProcesses::TearDown();
  }
};

TEST_F(ChildProcessTest, ExitStatusTable) {
  const std::string notFound = "kw_no_such_command_here";
  struct Row {
    std::string command;
    bool check;
    int code;            // the result when nothing is raised
    std::string raised;  // the error text, "" for none
    int errorClass;
  } rows[] = {
      {"exit 0", true, 0, "", 0},
      {"exit 3", false, 3, "", 0},
      {"exit 3", true, 0, "Command (exit) exited with non-zero status (3).", 0},
      {"exit 255", false, 0, Messages::getMessage("err_exec_execfail"), 4},
      {notFound, false, 127, "", 0},
      {notFound + " --flag", true, 0, (formatMessage("err_exec_cmd_not_found") % notFound).str(), 4},
      {"kill -9 $$", false, 0, Messages::getMessage("err_exec_signal"), 4},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.command);
    LogCapture log;
    try {
      EXPECT_EQ(executeCommand(r.command, false, r.check, nullptr, nullptr), r.code);
      EXPECT_EQ(r.raised, "");
    } catch (const error& e) {
      EXPECT_EQ(e.lines.back(), r.raised);
      EXPECT_EQ(e.errorClass, r.errorClass);
    }
    if (r.command == "kill -9 $$") {
      EXPECT_NE(log.text().find(Messages::getMessage("err_exec_signal") + " (9)"), std::string::npos);
    }
  }
}

TEST_F(ChildProcessTest, WorkingDirectoryIsTheCommandsOwnAndMustBeADirectory) {
  TempDir dir;
  const std::string odd = dir.file("a b;$(x)");
  ASSERT_EQ(::mkdir(odd.c_str(), 0755), 0);
  std::ostringstream out, err;
  ASSERT_EQ(ChildProcess::create("pwd", nullptr, &out, &err, odd).run(false), 0);
  EXPECT_EQ(out.str(), odd + "\n");
  dir.write("file", "");
  for (const std::string& bad : {dir.file("gone"), dir.file("file")}) {
    SCOPED_TRACE(bad);
    try {
      ChildProcess::create("touch " + dir.file("ran"), nullptr, &out, &err, bad);
      ADD_FAILURE() << "started";
    } catch (const error& e) {
      EXPECT_EQ(e.text(), (formatMessage("err_open_missingdir") % bad).str() + "\n");
    }
  }
  EXPECT_NE(::access(dir.file("ran").c_str(), F_OK), 0);
}

TEST_F(ChildProcessTest, OutputsLandInTheirStreams) {
  std::ostringstream out, err;
  EXPECT_EQ(executeCommand("printf 'o1\\n'; printf 'e1\\n' >&2; printf o2", false, true, &out, &err), 0);
  EXPECT_EQ(out.str(), "o1\no2");
  EXPECT_EQ(err.str(), "e1\n");

  std::ostringstream both;
  LogCapture log;
  executeCommand("printf a; sleep 0.1; printf b >&2; sleep 0.1; echo \"$LANG/$LC_ALL\"", true, true, &both, &both);
  EXPECT_EQ(both.str(), "abC/C\n");
  EXPECT_NE(log.text().find("C/C"), std::string::npos) << "echo copies the output into the log";
}

TEST_F(ChildProcessTest, LargeOutputOfACommandThatEndsAtOnceIsCapturedWhole) {
  for (const char* command : {"head -c 200000 /dev/zero | tr '\\0' x",
                              "(head -c 200000 /dev/zero | tr '\\0' x) & exit 0",
                              "(head -c 200000 /dev/zero | tr '\\0' x >&2) & exit 0"}) {
    SCOPED_TRACE(command);
    std::ostringstream out;
    executeCommand(command, false, true, &out, &out);
    EXPECT_EQ(out.str(), std::string(200000, 'x'));
  }
}

TEST_F(ChildProcessTest, InputIsFedAndAnUnreadInputDoesNotKillTheInstaller) {
  std::string data;
  for (int i = 0; i < 30000; ++i) data += "line " + std::to_string(i) + "\n";
  std::istringstream in(data);
  std::ostringstream out, err;
  ChildProcess cat = ChildProcess::create("cat", &in, &out, &err);
  int status = cat.run(false);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(out.str(), data);

  std::istringstream big(std::string(1 << 20, 'z'));
  ChildProcess deaf = ChildProcess::create("exit 4", &big, &out, &err);
  status = deaf.run(false);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 4);
}

TEST_F(ChildProcessTest, RealInterruptCancelsASleepingCommandWithinASecond) {
  LogCapture log;
  Clock::time_point signalled;
  std::thread interrupter([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    signalled = Clock::now();
    kill(getpid(), SIGINT);
  });
  try {
    executeCommand("sleep 30", false, true, nullptr, nullptr);
    ADD_FAILURE() << "the cancel must raise";
  } catch (const error& e) {
    EXPECT_EQ(e.lines.back(), Messages::getMessage("user_canceled"));
    EXPECT_EQ(e.errorClass, 2);
  }
  auto after = Clock::now() - signalled;
  interrupter.join();
  EXPECT_LT(after, std::chrono::seconds(1));
  EXPECT_TRUE(wasTerminated());
  EXPECT_NE(log.text().find("DEBUG: send SIGTERM to child process because Vellacore Installer was canceled by user."),
            std::string::npos);
  EXPECT_NE(log.text().find("(signal number 2)."), std::string::npos);
}

TEST_F(ChildProcessTest, PendingRequestSendsOneSigtermAndRaisesEvenOnSuccess) {
  TempDir dir;
  std::ostringstream out;
  // The trap ends the command successfully, so a slow machine cannot let the
  // loop run out before the signal arrives.
  const std::string command = "trap 'echo TERM; exit 0' TERM; touch " + (dir / "ready") +
                              "; i=0; while [ $i -lt 300 ]; do sleep 0.1; i=$((i+1)); done; exit 0";
  std::thread web([&] {
    while (access((dir / "ready").c_str(), F_OK) != 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    setTerminationSignal(0);  // the trap is set by now
  });
  EXPECT_THROW(executeCommand(command, false, false, &out, nullptr), error);
  web.join();
  EXPECT_EQ(out.str(), "TERM\n");
  EXPECT_EQ(terminationState(), TERM_REPORTED);
}

// A package tool that changes the system: with CANCEL_WAIT the request is
// left alone until the command has ended its work, then raised; with
// CANCEL_INTERRUPT the command's own program (here the shell's child, as with
// "VAR=x apt-get ...") gets SIGINT once, and what that program runs does not.
TEST_F(ChildProcessTest, PackageToolsEndTheirWorkBeforeTheCancel) {
  TempDir dir;
  const std::string ready = dir / "ready";
  const std::string grandchild =
      "python3 " + dir.write("grand.py", "import signal, sys, time\n"
                                         "signal.signal(signal.SIGINT, lambda *a: print('GRAND', flush=True))\n"
                                         "open(sys.argv[1], 'w').close()\n"
                                         "time.sleep(1.5)\n"
                                         "print('grand-done', flush=True)\n") + " " + ready;
  struct Row {
    ChildProcess::CancelAction action;
    std::string command;
    std::string output;
  } rows[] = {
      {ChildProcess::CANCEL_WAIT, grandchild + "; echo done", "grand-done\ndone\n"},
      {ChildProcess::CANCEL_INTERRUPT, "KW_X=1 sh -c \"trap 'echo INT' INT; " + std::string(grandchild) +
                                           "; echo done\"",
       "grand-done\nINT\ndone\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.command);
    resetTermination();
    ::unlink(ready.c_str());
    std::ostringstream out;
    std::thread signaller([&] {
      while (access(ready.c_str(), F_OK) != 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      setTerminationSignal(SIGTERM);
    });
    try {
      executeCommand(row.command, false, false, &out, nullptr, row.action);
      ADD_FAILURE() << "the cancel must raise";
    } catch (const error& e) {
      EXPECT_EQ(e.lines.back(), Messages::getMessage("user_canceled"));
    }
    signaller.join();
    EXPECT_EQ(out.str(), row.output);
    EXPECT_TRUE(wasTerminated());
  }
}

// A command started after the cancellation was raised, while the run is
// still being stopped (a handler went on after it): SIGTERM at once and the
// cancellation raised again; a package tool that waits is still waited for.
// Once the run's end has settled it, commands run as usual.
TEST_F(ChildProcessTest, ACommandStartedWhileTheRunStopsIsStoppedAtOnce) {
  setTerminationSignal(SIGTERM);
  ASSERT_THROW(checkTerminationSignal(), error);
  struct Row {
    ChildProcess::CancelAction action;
    bool settled;
    bool raises;
    bool ranToItsEnd;
  } rows[] = {
      {ChildProcess::CANCEL_TERMINATE, false, true, false},
      {ChildProcess::CANCEL_WAIT, false, true, true},
      {ChildProcess::CANCEL_TERMINATE, true, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.action) + (row.settled ? " settled" : ""));
    if (row.settled) settleTermination();
    std::ostringstream out;
    const auto start = Clock::now();
    bool raised = false;
    try {
      executeCommand("sleep 2; echo done", false, false, &out, nullptr, row.action);
    } catch (const error& e) {
      raised = isCancellation(e);
    }
    EXPECT_EQ(raised, row.raises);
    EXPECT_EQ(out.str(), row.ranToItsEnd ? "done\n" : "");
    if (!row.ranToItsEnd) {
      EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(1500));
    }
  }
}

TEST_F(ChildProcessTest, WithoutKillOnCancelTheCommandRunsOn) {
  setTerminationSignal(2);
  std::ostringstream out;
  ChildProcess child = ChildProcess::create("sleep 0.2; echo done", nullptr, &out, &out);
  int status = child.run(false);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(out.str(), "done\n");
  EXPECT_EQ(terminationState(), TERM_RECORDED);
}

// Dropped at once: the SIGTERM reaches the child right after the fork,
// before it runs the command, and must not be lost there.  A lost one shows
// as the kill that follows the grace time, which a busy machine cannot fake.
TEST_F(ChildProcessTest, AnUnrunCommandIsStoppedWhenDropped) {
  LogCapture log;
  std::ostringstream out;
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    auto start = Clock::now();
    { ChildProcess child = ChildProcess::create("sleep 30", nullptr, &out, &out); }
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(10));
  }
  EXPECT_EQ(log.text().find("did not stop within"), std::string::npos) << log.text();
  EXPECT_NE(log.text().find("Stopping unfinished child process"), std::string::npos);
}

// A shell loop that ends when the file exists, or fails after about ten seconds.
std::string waitForFile(const std::string& path) {
  return "i=0; while [ ! -e " + path + " ] && [ $i -lt 500 ]; do sleep 0.02; i=$((i+1)); done; [ -e " + path + " ]";
}

TEST_F(ChildProcessTest, TwoCommandsFromTwoThreadsDoNotBlockEachOther) {
  TempDir dir;
  // The cat's input pipe is open in this process while the other thread
  // starts its command: that command must not inherit it, or the cat would
  // not see the end of its input before the other command ends.
  std::istringstream in("hello\n");
  std::ostringstream catOut, catErr;
  ChildProcess cat = ChildProcess::create("cat", &in, &catOut, &catErr);
  std::atomic<bool> otherDone{false};
  std::thread other([&] {
    EXPECT_NO_THROW(executeCommand("touch " + (dir / "started") + "; " + waitForFile(dir / "stop"), false, true,
                                   nullptr, nullptr));
    otherDone = true;
  });
  while (access((dir / "started").c_str(), F_OK) != 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  cat.run(false);
  EXPECT_FALSE(otherDone) << "the cat ended only when the other command did";
  EXPECT_EQ(catOut.str(), "hello\n");
  dir.write("stop", "");
  other.join();

  // Each command waits for the other's mark: both must run at the same time.
  std::thread a([&] {
    EXPECT_NO_THROW(executeCommand("touch " + (dir / "a") + "; " + waitForFile(dir / "b"), false, true, nullptr, nullptr));
  });
  EXPECT_NO_THROW(executeCommand("touch " + (dir / "b") + "; " + waitForFile(dir / "a"), false, true, nullptr, nullptr));
  a.join();
}

}  // namespace
