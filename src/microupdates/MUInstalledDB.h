#pragma once
// The record of installed patches: per product id and product version the
// last patch installed and when.  It lives in "microupdates.xml" under the
// ".kitwright" directory of the running user's home; every save also writes a
// one-line summary to "/var/vellacore/installed-patches" for other tools.

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <memory>
#include <string>
#include <vector>

#include "packages/Version.h"

class MUPatch;

class MUInstalledDB {
 public:
  using Time = boost::posix_time::ptime;

  struct PatchRecord {
    Version version;
    std::string timestamp;
    Time installedAt;
  };

  struct ProductEntry {
    std::string id;
    std::string version;
    Time lastUpdate;
    std::vector<PatchRecord> patches;
  };

  // The process-wide record; the first call loads the file when it exists.  A
  // failed load leaves no instance, so the next call tries again.
  static MUInstalledDB& instance();
  // Drops the instance, so that the next call of instance() reads the file again.
  static void discard();

  // The last record of the product version, null when there is none; valid
  // until the record changes.
  const PatchRecord* getLastInstalledPatch(const std::string& id, const std::string& version) const;
  // not-a-date-time when the product version has no entry.
  Time getLastUpdateTime(const std::string& id, const std::string& version) const;
  // Whether the patch's product version has a record of this patch or a newer one.
  bool isInstalledOrNewer(const MUPatch& patch) const;
  bool isInstalled(const MUPatch& patch) const;

  void addProduct(const std::string& id, const std::string& version);
  // Forgets every entry of the product (a product no longer installed).
  void dropProduct(const std::string& id);
  void setInstalled(const MUPatch& patch);
  // Saves when something changed since the last save.
  void flush();

  const std::vector<ProductEntry>& getEntries() const { return entries; }
  bool isDirty() const { return dirty; }

  static std::string getDbPath();
  // The basic ISO form ("20240131T101500"); anything unreadable is not-a-date-time.
  static Time parseIsoTime(const std::string& text);
  static std::string isoTime(const Time& time);

 private:
  MUInstalledDB() = default;
  ProductEntry& prod(const std::string& id, const std::string& version,
                     const Time& time = Time(boost::posix_time::neg_infin));
  const ProductEntry* find(const std::string& id, const std::string& version) const;
  void load(const std::string& path);
  void save_db_to_file(const std::string& path);
  void saveSummary(const std::vector<std::string>& items);
  void keepLastPatchOnly();

  std::vector<ProductEntry> entries;
  bool dirty = false;
};
