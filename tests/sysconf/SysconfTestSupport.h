#pragma once
// Helpers of the configurator tests.
//
// KW_MAIN_CHILD(Name) { ... } is code run in a fresh process started with
// test_support::runChild("Name", {...}): unlike KW_TEST_CHILD it runs once
// main has started (the detected system and the settings are statics of
// other units), before any test, and then the process ends.
//
// Tests that need the real apt, dpkg and rpm run again inside a throwaway
// root (debroot.sh): `if (!apt_root::inside()) return apt_root::rerun();` at
// the top of such a test runs the same test there and takes its verdict.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/TestSupport.h"

namespace sysconf_test {

inline bool childAsked(const char* name) {
  const char* asked = std::getenv("KW_TEST_CHILD");
  return asked && std::string(asked) == name;
}

struct MainChild : ::testing::Environment {
  explicit MainChild(void (*body)()) : body(body) {}
  void SetUp() override {
    body();
    std::fflush(nullptr);
    std::_Exit(0);
  }
  void (*body)();
};

inline std::string env(const char* name, const char* fallback = "") {
  const char* v = std::getenv(name);
  return v ? v : fallback;
}

}  // namespace sysconf_test

#define KW_MAIN_CHILD(name)                                                                            \
  static void kwMainChild_##name();                                                                    \
  static const bool kwMainChildRegistered_##name =                                                     \
      ::sysconf_test::childAsked(#name) &&                                                             \
      ::testing::AddGlobalTestEnvironment(new ::sysconf_test::MainChild(&kwMainChild_##name)) != nullptr; \
  static void kwMainChild_##name()

namespace apt_root {

inline bool inside() { return std::getenv("KW_IN_APT_ROOT") != nullptr; }

// Runs the current test in a fresh throwaway root, where apt retries no
// download (the root has no network); extra binds are "SRC:DST" pairs.
inline void rerun(const std::string& binds = "") {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root for the throwaway root";
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  char self[4096];
  const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  ASSERT_GT(n, 0);
  self[n] = '\0';
  const std::string filter = std::string(info->test_suite_name()) + "." + info->name();
  const auto run = test_support::runTool(
      std::string(KW_BIN_DIR) + "/debroot.sh run " + binds +
      " -- sh -c 'echo \"Acquire::Retries \\\"0\\\";\" >/etc/apt/apt.conf.d/00kwtest && exec env KW_IN_APT_ROOT=1 " +
      self + " --gtest_filter=" + filter + "'");
  EXPECT_EQ(run.status, 0) << run.out;
  if (run.out.find("[  SKIPPED ]") != std::string::npos) GTEST_SKIP() << run.out;
}

}  // namespace apt_root
