// Repository metadata made by createrepo_c, served over http on 127.0.0.1.
#include "packages/SourceRepodata.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <regex>
#include <set>

#include "SourceFixtures.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "packages/DependencyFile.h"
#include "packages/Repository.h"

namespace {

using srcfix::q;
using srcfix::sh;

class SourceRepodataTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!test_support::inPrivateNamespace()) return;
    static TempDir built;
    srcfix::RpmSpec a;
    a.name = "alpha";
    a.files = {"/opt/kwrepo/alpha.txt"};
    a.provides = {"cap-alpha = 2"};
    srcfix::RpmSpec b;
    b.name = "beta";
    b.version = "2.0";
    b.files = {"/opt/kwrepo/beta.txt"};
    b.requires_ = {"cap-alpha >= 1"};
    for (const auto& s : {a, b}) {
      std::string rpm = srcfix::buildRpm(built, s);
      if (!rpm.empty()) rpms.push_back(rpm);
    }
  }
  void SetUp() override {
    REQUIRE_ISOLATED();
    ASSERT_EQ(rpms.size(), 2u);
    static int count = 0;
    repo = dir / ("repo" + std::to_string(++count));
    sh("mkdir -p " + q(repo + "/Packages"));
    for (const auto& r : rpms) sh("cp " + q(r) + " " + q(repo + "/Packages/"));
    ASSERT_EQ(sh("createrepo_c --quiet " + q(repo) + " >/dev/null 2>&1"), 0) << "createrepo_c";
  }
  // The name of the metadata file of a type under repodata/.
  std::string metadataFile(const std::string& type) {
    return srcfix::sh("ls " + q(repo + "/repodata") + " | grep -q " + type) == 0
               ? repo + "/repodata/" +
                     [&] {
                       std::string out;
                       FILE* p = popen(("ls " + q(repo + "/repodata") + " | grep -- -" + type + ".xml").c_str(), "r");
                       char buf[512];
                       if (p && fgets(buf, sizeof buf, p)) out = buf;
                       if (p) pclose(p);
                       while (!out.empty() && out.back() == '\n') out.pop_back();
                       return out;
                     }()
               : "";
  }
  // Unpacks a metadata file in place (repomd.xml then names the .xml file);
  // with `restamp` repomd.xml also gets the checksum of the edited file.
  void editMetadata(const std::string& type, const std::string& sedScript, bool restamp = true) {
    std::string gz = metadataFile(type);
    ASSERT_FALSE(gz.empty());
    std::string plain = gz.substr(0, gz.size() - 3);
    ASSERT_EQ(sh("gunzip -c " + q(gz) + " | sed -e " + q(sedScript) + " > " + q(plain)), 0);
    std::string base = gz.substr(gz.rfind('/') + 1);
    std::string script = "s|" + base + "|" + base.substr(0, base.size() - 3) + "|";
    if (restamp)
      script += ";s|>$(sha256sum " + q(gz) + " | cut -d' ' -f1)</checksum>|>$(sha256sum " + q(plain) +
                " | cut -d' ' -f1)</checksum>|";
    ASSERT_EQ(sh("sed -i -e \"" + script + "\" " + q(repo + "/repodata/repomd.xml")), 0);
  }

  TempDir dir;
  std::string repo;
  static std::vector<std::string> rpms;
};
std::vector<std::string> SourceRepodataTest::rpms;

Package* byName(Repository& r, const char* name) {
  for (Package* p : r.getPackages())
    if (std::string(p->getName()) == name) return p;
  return nullptr;
}

