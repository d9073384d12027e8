// Replays every seed and every kept crash of the HTTP server's fuzz targets
// (tests/data/fuzz/<target>/ and its regress/ folder) through the same entry
// points that bench/fuzz.sh fuzzes, so a crash once found stays a regression test.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "support/TestSupport.h"

extern "C" int kw_fuzz_head(const uint8_t* data, size_t size);
extern "C" int kw_fuzz_request(const uint8_t* data, size_t size);
extern "C" int kw_fuzz_digest(const uint8_t* data, size_t size);
extern "C" int kw_fuzz_ssi(const uint8_t* data, size_t size);

namespace {

struct Target {
  const char* name;
  int (*entry)(const uint8_t*, size_t);
};

const Target targets[] = {
    {"head_fuzz", kw_fuzz_head},
    {"request_fuzz", kw_fuzz_request},
    {"digest_fuzz", kw_fuzz_digest},
    {"ssi_fuzz", kw_fuzz_ssi},
};

}  // namespace

TEST(FuzzReplay, SeedsAndRegressions) {
  namespace fs = std::filesystem;
  for (const Target& t : targets) {
    const fs::path dir = fs::path(KW_TEST_DATA) / "fuzz" / t.name;
    ASSERT_TRUE(fs::is_directory(dir)) << dir;
    int files = 0;
    for (const fs::path& d : {dir, dir / "regress"}) {
      if (!fs::is_directory(d)) continue;
      for (const auto& e : fs::directory_iterator(d)) {
        if (!e.is_regular_file()) continue;
        const std::string bytes = test_support::readFile(e.path().string());
        SCOPED_TRACE(e.path().string());
        t.entry(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        ++files;
      }
    }
    EXPECT_GT(files, 0) << t.name;
  }
}
