/*
 * Keeps a dependency's resolvers behind one tagged pointer in one of three forms: a private block
 * from size-class slabs or the heap, a block shared by several dependencies with a holder count in
 * front of it, or a ResolverSource whose lists are made on demand. The made lists sit in a
 * process-wide cache that one mutex guards and that evicts the least recently asked for. Mutators
 * first turn a sourced or shared form into a private block, so the other holders keep their lists;
 * only the last holder frees a form.
 */
#include "packages/Dependency.h"

#include <algorithm>
#include <cstring>
#include <list>
#include <mutex>
#include <new>
#include <unordered_map>

#include "packages/DependencyLogical.h"
#include "packages/Package.h"
#include "packages/PoolAllocator.h"

namespace {

using weak_t = std::weak_ptr<Dependency>;
// takeBlock and giveBlock switch over exactly this many slab sizes; the static_assert in
// growResolvers keeps the two in step.
constexpr size_t kSlabCapacities = 4;

// Blocks of up to four resolvers (most requires have one or two) come from
// slabs without a heap header each; larger ones from the heap.
template <size_t N>
using ResolverSlab = PoolSlab<8 + N * sizeof(weak_t), alignof(weak_t)>;

// A block holds the 8-byte ResolverBlock header, then the weak pointers. giveBlock must get back
// the same capacity (the block's room()), or the wrong slab takes it.
void* takeBlock(size_t capacity) {
  switch (capacity) {
    case 1: return ResolverSlab<1>::take();
    case 2: return ResolverSlab<2>::take();
    case 3: return ResolverSlab<3>::take();
    case 4: return ResolverSlab<4>::take();
    default: return ::operator new(8 + capacity * sizeof(weak_t));
  }
}

void giveBlock(void* block, size_t capacity) {
  switch (capacity) {
    case 1: return ResolverSlab<1>::give(block);
    case 2: return ResolverSlab<2>::give(block);
    case 3: return ResolverSlab<3>::give(block);
    case 4: return ResolverSlab<4>::give(block);
    default: return ::operator delete(block);
  }
}

// The resolver lists made from sources, by dependency.  The lists asked for
// last are kept; past a bound of entries for the process the least recently
// asked for go (and are made again if asked for again).
class MadeResolverLists {
 public:
  // Allocated and never destroyed, so a dependency destroyed late during process exit can still
  // call forget().
  static MadeResolverLists& instance() {
    static auto* made = new MadeResolverLists;
    return *made;
  }

  // Calls f with the dependency's list, made first if need be.
  template <class F>
  auto with(const Dependency* dependency, const Dependency::ResolverSource& source, const F& f) {
    // f runs under the lock because the list it gets may be evicted by the next call. f must copy
    // whatever it keeps and must not call back into the cache, since the mutex is not recursive.
    std::lock_guard<std::mutex> guard(mutex);
    return f(listOf(dependency, source));
  }

  void forget(const Dependency* dependency) {
    std::lock_guard<std::mutex> guard(mutex);
    const auto found = lists.find(dependency);
    if (found == lists.end()) return;
    // held counts each entry as its item count plus one, the same amount listOf added.
    held -= found->second.items.size() + 1;
    ages.erase(found->second.age);
    lists.erase(found);
    if (last == dependency) last = nullptr;
  }

 private:
  static constexpr size_t kBound = size_t(1) << 21;
  struct Entry {
    std::vector<weak_t> items;
    std::list<const Dependency*>::iterator age;
  };

