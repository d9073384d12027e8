#include "packages/Repository.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "foundation/Log.h"
#include "foundation/StringPool.h"
#include "foundation/TerminationRequest.h"
#include "foundation/TextOf.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "packages/DependencyFile.h"
#include "packages/DependencyLogical.h"
#include "packages/VersionOrder.h"

namespace {

bool sameText(const char* a, const char* b) {
  if (a == b) return true;
  return std::strcmp(a ? a : "", b ? b : "") == 0;
}

// Which entries of a package's dependency list repeat an earlier one word
// for word: a pass over the providers of each copy would cost the product
// of the copies and the providers.  A real package's lists are short and
// hold no repeats; they are not looked at.
class Repeats {
 public:
  explicit Repeats(const DependencyList& list) {
    if (list.size() <= kShort) return;
    std::unordered_map<std::string, size_t> seen;
    firsts.resize(list.size());
    for (size_t i = 0; i < list.size(); ++i) firsts[i] = seen.emplace(textof::of(*list[i]), i).first->second;
  }
  // The place of the first entry of the same text (i itself for a first).
  size_t firstOf(size_t i) const { return i < firsts.size() ? firsts[i] : i; }
  bool repeated(size_t i) const { return firstOf(i) != i; }

 private:
  static constexpr size_t kShort = 64;
  std::vector<size_t> firsts;
};

// The log of unresolved requires: the first few different names of a
// package have a line each, the rest one line with their count; past a
// bound for the run, a pass writes one line with the count of what it left
// out.  A name or package is quoted by its start.
class UnresolvedLog {
 public:
  // A new run's lines are counted from nought.
  static void newRun() { lines = 0; }
  void startPackage() {
    listed.clear();
    leftOut = 0;
  }
  void add(const Dependency& require, const Package& package) {
    if (listed.size() < kNamesOfAPackage && lines < kLinesOfARun) {
      if (listed.insert(require.getName()).second) {
        ++lines;
        Log(Log::LEVEL_NOTABLE, true) << "Warning: unresolved requires '" << start(textof::of(require)) << "' from "
                                      << start(textof::of(package));
        return;
      }
    }
    ++leftOut;
  }
  // A repeat of an unresolved require the package has already.
  void addRepeat() { ++leftOut; }
  void endPackage(const Package& package) {
    if (!leftOut) return;
    if (lines < kLinesOfARun) {
      ++lines;
      Log(Log::LEVEL_NOTABLE, true) << "Warning: " << leftOut << " more unresolved requires from "
                                    << start(textof::of(package)) << ", not listed";
    } else {
      passLeftOut += leftOut;
      ++passPackages;
    }
    leftOut = 0;
  }
  void endPass() {
    if (passLeftOut)
      Log(Log::LEVEL_NOTABLE, true) << "Warning: " << passLeftOut << " more unresolved requires from " << passPackages
                                    << " packages, not listed";
    passLeftOut = passPackages = 0;
  }

 private:
  static constexpr size_t kNamesOfAPackage = 8;
  static constexpr size_t kLinesOfARun = 2000;
  static constexpr size_t kQuoted = 256;
  static std::string start(std::string text) {
    if (text.size() <= kQuoted) return text;
    size_t cut = kQuoted;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole characters
    text.resize(cut);
    return text + "...";
  }
  static std::atomic<size_t> lines;  // of the run
  std::unordered_set<std::string> listed;
  size_t leftOut = 0;
  size_t passLeftOut = 0, passPackages = 0;
};

std::atomic<size_t> UnresolvedLog::lines{0};

// The answers of one kind kept for the packages asked about: past this many
// entries they are all let go and kept anew.
constexpr size_t kAnswersHeld = size_t(1) << 22;

// A key shared by more provides than this is looked up once per key and
// kept; fewer are walked each time (the lists of a real repository).
constexpr size_t kWalked = 32;

// Package sets with a hash once they grow past a few members.
class PackageSet {
 public:
  bool insert(const void* p) {
    if (hashed.empty()) {
      if (std::find(few.begin(), few.end(), p) != few.end()) return false;
      few.push_back(p);
      if (few.size() > 16) hashed.insert(few.begin(), few.end());
      return true;
    }
    return hashed.insert(p).second;
  }
  bool contains(const void* p) const {
    return hashed.empty() ? std::find(few.begin(), few.end(), p) != few.end() : hashed.count(p) != 0;
  }
  void clear() {
    few.clear();
    if (!hashed.empty()) hashed.clear();
  }

 private:
  std::vector<const void*> few;
  std::unordered_set<const void*> hashed;
};

}  // namespace

void Repository::startRunLog() { UnresolvedLog::newRun(); }

Repository::Repository() { setAllStale(); }

Repository::~Repository() = default;

void Repository::setAllStale() { namesStale = providesStale = requiresStale = conflictsStale = obsoletesStale = true; }

bool Repository::addPackage(Package* package, const Source* source) {
  package->getFileName();
  const pkglist_t& all = pkgList.get();
  if (std::find(all.begin(), all.end(), package) != all.end()) return false;
  pkgList.edit().push_back(package);
  setAllStale();
  package->setSource(const_cast<Source*>(source));
  return true;
}

