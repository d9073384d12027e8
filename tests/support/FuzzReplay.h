// Replays the kept inputs of one fuzz target (tests/data/fuzz/<target>/ and its
// regress/ folder) through its entry point; a target reports a fault by
// aborting, which fails the test program.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "support/TestSupport.h"

namespace test_support {

struct FuzzTarget {
  const char* name;
  int (*entry)(const uint8_t*, size_t);
};

inline void replayFuzzInputs(const FuzzTarget& target) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(KW_TEST_DATA) / "fuzz" / target.name;
  ASSERT_TRUE(fs::is_directory(dir)) << dir;
  int files = 0;
  for (const fs::path& d : {dir, dir / "regress"}) {
    if (!fs::is_directory(d)) continue;
    for (const auto& e : fs::directory_iterator(d)) {
      if (!e.is_regular_file()) continue;
      const std::string bytes = readFile(e.path().string());
      SCOPED_TRACE(e.path().string());
      target.entry(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
      ++files;
    }
  }
  EXPECT_GT(files, 0) << target.name;
}

}  // namespace test_support
