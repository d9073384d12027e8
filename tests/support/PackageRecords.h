#pragma once
// Package cache text for tests: one record from its name, version and arch
// with the further tagged lines, and loading such text into a repository.
//
//   test_support::record("lib", "2-1", "x86_64", "P:libfoo.so.1\nR:bar\n")
//   test_support::loadRecords(repository, text, Package::TYPE_SYSTEM);

#include <cstdio>
#include <string>

#include "packages/Package.h"
#include "packages/Repository.h"

namespace test_support {

// "N:", "V:" and "A:" lines, then `lines` (whole tagged lines, each ending in
// a line feed), then the record's end "X:".
inline std::string record(const std::string& name, const std::string& version, const std::string& arch = "x86_64",
                          const std::string& lines = "") {
  return "N:" + name + "\nV:" + version + "\nA:" + arch + "\n" + lines + "X:\n";
}

// Adds the records of the text to the repository as packages of that type;
// empty text adds nothing.
inline void loadRecords(Repository& repository, const std::string& text, Package::type_t type,
                        Repository::dups_mode_t mode = Repository::DUPS_APPEND, const Source* source = nullptr) {
  FILE* file = text.empty() ? std::fopen("/dev/null", "r")
                            : fmemopen(const_cast<char*>(text.data()), text.size(), "r");
  repository.addFromCache(file, type, mode, source);
  std::fclose(file);
}

}  // namespace test_support