void Repository::addFromCache(FILE* file, Package::type_t type, dups_mode_t mode, const Source* source) {
  if (mode != DUPS_APPEND) updatePackageNamesCache();
  int lineNumber = 0;
  for (;;) {
    const int c = std::getc(file);
    if (c == EOF) break;
    checkTerminationSignal();
    if (std::isspace(c)) continue;
    std::ungetc(c, file);
    std::unique_ptr<Package> package(Package::createFromCache(file, lineNumber));
    package->setType(type);
    package->setSource(const_cast<Source*>(source));
    if (mode == DUPS_APPEND) {
      pkgList.edit().push_back(package.release());
      continue;
    }
    bool duplicate = false;
    const auto bucket = namesCache.edit().find(package->getName());
    {
      for (Package*& listed : Range<pkglist_t::iterator>(bucket.first, bucket.second)) {
        if (!(*listed->getVersion() == *package->getVersion())) continue;
        if (!sameText(listed->getArch(), package->getArch())) continue;
        if (mode == DUPS_REPLACE_SAME_SOURCE && listed->getSource() != source) continue;
        duplicate = true;
        if (mode == DUPS_KEEP_EXISTING) {
          package.reset();
        } else {
          pkglist_t& all = pkgList.edit();
          const auto point = std::find(all.begin(), all.end(), listed);
          if (point == all.end()) {
            error e = KW_INTERNAL_ERROR("Repository");
            e.addLine(3, 1, 1, 3) << "point != pkgList.end()";
            throw e;
          }
          *point = package.get();
          listed = package.release();
        }
        break;
      }
    }
    if (!duplicate) pkgList.edit().push_back(package.release());
  }
  // The list grew by doubling: give back what the packages read do not use.
  if (pkgList.get().capacity() > pkgList.get().size() + pkgList.get().size() / 8) pkgList.edit().shrink_to_fit();
  setAllStale();
}

void Repository::getBriefPackagesInfo() {
  Log(Log::LEVEL_NOTABLE, true) << "repository: Get brief packages info for all sources";
  const std::vector<Source*> all(sources.begin(), sources.end());
  for (Source* s : all) s->getBrief();
}

void Repository::getFullPackagesInfo() {
  Log(Log::LEVEL_NOTABLE, true) << "repository: Get full packages info for all sources";
  const std::vector<Source*> all(sources.begin(), sources.end());
  for (Source* s : all) s->getFull();
}

void Repository::removeNonSystemPackages() {
  pkglist_t& all = pkgList.edit();
  all.erase(std::remove_if(all.begin(), all.end(),
                           [](const Package* p) { return p->getType() != Package::TYPE_SYSTEM; }),
            all.end());
  setAllStale();
}

void Repository::purgeRemovedPackages() {
  pkglist_t kept;
  kept.reserve(pkgList.get().size());
  for (Package* p : pkgList.get()) {
    if (p->getType() == Package::TYPE_REMOVED) {
      removedPackages.insert(p);
    } else {
      kept.push_back(p);
    }
  }
  pkgList.edit().swap(kept);
}

void Repository::updatePackageNamesCache() {
  Log(Log::LEVEL_INFO, true) << " (update package names cache) ";
  const pkglist_t& all = pkgList.get();
  namesCache.edit().build(all.size(), [&](const auto& f) {
    for (Package* const& p : all) f(p);
  });
  namesStale = false;
}

Repository::namesrange_t Repository::getPackagesByName(const char* pooledName) {
  if (namesStale) updatePackageNamesCache();
  const auto range = namesCache.get().find(pooledName);
  return namesrange_t(range.first, range.second);
}

Package* Repository::findInstalledPackage(const char* pooledName) {
  pkglist_t installed;
  for (Package* p : getPackagesByName(pooledName))
    if (p->getType() == Package::TYPE_SYSTEM) installed.push_back(p);
  // A single scan: the version order is not a strict weak order, so no sort.
  const auto best = version_order::newest(installed.begin(), installed.end(),
                                          [](const Package* p) { return p->getVersion(); });
  return best == installed.end() ? nullptr : *best;
}

Package* Repository::findLatestPackage(const std::string& name, const Package::Predicate& predicate) {
  Package* kept = nullptr;
  for (Package* p : getPackagesByName(StringPool::intern(name.c_str()))) {
    if (!predicate.accepts(*p)) continue;
    if (!kept || *p->getVersion() > *kept->getVersion()) kept = p;
  }
  return kept;
}

Package* Repository::findLatestPackage(const std::string& name) { return findLatestPackage(name, Package::Predicate()); }

Package* Repository::findPackage(const char* pooledName, const Version& version, const std::string& arch) {
  for (Package* p : getPackagesByName(pooledName))
    if (*p->getVersion() == version && arch == p->getArch()) return p;
  return nullptr;
}

void Repository::regenProvidesCache() {
  Log(Log::LEVEL_INFO, true) << "Regenerate packages provides cache.";
  const pkglist_t& all = pkgList.get();
  size_t total = 0;
  for (Package* p : all) total += p->getProvides().size();
  providesCache.edit().build(total, [&](const auto& f) {
    for (Package* p : all) {
      checkTerminationSignal();
      for (const auto& provide : p->getProvides()) f(provide);
    }
  });
  matchMemo = std::make_shared<MatchMemo>();
  providesStale = false;
}

Repository::CapabilityKey Repository::keyOf(const Dependency* d) {
  if (const DependencyLogical* named = DependencyLogical::asLogical(d)) {
    const DependencyLogical::Parsed p = named->parsed();
    return {p.name, p.versionAndRelation};
  }
  const auto* file = static_cast<const DependencyFile*>(d);
  // Pooled texts start at multiples of four: the low bit tells a path.
  return {file->getDirectory(), reinterpret_cast<uintptr_t>(file->getBaseName()) | 1};
}

