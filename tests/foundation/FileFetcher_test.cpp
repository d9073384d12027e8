#include "foundation/FileFetcher.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

#include "DownloadServers.h"
#include "support/SharedServer.h"
#include "support/TestSupport.h"
#include "foundation/Downloader.h"
#include "foundation/CurlDownloader.h"
#include "foundation/MessageFormat.h"
#include "foundation/SysUtils.h"
#include "foundation/TerminationRequest.h"
#include "foundation/fileops.h"
#include "messages/Messages.h"

using test_support::TempDir;

// Renames fail with EBUSY while this is set: the failure a file system can
// give for the last step of a download, made on demand.
static std::atomic<bool> failRenames{false};

extern "C" int rename(const char* from, const char* to) {
  if (failRenames) {
    errno = EBUSY;
    return -1;
  }
  using real_t = int (*)(const char*, const char*);
  static real_t real = reinterpret_cast<real_t>(::dlsym(RTLD_NEXT, "rename"));
  return real(from, to);
}

// The same for renames relative to directory descriptors (FileReplacement's).
extern "C" int renameat(int fromDir, const char* from, int toDir, const char* to) {
  if (failRenames) {
    errno = EBUSY;
    return -1;
  }
  using real_t = int (*)(int, const char*, int, const char*);
  static real_t real = reinterpret_cast<real_t>(::dlsym(RTLD_NEXT, "renameat"));
  return real(fromDir, from, toDir, to);
}

namespace {

void noWait() {}

std::string md5(const std::string& s) { return md5Hex(s.data(), s.size()); }

class FileFetcherTest : public test_support::SharedServerTest<testservers::Http> {
 protected:
  void SetUp() override {
    Downloader::setRetryCount(1);
    CurlDownloader::waitOneSecond = noWait;
    resetTermination();
    SharedServerTest::SetUp();
  }

  // A fetcher of the served tree, as the driver makes it from the catalogue's URL.
  FileFetcher fetcher() {
    FileFetcher f(server().url + "products.inf3", target.path());
    f.setSubdirOffset("files");
    return f;
  }

