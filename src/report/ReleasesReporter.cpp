/*
 * Lists the catalogue's releases, narrowed to the selected products when any product selectors are
 * given. The text form is a table with one row per release. The XML form adds each release's
 * update action. For the installed release it also adds patch state, taken from the
 * installed-patch record through the replaceable installedPatches function, and, when a
 * micro-update manager is given, the latest patch and all offered patches. In update-check mode,
 * up-to-date releases are left out and an empty catalogue is a normal outcome with status 0.
 */
#include "report/ReleasesReporter.h"

#include <tinyxml.h>

#include <boost/date_time/posix_time/posix_time.hpp>

#include "catalogue/BuildManager.h"
#include "driver/Options.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "microupdates/MUInstalledDB.h"
#include "microupdates/MicroUpdateManager.h"
#include "report/TextColumns.h"

namespace {


error upgradeError() {
  return error(error::CLASS_USER, 1, 1, 2)
         << Messages::getMessage("err_cmd_upgrade_no_smth") + Messages::getMessage("err_cmd_upgrade_no_release");
}

// Appends an element that holds only text; the element built here is copied into the parent by
// InsertEndChild.
void textChild(TiXmlElement& parent, const char* name, const std::string& text) {
  TiXmlElement child(name);
  child.InsertEndChild(TiXmlText(text));
  parent.InsertEndChild(child);
}

// The patches on offer for the installed release, oldest first.
TiXmlElement patchesElement(const MicroUpdateManager::PatchSet& patches) {
  TiXmlElement element("patches");
  for (const MUPatchPtr& p : patches) {
    TiXmlElement patch("patch");
    patch.SetAttribute("version", p->getVersion().getEpochVersion());
    if (!p->getTimestamp().empty()) patch.SetAttribute("timestamp", p->getTimestamp());
    if (!p->getType().empty()) patch.SetAttribute("type", p->getType());
    if (p->isSecurity()) patch.SetAttribute("security", "true");
    if (p->isForced()) patch.SetAttribute("forced", "true");
    element.InsertEndChild(patch);
  }
  return element;
}

}  // namespace

ReleasesReporter::InstalledPatches ReleasesReporter::installedPatchesFromRecord(const std::string& productId,
                                                                                const std::string& version) {
  const MUInstalledDB& record = MUInstalledDB::instance();
  InstalledPatches state;
  // With no recorded patch, lastPatch stays empty and lastPatchTime keeps Boost's default
  // not_a_date_time, which lastUpdateText ignores. The update time is read either way.
  if (const MUInstalledDB::PatchRecord* last = record.getLastInstalledPatch(productId, version)) {
    state.lastPatch = last->version.getEpochVersion();
    state.lastPatchTime = last->installedAt;
  }
  state.lastUpdateTime = record.getLastUpdateTime(productId, version);
  return state;
}

// Defaults to the record lookup. As a static std::function it can be replaced, and
// ComponentsReporter calls it too.
std::function<ReleasesReporter::InstalledPatches(const std::string&, const std::string&)>
    ReleasesReporter::installedPatches = &ReleasesReporter::installedPatchesFromRecord;

ReleasesReporter::ReleasesReporter(checked_pointer<const BuildManager> buildManager,
                                   checked_pointer<const MicroUpdateManager> microUpdates, int mode)
    : Reporter(0, std::string(), ""), buildManager_(buildManager), microUpdates_(microUpdates), mode_(mode) {}

ReleasesReporter::~ReleasesReporter() = default;

std::string ReleasesReporter::lastUpdateText(const boost::posix_time::ptime& a, const boost::posix_time::ptime& b) {
  // Special values such as not_a_date_time are ignored. One usable time is returned as is, two
  // give the later one, and none give empty text; for example, a usable a with a special b gives
  // a.
  const bool useA = !a.is_special(), useB = !b.is_special();
  if (!useA && !useB) return std::string();
  const boost::posix_time::ptime& later = !useA ? b : !useB ? a : (a < b ? b : a);
  return boost::posix_time::to_simple_string(later);
}