Repository::ProvidersOf::ProvidersOf(std::vector<std::shared_ptr<Dependency>> list)
    : providers(std::move(list)), byVersion(VersionRanges::PROVIDES, [&] {
        std::vector<const DependencyLogical*> members;
        members.reserve(providers.size());
        for (const auto& p : providers) members.push_back(static_cast<const DependencyLogical*>(p.get()));
        return members;
      }()) {}

void Repository::ProvidersOf::collect(const Dependency& dependency, std::vector<std::weak_ptr<Dependency>>& into) const {
  const DependencyLogical* wanted = DependencyLogical::asLogical(&dependency);
  if (!wanted) return;
  std::vector<uint32_t> places;
  byVersion.matches(*wanted, places);
  // A provider of the requirer's own name (another version or architecture
  // of it) is no resolver.
  const char* own = dependency.getOwner()->getName();
  for (const uint32_t place : places)
    if (providers[place]->getOwner()->getName() != own) into.emplace_back(providers[place]);
}

Repository::ProvidersOf& Repository::providersOf(const Dependency* dependency) {
  const providesrange_t providers = findProviders(dependency);
  const size_t place = static_cast<size_t>(providers.begin() - providesCache.get().all().begin());
  auto& made = matchMemo->byName[place];
  if (!made) {
    made.reset(new ProvidersOf(std::vector<std::shared_ptr<Dependency>>(providers.begin(), providers.end())));
    made->hold();
  }
  return *made;
}

template <class F>
void Repository::forEachMatch(const Dependency* dependency, TerminationPoll& poll, const F& f) {
  const providesrange_t providers = findProviders(dependency);
  if (providers.size() <= kWalked) {
    for (const auto& provide : providers)
      if (dependency->isResolvedBy(provide)) f(provide);
    return;
  }
  if (const DependencyLogical* versioned = DependencyLogical::asLogical(dependency)) {
    if (versioned->getVersion()) {
      // Each key of a version of its own: found by version, not kept.
      std::vector<uint32_t> places;
      providersOf(dependency).ranges().matches(*versioned, places);
      for (const uint32_t place : places) {
        poll();
        f(providers.begin()[place]);
      }
      return;
    }
  }
  const deplist_t& every = providesCache.get().all();
  auto& lists = matchMemo->lists;
  auto found = lists.find(keyOf(dependency));
  if (found == lists.end()) {
    std::vector<uint32_t> met;
    for (auto it = providers.begin(); it != providers.end(); ++it) {
      poll();
      if (dependency->isResolvedBy(*it)) met.push_back(static_cast<uint32_t>(it - every.begin()));
    }
    met.shrink_to_fit();
    found = lists.emplace(keyOf(dependency), std::move(met)).first;
  }
  for (const uint32_t place : found->second) f(every[place]);
}

void Repository::EntryIndex::build(const CopyOnWrite<pkglist_t>& all, const std::function<void(const Hand&)>& forEach) {
  size_t total = 0;
  forEach([&](const Dependency* d) {
    ++total;
    if (!d->isLogical()) files = true;
  });
  entries.build(total, [&](const auto& f) { forEach([&](const Dependency* d) { f(d); }); });
  list = all;
}

bool Repository::EntryIndex::placeOf(const Package* p, uint32_t& place) const {
  const pkglist_t& all = list.get();
  if (order.size() != all.size()) {
    // Made when first asked for: the places of the list by creation number.
    order.resize(all.size());
    for (size_t i = 0; i < all.size(); ++i) order[i] = static_cast<uint32_t>(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](uint32_t a, uint32_t b) { return all[a]->getSeq() < all[b]->getSeq(); });
  }
  const uint64_t seq = p->getSeq();
  const auto at = std::lower_bound(order.begin(), order.end(), seq,
                                   [&](uint32_t a, uint64_t s) { return all[a]->getSeq() < s; });
  // A package listed twice keeps its first place.
  if (at == order.end() || all[*at] != p) return false;
  place = *at;
  return true;
}

uint32_t Repository::EntryIndex::placeOf(const Package* p) const {
  uint32_t place = UINT32_MAX;
  placeOf(p, place);
  return place;
}

const VersionRanges& Repository::EntryIndex::rangesOf(entrylist_t::const_iterator begin,
                                                      entrylist_t::const_iterator end) const {
  auto& made = byVersion[static_cast<size_t>(begin - entries.all().begin())];
  if (!made) {
    std::vector<const DependencyLogical*> members;
    members.reserve(static_cast<size_t>(end - begin));
    for (auto it = begin; it != end; ++it) members.push_back(static_cast<const DependencyLogical*>(*it));
    made.reset(new VersionRanges(VersionRanges::DEPENDENCIES, std::move(members)));
  }
  return *made;
}

