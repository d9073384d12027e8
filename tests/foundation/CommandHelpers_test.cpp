// commandName, getCommandOutput, runDetached and detachFromCgroups.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "LogCapture.h"
#include "NoLeftoverProcesses.h"
#include "support/TestSupport.h"
#include "foundation/CgroupDetach.h"
#include "foundation/CommandName.h"
#include "foundation/CommandOutput.h"
#include "foundation/MessageFormat.h"
#include "foundation/RunDetached.h"
#include "foundation/error.h"

using test_support::TempDir;

namespace {

using Lines = std::vector<std::string>;

// The rows show how commandName works. Leading whitespace is skipped, and a tab also separates
// words. A leading "env" and its VAR=value words are skipped. A command that is only env and
// assignments comes back whole. "sh -c" yields "-c", so shells get no special case. An empty
// command gives an empty name.
TEST(CommandName, Table) {
  struct Row {
    const char* command;
    const char* name;
  } rows[] = {
      {"env LANG=C LC_ALL=C apt-cache policy ", "apt-cache"},
      {"rpm -qa", "rpm"},
      {"env A=1 B=2", "env A=1 B=2"},
      {"sh -c 'x'", "-c"},
      {"  dpkg\t-l", "dpkg"},
      {"", ""},
  };
  for (const Row& r : rows) EXPECT_EQ(commandName(r.command), r.name) << r.command;
}

// Runs each test under the NoLeftoverProcesses fixture.
class CommandOutputTest : public NoLeftoverProcesses {};

TEST_F(CommandOutputTest, LinesAreTrimmedAndBlankLinesKept) {
  // The first call shows that surrounding spaces are trimmed and that an empty line stays an
  // entry. The second shows that the second argument is handed to the command, so printf fills
  // "%s" with "x".
  EXPECT_EQ(getCommandOutput("printf ' a \\n\\n'", ""), (Lines{"a", ""}));
  EXPECT_EQ(getCommandOutput("printf '[%s]'", "x"), (Lines{"[x]"}));
  // 5000 bytes with no newline are expected back as exactly two entries whose lengths add up to
  // 5000. A line this long is split rather than returned as one string.
  Lines longLine = getCommandOutput("head -c 5000 /dev/zero | tr '\\0' q", "");
  ASSERT_EQ(longLine.size(), 2u);
  EXPECT_EQ(longLine[0].size() + longLine[1].size(), 5000u);
  // Only the first of the two output lines is returned.
  EXPECT_EQ(getCommandOutputLine("printf 'one\\ntwo\\n'", ""), "one");
}

TEST_F(CommandOutputTest, EnvironmentIsLeftAsItIs) {
  // This changes this process's LANG. The command sees it unchanged, so getCommandOutput forces no
  // locale of its own.
  setenv("LANG", "de_DE.UTF-8", 1);
  EXPECT_EQ(getCommandOutputLine("echo $LANG", ""), "de_DE.UTF-8");
}

TEST_F(CommandOutputTest, Failures) {
  try {
    // A nonzero exit status throws even though output was produced. The message names the command
    // through commandName ("echo" rather than the whole line), and the error class is 4.
    getCommandOutput("echo partial; exit 2", "");
    ADD_FAILURE();
  } catch (const error& e) {
    EXPECT_EQ(e.lines.back(), "Error in execution of 'echo'");
    EXPECT_EQ(e.errorClass, 4);
  }
  try {
    // "true" prints nothing. Empty output where a line is wanted is an error, and its
    // err_empty_output text names the command.
    getCommandOutputLine("true", "--quiet");
    ADD_FAILURE();
  } catch (const error& e) {
    EXPECT_EQ(e.lines.back(), (formatMessage("err_empty_output") % "true").str());
  }
}

class CgroupTest : public ::testing::Test {
 protected:
  TempDir dir;
  // The four tasks files, as paths under dir. The warning test relies on this order.
  const std::vector<std::string> files{"systemd/user/root/tasks", "systemd/system.slice/tasks", "cpu/tasks",
                                       "cpuacct/tasks"};
  // Writes a nonzero pid into each file so a later read can tell whether detachFromCgroups
  // overwrote it.
  void makeTree() {
    for (const std::string& f : files) {
      std::filesystem::create_directories(std::filesystem::path(dir / f).parent_path());
      dir.write(f, "1234\n");
    }
  }
};

// The first call runs with no systemd entry at all. The second runs with systemd as a regular file
// rather than a directory. Neither may log anything.
TEST_F(CgroupTest, WithoutTheSystemdDirectoryNothingHappens) {
  LogCapture log;
  detachFromCgroups(dir.path());
  dir.write("systemd", "a plain file");
  detachFromCgroups(dir.path());
  EXPECT_EQ(log.text(), "");
}

TEST_F(CgroupTest, WritesZeroToEveryTasksFile) {
  makeTree();
  LogCapture log;
  detachFromCgroups(dir.path());
  for (const std::string& f : files) EXPECT_EQ(TempDir::read(dir / f), "0\n") << f;
  EXPECT_EQ(log.text().find("Warning"), std::string::npos);
}

TEST_F(CgroupTest, EveryUnwritableFileIsOneWarningInOrder) {
  // Only an empty systemd directory exists, so each tasks file's parent directory is missing and
  // no write can succeed. Each search starts at the previous match, so the four warnings must
  // appear in the order of files.
  mkdir((dir / "systemd").c_str(), 0700);
  LogCapture log;
  detachFromCgroups(dir.path());
  std::string text = log.text();
  size_t at = 0;
  for (const std::string& f : files) {
    at = text.find("Warning: Failed to attach to cgroup " + (dir / f) +
                       ", installer might be unexpectedly killed later by the system",
                   at);
    EXPECT_NE(at, std::string::npos) << f;
  }
}

class RunDetachedTest : public NoLeftoverProcesses {
 protected:
  TempDir dir;
};

TEST_F(RunDetachedTest, LongInputIsReadWholeAndStreamsAreWritable) {
  // A separate cgroup root that has only the systemd user tasks file, starting empty. After the
  // run it must hold "0\n".
  TempDir cgroups;
  std::filesystem::create_directories(cgroups / "systemd/user/root");
  cgroups.write("systemd/user/root/tasks", "");
  std::string text;
  // About 200 KB of input, well above a default Linux pipe buffer. The copy is only complete if
  // the whole input is delivered, not just the first buffer's worth.
  for (int i = 0; i < 20000; ++i) text += "row " + std::to_string(i) + "\n";
  // Set in this process; the status file shows that the detached command inherits it.
  setenv("KW_DETACHED_MARK", "kept", 1);
  // "$?" there is the exit status of the preceding "echo >&2". "0 kept" therefore shows that
  // writing to stderr succeeded and that the variable arrived.
  runDetached("cat > " + (dir / "copy") + "; echo to-stdout; echo to-stderr >&2; echo \"$? $KW_DETACHED_MARK\" > " +
                  (dir / "status"),
              &text, cgroups.path());
  // runDetached returns without waiting for the command, so the files are only read after all
  // descendants end.
  waitForDescendants();
  EXPECT_EQ(TempDir::read(dir / "copy"), text);
  EXPECT_EQ(TempDir::read(dir / "status"), "0 kept\n");
  EXPECT_EQ(TempDir::read(cgroups / "systemd/user/root/tasks"), "0\n");
}

TEST_F(RunDetachedTest, ACommandThatIgnoresItsInputDoesNotKillTheInstaller) {
  // 1 MiB is handed to a command that exits without reading it. The second runDetached only runs,
  // and creates "ran", if writing into the closed pipe did not end this process.
  std::string text(1 << 20, 'z');  // SIGPIPE keeps its default disposition in this test process
  runDetached("exit 0", &text, dir.path());
  runDetached("touch " + (dir / "ran"), nullptr, dir.path());
  waitForDescendants();
  EXPECT_TRUE(std::filesystem::exists(dir / "ran"));
}

// The command outlives the caller's terminal: it runs in a session of its
// own and never gets the caller's hang-up.
TEST_F(RunDetachedTest, TheCommandRunsInASessionOfItsOwn) {
  // Field 6 of /proc/<pid>/stat is the session id, and $$ is the shell's own pid.
  runDetached("cut -d' ' -f6 /proc/$$/stat > " + (dir / "sid"), nullptr, dir.path());
  waitForDescendants();
  const std::string sid = TempDir::read(dir / "sid");
  ASSERT_FALSE(sid.empty());
  // Compared with this test process's session; they must differ.
  EXPECT_NE(std::stol(sid), static_cast<long>(::getsid(0)));
}

}  // namespace
