#pragma once
// A multimap of package pairs (key -> value) held as one flat array: the
// repository's relation caches (requirers, obsoletes, conflicts).  Entries
// are appended; the first lookup after an append sorts the array by the
// key's creation number, keeping the entries of one key in the order they
// were added, so it iterates exactly as a std::multimap ordered by
// PackageSeqLess would.  Sixteen bytes an entry instead of a tree node each.
//
// The entries of one key are added together (one package's relations at a
// time), which lets appendOnce look for a duplicate among the last entries only.

#include <algorithm>
#include <utility>
#include <vector>

#include "packages/Package.h"

class RelationTable {
 public:
  using value_type = std::pair<Package*, Package*>;
  using const_iterator = std::vector<value_type>::const_iterator;

  void emplace(Package* key, Package* value) { entries.emplace_back(key, value); }

  // Appends the pair unless the run of the key's entries at the end holds it;
  // true when appended.
  bool appendOnce(Package* key, Package* value) {
    for (auto it = entries.rbegin(); it != entries.rend() && it->first == key; ++it)
      if (it->second == value) return false;
    emplace(key, value);
    return true;
  }

  // Whether the run of the key's entries at the end holds the pair.
  bool endsWith(const Package* key, const Package* value) const {
    for (auto it = entries.rbegin(); it != entries.rend() && it->first == key; ++it)
      if (it->second == value) return true;
    return false;
  }

  void clear() {
    entries.clear();
    sorted = 0;
  }

  size_t size() const { return entries.size(); }

  std::pair<const_iterator, const_iterator> equal_range(const Package* key) const {
    sort();
    const uint64_t seq = key->getSeq();
    const auto lower = std::lower_bound(entries.begin(), entries.end(), seq,
                                        [](const value_type& e, uint64_t s) { return e.first->getSeq() < s; });
    auto upper = lower;
    while (upper != entries.end() && upper->first == key) ++upper;
    return {lower, upper};
  }

 private:
  // Sorting changes the order of the array, never its content: a lookup on a
  // table shared by repository copies sorts it for all of them.
  void sort() const {
    if (sorted == entries.size()) return;
    auto& all = const_cast<std::vector<value_type>&>(entries);
    auto bySeq = [](const value_type& a, const value_type& b) { return a.first->getSeq() < b.first->getSeq(); };
    const auto middle = all.begin() + static_cast<std::ptrdiff_t>(sorted);
    std::stable_sort(middle, all.end(), bySeq);
    std::inplace_merge(all.begin(), middle, all.end(), bySeq);
    sorted = entries.size();
  }

  std::vector<value_type> entries;
  mutable size_t sorted = 0;
};