std::vector<Package*> Repository::ownersMeeting(const EntryIndex& index, Package* package, bool namedFiles,
                                                bool skipSameName) {
  std::vector<std::pair<uint32_t, Package*>> found;
  TerminationPoll poll;
  // The owners of the entries of the group that the provide meets.
  auto meet = [&](const Dependency* provide, const Dependency* probe, auto&& take) {
    const auto group = index.entries.find(probe);
    for (auto it = group.first; it != group.second; ++it) {
      poll();
      if (!(*it)->isResolvedBy(provide)) continue;
      uint32_t place;
      Package* owner = (*it)->getOwner();
      if (index.placeOf(owner, place)) take(place, owner);
    }
  };
  const auto& provides = package->getProvides();
  // A key given again finds nothing more (a real package's list is short).
  std::unordered_set<CapabilityKey, CapabilityHash> keys;
  for (size_t k = 0; k < provides.size(); ++k) {
    const Dependency* provide = provides[k].get();
    const DependencyLogical* named = DependencyLogical::asLogical(provide);
    // A packaged file meets only the entries that name its path.
    if (!named && !index.files) continue;
    if (provides.size() > 64 && !keys.insert(keyOf(provide)).second) continue;
    // rpm lets a plain provide named by a path meet a file require.
    std::unique_ptr<DependencyFile> path;
    if (namedFiles && named && named->getPooledName()[0] == '/')
      path.reset(new DependencyFile(named->getPooledName(), 0, std::string(), nullptr));
    const auto group = index.entries.find(provide);
    const size_t size = static_cast<size_t>(group.second - group.first);
    auto take = [&](uint32_t place, Package* owner) { found.emplace_back(place, owner); };
    if (size <= kWalked) {
      meet(provide, provide, take);
      if (path) meet(provide, path.get(), take);
      continue;
    }
    if (named && named->getVersion()) {
      // A provide of a version of its own: the entries it meets are found
      // by version, and not kept.
      std::vector<uint32_t> places;
      index.rangesOf(group.first, group.second).matches(*named, places);
      for (const uint32_t at : places) {
        poll();
        Package* owner = group.first[at]->getOwner();
        uint32_t place;
        if (index.placeOf(owner, place)) take(place, owner);
      }
      if (path) meet(provide, path.get(), take);
      continue;
    }
    auto& known = index.metBy[keyOf(provide)];
    if (known.empty()) {
      auto take = [&](uint32_t place, Package* owner) { known.emplace_back(place, owner); };
      meet(provide, provide, take);
      if (path) meet(provide, path.get(), take);
      std::sort(known.begin(), known.end());
      known.erase(std::unique(known.begin(), known.end()), known.end());
      // An empty list stands for one not made yet: a marker after the places.
      if (known.empty()) known.emplace_back(UINT32_MAX, nullptr);
      known.shrink_to_fit();
    }
    for (const auto& k2 : known)
      if (k2.second) found.push_back(k2);
  }
  std::sort(found.begin(), found.end());
  std::vector<Package*> owners;
  for (size_t i = 0; i < found.size(); ++i) {
    Package* owner = found[i].second;
    if (i && found[i - 1].second == owner) continue;
    if (owner == package) continue;
    if (skipSameName && owner->getName() == package->getName()) continue;
    owners.push_back(owner);
  }
  return owners;
}

Repository::providesrange_t Repository::findProviders(const Dependency* dependency) {
  if (providesStale) regenProvidesCache();
  const auto range = providesCache.get().find(dependency);
  return providesrange_t(range.first, range.second);
}

Package* Repository::findLatestProvider(const std::string& name) {
  const DependencyLogical wanted(name, nullptr);
  Package* kept = nullptr;
  for (const auto& provide : findProviders(&wanted)) {
    if (provide->getName() != name) continue;
    Package* owner = provide->getOwner();
    if (!kept || *owner->getVersion() > *kept->getVersion()) kept = owner;
  }
  return kept;
}

std::string Repository::getPkgVersionFromSystemDirectly(const std::string& name) {
  for (Source* s : sources)
    if (s->isSystemSource()) return s->getPkgVersionFromSystemDirectly(name);
  return "";
}

Repository::relrange_t Repository::rangeOf(const relcache_t& cache, Package* key) {
  const auto range = cache.equal_range(key);
  if (range.first == range.second) return Related();
  std::vector<Package*> related;
  related.reserve(static_cast<size_t>(range.second - range.first));
  for (auto it = range.first; it != range.second; ++it) related.push_back((*it).second);
  return Related(key, std::move(related));
}

