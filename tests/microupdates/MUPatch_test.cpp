// Patches: the three passes over their items, command items, the summary and
// the record of an applied patch.

#include "support/TestSupport.h"
#include "foundation/error.h"
#include "microupdates/MUEntityCmd.h"
#include "microupdates/MUEntityFile.h"
#include "microupdates/MUPatch.h"
#include "foundation/FileFetcher.h"
#include "microupdates/MicroUpdatesTestSupport.h"

using test_support::readFile;
using test_support::writeFile;

namespace {

class Patch : public mu_test::Isolated {
 protected:
  // patchedFiles is static; it is cleared so that targets from other tests cannot affect the
  // emptiness checks here.
  void SetUp() override {
    mu_test::Isolated::SetUp();
    if (IsSkipped()) return;
    MUEntityFile::patchedFiles.clear();
  }

  MUEntityPtr cmd(const std::string& command) { return std::make_shared<MUEntityCmd>(progress, command); }
  // The source name is relative to the fetcher's base, the source directory plus "/". The digest
  // is taken from the source file, so prepare accepts it.
  MUEntityPtr file(const std::string& name, const std::string& target) {
    return std::make_shared<MUEntityFile>(&fetcher, name, target, mu_test::md5sumOf(source.path() + "/" + name), false,
                                          progress, downloads);
  }
  std::string mark(const std::string& name) const { return work.path() + "/" + name; }

  test_support::TempDir work;
  test_support::TempDir source;
  test_support::TempDir downloadDir;
  FileFetcher fetcher{source.path() + "/", downloadDir.path()};
  ProgressCounterPtr progress = std::make_shared<ProgressCounter>();
  ProgressCounterPtr downloads = std::make_shared<ProgressCounter>();
  // The patch every test adds items to. Its name() is "korvu-1.2.3~patch4", which the error and
  // summary texts below contain.
  MUPatch patch{"korvu", "1.2.3", "4", "2024-01-31", true, false, "bugfix"};
};

void runPasses(MUPatch& p) {
  p.check();
  p.prepare();
  p.apply();
}

// In these cases a command is applied only if it exits 0 and writes nothing to standard error;
// "echo warning >&2" exits 0 yet fails. The summary counts 2 applied, 0 skipped and 3 failed.
TEST_F(Patch, CommandOutcomes) {
  struct Case {
    std::string command;
    MUEntity::State state;
  } cases[] = {
      {"echo fine", MUEntity::APPLIED},
      {"echo warning >&2", MUEntity::FAILED},
      {"exit 3", MUEntity::FAILED},
      {"echo out; echo err >&2; exit 1", MUEntity::FAILED},
      {"true", MUEntity::APPLIED},
  };
  std::vector<MUEntityPtr> items;
  for (const Case& c : cases) {
    items.push_back(cmd(c.command));
    patch.addEntity(items.back());
  }
  LogCapture log;
  runPasses(patch);
  for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i]->getState(), cases[i].state) << cases[i].command;
  EXPECT_NE(log.text().find("Patch korvu-1.2.3~patch4 installation summary: 2 items applied, 0 items skipped, 3 "
                            "items failed."),
            std::string::npos)
      << log.text();
  // Failed items do not keep the patch from being recorded.
  const MUInstalledDB::PatchRecord* r = MUInstalledDB::instance().getLastInstalledPatch("korvu", "1.2.3");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->version.toString(), "4");
  EXPECT_EQ(r->timestamp, "2024-01-31");
}

// Items run in the order they were added. The first cat sees the old content, the file item
// replaces it, and the second cat sees the new content. The progress counter ends at 3 of 3, keeps
// its %s placeholders, and holds the last command as its detail.
TEST_F(Patch, ItemsRunInCatalogueOrderWithCommandsAndFilesInterleaved) {
  const std::string target = mark("conf");
  writeFile(target, "old\n");
  writeFile(source.path() + "/conf", "new\n");
  const std::string log = mark("order");
  patch.addEntity(cmd("cat '" + target + "' >> '" + log + "'"));
  patch.addEntity(file("conf", target));
  patch.addEntity(cmd("cat '" + target + "' >> '" + log + "'"));
  runPasses(patch);
  EXPECT_EQ(readFile(log), "old\nnew\n");
  EXPECT_EQ(progress->value, 3u);
  EXPECT_EQ(progress->maximum, 3u);
  EXPECT_EQ(progress->text, "Executing     (%s of %s) ");
  EXPECT_EQ(progress->detail, "cat '" + target + "' >> '" + log + "'");
}

