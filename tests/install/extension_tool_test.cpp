// The product's extension tool, played by a stand-in script that records its
// arguments and environment: install, uninstall and version query command
// lines, quoting of catalogue values, warnings and errors.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include <cstdlib>
#include <filesystem>

#include "foundation/LogCapture.h"
#include "foundation/error.h"
#include "packages/ExtensionVersion.h"
#include "packages/ExtCatalogPackage.h"
#include "packages/Repository.h"
#include "support/TestSupport.h"

namespace {

class ExtensionToolTest : public ::testing::Test {
 protected:
  // The stand-in writes one line per argument and then the variable into
  // calls, prints ANSWER, writes "tool stderr" on standard error and exits CODE.
  void standIn(int code, const std::string& answer = "") {
    // The answer sits in its own file, and the tool cats it, so any text reaches standard output
    // without shell quoting.
    test_support::writeFile(dir.file("answer"), answer);
    // The env line prints "unset" when KORVU_INTERNAL_PHP_EXEC is absent. The expected "env:1" in
    // every call shows each run receives it set to 1.
    test_support::writeFile(dir.file("tool"),
                            "#!/bin/sh\nfor a in \"$@\"; do printf 'arg:%s\\n' \"$a\" >> '" + dir.file("calls") +
                                "'; done\nprintf 'env:%s\\n' \"${KORVU_INTERNAL_PHP_EXEC-unset}\" >> '" +
                                dir.file("calls") + "'\ncat '" + dir.file("answer") +
                                "'\necho 'tool stderr' >&2\nexit " + std::to_string(code) + "\n");
    ::chmod(dir.file("tool").c_str(), 0755);
    // extensionToolPath is a global. TearDown puts back the product's default path so later tests
    // are not pointed at this temporary tool.
    extensionToolPath = dir.file("tool");
  }
  std::string calls() { return test_support::readFile(dir.file("calls")); }
  // Creates an extension-typed catalogue package named "ext-" plus the code. The fixture owns it,
  // because the tests pass it to the repository calls only as a pointer.
  ExtCatalogPackage* extension(const std::string& code, const std::string& url = "https://dl/x.zip") {
    auto* p = new ExtCatalogPackage("ext-" + code, "1.0");
    p->setCode(code);
    p->setDownloadUrl(url);
    p->setType(Package::TYPE_EXTENSION);
    owned.emplace_back(p);
    return p;
  }
  void TearDown() override { extensionToolPath = "/usr/local/zoq/bin/extension"; }

