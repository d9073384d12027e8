/*
 * Turns "yum info" lines into name and version records and then into packages. keyValue splits
 * each line with one shared pattern, records and recordOf both group fields under the latest
 * "Name" line, and makePackage joins a record's fields into an RPM version text.
 */
#include "sysconf/YumInfoReader.h"

#include "foundation/Regexp.h"
#include "packages/RPMPackage.h"

namespace {

// Compiled once per process; copies share it, the sub-match texts are per copy.
const Regexp& keyLine() {
  static const Regexp pattern("^([[:alpha:]]+) *: (.+)$", true);
  return pattern;
}

void setField(YumInfoReader::Record& record, const std::string& key, const std::string& value) {
  if (key == "Version") {
    record.version = value;
  } else if (key == "Release") {
    record.release = value;
  } else if (key == "Epoch") {
    record.epoch = value;
  }
}

}  // namespace

bool YumInfoReader::keyValue(const std::string& line, std::string& key, std::string& value) {
  Regexp pattern = keyLine();
  // 'Version     : 2.4.1' gives key 'Version' and value '2.4.1'; a line with nothing after ': '
  // does not match.
  if (!pattern.matchSub(line)) return false;
  key = pattern.getMatch(1);
  value = pattern.getMatch(2);
  return true;
}

std::vector<YumInfoReader::Record> YumInfoReader::records(const std::vector<std::string>& lines) {
  std::vector<Record> result;
  Record pending;
  bool open = false;
  std::string key, value;
  for (const std::string& line : lines) {
    if (!keyValue(line, key, value)) continue;
    if (key == "Name") {
      if (open) result.push_back(pending);
      pending = Record();
      pending.name = value;
      open = true;
    } else {
      setField(pending, key, value);
    }
  }
  if (open) result.push_back(pending);
  return result;
}

YumInfoReader::Record YumInfoReader::recordOf(const std::vector<std::string>& lines, const std::string& name) {
  Record result;
  result.name = name;
  bool current = false;
  std::string key, value;
  for (const std::string& line : lines) {
    if (!keyValue(line, key, value)) continue;
    if (key == "Name") {
      // Each Name line decides anew whether the fields after it belong to the asked package.
      current = value == name;
    } else if (current) {
      setField(result, key, value);
    }
  }
  return result;
}

std::unique_ptr<Package> YumInfoReader::makePackage(const Record& record) {
  // Epoch '1', version '2.4' and release '3.el7' give '1:2.4-3.el7'; with an empty epoch and
  // release the result is just '2.4'.
  std::string version = record.version;
  if (!record.release.empty()) version += "-" + record.release;
  if (!record.epoch.empty()) version = record.epoch + ":" + version;
  auto package = std::make_unique<RPMPackage>(record.name, version);
  package->setFileName("package_from_yum_info");
  package->setType(Package::TYPE_UPDATE);
  return package;
}
