/*
 * Holds the installed-patches record as one process-wide instance, whose creation and reset take a
 * mutex while calls on the instance take none. Queries read the in-memory entries, changes only
 * mark it dirty, and flush() writes it. Writing keeps the newest product version per id, saves the
 * summary first and then replaces the record file through a temporary file.
 */
#include "microupdates/MUInstalledDB.h"

#include <sys/stat.h>
#include <unistd.h>
#include <tinyxml.h>

#include <boost/date_time/posix_time/posix_time.hpp>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>

#include "foundation/FileReplacement.h"
#include "foundation/Log.h"
#include "foundation/error.h"
#include "foundation/fileops.h"
#include "foundation/xmlbind.h"
#include "microupdates/MUPatch.h"

namespace {

// The instance lives in a function-local static, so it is built on first use; discard() resets it.
std::unique_ptr<MUInstalledDB>& holder() {
  static std::unique_ptr<MUInstalledDB> db;
  return db;
}

std::mutex& holderMutex() {
  static std::mutex m;
  return m;
}

const char* const kSummaryDir = "/var/vellacore";
const char* const kSummaryFile = "/var/vellacore/installed-patches";

MUInstalledDB::Time now() { return boost::posix_time::second_clock::local_time(); }

// Empty text is rejected, so a trailing dot with nothing after it does not parse.
bool allDigits(const std::string& s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return !s.empty();
}

// A record written without its release part (the file keeps epoch and version
// only) is the same patch as the one with a release: compare it by epoch and
// version alone.
int compareRecorded(const Version& recorded, const Version& patch) {
  if (!recorded.release.empty()) return recorded.compare(&patch);
  if (int r = recorded.compareEpoch(&patch)) return r;
  return recorded.compareVersion(&patch);
}

}  // namespace

MUInstalledDB& MUInstalledDB::instance() {
  std::lock_guard<std::mutex> lock(holderMutex());
  std::unique_ptr<MUInstalledDB>& db = holder();
  if (!db) {
    // Loading happens before the move into the holder; that order keeps a half-loaded record from
    // being published.
    std::unique_ptr<MUInstalledDB> fresh(new MUInstalledDB);
    const std::string path = getDbPath();
    // A missing file is no error: the record starts empty and clean.
    if (fileops::exists(path)) fresh->load(path);
    db = std::move(fresh);
  }
  return *db;
}

void MUInstalledDB::discard() {
  std::lock_guard<std::mutex> lock(holderMutex());
  holder().reset();
}

std::string MUInstalledDB::getDbPath() { return fileops::home_directory() + "/.kitwright/microupdates.xml"; }

MUInstalledDB::Time MUInstalledDB::parseIsoTime(const std::string& text) {
  using namespace boost::posix_time;
  // Boost's ISO writer gives the infinite times as these words, so they read back unchanged;
  // "not-a-date-time" has no 'T' and falls to the next check.
  if (text == "+infinity") return Time(pos_infin);
  if (text == "-infinity") return Time(neg_infin);
  const std::string::size_type t = text.find('T');
  if (t == std::string::npos) return Time(not_a_date_time);
  const std::string date = text.substr(0, t);
  std::string clock = text.substr(t + 1);
  std::string fraction;
  const std::string::size_type dot = clock.find('.');
  if (dot != std::string::npos) {
    fraction = clock.substr(dot + 1);
    clock.erase(dot);
    if (!allDigits(fraction)) return Time(not_a_date_time);
  }
  // Exactly eight date digits and six clock digits are required: "20240131T101500" passes,
  // "2024-01-31T10:15:00" does not.
  if (date.size() != 8 || !allDigits(date) || clock.size() != 6 || !allDigits(clock)) return Time(not_a_date_time);
  try {
    // An impossible day such as month 13 makes the gregorian date throw; the catch turns it into
    // not-a-date-time.
    boost::gregorian::date day(std::stoi(date.substr(0, 4)), std::stoi(date.substr(4, 2)), std::stoi(date.substr(6, 2)));
    const int h = std::stoi(clock.substr(0, 2));
    const int m = std::stoi(clock.substr(2, 2));
    const int s = std::stoi(clock.substr(4, 2));
    if (h > 23 || m > 59 || s > 60) return Time(not_a_date_time);
    int64_t micro = 0;
    if (!fraction.empty()) {
      // The fraction is cut or padded to six digits of microseconds: ".5" gives 500000, ".1234567"
      // gives 123456.
      std::string six = fraction.substr(0, 6);
      six.append(6 - six.size(), '0');
      micro = std::stoll(six);
    }
    return Time(day, hours(h) + minutes(m) + seconds(s) + microseconds(micro));
  } catch (const std::exception&) {
    return Time(not_a_date_time);
  }
}

std::string MUInstalledDB::isoTime(const Time& time) { return boost::posix_time::to_iso_string(time); }

