// The package lists of the selection that the installers hand to their
// resolvers: build packages, key packages and removers of the selected
// components, removers of the packages named for removal, the bootstrapper
// packages, and the disk space that the builds ask for.

#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/Build.h"
#include "common/checked_pointer.h"
#include "components/ComponentManager.h"
#include "components/KwComponent.h"
#include "components/KwRadioGroup.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/StringPool.h"
#include "foundation/error.h"
#include "packages/Dependency.h"
#include "packages/Package.h"
#include "packages/RPMPackage.h"
#include "packages/Repository.h"
#include "progress/ProductsProgress.h"

namespace {

typedef std::vector<Package*> list_t;

// Package names are pooled: compared by pointer.
bool holdsName(const list_t& list, const char* pooledName) {
  // Compares name pointers, not texts, so only an interned name can match.
  for (const Package* p : list)
    if (p->getName() == pooledName) return true;
  return false;
}

bool installedSameOrNewer(const Package* installed, const Package* package) {
  // A null installed package means nothing is installed, so the package is needed. Otherwise an
  // equal or greater installed version skips it.
  return installed &&
         (*installed->getVersion() > *package->getVersion() || *installed->getVersion() == *package->getVersion());
}

void countForProgress(const KwComponent& component, const Package& package) {
  // Progress counting is skipped when no ProductsProgress instance exists.
  if (ProductsProgress* progress = ProductsProgress::instance())
    progress->add_product_package(component.build->getRelease(), package.getName());
}

std::string printedList(const list_t& list) {
  if (list.empty()) return "(empty)";
  std::ostringstream text;
  for (const Package* p : list) text << *p << " ";
  return text.str();
}

// Adds the repository's copy of each listed package unless the list holds
// that name already or the system has the same or a newer version (a package
// named in the component's port options is always taken).
void addComponentPackages(KwComponent& component, const std::vector<const Package*>& packages, Repository& repository,
                          list_t& list) {
  // Each listed package needs a repository counterpart with the same name, version and arch. A
  // missing one aborts the whole list with a repository error.
  for (const Package* listed : packages) {
    Package* package = repository.findPackage(listed->getName(), *listed->getVersion(), listed->getArch());
    if (!package) {
      Log(Log::LEVEL_NOTABLE, true) << "Package " << *listed
                                    << " from inf3 file not found in build headers (hdr.gz) file.";
      throw error(error::CLASS_REPOSITORY, 1, 1, 3) << formatMessage("err_misheaders") % ".inf3" % ".hdr.gz";
    }
    // The first package scheduled for a name wins; a later one with the same name is skipped, even
    // at another version.
    if (holdsName(list, package->getName())) continue;
    const Package* installed = repository.findInstalledPackage(package->getName());
    // Port options are looked up by file name, not by package name.
    if (!component.portOptions.count(package->getFileName()) && installedSameOrNewer(installed, package)) {
      Log(Log::LEVEL_NOTABLE, true) << "  skip package '" << *package << "'"
                                    << " from component " << component.name
                                    << " - there is same or newer version of this package is installed (in system "
                                    << *installed << ")";
      continue;
    }
    // Only RPM packages get the architecture check. A change between two arches that both start
    // with 'i' is only logged, not refused.
    if (installed && dynamic_cast<const RPMPackage*>(package)) {
      const std::string from = installed->getArch(), to = package->getArch();
      if (!from.empty() && !to.empty() && from != to && from[0] == 'i' && to[0] == 'i')
        Log(Log::LEVEL_NOTABLE, true)
            << "Warning: The package architecture will be changed during upgrade: Trying to upgrade " << *installed
            << " to " << *package;
    }
    list.push_back(package);
    Log(Log::LEVEL_DEBUG, true) << "  Scheduling the following package for installation: " << package->getFileName();
    countForProgress(component, *package);
  }
}

void addComponentPackages(KwComponent& component, const std::vector<Package*>& packages, Repository& repository,
                          list_t& list) {
  // Copies the pointers into a vector of const pointers, so one overload serves both build and
  // bootstrapper lists.
  addComponentPackages(component, std::vector<const Package*>(packages.begin(), packages.end()), repository, list);
}

void scheduleRemoval(Repository& repository, list_t& list, const std::string& name) {
  // The repository builds the remover package, and it is appended without checking the list for
  // the same name.
  list.push_back(repository.addRemoverFor(name));
  Log(Log::LEVEL_DEBUG, true) << "  Scheduling the following package for remove: " << name;
}

// Forward declarations let addKeys call these helpers, which use the visitor's list, repository
// and configurator.
class PackagesToInstall;
void addKeyPackages(PackagesToInstall& visitor, KwComponent& component, const std::vector<std::string>& texts);
void addKeyProvides(PackagesToInstall& visitor, KwComponent& component, const std::vector<std::string>& capabilities);

class PackagesToInstall : public ComponentManager::Visitor {
 public:
  PackagesToInstall(list_t& list, Repository* repository, SystemSpecificConfigurator* configurator)
      : list(list), repository(repository), configurator(configurator) {}

