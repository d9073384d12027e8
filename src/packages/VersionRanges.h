#pragma once
// The named dependencies of one capability (the provides of a name, or the
// requires, conflicts or obsoletes that name it) ordered by version, so that
// those a dependency of the other side meets are found by two binary
// searches per kind instead of a trial of each: a look-up costs what it
// finds, not what the group holds.  A group of many packages that each
// provide "c = i" beside many requiring "c >= i" holds no list per pair.
//
// The members of one kind (the same relation, with a release or without)
// are sorted by epoch, version and release.  The rpm comparison keeps to
// that order for every text that ends in a letter or a digit; a text that
// ends in a separator ("1.") can compare "less" both ways with another, so
// such members are tried one by one.  Every answer is the one that trying
// each member with DependencyLogical::isResolvedBy gives.

#include <cstdint>
#include <vector>

#include "packages/DependencyLogical.h"

class VersionRanges {
 public:
  // What the members are: provides (a probe is a dependency that they may
  // resolve) or dependencies (a probe is a provide that may resolve them).
  enum Side { PROVIDES, DEPENDENCIES };

  // The members in the group's order (a member's place is its index there);
  // all of them named dependencies of one name.
  VersionRanges(Side side, std::vector<const DependencyLogical*> members);

  size_t size() const { return members.size(); }

  // The places, ascending, of the members that meet the probe (a named
  // dependency of the same name).
  void matches(const DependencyLogical& probe, std::vector<uint32_t>& places) const;
  // Whether a member that meets the probe belongs to a package of another
  // name than the pooled `name`.
  bool metOutside(const DependencyLogical& probe, const char* name) const;

  // The order of the members of one kind, for the texts that keep to it:
  // rpm's segments (digits by value, letters by their bytes, digits above
  // letters, a text that ends below one that goes on).  It agrees with
  // Version's comparison wherever neither text ends in a separator.
  static int orderOf(const char* a, const char* b);
  // Whether the text ends in a separator (and is not empty).
  static bool endsInSeparator(const char* text);

 private:
  // The members of one relation, with a release or without, by version.
  struct Kind {
    DependencyLogical::Relation relation;
    bool release;
    std::vector<uint32_t> order;   // places, by version
    std::vector<uint32_t> runEnd;  // for each position, the end of the run of one owner name there
  };
  // Calls f(kind, begin, end) for each range of a kind's order whose members meet the probe.
  template <class F>
  void forEachRange(const DependencyLogical& probe, const F& f) const;
  bool meetsWild(const DependencyLogical& probe, uint32_t place) const;

  Side side;
  std::vector<const DependencyLogical*> members;
  std::vector<uint32_t> unversioned;  // meet every probe
  uint32_t unversionedOther = 0;      // the first of them owned under another name than the first's
  std::vector<uint32_t> wild;         // tried one by one
  std::vector<Kind> kinds;
};
