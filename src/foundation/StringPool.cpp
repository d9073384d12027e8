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
  // Open addressing over a flat array (a package universe pools some 100,000
  // texts; one probe of this array replaces a walk over hash nodes).
  struct Slot {
    const char* text = nullptr;  // null: free
    uint32_t hash = 0;           // the low half of the text's hash
    uint32_t length = 0;
  };
  std::vector<Slot> slots = std::vector<Slot>(size_t(1) << 16);
  size_t used = 0;

  // The slot of the text, or the free slot where it belongs.
  Slot& slotFor(size_t hash, const char* text, size_t length) {
    const size_t mask = slots.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
      Slot& s = slots[i];
      if (!s.text || (s.hash == static_cast<uint32_t>(hash) && s.length == length &&
                      std::memcmp(s.text, text, length) == 0))
        return s;
    }
  }

  void grow() {
    std::vector<Slot> old(slots.size() * 2);
    old.swap(slots);
    for (const Slot& s : old)
      if (s.text) {
        const size_t mask = slots.size() - 1;
        size_t i = s.hash & mask;
        while (slots[i].text) i = (i + 1) & mask;
        slots[i] = s;
      }
  }

  char* take(size_t n) {
    if (n > kBlockSize) {
      // Too long for a block: memory of its own, never freed like the blocks.
      // (The current block stays in use for the texts that follow.)
      char* own = static_cast<char*>(std::malloc(n));
      if (!own) throw std::bad_alloc();
      return own;
    }
    if (left < n) {
      char* block = static_cast<char*>(std::malloc(kBlockSize));
      if (!block) throw std::bad_alloc();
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
  if (slot->text) return slot->text;
  if ((p.used + 1) * 4 > p.slots.size() * 3) {
    p.grow();
    slot = &p.slotFor(hash, text, length);
  }
  char* copy = p.take(length + 1);
  std::memcpy(copy, text, length);
  copy[length] = '\0';
  *slot = {copy, static_cast<uint32_t>(hash), static_cast<uint32_t>(length)};
  ++p.used;
  return copy;
}

const char* StringPool::intern(const char* text) { return text ? intern(text, std::strlen(text)) : nullptr; }
