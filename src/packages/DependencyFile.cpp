/*
 * Stores file dependencies and their MD5 digests in fixed-size slots from pools that never free.
 * Paths are kept as pooled directory and base-name pointers, so keys compare and hash by pointer.
 * A file's mode decides what its single content pointer means: a pooled digest for a regular file,
 * pooled link text otherwise. The conflict test reads content through getMd5, getLinkTarget and
 * sameContent. Resolution matches either the same pooled path or a named provide whose name spells
 * the path.
 */
#include "packages/DependencyFile.h"

#include <rpm/rpmfi.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "foundation/StringPool.h"
#include "packages/DependencyLogical.h"
#include "foundation/error.h"

namespace {

constexpr size_t kPoolBlock = 16384;

// Hands out fixed-size slots in sequence from blocks of kPoolBlock slots and
// never gives storage back; the blocks stay listed so that they are
// reachable until the process ends.  No lock: one thread at a time.
class SlotPool {
 public:
  explicit SlotPool(size_t slotSize) : slotSize(slotSize) {}
  void* take() {
    // Slots are handed out in address order; a new zeroed block starts when the current block is
    // full or there is none yet. Example: with slotSize 40, the third slot of a block is at offset
    // 80.
    if (used == kPoolBlock || blocks.empty()) {
      void* block = std::calloc(kPoolBlock, slotSize);
      if (!block) throw std::bad_alloc();
      blocks.push_back(block);
      used = 0;
    }
    return static_cast<char*>(blocks.back()) + slotSize * used++;
  }

