#pragma once
// A multimap of package pairs (key -> value): the repository's relation
// caches (requirers, obsoletes, conflicts).  The values are held grouped by
// key in one flat array with the keys (ordered by creation number) and the
// start of each key's group beside it: four bytes a value, its place in a
// list of the packages that occur as values.  It iterates
// exactly as a std::multimap ordered by PackageSeqLess would: keys by
// creation number, the values of one key in the order they were added.
//
// Pairs added one at a time wait in a list of their own until the next
// lookup merges them in.  The entries of one key are added together (one
// package's relations at a time), which lets appendOnce look for a duplicate
// among the last added entries only.  A whole table can also be set at once
// by position (startGrouped, addGrouped), without sorting anything.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "packages/Package.h"

class RelationTable {
 public:
  using value_type = std::pair<Package*, Package*>;

  // Walks the values of one key; each step gives the (key, value) pair.
  class const_iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = RelationTable::value_type;
    using difference_type = std::ptrdiff_t;
    using reference = value_type;
    struct pointer {
      value_type pair;
      const value_type* operator->() const { return &pair; }
    };

    const_iterator() = default;
    const_iterator(Package* key, const uint32_t* at, Package* const* universe) : key(key), at(at), universe(universe) {}
    value_type operator*() const { return {key, universe[*at]}; }
    pointer operator->() const { return {**this}; }
    value_type operator[](difference_type n) const { return {key, universe[at[n]]}; }
    const_iterator& operator++() { ++at; return *this; }
    const_iterator operator++(int) { const_iterator old = *this; ++at; return old; }
    const_iterator& operator--() { --at; return *this; }
    const_iterator operator--(int) { const_iterator old = *this; --at; return old; }
    const_iterator& operator+=(difference_type n) { at += n; return *this; }
    const_iterator& operator-=(difference_type n) { at -= n; return *this; }
    const_iterator operator+(difference_type n) const { return const_iterator(key, at + n, universe); }
    const_iterator operator-(difference_type n) const { return const_iterator(key, at - n, universe); }
    difference_type operator-(const const_iterator& o) const { return at - o.at; }
    bool operator==(const const_iterator& o) const { return at == o.at; }
    bool operator!=(const const_iterator& o) const { return at != o.at; }
    bool operator<(const const_iterator& o) const { return at < o.at; }

