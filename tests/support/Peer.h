#pragma once
// Another program as the peer of a test: a process started with pipes on its
// standard input and output.  Closing its input is how a test tells it to
// finish; the destructor does that, waits, and kills it if it lingers.

#include <string>
#include <vector>

#include "support/Process.h"
#include "support/TestSupport.h"

namespace kwtest {

class Peer {
 public:
  explicit Peer(const std::vector<std::string>& argv) : process_(argv, setup()) {}
  // python3 -c script args...
  static std::vector<std::string> python(const std::string& script, const std::vector<std::string>& args = {}) {
    // The system interpreter: a user-level shim in PATH may be slow to start.
    std::vector<std::string> v = {"/usr/bin/python3", "-c", script};
    v.insert(v.end(), args.begin(), args.end());
    return v;
  }

  pid_t pid() const { return process_.pid(); }
  // One line of the peer's output without its end; "" at the end of output.
  std::string readLine() { return process_.readLine(600000); }
  // Everything the peer still writes, up to its end.
  std::string readAll() { return process_.readAll(); }
  void write(const std::string& s) { process_.write(s); }
  void closeInput() { process_.closeInput(); }
  // Waits for the end; the exit code.
  int wait() { return process_.wait(); }

 private:
  static test_support::ProcessSetup setup() {
    test_support::ProcessSetup s;
    s.pipeInput = true;
    s.graceMs = 2000;
    return s;
  }
  test_support::Process process_;
};

// Runs a shell command; its standard output, and its exit code in *code.
inline std::string commandOutput(const std::string& command, int* code = nullptr) {
  auto run = test_support::runShell(command, false);
  if (code) *code = run.status;
  return run.out;
}

}  // namespace kwtest
