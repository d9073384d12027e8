// The program from outside: its start banner and log file, the run's
// operating system after the command line's overrides, the answers that need
// no lock, and the option library's errors.  Runs in private namespaces with
// its own /tmp, /var/log and home directory.

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

// ---- the language of the texts

// The program run with only these locale variables (and PATH and HOME).
test_support::ToolRun kitwrightIn(const std::string& locale, const std::string& args) {
  return test_support::runTool("env -i PATH=\"$PATH\" HOME=\"$HOME\" " + locale + " " + kProgram + " " + args +
                               " 2>/dev/null");
}

std::string textIn(const char* locale, const char* key) {
  Messages::setLocale(locale);
  const std::string text = Messages::getMessage(key);
  Messages::setLocale("en_US");
  return text;
}

// The texts follow the messages category of the environment's locale, whatever
// the other categories are and however the code set is spelt; a language
// without texts of its own stays English.
TEST_F(ProgramStart, TheLanguageFollowsTheMessagesCategory) {
  for (const char* needed : {"de_DE.UTF-8", "en_US.UTF-8"})
    if (!test_support::localeExists(needed)) GTEST_SKIP() << "locale " << needed << " is not generated";
  const std::string german = textIn("de_DE", "usage_commands"), english = textIn("en_US", "usage_commands");
  ASSERT_NE(german, english);
  const struct {
    const char* locale;
    const std::string& text;
  } rows[] = {
      {"LANG=de_DE.utf8", german},
      {"LANG=de_DE.UTF-8", german},
      {"LANG=de_DE.UTF-8 LC_TIME=en_US.UTF-8", german},
      {"LANG=en_US.UTF-8 LC_MESSAGES=de_DE.utf8", german},
      {"LANG=de_DE.UTF-8 LC_MESSAGES=en_US.utf8", english},
      {"LANG=de_DE.UTF-8 LC_ALL=C", english},
      {"LANG=C.UTF-8", english},
  };
  for (const auto& r : rows) {
    const auto run = kitwrightIn(r.locale, "help");
    EXPECT_EQ(run.status, 0) << r.locale;
    EXPECT_EQ(run.out.rfind(r.text, 0), 0u) << r.locale << "\n" << run.out;
  }
}

// The help of every command in every language: valid UTF-8 (iconv passes it
// through), and its option tables, which the program wraps itself, within the
// 80 columns of a terminal that gives no width (a wide character takes two),
// each option followed by the whole of its description.
TEST_F(ProgramStart, CommandHelpFitsTheTerminalInEveryLanguage) {
  const char* const commands[] = {"install", "upgrade", "update", "add", "remove", "list", "list-all", "help", "version"};
  const char* const headers[] = {"command", "general", "download", "proxy", "patch", "skip", "env"};
  const char* const options[] = {
      "source", "target", "tries", "ext", "proxy_host", "proxy_port", "proxy_user", "proxy_pass", "repatch",
      "skip_patch", "skip_examine", "skip_gpg", "skip_cleanup", "no_self_upgrade", "help", "xml", "debug",
      "truncate_log", "separate_log", "email", "verbose", "completion", "override_os_name", "override_os_vendor",
      "override_os_version", "override_os_arch", "override_env", "list_presets", "list_components", "list_options",
      "dry_run", "install_preset", "install_with", "install_without", "install_components", "install_options",
      "update_panel_only", "addremove_components"};
  const auto blanksOut = [](std::string s) {
    s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\n' || c == '\t'; }), s.end());
    return s;
  };
  test_support::TempDir out;
  int checked = 0;
  for (const auto& language : webLanguages()) {
    const std::string locale = language.first + ".UTF-8";
    if (!test_support::localeExists(locale.c_str())) {
      std::printf("skipped: locale %s is not generated (scripts/setup.sh makes it)\n", locale.c_str());
      continue;
    }
    Messages::setLocale(language.first);
    std::vector<std::string> captions, descriptions;
    for (const char* h : headers) captions.push_back(Messages::getMessage(std::string("usage_hdr_") + h + "_opts") + ":");
    for (const char* o : options) descriptions.push_back(blanksOut(Messages::getMessage(std::string("usage_opt_") + o)));
    Messages::setLocale("en_US");
    for (const char* command : commands) {
      SCOPED_TRACE(locale + " help " + command + " -v");
      const auto run = kitwrightIn("LANG=" + locale, std::string("help ") + command + " -v");
      EXPECT_EQ(run.status, 0) << run.out;
      test_support::writeFile(out.file("help"), run.out);
      EXPECT_EQ(test_support::runTool("iconv -f UTF-8 -t UTF-8 " + out.file("help") + " >/dev/null").status, 0) << run.out;
      // The tables, option by option: its line and the lines that continue it.
      std::vector<std::string> entries;
      bool inTable = false;
      std::istringstream lines(run.out);
      for (std::string line; std::getline(lines, line);) {
        const bool caption = std::find(captions.begin(), captions.end(), line) != captions.end();
        inTable = inTable || caption;
        if (!inTable) continue;
        EXPECT_LE(test_support::displayWidth(line), 79) << line;
        if (line.rfind("  -", 0) == 0)
          entries.push_back(line);
        else if (!line.empty() && !caption && !entries.empty())
          entries.back() += "\n" + line;
      }
      ASSERT_FALSE(entries.empty()) << run.out;
      for (const std::string& entry : entries) {
        const std::string joined = blanksOut(entry);
        const bool whole = std::any_of(descriptions.begin(), descriptions.end(), [&](const std::string& d) {
          return joined.size() > d.size() && joined.compare(joined.size() - d.size(), d.size(), d) == 0;
        });
        EXPECT_TRUE(whole) << entry;
      }
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
}

}  // namespace

KW_ISOLATED_TEST_MAIN(test_support::Isolation::full().withTmpfs("/var/log").withTmpfs("/var/cache").preparedBy([] {
  return test_support::tmpfsKeepingTheCheckout(fileops::home_directory(), "mode=0700");
}));
