#pragma once
// Values grouped by key in one flat array, the keys found by open addressing
// over a flat table: the repository's lookup caches by name and by provided
// capability.  A group holds its values in the order they were handed to
// build; a lookup gives the group as an iterator range of the array.
//
// Traits supplies: Key keyOf(const Value&), uint64_t hash(Key) and
// bool same(Key, Key).  A table slot is eight bytes (where the group begins,
// how long it is and eight bits of the key's hash); the key of a group is
// that of its first value, so the table holds no keys of its own.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

template <class Value, class Traits>
class GroupedIndex {
 public:
  using list_t = std::vector<Value>;
  using iterator = typename list_t::iterator;
  using const_iterator = typename list_t::const_iterator;

  // Builds the index from the values that forEach(f) hands to f, in order;
  // forEach is called twice and must hand the same values both times.  total is their number
  // (an upper bound of the number of keys).
  template <class ForEach>
  void build(size_t total, const ForEach& forEach) {
    size_t capacity = 16;
    while (capacity < total + total / 2) capacity *= 2;  // at most two thirds used
    slots.assign(capacity, Slot());
    values.clear();
    // The key of each group, while the array is not filled yet; and the
    // slot of each value, so that placing them needs no second lookup.
    using Key = decltype(Traits::keyOf(std::declval<const Value&>()));
    std::vector<Key> firsts(capacity);
    std::vector<uint32_t> handed;
    handed.reserve(total);
    forEach([&](const Value& v) {
      const auto key = Traits::keyOf(v);
      const uint32_t tag = tagOf(key);
      const size_t at = probe(tag, key, [&](const Slot& slot) { return firsts[&slot - slots.data()]; });
      Slot& s = slots[at];
      if (!s.count) {
        s.tag = tag & 0xFF;
        firsts[at] = key;
      }
      if (s.count == kMaxCount) throw std::length_error("GroupedIndex: group too large");
      ++s.count;
      handed.push_back(static_cast<uint32_t>(at));
    });
    std::vector<Key>().swap(firsts);
    values.resize(handed.size());
    uint32_t running = 0;
    for (Slot& s : slots) {
      if (!s.count) continue;
      s.begin = running;
      running += s.count;
      s.count = 0;  // counts again while the values are placed
    }
    size_t next = 0;
    forEach([&](const Value& v) {
      Slot& s = slots[handed[next++]];
      values[s.begin + s.count++] = v;
    });
    std::vector<uint32_t>().swap(handed);
    // Sized for every value having a key of its own; when keys repeat (many
    // packages provide one capability), a smaller table holds the groups.
    size_t groups = 0;
    for (const Slot& s : slots) groups += s.count != 0;
    size_t fitting = 16;
    while (fitting < groups + groups / 3 + 1) fitting *= 2;  // at most three quarters used
    if (fitting < slots.size()) {
      std::vector<Slot> smaller(fitting);
      const size_t mask = fitting - 1;
      for (const Slot& s : slots) {
        if (!s.count) continue;
        size_t i = tagOf(Traits::keyOf(values[s.begin])) & mask;
        while (smaller[i].count) i = (i + 1) & mask;
        smaller[i] = s;
      }
      slots.swap(smaller);
    }
  }

  void clear() {
    slots.clear();
    values.clear();
  }

  template <class Key>
  std::pair<iterator, iterator> find(const Key& key) {
    const auto range = static_cast<const GroupedIndex&>(*this).find(key);
    return {values.begin() + (range.first - values.cbegin()), values.begin() + (range.second - values.cbegin())};
  }

  template <class Key>
  std::pair<const_iterator, const_iterator> find(const Key& key) const {
    if (slots.empty()) return {values.end(), values.end()};
    const Slot* s = &slots[probe(tagOf(key), key, [&](const Slot& slot) { return Traits::keyOf(values[slot.begin]); })];
    if (!s->count) return {values.end(), values.end()};
    return {values.begin() + s->begin, values.begin() + s->begin + s->count};
  }

  const list_t& all() const { return values; }

 private:
  static constexpr uint32_t kMaxCount = (uint32_t(1) << 24) - 1;
  struct Slot {
    uint32_t begin = 0;
    uint32_t count : 24;  // 0: a free slot
    uint32_t tag : 8;     // the low bits of the key's hash tag
    Slot() : count(0), tag(0) {}
  };
  static_assert(sizeof(Slot) == 8, "a slot is two words of 32 bits");

  template <class Key>
  static uint32_t tagOf(const Key& key) {
    return static_cast<uint32_t>((Traits::hash(key) * 0x9E3779B97F4A7C15ull) >> 32);
  }

  // The place of the key's slot, or of the free slot where it would go.
  template <class Key, class KeyOfSlot>
  size_t probe(uint32_t tag, const Key& key, const KeyOfSlot& keyOfSlot) const {
    const size_t mask = slots.size() - 1;
    for (size_t i = tag & mask;; i = (i + 1) & mask) {
      const Slot& s = slots[i];
      if (!s.count || (s.tag == (tag & 0xFF) && Traits::same(keyOfSlot(s), key))) return i;
    }
  }

  std::vector<Slot> slots;
  list_t values;
};
