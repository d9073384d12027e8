// libFuzzer's entry point for one target, chosen at build time with
// -DKW_FUZZ_ENTRY=function.
#include <cstddef>
#include <cstdint>

extern "C" int KW_FUZZ_ENTRY(const uint8_t* data, size_t size);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return KW_FUZZ_ENTRY(data, size); }