void Repository::resolveRequires() {
  Log(Log::LEVEL_DEBUG, true) << "Resolve requires dependencies in repository.";
  relcache_t& requirers = requirersCache.edit();
  requirers.clear();
  requiresIndex.reset();
  requirersAnswers.reset();
  requiresStale = false;
  // Rebuilt whole each time: an entry of an earlier resolution would keep
  // black-listing a package whose require has since become resolvable.
  unresolvedRequires.clear();
  const pkglist_t& all = pkgList.get();
  if (providesStale) regenProvidesCache();
  // The requirer pairs are counted per owner, by the owner's rank in
  // creation order, while the requires are resolved; a second walk over the
  // recorded resolvers then puts each requirer in its place, which gives the
  // table's order without sorting the pairs or keeping them meanwhile.  An
  // owner outside the list (a provide that stale caches still hold) makes
  // the table the slow way.  The requires of a key that many provides share
  // make no pairs: their requirers are found from an index of them.
  std::vector<Package*> byCreation(all.begin(), all.end());
  std::sort(byCreation.begin(), byCreation.end(), PackageSeqLess());
  for (size_t r = 0; r < byCreation.size(); ++r) byCreation[r]->storeRank = static_cast<uint32_t>(r);
  auto ranked = [&](const Package* owner) {
    const uint32_t r = owner->storeRank;
    return r < byCreation.size() && byCreation[r] == owner;
  };
  std::vector<uint32_t> counts(byCreation.size(), 0);
  bool strangers = false;
  deplist_t collected;
  // The owners already recorded as required by the package at hand: a pair
  // (owner, package) can only be made again while that package is examined.
  PackageSet recorded;
  deplist_t shared;  // the requires of the shared keys that have resolvers
  // What is known of a key that many provides share, for this pass: who
  // owns the provides that meet it, and the one require of each kind that
  // holds its resolvers for the others (null when they are none): requires
  // of one key that leave out no owner, or the owners of one name, all have
  // the same resolvers.
  struct Shared {
    bool noted = false;  // owners and names are known (from the second require of the key on)
    PackageSet owners;
    std::unordered_set<const char*> names;
    std::unordered_map<const char*, Dependency*> holders;  // by the name left out (null: none)
  };
  std::unordered_map<CapabilityKey, Shared, CapabilityHash> sharedKeys;
  // Calls f(owner) for each distinct owner of the package's recorded
  // resolvers, in the order they were recorded, save those of shared keys.
  auto forEachOwner = [&](Package* package, const auto& f) {
    recorded.clear();
    for (const auto& require : package->getRequires()) {
      if (require->fromSource()) continue;
      if (!sharedKeys.empty() && sharedKeys.count(keyOf(require.get()))) continue;
      for (size_t k = 0; k < require->resolverCount(); ++k) {
        Package* owner = require->getResolver(k)->getOwner();
        if (recorded.insert(owner)) f(owner);
      }
    }
  };
  TerminationPoll poll;
  UnresolvedLog unresolvedLog;
  // The places of the requires that the package meets itself, or repeats.
  std::vector<size_t> selfMet;
  // A long list of the package's own provides by name and version, made
  // when first needed: whether it meets a versioned require of its own.
  std::unordered_map<const char*, VersionRanges> ownByName;
  bool ownMade = false;
  for (size_t i = 0; i < all.size(); ++i) {
    checkTerminationSignal();
    Package* package = all[i];
    recorded.clear();
    unresolvedLog.startPackage();
    selfMet.clear();
    ownByName.clear();
    ownMade = false;
    const Repeats repeats(package->getRequires());
    // Whether each first copy of a repeated require was left unresolved.
    std::vector<bool> unresolvedFirst;
    auto unresolved = [&](const std::shared_ptr<Dependency>& require, size_t j) {
      const std::string requiredName = require->getName();
      if (Dependency::isArtificial(requiredName.c_str())) return;
      if (unresolvedFirst.size() <= j) unresolvedFirst.resize(j + 1, false);
      unresolvedFirst[j] = true;
      unresolvedLog.add(*require, *package);
      if (package->getType() != Package::TYPE_SYSTEM) unresolvedRequires.emplace(package, require);
    };
    auto ownProvidesMeet = [&](const DependencyLogical& wanted) {
      const auto& provides = package->getProvides();
      if (provides.size() <= 64) {
        for (const auto& provide : provides)
          if (wanted.isResolvedBy(provide)) return true;
        return false;
      }
      if (!ownMade) {
        std::unordered_map<const char*, std::vector<const DependencyLogical*>> byName;
        for (const auto& provide : provides)
          if (const DependencyLogical* named = DependencyLogical::asLogical(provide.get()))
            byName[named->getPooledName()].push_back(named);
        for (auto& entry : byName)
          ownByName.emplace(entry.first, VersionRanges(VersionRanges::PROVIDES, std::move(entry.second)));
        ownMade = true;
      }
      const auto own = ownByName.find(wanted.getPooledName());
      return own != ownByName.end() && own->second.metOutside(wanted, nullptr);
    };
    for (size_t j = 0;;) {
      poll();
      const std::shared_ptr<Dependency> require = package->getRequire(j);
      if (!require) break;
      if (repeats.repeated(j)) {
        // A copy says nothing more: it goes, as one the package meets itself.
        const size_t first = repeats.firstOf(j);
        if (first < unresolvedFirst.size() && unresolvedFirst[first]) unresolvedLog.addRepeat();
        selfMet.push_back(j++);
        continue;
      }
      require->clearResolvers();
      collected.clear();
      bool selfResolved = false;
      bool leftOut = false;  // a provider of the package's own name was passed over
      std::unique_ptr<DependencyLogical> named;
      // rpm lets a plain provide named by the path meet a file need: on
      // CentOS 7 bash provides "/bin/sh" while its file is /usr/bin/sh.
      if (!require->isLogical()) named.reset(new DependencyLogical(require->getName(), nullptr));
      auto consider = [&](const Dependency* wanted) {
        forEachMatch(wanted, poll, [&](const std::shared_ptr<Dependency>& provide) {
          if (selfResolved) return;
          Package* owner = provide->getOwner();
          if (owner == package) {
            selfResolved = true;
            return;
          }
          if (owner->getName() == package->getName()) {
            leftOut = true;
            return;
          }
          collected.push_back(provide);
        });
      };
      const DependencyLogical* versioned = DependencyLogical::asLogical(require.get());
      if (versioned && versioned->getVersion() && findProviders(require).size() > kWalked) {
        // A version of a capability that many packages provide: whether it
        // is met is found by version, and its resolvers are those of the
        // name's source, found when asked for (many such requires of many
        // versions hold no list each).
        if (ownProvidesMeet(*versioned)) {
          selfMet.push_back(j++);
          continue;
        }
        ProvidersOf& source = providersOf(require.get());
        if (source.ranges().metOutside(*versioned, package->getName())) {
          require->resolveFrom(&source);
          shared.push_back(require);
        } else {
          unresolved(require, j);
        }
        ++j;
        continue;
      }
      Dependency* holder = nullptr;
      Dependency** holderSlot = nullptr;
      if (findProviders(require).size() + (named ? findProviders(named.get()).size() : 0) > kWalked) {
        auto made = sharedKeys.emplace(keyOf(require.get()), Shared());
        Shared& shared = made.first->second;
        if (made.second) {
          // The first require of the key is resolved as any other, and
          // kept to hold its list for the others that leave out the same.
          consider(require.get());
          if (!selfResolved && named) consider(named.get());
          if (!selfResolved) holderSlot = &shared.holders[leftOut ? package->getName() : nullptr];
        } else if (!shared.noted) {
          // Who the providers are is noted once a key comes back: keys that
          // do not (each package naming a version of its own) cost no more.
          auto note = [&](const std::shared_ptr<Dependency>& provide) {
            shared.owners.insert(provide->getOwner());
            shared.names.insert(provide->getOwner()->getName());
          };
          forEachMatch(require.get(), poll, note);
          if (named) forEachMatch(named.get(), poll, note);
          shared.noted = true;
        }
        if (!made.second) selfResolved = shared.owners.contains(package);
        if (!made.second && !selfResolved) {
          const char* left = shared.names.count(package->getName()) ? package->getName() : nullptr;
          const auto known = shared.holders.find(left);
          if (known != shared.holders.end()) {
            holder = known->second;
          } else {
            holderSlot = &shared.holders[left];
          }
        }
      }
      if (sharedKeys.empty() || !sharedKeys.count(keyOf(require.get()))) {
        consider(require.get());
        if (!selfResolved && named) consider(named.get());
      } else if (holderSlot && collected.empty() && !selfResolved) {
        consider(require.get());
        if (named) consider(named.get());
      }
      if (selfResolved) {
        // Removed after the walk, all at once: one at a time, a package
        // that meets many of its requires itself would cost their square.
        selfMet.push_back(j++);
        continue;
      }
      if (holder) {
        require->shareResolvers(*holder);
        shared.push_back(require);
      } else if (collected.empty()) {
        unresolved(require, j);
      } else {
        require->reserveResolvers(collected.size());
        for (const auto& provide : collected) require->addResolver(provide);
        if (holderSlot) {
          *holderSlot = require.get();
          shared.push_back(require);
        } else {
          for (const auto& provide : collected) {
            Package* owner = provide->getOwner();
            if (!recorded.insert(owner)) continue;
            if (ranked(owner)) {
              ++counts[owner->storeRank];
            } else {
              strangers = true;
            }
          }
        }
      }
      ++j;
    }
    if (!selfMet.empty()) package->removeRequires(selfMet);
    unresolvedLog.endPackage(*package);
  }
  unresolvedLog.endPass();
  deplist_t().swap(collected);
  // The requirers through the shared keys are found from their requires.
  auto index = std::make_shared<EntryIndex>();
  if (!shared.empty()) index->build(pkgList, [&](const auto& f) {
    for (const auto& require : shared) f(require.get());
  });
  deplist_t().swap(shared);
  requiresIndex = std::move(index);
  if (!strangers) {
    requirers.startGrouped(std::move(byCreation), counts);
    std::vector<uint32_t>().swap(counts);
    for (Package* package : all)
      forEachOwner(package, [&](Package* owner) { requirers.addGrouped(owner->storeRank, package->storeRank); });
    requirers.endGrouped();
    return;
  }
  for (Package* package : all) forEachOwner(package, [&](Package* owner) { requirers.emplace(owner, package); });
}