TEST_F(SourceRepodataTest, ReadsPackagesDependenciesAndFilesAndDownloadsCheckedPackages) {
  srcfix::HttpServer server(repo);
  Repository repository;
  SourceRepodata source(&repository, server.url(), "", "", dir / "local");
  source.getFull();
  ASSERT_EQ(repository.getPackages().size(), 2u);
  Package* beta = byName(repository, "beta");
  ASSERT_TRUE(beta);
  EXPECT_EQ(beta->getType(), Package::TYPE_UPDATE);
  EXPECT_EQ(beta->getVersion()->toString(), "2.0-1");
  EXPECT_STREQ(beta->getArch(), "noarch");
  EXPECT_EQ(beta->getFileName(), "Packages/beta-2.0-1.noarch.rpm");
  EXPECT_GT(beta->getSize(), 0);
  std::set<std::string> requires_, files;
  for (const auto& d : beta->getRequires()) {
    std::ostringstream t;
    d->print(t);
    requires_.insert(t.str());
  }
  // The entry's epoch 0 stays in the dependency text.
  EXPECT_TRUE(requires_.count("cap-alpha >= 0:1")) << ::testing::PrintToString(requires_);
  std::map<std::string, int> modes;
  for (const auto& d : beta->getProvides())
    if (auto* f = dynamic_cast<DependencyFile*>(d.get()))
      modes[std::string(f->getDirectory()) + f->getBaseName()] = f->getMode();
  EXPECT_EQ(modes.count("/opt/kwrepo/beta.txt"), 1u) << ::testing::PrintToString(modes);

  source.downloadPackage(beta);
  EXPECT_EQ(beta->getFileName(), dir / "local/Packages/beta-2.0-1.noarch.rpm");
  EXPECT_EQ(TempDir::read(beta->getFileName()), TempDir::read(repo + "/Packages/beta-2.0-1.noarch.rpm"));
}

TEST_F(SourceRepodataTest, TamperedPackageFailsItsChecksum) {
  srcfix::HttpServer server(repo);
  Repository repository;
  SourceRepodata source(&repository, server.url(), "", "", dir / "local");
  source.getBrief();
  std::string file = repo + "/Packages/alpha-1.0-1.noarch.rpm";
  ASSERT_EQ(sh("printf 'X' | dd of=" + q(file) + " bs=1 seek=200 conv=notrunc 2>/dev/null"), 0);
  try {
    source.downloadPackage(byName(repository, "alpha"));
    FAIL() << "no error";
  } catch (const error& e) {
    EXPECT_EQ(e.errorClass, 4);
    EXPECT_NE(e.text().find("MD5 checksum"), std::string::npos) << e.text();
  }
  EXPECT_FALSE(std::ifstream(dir / "local/Packages/alpha-1.0-1.noarch.rpm").good());
}

TEST_F(SourceRepodataTest, MismatchedFilelistsGiveTheSyncError) {
  editMetadata("filelists", "s|pkgid=\"[0-9a-f]*\"|pkgid=\"0000\"|");
  srcfix::HttpServer server(repo);
  Repository repository;
  SourceRepodata source(&repository, server.url(), "", "", dir / "local");
  source.getBrief();
  try {
    source.getFull();
    FAIL() << "no error";
  } catch (const error& e) {
    EXPECT_EQ(e.errorClass, 1);
    EXPECT_NE(e.text().find("contain lists of packages that do not match"), std::string::npos) << e.text();
  }
}

// A metadata document that is not the one the index describes is refused.
TEST_F(SourceRepodataTest, MetadataNotMatchingTheIndexIsRefused) {
  for (const char* type : {"primary", "filelists"}) {
    SetUp();
    editMetadata(type, "s|beta|betb|", false);
    srcfix::HttpServer server(repo);
    Repository repository;
    SourceRepodata source(&repository, server.url(), "", "", dir / "local");
    try {
      source.getFull();
      ADD_FAILURE() << "no error for " << type;
    } catch (const error& e) {
      EXPECT_EQ(e.errorClass, 1);
      EXPECT_NE(e.text().find(std::string("-") + type + ".xml of the package source '" + server.url() +
                              "' does not match its checksum in repomd.xml"),
                std::string::npos)
          << e.text();
    }
  }
}

TEST_F(SourceRepodataTest, EscapingHrefsAreRefused) {
  editMetadata("primary", "s|href=\"Packages/beta|href=\"../../beta|");
  srcfix::HttpServer server(repo);
  Repository repository;
  SourceRepodata source(&repository, server.url(), "", "", dir / "local");
  source.getBrief();
  try {
    source.downloadPackage(byName(repository, "beta"));
    FAIL() << "no error";
  } catch (const error& e) {
    EXPECT_EQ(e.errorClass, 1);
    EXPECT_NE(e.text().find("../../beta"), std::string::npos) << e.text();
    EXPECT_NE(e.text().find(server.url()), std::string::npos) << e.text();
  }
}

