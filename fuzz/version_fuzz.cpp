// Fuzz target: Version and DebVersion parse and compare, and the classic rpm
// segment order against librpm's rpmvercmp where the two rules agree (no '~'
// or '^', no separator at the end of either text).

#include <rpm/rpmver.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "foundation/error.h"
#include "packages/DebVersion.h"
#include "packages/Version.h"

namespace {

int sign(int v) { return (v > 0) - (v < 0); }

bool classicDomain(const std::string& s) {
  if (s.find_first_of("~^") != std::string::npos) return false;
  return s.empty() || std::isalnum(static_cast<unsigned char>(s.back()));
}

}  // namespace

extern "C" int kw_fuzz_version(const uint8_t* data, size_t size) {
  const std::vector<std::string> texts = fuzzinput::fields(data, size, 2);
  const std::string& a = texts[0];
  const std::string& b = texts[1];

  // The segment order itself.
  const Version plain("0");
  const int classic = sign(plain.compareStrings(a.c_str(), b.c_str()));
  if (classicDomain(a) && classicDomain(b) && classic != sign(rpmvercmp(a.c_str(), b.c_str()))) std::abort();
  if (plain.compareStrings(a.c_str(), a.c_str()) != 0) std::abort();

  // Whole versions: parse errors are `error`s; a comparison never fails.
  try {
    Version x(a), y(b);
    x.compare(&y);
    x.toString();
  } catch (const error&) {
  }
  try {
    DebVersion x(a), y(b);
    const int xy = x.compare(&y);
    if (x.isComparable() && y.isComparable()) {
      // The Debian order is total on versions it can read.
      if (sign(xy) != -sign(y.compare(&x)) || x.compare(&x) != 0) std::abort();
    }
  } catch (const error&) {
  }
  return 0;
}
