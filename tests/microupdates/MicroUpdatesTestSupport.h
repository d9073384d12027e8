#pragma once
// Shared by the micro-update tests: they run in a private mount namespace with
// tmpfs on /root (the record's home) and /var (the summary goes to
// /var/vellacore, which the host need not have), and start every test from an
// empty record.

#include <dirent.h>
#include <sys/stat.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/LogCapture.h"
#include "microupdates/MUInstalledDB.h"
#include "support/IsolatedMain.h"
#include "support/TestSupport.h"

namespace mu_test {

inline test_support::Isolation isolation() {
  return test_support::Isolation::only({"--mount"})
      .withTmpfs("/root", "mode=0700")
      .withTmpfs("/var", "mode=0755");
}

inline void clearDirectory(const std::string& dir) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) std::filesystem::remove_all(entry.path(), ec);
}

// Names in a directory that start with the prefix.
inline std::vector<std::string> namesStartingWith(const std::string& dir, const std::string& prefix) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    const std::string n = entry.path().filename().string();
    if (n.compare(0, prefix.size(), prefix) == 0) names.push_back(n);
  }
  return names;
}

const char* const kDbPath = "/root/.kitwright/microupdates.xml";
const char* const kSummaryPath = "/var/vellacore/installed-patches";

// Every test starts with no record file, no summary and no loaded record.
class Isolated : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test_support::inPrivateNamespace()) GTEST_SKIP() << "needs root for a private mount namespace";
    clearDirectory("/root");
    clearDirectory("/var/vellacore");
    std::filesystem::create_directories("/var/vellacore");
    MUInstalledDB::discard();
  }
  void TearDown() override { MUInstalledDB::discard(); }
};

// The MD5 digest of a file by md5sum.
inline std::string md5sumOf(const std::string& path) {
  const test_support::ToolRun r = test_support::runTool("md5sum '" + path + "'");
  return r.out.substr(0, 32);
}

inline mode_t modeOf(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

}  // namespace mu_test
