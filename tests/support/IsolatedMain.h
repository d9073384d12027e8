#pragma once
// The main of a test program that runs in private namespaces, declared in one
// line:
//
//   KW_ISOLATED_TEST_MAIN(test_support::Isolation::full());
//   KW_ISOLATED_TEST_MAIN(test_support::Isolation::only({"--mount"}).withTmpfs("/var/spool", "size=16m"));
//
// The program re-executes itself under unshare (as root; otherwise the tests
// run outside and skip through inPrivateNamespace()), then sets up what the
// isolation asks inside: a fresh /tmp and the loopback interface, tmpfs
// mounts, and any further preparation of its own.

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/PrivateNamespace.h"

namespace test_support {

struct Isolation {
  std::vector<std::string> unshareOptions;
  bool tmpAndLoopback = false;
  std::vector<std::pair<std::string, std::string>> tmpfsMounts;  // directory, mount options
  std::function<bool()> prepare;                                 // more set-up inside; false: give up
  std::function<void()> finish;                                  // after the tests, inside

  // Mount, network, IPC and PID namespaces with a fresh /tmp and loopback up.
  static Isolation full() {
    Isolation i;
    i.unshareOptions = isolatedRunOptions();
    i.tmpAndLoopback = true;
    return i;
  }
  // Only the given namespaces (unshare options), nothing set up inside.
  static Isolation only(std::vector<std::string> options) {
    Isolation i;
    i.unshareOptions = std::move(options);
    return i;
  }
  Isolation& withTmpfs(const std::string& directory, const std::string& options = "") {
    tmpfsMounts.emplace_back(directory, options);
    return *this;
  }
  Isolation& preparedBy(std::function<bool()> f) {
    prepare = std::move(f);
    return *this;
  }
  Isolation& finishedBy(std::function<void()> f) {
    finish = std::move(f);
    return *this;
  }
};

inline int runIsolatedTests(int argc, char** argv, const Isolation& isolation) {
  reexecInPrivateNamespace(argc, argv, isolation.unshareOptions);
  ::testing::InitGoogleTest(&argc, argv);
  if (inPrivateNamespace()) {
    if (isolation.tmpAndLoopback && !privateTmpAndLoopback()) {
      std::perror("private /tmp and loopback");
      return 1;
    }
    for (const auto& m : isolation.tmpfsMounts) {
      const bool mounted = m.first == "/tmp" ? freshTmpKeepingTheCheckout(m.second.empty() ? "mode=1777" : m.second)
                                             : tmpfsKeepingTheCheckout(m.first, m.second);
      if (!mounted) {
        std::perror(m.first.c_str());
        return 1;
      }
    }
    if (isolation.prepare && !isolation.prepare()) {
      std::fprintf(stderr, "cannot prepare the private namespace\n");
      return 1;
    }
  }
  const int rc = RUN_ALL_TESTS();
  if (inPrivateNamespace() && isolation.finish) isolation.finish();
  return rc;
}

}  // namespace test_support

#define KW_ISOLATED_TEST_MAIN(isolation) \
  int main(int argc, char** argv) { return ::test_support::runIsolatedTests(argc, argv, (isolation)); }
