// File items: which targets they handle, the owner, group and mode they give,
// the atomic replacement, fetching, and the restore of security contexts.

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "foundation/CurlDownloader.h"
#include "foundation/DownloadServers.h"
#include "foundation/Downloader.h"
#include "foundation/FileFetcher.h"
#include "foundation/error.h"
#include "microupdates/MUEntityFile.h"
#include "microupdates/MUPatch.h"
#include "microupdates/MicroUpdatesTestSupport.h"

using test_support::readFile;
using test_support::writeFile;

namespace {

// Reads the numeric id of a user or group through getent, taking the third colon-separated field.
// If the name is unknown the output is empty and std::stoul throws, so the test fails at this call
// instead of comparing against a made-up id.
uint32_t idOf(const std::string& database, const std::string& name) {
  const test_support::ToolRun r = test_support::runTool("getent " + database + " " + name + " | cut -d: -f3");
  return static_cast<uint32_t>(std::stoul(r.out));
}

// A patch source directory, a download directory and the product's files.
class FileItem : public mu_test::Isolated {
 protected:
  // patchedFiles is static and so outlives each fixture object. Without this clear, targets
  // applied by an earlier test would appear in the restoreSecurityContexts checks. A skipped
  // isolation run returns before anything is created. files/ matches the "files/" prefix that
  // item() gives each source name.
  void SetUp() override {
    mu_test::Isolated::SetUp();
    if (IsSkipped()) return;
    MUEntityFile::patchedFiles.clear();
    std::filesystem::create_directories(source.path() + "/files");
    std::filesystem::create_directories(product.path() + "/etc");
  }

  // A file of the patch source and its digest.
  std::string put(const std::string& name, const std::string& content) {
    // Writes under files/ so that the path is the one item() hands to the fetcher. The returned
    // digest is the value an item must be given for prepare to accept the fetched copy.
    writeFile(source.path() + "/files/" + name, content);
    return mu_test::md5sumOf(source.path() + "/files/" + name);
  }

  // The source name is relative to the fetcher's base, which ends in "/", so "files/conf" resolves
  // to the source directory's files/conf. Every item of a test shares the two counters, so
  // downloads->maximum counts fetches across the whole test.
  std::shared_ptr<MUEntityFile> item(const std::string& name, const std::string& target, const std::string& md5,
                                     bool createNew = false) {
    return std::make_shared<MUEntityFile>(&fetcher, "files/" + name, target, md5, createNew, patching, downloads);
  }