template <class Make>
Repository::Related Repository::answer(std::shared_ptr<Answers>& answers, Package* package, const Make& make) {
  if (!answers) answers = std::make_shared<Answers>();
  const auto known = answers->byPackage.find(package);
  if (known != answers->byPackage.end()) return known->second;
  Related made = make();
  if (answers->held + made.size() + 1 > kAnswersHeld) {
    answers->byPackage.clear();
    answers->held = 0;
  }
  answers->held += made.size() + 1;
  answers->byPackage.emplace(package, made);
  return made;
}

Repository::relrange_t Repository::getRequirers(Package* package) {
  if (requiresStale || !requiresIndex) resolveRequires();
  return answer(requirersAnswers, package, [&] {
    const std::shared_ptr<const EntryIndex> index = requiresIndex;
    // Those of the shared keys: the owners of the requires that its provides
    // meet, save those of its own name (they never take it as a resolver).
    std::vector<Package*> found;
    if (!index->entries.all().empty()) found = ownersMeeting(*index, package, true, true);
    if (found.empty()) return rangeOf(requirersCache.get(), package);
    const relrange_t pairs = rangeOf(requirersCache.get(), package);
    if (pairs.empty()) return Related(package, std::move(found));
    // Both in the order of the list, each requirer once.
    std::vector<std::pair<uint32_t, Package*>> placed;
    for (Package* p : found) placed.emplace_back(index->placeOf(p), p);
    for (const auto& entry : pairs) placed.emplace_back(index->placeOf(entry.second), entry.second);
    std::stable_sort(placed.begin(), placed.end(),
                     [](const std::pair<uint32_t, Package*>& a, const std::pair<uint32_t, Package*>& b) {
                       return a.first < b.first;
                     });
    found.clear();
    for (size_t i = 0; i < placed.size(); ++i)
      if (!i || placed[i - 1].second != placed[i].second) found.push_back(placed[i].second);
    return Related(package, std::move(found));
  });
}

