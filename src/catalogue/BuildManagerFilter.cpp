// The release filters and the selection of BuildManager.

#include <algorithm>
#include <map>
#include <set>

#include "catalogue/BuildManager.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/Opsys.h"
#include "foundation/error.h"
#include "messages/Messages.h"

// The product whose latest release selectDefaultProductRelease picks when no release is current,
// and whose installed state chooses between the two Windows-server 6.0 messages in
// getUpgradeWarnings.
const char* const defaultProductId = "korvu";

namespace {

// Gives an empty id for a release without a product; the static empty string lets callers keep a
// reference to the result in either case.
const std::string& productIdOf(const Release& release) {
  static const std::string none;
  return release.prod() ? release.prod()->id : none;
}

bool lists(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Collects the releases of products that cannot be installed beside an
// installed product; as a predicate, true for a release that stays.
class to_remove : public BuildManager::Visitor {
 public:
  // Keeps a reference, so the manager must outlive the visitor; visit reads the manager's
  // installed versions and its releases list.
  explicit to_remove(BuildManager& manager) : manager(manager) {}

  // Each product is examined once, at its first visited release; if a version of it is installed,
  // every release of another product is marked when either product lists the other as
  // incompatible. Example: A is installed and lists B, so all B releases go to toDrop; the same
  // happens if B lists A.
  void visit(std::shared_ptr<Release> release) override {
    const std::string& product = productIdOf(*release);
    // insert reports false for a product already seen, so its later releases return at once;
    // releases without a product all share the empty id.
    if (!seenProducts.insert(product).second) return;
    const std::string installed = manager.getInstalledVersion(product);
    // An empty installed version means the product is not installed, so it excludes nothing.
    if (installed.empty()) return;
    for (const ReleasePtr& other : manager.releases) {
      const std::string& otherProduct = productIdOf(*other);
      if (otherProduct == product) continue;
      const bool conflicting = (release->prod() && lists(release->prod()->incompatibleWith, otherProduct)) ||
                               (other->prod() && lists(other->prod()->incompatibleWith, product));
      // A release already marked is skipped, so it is logged and inserted only once.
      if (!conflicting || toDrop.count(other)) continue;
      Log(Log::LEVEL_DEBUG, true) << "DEBUG: drop " << other->id << " because version " << installed
                                  << " of conflicting product '" << product << "' is already installed.";
      toDrop.insert(other);
    }
  }
  void visitAddon(const Addon*) override {}
  void visitBuild(const Build*) override {}

  // True for any release that was never marked, which lets the visitor serve as the keep predicate
  // of keepOnly once accept has run.
  bool operator()(const ReleasePtr& release) const { return toDrop.count(release) == 0; }

 private:
  BuildManager& manager;
  // owner_less orders the shared pointers by the object they own, so membership is by identity of
  // the release, not its contents.
  std::set<ReleasePtr, std::owner_less<ReleasePtr>> toDrop;
  std::set<std::string> seenProducts;
};

// Calls keep once per release in list order: kept releases replace the list and the rest are
// appended to dropped, both keeping their order. The index-based predicates below depend on that
// order.
template <class Keep>
void keepOnly(BuildManager::releases_t& releases, BuildManager::releases_t& dropped, Keep keep) {
  BuildManager::releases_t kept;
  for (const ReleasePtr& release : releases) (keep(release) ? kept : dropped).push_back(release);
  releases.swap(kept);
}

}  // namespace

void BuildManager::removeNotActualReleases() {
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: Removing not actual releases...";
  // Every state is read before anything is removed: an unchecked release fails
  // the whole call with the catalogue unchanged.
  std::vector<bool> actual;
  for (const ReleasePtr& release : releases) actual.push_back(release->isActual());
  size_t index = 0;
  // The predicate ignores its argument and reads actual by a running index that matches keepOnly's
  // walk.
  keepOnly(releases, dropped, [&](const ReleasePtr&) { return actual[index++]; });
  to_remove conflicts(*this);
  // The drop set is only complete once accept returns, so the filtering must come after it.
  accept(conflicts);
  keepOnly(releases, dropped, [&](const ReleasePtr& release) { return conflicts(release); });
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: Removing not actual releases: done";
}

// Drops releases that would be a fresh install (mode INSTALL) of a product flagged
// hiddenToInstall; updates of such products stay.
void BuildManager::removeReleasesHiddenForCleanInstall() {
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: Removing releases of products that are hidden for clean installation...";
  std::vector<bool> stays;
  for (const ReleasePtr& release : releases) {
    const Release::UpdateMode mode = release->getUpdateMode();
    // Modes must already be computed; a NOT_CALCULATED release aborts before any release has
    // moved.
    if (mode == Release::NOT_CALCULATED) throw KW_INTERNAL_ERROR("BuildManagerFilter.cpp");
    stays.push_back(!(mode == Release::INSTALL && release->prod() && release->prod()->hiddenToInstall));
  }
  size_t index = 0;
  keepOnly(releases, dropped, [&](const ReleasePtr&) { return stays[index++]; });
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: Removing releases of products that are hidden for clean installation: done";
}

// Per product, each tier is claimed by the first release in list order that carries it, and that
// release gets the first tier it claims as tierLabel. Example with tiers (stable, beta) and
// releases R1{beta}, R2{stable,beta}, R3{stable}: R1 claims beta, R2 claims stable, R3 finds
// nothing open and is dropped unless it is current or named in keep.
void BuildManager::cropReleasesByTags(const std::list<std::string>& tiers, const std::list<std::string>& keep) {
  {
    Log line(3, true);
    line << "DEBUG: Cropping releases by tags (";
    for (const std::string& tier : tiers) line << " '" << tier << "'";
    line << ")";
  }
  if (!keep.empty()) {
    Log line(3, true);
    line << "DEBUG: Keep releases (";
    for (const std::string& id : keep) line << " '" << id << "'";
    line << ")";
  }
  // With no tiers nothing is cropped, though the keep list is still logged.
  if (tiers.empty()) return;

  // Per product, the tiers not yet claimed by one of its releases; each entry starts as a full
  // copy of tiers.
  std::map<std::string, std::list<std::string>> open;
  releases_t kept;
  for (const ReleasePtr& release : releases) {
    auto found = open.find(productIdOf(*release));
    if (found == open.end()) found = open.emplace(productIdOf(*release), tiers).first;
    std::list<std::string>& productTiers = found->second;
    bool stays = false;
    for (auto tier = productTiers.begin(); tier != productTiers.end();) {
      if (!release->tiers.contains(*tier)) {
        ++tier;
        continue;
      }
      // Only the first matching tier becomes the label, but the loop goes on so every matching
      // tier is erased for later releases.
      if (!stays) release->tierLabel = *tier;
      stays = true;
      // erase returns the next position, keeping the iterator valid.
      tier = productTiers.erase(tier);
    }
    // Read before the other reasons, as the state must have been computed.
    if (release->isCurrent()) stays = true;
    if (std::find(keep.begin(), keep.end(), release->id) != keep.end()) stays = true;
    (stays ? kept : dropped).push_back(release);
  }
  releases.swap(kept);
}

// Rebuilds upgradeWarnings: one warning for each installed product that has a newer release in the
// given tiers whose upgradeAllowedFrom lies above the installed version, plus notes for two
// Windows-server versions.
void BuildManager::getUpgradeWarnings(const std::list<std::string>& tiers) {
  upgradeWarnings.clear();
  std::vector<std::string> installedProducts;
  for (const ReleasePtr& release : releases) {
    const std::string& product = productIdOf(*release);
    // Only the first release of a product that carries an installed version is used; its
    // installedVersion stands for the whole product.
    if (release->installedVersion.empty() || lists(installedProducts, product)) continue;
    installedProducts.push_back(product);
    bool blocked = false;
    // "0" means no candidate yet; best only rises above it through an actual release.
    Version best("0");
    const Version installed(release->installedVersion);
    for (const ReleasePtr& other : releases) {
      if (productIdOf(*other) != product) continue;
      const bool inTiers = std::any_of(tiers.begin(), tiers.end(),
                                       [&](const std::string& tier) { return other->tiers.contains(tier); });
      if (!inTiers || !(other->version > installed)) continue;
      // Example: installed 11.0 and a release 12.5 that allows upgrades from 11.5 sets blocked.
      if (installed < other->upgradeAllowedFrom) blocked = true;
      // best is the newest actual release among those counted, whether or not that release is
      // itself the blocking one.
      if (other->isActual() && other->version > best) best = other->version;
    }
    // A warning needs both a blocking release and an actual newer one to name; without a product
    // the kb article is empty and the id stands in as name.
    if (blocked && best > Version("0")) {
      const std::string& name = release->prod() ? release->prod()->name : product;
      const std::string kb = release->prod() ? release->prod()->kbArticleUpgradeFromNotSupportedVersions : "";
      upgradeWarnings.push_back((formatMessage("upgrade_from_not_supported_versions") %
                                 (name + " " + release->installedVersion) % (name + " " + best.version) % kb)
                                    .str());
    }
  }
  const Opsys machine;
  if (Opsys("Windows-server", "Microsoft", "5.2", "", "").matches(machine, true))
    upgradeWarnings.push_back(Messages::getMessage("os_win2003_not_supported"));
  // For 6.0, the message depends on whether the default product was among the installed ones.
  if (Opsys("Windows-server", "Microsoft", "6.0", "", "").matches(machine, true))
    upgradeWarnings.push_back(Messages::getMessage(lists(installedProducts, defaultProductId)
                                                       ? "os_win2008_not_supported_product_installed"
                                                       : "os_win2008_not_supported_product_not_installed"));
}

// Sets selected on exactly the release with releaseId among the releases of productId (of all
// products when productId is empty) and clears it on the rest of those; other products' releases
// keep their flag. The flags stay set even when the call then throws.
void BuildManager::selectRelease(const std::string& productId, const std::string& releaseId) {
  bool productFound = false;
  bool releaseFound = false;
  for (const ReleasePtr& release : releases) {
    if (!productId.empty() && productIdOf(*release) != productId) continue;
    productFound = true;
    release->selected = release->id == releaseId;
    if (release->selected) releaseFound = true;
  }
  if (productFound && releaseFound) return;
  // Without a product id every product's releases were searched: the text
  // names those products by their plain ids.
  std::string product = productId;
  // Example: releases of products b and a give "a, b", since the set sorts and removes repeats;
  // with no releases at all the default product is named.
  if (product.empty()) {
    std::set<std::string> searched;
    for (const ReleasePtr& release : releases) searched.insert(productIdOf(*release));
    for (const std::string& id : searched) product += (product.empty() ? "" : ", ") + id;
    if (product.empty()) product = defaultProductId;
  }
  // No release of the product at all gives the product error; otherwise the release id was not
  // found.
  if (!productFound)
    throw error(error::CLASS_USER, 1, 1, 2) << (formatMessage("err_no_product_id") % product).str() << "\n"
                                            << Messages::getMessage("err_no_prod_rel_id_advice");
  throw error(error::CLASS_USER, 1, 1, 2) << (formatMessage("err_no_release_id") % releaseId % product).str() << "\n"
                                          << Messages::getMessage("err_no_prod_rel_id_advice");
}

void BuildManager::selectDefaultProductRelease() {
  const char* const prefix = "DEBUG: Selecting release of default product if no releases are current";
  Log(Log::LEVEL_DEBUG, true) << prefix << "...";
  for (const ReleasePtr& release : releases) {
    if (release->isCurrent()) {
      Log(Log::LEVEL_DEBUG, true) << prefix << ": " << "nothing to do, there are current releases";
      return;
    }
  }
  const std::string latest = getLatestReleaseId(defaultProductId);
  // An empty id means the default product has no release to select, so nothing changes.
  if (latest.empty()) {
    Log(Log::LEVEL_DEBUG, true) << prefix << ": "
                                << "nothing to do, cannot select latest release id for " << defaultProductId;
    return;
  }
  // With a product id given, only the default product's releases have their selected flag
  // rewritten.
  selectRelease(defaultProductId, latest);
  Log(Log::LEVEL_DEBUG, true) << prefix << ": " << "done, selected " << defaultProductId << "/" << latest;
}
