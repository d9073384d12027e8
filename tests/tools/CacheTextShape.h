#pragma once
// Checks that a text has the shape of package cache text: tagged lines of at
// most 1022 characters, single tags before list tags, each record closed by
// "X:".  Gives the number of records, or a description of the first fault.

#include <sstream>
#include <string>

namespace test_support {

struct CacheShape {
  size_t records = 0;
  std::string fault;  // empty when the text is well formed
};

inline CacheShape checkCacheShape(const std::string& text) {
  static const std::string singles = "ABEFLMNSVfs", lists = "RPCOm5";
  CacheShape r;
  std::istringstream in(text);
  std::string line, seen;
  bool inLists = false, hasVersion = false;
  size_t n = 0;
  auto fail = [&](const std::string& why) {
    r.fault = "line " + std::to_string(n) + ": " + why + ": " + line.substr(0, 200);
  };
  while (std::getline(in, line)) {
    ++n;
    if (line.empty() && seen.empty() && !inLists) continue;
    if (line.size() > 1022) return fail("longer than 1022 characters"), r;
    if (line.size() < 2 || line[1] != ':') return fail("not a tagged line"), r;
    char tag = line[0];
    if (tag == 'X') {
      if (!hasVersion) return fail("record without a version"), r;
      ++r.records;
      seen.clear();
      inLists = hasVersion = false;
    } else if (singles.find(tag) != std::string::npos) {
      if (inLists) return fail("single tag after a list tag"), r;
      if (seen.find(tag) != std::string::npos) return fail("single tag twice"), r;
      seen += tag;
      if (tag == 'V') hasVersion = line.size() > 2;
    } else if (lists.find(tag) != std::string::npos) {
      if (line.size() == 2 && tag != '5' && tag != 'm') return fail("empty list entry"), r;
      inLists = true;
    } else {
      return fail("unknown tag"), r;
    }
  }
  if (!seen.empty() || inLists) {
    line.clear();
    fail("text ends inside a record");
  }
  return r;
}

}  // namespace test_support