  test_support::TempDir source;
  test_support::TempDir downloadDir;
  test_support::TempDir product;
  // Members initialise in declaration order, so source and downloadDir already exist when the
  // fetcher is built from their paths.
  FileFetcher fetcher{source.path() + "/", downloadDir.path()};
  ProgressCounterPtr patching = std::make_shared<ProgressCounter>();
  ProgressCounterPtr downloads = std::make_shared<ProgressCounter>();
};

// Runs the three passes in the order an item needs them. prepare fetches and checks the digest of
// what check accepted, and apply replaces the target with the prepared copy.
void runAll(MUEntity& e) {
  e.check();
  e.prepare();
  e.apply();
}

// Each expected mode is the start mode with its set-id bits dropped, then set OR-ed in and clear
// masked out. Example: 0640 with set 04001 and clear 0040 gives 04641 and then 04601. For 04755
// with no masks, dropping set-uid gives 0755. The sticky bit in 01755 is not a set-id bit and
// stays.
TEST_F(FileItem, ModeTable) {
  struct Case {
    mode_t start;
    int set;
    int clear;
    mode_t expected;
  } cases[] = {
      {0644, 0100, 0, 0744}, {0644, 0, 0004, 0640}, {0640, 04000 | 01, 0040, 04601}, {0755, 0, 0, 0755},
      // The set-id bits of the file that stands there never carry over; the
      // patch's own do.
      {04755, 0, 0, 0755}, {06750, 0, 0, 0750}, {04755, 04000, 0, 04755}, {01755, 0, 0, 01755},
  };
  const std::string md5 = put("conf", "new content\n");
  // The same target is rewritten and re-moded for each case, and a fresh item is built each time,
  // so no case inherits state from the one before.
  for (const Case& c : cases) {
    const std::string target = product.path() + "/etc/conf";
    writeFile(target, "old\n");
    ::chmod(target.c_str(), c.start);
    auto file = item("conf", target, md5);
    file->setPermissions("", "", c.set, c.clear);
    runAll(*file);
    EXPECT_EQ(file->getState(), MUEntity::APPLIED);
    // The streamed values label a failure with its case, printed in octal.
    EXPECT_EQ(mu_test::modeOf(target), c.expected) << std::oct << c.start << " " << c.set << " " << c.clear;
    EXPECT_EQ(readFile(target), "new content\n");
  }
}

// 0100 is both set and cleared, so check rejects the item with error class 3 before anything is
// fetched. The text must name the place in MUEntityFile that raised the error.
TEST_F(FileItem, OverlappingMasksAreAnInternalError) {
  const std::string target = product.path() + "/etc/conf";
  writeFile(target, "old\n");
  auto file = item("conf", target, put("conf", "x"));
  file->setPermissions("", "", 0110, 0100);
  try {
    file->check();
    FAIL() << "checked";
  } catch (const error& e) {
    EXPECT_EQ(e.errorClass, 3);
    EXPECT_NE(e.text().find("MUEntityFile, line 138."), std::string::npos) << e.text();
  }
}

// Owner and group given by name must end up as the ids getent reports for them. With both masks
// zero, the target's own mode 0640 carries over unchanged.
TEST_F(FileItem, OwnerAndGroupByName) {
  const std::string target = product.path() + "/etc/conf";
  writeFile(target, "old\n");
  ::chmod(target.c_str(), 0640);
  auto file = item("conf", target, put("conf", "new\n"));
  file->setPermissions("nobody", "nogroup", 0, 0);
  runAll(*file);
  struct stat st;
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, idOf("passwd", "nobody"));
  EXPECT_EQ(st.st_gid, idOf("group", "nogroup"));
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// Each unknown name fails check. The error's last line names the missing user or group, its class
// is 4, and the three report fields are each 2. The group name is chosen so that it will not exist
// on the machine.
TEST_F(FileItem, UnknownUserOrGroupFailsTheCheck) {
  const std::string target = product.path() + "/etc/conf";
  writeFile(target, "old\n");
  struct Case {
    std::string user, group, text;
  } cases[] = {
      {"x", "", "User named 'x' does not exist on this system."},
      {"", "no-such-group-kw", "Group named 'no-such-group-kw' does not exist on this system."},
  };
  for (const Case& c : cases) {
    auto file = item("conf", target, put("conf", "new\n"));
    file->setPermissions(c.user, c.group, 0, 0);
    try {
      file->check();
      FAIL() << "checked";
    } catch (const error& e) {
      EXPECT_EQ(e.lines.back(), c.text);
      EXPECT_EQ(e.errorClass, 4);
      EXPECT_EQ(e.reportAgain, 2);
      EXPECT_EQ(e.systemState, 2);
      EXPECT_EQ(e.supportNeed, 2);
    }
  }
}

// With createNew false, a missing target is skipped and no fetch is attempted. The fetcher points
// at a port nothing listens on, so a download would throw. The empty download directory, the zero
// downloads maximum and the empty local path all confirm that no fetch started. The log records
// both the skip reason and the skipped file.
TEST_F(FileItem, MissingTargetIsSkippedAndNothingIsFetched) {
  LogCapture log;
  const std::string target = product.path() + "/etc/absent";
  // An address nothing listens on: a fetch would fail.
  FileFetcher remote("http://127.0.0.1:1/products.inf3", downloadDir.path());
  MUEntityFile file(&remote, "files/conf", target, "0123456789abcdef0123456789abcdef", false, patching, downloads);
  runAll(file);
  EXPECT_EQ(file.getState(), MUEntity::SKIPPED);
  EXPECT_EQ(file.getLocalPath(), "");
  EXPECT_EQ(downloads->maximum, 0u);
  EXPECT_FALSE(std::filesystem::exists(target));
  EXPECT_TRUE(std::filesystem::is_empty(downloadDir.path()));
  const std::string text = log.text();
  EXPECT_NE(text.find("Skip '" + target + "' replacement, it does not exist"), std::string::npos) << text;
  EXPECT_NE(text.find("Skipping file " + target), std::string::npos) << text;
}

// There are three createNew outcomes. A missing parent directory skips the item. A missing file in
// an existing directory is created as 0644, owned by the effective uid. An existing file gets the
// new content but keeps its own mode and owner.
TEST_F(FileItem, CreateNew) {
  const std::string md5 = put("fresh", "fresh\n");
  {
    LogCapture log;
    const std::string target = product.path() + "/nodir/fresh";
    auto file = item("fresh", target, md5, true);
    runAll(*file);
    EXPECT_EQ(file->getState(), MUEntity::SKIPPED);
    EXPECT_NE(log.text().find("Skip '" + target + "' creation, directory does not exist"), std::string::npos);
  }
  {
    // A new file without permission settings: 0644 and the installer's ids.
    const std::string target = product.path() + "/etc/fresh";
    auto file = item("fresh", target, md5, true);
    runAll(*file);
    struct stat st;
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
    EXPECT_EQ(st.st_uid, ::geteuid());
    EXPECT_EQ(readFile(target), "fresh\n");
  }
  {
    // An existing target keeps its own mode and owner.
    const std::string target = product.path() + "/etc/kept";
    writeFile(target, "old\n");
    ::chmod(target.c_str(), 0600);
    // A gid of -1 tells chown to leave the group unchanged, so only the owner moves to nobody.
    ASSERT_EQ(::chown(target.c_str(), idOf("passwd", "nobody"), static_cast<gid_t>(-1)), 0);
    auto file = item("fresh", target, md5, true);
    runAll(*file);
    struct stat st;
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(st.st_uid, idOf("passwd", "nobody"));
  }
}

// A target that is a link (to a set-user-id program of root's, or to
// nothing) becomes a regular file that takes nothing from where the link
// led: the ids of the directory's owner and mode 0644, unless the patch names
// its own.  What the link led to stays as it was.
TEST_F(FileItem, LinkedTargetBecomesARegularFileOfTheDirectorysOwner) {
  // etc is handed to nobody:nogroup so that the ids the replaced links receive can be told apart
  // from the ids the test runs under and from the program's ids.
  const uint32_t nobody = idOf("passwd", "nobody");
  const uint32_t nogroup = idOf("group", "nogroup");
  const std::string etc = product.path() + "/etc";
  ASSERT_EQ(::chown(etc.c_str(), nobody, nogroup), 0);
  const std::string program = product.path() + "/program";
  writeFile(program, "root's program\n");
  // The link's destination is set-uid. After the loop it must still hold 04755 and its old
  // content, which shows that the write replaced the link's name rather than going through the
  // link.
  ASSERT_EQ(::chmod(program.c_str(), 04755), 0);
  struct Case {
    const char* name;
    std::string leadsTo;
    std::string owner;
    int set;
    uint32_t uid;
    mode_t mode;
  } cases[] = {
      {"program", program, "", 0, nobody, 0644},
      {"dangling", product.path() + "/nothing", "", 0, nobody, 0644},
      {"named", program, "root", 0100, 0, 0744},
  };
  const std::string md5 = put("conf", "new\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string link = etc + "/" + c.name;
    // Each case creates a link of its own name, so the cases do not disturb one another.
    ASSERT_EQ(::symlink(c.leadsTo.c_str(), link.c_str()), 0);
    auto file = item("conf", link, md5);
    file->setPermissions(c.owner, "", c.set, 0);
    runAll(*file);
    EXPECT_EQ(file->getState(), MUEntity::APPLIED);
    struct stat st;
    // lstat, not stat, so a link still standing at this name would fail S_ISREG instead of
    // reporting its destination.
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, c.mode);
    EXPECT_EQ(st.st_uid, c.uid);
    EXPECT_EQ(st.st_gid, nogroup);
    EXPECT_EQ(readFile(link), "new\n");
  }
  EXPECT_EQ(readFile(program), "root's program\n");
  EXPECT_EQ(mu_test::modeOf(program), 04755u);
  EXPECT_FALSE(std::filesystem::exists(product.path() + "/nothing"));
}

