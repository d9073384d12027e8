#pragma once
// A patch (micro-update) of one installed product version: its catalogue
// attributes and its items in catalogue order, driven through the check,
// prepare and apply passes.

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "microupdates/MUEntity.h"
#include "packages/Version.h"

class MUPatch {
 public:
  // The patch version text must not be empty (the Version error otherwise).
  MUPatch(const std::string& productId, const std::string& productVersion, const std::string& version,
          const std::string& timestamp, bool security, bool forced, const std::string& type);

  void addEntity(const MUEntityPtr& entity);

  // Every item checks itself; the first error ends the pass.
  void check();
  // Every item fetches what it needs.
  void prepare();
  // Every item is applied in order; then the security contexts of the replaced
  // files are restored, the summary logged and the patch recorded as installed.
  void apply();

  const std::string& getProductId() const { return productId; }
  const std::string& getProductVersion() const { return productVersion; }
  const Version& getVersion() const { return version; }
  const std::string& getTimestamp() const { return timestamp; }
  bool isSecurity() const { return security; }
  bool isForced() const { return forced; }
  const std::string& getType() const { return type; }
  const std::vector<MUEntityPtr>& getItems() const { return items; }
  bool hasItems() const { return !items.empty(); }

  // The identity: product id, "-", product version, "~patch" and the version.
  std::string name() const;
  std::ostream& print(std::ostream& out) const;

 private:
  // Runs the pass on every item; an item's error gets a line naming the pass
  // and the patch, and ends it.
  void eachItem(void (MUEntity::*pass)(), const char* passName);
  void finalize();

  std::string productId;
  std::string productVersion;
  Version version;
  std::string timestamp;
  bool security;
  bool forced;
  std::string type;
  std::vector<MUEntityPtr> items;
};

using MUPatchPtr = std::shared_ptr<MUPatch>;
