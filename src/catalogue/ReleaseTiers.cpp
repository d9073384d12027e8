/*
 * Parses, tests and prints tier sets. Names are normalised the same way on input and on lookup, so
 * " Beta " and "beta" match.
 */
#include "catalogue/ReleaseTiers.h"

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/join.hpp>
#include <boost/algorithm/string/trim.hpp>

const char* const ReleaseTiers::defaultTier = "stable";

std::string ReleaseTiers::normalize(const std::string& name) {
  return boost::algorithm::to_lower_copy(boost::algorithm::trim_copy(name));
}

void ReleaseTiers::parse(const std::string& text) {
  names.clear();
  std::string::size_type start = 0;
  for (;;) {
    const std::string::size_type comma = text.find(',', start);
    // For example, "a, ,B" gives {"", "a", "b"}. The set drops duplicate names.
    names.insert(normalize(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
}

bool ReleaseTiers::contains(const std::string& name) const {
  const std::string wanted = normalize(name);
  // An empty set acts as {"stable"}, so contains(" Stable ") is true.
  if (names.empty()) return wanted == defaultTier;
  return names.count(wanted) != 0;
}

std::string ReleaseTiers::join() const {
  if (names.empty()) return defaultTier;
  // The names come out in the set's sorted order, not in the order of the parsed text.
  return boost::algorithm::join(names, ",");
}