  TempDir target;
};

TEST_F(FileFetcherTest, DownloadsThroughATemporaryName) {
  server().put("repo/a:b*c.rpm", "package");
  FileFetcher f = fetcher();
  std::string path = f.getFile("repo/a:b*c.rpm", md5("package"));
  EXPECT_EQ(path, target / "files/repo/a_b_c.rpm");  // the URL asked for the name unchanged
  EXPECT_EQ(TempDir::read(path), "package");
  EXPECT_FALSE(fileops::exists(path + ".tmp"));
  EXPECT_EQ(f.renderer->fileCount->value, 1u);

  // In place with the expected sum: no request.
  EXPECT_EQ(f.getFile("repo/a:b*c.rpm", md5("package")), path);
  EXPECT_EQ(requests(), 1u);

  // Without an expected sum it is always fetched again.
  server().put("repo/a:b*c.rpm", "package v2");
  f.getFile("repo/a:b*c.rpm");
  EXPECT_EQ(TempDir::read(path), "package v2");
  EXPECT_EQ(requests(), 2u);
}

TEST_F(FileFetcherTest, ChecksumMismatchKeepsTheOldFile) {
  server().put("m.xml", "tampered");
  ::mkdir((target / "files").c_str(), 0755);
  std::string old = target.write("files/m.xml", "good old");
  FileFetcher f = fetcher();
  try {
    f.getFile("m.xml", md5("expected"));
    FAIL();
  } catch (const error& e) {
    EXPECT_EQ(e.text(), (formatMessage("err_mk5check") % (old + ".tmp")).str() + "\n");
    EXPECT_EQ(e.errorClass, 4);
  }
  EXPECT_EQ(TempDir::read(old), "good old");

  // A failed download leaves it untouched as well.
  EXPECT_THROW(f.getFile("no-such.xml"), error);
  EXPECT_EQ(TempDir::read(old), "good old");
}

// The download directory may be shared: a symbolic link planted on the
// temporary name must not redirect the download into another file.
TEST_F(FileFetcherTest, PlantedTemporaryLinkIsNotFollowed) {
  server().put("repo/p.rpm", "package");
  TempDir elsewhere;
  const std::string victim = elsewhere.write("victim", "precious");
  ASSERT_EQ(::mkdir((target / "files").c_str(), 0755), 0);
  ASSERT_EQ(::mkdir((target / "files/repo").c_str(), 0755), 0);
  ASSERT_EQ(::symlink(victim.c_str(), (target / "files/repo/p.rpm.tmp").c_str()), 0);
  FileFetcher f = fetcher();
  const std::string path = f.getFile("repo/p.rpm", md5("package"));
  EXPECT_EQ(TempDir::read(path), "package");
  EXPECT_EQ(TempDir::read(victim), "precious");
  struct stat st;
  EXPECT_EQ(::lstat(path.c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_FALSE(fileops::exists(path + ".tmp"));

  // A dangling link is no better a target.
  ASSERT_EQ(::symlink((elsewhere / "created").c_str(), (path + ".tmp").c_str()), 0);
  server().put("repo/p.rpm", "package 2");
  f.getFile("repo/p.rpm", md5("package 2"));
  EXPECT_EQ(TempDir::read(path), "package 2");
  EXPECT_FALSE(fileops::exists(elsewhere / "created"));
}

// The new file replaces the old one in one rename: when that fails, the old
// copy is still there, and the temporary file is gone.
TEST_F(FileFetcherTest, FailedRenameKeepsTheOldFile) {
  server().put("m.xml", "new");
  ASSERT_EQ(::mkdir((target / "files").c_str(), 0755), 0);
  const std::string old = target.write("files/m.xml", "good old");
  FileFetcher f = fetcher();
  failRenames = true;
  try {
    f.getFile("m.xml", md5("new"));
    ADD_FAILURE() << "no error";
  } catch (const error& e) {
    EXPECT_EQ(e.text(), (formatMessage("err_rename") % (old + ".tmp") % old % std::strerror(EBUSY)).str() + "\n");
    EXPECT_EQ(e.errorClass, 4);
  }
  failRenames = false;
  EXPECT_EQ(TempDir::read(old), "good old");
  EXPECT_FALSE(fileops::exists(old + ".tmp"));
  EXPECT_EQ(f.getFile("m.xml", md5("new")), old);
  EXPECT_EQ(TempDir::read(old), "new");
}

TEST_F(FileFetcherTest, LocalNamesStayInsideTheTargetDirectory) {
  TempDir outside;
  server().put("x", "payload");
  FileFetcher f(server().url + "files/products.inf3", target.path());
  struct Case {
    std::string name, local, expected;
  } cases[] = {
      {"x", "../../" + outside.path().substr(1) + "/x", "__/__/" + outside.path().substr(1) + "/x"},
      {"x", outside.path() + "/y", outside.path().substr(1) + "/y"},
      {"x", "./a//b/../c", "a/b/__/c"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(f.getFile(c.name, "", c.local), target / c.expected) << c.local;
    EXPECT_EQ(TempDir::read(target / c.expected), "payload");
  }
  EXPECT_FALSE(fileops::exists(outside / "x"));
  EXPECT_FALSE(fileops::exists(outside / "y"));
  EXPECT_EQ(FileFetcher::safeLocalName("../../etc/cron.d/x"), "__/__/etc/cron.d/x");
  EXPECT_EQ(FileFetcher::safeLocalName("..."), "...");
}

TEST_F(FileFetcherTest, RetriedFileEqualsTheLastBody) {
  server().put("short.txt", "the short second body");
  FileFetcher f(server().url + "products.inf3", target.path());
  std::string path = f.getFile("cut/short.txt", md5("the short second body"));
  EXPECT_EQ(TempDir::read(path), "the short second body");
  EXPECT_EQ(requests(), 2u);
}

TEST_F(FileFetcherTest, LocalSourceIsUsedInPlace) {
  TempDir source;
  std::string file = source.write("pkg.rpm", "local");
  FileFetcher f(source.path() + "/products.inf3", target.path());
  EXPECT_EQ(f.getFile("pkg.rpm", md5("local")), file);
  try {
    f.getFile("pkg.rpm", md5("other"));
    FAIL();
  } catch (const error& e) {
    EXPECT_EQ(e.text(), (formatMessage("err_mk5check") % file).str() + "\n");
  }
  try {
    f.getFile("none.rpm");
    FAIL();
  } catch (const error& e) {
    EXPECT_EQ(e.text(), (formatMessage("err_misfile") % (source / "none.rpm")).str() + "\n");
    EXPECT_EQ(e.reportAgain, 2);
  }
  EXPECT_EQ(f.renderer->fileCount->value, 0u);  // nothing rendered
}

// Every download has a limit: a body that never ends, one announced larger
// than the limit and one a byte too long are cut off at once, without a
// retry, with the limit's error; nothing of them stays on the disk and the
// copy from an earlier run stays as it was.  A file of exactly the limit passes.
TEST_F(FileFetcherTest, DownloadsPastTheirLimitAreCutOffAndRemoved) {
  server().put("exact.xml", std::string(1000, 'e'));
  server().put("long.xml", std::string(1001, 'l'));
  ::mkdir((target / "files").c_str(), 0755);
  const std::string old = target.write("files/endless", "old copy");
  struct Case {
    std::string name;
    uint64_t limit;
  } cases[] = {{"endless", 1000}, {"huge", 1 << 20}, {"files/long.xml", 1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FileFetcher f(server().url + "products.inf3", target.path());
    const size_t before = requests();
    try {
      f.getFile(c.name, "", c.name == "endless" ? "files/endless" : "", c.limit);
      FAIL();
    } catch (const error& e) {
      EXPECT_EQ(e.errorClass, error::CLASS_REPOSITORY);
      EXPECT_EQ(e.text(),
                (formatMessage("err_download_limit") % (server().url + c.name) % std::to_string(c.limit)).str() + "\n");
    }
    EXPECT_EQ(requests() - before, 1u);
  }
  EXPECT_EQ(TempDir::read(old), "old copy");
  EXPECT_FALSE(fileops::exists(old + ".tmp"));
  EXPECT_FALSE(fileops::exists(target / "huge.tmp"));
  EXPECT_FALSE(fileops::exists(target / "files/long.xml.tmp"));
  EXPECT_FALSE(fileops::exists(target / "files/long.xml"));

  // The default limit is the document limit.
  FileFetcher f = fetcher();
  FileFetcher::setDocumentLimit(1000);
  EXPECT_EQ(TempDir::read(f.getFile("exact.xml")), std::string(1000, 'e'));
  EXPECT_THROW(f.getFile("long.xml"), error);
  FileFetcher::setDocumentLimit(FileFetcher::kDefaultDocumentLimit);
}

// A local source is read in place: a name of its catalogue that leads out of
// its directory is refused before anything is opened.
TEST_F(FileFetcherTest, LocalSourceRefusesNamesOutsideIt) {
  TempDir source;
  ::mkdir((source / "in").c_str(), 0755);
  source.write("in/ok.xml", "inside");
  FileFetcher f(source.path() + "/products.inf3", target.path());
  EXPECT_EQ(TempDir::read(f.getFile("in/ok.xml")), "inside");
  // A leading "/" is the source's own top.
  EXPECT_EQ(TempDir::read(f.getFile("/in/ok.xml")), "inside");
  for (const std::string name : {"../../../../etc/hostname", "/../etc/hostname", "in/../../x", "..",
                                 "file:///etc/hostname", "http://127.0.0.1/x"}) {
    SCOPED_TRACE(name);
    try {
      f.getFile(name);
      FAIL();
    } catch (const error& e) {
      EXPECT_EQ(e.errorClass, error::CLASS_REPOSITORY);
      EXPECT_EQ(e.text(), (formatMessage("err_source_name") % name % (source.path() + "/")).str() + "\n");
    }
  }
  // An offset that climbs out is refused the same way.
  FileFetcher up(f);
  up.setSubdirOffset("..");
  EXPECT_THROW(up.getFile("etc/hostname"), error);
  // Dots inside a name are no parent directory.
  source.write("a..b", "dots");
  EXPECT_EQ(TempDir::read(f.getFile("a..b")), "dots");
}

TEST_F(FileFetcherTest, OffsetsAccumulateAndCopiesCountAfresh) {
  FileFetcher f(server().url + "products.inf3", target.path());
  f.setSubdirOffset("korvu");
  f.setSubdirOffset("");
  f.setSubdirOffset("dists/");
  EXPECT_EQ(f.subdirOffset, "korvu/dists/");
  server().put("one", "1");
  FileFetcher base = fetcher();
  base.getFile("one");
  FileFetcher copy(base);
  copy.getFile("one");
  EXPECT_EQ(base.renderer->fileCount->value, 1u);
  EXPECT_EQ(copy.renderer->fileCount->value, 1u);
  EXPECT_EQ(copy.subdirOffset, "files/");
}

// Relative paths reach the server with every byte outside the URL path
// grammar percent-encoded, and only once.
TEST(DownloaderPath, EncodesWhatTheUrlPathGrammarDoesNotAllow) {
  const struct {
    const char* path;
    const char* expected;
  } cases[] = {
      {"patches/a b.txt", "patches/a%20b.txt"},
      {"dir/plain-name_1.0~rc+x.rpm", "dir/plain-name_1.0~rc+x.rpm"},
      {"what?#now", "what%3F%23now"},
      {"done%20before", "done%20before"},
      {"100%", "100%25"},
      {"50%zz", "50%25zz"},
      {"caf\xc3\xa9\"<>", "caf%C3%A9%22%3C%3E"},
      {"a:b@c;d=e&f", "a:b@c;d=e&f"},
  };
  for (const auto& c : cases) EXPECT_EQ(Downloader::encodePath(c.path), c.expected) << c.path;
}

}  // namespace
