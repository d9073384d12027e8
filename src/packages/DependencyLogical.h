#pragma once
// A named capability with an optional version relation: "foo", "foo >= 1.2-3".

#include <cstdint>
#include <memory>
#include <string>

#include "packages/Dependency.h"
#include "packages/Version.h"

class DependencyLogical final : public Dependency {
 public:
  enum Relation : uint16_t { NONE = 0, EQ = 1, LT = 2, LE = 3, GE = 4, GT = 5 };

  // Parses "name", or "name OP version" with blanks around OP.  An empty text
  // is an internal error (after a level-0 log line naming the owner).
  DependencyLogical(const std::string& text, Package* owner);
  // What a parsed text comes to: the pooled name and the pooled version with
  // the relation in one word; a dependency made from it is the same as one
  // made from the text.
  struct Parsed {
    const char* name;
    uintptr_t versionAndRelation;
  };
  DependencyLogical(const Parsed& parsed, Package* owner);
  Parsed parsed() const { return Parsed{name, versionAndRelation}; }
  ~DependencyLogical() override;

  using Dependency::isResolvedBy;
  using Dependency::sameKey;
  std::string getName() const override { return name; }
  bool isLogical() const override { return true; }
  bool isResolvedBy(const Dependency* provide) const override { return metBy(provide); }
  uint64_t hash() const override;
  bool sameKey(const Dependency* other) const override;
  bool isEqual(const std::shared_ptr<Dependency>& other) const override;
  std::shared_ptr<Dependency> clone() const override;
  std::ostream& print(std::ostream& out) const override;
  // Dependency versions are plain (rpm-ordered) versions, even for deb packages.
  virtual Version* createVersion(const std::string& text) const;

  // How a dependency's version stands to a provide's, as isResolvedBy
  // compares them: epochs (an absent one counts as 0), then versions, then
  // releases where both have one.
  static int compareVersions(const Version& dependency, const Version& provided);
  // Whether a dependency of relation r meets a provide of relation q whose
  // version the comparison above placed at `order` (below 0: the
  // dependency's version is the lower).
  static bool meets(Relation r, Relation q, int order);

  const char* getPooledName() const { return name; }
  Relation getRelation() const { return static_cast<Relation>(versionAndRelation & kRelationBits); }
  const Version* getVersion() const { return reinterpret_cast<const Version*>(versionAndRelation & ~kRelationBits); }

  // How many different version texts dependencies have been given in this
  // process (each is kept once, for the process).
  static size_t pooledVersions();

  // isResolvedBy without the call through the table, for the loops that try
  // a dependency on every provide of a package.
  bool metBy(const Dependency* provide) const {
    auto* p = asLogical(provide);
    if (!p || p->name != name) return false;
    const Version* version = getVersion();
    const Version* provided = p->getVersion();
    if (!version || !provided) return true;
    return meets(getRelation(), p->getRelation(), compareVersions(*version, *provided));
  }
  // Whether a provide of the package, or its own implicit one, meets this
  // dependency (Dependency::isResolvedBy(const Package&)).
  bool metByPackage(const Package& package) const;

  // The dependency as a named one, or null for a file dependency (cheaper
  // than dynamic_cast on the lookup paths).
  static const DependencyLogical* asLogical(const Dependency* d) {
    return d && d->isLogical() ? static_cast<const DependencyLogical*>(d) : nullptr;
  }

 private:
  DependencyLogical(const DependencyLogical& other);
  void parse(const std::string& text);

  // Versions of dependencies are shared: one object per distinct text, kept
  // for the whole process like the pooled names (most texts repeat).
  static const Version* pooledVersion(const std::string& text, const DependencyLogical& maker);

  void set(const Version* version, Relation relation) {
    versionAndRelation = reinterpret_cast<uintptr_t>(version) | relation;
  }

  // The pooled version and the relation in one word: versions are aligned
  // to 8 bytes, so the low three bits of their address are free (a package
  // universe holds some 400,000 named dependencies).
  static constexpr uintptr_t kRelationBits = 7;
  const char* name;
  uintptr_t versionAndRelation = 0;
};
