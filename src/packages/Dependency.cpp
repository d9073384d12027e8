#include "packages/Dependency.h"

#include <cstring>
#include <new>

#include "packages/Package.h"

Dependency::Dependency(Package* owner) : owner(owner ? owner : dummyMasterPackage()) {}

Dependency::~Dependency() {
  clearResolvers();
  ::operator delete(resolvers);
}

bool Dependency::isResolvedBy(const Package& package) const {
  for (const auto& provide : package.getProvides())
    if (isResolvedBy(provide)) return true;
  // The implicit provide is tried also when the package has provides.
  return isResolvedBy(const_cast<Package&>(package).getSelfProvide());
}

std::shared_ptr<Dependency> Dependency::getResolver(size_t index) const {
  if (index >= resolverCount()) return nullptr;
  return resolvers->items()[index].lock();
}

void Dependency::growResolvers(size_t capacity) {
  using weak_t = std::weak_ptr<Dependency>;
  auto* block = static_cast<ResolverBlock*>(::operator new(sizeof(ResolverBlock) + capacity * sizeof(weak_t)));
  block->size = 0;
  block->capacity = static_cast<uint32_t>(capacity);
  if (resolvers) {
    weak_t* from = resolvers->items();
    for (uint32_t i = 0; i < resolvers->size; ++i) {
      new (block->items() + i) weak_t(std::move(from[i]));
      from[i].~weak_t();
    }
    block->size = resolvers->size;
    ::operator delete(resolvers);
  }
  resolvers = block;
}

void Dependency::addResolver(const std::shared_ptr<Dependency>& provide) {
  if (!resolvers || resolvers->size == resolvers->capacity) growResolvers(resolvers ? 2 * resolvers->capacity : 2);
  new (resolvers->items() + resolvers->size) std::weak_ptr<Dependency>(provide);
  ++resolvers->size;
}

void Dependency::clearResolvers() {
  if (!resolvers) return;
  using weak_t = std::weak_ptr<Dependency>;
  for (uint32_t i = 0; i < resolvers->size; ++i) resolvers->items()[i].~weak_t();
  resolvers->size = 0;
}

void Dependency::reserveResolvers(size_t count) {
  if (count > (resolvers ? resolvers->capacity : 0)) growResolvers(count);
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