// The file item's apply throws and the patch wraps that error. The item's text comes first and
// "can't apply patch" plus the patch's name comes last. The first command ran and the third did
// not. The record gets no entry and is not left dirty.
TEST_F(Patch, FailingItemStopsTheRestAndLeavesTheRecordUnchanged) {
  const std::string busy = mark("busy");
  std::filesystem::create_directories(busy + "/inside");  // cannot be renamed over
  writeFile(source.path() + "/conf", "new\n");
  patch.addEntity(cmd("touch '" + mark("first") + "'"));
  patch.addEntity(file("conf", busy));
  patch.addEntity(cmd("touch '" + mark("third") + "'"));
  patch.check();
  patch.prepare();
  try {
    patch.apply();
    FAIL() << "applied";
  } catch (const error& e) {
    EXPECT_EQ(e.lines.back(), "can't apply patch korvu-1.2.3~patch4");
    EXPECT_EQ(e.lines.front().rfind("Can't overwrite " + busy, 0), 0u) << e.text();
  }
  EXPECT_TRUE(std::filesystem::exists(mark("first")));
  EXPECT_FALSE(std::filesystem::exists(mark("third")));
  EXPECT_TRUE(MUEntityFile::patchedFiles.empty());  // finalize ran
  EXPECT_TRUE(MUInstalledDB::instance().getEntries().empty());
  EXPECT_FALSE(MUInstalledDB::instance().isDirty());
}

// A patch with no items still gets a summary and is recorded as installed.
TEST_F(Patch, EmptyPatchIsSummarisedAndRecorded) {
  LogCapture log;
  runPasses(patch);
  EXPECT_NE(log.text().find("installation summary: 0 items applied, 0 items skipped, 0 items failed."),
            std::string::npos);
  EXPECT_TRUE(MUInstalledDB::instance().isInstalled(patch));
}

// check stops at the first failing item. The item before it is CHECKED, the one after is still
// NONE, and check runs no command, so the marker file does not exist. The patch's wrapper line
// comes last, and the item's own error comes first.
TEST_F(Patch, CheckFailureNamesThePatchAndChecksNothingAfter) {
  const std::string target = mark("conf");
  writeFile(target, "old\n");
  writeFile(source.path() + "/conf", "new\n");
  MUEntityPtr first = cmd("touch '" + mark("ran") + "'");
  auto bad = std::make_shared<MUEntityFile>(&fetcher, "conf", target, mu_test::md5sumOf(source.path() + "/conf"), false,
                                            progress, downloads);
  bad->setPermissions("x", "", 0, 0);
  MUEntityPtr last = cmd("true");
  patch.addEntity(first);
  patch.addEntity(bad);
  patch.addEntity(last);
  try {
    patch.check();
    FAIL() << "checked";
  } catch (const error& e) {
    EXPECT_EQ(e.lines.back(), "error during check patch korvu-1.2.3~patch4");
    EXPECT_EQ(e.lines.front(), "User named 'x' does not exist on this system.");
  }
  EXPECT_EQ(first->getState(), MUEntity::CHECKED);
  EXPECT_EQ(last->getState(), MUEntity::NONE);
  EXPECT_FALSE(std::filesystem::exists(mark("ran")));
}

// The digest differs from the source file's, so prepare fails, and the patch wraps the error with
// its own name.
TEST_F(Patch, PrepareFailureNamesThePatch) {
  const std::string target = mark("conf");
  writeFile(target, "old\n");
  writeFile(source.path() + "/conf", "new\n");
  patch.addEntity(std::make_shared<MUEntityFile>(&fetcher, "conf", target, "0123456789abcdef0123456789abcdef", false,
                                                 progress, downloads));
  patch.check();
  try {
    patch.prepare();
    FAIL() << "prepared";
  } catch (const error& e) {
    EXPECT_EQ(e.lines.back(), "error during prepare patch korvu-1.2.3~patch4");
  }
}

// The name is id-productversion~patch followed by the patch version, with epoch and release kept
// as given. An empty patch version throws at construction.
TEST(PatchName, CarriesTheFullPatchVersion) {
  EXPECT_EQ(MUPatch("korvu", "1.2.3", "4", "", false, false, "").name(), "korvu-1.2.3~patch4");
  EXPECT_EQ(MUPatch("korvu", "17.0", "2:5-1", "", false, false, "").name(), "korvu-17.0~patch2:5-1");
  EXPECT_THROW(MUPatch("korvu", "17.0", "", "", false, false, ""), error);
}

}  // namespace

KW_ISOLATED_TEST_MAIN(mu_test::isolation());
