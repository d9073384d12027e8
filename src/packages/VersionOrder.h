#pragma once
// Ordering by version without relying on a strict weak order.
//
// Neither the rpm order (1. against 1_ is "less" both ways) nor the Debian one
// (an unparsable version is "less" than anything, both ways) is a strict weak
// order, so std::sort, std::max_element's callers that assume transitivity,
// std::set and std::map must not be built on them.  The helpers here touch
// only elements inside the range and end after a fixed number of comparisons
// whatever the comparison answers; for well-behaved versions they give the
// usual results.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

#include "packages/Version.h"

namespace version_order {

// A version given by reference or by (smart) pointer.
inline const Version& deref(const Version& v) { return v; }
template <class P>
auto deref(const P& p) -> decltype(*p, static_cast<const Version&>(*p)) {
  return static_cast<const Version&>(*p);
}

// The newest element of [first, last) by the version that versionOf gives
// (a const Version& or a const Version*): a single scan that keeps the
// earliest of equally new elements.  last when the range is empty.
template <class It, class VersionOf>
It newest(It first, It last, VersionOf versionOf) {
  It best = first;
  if (first == last) return last;
  for (It it = std::next(first); it != last; ++it) {
    if (deref(versionOf(*it)).compare(&deref(versionOf(*best))) > 0) best = it;
  }
  return best;
}

template <class It>
It newest(It first, It last) {
  return newest(first, last, [](const auto& v) -> const auto& { return v; });
}

// Stable bottom-up merge sort, oldest first.  An element moves before an
// earlier one only when it compares as strictly older; pairs that the order
// cannot rank keep some relative order, and the sort always terminates.
template <class T, class VersionOf>
void stableSortByVersion(std::vector<T>& items, VersionOf versionOf) {
  const size_t n = items.size();
  if (n < 2) return;
  std::vector<T> buffer;
  buffer.reserve(n);
  for (size_t width = 1; width < n; width *= 2) {
    buffer.clear();
    for (size_t lo = 0; lo < n; lo += 2 * width) {
      const size_t mid = std::min(lo + width, n);
      const size_t hi = std::min(lo + 2 * width, n);
      size_t i = lo;
      size_t j = mid;
      while (i < mid && j < hi) {
        const bool rightOlder = deref(versionOf(items[j])).compare(&deref(versionOf(items[i]))) < 0;
        buffer.push_back(std::move(rightOlder ? items[j++] : items[i++]));
      }
      while (i < mid) buffer.push_back(std::move(items[i++]));
      while (j < hi) buffer.push_back(std::move(items[j++]));
    }
    items.swap(buffer);
  }
}

template <class T>
void stableSortByVersion(std::vector<T>& items) {
  stableSortByVersion(items, [](const auto& v) -> const auto& { return v; });
}

}  // namespace version_order