std::vector<Package*> Repository::obsoletedBy(Package* package) {
  std::vector<Package*> found;
  if (package->getObsoletes().empty()) return found;
  // Only a package listed when the index was made, or a remover made
  // since, obsoletes anything.
  uint32_t place;
  if (!obsoletesIndex->placeOf(package, place) &&
      std::find(laterObsoleters.begin(), laterObsoleters.end(), package) == laterObsoleters.end())
    return found;
  PackageSet seen;
  TerminationPoll poll;
  const Repeats repeats(package->getObsoletes());
  for (size_t k = 0;; ++k) {
    const std::shared_ptr<Dependency> obsolete = package->getObsolete(k);
    if (!obsolete) break;
    if (repeats.repeated(k)) continue;
    forEachMatch(obsolete.get(), poll, [&](const std::shared_ptr<Dependency>& provide) {
      poll();
      Package* owner = provide->getOwner();
      if (owner->getName() == package->getName()) return;
      if (seen.insert(owner)) found.push_back(owner);
    });
  }
  return found;
}

void Repository::regenObsoletesCache() {
  Log(Log::LEVEL_INFO, true) << "(regen obsoletes cache) ";
  obsoletesStale = false;
  obsoletesIndex.reset();
  obsoletersAnswers.reset();
  obsoletedAnswers.reset();
  laterObsoleters.clear();
  laterObsoleted.clear();
  if (providesStale) regenProvidesCache();
  const pkglist_t& all = pkgList.get();
  // The obsoletes are found when asked for, from the index of every
  // obsolete: a capability that many packages provide and obsolete holds no
  // record for each pair.
  auto index = std::make_shared<EntryIndex>();
  index->build(pkgList, [&](const auto& f) {
    for (Package* p : all) {
      checkTerminationSignal();
      for (const auto& obsolete : p->getObsoletes()) f(obsolete.get());
    }
  });
  obsoletesIndex = std::move(index);
}

Repository::relrange_t Repository::getObsoleters(Package* package) {
  if (obsoletesStale || !obsoletesIndex) regenObsoletesCache();
  const Related listed = answer(obsoletersAnswers, package, [&] {
    return Related(package, ownersMeeting(*obsoletesIndex, package, false, true));
  });
  // Then the removers made since the index, in the order they were made.
  const auto later = laterObsoleted.find(package);
  if (later == laterObsoleted.end()) return listed;
  std::vector<Package*> found;
  found.reserve(listed.size() + later->second.size());
  for (const auto& entry : listed) found.push_back(entry.second);
  found.insert(found.end(), later->second.begin(), later->second.end());
  return Related(package, std::move(found));
}

Repository::relrange_t Repository::getObsoletedPackages(Package* package) {
  if (obsoletesStale || !obsoletesIndex) regenObsoletesCache();
  // A remover made since the index is this repository's own: its answer is
  // not kept where the repository's copies would find it.
  if (std::find(laterObsoleters.begin(), laterObsoleters.end(), package) != laterObsoleters.end())
    return Related(package, obsoletedBy(package));
  return answer(obsoletedAnswers, package, [&] { return Related(package, obsoletedBy(package)); });
}

std::vector<Package*> Repository::conflictsByCapability(Package* package) {
  std::vector<Package*> found;
  // Only a package listed when the index was made has conflicts in it.
  if (!conflictsIndex || package->getConflicts().empty()) return found;
  {
    const auto& first = package->getConflicts()[0];
    const auto group = conflictsIndex->entries.find(first.get());
    if (std::find(group.first, group.second, first.get()) == group.second) return found;
  }
  PackageSet seen;
  TerminationPoll poll;
  const auto& conflicts = package->getConflicts();
  std::unordered_set<CapabilityKey, CapabilityHash> keys;
  for (size_t k = 0; k < conflicts.size(); ++k) {
    const std::shared_ptr<Dependency>& conflict = conflicts[k];
    if (conflicts.size() > 64 && !keys.insert(keyOf(conflict.get())).second) continue;
    forEachMatch(conflict.get(), poll, [&](const std::shared_ptr<Dependency>& provide) {
      Package* owner = provide->getOwner();
      // "Conflicts: mta" beside "Provides: mta" keeps other providers out;
      // a package never conflicts with itself.
      if (owner == package) return;
      if (seen.insert(owner)) found.push_back(owner);
    });
  }
  return found;
}

void Repository::addFileConflictsOf(Package* package, FileGroups& groups, TerminationPoll& poll) {
  const deplist_t& everyProvide = providesCache.get().all();
  // The packages this one conflicts with already, found when first needed.
  std::unique_ptr<PackageSet> partners;
  for (const auto& provide : package->getProvides()) {
    poll();
    if (provide->isLogical()) continue;
    const auto* file = static_cast<const DependencyFile*>(provide.get());
    if (file->isDirectory()) continue;
    // The providers of the path, looked up once: where all of them have
    // the same content no pair of them conflicts, and the group is passed
    // over whole (a path that many packages, or one package many times,
    // list costs nothing more).
    const providesrange_t providers = findProviders(provide);
    if (providers.empty()) continue;
    const size_t group = static_cast<size_t>(providers.begin() - everyProvide.begin());
    uint8_t& kind = groups.kinds[group];
    if (kind == kGroupUnknown) {
      kind = kGroupSameContent;
      const auto* first = static_cast<const DependencyFile*>(providers.begin()->get());
      for (const auto& other : providers) {
        poll();
        if (other->isLogical()) throw KW_INTERNAL_ERROR("Repository");
        if (!DependencyFile::sameContent(*first, *static_cast<const DependencyFile*>(other.get()))) {
          kind = kGroupMixed;
          break;
        }
      }
    }
    if (kind == kGroupSameContent) continue;
    // A package holds a path once: a copy that a list gave it again (a
    // package cache's) is passed over.
    Package*& walker = groups.walkedBy[group];
    if (walker == package) continue;
    walker = package;
    if (!partners) {
      partners.reset(new PackageSet());
      for (Package* p : conflictsByCapability(package)) partners->insert(p);
    }
    for (const auto& other : providers) {
      poll();
      const auto* otherFile = static_cast<const DependencyFile*>(other.get());
      Package* owner = other->getOwner();
      if (owner == package) continue;
      if (owner->getName() == package->getName()) {
        if (sameText(owner->getArch(), package->getArch())) continue;
        if (*owner->getVersion() == *package->getVersion()) continue;
      }
      if (DependencyFile::sameContent(*otherFile, *file)) continue;
      if (!partners->insert(owner)) continue;
      Log(Log::LEVEL_DEBUG, true) << "Warning: packages conflict by files detected: package " << *package
                   << "\n  conflict with package " << *owner << "\n  both have file " << *provide
                   << " with different md5 sum.";
      conflictsCache.edit().emplace(package, owner);
      backConflictsCache.edit().emplace(owner, package);
    }
  }
}

