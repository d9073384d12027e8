#pragma once
// Shared pieces of the catalogue tests: catalogues built in code the way the
// readers build them, installed sets as package cache text in a real
// repository, and the machine's operating system fixed through the Opsys
// overrides (CentOS 7 x86_64) so that the tables run alike on any machine.

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/PackageRecords.h"
#include "catalogue/Addon.h"
#include "catalogue/Build.h"
#include "catalogue/BuildManager.h"
#include "catalogue/Product.h"
#include "catalogue/Release.h"
#include "foundation/Opsys.h"
#include "packages/Package.h"
#include "packages/Repository.h"

namespace catfix {

// Fixes the detected system before anything detects it.  Call at the start
// of every test that reads Opsys(); the first call wins for the process.
inline const Opsys& machine() {
  static const Opsys os = [] {
    Opsys::overrideName = "Linux";
    Opsys::overrideVendor = "CentOS";
    Opsys::overrideVersion = "7";
    Opsys::overrideArch = "x86_64";
    return Opsys();
  }();
  return os;
}

// "name version" pairs ("k1 1:12.0-3") as cache text records of one type.
inline void loadPackages(Repository& repository, const std::vector<std::string>& specs,
                         Package::type_t type = Package::TYPE_SYSTEM) {
  std::string text;
  for (const std::string& spec : specs) {
    std::istringstream in(spec);
    std::string name, version;
    in >> name >> version;
    text += test_support::record(name, version);
  }
  if (text.empty()) return;
  test_support::loadRecords(repository, text, type);
}

// A catalogue filled in code: products shared by their releases, builds
// appended to their releases, addons beside them.
struct Catalogue {
  BuildManager bm;
  std::map<std::string, ProductPtr> products;

  ProductPtr product(const std::string& id, const std::vector<std::vector<std::string>>& keys = {{"key"}}) {
    ProductPtr& p = products[id];
    if (!p) {
      p = std::make_shared<Product>(id, id + " name", false);
      p->_keypackages = keys;
    }
    return p;
  }
  ReleasePtr release(const std::string& productId, const std::string& id, const std::string& version,
                     const std::string& from = "0", const std::string& name = "") {
    auto r = std::make_shared<Release>(product(productId), id, name.empty() ? id : name, "", version, from);
    bm.addRelease(r);
    return r;
  }
  // A build for the given system (CentOS 7 x86_64 by default).
  BuildPtr build(const ReleasePtr& r, const std::string& config, const std::string& vendor = "CentOS",
                 const std::string& version = "7", const std::string& env = "", bool deprecated = false) {
    auto b = std::make_shared<Build>(r, "Linux", vendor, version, "x86_64", "", env, config,
                                     deprecated ? "true" : "");
    r->addBuild(b);
    return b;
  }
};

}  // namespace catfix