  // A repeat request for the same dependency skips the hash lookup. lastEntry stays valid because
  // unordered_map nodes do not move when other entries are inserted.
  const std::vector<weak_t>& listOf(const Dependency* dependency, const Dependency::ResolverSource& source) {
    if (last == dependency) return lastEntry->items;
    auto found = lists.find(dependency);
    if (found != lists.end()) {
      ages.splice(ages.begin(), ages, found->second.age);
    } else {
      Entry entry;
      source.collect(*dependency, entry.items);
      entry.items.shrink_to_fit();
      held += entry.items.size() + 1;
      ages.push_front(dependency);
      entry.age = ages.begin();
      found = lists.emplace(dependency, std::move(entry)).first;
      // Evicts from the back of ages but never the entry just made, so the returned reference
      // stays valid. last is cleared when its entry goes, so lastEntry never dangles.
      while (held > kBound && ages.back() != dependency) {
        const auto oldest = lists.find(ages.back());
        held -= oldest->second.items.size() + 1;
        if (last == ages.back()) last = nullptr;
        lists.erase(oldest);
        ages.pop_back();
      }
    }
    last = dependency;
    lastEntry = &found->second;
    return lastEntry->items;
  }

  std::mutex mutex;
  std::unordered_map<const Dependency*, Entry> lists;
  std::list<const Dependency*> ages;  // most recently asked for first
  size_t held = 0;
  const Dependency* last = nullptr;
  Entry* lastEntry = nullptr;
};

}  // namespace

Dependency::Dependency(Package* owner) : owner(owner ? owner : dummyMasterPackage()) {}

Dependency::~Dependency() { dropResolvers(); }

namespace {

uint64_t& holdersOf(void* block) { return *(static_cast<uint64_t*>(block) - 1); }

}  // namespace

void Dependency::resolveFrom(ResolverSource* from) {
  // hold comes before dropResolvers: if from is already this dependency's source and has one
  // holder, dropping first would delete it. The low bit marks the pointer as a source.
  from->hold();
  dropResolvers();
  resolvers = reinterpret_cast<ResolverBlock*>(reinterpret_cast<uintptr_t>(from) | 1);
}

size_t Dependency::sourcedCount() const {
  return MadeResolverLists::instance().with(this, *source(), [](const std::vector<weak_t>& list) { return list.size(); });
}

void Dependency::ownResolvers() {
  std::vector<weak_t> list =
      MadeResolverLists::instance().with(this, *source(), [](const std::vector<weak_t>& made) { return made; });
  dropResolvers();
  if (list.empty()) return;
  growResolvers(list.size());
  for (auto& w : list) new (resolvers->items() + resolvers->size++) weak_t(std::move(w));
}

void Dependency::dropResolvers() {
  if (!resolvers) return;
  if (fromSource()) {
    ResolverSource* from = source();
    // resolvers is cleared before forget and release, so the dependency never points at a source
    // that release may delete.
    resolvers = nullptr;
    MadeResolverLists::instance().forget(this);
    ResolverSource::release(from);
    return;
  }
  ResolverBlock* block = resolvers;
  resolvers = nullptr;
  // Example: with two holders, the first drop brings the count to 1 and returns. The second drop
  // destroys the weak pointers and frees the whole allocation, starting at the count.
  if (block->shared() && --holdersOf(block) != 0) return;
  for (uint32_t i = 0; i < block->size; ++i) block->items()[i].~weak_t();
  if (block->shared()) {
    ::operator delete(&holdersOf(block));
  } else {
    giveBlock(block, block->room());
  }
}

void Dependency::shareResolvers(Dependency& other) {
  if (&other == this || (resolvers && resolvers == other.resolvers)) return;
  if (other.fromSource()) return resolveFrom(other.source());
  dropResolvers();
  if (!other.resolvers || other.resolvers->size == 0) return;
  if (!other.resolvers->shared()) {
    // The other's own block becomes a shared one of the exact size.
    ResolverBlock* own = other.resolvers;
    void* raw = ::operator new(8 + sizeof(ResolverBlock) + own->size * sizeof(weak_t));
    *static_cast<uint64_t*>(raw) = 1;
    auto* block = reinterpret_cast<ResolverBlock*>(static_cast<char*>(raw) + 8);
    block->size = own->size;
    block->capacity = own->size | ResolverBlock::kShared;
    for (uint32_t i = 0; i < own->size; ++i) {
      new (block->items() + i) weak_t(std::move(own->items()[i]));
      own->items()[i].~weak_t();
    }
    giveBlock(own, own->room());
    other.resolvers = block;
  }
  resolvers = other.resolvers;
  ++holdersOf(resolvers);
}