const MUInstalledDB::ProductEntry* MUInstalledDB::find(const std::string& id, const std::string& version) const {
  for (const ProductEntry& e : entries)
    if (e.id == id && e.version == version) return &e;
  return nullptr;
}

// Finds or appends the entry; the returned reference points into the vector and is invalidated by
// the next append. The default negative-infinity time stands for none given and becomes now(), as
// does a stored "-infinity".
MUInstalledDB::ProductEntry& MUInstalledDB::prod(const std::string& id, const std::string& version, const Time& time) {
  for (ProductEntry& e : entries)
    if (e.id == id && e.version == version) return e;
  Log(Log::LEVEL_DEBUG, true) << "MUInstalledDB::prod new entry";
  entries.push_back(ProductEntry{id, version, time.is_neg_infinity() ? now() : time, {}});
  return entries.back();
}

const MUInstalledDB::PatchRecord* MUInstalledDB::getLastInstalledPatch(const std::string& id,
                                                                       const std::string& version) const {
  const ProductEntry* e = find(id, version);
  if (!e || e->patches.empty()) return nullptr;
  // After setInstalled this is the single remaining record; a loaded file may hold several, and
  // the last one read is returned.
  return &e->patches.back();
}

MUInstalledDB::Time MUInstalledDB::getLastUpdateTime(const std::string& id, const std::string& version) const {
  const ProductEntry* e = find(id, version);
  return e ? e->lastUpdate : Time(boost::posix_time::not_a_date_time);
}

bool MUInstalledDB::isInstalledOrNewer(const MUPatch& patch) const {
  const ProductEntry* e = find(patch.getProductId(), patch.getProductVersion());
  if (!e) return false;
  for (const PatchRecord& r : e->patches)
    if (compareRecorded(r.version, patch.getVersion()) >= 0) return true;
  return false;
}

bool MUInstalledDB::isInstalled(const MUPatch& patch) const {
  const ProductEntry* e = find(patch.getProductId(), patch.getProductVersion());
  if (!e) return false;
  for (const PatchRecord& r : e->patches)
    if (compareRecorded(r.version, patch.getVersion()) == 0) return true;
  return false;
}

void MUInstalledDB::addProduct(const std::string& id, const std::string& version) {
  if (find(id, version)) return;
  prod(id, version);
  dirty = true;
}

void MUInstalledDB::dropProduct(const std::string& id) {
  const size_t before = entries.size();
  entries.erase(std::remove_if(entries.begin(), entries.end(), [&](const ProductEntry& e) { return e.id == id; }),
                entries.end());
  if (entries.size() != before) {
    Log(Log::LEVEL_INFO, true) << "MUInstalledDB: product " << id << " is no longer installed, its record is dropped";
    dirty = true;
  }
}

void MUInstalledDB::setInstalled(const MUPatch& patch) {
  Log(Log::LEVEL_DEBUG, true) << "MUInstalledDB::setInstalled: append " << patch;
  // A product version not yet recorded gets an entry stamped now; its patch list then receives the
  // new record.
  ProductEntry& e = prod(patch.getProductId(), patch.getProductVersion());
  e.patches.push_back(PatchRecord{patch.getVersion(), patch.getTimestamp(), now()});
  // The trim runs over every entry, so several records loaded from the file are cut down too.
  keepLastPatchOnly();
  dirty = true;
}

void MUInstalledDB::keepLastPatchOnly() {
  for (ProductEntry& e : entries)
    if (e.patches.size() > 1) e.patches.erase(e.patches.begin(), e.patches.end() - 1);
}

void MUInstalledDB::flush() {
  Log(Log::LEVEL_DEBUG, true) << "MUInstalledDB::flush entry";
  if (!dirty) return;
  // save_db_to_file returns at once on an empty list, so this branch is what removes the file and
  // empties the summary.
  if (entries.empty()) {
    // The last product was dropped: no record is left to keep.
    const std::string path = getDbPath();
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
      Log(Log::LEVEL_INFO, true) << "Unable to remove " << path << ": " << std::strerror(errno);
    saveSummary({});
    dirty = false;
    return;
  }
  // dirty is cleared only when the save returns; a throw leaves it set, so the next flush tries
  // again.
  save_db_to_file(getDbPath());
  dirty = false;
}

