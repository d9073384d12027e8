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
#include <iterator>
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
#include "packages/VersionRanges.h"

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

  // What a relation lookup gives: the related packages of one package, each
  // step a (package, related) pair.  The list is the lookup's own: changes
  // to the repository afterwards leave it as it was.
  class Related {
   public:
    using value_type = std::pair<Package*, Package*>;
    class const_iterator {
     public:
      using iterator_category = std::random_access_iterator_tag;
      using value_type = Related::value_type;
      using difference_type = std::ptrdiff_t;
      using reference = value_type;
      struct pointer {
        value_type pair;
        const value_type* operator->() const { return &pair; }
      };
      const_iterator() = default;
      const_iterator(Package* key, Package* const* at) : key(key), at(at) {}
      value_type operator*() const { return {key, *at}; }
      pointer operator->() const { return {**this}; }
      const_iterator& operator++() { ++at; return *this; }
      const_iterator operator++(int) { const_iterator old = *this; ++at; return old; }
      difference_type operator-(const const_iterator& o) const { return at - o.at; }
      bool operator==(const const_iterator& o) const { return at == o.at; }
      bool operator!=(const const_iterator& o) const { return at != o.at; }

     private:
      Package* key = nullptr;
      Package* const* at = nullptr;
    };
    Related() = default;
    Related(Package* key, std::vector<Package*> related) : key(key) {
      if (!related.empty()) values = std::make_shared<const std::vector<Package*>>(std::move(related));
    }
    const_iterator begin() const { return values ? const_iterator(key, values->data()) : const_iterator(); }
    const_iterator end() const { return values ? const_iterator(key, values->data() + values->size()) : const_iterator(); }
    bool empty() const { return !values; }
    size_t size() const { return values ? values->size() : 0; }

   private:
    Package* key = nullptr;
    std::shared_ptr<const std::vector<Package*>> values;
  };
  using relrange_t = Related;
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

  // The log of unresolved requires names a bounded number of them in a run;
  // a run that starts in this process (the web mode runs one after another)
  // gets its own bound.
  static void startRunLog();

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
  // The entries of an index are held by their packages, which outlive it (a
  // require leaves its package only in the first pass that resolves it,
  // before it can enter an index).
  struct EntryTraits : ProvideTraits {
    static const Dependency* keyOf(const Dependency* d) { return d; }
  };
  using entrylist_t = std::vector<const Dependency*>;

  // A dependency's exact key: the pooled name with the pooled version and
  // relation, or the pooled path.  Two dependencies of one key are met by
  // the same provides.
  struct CapabilityKey {
    const void* a;
    uintptr_t b;
    bool operator==(const CapabilityKey& o) const { return a == o.a && b == o.b; }
  };
  struct CapabilityHash {
    size_t operator()(const CapabilityKey& k) const {
      const uint64_t x = reinterpret_cast<uintptr_t>(k.a) * 0x9E3779B97F4A7C15ull;
      return static_cast<size_t>(x ^ (x >> 29) ^ (static_cast<uint64_t>(k.b) * 0xC2B2AE3D27D4EB4Full));
    }
  };
  static CapabilityKey keyOf(const Dependency* d);
  // The provides of a name that many packages provide, by version: where a
  // versioned dependency of the name finds those that meet it, and the source
  // of the resolvers of the requires that name a version of it.
  class ProvidersOf : public Dependency::ResolverSource {
   public:
    explicit ProvidersOf(std::vector<std::shared_ptr<Dependency>> providers);
    void collect(const Dependency& dependency, std::vector<std::weak_ptr<Dependency>>& into) const override;
    const VersionRanges& ranges() const { return byVersion; }

   private:
    std::vector<std::shared_ptr<Dependency>> providers;  // in the order of the provides cache
    VersionRanges byVersion;
  };
  struct ReleaseSource {
    void operator()(ProvidersOf* source) const { Dependency::ResolverSource::release(source); }
  };
  // For the dependencies whose key many provides share: the places among all
  // provides of those that meet a dependency, found once per key for the
  // provides cache they were found in (a key without a version, which many
  // dependencies repeat), and the providers of a name by version (for the
  // keys with one).
  struct MatchMemo {
    std::unordered_map<CapabilityKey, std::vector<uint32_t>, CapabilityHash> lists;
    std::unordered_map<size_t, std::unique_ptr<ProvidersOf, ReleaseSource>> byName;  // by the group's place
  };
  // The providers by version of the group of provides that the dependency's key finds.
  ProvidersOf& providersOf(const Dependency* dependency);
  // Calls f(provide) for each provide that meets the dependency, in the
  // order of the provides cache.
  template <class F>
  void forEachMatch(const Dependency* dependency, TerminationPoll& poll, const F& f);

  // A relation list (requires, conflicts or obsoletes) of every package as
  // it was when its pass ran: the entries grouped by key, and each package's
  // place in the package list then.  What an entry names is found from it,
  // and each related pair when it is asked for: many packages related to many
  // others cost what they hold, not the product.
  struct EntryIndex {
    GroupedIndex<const Dependency*, EntryTraits> entries;
    CopyOnWrite<pkglist_t> list;  // the package list then (shared until the repository's changes)
    bool files = false;           // whether any entry is a file (a provide that is one meets none else)
    mutable std::vector<uint32_t> order;  // its places by creation number, made when first needed
    // The owners (with their places) of the entries that a provide of a
    // shared key meets, found once per key.
    mutable std::unordered_map<CapabilityKey, std::vector<std::pair<uint32_t, Package*>>, CapabilityHash> metBy;
    // The entries of a large group by version, made when first needed (by
    // the group's place): what a versioned provide meets.
    mutable std::unordered_map<size_t, std::unique_ptr<VersionRanges>> byVersion;
    const VersionRanges& rangesOf(entrylist_t::const_iterator begin, entrylist_t::const_iterator end) const;
    // The entries are those forEach hands to its argument (twice: the same each time).
    using Hand = std::function<void(const Dependency*)>;
    void build(const CopyOnWrite<pkglist_t>& all, const std::function<void(const Hand&)>& forEach);
    bool placeOf(const Package* p, uint32_t& place) const;
    uint32_t placeOf(const Package* p) const;  // UINT32_MAX when not listed
  };
  // The packages whose entries in the index a provide of the package meets,
  // in the order of the list, the package itself and those that sameName
  // rules out left out.
  std::vector<Package*> ownersMeeting(const EntryIndex& index, Package* package, bool namedFiles, bool skipSameName);
  // The packages that the package's conflicts name, in the order found.
  std::vector<Package*> conflictsByCapability(Package* package);
  Related backConflictsOf(Package* package);
  // The packages that the package's obsoletes name, in the order found,
  // those of its own name left out.
  std::vector<Package*> obsoletedBy(Package* package);

  // The answers of the relation look-ups, kept until the relations they come
  // from change (shared with the repository's copies until then), up to a
  // bound of their entries.
  struct Answers {
    std::unordered_map<const Package*, Related> byPackage;
    size_t held = 0;
  };
  template <class Make>
  static Related answer(std::shared_ptr<Answers>& answers, Package* package, const Make& make);

  void setAllStale();
  void updatePackageNamesCache();
  void regenProvidesCache();
  void regenObsoletesCache();
  void regenConflictsCache();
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
  static relrange_t rangeOf(const relcache_t& cache, Package* key);

  CopyOnWrite<pkglist_t> pkgList;
  std::set<Source*, SourceSeqLess> sources;
  std::set<Package*, PackageSeqLess> removedPackages;
  std::map<std::string, Package*> removers;
  // Lookup caches: the entries of one key are kept in insertion order.  A copy
  // of the repository (a trial resolution's) shares them until it changes one.
  CopyOnWrite<GroupedIndex<Package*, NameTraits>> namesCache;
  CopyOnWrite<GroupedIndex<std::shared_ptr<Dependency>, ProvideTraits>> providesCache;
  // The requirers through keys that few provides share (those of the others
  // are found from requiresIndex); the file conflicts (those of the
  // conflicts lists are found from conflictsIndex).  Obsoletes are found
  // from obsoletesIndex, and from the removers made since it was.
  CopyOnWrite<relcache_t> requirersCache, conflictsCache, backConflictsCache;
  std::shared_ptr<const EntryIndex> requiresIndex, conflictsIndex, obsoletesIndex;
  std::vector<Package*> laterObsoleters;
  std::unordered_map<const Package*, std::vector<Package*>> laterObsoleted;  // what they obsolete -> they
  std::shared_ptr<MatchMemo> matchMemo;
  std::shared_ptr<Answers> requirersAnswers, obsoletersAnswers, obsoletedAnswers, conflictsAnswers,
      backConflictsAnswers;
};
