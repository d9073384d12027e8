#pragma once
// A command run to its end with all three standard streams on pipes: the
// input stream is fed to it, and what it writes lands in the output and
// error streams (which may be the same stream).  It runs as "/bin/sh -c" in
// the C locale, in a process group of its own, so that a cancel reaches the
// whole command, not only the shell.

#include <iosfwd>
#include <memory>
#include <string>

class ChildProcess {
 public:
  // Starts the command; the streams are not owned and must outlive run().
  // A null input stream gives the command an empty standard input.  A
  // working directory that is not empty is the command's own; one that is
  // not a directory is refused (err_open_missingdir) before anything starts.
  static ChildProcess create(const std::string& command, std::istream* in, std::ostream* out, std::ostream* err,
                             const std::string& workingDirectory = std::string());

  ChildProcess(ChildProcess&&) noexcept;
  ChildProcess& operator=(ChildProcess&&) noexcept;
  // A command that was never run to its end gets SIGTERM (SIGKILL after a
  // grace period) and is waited for, so no process is left behind.
  ~ChildProcess();

  // What run() does with a termination request while the command runs.
  enum CancelAction {
    CANCEL_IGNORE,     // nothing: the request stays for the caller
    CANCEL_TERMINATE,  // SIGTERM to the command's process group
    // SIGINT to the command's own program only (the shell's child when the
    // shell did not replace itself), never to what that program runs: apt
    // stops after the dpkg call under way and leaves the system consistent.
    CANCEL_INTERRUPT,
    // Nothing while the command runs (a package tool changing the system):
    // the request stays recorded and the caller raises it afterwards.
    CANCEL_WAIT,
  };
  void setCancelAction(CancelAction action);
  // Whether run() sends the command SIGTERM when a termination request can be taken.
  void setKillOnCancel(bool kill) { setCancelAction(kill ? CANCEL_TERMINATE : CANCEL_IGNORE); }

  // Feeds, collects and waits; with echo the input is copied to the
  // installer's standard error and the output into the log.  Output still in
  // the pipes when the command ends is read to its end (a grandchild that
  // keeps a pipe open is given a short grace period).  Returns the raw wait
  // status.  Called once.
  int run(bool echo);

  class Impl;

 private:
  explicit ChildProcess(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};