  test_support::TempDir dir;
  Repository repository;
  std::vector<std::unique_ptr<Package>> owned;
};

// Install passes --upgrade-url with the download URL. Remove passes --uninstall with the code, and
// the version query passes --get-xml-info with the code. The version is the fullVersion attribute
// of the answer's root element.
TEST_F(ExtensionToolTest, CommandLinesAndEnvironment) {
  standIn(0, "<info fullVersion='2.1-3'/>");
  ExtCatalogPackage* p = extension("seo");
  installExtensionPackage(&repository, p);
  removeExtensionPackage(&repository, p);
  EXPECT_EQ(getExtensionPackageVersion(p), "2.1-3");
  EXPECT_EQ(calls(),
            "arg:--upgrade-url\narg:https://dl/x.zip\nenv:1\n"
            "arg:--uninstall\narg:seo\nenv:1\n"
            "arg:--get-xml-info\narg:seo\nenv:1\n");
  // The variable reaches the tool only; this test process does not have it set after the three
  // calls.
  EXPECT_EQ(std::getenv("KORVU_INTERNAL_PHP_EXEC"), nullptr);
  // A null package makes install do nothing and the version query return an empty string; the
  // calls file stays as above.
  installExtensionPackage(&repository, nullptr);
  EXPECT_EQ(getExtensionPackageVersion(static_cast<const ExtCatalogPackage*>(nullptr)), "");
}

TEST_F(ExtensionToolTest, CatalogueValuesArriveAsOneArgumentAndRunNothing) {
  standIn(0);
  const std::string marker = dir.file("marker");
  // The URL holds a space, both quote kinds, $() and backticks. It must arrive as exactly one
  // argument, and the marker must not appear.
  const std::string url = "https://dl/a b'\"$(touch " + marker + ")`touch " + marker + "`";
  installExtensionPackage(&repository, extension("c", url));
  EXPECT_EQ(calls(), "arg:--upgrade-url\narg:" + url + "\nenv:1\n");
  EXPECT_FALSE(std::filesystem::exists(marker));
}

// Only fullVersion on the root element counts, not on a child. A version attribute, non-XML output
// and empty output all give an empty string.
TEST_F(ExtensionToolTest, VersionAnswers) {
  const std::pair<const char*, const char*> rows[] = {
      {"<info fullVersion='17.5.3'><x fullVersion='1'/></info>", "17.5.3"},
      {"<info version='1'/>", ""},
      {"not xml at all", ""},
      {"", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.first);
    standIn(0, row.first);
    EXPECT_EQ(getExtensionPackageVersion(*extension("v")), row.second);
  }
}

// Exit code 1 logs a warning with the code and the tool's stderr and throws nothing. The version
// query then returns an empty string even though the answer holds a fullVersion.
TEST_F(ExtensionToolTest, NonZeroExitIsAWarningOtherFailuresRaise) {
  standIn(1, "<info fullVersion='9'/>");
  LogCapture log;
  ExtCatalogPackage* p = extension("w");
  EXPECT_NO_THROW(installExtensionPackage(&repository, p));
  EXPECT_NO_THROW(removeExtensionPackage(&repository, p));
  EXPECT_EQ(getExtensionPackageVersion(*p), "");
  const std::string text = log.text();
  EXPECT_NE(text.find("WARNING failed to install extension package ext-w (1) : tool stderr"), std::string::npos);
  EXPECT_NE(text.find("WARNING failed to remove extension package ext-w (1) : tool stderr"), std::string::npos);
  EXPECT_NE(text.find("WARNING failed to detect extension package 'ext-w' version: tool stderr"), std::string::npos);
  // Exit code 255 throws error from both the version query and install.
  standIn(255);
  EXPECT_THROW(getExtensionPackageVersion(*p), error);
  EXPECT_THROW(installExtensionPackage(&repository, p), error);
}

// Only the package that is both a catalogue package and TYPE_EXTENSION is installed. The
// system-typed one and the plain Package are skipped. A list left with nothing to do logs
// "(empty)" and runs no tool.
TEST_F(ExtensionToolTest, ListsInstallOnlyWhatIsMissingAndRemoveWhatRemoversName) {
  standIn(0);
  ExtCatalogPackage* fresh = extension("new");
  ExtCatalogPackage* installed = extension("old");
  installed->setType(Package::TYPE_SYSTEM);
  Package plain("plain", "1");
  LogCapture log;
  installExtensionPackages(&repository, {fresh, installed, &plain});
  EXPECT_EQ(calls(), "arg:--upgrade-url\narg:https://dl/x.zip\nenv:1\n");
  installExtensionPackages(&repository, {&plain});
  removeExtensionPackages(&repository, {&plain});
  EXPECT_NE(log.text().find("DEBUG install extension packages: (empty)"), std::string::npos);
  EXPECT_NE(log.text().find("DEBUG remove extension packages: (empty)"), std::string::npos);
  EXPECT_EQ(calls(), "arg:--upgrade-url\narg:https://dl/x.zip\nenv:1\n");
}

// addRemoverFor makes removal entries by package name. Only the remover naming the installed
// catalogue package calls the tool, with --uninstall and the code "seo". The ones for "plain" and
// "absent" run nothing.
TEST_F(ExtensionToolTest, RemoverOfAnInstalledExtensionUninstallsIt) {
  standIn(0);
  ExtCatalogPackage* installed = extension("seo");
  installed->setType(Package::TYPE_SYSTEM);
  repository.addPackage(installed, nullptr);
  Package plain("plain", "1");
  plain.setType(Package::TYPE_SYSTEM);
  repository.addPackage(&plain, nullptr);
  const Package* removers[] = {repository.addRemoverFor("plain"), repository.addRemoverFor("ext-seo"),
                               repository.addRemoverFor("absent")};
  LogCapture log;
  removeExtensionPackages(&repository, {removers[0], removers[1], removers[2]});
  // Only the installed extension package goes, through the tool, by its code.
  EXPECT_EQ(calls(), "arg:--uninstall\narg:seo\nenv:1\n");
  EXPECT_NE(log.text().find("DEBUG uninstalling extension package ext-seo"), std::string::npos);
}

// The half that runs inside the throwaway root (the test below starts this
// executable there with KW_EXTENSION_IN_ROOT set): the tool at its own
// place, reached through the default path.  Elsewhere it has nothing to do.
TEST(ExtensionToolInRoot, InsideTheRoot) {
  // Runs only when started by RunsTheToolAtTheProductPath, which sets this variable. In an
  // ordinary test run it passes at once.
  if (!std::getenv("KW_EXTENSION_IN_ROOT")) return;
  Repository repository;
  ExtCatalogPackage p("ext-root", "1.0");
  p.setCode("root-code");
  p.setDownloadUrl("https://dl/root one.zip");
  p.setType(Package::TYPE_EXTENSION);
  installExtensionPackage(&repository, &p);
  removeExtensionPackage(&repository, &p);
  std::printf("version=%s\n", getExtensionPackageVersion(p).c_str());
}

// debroot.sh binds dir at /mnt/ext inside the root and installs the recording tool at the default
// path. It then reruns this binary with a cleared environment and a filter selecting
// InsideTheRoot. The calls file and the printed version come back through the bind.
TEST(ExtensionToolInRoot, RunsTheToolAtTheProductPath) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root for the throwaway root";
  test_support::TempDir dir;
  test_support::writeFile(dir.file("tool"),
                          "#!/bin/sh\nfor a in \"$@\"; do printf 'arg:%s\\n' \"$a\" >> /mnt/ext/calls; done\n"
                          "printf 'env:%s\\n' \"${KORVU_INTERNAL_PHP_EXEC-unset}\" >> /mnt/ext/calls\n"
                          "echo \"<info fullVersion='3.2-1'/>\"\n");
  const bool toolOnHost = std::filesystem::exists("/usr/local/zoq/bin/extension");
  const std::string self = std::string(KW_BIN_DIR) + "/extension_tool_test";
  const auto run = test_support::runTool(
      std::string(KW_BIN_DIR) + "/debroot.sh run --bind " + dir.path() + ":/mnt/ext -- /bin/sh -c '"
      "mkdir -p /usr/local/zoq/bin && install -m 0755 /mnt/ext/tool /usr/local/zoq/bin/extension && "
      "env -i KW_EXTENSION_IN_ROOT=1 PATH=/usr/sbin:/usr/bin:/sbin:/bin " + self +
      " --gtest_filter=ExtensionToolInRoot.InsideTheRoot'");
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("version=3.2-1\n"), std::string::npos) << run.out;
  EXPECT_EQ(test_support::readFile(dir.file("calls")),
            "arg:--upgrade-url\narg:https://dl/root one.zip\nenv:1\n"
            "arg:--uninstall\narg:root-code\nenv:1\n"
            "arg:--get-xml-info\narg:root-code\nenv:1\n");
  // The host's own tool path is just as present or absent as before, so installing inside the root
  // did not touch it.
  EXPECT_EQ(std::filesystem::exists("/usr/local/zoq/bin/extension"), toolOnHost);
}

}  // namespace
