#pragma once
// An addon of the catalogue: extra builds that attach themselves to the
// releases of the product versions they suit.

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "catalogue/Build.h"
#include "packages/Version.h"

class Addon {
 public:
  // A range of versions of one product that the addon suits.
  struct CompatRange {
    CompatRange(const std::string& productId, const Version& from, const Version& to)
        : productId(productId), from(from), to(to) {}
    std::string productId;
    Version from;
    Version to;
  };

  Addon(const std::string& id, const std::string& name, const std::string& version, bool lazy);
  virtual ~Addon();

  bool hasCompatibilityInfo() const { return !compatibility.empty(); }
  // Appends the range [from, to] of the product; a text that is no version
  // fails with Version's error and a line naming the range.
  void addCompatible(const std::string& productId, const std::string& fromText, const std::string& toText);
  // Whether a range of the release's product holds the release's version
  // (both bounds included); the first range that holds it decides.
  bool applicableTo(const Release& release) const;
  // The addon's id.
  std::ostream& print(std::ostream& out) const { return out << id; }

  std::string id;
  std::string name;
  // Kept as the catalogue writes it.
  std::string version;
  // The addon's repositories are switched on only when a component needs them.
  bool lazy;
  // Their parent stays empty until the build loader attaches them to a release.
  std::vector<BuildPtr> builds;
  std::vector<CompatRange> compatibility;
};

typedef std::shared_ptr<Addon> AddonPtr;

inline std::ostream& operator<<(std::ostream& out, const Addon& addon) { return addon.print(out); }
