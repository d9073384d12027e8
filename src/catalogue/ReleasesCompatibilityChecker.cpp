/*
 * Walks the catalogue's releases. Each selected, actual release that is not installed is paired
 * with every other selected, non-current release of a different product. Each pair is tested
 * twice: an entry in the product's incompatibility list appends a formatted error, and a best-with
 * link of the release's product may append a warning plus a structured suggestion. The errors and
 * warnings build up across visits, and the suggestions are grouped under one entry per product id.
 */
#include "catalogue/ReleasesCompatibilityChecker.h"

#include <algorithm>

#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/error.h"

namespace {

// Releases without a product share this empty id, so two such releases count as the same product
// and are never paired.
const std::string& productIdOf(const Release& release) {
  static const std::string none;
  return release.prod() ? release.prod()->id : none;
}

const std::string& productNameOf(const Release& release) {
  static const std::string none;
  return release.prod() ? release.prod()->name : none;
}

}  // namespace

ReleasesCompatibilityChecker::ReleasesCompatibilityChecker(const BuildManager& catalogue, Repository& repository)
    : catalogue(catalogue), repository(repository) {
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: Checking selected releases for compatibility with each others.";
}

void ReleasesCompatibilityChecker::visit(std::shared_ptr<Release> release) {
  const Release& r = *release;
  if (!r.isActual()) {
    Log(Log::LEVEL_DEBUG, true) << r.name << " not actual, skip check";
    return;
  }
  if (r.isCurrent()) {
    Log(Log::LEVEL_DEBUG, true) << r.name << " is currently installed, skip check";
    return;
  }
  if (!r.selected) {
    Log(Log::LEVEL_DEBUG, true) << r.getDisplayName() << " not checked, skip check";
    return;
  }
  Log(Log::LEVEL_DEBUG, true) << "ReleasesCompatibilityChecker: check " << r.name;
  for (const ReleasePtr& other : catalogue.releases) {
    const Release& q = *other;
    if (productIdOf(q) == productIdOf(r)) continue;
    // The partner's actuality is not tested here, but isCurrent still requires its state to have
    // been calculated.
    if (q.isCurrent()) {
      Log(Log::LEVEL_DEBUG, true) << "  secondary " << q.name << " is current, skip";
      continue;
    }
    if (!q.selected) {
      Log(Log::LEVEL_DEBUG, true) << "  secondary " << q.name << " is not checked for install, skip";
      continue;
    }
    Log(Log::LEVEL_DEBUG, true) << "  secondary is " << q.name << " checked and current, check it";
    if (r.isIncompatibleWith(q)) reportIncompatible(r, q);
    if (isBestWith(r, q)) reportBest(r, q);
  }
}

void ReleasesCompatibilityChecker::reportIncompatible(const Release& r, const Release& q) {
  // The newline goes only between errors, so the first error has no leading newline.
  if (!errors.empty()) errors += "\n";
  errors += (formatMessage("err_incompatible_products") % productNameOf(r) % productNameOf(q)).str();
}

bool ReleasesCompatibilityChecker::isBestWith(const Release& r, const Release& q) const {
  Log line(3, true);
  line << "debug: ReleasesCompatibilityChecker::isBestWith: have products " << r.getDisplayName() << " and "
       << q.getDisplayName() << " any best with link?... ";
  if (productIdOf(r) == productIdOf(q)) throw KW_INTERNAL_ERROR("ReleasesCompatibilityChecker.cpp");
  // Any release of the first product that has a best-with entry for the partner's product counts
  // here. reportBest then reads only r's own list, so it may find no entry and return without a
  // warning.
  for (const ReleasePtr& s : catalogue.releases) {
    if (productIdOf(*s) != productIdOf(r)) continue;
    if (s->bestWith.count(productIdOf(q))) {
      line << "yes";
      return true;
    }
  }
  line << "no";
  return false;
}

void ReleasesCompatibilityChecker::reportBest(const Release& r, const Release& q) {
  Log(Log::LEVEL_DEBUG, true) << "  ReleasesCompatibilityChecker::reportBest: here I need report that "
                              << r.getDisplayName() << " fit to " << q.getDisplayName();
  Log(Log::LEVEL_DEBUG, true) << "    ReleasesCompatibilityChecker::reportBest: iterate by " << r.getDisplayName()
                              << " best_with records";
  // "0.0" serves as the "none found yet" marker, so a best-with version of 0.0 can never be
  // reported.
  const Version zero("0.0");
  Version best = zero;
  bool bestMatch = false;
  for (const auto& [productId, text] : r.bestWith) {
    if (bestMatch) break;
    Log(Log::LEVEL_DEBUG, true) << "   iter: " << productId << " - " << text;
    if (productId != productIdOf(q)) continue;
    const Version current(text);
    Log(Log::LEVEL_DEBUG, true) << "    check: currVersion=" << current;
    // Suppose r's best-with versions for the partner's product are "2.0" and "3.1", in that order.
    // If the partner is 2.5, nothing matches, best moves from 2.0 to 3.1, and the warning names
    // 3.1. If the partner is 2.0, the first entry matches, the loop stops, and no warning is made.
    if (current == q.version) {
      Log(Log::LEVEL_DEBUG, true) << "   currVersion == b->ver() == " << q.version << " - bestMatch set to true";
      bestMatch = true;
      continue;
    }
    if (best == zero) {
      best = current;
      Log(Log::LEVEL_DEBUG, true) << "     bestVersion is None, = currVersion, " << best;
    }
    if (current > best) {
      best = current;
      Log(Log::LEVEL_DEBUG, true) << "     currVersion > bestVersion, bestVersion = currVersion, " << best;
    }
  }
  if (bestMatch || best == zero) return;

  const std::string line =
      r.name + " works better with " + productNameOf(q) + " " + best.toString() + ", but " + q.name + " was selected";
  Log(Log::LEVEL_DEBUG, true) << line;
  // Unlike errors, every warning starts with a newline.
  warnings += "\n" + line;
  auto entry = std::find_if(bestWith.begin(), bestWith.end(),
                            [&](const BestWithProduct& p) { return p.productId == productIdOf(r); });
  // The first suggestion for a product creates its entry with an empty suggestion list. Later
  // suggestions are appended to that same entry.
  if (entry == bestWith.end()) {
    bestWith.push_back(BestWithProduct{productIdOf(r), productNameOf(r), r.version.version, {}});
    entry = bestWith.end() - 1;
  }
  entry->suggestions.push_back(BestWithSuggestion{productIdOf(q), productNameOf(q), best.version, q.version.version});
}
