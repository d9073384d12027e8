#pragma once
// Reads the records of "yum info" output: lines "Key : value" (the key of
// letters only, any blanks before the colon, one blank after it); of them
// only "Name", "Version", "Release" and "Epoch" count, every other line is
// passed over.

#include <memory>
#include <string>
#include <vector>

class Package;

class YumInfoReader {
 public:
  struct Record {
    std::string name, version, release, epoch;
  };

  // Splits one line into key and value; false when it is no such line.
  static bool keyValue(const std::string& line, std::string& key, std::string& value);

  // Every record in output order: a "Name" line opens a record (fields seen
  // before the first one are dropped), a later field of the same key
  // replaces the earlier one.  A record without a version is kept.
  static std::vector<Record> records(const std::vector<std::string>& lines);

  // The fields of the records of exactly that name, each taken from the
  // last such record that carries it (the available version listed after the
  // installed one); other packages' fields are passed over.
  static Record recordOf(const std::vector<std::string>& lines, const std::string& name);

  // The package of a record: version text [EPOCH:]VERSION[-RELEASE], file
  // name "package_from_yum_info", type 'u'.
  static std::unique_ptr<Package> makePackage(const Record& record);
};
