/*
 * Addons keep per-product version ranges and test releases against them. addCompatible parses both
 * bounds before it appends anything. applicableTo reads the same list in the order it was filled.
 */
#include "catalogue/Addon.h"

#include "foundation/Log.h"
#include "foundation/error.h"

Addon::Addon(const std::string& id, const std::string& name, const std::string& version, bool lazy)
    : id(id), name(name), version(version), lazy(lazy) {}

Addon::~Addon() = default;

void Addon::addCompatible(const std::string& productId, const std::string& fromText, const std::string& toText) {
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: Addon::addCompatible: prod_id=" << productId << ", from=" << fromText
                              << ", to=" << toText;
  try {
    // Both texts are parsed before emplace_back, so a failure in either bound leaves
    // `compatibility` as it was.
    Version from(fromText);
    Version to(toText);
    compatibility.emplace_back(productId, from, to);
  } catch (error& e) {
    e.addLine(0, 0, 0, 0) << "Wrong addon's compat info: " << productId << "  from " << fromText << " to " << toText;
    throw;
  }
}

bool Addon::applicableTo(const Release& release) const {
  // With no range at all the answer is an internal error rather than false, so callers that may
  // lack ranges should check hasCompatibilityInfo first.
  if (compatibility.empty()) throw KW_INTERNAL_ERROR("Addon.cpp");
  // A release with no product compares with the empty id, so it can only match ranges recorded
  // under "".
  const std::string& productId = release.prod() ? release.prod()->id : std::string();
  for (const CompatRange& range : compatibility) {
    if (range.productId != productId) continue;
    Log(Log::LEVEL_DEBUG, true) << "Addon::applicableTo: release " << release.version << ", addon applicable from "
                                << range.from << " to " << range.to;
    // Example: a range from 2.0 to 3.1 takes release 3.1 past both checks and returns true, while
    // 3.2 is skipped as too high and the loop goes on to the product's next range.
    if (release.version < range.from) {
      Log(Log::LEVEL_DEBUG, true) << "DEBUG: Addon::applicableTo: version too low for " << id;
      continue;
    }
    if (release.version > range.to) {
      Log(Log::LEVEL_DEBUG, true) << "DEBUG: Addon::applicableTo: version too high for " << id;
      continue;
    }
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: Addon::applicableTo: merge addon " << id << " because it fit for release "
                                << release.getDisplayName();
    return true;
  }
  return false;
}