std::ostream& ReleasesReporter::put(std::ostream& out) const {
  const BuildManager& catalogue = *buildManager_;
  if (catalogue.releases.empty()) {
    // With no releases, an update check reports success with a no-updates message, while any other
    // mode reports status 1 with the empty-list message.
    if (mode_ == UPDATE_CHECK) return Reporter(0, Messages::getMessage("releases_reporter_no_updates"), "").put(out);
    return Reporter(1, Messages::getMessage("releases_reporter_list_empty"), "").put(out);
  }
  const Options& options = Options::get();
  auto skipped = [&](const ReleasePtr& r) {
    // Without selectors nothing is skipped. A release without a product is tested with an empty
    // product id.
    return !options.releaseSelectors.empty() && !options.isProdIDSelected(r->prod() ? r->prod()->id : "");
  };
  const bool upgrade = options.commandKind == Options::CK_UPGRADE;

  if (!xmlOutput) {
    out << columns::left("--- prod_id", 12) << " " << columns::left("release_id", 20) << " "
        << columns::left("(description)", 40) << " (tiers) ---\n";
    for (const ReleasePtr& r : catalogue.releases) {
      if (skipped(r)) continue;
      out << columns::left(r->prod() ? r->prod()->id : "", 12) << " " << columns::left(r->id, 20) << " "
          << columns::left("(" + r->name + ")", 40);
      // The tier label is shown only for releases visible in the query context.
      if (r->isVisibleFor(Release::CONTEXT_QUERY)) out << " (" << r->getTierLabel() << ")";
      out << "\n";
    }
    if (upgrade) {
      // Flushed before the throw so the table reaches the user ahead of the error.
      out << std::flush;
      throw upgradeError();
    }
    return out;
  }

  // XML refuses upgrade before anything is built, so no partial document is written.
  if (upgrade) throw upgradeError();
  TiXmlElement releases("releases");
  for (const ReleasePtr& r : catalogue.releases) {
    if (skipped(r)) continue;
    // Releases that are not actual get the action "none".
    const std::string action = r->isActual() ? r->getUpdateModeName() : "none";
    if (mode_ == UPDATE_CHECK && action == "up2date") continue;
    TiXmlElement release("release");
    release.SetAttribute("id", r->id);
    release.SetAttribute("action", action);
    if (mode_ == UPDATE_CHECK) {
      // Grades 1 and 2 become minor and major; any other value adds no attribute.
      const int grade = r->getUpdatesAvailability();
      if (grade == 1) release.SetAttribute("update_grade", "minor");
      if (grade == 2) release.SetAttribute("update_grade", "major");
    }
    const bool installed = r->isCurrent();
    const std::string productId = r->prod() ? r->prod()->id : "";
    const std::string version = r->version.getEpochVersion();
    // Patch state is read only for the installed release; other releases get no patch attributes
    // and no patches element.
    if (installed) {
      const InstalledPatches state = installedPatches(productId, version);
      if (!state.lastPatch.empty()) release.SetAttribute("installed_patch", state.lastPatch);
      // Takes the later of the last patch time and the last update time: a patch at 10:00 and an
      // update at 12:00 give the 12:00 time.
      const std::string lastUpdate = lastUpdateText(state.lastPatchTime, state.lastUpdateTime);
      if (!lastUpdate.empty()) release.SetAttribute("last_update", lastUpdate);
      // The micro-update manager may be absent. The record-based attributes are then still
      // written, but there is no available patch and no patch list.
      if (microUpdates_) {
        if (const MUPatchPtr latest = microUpdates_->getLatestPatch(productId, version))
          release.SetAttribute("available_patch", latest->getVersion().getEpochVersion());
        release.InsertEndChild(patchesElement(microUpdates_->getPatches(productId, version)));
      }
    }
    textChild(release, "description", r->name);
    textChild(release, "version", r->version.getEpochVersion());
    // The API version children appear only when non-empty, while description and version are
    // always written.
    if (!r->whpApiVersion.empty()) textChild(release, "whp_api_version", r->whpApiVersion);
    if (!r->dispatcherApiVersion.empty()) textChild(release, "dispatcher_api_version", r->dispatcherApiVersion);
    releases.InsertEndChild(release);
  }
  return putXml(out, &releases);
}
