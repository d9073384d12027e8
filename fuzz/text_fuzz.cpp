// Fuzz target: the value-list splitters and Regexp (a pattern on the first
// line, matched against the rest).

#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "foundation/Regexp.h"
#include "foundation/ValueLists.h"
#include "foundation/error.h"

extern "C" int kw_fuzz_text(const uint8_t* data, size_t size) {
  const std::vector<std::string> texts = fuzzinput::fields(data, size, 2);
  for (const std::string& t : texts) {
    try {
      splitCsv(t);
    } catch (const error&) {
    }
    try {
      splitSpaceSeparated(t);
    } catch (const error&) {
    }
  }
  try {
    Regexp plain(texts[0]);
    plain.match(texts[1]);
    Regexp groups(texts[0], true);
    if (groups.matchSub(texts[1]))
      for (int i = 0; i < groups.getNumSubexpr(); ++i) groups.getMatch(i);
  } catch (const error&) {
  }
  return 0;
}
