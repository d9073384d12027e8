#pragma once
// The options tests run in a private mount namespace with an empty tmpfs on
// the user's home directory, so that ".kitwrightrc", "options.ini" and the
// web certificate are the test's own; every test starts from a clean home
// and clean process-wide settings.

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "driver/Options.h"
#include "foundation/MessageFormat.h"
#include "foundation/Opsys.h"
#include "foundation/error.h"
#include "foundation/fileops.h"
#include "messages/Messages.h"
#include "report/Reporter.h"
#include "support/PrivateNamespace.h"

namespace options_test {

inline std::string home() { return fileops::home_directory(); }

class OptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test_support::inPrivateNamespace()) GTEST_SKIP() << "needs root for a private mount namespace";
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(home(), ec))
      std::filesystem::remove_all(entry.path(), ec);
    for (const char* name : {"XDG_CONFIG_HOME", "WEB_SECRET", "KORVU_INSTALLER_DEBUG",
                             "KW_WEB_UI_DEFAULT_PAGE_OVERRIDE", "KITWRIGHT_STATUS_COOKIE"})
      ::unsetenv(name);
    Reporter::xmlOutput = false;
    Reporter::statusPrefix.clear();
    noClearScreen = false;
    Opsys::overrideName = Opsys::overrideVendor = Opsys::overrideVersion = Opsys::overrideArch =
        Opsys::overrideEnvironment = "";
  }

  // The options of a command line ("kitwright" is put in front).
  static Options parse(std::vector<std::string> args) {
    args.insert(args.begin(), "kitwright");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    return Options(static_cast<int>(args.size()), argv.data());
  }

  // The error that the command line raises; a failed expectation when none.
  static error parseError(const std::vector<std::string>& args) {
    try {
      parse(args);
    } catch (const error& e) {
      return e;
    }
    ADD_FAILURE() << "no error";
    return error();
  }
};

inline std::string text(const char* key) { return Messages::getMessage(key); }

// The main of an options test program.
inline int main(int argc, char** argv) {
  test_support::reexecInPrivateNamespace(argc, argv, {"--mount"});
  if (test_support::inPrivateNamespace()) {
    const std::string dir = home();
    if (!test_support::tmpfsKeepingTheCheckout(dir, "size=16m,mode=0700")) {
      std::perror(dir.c_str());
      return 1;
    }
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

}  // namespace options_test
