// RPMPackage::readInfo over packages built here with rpmbuild, checked field
// by field against what rpm -qp itself reports.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestSupport.h"
#include "CacheTextFile.h"
#include "foundation/ExecuteCommand.h"
#include "foundation/ShellQuote.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "packages/DependencyFile.h"
#include "packages/Package.h"
#include "packages/RPMPackage.h"

namespace {

// The full installed-package query, as the system source lists installed packages.
const char* kQuery =
    "F:%{NAME}.rpm\\nN:%{NAME}\\nE:%{EPOCH}\\nV:%{VERSION}\\nL:%{RELEASE}\\nA:%{ARCH}\\nB:%{BUILDTIME}\\n"
    "[R:%{REQUIRENAME} %{REQUIREFLAGS:depflags} %{REQUIREVERSION}\\n]"
    "[P:%{PROVIDENAME} %{PROVIDEFLAGS:depflags} %{PROVIDEVERSION}\\n]"
    "[P:%{FILENAMES}\\nm:%{FILEMODES}\\n5:%{FILEMD5S}%{FILELINKTOS}\\n]"
    "[C:%{CONFLICTNAME} %{CONFLICTFLAGS:depflags} %{CONFLICTVERSION}\\n]"
    "[O:%{OBSOLETENAME} %{OBSOLETEFLAGS:depflags} %{OBSOLETEVERSION}\\n]X:\\n";

// Returns only what the command wrote to standard output; whatever it wrote to the error stream is
// captured in err and dropped.
std::string run(const std::string& command) {
  std::ostringstream out, err;
  executeCommand(command, false, true, &out, &err);
  return out.str();
}

// The parts add up as 8 for "/opt/kw/", 60 + 1, 60 + 1 and 65.
std::string longPath() {
  // 195 characters in all.
  return "/opt/kw/" + std::string(60, 'a') + "/" + std::string(60, 'b') + "/" + std::string(65, 'c');
}

class RpmFixture : public ::testing::Test {
 protected:
  // Builds one package for the whole suite; every test reads the same rpmFile, so the spec below
  // fixes all the values the tests expect.
  static void SetUpTestSuite() {
    dir = new test_support::TempDir;
    const std::string spec = dir->file("kwfix.spec");
    // Cuts longPath at its last '/', leaving the directory of the 'c' file, so mkdir -p creates it
    // before echo writes the file inside it.
    const std::string longDir = longPath().substr(0, longPath().rfind('/'));
    test_support::writeFile(spec,
                           "Name: kwfix\nVersion: 1.2\nRelease: 3\nEpoch: 2\nSummary: fixture\nLicense: none\n"
                           "BuildArch: noarch\nRequires: libfoo >= 2.0\nRequires: /bin/sh\nRequires: plain\n"
                           "Provides: kwcap = 1.0\nProvides: kwbare\nConflicts: kwother < 3\n"
                           "Obsoletes: kwold <= 1.0\n"
                           "%description\nfixture\n"
                           "%install\n"
                           "mkdir -p %{buildroot}/opt/kw/dir %{buildroot}" +
                               longDir +
                               "\n"
                               "echo hello > %{buildroot}/opt/kw/file.txt\n"
                               "echo long > %{buildroot}" +
                               longPath() +
                               "\n"
                               "ln -s file.txt %{buildroot}/opt/kw/link\n"
                               "%files\n/opt/kw\n");
    // Output of rpmbuild is thrown away, so a failed build shows up only when the tests later try
    // to read rpmFile.
    run("rpmbuild -bb --quiet --define " + shellQuote("_topdir " + dir->file("top")) +
        " --define 'debug_package %{nil}' --define '__os_install_post %{nil}' --define '_build_id_links none' " +
        shellQuote(spec) + " >/dev/null 2>&1");
    // Path follows rpmbuild's RPMS/<arch>/<name>-<version>-<release>.<arch>.rpm layout under
    // _topdir; the epoch is not part of the file name.
    rpmFile = new std::string(dir->file("top/RPMS/noarch/kwfix-1.2-3.noarch.rpm"));
  }
  static void TearDownTestSuite() {
    delete dir;
    delete rpmFile;
  }

  // The name and version given here differ from the spec on purpose: the tests expect "kwfix" and
  // "2:1.2-3", so readInfo must replace them with the values from the header.
  static std::unique_ptr<Package> readWithLibrary() {
    std::unique_ptr<Package> p(new RPMPackage("caller-name", "0.1-1"));
    p->setFileName(*rpmFile);
    p->readInfo();
    return p;
  }

  static std::unique_ptr<Package> readWithRpmTool() {
    const std::string text = run("rpm -qp --queryformat " + shellQuote(kQuery) + " " + shellQuote(*rpmFile));
    CacheTextFile file(text);
    int line = 0;
    return std::unique_ptr<Package>(Package::createFromCache(file.get(), line));
  }