void Repository::regenConflictsCache() {
  Log(Log::LEVEL_INFO, true) << "(regen conflicts cache) ";
  conflictsCache.edit().clear();
  backConflictsCache.edit().clear();
  conflictsStale = false;
  conflictsAnswers.reset();
  backConflictsAnswers.reset();
  if (providesStale) regenProvidesCache();
  const pkglist_t& all = pkgList.get();
  // The conflicts that the lists name are found when asked for, from the
  // index of every conflict: a capability that many packages provide and
  // conflict with holds no record for each pair.  Those by files are recorded.
  auto index = std::make_shared<EntryIndex>();
  index->build(pkgList, [&](const auto& f) {
    for (Package* p : all)
      for (const auto& conflict : p->getConflicts()) f(conflict.get());
  });
  conflictsIndex = std::move(index);
  // What is known of each group of providers of a path, by the place where
  // the group begins among all provides.
  FileGroups groups;
  groups.kinds.assign(providesCache.get().all().size(), kGroupUnknown);
  TerminationPoll poll;
  for (size_t i = 0; i < all.size(); ++i) {
    checkTerminationSignal();
    addFileConflictsOf(all[i], groups, poll);
  }
}

Repository::relrange_t Repository::getConflicts(Package* package) {
  if (conflictsStale) regenConflictsCache();
  return answer(conflictsAnswers, package, [&] {
    // Those the conflicts list names, then those by files.
    std::vector<Package*> found = conflictsByCapability(package);
    for (const auto& entry : rangeOf(conflictsCache.get(), package)) found.push_back(entry.second);
    return Related(package, std::move(found));
  });
}

Repository::relrange_t Repository::getBackConflicts(Package* package) {
  if (conflictsStale) regenConflictsCache();
  return answer(backConflictsAnswers, package, [&] { return backConflictsOf(package); });
}

Repository::Related Repository::backConflictsOf(Package* package) {
  const std::shared_ptr<const EntryIndex> index = conflictsIndex;
  std::vector<Package*> found = ownersMeeting(*index, package, false, false);
  const relrange_t byFiles = rangeOf(backConflictsCache.get(), package);
  if (byFiles.empty()) return Related(package, std::move(found));
  // Both in the order of the list: each package that conflicts with this
  // one does so once, by its list or by its files.
  std::vector<std::pair<uint32_t, Package*>> placed;
  for (Package* p : found) {
    uint32_t place = 0;
    index->placeOf(p, place);
    placed.emplace_back(place, p);
  }
  for (const auto& entry : byFiles) {
    uint32_t place = UINT32_MAX;
    index->placeOf(entry.second, place);
    placed.emplace_back(place, entry.second);
  }
  std::stable_sort(placed.begin(), placed.end(),
                   [](const std::pair<uint32_t, Package*>& a, const std::pair<uint32_t, Package*>& b) {
                     return a.first < b.first;
                   });
  found.clear();
  for (const auto& p : placed) found.push_back(p.second);
  return Related(package, std::move(found));
}

bool Repository::isConflicting(Package* a, Package* b) {
  for (const auto& entry : getConflicts(a))
    if (entry.second == b) return true;
  return false;
}

Package* Repository::addRemoverFor(const std::string& name) {
  const auto known = removers.find(name);
  if (known != removers.end()) return known->second;
  auto* remover = new Package("dummy_obsoleter_" + name, "0.0");
  remover->setType(Package::TYPE_DUMMY);
  remover->setFileName("dummy_remover_for_" + name);
  remover->addObsolete(name);
  pkgList.edit().push_back(remover);
  // Obsoletes found since the index was made are found from the removers
  // made since (a later index holds them).
  if (!obsoletesStale && obsoletesIndex) {
    laterObsoleters.push_back(remover);
    for (Package* obsoleted : obsoletedBy(remover)) laterObsoleted[obsoleted].push_back(remover);
  }
  Log(Log::LEVEL_DEBUG, true) << "addRemoverFor: add package for obsolete " << name;
  removers.emplace(name, remover);
  return remover;
}

void Repository::downloadPackages(cpkgs_t& packages, const DownloadReport& report) {
  auto downloadable = [](const Package* p) { return p->getSource() && p->getSource()->isDownloadable(); };
  const auto count = std::count_if(packages.begin(), packages.end(), downloadable);
  if (report.started) report.started(static_cast<int>(count));
  for (const Package* p : packages) {
    checkTerminationSignal();
    if (!downloadable(p)) continue;
    if (report.fetching) report.fetching(p->getName());
    p->getSource()->downloadPackage(const_cast<Package*>(p));
    if (report.fetched) report.fetched(p->getName());
  }
}
