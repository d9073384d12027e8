/*
 * Builds products and reads a product's installed version by asking a package-version getter about
 * each key package, group by group, in order.
 */
#include "catalogue/Product.h"

#include "foundation/error.h"
#include "packages/Repository.h"

Product::Product(const std::string& id, const std::string& name, bool hiddenToInstall)
    : id(id), name(name), hiddenToInstall(hiddenToInstall) {}

Product::~Product() = default;

std::string Product::GetPkgVerDirectlyFromSystem::operator()(const std::string& packageName) const {
  // With no repository every answer is "", so detectInstalledVersion reads the product as not
  // installed.
  return repository ? repository->getPkgVersionFromSystemDirectly(packageName) : std::string();
}

std::string Product::detectInstalledVersion(const GetSystemPackage& getter) const {
  KW_CHECK(!_keypackages.empty() && !_keypackages.front().empty(), "Product.cpp");
  for (const keypackages_group_t& group : _keypackages) {
    for (const std::string& name : group) {
      std::string version = getter(name);
      // The first non-empty answer wins. For groups {{"a","b"},{"c"}}, where "a" answers "" and
      // "b" answers "2.1", the result is "2.1" and "c" is never asked.
      if (!version.empty()) return version;
    }
  }
  return "";
}
