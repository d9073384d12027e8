// Reading "yum info" records: the key lines, record boundaries, a name listed
// twice, and real output of yum (dnf under that name) in a throwaway root.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "packages/Package.h"
#include "packages/Version.h"
#include "sysconf/YumInfoReader.h"
#include "sysconf/YumRoot.h"

namespace {

// Splits text into lines and trims spaces, tabs and carriage returns at both ends. A blank line
// stays as an empty entry, so "  Name : foo\r" gives "Name : foo" and "   " gives "".
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string line;
  // As getCommandOutput gives them: white space at both ends removed.
  while (std::getline(in, line)) {
    const size_t first = line.find_first_not_of(" \t\r");
    const size_t last = line.find_last_not_of(" \t\r");
    // The length is last - first + 1, since `last` is the index of the final kept character.
    out.push_back(first == std::string::npos ? "" : line.substr(first, last - first + 1));
  }
  return out;
}

// Goes through makePackage, so the tests check the version the Package is given. For example,
// epoch 1, version 2.4 and release 4.el6 give "1:2.4-4.el6".
std::string versionOf(const YumInfoReader::Record& r) {
  return YumInfoReader::makePackage(r)->getVersion()->toString();
}

// By these rows, spacing around the colon is optional, the first colon splits (a value may contain
// colons), an empty key or value gives no match, and Name2, From_repo and "From repo" are refused.
TEST(YumInfoReader, KeyLines) {
  struct Row {
    std::string line;
    bool match;
    std::string key, value;
  } rows[] = {
      {"Name         : foo", true, "Name", "foo"},
      {"Name: foo", true, "Name", "foo"},
      {"Description  : a text : with colons", true, "Description", "a text : with colons"},
      {"Epoch : 1", true, "Epoch", "1"},
      {"Name2 : foo", false, "", ""},
      {"From_repo : x", false, "", ""},
      {"From repo    : kw", false, "", ""},
      {"Name :", false, "", ""},
      {"Name : ", false, "", ""},
      {": value", false, "", ""},
      {"Available Packages", false, "", ""},
  };
  for (const Row& row : rows) {
    std::string key, value;
    // Key and value are checked only for matching rows. For a refused line, nothing is asserted
    // about what the outputs hold.
    EXPECT_EQ(YumInfoReader::keyValue(row.line, key, value), row.match) << row.line;
    if (row.match) {
      EXPECT_EQ(key, row.key) << row.line;
      EXPECT_EQ(value, row.value) << row.line;
    }
  }
}

// The input covers a Version line before any Name, a repeated Release, a record with no version,
// and a name that appears twice. The repeated name makes two records, so four are expected.
TEST(YumInfoReader, RecordsAndVersions) {
  const auto records = YumInfoReader::records(lines(
      "Version : 9.9\n"  // before the first record: dropped
      "Name : foo\nVersion : 1.0\nRelease : 2\n"
      "Name : bar\nEpoch : 1\nVersion : 2.4\nRelease : 3.el6\nRelease : 4.el6\n"
      "Name : nover\n"
      "Name : foo\nVersion : 1.1\nRelease : 1\n"));
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].name, "foo");
  EXPECT_EQ(versionOf(records[0]), "1.0-2");
  EXPECT_EQ(versionOf(records[1]), "1:2.4-4.el6") << "a later field replaces the earlier";
  EXPECT_EQ(records[2].version, "");
  EXPECT_EQ(records[3].version, "1.1");
  auto package = YumInfoReader::makePackage(records[0]);
  // A package made from a record has type TYPE_UPDATE and a fixed file name, whatever the record
  // holds.
  EXPECT_EQ(package->getType(), Package::TYPE_UPDATE);
  EXPECT_EQ(package->getFileName(), "package_from_yum_info");
  // With only a version set, the string has neither a "-release" part nor an "epoch:" prefix.
  EXPECT_EQ(versionOf({"plain", "2.4", "", ""}), "2.4");
}

// recordOf takes only records whose name equals the one asked for, so foobar is skipped. Later
// fields overwrite earlier ones: foo's version and release come from the Available record, and its
// epoch comes from the Installed one.
TEST(YumInfoReader, SingleLookupTakesTheAskedRecordsOnly) {
  const auto text = lines(
      "Installed Packages\nName : foo\nEpoch : 2\nVersion : 1.0\nRelease : 1\n"
      "Name : foobar\nVersion : 7.0\nRelease : 9\n"
      "Available Packages\nName : foo\nVersion : 1.5\nRelease : 3\n");
  const auto foo = YumInfoReader::recordOf(text, "foo");
  EXPECT_EQ(foo.version, "1.5");
  EXPECT_EQ(foo.release, "3");
  EXPECT_EQ(foo.epoch, "2") << "a field the later record lacks stays";
  // "fo" is only a prefix of foo and foobar, so it matches no record and gives an empty version.
  EXPECT_EQ(YumInfoReader::recordOf(text, "fo").version, "");
}

using yum_root::YumRootTest;

// Version 1.0 of kwy-lib and kwy-app is installed first, so kwy-app shows up both as installed and
// as available. The C locale keeps the key names in English, and error output is thrown away.
TEST_F(YumRootTest, RealYumInfoOutput) {
  test_support::TempDir out;
  const auto run = yum_root::run(
      "(cd /mnt/repo && rpm -i kwy-lib-1.0-1.noarch.rpm kwy-app-1.0-1.noarch.rpm)\n"
      "env LANG=C LC_ALL=C yum info --enablerepo=kw-dist kwy-epoch kwy-app kwy-plain > /mnt/out/info 2>/dev/null\n",
      out.path());
  ASSERT_EQ(run.status, 0) << run.out;
  const auto records = YumInfoReader::records(lines(test_support::readFile(out.file("info"))));
  std::string seen;
  for (const auto& r : records) seen += r.name + "=" + versionOf(r) + " ";
  // Installed packages come first, the available versions after them.
  EXPECT_EQ(seen, "kwy-app=1.0-1 kwy-app=2.0-1 kwy-epoch=1:2.4-3.el6 kwy-plain=1.0-2 ") << seen;
  const auto app = YumInfoReader::recordOf(lines(test_support::readFile(out.file("info"))), "kwy-app");
  // recordOf merges both kwy-app records, and the available 2.0 comes later, so 2.0 is the version
  // it gives.
  EXPECT_EQ(app.version, "2.0");
}

}  // namespace