// A non-empty directory at the target makes the rename fail. apply must throw and mark the item
// FAILED. It must leave no "update" temporary in etc, keep the directory and its contents, and add
// nothing to patchedFiles.
TEST_F(FileItem, FailedRenameLeavesNoUpdateFileAndTheTargetAsItWas) {
  // A directory that is not empty cannot be renamed over.
  const std::string target = product.path() + "/etc/busy";
  std::filesystem::create_directories(target + "/inside");
  auto file = item("conf", target, put("conf", "new\n"));
  file->check();
  file->prepare();
  try {
    file->apply();
    FAIL() << "applied";
  } catch (const error& e) {
    // rfind(prefix, 0) == 0 tests that the line starts with the prefix. The rest of the line
    // carries the system's reason.
    EXPECT_EQ(e.lines.back().rfind("Can't overwrite " + target + ": ", 0), 0u) << e.text();
  }
  EXPECT_EQ(file->getState(), MUEntity::FAILED);
  EXPECT_TRUE(mu_test::namesStartingWith(product.path() + "/etc", "update").empty());
  EXPECT_TRUE(std::filesystem::is_directory(target + "/inside"));
  EXPECT_TRUE(MUEntityFile::patchedFiles.empty());
}

// The given digest differs from the source file's, so prepare throws. The state stays CHECKED,
// which is the state check left, and the target keeps its old content.
TEST_F(FileItem, Md5MismatchFailsAtPrepare) {
  const std::string target = product.path() + "/etc/conf";
  writeFile(target, "old\n");
  put("conf", "new\n");
  auto file = item("conf", target, "0123456789abcdef0123456789abcdef");
  file->check();
  EXPECT_THROW(file->prepare(), error);
  EXPECT_EQ(file->getState(), MUEntity::CHECKED);
  EXPECT_EQ(readFile(target), "old\n");
}

