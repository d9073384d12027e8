/*
 * Runs a command inside a tmux pane through the kw-tmux.sh script in KW_BIN_DIR, so a test can
 * type keys and read what the screen shows. Every operation goes through the static tmux helper,
 * which passes the script a subcommand and this pane's unique name. The constructor starts the
 * pane and the destructor stops it; just before stopping, it saves the screen into a temporary
 * file and prints it to standard error if the running test has failed. Reading is by polling: wait
 * leaves the waiting to the script, and waitCount re-reads the whole screen every 100 ms until the
 * count is reached or the deadline passes.
 */
#pragma once
// A command in a tmux pane of its own (tests/textui/kw-tmux.sh), stopped with
// the object; a failed test prints the pane's screen.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/TestSupport.h"

namespace textui_test {

// Wraps the text in single quotes for the shell and turns each embedded quote into '\'' (close,
// escaped quote, reopen), so it's becomes 'it'\''s'.
inline std::string quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// The search restarts one character past each match's start, so overlapping matches count: "aa" in
// "aaa" gives 2.
inline size_t count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
  return n;
}

class Pane {
 public:
  explicit Pane(const std::string& command, const std::string& prefix = "kwdlg") {
    static int serial = 0;
    // The process id and a per-process serial keep names apart across parallel test processes and
    // across panes within one process, e.g. kwdlg4242x1 and then kwdlg4242x2.
    name_ = prefix + std::to_string(::getpid()) + "x" + std::to_string(++serial);
    const test_support::ToolRun r = tmux("start " + name_ + " -- env LC_ALL=C LANG=C " + command);
    EXPECT_EQ(r.status, 0) << r.out;
  }
  ~Pane() {
    const test_support::TempDir dir;
    tmux("screen " + name_ + " " + dir.file("screen"));  // kept in the log of a failure
    if (::testing::Test::HasFailure()) std::cerr << "screen of " << name_ << ":\n" << dir.read(dir.file("screen"));
    tmux("stop " + name_);
  }
  void wait(const std::string& text) {
    const test_support::ToolRun r = tmux("wait " + name_ + " " + quote(text));
    ASSERT_EQ(r.status, 0) << r.out;
  }
  // Waits until the screen's history holds the text `times` times; false
  // after the seconds.
  bool waitCount(const std::string& text, size_t times, int seconds = 30) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (count(screen(), text) < times) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
  }
  void keys(const std::string& keys) { tmux("keys " + name_ + " " + keys); }
  int status() {
    const test_support::ToolRun r = tmux("status " + name_);
    // Gives -1 when the script fails; otherwise its output must parse as an integer, or std::stoi
    // throws.
    return r.status == 0 ? std::stoi(r.out) : -1;
  }
  std::string screen() {
    const test_support::TempDir dir;
    tmux("screen " + name_ + " " + dir.file("screen"));
    return dir.read(dir.file("screen"));
  }
  // Keeps the screen's history in the file.
  void keep(const std::string& path) { tmux("screen " + name_ + " " + path); }
  std::vector<std::string> lines() {
    std::vector<std::string> out;
    std::istringstream in(screen());
    std::string line;
    while (std::getline(in, line)) out.push_back(line);
    return out;
  }

 private:
  static test_support::ToolRun tmux(const std::string& args) {
    return test_support::runShell(std::string(KW_BIN_DIR) + "/kw-tmux.sh " + args, true);
  }
  std::string name_;
};

}  // namespace textui_test
