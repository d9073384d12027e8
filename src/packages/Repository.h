#pragma once
// The one store of every package a run knows about (installed, product
// repositories, metadata, local directories, extension catalogue), with
// lookup caches by name and provided capability and relation caches
// (requirers, obsoletes, conflicts) that are rebuilt lazily after a change.
//
// Packages handed to the repository are never freed by it: they stay valid
// for the rest of the process.  Sources register and unregister themselves.
//
// Every order here follows the input: the package list is in insertion order,
// the entries of one hash key come in insertion order, and everything keyed by
// a package or a source is ordered by its creation number, never by address,
// so that the same input gives the same results on every run.

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/TerminationRequest.h"
#include "packages/CopyOnWrite.h"
#include "packages/Dependency.h"
#include "packages/GroupedIndex.h"
#include "packages/Package.h"
#include "packages/RelationTable.h"
#include "packages/Source.h"

class Repository {
 public:
  // How addFromCache treats a record that duplicates a package in the store.
  enum dups_mode_t { DUPS_APPEND = 0, DUPS_KEEP_EXISTING = 1, DUPS_REPLACE_SAME_SOURCE = 2 };

  // A pair of iterators usable in a range-for.
  template <class It>
  struct Range : std::pair<It, It> {
    using std::pair<It, It>::pair;
    It begin() const { return this->first; }
    It end() const { return this->second; }
    bool empty() const { return this->first == this->second; }
    size_t size() const { return static_cast<size_t>(std::distance(this->first, this->second)); }
  };

  using pkglist_t = std::vector<Package*>;
  using relcache_t = RelationTable;
  using relrange_t = Range<relcache_t::const_iterator>;
  using namesrange_t = Range<pkglist_t::const_iterator>;
  using deplist_t = std::vector<std::shared_ptr<Dependency>>;
  using providesrange_t = Range<deplist_t::const_iterator>;

  Repository();
  // Cheap: the caches are shared with the copy until either side changes one.
  Repository(const Repository& other) = default;
  Repository& operator=(const Repository&) = delete;
  ~Repository();

  // Filling.
  bool addPackage(Package* package, const Source* source);
  void addFromCache(FILE* file, Package::type_t type, dups_mode_t mode, const Source* source);
  void getBriefPackagesInfo();
  void getFullPackagesInfo();
  void removeNonSystemPackages();
  void purgeRemovedPackages();

  const pkglist_t& getPackages() const { return pkgList.get(); }

  // Lookups.
  namesrange_t getPackagesByName(const char* pooledName);
  Package* findInstalledPackage(const char* pooledName);
  Package* findLatestPackage(const std::string& name, const Package::Predicate& predicate);
  Package* findLatestPackage(const std::string& name);
  Package* findPackage(const char* pooledName, const Version& version, const std::string& arch);
  providesrange_t findProviders(const std::shared_ptr<Dependency>& dependency) { return findProviders(dependency.get()); }
  providesrange_t findProviders(const Dependency* dependency);
  Package* findLatestProvider(const std::string& name);
  std::string getPkgVersionFromSystemDirectly(const std::string& name);

  // Relations.
  void resolveRequires();
  relrange_t getRequirers(Package* package);
  relrange_t getObsoleters(Package* package);
  relrange_t getObsoletedPackages(Package* package);
  relrange_t getConflicts(Package* package);
  relrange_t getBackConflicts(Package* package);
  bool isConflicting(Package* a, Package* b);
  Package* addRemoverFor(const std::string& name);

  // What downloadPackages reports: how many packages it will fetch, then the
  // name of each before and after its download.  Empty functions are skipped.
  // The installers pass packageDownloadProgress(): the status segment and
  // the products' progress learn of the downloads only through it.
  struct DownloadReport {
    std::function<void(int count)> started;
    std::function<void(const std::string& name)> fetching;
    std::function<void(const std::string& name)> fetched;
  };
  // Fetches the packages whose source downloads them.
  void downloadPackages(cpkgs_t& packages, const DownloadReport& report);