// The items are fetched over HTTP from a server whose root is the source directory. One retry and
// a no-op wait keep a failure quick. "a b.txt" has a space that must survive the request.
// "patches/../../x" climbs above the server root and is served as the source's x. Its local copy
// must still land inside the download directory, with no "/../" in its path.
TEST_F(FileItem, FetchedOverHttpWithOddNames) {
  Downloader::setRetryCount(1);
  CurlDownloader::waitOneSecond = [] {};
  std::filesystem::create_directories(source.path() + "/patches");
  writeFile(source.path() + "/patches/a b.txt", "blank\n");
  writeFile(source.path() + "/x", "outside\n");
  const int port = testservers::freePort();
  testservers::Process server({"/usr/bin/python3", "-m", "http.server", "--bind", "127.0.0.1", "--directory",
                               source.path(), std::to_string(port)},
                              false, port);
  FileFetcher remote("http://127.0.0.1:" + std::to_string(port) + "/products.inf3", downloadDir.path());

  const std::string blank = product.path() + "/etc/blank";
  writeFile(blank, "old\n");
  MUEntityFile a(&remote, "patches/a b.txt", blank, mu_test::md5sumOf(source.path() + "/patches/a b.txt"), false,
                 patching, downloads);
  runAll(a);
  EXPECT_EQ(readFile(blank), "blank\n");

  const std::string outside = product.path() + "/etc/outside";
  writeFile(outside, "old\n");
  MUEntityFile b(&remote, "patches/../../x", outside, mu_test::md5sumOf(source.path() + "/x"), false, patching,
                 downloads);
  runAll(b);
  EXPECT_EQ(readFile(outside), "outside\n");
  EXPECT_EQ(b.getLocalPath().rfind(downloadDir.path() + "/", 0), 0u) << b.getLocalPath();
  EXPECT_EQ(b.getLocalPath().find("/../"), std::string::npos) << b.getLocalPath();
  // Two items each downloaded once, counted on the shared counter.
  EXPECT_EQ(downloads->maximum, 2u);
}

// Runs only where no restorecon exists on either path. restoreSecurityContexts must still empty
// the list, but it runs nothing and logs no restoring message.
TEST_F(FileItem, WithoutRestoreconNothingRunsAndTheListIsEmptied) {
  if (std::filesystem::exists("/sbin/restorecon") || std::filesystem::exists("/usr/sbin/restorecon"))
    GTEST_SKIP() << "this machine has restorecon";
  const std::string target = product.path() + "/etc/conf";
  writeFile(target, "old\n");
  auto file = item("conf", target, put("conf", "new\n"));
  runAll(*file);
  // apply appended the replaced target to the static list.
  EXPECT_EQ(MUEntityFile::patchedFiles, std::vector<std::string>{target});
  LogCapture log;
  MUEntityFile::restoreSecurityContexts();
  EXPECT_TRUE(MUEntityFile::patchedFiles.empty());
  EXPECT_EQ(log.text().find("Restoring SELinux"), std::string::npos);
}