   private:
    Package* key = nullptr;
    const uint32_t* at = nullptr;
    Package* const* universe = nullptr;
  };

  void emplace(Package* key, Package* value) { pending.emplace_back(key, value); }

  // Appends the pair unless the run of the key's entries at the end of the
  // added pairs holds it; true when appended.
  bool appendOnce(Package* key, Package* value) {
    if (endsWith(key, value)) return false;
    emplace(key, value);
    return true;
  }

  // Whether the run of the key's entries at the end of the added pairs holds the pair.
  bool endsWith(const Package* key, const Package* value) const {
    for (auto it = pending.rbegin(); it != pending.rend() && it->first == key; ++it)
      if (it->second == value) return true;
    return false;
  }

  void clear() {
    keys.clear();
    keySeqs.clear();
    starts.assign(1, 0);
    values.clear();
    universe.clear();
    pending.clear();
  }

  size_t size() const { return values.size() + pending.size(); }

  std::pair<const_iterator, const_iterator> equal_range(Package* key) const {
    merge();
    const uint64_t seq = key->getSeq();
    const auto at = std::lower_bound(keySeqs.begin(), keySeqs.end(), seq);
    if (at == keySeqs.end() || *at != seq) return {const_iterator(), const_iterator()};
    const size_t k = static_cast<size_t>(at - keySeqs.begin());
    const uint32_t* base = values.data();
    return {const_iterator(key, base + starts[k], universe.data()),
            const_iterator(key, base + starts[k + 1], universe.data())};
  }

  // Sets the whole table in steps, without sorting anything: startGrouped
  // takes the packages in ascending creation order (the keys among them)
  // with the number of values of each, addGrouped then each value (by its
  // position among those packages) under the position of its key, in the
  // order the values are to be listed, and endGrouped closes.
  void startGrouped(std::vector<Package*> byCreation, const std::vector<uint32_t>& counts) {
    clear();
    size_t used = 0, total = 0;
    for (size_t k = 0; k < byCreation.size(); ++k) {
      if (counts[k]) ++used;
      total += counts[k];
    }
    keys.reserve(used);
    keySeqs.reserve(used);
    starts.reserve(used + 1);
    cursors.assign(byCreation.size(), 0);
    uint32_t running = 0;
    for (size_t k = 0; k < byCreation.size(); ++k) {
      cursors[k] = running;
      if (!counts[k]) continue;
      running += counts[k];
      keys.push_back(byCreation[k]);
      keySeqs.push_back(byCreation[k]->getSeq());
      starts.push_back(running);
    }
    values.assign(total, 0);
    universe = std::move(byCreation);
  }
  void addGrouped(uint32_t position, uint32_t valuePosition) { values[cursors[position]++] = valuePosition; }
  void endGrouped() { std::vector<uint32_t>().swap(cursors); }

  // The same from (key position, value position) pairs.
  void assignGrouped(const std::vector<Package*>& byCreation, const std::vector<Package*>& valuesByPosition,
                     const std::vector<std::pair<uint32_t, uint32_t>>& pairs) {
    std::vector<uint32_t> counts(byCreation.size(), 0);
    for (const auto& p : pairs) ++counts[p.first];
    startGrouped(byCreation, counts);
    const auto offset = static_cast<uint32_t>(universe.size());
    universe.insert(universe.end(), valuesByPosition.begin(), valuesByPosition.end());
    for (const auto& p : pairs) addGrouped(p.first, offset + p.second);
    endGrouped();
  }

 private:
  // Puts the added pairs into the grouped arrays: stably sorted by the key's
  // creation number, after the values their key already has.  Merging changes
  // the arrays, never the table's content: a lookup on a table shared by
  // repository copies merges it for all of them.
  void merge() const {
    if (pending.empty()) return;
    auto& self = const_cast<RelationTable&>(*this);
    auto bySeq = [](const value_type& a, const value_type& b) { return a.first->getSeq() < b.first->getSeq(); };
    std::stable_sort(self.pending.begin(), self.pending.end(), bySeq);
    std::vector<Package*> mergedKeys;
    std::vector<uint32_t> mergedValues;
    std::vector<uint64_t> mergedSeqs;
    std::vector<uint32_t> mergedStarts(1, 0);
    mergedKeys.reserve(keys.size() + pending.size());
    mergedValues.reserve(values.size() + pending.size());
    size_t k = 0, p = 0;
    while (k < keys.size() || p < pending.size()) {
      Package* key;
      if (p == pending.size() || (k < keys.size() && keySeqs[k] <= pending[p].first->getSeq())) {
        key = keys[k];
      } else {
        key = pending[p].first;
      }
      if (k < keys.size() && keys[k] == key) {
        mergedValues.insert(mergedValues.end(), values.begin() + starts[k], values.begin() + starts[k + 1]);
        ++k;
      }
      for (; p < pending.size() && pending[p].first == key; ++p) {
        mergedValues.push_back(static_cast<uint32_t>(self.universe.size()));
        self.universe.push_back(pending[p].second);
      }
      mergedKeys.push_back(key);
      mergedSeqs.push_back(key->getSeq());
      mergedStarts.push_back(static_cast<uint32_t>(mergedValues.size()));
    }
    mergedKeys.shrink_to_fit();
    self.keys.swap(mergedKeys);
    self.keySeqs.swap(mergedSeqs);
    self.starts.swap(mergedStarts);
    self.values.swap(mergedValues);
    self.pending.clear();
    self.pending.shrink_to_fit();
  }

  std::vector<Package*> keys;      // ascending creation number
  std::vector<uint64_t> keySeqs;   // their creation numbers, for the search
  std::vector<uint32_t> starts{0};  // keys.size() + 1 entries: where each key's values begin
  std::vector<uint32_t> values;   // places in universe
  std::vector<Package*> universe;  // the packages the values name (may repeat)
  std::vector<value_type> pending;
  std::vector<uint32_t> cursors;  // while grouped values are added
};
