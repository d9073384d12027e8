// The program from outside against hostile input: a source whose files never
// end or are too large, a local catalogue that names files outside its
// directory, an additional source with a password in its URL, a lock file
// planted by another user, and the modes of the user's own directory.  Runs
// in private namespaces with its own /tmp, /var/log and home directory; the
// servers are the tests' own on 127.0.0.1.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "foundation/DownloadServers.h"
#include "foundation/MessageFormat.h"
#include "foundation/fileops.h"
#include "messages/Messages.h"
#include "support/IsolatedMain.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

const std::string kProgram = std::string(KW_BIN_DIR) + "/kitwright";
const std::string kSample = std::string(KW_BIN_DIR) + "/../samples/catalogue/";
const std::string kLog = "/var/log/korvu/install/kitwright3.log";
const std::string kDebian =
    " --override-os-name Linux --override-os-vendor Debian --override-os-version 12 --override-os-arch x86_64";

std::string text(const char* key) { return Messages::getMessage(key); }

unsigned modeOf(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

class HostileInput : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test_support::inPrivateNamespace()) GTEST_SKIP() << "needs root for private namespaces";
    std::error_code ec;
    fs::remove_all("/var/log/korvu", ec);
    for (const auto& entry : fs::directory_iterator(home, ec)) fs::remove_all(entry.path(), ec);
  }

  // The program's standard output and exit code; seconds it took.
  test_support::ToolRun kitwright(const std::string& args) {
    const auto start = std::chrono::steady_clock::now();
    auto run = test_support::runShell(kProgram + " " + args + " 2>/dev/null", false);
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return run;
  }

  // Every file below the download directory, with its size.
  std::string downloads() const {
    std::string listing;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(home + "/vellacore", ec); !ec && it != fs::end(it);
         it.increment(ec))
      if (it->is_regular_file()) listing += it->path().string() + " " + std::to_string(it->file_size()) + "\n";
    return listing;
  }

  // A copy of the sample catalogue in dir.
  static void copySample(const std::string& dir) {
    fs::copy(kSample, dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }

  const std::string home = fileops::home_directory();
  double seconds = 0;
};

// A catalogue file or build description that never ends is cut off at the
// document limit: the run ends at once with that error (a listing and a
// query, which leave no package uninstalled and do not say so), and nothing
// of the endless files stays in the download directory.
TEST_F(HostileInput, EndlessCatalogueFilesEndAtTheDocumentLimit) {
  testservers::Http http;
  http.put("cat/products.inf3.endless", "");
  auto root = kitwright("list-all --source " + http.url + "files/cat/");
  EXPECT_EQ(root.status, 1) << root.out;
  const std::string limit = std::to_string(8 << 20);
  EXPECT_NE(root.out.find((formatMessage("err_download_limit") % (http.url + "files/cat/products.inf3") % limit).str()),
            std::string::npos)
      << root.out;
  EXPECT_EQ(root.out.find(text("error_sys_stable")), std::string::npos) << root.out;
  EXPECT_LT(seconds, 60.0);

  copySample(http.dir / "docroot/sample");
  fs::rename(http.dir / "docroot/sample/demo-1.1/deb12.inf3", http.dir / "docroot/sample/demo-1.1/deb12.inf3.endless");
  auto build = kitwright("--show-installation-types --select-product-id korvu --select-release-id demo-1.1 --source " +
                         http.url + "files/sample/" + kDebian);
  EXPECT_EQ(build.status, 1) << build.out;
  EXPECT_NE(build.out.find((formatMessage("err_download_limit") % (http.url + "files/sample/demo-1.1/deb12.inf3") %
                            limit).str()),
            std::string::npos)
      << build.out;
  EXPECT_EQ(build.out.find(text("error_sys_stable")), std::string::npos) << build.out;
  EXPECT_LT(seconds, 60.0);

  const std::string files = downloads();
  EXPECT_EQ(files.find(".tmp"), std::string::npos) << files;
  EXPECT_EQ(files.find("deb12.inf3"), std::string::npos) << files;
}

// The parser never sees a document over the limit, whatever the source: a
// local catalogue file past it is refused, and the limit is a setting.
TEST_F(HostileInput, DocumentsPastTheLimitAreNotParsed) {
  copySample("/tmp/big");
  {
    std::ofstream out("/tmp/big/products.inf3", std::ios::app);
    out << std::string((8 << 20) + 1, ' ');
  }
  auto big = kitwright("list-all --source /tmp/big/");
  EXPECT_EQ(big.status, 1) << big.out;
  EXPECT_NE(big.out.find("Document larger than " + std::to_string(8 << 20) + " bytes"), std::string::npos) << big.out;

  auto sample = kitwright("list-all --source " + kSample);
  EXPECT_EQ(sample.status, 0) << sample.out;
  test_support::writeFile(home + "/.kitwrightrc", "MAX_DOCUMENT_SIZE=300\n");
  auto small = kitwright("list-all --source " + kSample);
  EXPECT_EQ(small.status, 1) << small.out;
  EXPECT_NE(small.out.find("Document larger than 300 bytes"), std::string::npos) << small.out;
  test_support::writeFile(home + "/.kitwrightrc", "MAX_DOCUMENT_SIZE=0\n");
  auto zero = kitwright("list-all --source " + kSample);
  EXPECT_EQ(zero.status, 1) << zero.out;
  EXPECT_NE(zero.out.find((formatMessage("err_retry_arg") % "MAX_DOCUMENT_SIZE").str()), std::string::npos)
      << zero.out;
}