  // Only components marked to install or to remove contribute packages.
  void visitComponent(KwComponent& component) override {
    if (component.isToInstall()) {
      Log(Log::LEVEL_DEBUG, true) << "Get packages for installation from selected component " << component.name;
      addComponentPackages(component, component.packages, *repository, list);
      if (!component.rmpackages.empty()) {
        Log(Log::LEVEL_DEBUG, true) << "Get packages for removal from selected component " << component.name
                                    << " (via <rmpackages>)";
        // rmpackages names are interned before lookup, and only names installed on the system get
        // a remover.
        for (const std::string& name : component.rmpackages)
          if (repository->findInstalledPackage(StringPool::intern(name))) scheduleRemoval(*repository, list, name);
      }
      addKeys(component);
    } else if (component.isToRemove()) {
      Log(Log::LEVEL_DEBUG, true) << "Get packages for removal from selected component " << component.name;
      // A removed radio-group member whose group's selected-or-default member is being installed
      // adds no removers. The installed member's package dependencies take care of its packages.
      const KwRadioGroup* group = component.radioGroup.get();
      const KwComponent* chosen = group ? group->getSelectedOrDefault() : nullptr;
      if (chosen && chosen != &component && chosen->isToInstall()) {
        Log(Log::LEVEL_DEBUG, true) << "  Skip packages of component " << component.name
                                    << " as it is part of radio group "
                                    << "and packages should be removed via package dependencies "
                                    << "(of packages from component " << chosen->name << ")";
        return;
      }
      // Each build package of a removed component gets a remover by name, without checking whether
      // it is installed.
      for (const Package* package : component.packages) scheduleRemoval(*repository, list, package->getName());
    }
  }

  list_t& list;
  checked_pointer<Repository> repository;
  checked_pointer<SystemSpecificConfigurator> configurator;

 private:
  // The key packages of the first set whose key provides are installed,
  // with those providers; else the positive key packages of the first set.
  void addKeys(KwComponent& component) {
    if (component.keypackages.empty()) return;
    for (const Component::KeypackagesSet& set : component.keypackages) {
      // Sets without key provides, or whose key packages are not installed, are passed over. E.g.
      // S1 without provides and S2 with installed provides give S2's packages and providers.
      if (set.keyprovide.empty() || !component.isKeypackagesSetInstalled(*repository, set)) continue;
      addKeyPackages(*this, component, set.positive);
      addKeyProvides(*this, component, set.keyprovide);
      return;
    }
    // This fallback is used when no set qualifies, including when every set lacks key provides.
    addKeyPackages(*this, component, component.keypackages.front().positive);
  }
};

void addKeyPackages(PackagesToInstall& visitor, KwComponent& component, const std::vector<std::string>& texts) {
  Repository& repository = *visitor.repository;
  for (const std::string& text : texts) {
    // The text is reduced to a package name and interned, so the pointer comparison in holdsName
    // can match.
    if (holdsName(visitor.list, StringPool::intern(KwComponent::packageNameOf(text)))) continue;
    // An unavailable key package only raises a warning; unlike a build package, it does not abort
    // the list.
    const Package* available = component.findLatestAvailable(text, repository, visitor.configurator.get(), false);
    if (!available) {
      Log(Log::LEVEL_NOTABLE, true) << "Warning: key package " << text << " is not available";
      continue;
    }
    Package* package = repository.findPackage(available->getName(), *available->getVersion(), available->getArch());
    // A package that only the system package manager offers goes to the
    // list as it is; the list never changes the packages it holds.
    if (!package) package = const_cast<Package*>(available);
    const Package* installed = repository.findInstalledPackage(package->getName());
    // Key packages have no port-option exception: an equal or newer installed version always skips
    // them.
    if (installedSameOrNewer(installed, package)) {
      Log(Log::LEVEL_INFO, true) << "  skip  keypackage '" << *package << "'"
                                 << " from component " << component.name
                                 << " - same or newer version of this package is already installed"
                                 << " (in system " << *installed << ")";
      continue;
    }
    visitor.list.push_back(package);
    Log(Log::LEVEL_DEBUG, true) << "  add package from keypackage to install list: " << package->getFileName();
    countForProgress(component, *package);
  }
}

// Key provides stand for the installed packages that provide them; their
// newest available versions are added as key packages.
void addKeyProvides(PackagesToInstall& visitor, KwComponent& component, const std::vector<std::string>& capabilities) {
  std::vector<std::string> names;
  for (const std::string& capability : capabilities) {
    // Every capability needs an installed provider. A missing one aborts with a repository error
    // before any provider is added.
    const Package* provider = KwComponent::findLatestInstalledProvider(*visitor.repository, capability);
    if (!provider)
      throw error(error::CLASS_REPOSITORY, 1, 1, 3)
          << "Failed to add package to install list by key provide: no packages that provide '" << capability
          << "' are installed.";
    names.push_back(provider->getName());
  }
  // The providers' names then go through the same availability and version checks as key packages.
  addKeyPackages(visitor, component, names);
}

}  // namespace

