/*
 * Holds one patch's catalogue attributes and its items in the order they were added. It drives the
 * items through the check, prepare and apply passes, each a separate call. Check and prepare share
 * eachItem. Apply walks the items itself so it can count outcomes, restore file security contexts
 * through finalize, and record the patch in the installed-patches database.
 */
#include "microupdates/MUPatch.h"

#include "foundation/Log.h"
#include "foundation/error.h"
#include "microupdates/MUEntityFile.h"
#include "microupdates/MUInstalledDB.h"

MUPatch::MUPatch(const std::string& id, const std::string& productVer, const std::string& ver, const std::string& ts,
                 bool sec, bool force, const std::string& kind)
    : productId(id), productVersion(productVer), version(ver), timestamp(ts), security(sec), forced(force),
      type(kind) {}

void MUPatch::addEntity(const MUEntityPtr& entity) { items.push_back(entity); }

std::string MUPatch::name() const { return productId + "-" + productVersion + "~patch" + version.toString(); }

std::ostream& MUPatch::print(std::ostream& out) const { return out << name(); }

void MUPatch::eachItem(void (MUEntity::*pass)(), const char* passName) {
  // pass is a pointer to an MUEntity member, so one loop serves both check and prepare; the first
  // error stops the walk and later items are not visited.
  for (const MUEntityPtr& item : items) {
    try {
      ((*item).*pass)();
    } catch (error& e) {
      // e is a reference, so the added line stays on the same object that throw; rethrows.
      e.addLine(0, 0, 0, 0) << "error during " << passName << " patch " << *this;
      throw;
    }
  }
}

void MUPatch::check() { eachItem(&MUEntity::check, "check"); }

void MUPatch::prepare() { eachItem(&MUEntity::prepare, "prepare"); }

void MUPatch::apply() {
  int applied = 0;
  int skipped = 0;
  int failed = 0;
  for (const MUEntityPtr& item : items) {
    try {
      item->apply();
    } catch (error& e) {
      // What was replaced so far stays replaced: its contexts are restored.
      try {
        // Errors from restoring are swallowed so that the item's own error is the one rethrown.
        finalize();
      } catch (...) {
      }
      e.addLine(0, 0, 0, 0) << "can't apply patch " << *this;
      throw;
    }
    // An item left FAILED did not throw, so the pass goes on and the patch is still recorded as
    // installed below; any state other than APPLIED or FAILED counts as skipped.
    switch (item->getState()) {
      case MUEntity::APPLIED:
        ++applied;
        break;
      case MUEntity::FAILED:
        ++failed;
        break;
      default:
        ++skipped;
    }
  }
  finalize();
  Log(Log::LEVEL_NOTABLE, true) << "Patch " << *this << " installation summary: " << applied << " items applied, "
                                << skipped << " items skipped, " << failed << " items failed.";
  MUInstalledDB::instance().setInstalled(*this);
}

void MUPatch::finalize() {
  try {
    MUEntityFile::restoreSecurityContexts();
  } catch (error& e) {
    e.addLine(0, 0, 0, 0) << "can't finalize application of patch " << *this;
    throw;
  }
}
