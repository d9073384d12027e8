#pragma once
// Everything a child needs to run a command through "/bin/sh -c", built in the
// parent before fork.  A child of a multithreaded process may only make
// async-signal-safe calls until exec (another thread may hold the log mutex or
// the allocator's lock), so execChild uses nothing but raw system calls.

#include <sys/types.h>

#include <string>
#include <vector>

class ShellLaunch {
 public:
  // argv0 is the shell's name in its argument list ("sh" or "/bin/sh").  With
  // cLocale the child gets LC_ALL=C and LANG=C; otherwise the environment as it
  // is at exec time.
  ShellLaunch(const std::string& command, const char* argv0, bool cLocale);

  // The text written to the child's standard error when exec fails:
  // prefix, the reason, suffix.
  void setFailureText(const std::string& prefix, const std::string& suffix);
  // The directory the command starts in (empty: the caller's).
  void setWorkingDirectory(const std::string& directory) { workingDirectory_ = directory; }

  // Child side only (after forkWithSignalsBlocked): places the descriptors
  // onto 0, 1 and 2 (-1 leaves that stream as it is; a source must be 3 or
  // above, or already the target), gives every signal the installer handles
  // and SIGPIPE their default dispositions back, clears the signal mask,
  // enters the working directory and executes the shell.  On failure: the
  // failure text ("chdir: " and the reason for the directory), then
  // _exit(failCode).
  [[noreturn]] void execChild(int stdinFd, int stdoutFd, int stderrFd, int failCode) const noexcept;

 private:
  std::vector<std::string> args_;
  std::vector<std::string> env_;
  std::vector<char*> argv_;
  std::vector<char*> envp_;
  bool ownEnv_;
  std::string failPrefix_;
  std::string failSuffix_;
  std::string workingDirectory_;
};

// Child side: writes text to descriptor 2 with raw writes (async-signal-safe).
void childWriteError(const char* text) noexcept;

// fork() with every signal blocked across it.  Until exec (or until it has
// its own handlers) a child runs copies of the installer's handlers, which
// only record a request that nobody in the child reads: a SIGTERM meant for
// the child would be lost there.  Blocked, the signal waits until the child
// has put its own dispositions in place.  The calling thread's mask is
// restored in the parent (errno kept); in the child every signal stays
// blocked until it calls releaseChildSignals (execChild does) or sets up its
// own handlers and unblocks them.
pid_t forkWithSignalsBlocked();

// Child side (async-signal-safe): every signal with a handler gets its
// default action back (ignored ones stay ignored), then the mask is emptied,
// so a signal that arrived meanwhile takes its default effect now.
void releaseChildSignals() noexcept;
