// The guard of a fetched build description against a local HTTP server and a
// local directory: unchanged, changed during the run, destroyed while an
// exception unwinds, and a server gone at the end of the run.
#include "catalogue/ProductInf3FileGuard.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/CurlDownloader.h"
#include "foundation/DownloadServers.h"
#include "foundation/LogCapture.h"
#include "foundation/SysUtils.h"
#include "foundation/error.h"

namespace {

// Stands in for the downloader's one-second pause between tries, so a failing fetch does not slow
// the test.
void noWait() {}

class GuardTest : public ::testing::Test {
 protected:
  // newBuildAvailable is global and guards only ever raise it, so each test starts by lowering it.
  // One retry keeps a refused fetch short.
  void SetUp() override {
    newBuildAvailable = false;
    CurlDownloader::waitOneSecond = noWait;
    Downloader::setRetryCount(1);
    server.put("builds/b.inf3", "<build/>");
  }
  // Names in the guard are resolved next to files/products.inf3, so they are requested under
  // /files/ on the server and saved under the target directory.
  FileFetcher fetcher() { return FileFetcher(server.url + "files/products.inf3", target.path()); }
  int requestsFor(const std::string& name) {
    int n = 0;
    // rfind with position 0 is a prefix test, so each log line that starts with /files/NAME counts
    // once.
    for (const std::string& line : server.requests()) n += line.rfind("/files/" + name, 0) == 0;
    return n;
  }

  testservers::Http server;
  TempDir target;
};

// Making the guard fetches the file once and keeps the MD5 of the local copy, 32 hex characters.
// Destroying it fetches the file again, for two requests, compares the sums and leaves the flag
// down.
TEST_F(GuardTest, UnchangedFileIsFetchedAgainAndReportedUnchanged) {
  LogCapture log;
  {
    ProductInf3FileGuard guard(fetcher(), "builds/b.inf3");
    EXPECT_EQ(guard.localPath, target / "builds/b.inf3");
    EXPECT_EQ(guard.md5, fileMd5(guard.localPath));
    EXPECT_EQ(guard.md5.size(), 32u);
    EXPECT_EQ(requestsFor("builds/b.inf3"), 1);
  }
  EXPECT_EQ(requestsFor("builds/b.inf3"), 2);
  EXPECT_FALSE(newBuildAvailable);
  EXPECT_NE(log.text().find("ProductInf3FileGuard destroyed. Build didn't change"), std::string::npos);
}

// Two guards, of which only the first has its file rewritten while both are alive. The flag is
// raised by the changed one.
TEST_F(GuardTest, FileChangedDuringTheRunRaisesTheFlag) {
  LogCapture log;
  {
    ProductInf3FileGuard changed(fetcher(), "builds/b.inf3");
    server.put("other.inf3", "<build/>");
    ProductInf3FileGuard unchanged(fetcher(), "other.inf3");
    server.put("builds/b.inf3", "<build version='2'/>");
    // Destroyed in reverse order: the unchanged one first, then the changed one.
  }
  EXPECT_TRUE(newBuildAvailable);
  const std::string text = log.text();
  const size_t didnt = text.find("ProductInf3FileGuard destroyed. Build didn't change");
  const size_t announced = text.find("Warning: A new product build is available at the server.");
  ASSERT_NE(didnt, std::string::npos);
  ASSERT_NE(announced, std::string::npos);
  // The unchanged guard is destroyed first, so its line comes before the warning. The changed
  // guard's line follows the warning.
  EXPECT_LT(didnt, announced);
  EXPECT_NE(text.find("ProductInf3FileGuard destroyed. Build changed", announced), std::string::npos);

  // Once any guard saw a change, every later guard reports "changed".
  LogCapture later;
  { ProductInf3FileGuard again(fetcher(), "other.inf3"); }
  // other.inf3 did not change, but the global flag was already up, so this guard also reports a
  // change.
  EXPECT_NE(later.text().find("ProductInf3FileGuard destroyed. Build changed"), std::string::npos);
}

// A guard destroyed while an exception unwinds does not fetch again. The request count stays at 1
// and the rewrite goes unseen.
TEST_F(GuardTest, NoRequestWhileAnExceptionUnwinds) {
  try {
    ProductInf3FileGuard guard(fetcher(), "builds/b.inf3");
    server.put("builds/b.inf3", "<build version='2'/>");
    throw std::runtime_error("run failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(requestsFor("builds/b.inf3"), 1);
  EXPECT_FALSE(newBuildAvailable);
}

// If the second fetch fails, the destructor only logs a warning and counts the build as unchanged.
// Nothing leaves the destructor.
TEST_F(GuardTest, ServerGoneAtTheEndIsOnlyLogged) {
  LogCapture log;
  {
    ProductInf3FileGuard guard(fetcher(), "builds/b.inf3");
    // Drops the server process, so the destructor's fetch has nothing to reach.
    server.server.reset();
  }
  EXPECT_FALSE(newBuildAvailable);
  const std::string text = log.text();
  EXPECT_NE(text.find("Warning: could not fetch the build description builds/b.inf3 again"), std::string::npos);
  EXPECT_NE(text.find("ProductInf3FileGuard destroyed. Build didn't change"), std::string::npos);
}

// With a local catalogue, the guard's path is the catalogue's own file, not a copy under the
// target. Rewriting that file in place counts as a change.
TEST_F(GuardTest, LocalSourceIsReadInPlace) {
  TempDir catalogue;
  catalogue.write("b.inf3", "<build/>");
  LogCapture log;
  {
    ProductInf3FileGuard guard(FileFetcher(catalogue / "products.inf3", target.path()), "b.inf3");
    EXPECT_EQ(guard.localPath, catalogue / "b.inf3");
    catalogue.write("b.inf3", "<build changed='yes'/>");
  }
  EXPECT_TRUE(newBuildAvailable);
}

// A file that cannot be fetched makes the constructor throw error, so no guard exists to be
// destroyed.
TEST_F(GuardTest, MissingFileFailsConstruction) {
  EXPECT_THROW(ProductInf3FileGuard(fetcher(), "builds/none.inf3"), error);
}

}  // namespace