void MUInstalledDB::load(const std::string& path) {
  try {
    xmlbind::Document doc(path);
    TiXmlElement* root = doc.RootElement();
    if (!root) throw xmlbind::err(doc.ErrorId(), doc.ErrorDesc());
    if (std::string(root->Value()) != "patches") throw xmlbind::err(1, "Root element name not match");
    for (xmlbind::Element p = xmlbind::Element(root).firstChild("product"); p; p = p.nextSibling()) {
      const Time at = parseIsoTime(p.attribute("installed-at"));
      // The entry is made with the stored time; patch records are appended as they stand, without
      // trimming.
      ProductEntry& e = prod(p.attribute("id"), p.attribute("version"), at);
      for (xmlbind::Element r = p.firstChild("patch"); r; r = r.nextSibling())
        e.patches.push_back(
            PatchRecord{Version(r.attribute("version")), r.attribute("timestamp"), parseIsoTime(r.attribute("installed-at"))});
    }
  } catch (error& e) {
    // The added line goes onto the caught error and the same object is rethrown, keeping its
    // earlier lines.
    e.addLine(0, 0, 0, 0) << "Can't store installed patches DB to XML file.";
    throw;
  }
}

void MUInstalledDB::saveSummary(const std::vector<std::string>& items) {
  try {
    fileops::create_directory(kSummaryDir);
    std::string text;
    // Items are joined with single spaces: {"a", "b"} gives "a b", none gives empty text.
    for (size_t i = 0; i < items.size(); ++i) text += (i ? " " : "") + items[i];
    FileReplacement::replace(kSummaryFile, text, 0644);
  } catch (const error& e) {
    Log(Log::LEVEL_INFO, true) << "Unable to save installed patches summary: " << e.text();
  } catch (const std::exception& e) {
    Log(Log::LEVEL_INFO, true) << "Unable to save installed patches summary: " << e.what();
  }
}

void MUInstalledDB::save_db_to_file(const std::string& path) {
  Log(Log::LEVEL_DEBUG, true) << "MUInstalledDB::save_db_to_file entry";
  if (entries.empty()) return;

  const std::string dir = path.substr(0, path.rfind('/'));
  if (fileops::exists(dir) && !fileops::is_directory(dir)) {
    Log(Log::LEVEL_CONSOLE, true) << "ERROR: path " << dir << " exists, but it is not directory";
    return;
  }
  fileops::create_private_directory(dir);

  // Only the newest version of each product is kept.
  std::vector<const ProductEntry*> newest;
  // Picks, per id, the entry with the highest version by Version ordering: "10.0" beats "9.5",
  // which a string comparison would rank the other way.
  for (const ProductEntry& e : entries) {
    const ProductEntry** slot = nullptr;
    for (const ProductEntry*& n : newest)
      if (n->id == e.id) slot = &n;
    if (!slot) {
      newest.push_back(&e);
      continue;
    }
    try {
      if (Version(e.version) > Version((*slot)->version)) *slot = &e;
    } catch (const error&) {
      // A version that does not parse never replaces one that does.
      try {
        // If the kept version itself does not parse, the choice falls back to comparing the raw
        // strings, whichever of the two parsed.
        Version((*slot)->version);
      } catch (const error&) {
        if (e.version > (*slot)->version) *slot = &e;
      }
    }
  }

  TiXmlDocument doc;
  doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", "yes"));
  TiXmlElement* root = new TiXmlElement("patches");
  doc.LinkEndChild(root);
  std::vector<std::string> summary;
  // Entries are written in their stored order; older versions of an id are left out of the file
  // but stay in memory.
  for (const ProductEntry& e : entries) {
    bool keep = false;
    for (const ProductEntry* n : newest)
      if (n->id == e.id && n->version == e.version) keep = true;
    if (!keep) continue;
    TiXmlElement* product = new TiXmlElement("product");
    product->SetAttribute("id", e.id.c_str());
    product->SetAttribute("version", e.version.c_str());
    product->SetAttribute("installed-at", isoTime(e.lastUpdate).c_str());
    root->LinkEndChild(product);
    for (const PatchRecord& r : e.patches) {
      const std::string version = r.version.getEpochVersion();
      TiXmlElement* patch = new TiXmlElement("patch");
      patch->SetAttribute("version", version.c_str());
      patch->SetAttribute("timestamp", r.timestamp.c_str());
      patch->SetAttribute("installed-at", isoTime(r.installedAt).c_str());
      product->LinkEndChild(patch);
      // Each summary item is the id, the product version and the patch's epoch-version string
      // joined by '-'.
      summary.push_back(e.id + "-" + e.version + "-" + version);
    }
  }
  // The summary is written before the record file, so it is updated even when the file save below
  // fails.
  saveSummary(summary);

  // The temporary file never outlives a failed save.
  FileReplacement file(path, "mudb");
  if (!doc.SaveFile(file.stream()))
    throw error(error::CLASS_SYSTEM, 2, 2, 2)
        << "Can't store installed patches DB to XML file " << file.temporaryPath() << ": " << std::strerror(errno);
  try {
    file.commit();
  } catch (const error& e) {
    throw error(error::CLASS_SYSTEM, 2, 2, 2) << "Can't overwrite " << path << ": " << e.lines.back();
  }
}
