// The program from outside: its start banner and log file, the run's
// operating system after the command line's overrides, the answers that need
// no lock, and the option library's errors.  Runs in private namespaces with
// its own /tmp, /var/log and home directory.

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/MessageFormat.h"
#include "foundation/error.h"
#include "foundation/fileops.h"
#include "messages/Messages.h"
#include "support/IsolatedMain.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

const std::string kProgram = std::string(KW_BIN_DIR) + "/kitwright";
const std::string kLog = "/var/log/korvu/install/kitwright3.log";

class ProgramStart : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test_support::inPrivateNamespace()) GTEST_SKIP() << "needs root for private namespaces";
    std::error_code ec;
    fs::remove_all("/var/log/korvu", ec);
    // The private /tmp, apart from a checkout kept there.
    const std::vector<std::string> kept = test_support::checkoutDirectories();
    for (const auto& entry : fs::directory_iterator("/tmp", ec)) {
      const std::string path = entry.path().string();
      bool holdsCheckout = false;
      for (const std::string& dir : kept) holdsCheckout = holdsCheckout || (dir + "/").compare(0, path.size() + 1, path + "/") == 0;
      if (!holdsCheckout) fs::remove_all(entry.path(), ec);
    }
  }
  static test_support::ToolRun kitwright(const std::string& args) {
    return test_support::runTool(kProgram + " " + args + " 2>/dev/null");
  }
};

TEST_F(ProgramStart, BannerAndTheRunsOperatingSystem) {
  const std::string sample = std::string(KW_BIN_DIR) + "/../samples/catalogue/";
  kitwright("list-all --override-os-vendor CentOS --source " + sample);
  const std::string log = test_support::readFile(kLog);
  const std::string start = "\n\n" + Messages::getMessage("Kitwright") + " ";
  const size_t banner = log.find(start);
  ASSERT_NE(banner, std::string::npos) << log;
  const size_t args = log.find("Command line arguments: " + kProgram + " list-all --override-os-vendor CentOS --source " + sample + " \n");
  ASSERT_NE(args, std::string::npos) << log;
  // One line: the time zone and asctime's form ("Sat Dec 12 23:54:20 2026\n") before the arguments.
  const std::string head = log.substr(banner, args - banner);
  EXPECT_NE(head.find(") started at (timezone "), std::string::npos) << head;
  EXPECT_EQ(std::count(head.begin(), head.end(), '\n'), 3) << head;
  // The shared detection runs once the settings are built, with their override.
  const size_t os = log.find("Got OS name ");
  ASSERT_NE(os, std::string::npos) << log;
  EXPECT_GT(os, args);
  EXPECT_NE(log.find("vendor CentOS,", os), std::string::npos) << log.substr(os);
  EXPECT_EQ(log.find("Got OS name ", os + 1), std::string::npos) << log;
  EXPECT_EQ(fs::read_symlink("/tmp/kitwright3.log"), kLog);
  EXPECT_EQ(fs::status("/var/log/korvu/install").permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(ProgramStart, AnswersWithoutTheLog) {
  auto binary = kitwright("--print-version-of-this-binary");
  EXPECT_EQ(binary.status, 0);
  // The program's identity, which self-upgrade and the peers compare.
  EXPECT_EQ(binary.out, "3.18.12\n");
  EXPECT_FALSE(fs::exists("/var/log/korvu"));

  auto version = kitwright("version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind(Messages::getMessage("Kitwright") + " 3.18.12 (built on ", 0), 0u)
      << version.out;
  EXPECT_TRUE(fs::is_regular_file(kLog));
}

// The query modes that need no lock print their reports.
TEST_F(ProgramStart, QueryModes) {
  auto status = kitwright("--query-status --enable-xml-output");
  EXPECT_EQ(status.status, 0);
  EXPECT_NE(status.out.find("<kitwright status=\"query_ok\" error_message=\"" +
                            Messages::getMessage("status_not_locked") + "\"><progress><stage stage=\"0\""),
            std::string::npos)
      << status.out;
  auto sources = test_support::runTool("KW_PW=s3cret " + kProgram +
                                       " --show-additional-sources --enable-xml-output --add-source "
                                       "repomd,5,http://h/r,alice,KW_PW 2>/dev/null");
  EXPECT_EQ(sources.status, 0);
  EXPECT_NE(sources.out.find("<sources><source type=\"repomd\" priority=\"5\" url=\"http://h/r\" /></sources>"),
            std::string::npos)
      << sources.out;
  EXPECT_EQ(sources.out.find("alice"), std::string::npos);
  EXPECT_EQ(sources.out.find("s3cret"), std::string::npos);
  auto types = kitwright("--show-additional-source-types --override-os-vendor CentOS");
  EXPECT_EQ(types.status, 0);
  EXPECT_NE(types.out.find("repomd          network         possible"), std::string::npos) << types.out;
}

TEST_F(ProgramStart, AnOldLogInTmpMovesIntoTheLogDirectory) {
  test_support::writeFile("/tmp/kitwright3.log", "old run\n");
  kitwright("version");
  EXPECT_EQ(test_support::readFile(kLog).rfind("old run\n", 0), 0u);
  EXPECT_TRUE(fs::is_symlink("/tmp/kitwright3.log"));

  // Next time the log exists: the old file is kept under a backup name.
  fs::remove("/tmp/kitwright3.log");
  test_support::writeFile("/tmp/kitwright3.log", "older run\n");
  kitwright("version");
  int backups = 0;
  for (const auto& entry : fs::directory_iterator("/var/log/korvu/install"))
    if (entry.path().filename().string().rfind("kitwright3.log.backup_", 0) == 0) {
      ++backups;
      EXPECT_EQ(test_support::readFile(entry.path()), "older run\n");
    }
  EXPECT_EQ(backups, 1);
}

TEST_F(ProgramStart, OptionLibraryErrorsEndInTheirDocument) {
  auto text = kitwright("list --repatch");
  EXPECT_EQ(text.status, 1);
  const std::string hint = (formatMessage("err_opt_parse_add") % "list").str();
  EXPECT_NE(text.out.find("\nERROR: "), std::string::npos) << text.out;
  EXPECT_NE(text.out.find(hint), std::string::npos) << text.out;

  auto xml = kitwright("--enable-xml-output --frobnicate");
  EXPECT_EQ(xml.status, 0);  // with XML output the document carries the status
  EXPECT_NE(xml.out.find("<kitwright status=\"error\" error_message="), std::string::npos) << xml.out;

  auto unknown = kitwright("frobnicate");
  EXPECT_EQ(unknown.status, 1);
  EXPECT_NE(unknown.out.find((formatMessage("err_opt_unknown_command") % "frobnicate").str()), std::string::npos)
      << unknown.out;
}

}  // namespace

KW_ISOLATED_TEST_MAIN(test_support::Isolation::full().withTmpfs("/var/log").withTmpfs("/var/cache").preparedBy([] {
  return test_support::tmpfsKeepingTheCheckout(fileops::home_directory(), "mode=0700");
}));
