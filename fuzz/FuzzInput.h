#pragma once
// Splitting a fuzzer's input into the texts a target needs: lines, cut at the
// first NUL byte of each (C strings reach most of the code under test).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzzinput {

// The input as n texts: the first n-1 lines, and the rest (line feeds kept).
inline std::vector<std::string> fields(const uint8_t* data, size_t size, size_t n) {
  std::vector<std::string> out;
  const char* p = reinterpret_cast<const char*>(data);
  const char* end = p + size;
  while (out.size() + 1 < n) {
    const char* nl = p;
    while (nl < end && *nl != '\n') ++nl;
    out.emplace_back(p, nl);
    p = nl < end ? nl + 1 : end;
  }
  out.emplace_back(p, end);
  for (std::string& s : out) s = s.substr(0, s.find('\0'));
  return out;
}

}  // namespace fuzzinput
