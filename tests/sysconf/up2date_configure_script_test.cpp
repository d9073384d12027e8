// The configure script that adjusts up2date's configuration, run by the
// program with the system's python against the stand-in configuration module
// under "/usr/share/rhn/" in both layouts (NetworkConfig, or ConfigFile
// alone), in private namespaces.
#include "sysconf/Up2dateConfigureScript.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <regex>

#include "Up2dateTestSupport.h"
#include "foundation/error.h"

// Unlike the configurator test, no system override or RHN path preparation runs here.
KW_ISOLATED_TEST_MAIN(up2date_test::isolation());

namespace {

namespace fs = std::filesystem;
using test_support::readFile;
using test_support::writeFile;

// configure writes this file before each run and reads it back afterwards.
const std::string config = "/etc/sysconfig/rhn/up2date";

struct Outcome {
  std::string result;
  std::string saved;
};

// Any error's text replaces "ok", and the file is read back even after a failure, so a case can
// compare both.
Outcome configure(const std::string& before, bool container, bool debug) {
  writeFile(config, before);
  std::string result = "ok";
  try {
    Up2dateConfigureScript::run(container, debug);
  } catch (const error& e) {
    result = e.text();
  }
  return {result, readFile(config)};
}

// The parameter names a module layout; both layouts must provide up2date_client/config.py under
// /usr/share/rhn.
class ConfigureScriptTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    REQUIRE_RHN_NAMESPACE();
    up2date_test::installStandIn(GetParam());
    ASSERT_TRUE(fs::exists("/usr/share/rhn/up2date_client/config.py"));
  }
  // The saved file opens with a line naming the class that wrote it: "networkconfig" gives
  // NetworkConfig, any other layout gives ConfigFile.
  std::string savedBy() const { return "# saved by " + std::string(GetParam() == "networkconfig" ? "NetworkConfig" : "ConfigFile") + "\n"; }
};

// Outside a container dummy-selinux-* is added to the skip list once, and a single text becomes a
// ';'-ended list; inside one it is removed. For example, "kernel*" gives
// "kernel*;dummy-selinux-*;". noReplaceConfig is set to 0, and the debug flag sets debug=2.
TEST_P(ConfigureScriptTest, AdjustsTheConfiguration) {
  struct Case {
    std::string name;
    std::string before;
    bool container;
    bool debug;
    std::string after;  // below the "saved by" line
  } cases[] = {
      {"no-replace off, skip list extended", "debug=0\nnoReplaceConfig=1\npkgSkipList=kernel*;\n", false, false,
       "debug=0\nnoReplaceConfig=0\npkgSkipList=kernel*;dummy-selinux-*;\n"},
      {"single text becomes a list", "pkgSkipList=dummy-selinux-*\n", false, false, "pkgSkipList=dummy-selinux-*;\n"},
      {"single text in a container ends empty", "pkgSkipList=dummy-selinux-*\n", true, false, "pkgSkipList=\n"},
      {"other text kept in a list", "pkgSkipList=kernel*\n", false, false, "pkgSkipList=kernel*;dummy-selinux-*;\n"},
      {"removed in a container", "# kept\npkgSkipList=a;dummy-selinux-*;b;\n", true, false,
       "# kept\npkgSkipList=a;b;\n"},
      {"not added twice", "pkgSkipList=dummy-selinux-*;kernel*;\n", false, false,
       "pkgSkipList=dummy-selinux-*;kernel*;\n"},
      {"absent skip list", "noReplaceConfig=0\n", false, false, "noReplaceConfig=0\npkgSkipList=dummy-selinux-*;\n"},
      {"debug", "debug=0\npkgSkipList=\n", true, true, "debug=2\npkgSkipList=\n"},
  };
  for (const Case& c : cases) {
    const Outcome o = configure(c.before, c.container, c.debug);
    EXPECT_EQ(o.result, "ok") << c.name;
    EXPECT_EQ(o.saved, savedBy() + c.after) << c.name;
  }
}