// An index that names a document type twice means its later entry: here an
// older primary/filelists pair (the repository with alpha alone) stands
// first, ahead of the current pair.  Either order of the two pairs is read
// by the type's last entry.
TEST_F(SourceRepodataTest, LaterIndexEntryOfATypeReplacesAnEarlierOne) {
  const std::string old = dir / "old-repo";
  ASSERT_EQ(sh("rm -rf " + q(old) + " && mkdir -p " + q(old + "/Packages") + " && cp " + q(repo) +
               "/Packages/alpha-* " + q(old + "/Packages/") + " && createrepo_c --quiet " + q(old) +
               " >/dev/null 2>&1"),
            0);
  struct Case {
    bool staleFirst;
    size_t packages;
  } cases[] = {{true, 2u}, {false, 1u}};
  for (const Case& c : cases) {
    SetUp();
    // The old documents move in under new names; their entries go before
    // (or after) the current ones.
    ASSERT_EQ(sh("cd " + q(repo) + " && python3 - " + q(old) + (c.staleFirst ? " first" : " last") + R"PY( <<'EOF'
import re, shutil, sys
old, where = sys.argv[1], sys.argv[2]
entries = []
for m in re.finditer(r'<data type="(primary|filelists)">.*?</data>', open(old + "/repodata/repomd.xml").read(), re.S):
    href = re.search(r'href="repodata/([^"]+)"', m.group(0)).group(1)
    shutil.copy(old + "/repodata/" + href, "repodata/old-" + href)
    entries.append(m.group(0).replace('href="repodata/', 'href="repodata/old-'))
text = open("repodata/repomd.xml").read()
at = text.index("<data ") if where == "first" else text.index("</repomd>")
open("repodata/repomd.xml", "w").write(text[:at] + "\n".join(entries) + "\n" + text[at:])
EOF
)PY"),
              0);
    srcfix::HttpServer server(repo);
    Repository repository;
    SourceRepodata source(&repository, server.url(), "", "", dir / "local");
    source.getFull();
    EXPECT_EQ(repository.getPackages().size(), c.packages) << (c.staleFirst ? "old entries first" : "old entries last");
    EXPECT_EQ(byName(repository, "beta") != nullptr, c.packages == 2u);
  }
}

TEST_F(SourceRepodataTest, BadDependencyFlagsAndNumbers) {
  struct Case {
    const char* sed;
    const char* text;
  } cases[] = {{"s|flags=\"GE\"|flags=\"NE\"|", "Unknown condition 'NE'"},
               {"s|<size package=\"[0-9]*\"|<size package=\"12x\"|", "Invalid number format in the file"},
               // The element's place in the document, as the stream reads it.
               {"s|<size package=\"[0-9]*\"|\\n  <size package=\"12x\"|", " column 3)."},
               {"s|<time file=\"[0-9]*\"|<time file=\"1x2\"|", "Invalid number format in the file"}};
  for (const Case& c : cases) {
    SetUp();
    editMetadata("primary", c.sed);
    srcfix::HttpServer server(repo);
    Repository repository;
    SourceRepodata source(&repository, server.url(), "", "", dir / "local");
    try {
      source.getBrief();
      ADD_FAILURE() << "no error for " << c.sed;
    } catch (const error& e) {
      EXPECT_EQ(e.errorClass, 1);
      EXPECT_NE(e.text().find(c.text), std::string::npos) << e.text();
    }
  }
}