bool Dependency::isResolvedBy(const Package& package) const {
  if (const auto* logical = DependencyLogical::asLogical(this)) return logical->metByPackage(package);
  for (const auto& provide : package.getProvides())
    if (isResolvedBy(provide)) return true;
  // The implicit provide is tried also when the package has provides.
  return isResolvedBy(const_cast<Package&>(package).getSelfProvide());
}

std::shared_ptr<Dependency> Dependency::getResolver(size_t index) const {
  if (fromSource()) {
    return MadeResolverLists::instance().with(this, *source(), [&](const std::vector<weak_t>& list) {
      return index < list.size() ? list[index].lock() : nullptr;
    });
  }
  if (index >= resolverCount()) return nullptr;
  return resolvers->items()[index].lock();
}


void Dependency::growResolvers(size_t capacity) {
  static_assert(sizeof(ResolverBlock) == 8, "the slabs count 8 bytes of header");
  static_assert(kSlabCapacities == 4, "takeBlock and giveBlock know four slab sizes");
  auto* block = static_cast<ResolverBlock*>(takeBlock(capacity));
  block->size = 0;
  block->capacity = static_cast<uint32_t>(capacity);
  // Weak pointers are copied, not moved, so the other holders' list stays whole; dropResolvers
  // then gives up only this holder's share.
  if (resolvers && resolvers->shared()) {
    // A private copy: the other holders keep the shared list.
    for (uint32_t i = 0; i < resolvers->size; ++i) new (block->items() + i) weak_t(resolvers->items()[i]);
    block->size = resolvers->size;
    dropResolvers();
  } else if (resolvers) {
    weak_t* from = resolvers->items();
    for (uint32_t i = 0; i < resolvers->size; ++i) {
      new (block->items() + i) weak_t(std::move(from[i]));
      from[i].~weak_t();
    }
    block->size = resolvers->size;
    giveBlock(resolvers, resolvers->room());
  }
  resolvers = block;
}

void Dependency::addResolver(const std::shared_ptr<Dependency>& provide) {
  if (fromSource()) ownResolvers();
  // A shared list first becomes a private copy with room for one more.
  if (resolvers && resolvers->shared()) growResolvers(resolvers->size + 1);
  // A full block doubles: room 2 with size 2 becomes room 4 from a slab, and room 4 with size 4
  // becomes room 8 from the heap. No block at all starts with room 2.
  if (!resolvers || resolvers->size == resolvers->room()) growResolvers(resolvers ? 2 * resolvers->room() : 2);
  new (resolvers->items() + resolvers->size) std::weak_ptr<Dependency>(provide);
  ++resolvers->size;
}

void Dependency::clearResolvers() {
  if (!resolvers) return;
  // A private block keeps its room for later adds. A shared block or a source is only let go,
  // leaving the other holders' list as it was.
  if (fromSource() || resolvers->shared()) return dropResolvers();
  for (uint32_t i = 0; i < resolvers->size; ++i) resolvers->items()[i].~weak_t();
  resolvers->size = 0;
}

void Dependency::reserveResolvers(size_t count) {
  if (fromSource()) ownResolvers();
  if (resolvers && resolvers->shared()) return growResolvers(std::max<size_t>(count, resolvers->size));
  if (count > (resolvers ? resolvers->room() : 0)) growResolvers(count);
}

bool Dependency::isArtificial(const char* text) { return text && std::strncmp(text, "rpmlib(", 7) == 0; }

Package* Dependency::dummyMasterPackage() {
  // Lives until the process ends; dependencies of every package may point to it.
  static Package* master = [] {
    auto* p = new Package("dummy_masterpackage_for_dependency", "1.2.3");
    p->setType(Package::TYPE_DUMMY);
    return p;
  }();
  return master;
}
