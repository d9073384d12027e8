// Data that begins with '-' reaching the package tools: names, file names,
// directories and extension codes run through real rpm, dpkg-query, dpkg-deb
// (dpkg -I) and find.  Each value must give the plain answer for what it names
// (a real file of that name, or "not installed"), or the keyed error; never an
// option of the tool (a command run through rpm's macros, a foreign dpkg
// database, find's actions, the extension tool's own switches).
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "SourceFixtures.h"
#include "foundation/MessageFormat.h"
#include "foundation/ShellQuote.h"
#include "foundation/error.h"
#include "packages/DebPackage.h"
#include "packages/DebVersion.h"
#include "packages/ExtCatalogPackage.h"
#include "packages/ExtensionVersion.h"
#include "packages/Repository.h"
#include "packages/SourceDirectory.h"
#include "packages/SourceSysDeb.h"
#include "packages/SourceSysRPM.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

// Runs the body with the working directory in dir, where relative names point.
// The way back is held open rather than named: the program started in a
// directory that the private /tmp may now hide.
std::string inDirectory(const std::string& dir, const std::function<std::string()>& body) {
  const int cwd = open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (cwd < 0) return "cannot hold the working directory";
  if (chdir(dir.c_str()) != 0) {
    close(cwd);
    return "chdir failed";
  }
  std::string answer;
  try {
    answer = body();
  } catch (const error& e) {
    answer = "error: " + e.lines.back();
  }
  const bool back = fchdir(cwd) == 0;
  close(cwd);
  if (!back) return "chdir back failed";
  return answer;
}

class OptionInjection : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!test_support::inPrivateNamespace()) return;
    static TempDir built;
    srcfix::RpmSpec spec;
    spec.name = "kwinj";
    spec.files = {"/opt/kwinj/file.txt"};
    rpm = srcfix::buildRpm(built, spec);
  }
  void SetUp() override {
    REQUIRE_ISOLATED();
    ASSERT_FALSE(rpm.empty());
    db.reset(new srcfix::PrivateRpmDb(dir));
    ASSERT_TRUE(db->install(rpm));
    work = dir / "work";
    fs::create_directories(work);
    marker = dir / "marker";
    // A second dpkg database that claims a package is installed: a query
    // that reads it answers "6.6".
    foreign = dir / "foreign-dpkg";
    fs::create_directories(foreign + "/info");
    test_support::writeFile(foreign + "/status",
                            "Package: planted\nStatus: install ok installed\nArchitecture: all\nVersion: 6.6-1\n"
                            "Maintainer: m <m@example.com>\nDescription: x\n\n");
  }
  // A real deb at work/<file>.
  void buildDeb(const std::string& file) {
    const std::string root = dir / "debroot";
    fs::create_directories(root + "/DEBIAN");
    test_support::writeFile(root + "/DEBIAN/control",
                            "Package: dashed\nVersion: 2.5-1\nArchitecture: all\nMaintainer: m <m@example.com>\n"
                            "Description: t\n");
    ASSERT_EQ(srcfix::sh("dpkg-deb --nocheck -Zgzip --build " + shellQuote(root) + " " +
                         shellQuote(work + "/" + file) + " >/dev/null 2>&1"),
              0);
  }

  TempDir dir;
  std::unique_ptr<srcfix::PrivateRpmDb> db;
  std::string work, marker, foreign;
  static std::string rpm;
};
std::string OptionInjection::rpm;

TEST_F(OptionInjection, DashValuesAreDataForEveryPackageTool) {
  Repository repository;
  SourceSysRPM rpmSystem(&repository);
  SourceSysDeb debSystem(&repository);

  auto rpmVersion = [&](const std::string& v) { return rpmSystem.getPkgVersionFromSystemDirectly(v); };
  auto debVersion = [&](const std::string& v) { return debSystem.getPkgVersionFromSystemDirectly(v); };
  auto debInfo = [&](const std::string& v) {
    DebPackage p("unread", new DebVersion("0"));
    p.setFileName(v);
    p.readInfo();
    return std::string(p.getName()) + " " + p.getVersion()->toString();
  };
  auto directory = [&](const std::string& v) {
    Repository local;
    SourceDirectory source(&local, v);
    source.getBrief();
    std::string names;
    for (Package* p : local.getPackages()) names += std::string(p->getName()) + " ";
    return names;
  };

  // A directory named like find's "-delete" action, holding the rpm; a
  // sentinel beside it shows that nothing was deleted.
  fs::create_directories(work + "/-delete");
  fs::copy_file(rpm, work + "/-delete/kwinj.rpm");
  test_support::writeFile(work + "/sentinel", "keep");
  buildDeb("--version");
  buildDeb("-e.deb");

  struct Row {
    const char* tool;
    std::function<std::string(const std::string&)> run;
    std::string value;
    std::string expected;  // "error": the keyed error of reading that file
  };
  const Row rows[] = {
      {"rpm -q", rpmVersion, "kwinj", "1.0"},
      {"rpm -q", rpmVersion, "--eval=%(id > " + marker + ")", ""},
      {"rpm -q", rpmVersion, "-a", ""},  // one package installed: "-qa" would answer its version
      {"rpm -q", rpmVersion, "--dbpath=" + foreign, ""},
      {"dpkg-query", debVersion, "--admindir=" + foreign, ""},
      {"dpkg-query", debVersion, "-l", ""},
      {"dpkg -I", debInfo, "--version", "dashed 2.5-1"},
      {"dpkg -I", debInfo, "-e.deb", "dashed 2.5-1"},
      {"dpkg -I", debInfo, "--admindir=" + foreign, "error"},
      {"find, rpm -qp", directory, "-delete", "kwinj "},
      {"find, rpm -qp", directory, "-delete/", "kwinj "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.tool) + " with " + row.value);
    const std::string answer = inDirectory(work, [&] { return row.run(row.value); });
    if (row.expected == "error")
      EXPECT_EQ(answer, "error: " + (formatMessage("err_pkgread") % row.value).str());
    else
      EXPECT_EQ(answer, row.expected);
    EXPECT_FALSE(fs::exists(marker));
    EXPECT_TRUE(fs::exists(work + "/sentinel"));
    EXPECT_TRUE(fs::exists(work + "/-delete/kwinj.rpm"));
  }
}

// The extension tool takes no "--": a code or address that would read as one
// of its switches is refused before the tool runs, as a failed run is.
TEST_F(OptionInjection, ExtensionToolNeverSeesADashValue) {
  const std::string calls = dir / "calls";
  test_support::writeFile(dir / "tool", "#!/bin/sh\necho \"$@\" >> " + shellQuote(calls) +
                                            "\necho \"<info fullVersion='9.9'/>\"\n");
  ::chmod((dir / "tool").c_str(), 0755);
  extensionToolPath = dir / "tool";
  Repository repository;
  ExtCatalogPackage extension("ext", "1.0");
  extension.setType(Package::TYPE_EXTENSION);
  extension.setCode("--uninstall-all");
  extension.setDownloadUrl("--help");
  EXPECT_EQ(getExtensionPackageVersion(extension), "");
  installExtensionPackage(&repository, &extension);
  removeExtensionPackage(&repository, &extension);
  EXPECT_FALSE(fs::exists(calls));
  extension.setCode("seo");
  EXPECT_EQ(getExtensionPackageVersion(extension), "9.9");
  EXPECT_EQ(test_support::readFile(calls), "--get-xml-info seo\n");
  extensionToolPath = "/usr/local/zoq/bin/extension";
}

}  // namespace

KW_ISOLATED_TEST_MAIN(test_support::Isolation::full());