TEST_P(ConfigureScriptTest, NoticeOfTheTurnedOffOptionReachesTheLog) {
  // The script's output is the program's log material; run the command as
  // the program builds it and look at what it prints.
  writeFile(config, "noReplaceConfig=1\n");
  const Up2dateConfigureScript::File script;
  // PATH is limited to /usr/bin and /bin, so "python" resolves to the system interpreter, as it
  // does for the program.
  const std::string command = "PATH=/usr/bin:/bin " + Up2dateConfigureScript::command(script.path(), false, false);
  const auto run = test_support::runTool(command);
  EXPECT_EQ(run.status, 0) << run.out;
  // The notice appears only when noReplaceConfig was 1; the second run over 0 prints nothing.
  EXPECT_EQ(run.out, "Notice: turn 'noReplaceConfig' option off\n");
  writeFile(config, "noReplaceConfig=0\n");
  EXPECT_EQ(test_support::runTool(command).out, "");
}

// Every TEST_P above runs once for each layout.
INSTANTIATE_TEST_SUITE_P(Layouts, ConfigureScriptTest, ::testing::Values("networkconfig", "configfile"));

class ConfigureScriptFile : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIRE_RHN_NAMESPACE();
    up2date_test::installStandIn("networkconfig");
  }
};

// A container run drops the skip-dummy-selinux word, debug appends "debug", and the path is always
// single-quoted.
TEST_F(ConfigureScriptFile, CommandWords) {
  EXPECT_EQ(Up2dateConfigureScript::command("/tmp/d/s.py", false, false), "python '/tmp/d/s.py' skip-dummy-selinux");
  EXPECT_EQ(Up2dateConfigureScript::command("/tmp/d/s.py", false, true),
            "python '/tmp/d/s.py' skip-dummy-selinux debug");
  EXPECT_EQ(Up2dateConfigureScript::command("/tmp/d/s.py", true, false), "python '/tmp/d/s.py'");
  EXPECT_EQ(Up2dateConfigureScript::command("/tmp/d/s.py", true, true), "python '/tmp/d/s.py' debug");
}

// The checks use lstat, so a symbolic link in place of the directory or the file would fail
// S_ISDIR or S_ISREG; the whole directory is gone once the File leaves scope.
TEST_F(ConfigureScriptFile, WrittenIntoADirectoryOfRootsOwnAndRemovedAfterwards) {
  std::string directory;
  {
    const Up2dateConfigureScript::File script;
    directory = fs::path(script.path()).parent_path().string();
    EXPECT_EQ(directory.rfind(Up2dateConfigureScript::directoryPrefix, 0), 0u) << directory;
    EXPECT_EQ(fs::path(script.path()).filename().string(), Up2dateConfigureScript::fileName);
    struct stat st;
    ASSERT_EQ(::lstat(directory.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_EQ(st.st_uid, 0u);
    ASSERT_EQ(::lstat(script.path().c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(readFile(script.path()), Up2dateConfigureScript::text());
  }
  EXPECT_FALSE(fs::exists(directory)) << directory;
}

TEST_F(ConfigureScriptFile, FailingScriptRaises) {
  // Without up2date's configuration file the script ends with a Python error.
  fs::remove(config);
  try {
    Up2dateConfigureScript::run(false, false);
    ADD_FAILURE() << "no error";
  } catch (const error& e) {
    // The error reports only python's exit status, and the missing configuration file stays
    // missing.
    EXPECT_EQ(e.text(), "Command (python) exited with non-zero status (1).\n");
  }
  EXPECT_FALSE(fs::exists(config));
}

// A Python 3 compile proves little about Python 2, so the text is also scanned for tokens that a
// Python 2 parser refuses; the regex finds f or F, optionally followed by r or R, then a quote,
// after a character that is not part of an identifier.
TEST_F(ConfigureScriptFile, TextKeepsToPythonTwoAndThree) {
  const std::string& text = Up2dateConfigureScript::text();
  EXPECT_EQ(text.rfind("#!/usr/bin/python -u\n", 0), 0u);
  // Compiles under Python 3; no f-strings, print statements or
  // Python-3-only syntax that a Python 2 parser refuses.
  writeFile("/tmp/script.py", text);
  const auto compiled = test_support::runTool("python3 -m py_compile /tmp/script.py");
  EXPECT_EQ(compiled.status, 0) << compiled.out;
  for (const char* py3only : {"print ", "nonlocal", "async ", "exist_ok", ":=", "->", "yield from"})
    EXPECT_EQ(text.find(py3only), std::string::npos) << py3only;
  EXPECT_FALSE(std::regex_search(text, std::regex("[^A-Za-z0-9_][fF][rR]?[\"']"))) << "f-string";
}

}  // namespace