// A local catalogue is read in place: a product reference or a build's
// description that leads out of its directory is refused, not read.
TEST_F(HostileInput, LocalCatalogueNamesStayInsideItsDirectory) {
  copySample("/tmp/up");
  test_support::runShell("sed -i 's|reference=\"korvu.inf3\"|reference=\"../../../../etc/hostname\"|' /tmp/up/products.inf3", false);
  auto reference = kitwright("list-all --source /tmp/up/");
  EXPECT_EQ(reference.status, 1) << reference.out;
  EXPECT_NE(reference.out.find((formatMessage("err_source_name") % "../../../../etc/hostname" % "/tmp/up/").str()),
            std::string::npos)
      << reference.out;

  copySample("/tmp/abs");
  test_support::runShell("sed -i 's|config=\"demo-1.1/deb12.inf3\"|config=\"/etc/shadow\"|' /tmp/abs/korvu.inf3", false);
  auto config = kitwright("--show-installation-types --select-product-id korvu --select-release-id demo-1.1 "
                          "--source /tmp/abs/" + kDebian);
  EXPECT_EQ(config.status, 1) << config.out;
  EXPECT_NE(config.out.find((formatMessage("err_source_name") % "/etc/shadow" % "/tmp/abs/").str()), std::string::npos)
      << config.out;
  EXPECT_EQ(test_support::readFile(kLog).find("root:"), std::string::npos);
}

// The password in an additional source's URL reaches neither the log, nor
// the answer, nor a name on the disk.  (The source's index is missing, so the
// run ends before the package manager is configured.)
TEST_F(HostileInput, AdditionalSourcePasswordStaysOutOfLogAndDisk) {
  testservers::Http http;
  const std::string repo = "http://alice:s3cret@" + http.url.substr(7) + "files/repo/";
  auto run = kitwright("--select-product-id korvu --select-release-id demo-1.1 --show-components --add-source repodata,10," +
                       repo + " --debug --source " + kSample + kDebian);
  EXPECT_EQ(run.status, 1) << run.out;
  const std::string log = test_support::readFile(kLog);
  ASSERT_NE(log.find("Use additional source: http://***@127.0.0.1"), std::string::npos) << log;
  EXPECT_NE(log.find("new SourceRepodata"), std::string::npos);
  EXPECT_EQ(log.find("s3cret"), std::string::npos) << log;
  EXPECT_EQ(run.out.find("s3cret"), std::string::npos) << run.out;
  std::string names;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(home, ec); !ec && it != fs::end(it); it.increment(ec))
    names += it->path().string() + "\n";
  EXPECT_EQ(names.find("s3cret"), std::string::npos) << names;
  EXPECT_EQ(names.find("alice"), std::string::npos) << names;
  EXPECT_NE(names.find("/vellacore/http___127_0_0_1_" + std::to_string(http.server->port) + "_files_repo_"),
            std::string::npos)
      << names;
}

// A lock file that another user planted in /tmp: the answer names the
// failure and nothing about installed packages or what to install again.
TEST_F(HostileInput, PlantedLockFileGivesOnlyTheRealReason) {
  test_support::writeFile("/tmp/zoq-installer.lock", "");
  ASSERT_EQ(::chown("/tmp/zoq-installer.lock", 65534, 65534), 0);
  auto run = kitwright("list-all --source " + kSample);
  EXPECT_EQ(run.status, 1) << run.out;
  EXPECT_NE(run.out.find(text("err_chk_exclusive")), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("/tmp/zoq-installer.lock"), std::string::npos) << run.out;
  for (const char* key : {"error_sys_stable", "error_supp_maybe", "error_supp_none"})
    EXPECT_EQ(run.out.find(text(key)), std::string::npos) << key << "\n" << run.out;
  ::unlink("/tmp/zoq-installer.lock");
}

// ~/.kitwright holds the web certificate's private key: the run that makes
// it (the web mode's settings, here answered busy) makes the directory
// 0700, and narrows one that an older run left 0755.
TEST_F(HostileInput, TheUsersDirectoryIsPrivate) {
  // Another installer holds the lock: the run ends after its settings.
  test_support::Process holder({"/usr/bin/python3", "-c",
                                "import fcntl,time\nf=open('/tmp/zoq-installer.lock','a')\n"
                                "fcntl.lockf(f,fcntl.LOCK_EX|fcntl.LOCK_NB,1,0)\nprint('held',flush=True)\n"
                                "time.sleep(60)\n"},
                               [] {
                                 test_support::ProcessSetup s;
                                 s.endsWithTest = true;
                                 return s;
                               }());
  ASSERT_EQ(holder.readLine(), "held");
  const std::string dir = home + "/.kitwright";
  auto first = kitwright("--web-interface --disable-browser --source " + kSample);
  EXPECT_NE(first.out.find("BUSY"), std::string::npos) << first.out;
  EXPECT_TRUE(fs::exists(dir + "/kitwright.pem"));
  EXPECT_EQ(modeOf(dir), 0700u);
  EXPECT_EQ(modeOf(dir + "/kitwright.pem"), 0600u);

  ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
  fs::remove(dir + "/kitwright.pem");
  kitwright("--web-interface --disable-browser --source " + kSample);
  EXPECT_EQ(modeOf(dir), 0700u);
}

}  // namespace

// A fresh home directory; a checkout below it (one in /root) stays seen.
KW_ISOLATED_TEST_MAIN(test_support::Isolation::full().withTmpfs("/var/log").withTmpfs("/var/cache").preparedBy([] {
  return test_support::tmpfsKeepingTheCheckout(fileops::home_directory(), "mode=0700");
}));