  // Sources enter and leave the repository's list of sources here.
  void attachSource(Source* source) { sources.insert(source); }
  void detachSource(Source* source) { sources.erase(source); }

  // A map shared with the copies of the repository until one side changes it:
  // a trial resolution's copy would otherwise pay for every uninstallable
  // package of the universe.
  class SharedUnresolved {
   public:
    using map_t = std::map<Package*, std::shared_ptr<Dependency>, PackageSeqLess>;
    using const_iterator = map_t::const_iterator;
    const_iterator begin() const { return map.get().begin(); }
    const_iterator end() const { return map.get().end(); }
    const_iterator find(Package* package) const { return map.get().find(package); }
    size_t count(Package* package) const { return map.get().count(package); }
    const std::shared_ptr<Dependency>& at(Package* package) const { return map.get().at(package); }
    size_t size() const { return map.get().size(); }
    bool empty() const { return map.get().empty(); }
    void clear() { map = CopyOnWrite<map_t>(); }
    void emplace(Package* package, const std::shared_ptr<Dependency>& require) { map.edit().emplace(package, require); }

   private:
    CopyOnWrite<map_t> map;
  };

  // Read directly by the resolver's black list: a package that is not
  // installed, mapped to the first of its requires that the last
  // resolveRequires found unresolved.
  SharedUnresolved unresolvedRequires;

  const std::set<Package*, PackageSeqLess>& getRemovedPackages() const { return removedPackages; }
  const std::set<Source*, SourceSeqLess>& getSources() const { return sources; }

  bool namesStale, providesStale, requiresStale, conflictsStale, obsoletesStale;

 private:
  // Names are pooled: the address is the key.
  struct NameTraits {
    static const char* keyOf(Package* const& p) { return p->getName(); }
    static uint64_t hash(const char* name) { return reinterpret_cast<uintptr_t>(name); }
    static bool same(const char* a, const char* b) { return a == b; }
  };
  struct ProvideTraits {
    static const Dependency* keyOf(const std::shared_ptr<Dependency>& d) { return d.get(); }
    static uint64_t hash(const Dependency* d) { return d->hash(); }
    static bool same(const Dependency* a, const Dependency* b) { return a->sameKey(b); }
  };

  void setAllStale();
  void updatePackageNamesCache();
  void regenProvidesCache();
  void regenObsoletesCache();
  void regenConflictsCache();
  void addObsoletesOf(Package* package, TerminationPoll& poll);
  void addConflictsOf(Package* package, TerminationPoll& poll);
  // What the file-conflict pass knows of the providers of one path.
  // Each group of the providers of a path (by where it begins among all
  // provides): whether all of them have the same content, or not; and for
  // a group that has not, the package last walked through it.
  enum : uint8_t { kGroupUnknown = 0, kGroupSameContent = 1, kGroupMixed = 2 };
  struct FileGroups {
    std::vector<uint8_t> kinds;
    std::unordered_map<size_t, Package*> walkedBy;
  };
  void addFileConflictsOf(Package* package, FileGroups& groups, TerminationPoll& poll);
  // Records (key -> value) unless that pair is already there; true when recorded.
  static bool hasPair(const relcache_t& cache, Package* key, Package* value);
  static bool recordOnce(relcache_t& cache, Package* key, Package* value);
  static relrange_t rangeOf(const relcache_t& cache, Package* key);

  CopyOnWrite<pkglist_t> pkgList;
  std::set<Source*, SourceSeqLess> sources;
  std::set<Package*, PackageSeqLess> removedPackages;
  std::map<std::string, Package*> removers;
  // Lookup caches: the entries of one key are kept in insertion order.  A copy
  // of the repository (a trial resolution's) shares them until it changes one.
  CopyOnWrite<GroupedIndex<Package*, NameTraits>> namesCache;
  CopyOnWrite<GroupedIndex<std::shared_ptr<Dependency>, ProvideTraits>> providesCache;
  CopyOnWrite<relcache_t> requirersCache, obsoletedCache, obsoletersCache, conflictsCache, backConflictsCache;
};
