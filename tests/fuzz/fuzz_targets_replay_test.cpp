// Replays the seeds and every kept finding of the fuzz targets in fuzz/
// (tests/data/fuzz/<target>/ and its regress/ folder) through the targets'
// entry points, so that a fault once found stays a regression test.  A
// target reports a fault by aborting, which fails this program.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "support/TestSupport.h"

extern "C" int kw_fuzz_cache(const uint8_t* data, size_t size);
extern "C" int kw_fuzz_version(const uint8_t* data, size_t size);
extern "C" int kw_fuzz_dependency(const uint8_t* data, size_t size);
extern "C" int kw_fuzz_xml(const uint8_t* data, size_t size);
extern "C" int kw_fuzz_text(const uint8_t* data, size_t size);
extern "C" int kw_fuzz_param(const uint8_t* data, size_t size);

namespace {

struct Target {
  const char* name;
  int (*entry)(const uint8_t*, size_t);
};

const Target targets[] = {
    {"cache_fuzz", kw_fuzz_cache},       {"version_fuzz", kw_fuzz_version}, {"dependency_fuzz", kw_fuzz_dependency},
    {"xml_fuzz", kw_fuzz_xml},           {"text_fuzz", kw_fuzz_text},       {"param_fuzz", kw_fuzz_param},
};

class FuzzReplay : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzReplay, SeedsAndRegressions) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(KW_TEST_DATA) / "fuzz" / GetParam().name;
  ASSERT_TRUE(fs::is_directory(dir)) << dir;
  int files = 0;
  for (const fs::path& d : {dir, dir / "regress"}) {
    if (!fs::is_directory(d)) continue;
    for (const auto& e : fs::directory_iterator(d)) {
      if (!e.is_regular_file()) continue;
      const std::string bytes = test_support::readFile(e.path().string());
      SCOPED_TRACE(e.path().string());
      GetParam().entry(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
      ++files;
    }
  }
  EXPECT_GT(files, 0);
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(targets),
                         [](const ::testing::TestParamInfo<Target>& info) {
                           std::string name = info.param.name;
                           return name.substr(0, name.find('_'));
                         });

}  // namespace