// A package's dependencies are bounded in number per list and in bytes
// together: beta's requires (one entry of its own) grown to the most
// entries is read (the copies of one entry kept once), one more or long
// names past the bytes are refused with the limit and the place.  Made by doubling a mark on the list's line.
TEST_F(SourceRepodataTest, DependencyListsPastTheirBoundsAreRefused) {
  auto doubled = [](int times) {
    std::string script;
    for (int i = 0; i < times; ++i) script += "s|@|@@|g;";
    return script;
  };
  const std::string entries = "/<rpm:requires>/{s|<rpm:requires>|&@|;" + doubled(16);
  const std::string each = "s|@|<rpm:entry name=\"many\"/>|g}";
  struct Case {
    const char* label;
    std::string sed;
    const char* text;  // of the refusal, "" when the package list is read
  } cases[] = {
      {"at the most entries", entries + "s|@||;" + each, ""},
      {"one entry more", entries + each,
       "the package 'beta' has more than 65536 entries in its list rpm:requires (line "},
      // 9 names of 2 MiB: 18 MiB.
      {"names of too many bytes",
       "/<rpm:requires>/{s|<rpm:requires>|&<rpm:entry name=\"@\"/>|;" + doubled(21) + "s|<rpm:entry[^>]*>|&&&&&&&&&|}",
       "the dependencies of the package 'beta' take more than 16777216 bytes, the most that is accepted for one "
       "package; the limit is passed in its list rpm:requires (line "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    SetUp();
    editMetadata("primary", c.sed);
    srcfix::HttpServer server(repo);
    Repository repository;
    SourceRepodata source(&repository, server.url(), "", "", dir / "local");
    try {
      source.getBrief();
      EXPECT_STREQ(c.text, "");
      Package* beta = byName(repository, "beta");
      ASSERT_TRUE(beta);
      // "many" and its own require: the repeats of one are not kept.
      ASSERT_EQ(beta->getRequires().size(), 2u);
      EXPECT_EQ(beta->getRequire(0)->getName(), "many");
    } catch (const error& e) {
      EXPECT_EQ(e.errorClass, 1);
      EXPECT_NE(e.text().find(c.text), std::string::npos) << e.text().substr(0, 1000);
      EXPECT_NE(*c.text, '\0') << e.text().substr(0, 1000);
    }
  }
}

// A package's entry in the file list may stand in a few places (a package
// listed twice), not without end: each place after another package's looks
// through the package's paths again.  Eight places of each of the two
// packages, alternating, are read, the paths of every place kept once;
// a ninth place of one is refused as lists that do not match.
TEST_F(SourceRepodataTest, APackageEntersTheFileListInAFewPlacesAtMost) {
  for (int places : {8, 9}) {
    SCOPED_TRACE(places);
    SetUp();
    editMetadata("filelists", "");
    const std::string plain = metadataFile("filelists");  // the unpacked one, listed first
    ASSERT_EQ(plain.substr(plain.size() - 4), ".xml");
    const std::string text = TempDir::read(plain);
    const size_t first = text.find("<package "), end = text.rfind("</package>") + std::strlen("</package>");
    const size_t second = text.find("<package ", first + 1);
    ASSERT_NE(second, std::string::npos);
    std::string alpha = text.substr(first, second - first), beta = text.substr(second, end - second);
    std::string body;
    for (int i = 0; i < places; ++i) {
      const std::string more = "<file>/opt/kwrepo/more" + std::to_string(i) + "</file></package>";
      body += std::regex_replace(alpha, std::regex("</package>"), more);
      if (i < 8) body += beta;
    }
    const std::string sum = "$(sha256sum " + q(plain) + " | cut -d' ' -f1)";
    ASSERT_EQ(sh("echo " + sum + " >" + q(plain + ".sum")), 0);
    {
      std::ofstream out(plain, std::ios::trunc);
      out << text.substr(0, first) << body << text.substr(end);
    }
    ASSERT_EQ(sh("sed -i -e \"s|>$(cat " + q(plain + ".sum") + ")</checksum>|>" + sum + "</checksum>|\" " +
                 q(repo + "/repodata/repomd.xml")),
              0);
    srcfix::HttpServer server(repo);
    Repository repository;
    SourceRepodata source(&repository, server.url(), "", "", dir / "local");
    source.getBrief();
    try {
      source.getFull();
      EXPECT_EQ(places, 8);
      size_t files = 0;
      for (const auto& d : byName(repository, "alpha")->getProvides()) files += d->isLogical() ? 0 : 1;
      EXPECT_EQ(files, 1u + 8u);
    } catch (const error& e) {
      EXPECT_EQ(places, 9);
      EXPECT_NE(e.text().find("contain lists of packages that do not match"), std::string::npos) << e.text();
    }
  }
}

}  // namespace

KW_ISOLATED_TEST_MAIN(test_support::Isolation::full());
