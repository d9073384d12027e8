#pragma once
// A file path as a dependency (a require on a file, or one packaged file as a
// provide).  Mode, digest and link target serve the file-conflict test only;
// the key is the pooled directory and base name.
//
// A full installed-system list holds one of these per packaged file, so they
// come from a pool that never gives storage back: create them with new (not
// make_shared) so the pool is used.

#include <cstdint>
#include <memory>
#include <string>

#include "packages/Dependency.h"

class DependencyFile : public Dependency {
 public:
  // A 16-byte MD5 digest.
  struct md5rep_t {
    unsigned char bytes[16];
    // 0 characters: all zero; 32 or 64 hex digits: the first 32 read as 16
    // bytes; anything else raises an error (3, 1, 1, 3).
    static md5rep_t parse(const std::string& text);
    // A parsed digest from the never-freed digest pool.
    static md5rep_t* pooled(const std::string& text);
    std::string hex() const;
    bool operator==(const md5rep_t& o) const;
    bool isZero() const;
  };

  DependencyFile(const std::string& path, int mode, const std::string& md5OrLink, Package* owner);
  ~DependencyFile() override;

  static void* operator new(size_t size);
  static void operator delete(void* p) noexcept;

  void setPath(const std::string& path);
  // The pooled directory (up to and with the last '/') and base name of a
  // path: the key of a file dependency of that path.
  struct PooledPath {
    const char* directory;
    const char* baseName;
  };
  static PooledPath pooledPath(const std::string& path);
  // A file of a path pooled before, without digest or link.
  DependencyFile(const PooledPath& path, int mode, Package* owner);
  static uint64_t hashOf(const PooledPath& key);
  bool hasPath(const PooledPath& key) const { return directory == key.directory && baseName == key.baseName; }
  // Whether two files have the same content as far as the file-conflict
  // test knows it: the same digest or link text, and the same link target.
  static bool sameContent(const DependencyFile& a, const DependencyFile& b);
  // A regular file's digest, or any other file's link text; "" stores nothing.
  void setMd5OrLink(const std::string& text);
  bool isRegularFile() const;
  bool isDirectory() const;
  // The digest as 32 lower-case hex digits, else the link target.
  std::string getMd5OrLink() const;

  using Dependency::isResolvedBy;
  using Dependency::sameKey;
  std::string getName() const override;
  // A file of this path, or a plain provide named by the path (rpm's rule).
  bool isResolvedBy(const Dependency* provide) const override;
  uint64_t hash() const override;
  bool sameKey(const Dependency* other) const override;
  bool isEqual(const std::shared_ptr<Dependency>& other) const override { return sameKey(other.get()); }
  std::shared_ptr<Dependency> clone() const override;
  std::ostream& print(std::ostream& out) const override;

  const char* getDirectory() const { return directory; }
  const char* getBaseName() const { return baseName; }
  int getMode() const { return mode; }
  // A regular file's digest (null when none); null for any other file.
  const md5rep_t* getMd5() const { return isRegularFile() ? static_cast<const md5rep_t*>(content) : nullptr; }
  // Any other file's link text ("" when none); "" for a regular file.
  const char* getLinkTarget() const;

 private:
  const char* directory;
  const char* baseName;
  int mode;
  // The one a file of its kind may have: a regular file's digest (null
  // when it has none), any other file's pooled link text ("" when none).
  // A full installed-system list holds one of these objects per file.
  const void* content;
};
