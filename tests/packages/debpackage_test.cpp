// DebPackage::readInfo over packages built here with dpkg-deb.

#include "packages/DebPackage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "foundation/MessageFormat.h"
#include "foundation/ShellQuote.h"
#include "foundation/SysUtils.h"
#include "foundation/error.h"
#include "packages/DebVersion.h"

namespace {

class DebPackageRead : public testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/kw-deb-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
  }
  void TearDown() override { std::system(("rm -rf " + shellQuote(dir)).c_str()); }

  // Builds dir/<file> from a control text (unchecked, so broken controls build too).
  std::string build(const std::string& file, const std::string& control) {
    const std::string root = dir + "/root";
    std::system(("rm -rf " + shellQuote(root)).c_str());
    mkdir(root.c_str(), 0755);
    mkdir((root + "/DEBIAN").c_str(), 0755);
    std::ofstream(root + "/DEBIAN/control") << control;
    const std::string path = dir + "/" + file;
    const std::string cmd =
        "dpkg-deb --nocheck -Zgzip --build " + shellQuote(root) + " " + shellQuote(path) + " >/dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    return path;
  }

  std::string dir;
};

TEST_F(DebPackageRead, NameVersionArchitectureAndFileFacts) {
  const std::string path = build("hello_2.0-3_amd64.deb",
                                 "Package: hello\nVersion: 1:2.0-3\nArchitecture: amd64\nMaintainer: M <m@x>\n"
                                 "Depends: libc6 (>= 2.34)\nProvides: greeter (= 2.0)\nDescription: test\n");
  DebPackage p("placeholder", new DebVersion("0"));
  p.setFileName(path);
  p.readInfo();
  EXPECT_STREQ(p.getName(), "hello");
  ASSERT_NE(dynamic_cast<DebVersion*>(p.getVersion()), nullptr);
  EXPECT_EQ(p.getVersion()->toString(), "1:2.0-3");
  EXPECT_STREQ(p.getArch(), "amd64");
  EXPECT_EQ(p.getMd5().hex(), fileMd5(path));
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(p.getSize(), st.st_size);
  EXPECT_EQ(p.getFileTime(), st.st_mtime);
  // The control file's relations are not read.
  EXPECT_TRUE(p.getRequires().empty());
  EXPECT_TRUE(p.getProvides().empty());
}

TEST_F(DebPackageRead, LastVersionLineWins) {
  const std::string path =
      build("two.deb", "Package: two\nVersion: 1.0\nVersion: 2:3.0-1\nArchitecture: all\nDescription: t\n");
  DebPackage p("two", new DebVersion("0"));
  p.setFileName(path);
  p.readInfo();
  EXPECT_EQ(p.getVersion()->toString(), "2:3.0-1");
}

TEST_F(DebPackageRead, NoVersionLineIsInternalError) {
  const std::string path = build("nover.deb", "Package: nover\nArchitecture: all\nDescription: t\n");
  DebPackage p("nover", new DebVersion("0"));
  p.setFileName(path);
  try {
    p.readInfo();
    FAIL() << "no error";
  } catch (const error& e) {
    EXPECT_EQ(e.errorClass, 3);
    EXPECT_EQ(e.supportNeed, 3);
    ASSERT_EQ(e.lines.size(), 2u);
    EXPECT_EQ(e.lines[1], (formatMessage("err_pkgread") % path).str());
    EXPECT_NE(e.lines[0].find("DebPackage.cpp, line "), std::string::npos) << e.lines[0];
  }
}

// A missing file fails in the dpkg run: its command error, then the line naming the file.
TEST_F(DebPackageRead, MissingFile) {
  const std::string path = dir + "/missing.deb";
  DebPackage p("missing", new DebVersion("1.0"));
  p.setFileName(path);
  try {
    p.readInfo();
    FAIL() << "no error";
  } catch (const error& e) {
    EXPECT_EQ(e.errorClass, 4);
    EXPECT_EQ(e.reportAgain, 2);
    EXPECT_EQ(e.systemState, 2);
    EXPECT_EQ(e.supportNeed, 2);
    ASSERT_EQ(e.lines.size(), 2u);
    EXPECT_EQ(e.lines[1], (formatMessage("err_pkgread") % path).str());
    EXPECT_NE(e.lines[0].find("Error in execution of dpkg"), std::string::npos) << e.lines[0];
  }
  EXPECT_STREQ(p.getName(), "missing");
}

// The file name reaches the shell as one quoted word.
TEST_F(DebPackageRead, FileNameIsNotShellCode) {
  const std::string path = build("a'$(touch pwned)'`touch pwned`;b.deb",
                                 "Package: odd\nVersion: 1.0\nArchitecture: all\nDescription: t\n");
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  ASSERT_EQ(chdir(dir.c_str()), 0);  // where an injected "touch pwned" would write
  DebPackage p("odd", new DebVersion("0"));
  p.setFileName(path);
  EXPECT_NO_THROW(p.readInfo());
  EXPECT_EQ(chdir(cwd), 0);
  EXPECT_STREQ(p.getName(), "odd");
  EXPECT_NE(access((dir + "/pwned").c_str(), F_OK), 0);
}

}  // namespace
