#pragma once
// Reads one record of package cache text: lines "T:value" with one-character
// tags, ending with an "X:" line.  Single tags (F N E V L A f s B M S) come
// first; the list tags (R P C O, and m/5 lines that belong to the P line
// before them) follow.  Lines are read whole, whatever their length.
//
// Package::createFromCache is the entry point; this class holds the state of
// one record while it is read.

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "packages/Package.h"


class PackageCacheReader {
 public:
  // lineNumber belongs to the caller and runs on across records.
  PackageCacheReader(FILE* file, int& lineNumber);
  PackageCacheReader(const PackageCacheReader&) = delete;
  PackageCacheReader& operator=(const PackageCacheReader&) = delete;
  ~PackageCacheReader();

  // Reads up to and including the "X:" line; the caller owns the package.
  Package* readRecord();

  // Reads the next line under the line rules (trimmed, "(none)" deleted,
  // comments skipped); false at the end of the file.  Every line read counts.
  bool nextLine(std::string& line);
  // The first character of the next raw line, not consumed; EOF at the end.
  int peek();

 private:
  void readRecordLines();
  void singleTag(char tag, const std::string& value);
  void readProvide(const std::string& path);
  void addDependency(char list, const std::string& text);
  void addNamed(char list, const std::string& text);
  void makePackage();
  std::string valueOf(const std::string& line) const;
  void checkShape(const std::string& line) const;
  bool readRawLine(std::string& line);

  static constexpr size_t kMaxLineBytes = 1u << 20;
  static constexpr size_t kQuotedBytes = 200;

  FILE* file;
  int& lineNumber;
  std::string current;
  std::map<char, std::string> singles;
  std::unique_ptr<Package> package;
  std::vector<Package::DependencyEntry> entries;  // the record's dependencies so far
};
