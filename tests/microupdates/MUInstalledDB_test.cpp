// The installed-patches record: its file, its summary and its lookups.

#include <sys/stat.h>

#include <fstream>

#include "support/TestSupport.h"
#include "foundation/error.h"
#include "foundation/xmlbind.h"
#include "microupdates/MUPatch.h"
#include "microupdates/MicroUpdatesTestSupport.h"
#include "support/TestSupport.h"

using mu_test::kDbPath;
using mu_test::kSummaryPath;

namespace {

// The timestamp defaults to "ts", which FileIsPrivateWellFormedAndReplacedWithoutLeftovers looks
// for in the saved XML.
MUPatch patch(const std::string& id, const std::string& productVersion, const std::string& version,
              const std::string& timestamp = "ts") {
  return MUPatch(id, productVersion, version, timestamp, false, false, "");
}

std::string read(const std::string& path) { return test_support::readFile(path); }

// Writes raw XML straight into the record's path so that tests can exercise loading, creating the
// directory first.
void writeDb(const std::string& text) {
  std::filesystem::create_directories("/root/.kitwright");
  test_support::writeFile(kDbPath, text);
}

class InstalledDB : public mu_test::Isolated {};

// The record is saved, the singleton discarded, and the file reloaded; every product and patch
// field must match in the same order. The summary lists each product's newest patch as
// id-productversion-patchversion, space-separated in entry order. The epoch in "1:4" is kept.
TEST_F(InstalledDB, SaveAndReloadGiveTheSameEntries) {
  MUInstalledDB& db = MUInstalledDB::instance();
  db.addProduct("korvu", "1.2.3");
  db.setInstalled(patch("korvu", "1.2.3", "1:4", "2024-01-31 10:00"));
  db.setInstalled(patch("extra", "7.0", "2", "t2"));
  db.flush();
  EXPECT_FALSE(db.isDirty());
  const std::vector<MUInstalledDB::ProductEntry> before = db.getEntries();

  // discard drops the in-memory singleton, so the next instance() reads the file again.
  MUInstalledDB::discard();
  MUInstalledDB& again = MUInstalledDB::instance();
  ASSERT_EQ(again.getEntries().size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    const auto& a = before[i];
    const auto& b = again.getEntries()[i];
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.version, b.version);
    EXPECT_EQ(a.lastUpdate, b.lastUpdate);
    ASSERT_EQ(a.patches.size(), b.patches.size());
    for (size_t j = 0; j < a.patches.size(); ++j) {
      EXPECT_EQ(a.patches[j].version.toString(), b.patches[j].version.toString());
      EXPECT_EQ(a.patches[j].timestamp, b.patches[j].timestamp);
      EXPECT_EQ(a.patches[j].installedAt, b.patches[j].installedAt);
    }
  }
  EXPECT_EQ(read(kSummaryPath), "korvu-1.2.3-1:4 extra-7.0-2");
  EXPECT_FALSE(again.isDirty());
}