void ComponentManager::getPackagesToInstall(std::vector<Package*>& list, Repository* repository,
                                            SystemSpecificConfigurator* configurator) {
  Log(Log::LEVEL_INFO, true) << "Getting packages to installation list:";
  checked_pointer<Repository> store(repository);
  (void)*store;  // a missing repository is refused before anything is added
  {
    PackagesToInstall visitor(list, repository, configurator);
    accept(visitor);
  }
  // Dummy removers are added only when the first package they obsolete is installed; a remover
  // with no obsolete entry is skipped.
  for (Package* remover : packageRemovers) {
    if (remover->getType() != Package::TYPE_DUMMY) continue;
    const std::shared_ptr<Dependency> obsoleted = remover->getObsolete(0);
    if (obsoleted && repository->findInstalledPackage(StringPool::intern(obsoleted->getName())))
      list.push_back(remover);
  }
  // The logged list includes any entries the caller put in it before this call.
  Log(Log::LEVEL_INFO, true) << "Following packages will be installed: " << printedList(list);
  Log(Log::LEVEL_INFO, true) << " ----------------";
}

void ComponentManager::getBootstrapperPackagesToInstall(std::vector<Package*>& list, Repository* repository) {
  Log(Log::LEVEL_INFO, true) << "\nGetting bootstrapper packages to installation list:";
  checked_pointer<Repository> store(repository);
  (void)*store;

  // This local class shadows the namespace-level visitor of the same name inside this method.
  class PackagesToInstall : public Visitor {
   public:
    PackagesToInstall(list_t& list, Repository* repository, ComponentManager* manager)
        : list(list), repository(repository), manager(manager) {}

    // The component's bootstrapper packages, and those of its build under
    // the product's base component for the first component of each product.
    void visitComponent(KwComponent& component) override {
      if (!component.isToInstall()) return;
      Log(Log::LEVEL_DEBUG, true) << "Get bootstrapper packages to installation from selected component "
                                  << component.name;
      addComponentPackages(component, component.bootstrapperPackages, *repository, list);
      const std::string productId = component.getProductId();
      // products remembers the product ids already handled, so each product's build packages are
      // added once.
      if (!products.insert(productId).second) return;
      Log(Log::LEVEL_DEBUG, true) << "Get bootstrapper packages to installation from selected product with id "
                                  << productId;
      // The build packages are charged to the product's base component, so progress counts them
      // under that component's build release.
      addComponentPackages(*manager->getBaseComponent(productId), component.build->packages, *repository, list);
    }

   private:
    list_t& list;
    checked_pointer<Repository> repository;
    checked_pointer<ComponentManager> manager;
    std::set<std::string> products;
  };
  {
    PackagesToInstall visitor(list, repository, this);
    accept(visitor);
  }
  Log(Log::LEVEL_INFO, true) << "Following bootstrapper packages will be installed: " << printedList(list);
  Log(Log::LEVEL_INFO, true) << " ---------------- ";
}

void ComponentManager::getDiskSpaceRequirements(std::map<std::string, int64_t>& space) const {
  // Zero entries are dropped, and emplace keeps any value the caller's map already holds for a
  // key.
  for (const auto& entry : diskSpace)
    if (entry.second != 0) space.emplace(entry.first, entry.second);
}

std::map<std::string, uint64_t> ComponentManager::requiredDiskSpaceKb() const {
  std::map<std::string, int64_t> needs;
  getDiskSpaceRequirements(needs);
  std::map<std::string, uint64_t> required;
  for (const auto& need : needs)
    if (need.second > 0) required[need.first] = static_cast<uint64_t>(need.second);
  return required;
}
