// Replays the seeds and every kept finding of the fuzz targets in fuzz/
// (tests/data/fuzz/<target>/ and its regress/ folder) through the targets'
// entry points, so that a fault once found stays a regression test.  A
// target reports a fault by aborting, which fails this program.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "support/FuzzReplay.h"

extern "C" int kw_fuzz_cache(const uint8_t* data, size_t size);
extern "C" int kw_fuzz_version(const uint8_t* data, size_t size);
extern "C" int kw_fuzz_dependency(const uint8_t* data, size_t size);
extern "C" int kw_fuzz_xml(const uint8_t* data, size_t size);
extern "C" int kw_fuzz_text(const uint8_t* data, size_t size);
extern "C" int kw_fuzz_param(const uint8_t* data, size_t size);
extern "C" int kw_fuzz_catalogue(const uint8_t* data, size_t size);

namespace {

using Target = test_support::FuzzTarget;

const Target targets[] = {
    {"cache_fuzz", kw_fuzz_cache},       {"version_fuzz", kw_fuzz_version}, {"dependency_fuzz", kw_fuzz_dependency},
    {"xml_fuzz", kw_fuzz_xml},           {"text_fuzz", kw_fuzz_text},       {"param_fuzz", kw_fuzz_param},
    {"catalogue_fuzz", kw_fuzz_catalogue},
};

class FuzzReplay : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzReplay, SeedsAndRegressions) { test_support::replayFuzzInputs(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(targets),
                         [](const ::testing::TestParamInfo<Target>& info) {
                           std::string name = info.param.name;
                           return name.substr(0, name.find('_'));
                         });

}  // namespace
