#pragma once
// The release tiers a release belongs to: a set of tier names, each stored
// trimmed and lower-cased.  An empty set counts as holding only "stable".

#include <set>
#include <string>

class ReleaseTiers {
 public:
  static const char* const defaultTier;  // "stable"

  // Trims white space at both ends and lower-cases every character.
  static std::string normalize(const std::string& name);

  // Replaces the content by the comma-separated names of the text.  Every
  // piece counts, empty ones too: "" gives a set holding the empty name.
  void parse(const std::string& text);
  bool contains(const std::string& name) const;
  // "stable" for an empty set, else the names joined by "," (no blanks).
  std::string join() const;

  const std::set<std::string>& getNames() const { return names; }

 private:
  std::set<std::string> names;
};