  static test_support::TempDir* dir;
  static std::string* rpmFile;
};

test_support::TempDir* RpmFixture::dir = nullptr;
std::string* RpmFixture::rpmFile = nullptr;

// Turns each dependency into comparable text: its printed form and, for file entries, the mode,
// md5-or-link content and link target, with a null target written as an empty string.
std::vector<std::string> describe(const Package::deps_t& list) {
  std::vector<std::string> out;
  for (const auto& d : list) {
    std::ostringstream s;
    d->print(s);
    if (auto* f = dynamic_cast<const DependencyFile*>(d.get()))
      s << " mode=" << f->getMode() << " content=" << f->getMd5OrLink() << " link=" << (f->getLinkTarget() ? f->getLinkTarget() : "");
    out.push_back(s.str());
  }
  return out;
}

TEST_F(RpmFixture, HeaderEqualsRpmQueryFieldByField) {
  auto lib = readWithLibrary();
  auto tool = readWithRpmTool();
  EXPECT_STREQ(lib->getName(), "kwfix");
  EXPECT_STREQ(lib->getName(), tool->getName());
  // Epoch 2, Version 1.2 and Release 3 from the spec give epoch:version-release.
  EXPECT_EQ(lib->getVersion()->toString(), "2:1.2-3");
  EXPECT_EQ(lib->getVersion()->toString(), tool->getVersion()->toString());
  EXPECT_STREQ(lib->getArch(), tool->getArch());
  EXPECT_EQ(lib->getBuildTime(), tool->getBuildTime());
  EXPECT_EQ(describe(lib->getRequires()), describe(tool->getRequires()));
  EXPECT_EQ(describe(lib->getProvides()), describe(tool->getProvides()));
  EXPECT_EQ(describe(lib->getConflicts()), describe(tool->getConflicts()));
  EXPECT_EQ(describe(lib->getObsoletes()), describe(tool->getObsoletes()));
  // Only lower bounds, since rpmbuild may add entries of its own; the file paths count among the
  // provides, so that list is far longer than the two Provides lines.
  EXPECT_GE(lib->getRequires().size(), 3u);
  EXPECT_GE(lib->getProvides().size(), 10u);
  EXPECT_EQ(describe(lib->getConflicts()), std::vector<std::string>{"kwother < 3"});
  EXPECT_EQ(describe(lib->getObsoletes()), std::vector<std::string>{"kwold <= 1.0"});

  // The file's own data.
  EXPECT_EQ(lib->getSize(), static_cast<int64_t>(test_support::readFile(*rpmFile).size()));
  // Size, md5 and file time describe the .rpm file on disk, not the header, so the rpm -qp reading
  // is not compared for them.
  EXPECT_FALSE(lib->getMd5().isZero());
  EXPECT_GT(lib->getFileTime(), 0);
}

TEST_F(RpmFixture, FilesKeepWholePathsLinksAndDirectories) {
  auto lib = readWithLibrary();
  const DependencyFile* longFile = nullptr;
  const DependencyFile* link = nullptr;
  const DependencyFile* dirEntry = nullptr;
  const DependencyFile* regular = nullptr;
  // Looks only at file entries among the provides and picks four by their full path.
  for (const auto& d : lib->getProvides()) {
    auto* f = dynamic_cast<const DependencyFile*>(d.get());
    if (!f) continue;
    if (f->getName() == longPath()) longFile = f;
    if (f->getName() == "/opt/kw/link") link = f;
    if (f->getName() == "/opt/kw/dir") dirEntry = f;
    if (f->getName() == "/opt/kw/file.txt") regular = f;
  }
  ASSERT_NE(longFile, nullptr) << "the 195-character path is kept whole";
  EXPECT_EQ(longPath().size(), 195u);
  ASSERT_NE(link, nullptr);
  EXPECT_STREQ(link->getLinkTarget(), "file.txt");
  // For a symlink the target takes the place of the digest, so getMd5 is null while getLinkTarget
  // holds "file.txt".
  EXPECT_EQ(link->getMd5(), nullptr);
  ASSERT_NE(dirEntry, nullptr);
  EXPECT_TRUE(dirEntry->isDirectory());
  // A directory has neither digest nor link target, so its content is empty.
  EXPECT_EQ(dirEntry->getMd5OrLink(), "");
  ASSERT_NE(regular, nullptr);
  EXPECT_TRUE(regular->isRegularFile());
  ASSERT_NE(regular->getMd5(), nullptr);
  // A digest written as hex takes 32 characters.
  EXPECT_EQ(regular->getMd5OrLink().size(), 32u);
}

TEST_F(RpmFixture, FailuresAreSystemErrorsNamingTheFile) {
  const std::string notRpm = dir->file("not.rpm");
  test_support::writeFile(notRpm, "this is not a package\n");
  // Covers a file that does not exist and one that exists but is not a package; both must fail the
  // same way.
  for (const std::string& path : {dir->file("missing.rpm"), notRpm}) {
    RPMPackage p("x", "1");
    p.setFileName(path);
    try {
      p.readInfo();
      // Reached only if readInfo returns; ADD_FAILURE records the failure and the loop goes on to
      // the next path.
      ADD_FAILURE() << "no error for " << path;
    } catch (const error& e) {
      EXPECT_EQ(e.errorClass, 4);
      EXPECT_EQ(e.supportNeed, 2);
      // The message names the path, then ".: " and whatever text follows for the cause.
      EXPECT_NE(e.text().find("Failed to read the " + path + " package file.: "), std::string::npos) << e.text();
    }
  }
}

}  // namespace
