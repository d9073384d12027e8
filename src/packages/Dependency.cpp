#include "packages/Dependency.h"

#include <cstring>

#include "packages/Package.h"

Dependency::Dependency(Package* owner) : owner(owner ? owner : dummyMasterPackage()) {}

Dependency::~Dependency() = default;

bool Dependency::isResolvedBy(const Package& package) const {
  for (const auto& provide : package.getProvides())
    if (isResolvedBy(provide)) return true;
  // The implicit provide is tried also when the package has provides.
  return isResolvedBy(const_cast<Package&>(package).getSelfProvide());
}

std::shared_ptr<Dependency> Dependency::getResolver(size_t index) const {
  if (index >= resolvers.size()) return nullptr;
  return resolvers[index].lock();
}

void Dependency::addResolver(const std::shared_ptr<Dependency>& provide) { resolvers.emplace_back(provide); }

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
