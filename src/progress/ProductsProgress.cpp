/*
 * Tracks, for each live installer object, every package's release and stage, and turns them into
 * per-release states and percents. All objects sit in a file-wide registry under one mutex, and
 * instance() expects at most one. Writers record packages and stages, readers call get_progress or
 * get_instance_progress, and set_completed and set_external_run change how finished or untouched
 * releases read.
 */
#include "progress/ProductsProgress.h"

#include <cstdint>
#include <mutex>
#include <set>
#include <vector>

#include "catalogue/Release.h"
#include "foundation/Log.h"
#include "foundation/error.h"

namespace {

std::mutex classMutex;
std::set<ProductsProgress*> registry;

}  // namespace

ProductsProgress::ProductsProgress() {
  std::lock_guard<std::mutex> g(classMutex);
  registry.insert(this);
  Log(Log::LEVEL_DEBUG, true) << "ProductsProgress::ProductsProgress(): _instance=" << static_cast<const void*>(this);
}

// noexcept(false) lets an exception from raiseOrLog leave the destructor; the error is made only
// after the lock is released.
ProductsProgress::~ProductsProgress() noexcept(false) {
  bool known;
  {
    std::lock_guard<std::mutex> g(classMutex);
    known = registry.erase(this) == 1;
    Log(Log::LEVEL_DEBUG, true) << "ProductsProgress::~ProductsProgress(): this=" << static_cast<const void*>(this);
  }
  if (!known) unwind_.raiseOrLog(internalError("ProductsProgress", 23));
}

ProductsProgress* ProductsProgress::instanceLocked() {
  if (registry.empty()) return nullptr;
  // Two live objects raise an internal error rather than letting either be picked.
  if (registry.size() > 1) throw internalError("ProductsProgress", 31);
  return *registry.begin();
}

ProductsProgress* ProductsProgress::instance() {
  std::lock_guard<std::mutex> g(classMutex);
  return instanceLocked();
}

bool ProductsProgress::get_instance_progress(std::list<ReleaseProgress>& progress) {
  std::lock_guard<std::mutex> g(classMutex);
  ProductsProgress* p = instanceLocked();
  if (!p) return false;
  p->computeLocked(progress);
  return true;
}

void ProductsProgress::set_external_run() { externalRun_ = true; }

void ProductsProgress::set_completed() {
  Log(Log::LEVEL_DEBUG, true) << "ProductsProgress::set_completed";
  std::lock_guard<std::mutex> g(classMutex);
  completed_ = true;
}

void ProductsProgress::add_product_package(const std::shared_ptr<Release>& release, const std::string& package) {
  Log(Log::LEVEL_DEBUG, true) << "ProductsProgress::add_product_package: '" << (release ? release->name : std::string())
                              << "': " << package;
  std::lock_guard<std::mutex> g(classMutex);
  // Adding a package again replaces its release and resets its stage to STAGE_ADDED.
  packages_[package] = PackageState{release, STAGE_ADDED};
}

void ProductsProgress::set_progress(int stage, const std::string& package) {
  Log(Log::LEVEL_DEBUG, true) << "ProductsProgress::set_progress: " << package << " stage " << stage;
  std::lock_guard<std::mutex> g(classMutex);
  auto it = packages_.find(package);
  // A stage for a package that was never added is dropped.
  if (it != packages_.end()) it->second.stage = stage;
}

void ProductsProgress::get_progress(std::list<ReleaseProgress>& progress) {
  std::lock_guard<std::mutex> g(classMutex);
  computeLocked(progress);
}

void ProductsProgress::computeLocked(std::list<ReleaseProgress>& progress) const {
  struct Counts {
    const std::shared_ptr<Release>* release;
    // Wide enough that no stage value can overflow the sums.
    int64_t total = 0;
    int64_t done = 0;
    bool failed = false;
  };
  // Releases in the order they are first met; identity, not name, tells them apart.
  std::vector<Counts> releases;
  // Keyed by raw pointer, so packages of a null release form one group. Counts.release points into
  // packages_ and stays valid because the map is not changed while the lock is held.
  std::map<const Release*, size_t> index;
  for (const auto& entry : packages_) {
    const PackageState& pkg = entry.second;
    auto found = index.find(pkg.release.get());
    if (found == index.end()) {
      found = index.emplace(pkg.release.get(), releases.size()).first;
      releases.push_back(Counts{&pkg.release});
    }
    Counts& c = releases[found->second];
    // Each package is worth 3, the STAGE_INSTALLED value, and its stage is its share done. Two
    // packages, one installed and one downloaded: total 6, done 4, 66 percent.
    c.total += 3;
    if (pkg.stage == STAGE_FAILED)
      c.failed = true;
    else
      c.done += pkg.stage;
  }
  if (packages_.empty()) {
    Log(Log::LEVEL_DEBUG, true) << "ProductsProgress::get_progress: no data for now";
    // With no packages the caller's list is left as it was.
    return;
  }
  // Every package of every release may have failed: each such release then
  // reports the failed state below.

  for (const Counts& c : releases) {
    const std::shared_ptr<Release>& rel = *c.release;
    // Elements are matched by release identity; a release not yet listed is appended with state
    // NOT_STARTED and percent 0 before both are set.
    auto it = progress.begin();
    while (it != progress.end() && it->release.get() != rel.get()) ++it;
    if (it == progress.end()) it = progress.insert(progress.end(), ReleaseProgress{rel, 0, 0});

    // A release is completed only when the run's work ended well: with all
    // its packages installed the post steps and patches may still come, or
    // fail.
    if (c.failed)
      it->state = ReleaseProgress::FAILED;
    else if (completed_)
      it->state = ReleaseProgress::COMPLETED;
    else if (c.done == 0)
      it->state = externalRun_ ? ReleaseProgress::EXTERNAL_RUN : ReleaseProgress::NOT_STARTED;
    else
      it->state = ReleaseProgress::IN_PROGRESS;
    // Completed releases skip the computation and always read 100.
    if (it->state == ReleaseProgress::COMPLETED) {
      // The system package manager does not report the packages one by one.
      it->percent = 100;
      continue;
    }

    // Each listed release has at least one package, so its total is at least 3; done drops below
    // zero only when some stage is negative but not STAGE_FAILED.
    if (c.total < 1) {
      Log(Log::LEVEL_NOTABLE, true) << "WARNING: Internal error in ProductsProgress::get_progress(): "
                                    << "  num_total[rel]=" << c.total << "  - percents not calculated";
      it->percent = 0;
    } else if (c.done < 0) {
      Log(Log::LEVEL_NOTABLE, true) << "WARNING: Internal error in ProductsProgress::get_progress(): "
                                    << "num_done[rel]=" << c.done << " - percent is negative, dropped";
      it->percent = 0;
    } else {
      int64_t percent = c.done * 100 / c.total;
      // A stage above 3 can push the sum past the total, so the percent is capped.
      if (percent > 100) {
        Log(Log::LEVEL_DEBUG, true) << "DEBUG: ProductsProgress::get_progress(): percents too big- " << percent
                                    << ", strip to 100";
        percent = 100;
      }
      it->percent = static_cast<int>(percent);
    }
  }
}
