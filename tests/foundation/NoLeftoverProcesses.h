#pragma once
// Test fixture for code that starts processes: the test process becomes the
// reaper of orphaned descendants, so a process that a test leaves behind
// (even a grandchild) stays visible as a child, and each test must end with
// no child process still running.

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

class NoLeftoverProcesses : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { prctl(PR_SET_CHILD_SUBREAPER, 1); }

  void TearDown() override {
    // Orphans that are already ending get a moment to be collected.
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    for (;;) {
      int status;
      pid_t p = waitpid(-1, &status, WNOHANG);
      if (p > 0) continue;
      if (p < 0 && errno == ECHILD) return;
      if (std::chrono::steady_clock::now() > until) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ADD_FAILURE() << "the test left a process running";
    killChildren();
  }

  // Ends the test's own leftover children, found by their parent id.
  static void killChildren() {
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
      std::ifstream stat(entry.path() / "stat");
      std::string line;
      if (!std::getline(stat, line)) continue;
      size_t close = line.rfind(')');
      if (close == std::string::npos) continue;
      std::istringstream rest(line.substr(close + 2));
      char state;
      pid_t parent = 0;
      rest >> state >> parent;
      if (parent == getpid()) kill(std::stoi(entry.path().filename().string()), SIGKILL);
    }
    while (waitpid(-1, nullptr, 0) > 0 || errno == EINTR) {
    }
  }

  // Waits for every remaining descendant (a detached command) to end.
  static void waitForDescendants() {
    while (waitpid(-1, nullptr, 0) > 0 || errno == EINTR) {
    }
  }
};
