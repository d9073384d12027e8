#pragma once
// A package version in rpm form, [epoch:]version[-release], with rpm ordering.
//
// The order is the classic rpm segment comparison: letters and digits form
// segments, every other character (the tilde included) only separates them.
// It is NOT a strict weak order: texts that differ by trailing separators can
// compare as "less" both ways (1. against 1_).  Never hand it to std::sort,
// std::set or std::map as the ordering; use newest() / stableSortByVersion()
// from VersionOrder.h, which stay correct for such pairs.

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

class Version {
 public:
  // Parses [epoch:]version[-release]; an empty text or an empty part before the
  // first '-' raises the "err_empty_version" error.
  explicit Version(const std::string& text);
  Version(const Version&) = default;
  Version& operator=(const Version&) = default;
  virtual ~Version();

  // Versions of the common size come from a slab (every package and every
  // distinct dependency version has one).
  static void* operator new(size_t size);
  static void operator delete(void* memory, size_t size);

  virtual int compareEpoch(const Version* other) const;
  virtual int compareVersion(const Version* other) const;
  virtual int compareRelease(const Version* other) const;
  virtual int compare(const Version* other) const;
  virtual int compareStrings(const char* a, const char* b) const;

  // Sets the release unless the text is null or empty (then -1, no change).
  int setRelease(const char* text);

  bool operator==(const Version& other) const { return compare(&other) == 0; }
  bool operator<(const Version& other) const { return compare(&other) < 0; }
  bool operator>(const Version& other) const { return compare(&other) > 0; }

  // epoch:version (epoch only when present), "no_versioning_data" for an empty version.
  std::string getEpochVersion() const;
  // getEpochVersion, then '-' and the release when there is one.
  std::string toString() const;
  std::ostream& print(std::ostream& out) const;

  uint64_t epoch;
  bool hasEpoch;
  std::string version;
  std::string release;
};

inline std::ostream& operator<<(std::ostream& out, const Version& v) { return v.print(out); }
