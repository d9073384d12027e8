#pragma once
// A deb package version: split and printed like Version, compared by the
// Debian rules (epoch, upstream version, revision; '~' before everything,
// letters before other characters, digit runs by value).

#include <string>

#include "packages/Version.h"

class DebVersion : public Version {
 public:
  explicit DebVersion(const std::string& text) : Version(text) {}
  DebVersion(const DebVersion&) = default;
  ~DebVersion() override;

  // Only compare() has a meaning for a deb version; the partial comparisons
  // raise the "err_no_debpartver" internal error.
  int compareEpoch(const Version* other) const override;
  int compareVersion(const Version* other) const override;
  int compareRelease(const Version* other) const override;
  int compareStrings(const char* a, const char* b) const override;

  // Sign of (this - other) in the Debian order.  A version that cannot be
  // parsed, or an empty one, is reported on standard error and answers -255
  // (less) in both directions, so this is no strict weak order either.
  int compare(const Version* other) const override;

  struct Parsed {
    unsigned long epoch = 0;
    std::string upstream;
    std::string revision;
  };
  // Fills out; the parser's message on failure, null on success.
  static const char* parse(const std::string& text, Parsed& out);
  // The Debian comparison of two upstream versions or two revisions.
  static int compareParts(const char* x, const char* y);
  // Whether compare() can use the version: its text parses and is not empty.
  bool isComparable() const;
};