// Runs inside the throwaway root (RestoreconInThrowawayRoot below starts it):
// a stand-in restorecon records each run's arguments and standard input.
TEST_F(FileItem, RestoreconStandIn) {
  // The variable is set only by the test below, inside its throwaway root. Elsewhere, writing into
  // /usr/sbin would change the real system.
  if (!std::getenv("KW_MU_IN_DEBROOT")) GTEST_SKIP() << "runs in the throwaway root only";
  // The script writes each run's arguments, then its standard input, into /tmp/runs/runN. N is the
  // number of files already there, so runs are numbered 0, 1, and so on in call order.
  writeFile("/usr/sbin/restorecon",
            "#!/bin/sh\nn=$(ls /tmp/runs 2>/dev/null | wc -l)\nmkdir -p /tmp/runs\n"
            "{ echo \"$*\"; cat; } > /tmp/runs/run$n\n");
  ::chmod("/usr/sbin/restorecon", 0755);
  std::filesystem::create_directories("/opt/kw-a");
  std::filesystem::create_directories("/srv/kw-b");
  writeFile("/opt/kw-a/one", "old\n");
  writeFile("/srv/kw-b/two", "old\n");
  writeFile("/srv/kw-b/three", "old\n");
  const std::string md5 = put("conf", "new\n");

  // Each patch's apply ends with one restorecon run, given "-i -f -" and that patch's replaced
  // paths on standard input in the order they were added: two before one, not sorted. The missing
  // target is skipped and never listed, and no third run happens.
  MUPatch first("korvu", "1.0", "1", "", false, false, "");
  first.addEntity(item("conf", "/srv/kw-b/two", md5));
  first.addEntity(item("conf", "/opt/kw-a/one", md5));
  first.addEntity(item("conf", "/opt/kw-a/missing", md5));
  MUPatch second("korvu", "1.0", "2", "", false, false, "");
  second.addEntity(item("conf", "/srv/kw-b/three", md5));
  // All checks, then all prepares, then all applies, so each pass covers both patches before the
  // next pass starts.
  for (MUPatch* p : {&first, &second}) p->check();
  for (MUPatch* p : {&first, &second}) p->prepare();
  for (MUPatch* p : {&first, &second}) p->apply();

  EXPECT_EQ(readFile("/tmp/runs/run0"), "-i -f -\n/srv/kw-b/two\n/opt/kw-a/one\n");
  EXPECT_EQ(readFile("/tmp/runs/run1"), "-i -f -\n/srv/kw-b/three\n");
  EXPECT_FALSE(std::filesystem::exists("/tmp/runs/run2"));
  EXPECT_TRUE(MUEntityFile::patchedFiles.empty());
}

// Re-runs this test binary under debroot.sh with the marker variable set and only
// RestoreconStandIn selected, then requires exit status 0 and gtest's OK line for it. It needs
// root and is skipped when already inside the throwaway root.
TEST(RestoreconInThrowawayRoot, OneRunPerPatchWithThePathsInApplyOrder) {
  if (::geteuid() != 0 || std::getenv("KW_MU_IN_DEBROOT")) GTEST_SKIP() << "needs root, outside the throwaway root";
  char self[4096] = {};
  // readlink does not terminate its result. The buffer is zero-filled and one byte is held back,
  // so self stays terminated.
  ASSERT_GT(::readlink("/proc/self/exe", self, sizeof self - 1), 0);
  const test_support::ToolRun r = test_support::runTool(
      std::string(KW_BIN_DIR) + "/debroot.sh run -- env KW_MU_IN_DEBROOT=1 KW_TEST_PRIVATE_NAMESPACE= " + self +
      " --gtest_filter=FileItem.RestoreconStandIn");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("[       OK ] FileItem.RestoreconStandIn"), std::string::npos) << r.out;
}

}  // namespace

KW_ISOLATED_TEST_MAIN(mu_test::isolation());
