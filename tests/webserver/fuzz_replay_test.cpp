// Replays every seed and every kept crash of the HTTP server's fuzz targets
// (tests/data/fuzz/<target>/ and its regress/ folder) through the same entry
// points that fuzz/run.sh fuzzes, so a crash once found stays a regression test.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "support/FuzzReplay.h"

extern "C" int kw_fuzz_head(const uint8_t* data, size_t size);
extern "C" int kw_fuzz_request(const uint8_t* data, size_t size);
extern "C" int kw_fuzz_digest(const uint8_t* data, size_t size);
extern "C" int kw_fuzz_ssi(const uint8_t* data, size_t size);
extern "C" int kw_fuzz_template(const uint8_t* data, size_t size);

namespace {

const test_support::FuzzTarget targets[] = {
    {"head_fuzz", kw_fuzz_head},
    {"request_fuzz", kw_fuzz_request},
    {"digest_fuzz", kw_fuzz_digest},
    {"ssi_fuzz", kw_fuzz_ssi},
    {"template_fuzz", kw_fuzz_template},
};

}  // namespace

TEST(FuzzReplay, SeedsAndRegressions) {
  for (const test_support::FuzzTarget& t : targets) test_support::replayFuzzInputs(t);
}
