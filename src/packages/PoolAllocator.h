#pragma once
// An allocator for many small objects of one size (the dependencies of a
// package universe, with their shared-pointer control blocks): blocks are cut
// from 256 KiB chunks without a heap header each, and freed blocks are reused
// for the next allocation of the same size.  Chunks are never given back,
// like the other storage of the package store.

#include <cstddef>
#include <cstdlib>
#include <mutex>
#include <new>

template <size_t Size, size_t Align>
class PoolSlab {
 public:
  static void* take() {
    std::lock_guard<std::mutex> guard(state().mutex);
    State& s = state();
    if (s.freed) {
      Free* f = s.freed;
      s.freed = f->next;
      return f;
    }
    if (s.left < kStep) {
      s.cursor = static_cast<char*>(std::malloc(kChunk));
      if (!s.cursor) throw std::bad_alloc();
      s.left = kChunk;
    }
    void* p = s.cursor;
    s.cursor += kStep;
    s.left -= kStep;
    return p;
  }

  static void give(void* p) {
    std::lock_guard<std::mutex> guard(state().mutex);
    Free* f = static_cast<Free*>(p);
    f->next = state().freed;
    state().freed = f;
  }

 private:
  struct Free {
    Free* next;
  };
  static constexpr size_t kAlign = Align > alignof(Free) ? Align : alignof(Free);
  static constexpr size_t kStep = ((Size > sizeof(Free) ? Size : sizeof(Free)) + kAlign - 1) / kAlign * kAlign;
  static constexpr size_t kChunk = 256 * 1024;
  struct State {
    std::mutex mutex;
    char* cursor = nullptr;
    size_t left = 0;
    Free* freed = nullptr;
  };
  static State& state() {
    static State* s = new State;  // outlives every object it holds
    return *s;
  }
};

template <class T>
class PoolAllocator {
 public:
  using value_type = T;
  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) {}

  T* allocate(size_t n) {
    if (n != 1) return static_cast<T*>(::operator new(n * sizeof(T)));
    return static_cast<T*>(PoolSlab<sizeof(T), alignof(T)>::take());
  }
  void deallocate(T* p, size_t n) {
    if (n != 1) return ::operator delete(p);
    PoolSlab<sizeof(T), alignof(T)>::give(p);
  }

  template <class U>
  bool operator==(const PoolAllocator<U>&) const {
    return true;
  }
  template <class U>
  bool operator!=(const PoolAllocator<U>&) const {
    return false;
  }
};