// The saved record is 0600, passes xmllint, carries the standalone declaration, and gets an
// installed-at value, of which only the first character is pinned. The save leaves no "mudb"
// temporary behind in the directory.
TEST_F(InstalledDB, FileIsPrivateWellFormedAndReplacedWithoutLeftovers) {
  MUInstalledDB& db = MUInstalledDB::instance();
  db.setInstalled(patch("korvu", "1.0", "3"));
  db.flush();
  struct stat st;
  ASSERT_EQ(::stat(kDbPath, &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_EQ(test_support::runTool(std::string("xmllint --noout ") + kDbPath).status, 0);
  const std::string text = read(kDbPath);
  EXPECT_NE(text.find("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>"), std::string::npos) << text;
  EXPECT_NE(text.find("<patch version=\"3\" timestamp=\"ts\" installed-at=\"2"), std::string::npos) << text;
  EXPECT_TRUE(mu_test::namesStartingWith("/root/.kitwright", "mudb").empty());
}

// With a directory at the record's name the rename fails. flush throws class 4, removes its
// temporary, and keeps the dirty flag, so the change still counts as unsaved.
TEST_F(InstalledDB, FailedSaveKeepsTheOldFileTheDirtyFlagAndNoTemporaryFile) {
  MUInstalledDB& db = MUInstalledDB::instance();
  // The record's name taken by a directory that is not empty: the rename fails.
  std::filesystem::create_directories(std::string(kDbPath) + "/inside");
  db.setInstalled(patch("korvu", "1.0", "3"));
  try {
    db.flush();
    FAIL() << "the save succeeded";
  } catch (const error& e) {
    EXPECT_EQ(e.lines.back().rfind(std::string("Can't overwrite ") + kDbPath + ": ", 0), 0u) << e.text();
    EXPECT_EQ(e.errorClass, 4);
  }
  EXPECT_TRUE(db.isDirty());
  EXPECT_TRUE(mu_test::namesStartingWith("/root/.kitwright", "mudb").empty());
}

// The record's directory is the user's private one: made 0700 under the
// program's umask of 022, and narrowed to 0700 when an older run left it open.
TEST_F(InstalledDB, TheRecordsDirectoryIsPrivate) {
  // umask 022 would normally give 0755 to a new directory, so a result of 0700 shows that the mode
  // is set explicitly. The second flush after chmod 0755 shows that narrowing happens on a later
  // save too, not only at creation. The old umask is put back for later tests.
  const mode_t saved = ::umask(022);
  struct stat st;
  MUInstalledDB& db = MUInstalledDB::instance();
  db.setInstalled(patch("korvu", "1.0", "3"));
  db.flush();
  ASSERT_EQ(::stat("/root/.kitwright", &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0700u);

  ASSERT_EQ(::chmod("/root/.kitwright", 0755), 0);
  db.setInstalled(patch("korvu", "1.0", "4"));
  db.flush();
  ASSERT_EQ(::stat("/root/.kitwright", &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0700u);
  ::umask(saved);
}

// A regular file where the directory should be makes flush log an error and return without
// throwing. The save is dropped, dirty is cleared, and the file keeps its content.
TEST_F(InstalledDB, DirectoryTakenByAFileDropsTheSave) {
  test_support::writeFile("/root/.kitwright", "not a directory");
  LogCapture log;
  MUInstalledDB& db = MUInstalledDB::instance();
  db.setInstalled(patch("korvu", "1.0", "3"));
  EXPECT_NO_THROW(db.flush());
  EXPECT_FALSE(db.isDirty());
  EXPECT_NE(log.text().find("ERROR: path /root/.kitwright exists, but it is not directory"), std::string::npos);
  EXPECT_EQ(read("/root/.kitwright"), "not a directory");
}

// Recording a patch for product version 2.0 replaces the 1.0 entry of the same id, so after reload
// no 1.0 patch is found. Other ids keep their own entries.
TEST_F(InstalledDB, OnlyTheNewestProductVersionIsWritten) {
  MUInstalledDB& db = MUInstalledDB::instance();
  db.setInstalled(patch("korvu", "1.0", "5"));
  db.setInstalled(patch("korvu", "2.0", "1"));
  db.setInstalled(patch("other", "0.9", "2"));
  db.flush();
  const std::string text = read(kDbPath);
  EXPECT_EQ(text.find("id=\"korvu\" version=\"1.0\""), std::string::npos) << text;
  EXPECT_NE(text.find("id=\"korvu\" version=\"2.0\""), std::string::npos) << text;
  EXPECT_EQ(read(kSummaryPath), "korvu-2.0-1 other-0.9-2");

  MUInstalledDB::discard();
  MUInstalledDB& again = MUInstalledDB::instance();
  EXPECT_EQ(again.getLastInstalledPatch("korvu", "1.0"), nullptr);
  ASSERT_NE(again.getLastInstalledPatch("korvu", "2.0"), nullptr);
}

// A second patch for the same product version replaces the first entirely. Neither its version nor
// its "first" timestamp remains in the file.
TEST_F(InstalledDB, TwoPatchesOfOneVersionKeepTheSecond) {
  MUInstalledDB& db = MUInstalledDB::instance();
  db.setInstalled(patch("korvu", "1.0", "7", "first"));
  db.setInstalled(patch("korvu", "1.0", "8", "second"));
  db.flush();
  const std::string text = read(kDbPath);
  EXPECT_EQ(text.find("first"), std::string::npos) << text;
  EXPECT_NE(text.find("<patch version=\"8\" timestamp=\"second\""), std::string::npos) << text;
  EXPECT_EQ(read(kSummaryPath), "korvu-1.0-8");
}

// flush with no entries creates no record and leaves an existing summary untouched.
TEST_F(InstalledDB, NothingRecordedWritesNothingAndLeavesTheSummaryAlone) {
  test_support::writeFile(kSummaryPath, "left by someone");
  MUInstalledDB& db = MUInstalledDB::instance();
  db.flush();
  EXPECT_FALSE(std::filesystem::exists(kDbPath));
  EXPECT_EQ(read(kSummaryPath), "left by someone");
}

// A product without installed-at loads with not-a-date-time, as does a product version that is not
// recorded. Saving writes that value back literally; setInstalled does not fill the product's time
// here.
TEST_F(InstalledDB, ProductWithoutInstalledAtReadsAndWritesNotADateTime) {
  writeDb("<patches><product id=\"korvu\" version=\"1.0\"><patch version=\"2\" timestamp=\"x\"/></product></patches>");
  MUInstalledDB& db = MUInstalledDB::instance();
  EXPECT_TRUE(db.getLastUpdateTime("korvu", "1.0").is_not_a_date_time());
  EXPECT_TRUE(db.getLastUpdateTime("korvu", "9.9").is_not_a_date_time());
  db.setInstalled(patch("korvu", "1.0", "3"));
  db.flush();
  const std::string text = read(kDbPath);
  EXPECT_NE(text.find("<product id=\"korvu\" version=\"1.0\" installed-at=\"not-a-date-time\">"), std::string::npos)
      << text;
}

// A wrong root element throws on every instance() call, so no half-loaded record is cached. Once
// the file is correct, the next call loads its one product.
TEST_F(InstalledDB, WrongRootFailsEveryCallUntilFixed) {
  writeDb("<installed><product id=\"korvu\" version=\"1.0\"/></installed>");
  for (int i = 0; i < 2; ++i) {
    try {
      MUInstalledDB::instance();
      FAIL() << "loaded";
    } catch (const xmlbind::err& e) {
      EXPECT_EQ(e.text, "Root element name not match");
    }
  }
  writeDb("<patches><product id=\"korvu\" version=\"1.0\"/></patches>");
  EXPECT_EQ(MUInstalledDB::instance().getEntries().size(), 1u);
}

// Truncated XML throws xmlbind::parse_err. An empty patch version fails the load with an error
// whose last line is the text shown.
TEST_F(InstalledDB, MalformedFileAndEmptyPatchVersionFailTheLoad) {
  writeDb("<patches><product id=\"korvu\"");
  EXPECT_THROW(MUInstalledDB::instance(), xmlbind::parse_err);
  writeDb("<patches><product id=\"korvu\" version=\"1.0\"><patch version=\"\"/></product></patches>");
  try {
    MUInstalledDB::instance();
    FAIL() << "loaded";
  } catch (const error& e) {
    EXPECT_EQ(e.lines.back(), "Can't store installed patches DB to XML file.");
  }
}

// With patch 5 recorded: 3 is older, so orNewer is true but exactly is false. 6 is newer, so both
// are false. "5-1" counts as exactly 5 for both lookups.
TEST_F(InstalledDB, LookupsOfARecordedPatch) {
  MUInstalledDB& db = MUInstalledDB::instance();
  db.setInstalled(patch("korvu", "1.0", "5"));
  struct Case {
    std::string version;
    bool orNewer;
    bool exactly;
  } cases[] = {{"3", true, false}, {"5", true, true}, {"6", false, false}, {"5-1", true, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(db.isInstalledOrNewer(patch("korvu", "1.0", c.version)), c.orNewer) << c.version;
    EXPECT_EQ(db.isInstalled(patch("korvu", "1.0", c.version)), c.exactly) << c.version;
  }
  // Product id and version are looked up as exact texts.
  EXPECT_FALSE(db.isInstalledOrNewer(patch("korvu", "1.0.0", "3")));
  EXPECT_FALSE(db.isInstalledOrNewer(patch("Korvu", "1.0", "3")));
}

// The summary drops the release, so "12-1" is written as 12. After reload "12-1" is still
// installed exactly, 11-9 counts as older, and 13 counts as newer than what is recorded.
TEST_F(InstalledDB, PatchWithReleaseStaysInstalledAfterReload) {
  MUInstalledDB::instance().setInstalled(patch("korvu", "1.0", "12-1"));
  MUInstalledDB::instance().flush();
  EXPECT_EQ(read(kSummaryPath), "korvu-1.0-12");
  MUInstalledDB::discard();
  MUInstalledDB& db = MUInstalledDB::instance();
  EXPECT_TRUE(db.isInstalled(patch("korvu", "1.0", "12-1")));
  EXPECT_TRUE(db.isInstalledOrNewer(patch("korvu", "1.0", "12-1")));
  EXPECT_TRUE(db.isInstalledOrNewer(patch("korvu", "1.0", "11-9")));
  EXPECT_FALSE(db.isInstalledOrNewer(patch("korvu", "1.0", "13")));
}

// addProduct marks the record dirty only when it creates the entry; a repeat call on an existing
// entry does not. The product gets a last-update time but no patch, so the summary is written
// empty.
TEST_F(InstalledDB, AddProductCreatesAnEntryOnce) {
  MUInstalledDB& db = MUInstalledDB::instance();
  db.addProduct("korvu", "1.0");
  EXPECT_TRUE(db.isDirty());
  db.flush();
  db.addProduct("korvu", "1.0");
  EXPECT_FALSE(db.isDirty());
  EXPECT_EQ(db.getEntries().size(), 1u);
  EXPECT_FALSE(db.getLastUpdateTime("korvu", "1.0").is_not_a_date_time());
  EXPECT_EQ(db.getLastInstalledPatch("korvu", "1.0"), nullptr);
  EXPECT_EQ(read(kSummaryPath), "");
}

// parseIsoTime accepts only the basic form YYYYMMDDTHHMMSS with an optional fraction, plus the
// special values. Dashes and colons, month 13, hour 25, a date alone, or non-digits all give
// not-a-date-time. The fraction ".5" comes back padded to ".500000".
TEST(IsoTime, ReadsTheBasicFormAndNothingElse) {
  struct Case {
    std::string text;
    std::string expected;  // to_iso_string of the result
  } cases[] = {
      {"20240131T101500", "20240131T101500"},
      {"20240131T101500.250000", "20240131T101500.250000"},
      {"20240131T101500.5", "20240131T101500.500000"},
      {"not-a-date-time", "not-a-date-time"},
      {"+infinity", "+infinity"},
      {"", "not-a-date-time"},
      {"2024-01-31T10:15:00", "not-a-date-time"},
      {"20241331T101500", "not-a-date-time"},
      {"20240131T251500", "not-a-date-time"},
      {"20240131", "not-a-date-time"},
      {"20240131Tabcdef", "not-a-date-time"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MUInstalledDB::isoTime(MUInstalledDB::parseIsoTime(c.text)), c.expected) << c.text;
}

}  // namespace

KW_ISOLATED_TEST_MAIN(mu_test::isolation());
