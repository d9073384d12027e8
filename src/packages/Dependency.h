#pragma once
// One entry of a package's requires, provides, conflicts or obsoletes list:
// a named capability with an optional version relation (DependencyLogical)
// or a file path (DependencyFile).  Names and paths are pooled, so keys are
// compared and hashed by pointer.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

class Package;

class Dependency {
 public:
  // A null owner means the process-wide dummy master package.
  explicit Dependency(Package* owner);
  Dependency(const Dependency&) = delete;
  Dependency& operator=(const Dependency&) = delete;
  virtual ~Dependency();

  // The text key: the name, or directory and base name of a file.
  virtual std::string getName() const = 0;
  virtual bool isResolvedBy(const std::shared_ptr<Dependency>& provide) const { return isResolvedBy(provide.get()); }
  virtual bool isResolvedBy(const Dependency* provide) const = 0;
  virtual uint64_t hash() const = 0;
  virtual bool sameKey(const std::shared_ptr<Dependency>& other) const { return sameKey(other.get()); }
  virtual bool sameKey(const Dependency* other) const = 0;
  virtual bool isEqual(const std::shared_ptr<Dependency>& other) const = 0;
  virtual std::shared_ptr<Dependency> clone() const = 0;
  virtual std::ostream& print(std::ostream& out) const = 0;

  // A package resolves the dependency through one of its provides (in list
  // order) or, failing that, through its implicit "name = version" provide.
  bool isResolvedBy(const Package& package) const;

  // Where the resolvers of dependencies come from when they are not kept
  // with each: one source serves the dependencies of a capability, and a
  // dependency's list is made from it when asked for.  Many packages that
  // each require another version of a capability many packages provide hold
  // no list per pair; the lists asked for last are kept, up to a bound for
  // the process.
  class ResolverSource {
   public:
    virtual ~ResolverSource() = default;
    // Appends the resolvers of the dependency, in their order.
    virtual void collect(const Dependency& dependency, std::vector<std::weak_ptr<Dependency>>& into) const = 0;

    // A holder besides the dependencies (a cache of the sources made).
    void hold() { ++holders; }
    static void release(ResolverSource* source) {
      if (--source->holders == 0) delete source;
    }

   private:
    friend class Dependency;
    size_t holders = 0;
  };

  // The recorded provides that resolve this dependency (weak: a provide that
  // no longer exists gives null).
  std::shared_ptr<Dependency> getResolver(size_t index) const;
  size_t resolverCount() const {
    if (fromSource()) return sourcedCount();
    return resolvers ? resolvers->size : 0;
  }
  // Makes the resolvers those that the source gives this dependency when
  // they are asked for; the source lives while a dependency holds it.
  void resolveFrom(ResolverSource* source);
  // Whether the resolvers come from a source.
  bool fromSource() const { return (reinterpret_cast<uintptr_t>(resolvers) & 1) != 0; }
  void addResolver(const std::shared_ptr<Dependency>& provide);
  void clearResolvers();
  // Room for that many resolvers, so that adding them allocates once.
  void reserveResolvers(size_t count);
  // Makes this dependency's resolvers those of the other one, held once for
  // both: many requires of one capability share the one list of its
  // providers.  Adding or clearing on either side later leaves the other's
  // list as it was.
  void shareResolvers(Dependency& other);

  Package* getOwner() const { return owner; }
  // True for a named dependency (DependencyLogical).
  virtual bool isLogical() const { return false; }

  // rpm's own feature requires ("rpmlib(...)"), which nothing provides.
  static bool isArtificial(const char* text);
  // The owner of dependencies made without one: "dummy_masterpackage_for_dependency".
  static Package* dummyMasterPackage();

 protected:
  // The recorded resolvers: a count, a capacity and that many weak pointers
  // in one heap block.  A dependency without any (every provide) holds a
  // null pointer only.  A block shared by several dependencies has the top
  // bit of its capacity set and a count of its holders in the eight bytes
  // before it.
  struct ResolverBlock {
    static constexpr uint32_t kShared = uint32_t(1) << 31;
    uint32_t size;
    uint32_t capacity;
    uint32_t room() const { return capacity & ~kShared; }
    bool shared() const { return (capacity & kShared) != 0; }
    std::weak_ptr<Dependency>* items() { return reinterpret_cast<std::weak_ptr<Dependency>*>(this + 1); }
  };
  static_assert(sizeof(ResolverBlock) % alignof(std::weak_ptr<Dependency>) == 0, "resolver block alignment");
  void growResolvers(size_t capacity);
  // Lets go of the block (its last holder frees it) or of the source.
  void dropResolvers();
  ResolverSource* source() const {
    return reinterpret_cast<ResolverSource*>(reinterpret_cast<uintptr_t>(resolvers) & ~uintptr_t(1));
  }
  // The length of the list the source gives (made when first asked for and
  // kept a while).
  size_t sourcedCount() const;
  // A dependency whose resolvers came from a source gets a list of its own.
  void ownResolvers();

  ResolverBlock* resolvers = nullptr;
  Package* owner;
};

inline std::ostream& operator<<(std::ostream& out, const Dependency& d) { return d.print(out); }