 private:
  size_t slotSize;
  size_t used = 0;
  std::vector<void*> blocks;
};

SlotPool& filePool() {
  static SlotPool* pool = new SlotPool(sizeof(DependencyFile));
  return *pool;
}

SlotPool& md5Pool() {
  static SlotPool* pool = new SlotPool(sizeof(DependencyFile::md5rep_t));
  return *pool;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

DependencyFile::md5rep_t DependencyFile::md5rep_t::parse(const std::string& text) {
  md5rep_t r{};
  if (text.empty()) return r;
  if (text.size() != 32 && text.size() != 64) {
    throw error(error::CLASS_INTERNAL, 1, 1, 3) << "MD5 string size is not 32- " << text.size() << " " << text;
  }
  for (size_t i = 0; i < 32; ++i) {
    const int v = hexValue(text[i]);
    if (v < 0) {
      throw error(error::CLASS_INTERNAL, 1, 1, 3) << "MD5 string contains non-hex symbol: " << text[i] << " ("
                              << static_cast<int>(static_cast<unsigned char>(text[i])) << ")";
    }
    // Even positions set the high nibble and odd positions add the low one, so "a5" gives 0xa0,
    // then 0xa5. Only the first 32 digits are read and checked.
    r.bytes[i / 2] = static_cast<unsigned char>(i % 2 ? (r.bytes[i / 2] | v) : (v << 4));
  }
  return r;
}

DependencyFile::md5rep_t* DependencyFile::md5rep_t::pooled(const std::string& text) {
  const md5rep_t value = parse(text);  // parse first: a bad text takes no slot
  auto* slot = static_cast<md5rep_t*>(md5Pool().take());
  *slot = value;
  return slot;
}

std::string DependencyFile::md5rep_t::hex() const {
  static const char digits[] = "0123456789abcdef";
  std::string out(32, '0');
  for (size_t i = 0; i < 16; ++i) {
    out[2 * i] = digits[bytes[i] >> 4];
    out[2 * i + 1] = digits[bytes[i] & 15];
  }
  return out;
}

bool DependencyFile::md5rep_t::operator==(const md5rep_t& o) const {
  return std::memcmp(bytes, o.bytes, sizeof bytes) == 0;
}

bool DependencyFile::md5rep_t::isZero() const { return *this == md5rep_t{}; }

void* DependencyFile::operator new(size_t size) {
  // Pool slots are exactly sizeof(DependencyFile), so any other size, such as that of a derived
  // class, raises an internal error.
  if (size != sizeof(DependencyFile)) throw KW_INTERNAL_ERROR("DependencyFile.cpp");
  return filePool().take();
}

// The destructor still runs; only the slot is kept.
void DependencyFile::operator delete(void*) noexcept {
  // Pool storage is never given back.
}

DependencyFile::DependencyFile(const std::string& path, int mode, const std::string& md5OrLink, Package* owner)
    : Dependency(owner),
      directory(StringPool::intern("")),
      baseName(directory),
      mode(mode),
      content(isRegularFile() ? nullptr : directory) {
  setPath(path);
  setMd5OrLink(md5OrLink);
}

DependencyFile::DependencyFile(const PooledPath& path, int mode, Package* owner)
    : Dependency(owner),
      directory(path.directory),
      baseName(path.baseName),
      mode(mode),
      content(isRegularFile() ? nullptr : StringPool::intern("")) {}

DependencyFile::~DependencyFile() = default;

DependencyFile::PooledPath DependencyFile::pooledPath(const std::string& path) {
  const size_t slash = path.rfind('/');
  // Example: "/usr/bin/ls" gives "/usr/bin/" and "ls"; "ls" gives "" and "ls".
  if (slash == std::string::npos) return {StringPool::intern(""), StringPool::intern(path.c_str(), path.size())};
  return {StringPool::intern(path.c_str(), slash + 1),
          StringPool::intern(path.c_str() + slash + 1, path.size() - slash - 1)};
}

uint64_t DependencyFile::hashOf(const PooledPath& key) {
  const uint64_t b = reinterpret_cast<uintptr_t>(key.baseName);
  const uint64_t d = reinterpret_cast<uintptr_t>(key.directory);
  // Mixes shifted copies of both pointer values. This works as a key hash because equal paths
  // share pooled pointers.
  return ((b << 19) | (b >> 13)) * 3 + ((d << 21) | (d >> 11)) * 5;
}

bool DependencyFile::sameContent(const DependencyFile& a, const DependencyFile& b) {
  // As getMd5OrLink() of both compared, without making the texts.
  const char* aLink = a.getLinkTarget();
  const char* bLink = b.getLinkTarget();
  // Equal pointers skip strcmp.
  if (aLink != bLink && std::strcmp(aLink, bLink) != 0) return false;
  const md5rep_t* aMd5 = a.getMd5();
  const md5rep_t* bMd5 = b.getMd5();
  if (aMd5 && bMd5) return *aMd5 == *bMd5;
  if (!aMd5 && !bMd5) return true;
  // With only one digest, the text forms are compared: 32 hex digits against the other's link
  // target.
  return a.getMd5OrLink() == b.getMd5OrLink();
}

void DependencyFile::setPath(const std::string& path) {
  const PooledPath key = pooledPath(path);
  directory = key.directory;
  baseName = key.baseName;
}

void DependencyFile::setMd5OrLink(const std::string& text) {
  // An empty text leaves content as the constructor set it: null for a regular file, "" otherwise.
  if (text.empty()) return;
  if (isRegularFile()) {
    content = md5rep_t::pooled(text);
  } else {
    content = StringPool::intern(text.c_str(), text.size());
  }
}

bool DependencyFile::isRegularFile() const { return rpmfiWhatis(static_cast<rpm_mode_t>(mode)) == REG; }

bool DependencyFile::isDirectory() const { return rpmfiWhatis(static_cast<rpm_mode_t>(mode)) == XDIR; }

const char* DependencyFile::getLinkTarget() const {
  // Pooled once, so every regular file returns the same pointer and sameContent can compare by
  // pointer.
  static const char* const none = StringPool::intern("");
  return isRegularFile() ? none : static_cast<const char*>(content);
}

std::string DependencyFile::getMd5OrLink() const {
  const md5rep_t* md5 = getMd5();
  return md5 ? md5->hex() : std::string(getLinkTarget());
}

// The directory keeps its trailing '/', so plain concatenation gives the path.
std::string DependencyFile::getName() const { return std::string(directory) + baseName; }

uint64_t DependencyFile::hash() const { return hashOf({directory, baseName}); }

bool DependencyFile::sameKey(const Dependency* other) const {
  // A dependency is a file one or a named one.
  if (!other || other->isLogical()) return false;
  auto* o = static_cast<const DependencyFile*>(other);
  return o->directory == directory && o->baseName == baseName;
}

bool DependencyFile::isResolvedBy(const Dependency* provide) const {
  if (sameKey(provide)) return true;
  const auto* named = DependencyLogical::asLogical(provide);
  if (!named) return false;
  const char* text = named->getPooledName();
  const size_t length = std::strlen(directory);
  // Matches the provide's name against the directory, then the base name, without building the
  // path: "/usr/bin/ls" matches "/usr/bin/" and "ls".
  return std::strncmp(text, directory, length) == 0 && std::strcmp(text + length, baseName) == 0;
}

std::shared_ptr<Dependency> DependencyFile::clone() const {
  // The copy keeps only the path and owner: its mode is 0, and it has no digest, link or
  // resolvers.
  auto* copy = new DependencyFile(std::string(), 0, std::string(), owner);
  copy->directory = directory;
  copy->baseName = baseName;
  return std::shared_ptr<Dependency>(copy);
}

std::ostream& DependencyFile::print(std::ostream& out) const { return out << directory << baseName; }
