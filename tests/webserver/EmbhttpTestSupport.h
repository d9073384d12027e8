#pragma once
// Helpers of the HTTP server tests: running code that ends the process in a
// forked child, with its standard error and exit status captured.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/TestSupport.h"

namespace embhttp_test {

struct Exit {
  int status = -1;  // exit status, or -1 when the child did not exit normally
  std::string err;  // its standard error
};

// Runs body in a forked child with standard error in a file; a body that
// returns ends the child with status 0.
template <class F>
Exit runExiting(F body) {
  test_support::TempDir dir;
  const std::string errFile = dir.file("stderr");
  std::fflush(nullptr);
  pid_t pid = ::fork();
  if (pid == 0) {
    if (!std::freopen(errFile.c_str(), "w", stderr)) ::_exit(126);
    body();
    std::fflush(nullptr);
    ::_exit(0);
  }
  int st = 0;
  ::waitpid(pid, &st, 0);
  Exit e;
  e.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  e.err = test_support::readFile(errFile);
  return e;
}

}  // namespace embhttp_test
