#pragma once
// One of a package's four dependency lists: shared pointers in one array,
// read like a vector (size, indexing, iteration).  Sixteen bytes: the array,
// the count and the room.  The array is either the list's own or room that
// the package lends it in a block of its dependencies (a package read from
// cache text keeps all its dependencies and their list entries in one
// allocation); a list that outgrows lent room moves to an array of its own.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <utility>

class Dependency;

class DependencyList {
 public:
  using value_type = std::shared_ptr<Dependency>;
  using const_iterator = const value_type*;
  using iterator = const value_type*;
  using const_reference = const value_type&;
  using reference = const value_type&;
  using size_type = size_t;

  DependencyList() = default;
  DependencyList(const DependencyList& other) { copyFrom(other); }
  DependencyList(DependencyList&& other) noexcept { take(other); }
  DependencyList& operator=(const DependencyList& other) {
    if (this != &other) {
      reset();
      copyFrom(other);
    }
    return *this;
  }
  DependencyList& operator=(DependencyList&& other) noexcept {
    if (this != &other) {
      reset();
      take(other);
    }
    return *this;
  }
  ~DependencyList() { reset(); }

  size_t size() const { return count; }
  bool empty() const { return count == 0; }
  size_t capacity() const { return room & kRoomMask; }
  const value_type& operator[](size_t i) const { return items[i]; }
  const value_type& front() const { return items[0]; }
  const value_type& back() const { return items[count - 1]; }
  const_iterator begin() const { return items; }
  const_iterator end() const { return items + count; }

  void push_back(value_type value) {
    if (count == capacity()) reallocate(count ? 2 * size_t(count) : 2);
    new (items + count) value_type(std::move(value));
    ++count;
  }
  // Removes the entry at i; the others keep their order.
  void erase(size_t i) {
    if (i >= count) return;
    for (size_t k = i; k + 1 < count; ++k) items[k] = std::move(items[k + 1]);
    items[--count].~value_type();
  }
  // Removes the entries for which drop(i) is true (asked once each, in
  // order); the others keep their order.  One pass, however many go.
  template <class Drop>
  void eraseIf(const Drop& drop) {
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
      if (drop(i)) continue;
      if (kept != i) items[kept] = std::move(items[i]);
      ++kept;
    }
    for (size_t i = kept; i < count; ++i) items[i].~value_type();
    count = static_cast<decltype(count)>(kept);
  }
  void clear() {
    for (uint32_t i = 0; i < count; ++i) items[i].~value_type();
    count = 0;
  }
  void reserve(size_t n) {
    if (n > capacity()) reallocate(n);
  }
  // Gives back the room of an own array beyond the entries.
  void shrink_to_fit() {
    if (!(room & kLent) && capacity() > count) reallocate(count);
  }

  // Takes room for n entries that the caller keeps for as long as the list
  // may use it, and never frees; only for an empty list.
  void useLentRoom(void* storage, size_t n) {
    reset();
    items = static_cast<value_type*>(storage);
    room = static_cast<uint32_t>(n) | kLent;
  }

 private:
  static constexpr uint32_t kLent = 0x80000000u;
  static constexpr uint32_t kRoomMask = 0x7FFFFFFFu;

  void reset() {
    clear();
    if (!(room & kLent)) std::free(items);
    items = nullptr;
    room = 0;
  }

  void reallocate(size_t n) {
    value_type* fresh = nullptr;
    if (n) {
      fresh = static_cast<value_type*>(std::malloc(n * sizeof(value_type)));
      if (!fresh) throw std::bad_alloc();
    }
    for (uint32_t i = 0; i < count; ++i) {
      new (fresh + i) value_type(std::move(items[i]));
      items[i].~value_type();
    }
    if (!(room & kLent)) std::free(items);
    items = fresh;
    room = static_cast<uint32_t>(n);
  }

  void copyFrom(const DependencyList& other) {
    if (!other.count) return;
    reallocate(other.count);
    for (uint32_t i = 0; i < other.count; ++i) new (items + i) value_type(other.items[i]);
    count = other.count;
  }

  void take(DependencyList& other) {
    items = other.items;
    count = other.count;
    room = other.room;
    other.items = nullptr;
    other.count = 0;
    other.room = 0;
  }

  value_type* items = nullptr;
  uint32_t count = 0;
  uint32_t room = 0;  // the room, and kLent when the array is lent
};
