#include "foundation/StringPool.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <string_view>
#include <vector>

namespace {

constexpr size_t kBlockSize = 65536;

struct Pool {
  std::mutex mutex;  // cheap insurance: background jobs may look names up too
  char* cursor = nullptr;
  size_t left = 0;
  // Open addressing over a flat array (a package universe pools some 150,000
  // texts; one probe of this array replaces a walk over hash nodes).  A slot
  // is one word: the text's address (user space addresses fit in 48 bits)
  // above sixteen more bits of its hash, which spare most comparisons.
  using Slot = uint64_t;  // 0: free
  // Every block of texts, held where a leak checker sees it (the slots hide
  // their addresses).
  std::vector<char*> blocks;
  std::vector<Slot> slots = std::vector<Slot>(size_t(1) << 16);
  size_t used = 0;

  static const char* textOf(Slot s) { return reinterpret_cast<const char*>(static_cast<uintptr_t>(s >> 16)); }
  static uint64_t tagOf(size_t hash) { return static_cast<uint64_t>(hash >> 48) & 0xFFFF; }
  static Slot slotOf(const char* text, size_t hash) {
    return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(text)) << 16 | tagOf(hash);
  }
  // Pooled texts end at their first zero byte: read no further than that.
  static bool sameText(const char* pooled, const char* text, size_t length) {
    size_t i = 0;
    while (i < length && pooled[i] && pooled[i] == text[i]) ++i;
    return i == length && !pooled[length];
  }

  // The slot of the text, or the free slot where it belongs.
  Slot& slotFor(size_t hash, const char* text, size_t length) {
    const size_t mask = slots.size() - 1;
    const uint64_t tag = tagOf(hash);
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
      Slot& s = slots[i];
      if (!s || ((s & 0xFFFF) == tag && sameText(textOf(s), text, length))) return s;
    }
  }

  void grow() {
    std::vector<Slot> old(slots.size() * 2);
    old.swap(slots);
    for (const Slot s : old)
      if (s) {
        const char* text = textOf(s);
        const size_t hash = std::hash<std::string_view>()(std::string_view(text));
        const size_t mask = slots.size() - 1;
        size_t i = hash & mask;
        while (slots[i]) i = (i + 1) & mask;
        slots[i] = s;
      }
  }

  char* take(size_t n) {
    if (n > kBlockSize) {
      // Too long for a block: memory of its own, never freed like the blocks.
      // (The current block stays in use for the texts that follow.)
      char* own = static_cast<char*>(std::malloc(n));
      if (!own) throw std::bad_alloc();
      blocks.push_back(own);
      return own;
    }
    if (left < n) {
      char* block = static_cast<char*>(std::malloc(kBlockSize));
      if (!block) throw std::bad_alloc();
      blocks.push_back(block);
      cursor = block;  // the rest of the old block is abandoned
      left = kBlockSize;
    }
    char* p = cursor;
    size_t step = (n + 3) & ~size_t(3);
    if (step > left) step = left;
    cursor += step;
    left -= step;
    return p;
  }
};

Pool& pool() {
  static Pool* p = new Pool;  // pooled texts stay valid until the process ends
  return *p;
}

}  // namespace

const char* StringPool::intern(const char* text, size_t length) {
  if (!text) return nullptr;
  Pool& p = pool();
  std::lock_guard<std::mutex> g(p.mutex);
  const size_t hash = std::hash<std::string_view>()(std::string_view(text, length));
  Pool::Slot* slot = &p.slotFor(hash, text, length);
  if (*slot) return Pool::textOf(*slot);
  // Seven eighths full at most: the slots are small and the tags spare
  // most comparisons.
  if ((p.used + 1) * 8 > p.slots.size() * 7) {
    p.grow();
    slot = &p.slotFor(hash, text, length);
  }
  char* copy = p.take(length + 1);
  std::memcpy(copy, text, length);
  copy[length] = '\0';
  if (reinterpret_cast<uintptr_t>(copy) >> 48) throw std::bad_alloc();  // no room in a slot
  *slot = Pool::slotOf(copy, hash);
  ++p.used;
  return copy;
}

const char* StringPool::intern(const char* text) { return text ? intern(text, std::strlen(text)) : nullptr; }
