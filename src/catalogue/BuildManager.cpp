/*
 * Holds the catalogue's releases and add-ons and answers queries by scanning the releases in
 * catalogue order, the first match winning. accept walks every release with its builds before any
 * add-on. Removing a release moves it to `dropped` rather than freeing it, so the destructor can
 * clear the builds of both lists.
 */
#include "catalogue/BuildManager.h"

#include <memory>

#include "foundation/error.h"

// Does nothing by default, so a visitor overrides it only when it needs it.
void BuildManager::Visitor::releaseVisited(std::shared_ptr<Release>) {}

BuildManager::Visitor::~Visitor() = default;

BuildManager::BuildManager() = default;

BuildManager::~BuildManager() {
  // A release holds its builds and every build holds its release: break the
  // cycles.  Builds that others still hold keep their release.
  for (const ReleasePtr& release : releases) release->builds.clear();
  for (const ReleasePtr& release : dropped) release->builds.clear();
}

void BuildManager::addRelease(const ReleasePtr& release) { releases.push_back(release); }

void BuildManager::addAddon(const AddonPtr& addon) { addons.push_back(addon); }

void BuildManager::accept(Visitor& visitor) const {
  for (const ReleasePtr& release : releases) {
    visitor.visit(release);
    // Each release's builds are visited between its visit and releaseVisited, even when the
    // visitor ignored the release itself.
    for (const BuildPtr& build : release->builds) visitor.visitBuild(build.get());
    visitor.releaseVisited(release);
  }
  // Add-ons come after all releases, so a visitor has seen every release before the first add-on.
  for (const AddonPtr& addon : addons) visitor.visitAddon(addon.get());
}

namespace {
// False for a release without a product, so such a release matches no product id, not even an
// empty one.
bool ofProduct(const ReleasePtr& release, const std::string& productId) {
  return release->prod() && release->prod()->id == productId;
}
}  // namespace

void BuildManager::unselectAllReleases() {
  for (const ReleasePtr& release : releases) release->selected = false;
}

void BuildManager::unselectProductReleases(const std::string& productId) {
  for (const ReleasePtr& release : releases)
    if (ofProduct(release, productId)) release->selected = false;
}

ReleasePtr BuildManager::getRelease(const std::string& id) const {
  for (const ReleasePtr& release : releases)
    if (release->id == id) return release;
  return nullptr;
}

ReleasePtr BuildManager::getRelease(const std::string& productId, const std::string& version) const {
  std::unique_ptr<Version> wanted;
  // Only an `error` from parsing turns into an empty result; any other exception passes out.
  try {
    wanted = std::make_unique<Version>(version);
  } catch (const error&) {
    return nullptr;  // no release has a version that is not one
  }
  for (const ReleasePtr& release : releases)
    if (ofProduct(release, productId) && release->version == *wanted) return release;
  return nullptr;
}

std::string BuildManager::getLatestReleaseId(const std::string& productId) const {
  // Releases 1.2, 1.5 and 1.5 give the first 1.5's id, because the comparison is strict.
  Version best("0");
  std::string id;
  for (const ReleasePtr& release : releases) {
    if (ofProduct(release, productId) && release->version > best) {
      best = release->version;
      id = release->id;
    }
  }
  return id;
}

ProductPtr BuildManager::getProduct(const std::string& productId) const {
  for (const ReleasePtr& release : releases)
    if (ofProduct(release, productId)) return release->prod();
  return nullptr;
}

ReleasePtr BuildManager::firstSelected(const std::string& productId) const {
  for (const ReleasePtr& release : releases)
    if (release->selected && ofProduct(release, productId)) return release;
  return nullptr;
}

bool BuildManager::isProductSelected(const std::string& productId) const { return firstSelected(productId) != nullptr; }

std::string BuildManager::getSelectedReleaseId(const std::string& productId) const {
  const ReleasePtr release = firstSelected(productId);
  return release ? release->id : std::string();
}

std::string BuildManager::getSelectedReleaseVersion(const std::string& productId) const {
  const ReleasePtr release = firstSelected(productId);
  return release ? release->version.version : std::string();
}

std::vector<std::string> BuildManager::getSelectedReleaseIds() const {
  std::vector<std::string> ids;
  for (const ReleasePtr& release : releases)
    if (release->selected) ids.push_back(release->id);
  return ids;
}

void BuildManager::removeRelease(const std::weak_ptr<Release>& release) {
  // An expired pointer gives nothing to search for; erase is followed by an immediate return, so
  // the iterator is not used after it.
  const ReleasePtr target = release.lock();
  if (!target) return;
  for (auto it = releases.begin(); it != releases.end(); ++it) {
    if (*it == target) {
      // Kept so the destructor still clears this release's builds.
      dropped.push_back(target);
      releases.erase(it);
      return;
    }
  }
}

void BuildManager::calculateReleasesState(Repository* repository, bool afterChange) {
  for (const ReleasePtr& release : releases) release->calculateState(repository, afterChange);
}

std::string BuildManager::getCurrentReleaseId(const std::string& productId) const {
  for (const ReleasePtr& release : releases)
    if (ofProduct(release, productId) && release->isCurrent()) return release->id;
  return "";
}

std::string BuildManager::getCurrentReleaseVersion(const std::string& productId) const {
  for (const ReleasePtr& release : releases)
    if (ofProduct(release, productId) && release->isCurrent()) return release->version.version;
  return "";
}

std::string BuildManager::getInstalledVersion(const std::string& productId) const {
  for (const ReleasePtr& release : releases)
    if (ofProduct(release, productId) && release->isActual() && !release->installedVersion.empty())
      return release->installedVersion;
  return "";
}

std::vector<std::string> BuildManager::getInstalledProductIds() const {
  std::vector<std::string> ids;
  for (const ReleasePtr& release : releases)
    if (release->isCurrent()) ids.push_back(release->prod() ? release->prod()->id : std::string());
  return ids;
}

// Works on any release list given to it, not only a catalogue's own.
std::vector<std::string> getCurrentReleaseNames(const BuildManager::releases_t& releases) {
  std::vector<std::string> names;
  for (const ReleasePtr& release : releases)
    if (release->isCurrent()) names.push_back(release->name);
  return names;
}
