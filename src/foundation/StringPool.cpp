#include "foundation/StringPool.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <string_view>
#include <unordered_set>

namespace {

constexpr size_t kBlockSize = 65536;

struct Pool {
  std::mutex mutex;  // cheap insurance: background jobs may look names up too
  char* cursor = nullptr;
  size_t left = 0;
  std::unordered_set<std::string_view> set{1 << 16};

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
  std::string_view key(text, length);
  auto it = p.set.find(key);
  if (it != p.set.end()) return it->data();
  char* copy = p.take(length + 1);
  std::memcpy(copy, text, length);
  copy[length] = '\0';
  p.set.insert(std::string_view(copy, length));
  return copy;
}

const char* StringPool::intern(const char* text) { return text ? intern(text, std::strlen(text)) : nullptr; }
