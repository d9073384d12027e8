#pragma once
// A shell command whose standard output the caller reads as a stdio stream.
// The command runs as "/bin/sh -c" in the C locale with the installer's own
// standard input; its standard error is copied into the log (level 0) by a
// thread of its own while it runs.  Destroying the object closes the stream,
// waits for the command and, when checkStatus is set, raises an error on a
// non-zero exit code (only when no other exception is unwinding; then it is
// logged).  Keep the object inside the scope that handles `error`.

#include <sys/types.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>

#include "foundation/Pipe.h"
#include "foundation/UnwindDetector.h"

class SystemCmd {
 public:
  // `read` connects handle to the command's standard output; it is the only mode.
  enum open_mode_t { read = 0 };

  SystemCmd(const std::string& command, open_mode_t mode, bool checkStatus);
  virtual ~SystemCmd() noexcept(false);
  SystemCmd(const SystemCmd&) = delete;
  SystemCmd& operator=(const SystemCmd&) = delete;

  // Waits for the command once; its exit code, or 127 when a signal ended it.
  int waitChild();

  // The command's standard output, byte for byte.
  FILE* handle = nullptr;

 private:
  // Copies the error pipe into the log until end of file, or until a short
  // grace period after the command has ended (a grandchild may keep it open).
  static void StderrLogger(int fd, const std::atomic<long long>* drainUntilMs);

  std::string command_;
  bool checkStatus_;
  pid_t pid_ = 0;
  int status_ = 0;
  Pipe output_;
  Pipe errors_;
  std::atomic<long long> drainUntilMs_{0};  // steady-clock ms; 0 while the command runs
  std::thread logger_;
  UnwindDetector unwind_;
};
