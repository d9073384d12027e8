// The mirror over a served catalogue (tests/catalogue/mirror_tree.py): what
// it fetches, as the server's access log shows it, and that the mirrored
// tree serves the real tools (apt in a private directory, dnf in a throwaway
// root, the repository metadata source).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../foundation/DownloadServers.h"
#include "catalogue/Mirror.h"
#include "foundation/CurlDownloader.h"
#include "foundation/LogCapture.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "packages/Repository.h"
#include "packages/SourceRepodata.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

// Stands in for the downloader's one-second wait between attempts, so that tests with failing
// fetches do not sleep.
void noWait() {}

// Returns the command's exit code, or -1 when the shell did not exit normally, for example when it
// was killed by a signal.
int sh(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Each test gets a fresh HTTP server whose docroot mirror_tree.py fills, and a target directory
// inside a temporary outer directory.
class MirrorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Together with the retry count set on the next line, this keeps the failure tests fast.
    CurlDownloader::waitOneSecond = noWait;
    Downloader::setRetryCount(1);
    docroot = http.dir / "docroot";
    const std::string script = std::string(KW_SOURCE_DIR) + "/tests/catalogue/mirror_tree.py";
    // The generated tree is required by every test, so a failing script stops the test here.
    ASSERT_EQ(sh("/usr/bin/python3 " + script + " " + docroot), 0);
    // The target is a subdirectory of outer, so nothingOutsideTheTarget can detect any file
    // written beside it.
    target = outer / "target";
    fs::create_directories(target);
  }

  // Reads the served catalogue into the target and mirrors the requests.
  void mirror(const Mirror::requests_t& requests) {
    // The one fetcher reads from the served URL and writes under target, and the build manager and
    // the mirror share it. Catalogue descriptions and mirrored files therefore land in the same
    // tree.
    FileFetcher fetcher(http.url + "files/", target);
    fetcher.renderer->quiet = true;
    BuildManager bm(fetcher, "");
    Mirror m(fetcher, requests);
    // The mirror is handed to the build manager before mirrorAll fetches anything.
    bm.accept(m);
    m.mirrorAll();
  }
  // Returns the error that mirror threw. If nothing was thrown, it returns a marker error with
  // class -1 and the text "no error", so that the caller's class and text checks fail visibly.
  error mirrorFailure(const Mirror::requests_t& requests) {
    try {
      mirror(requests);
    } catch (const error& e) {
      return e;
    }
    return error(-1, 0, 0, 0) << "no error";
  }
  // Each access-log line begins with the requested path, up to the first tab, and that path must
  // equal "/files/" + path exactly.
  bool asked(const std::string& path) {
    for (const std::string& line : http.requests())
      if (line.substr(0, line.find('\t')) == "/files/" + path) return true;
    return false;
  }
  // Matches a request path that starts with "/files/" + prefix and contains part; an empty part
  // matches any request under the prefix.
  bool askedUnder(const std::string& prefix, const std::string& part) {
    for (const std::string& line : http.requests()) {
      const std::string p = line.substr(0, line.find('\t'));
      if (p.rfind("/files/" + prefix, 0) == 0 && p.find(part) != std::string::npos) return true;
    }
    return false;
  }
  bool mirrored(const std::string& path) { return fs::is_regular_file(target + "/" + path); }
  // Every file below the outer directory lies in the target.
  void nothingOutsideTheTarget() {
    // Walks everything under outer and requires each path to start with the target string.
    for (const auto& entry : fs::recursive_directory_iterator(outer.path())) {
      const std::string p = entry.path().string();
      EXPECT_EQ(p.rfind(target, 0), 0u) << p;
    }
  }

  // http is declared first, so it exists before SetUp reads http.dir and before the temporary
  // directories are created.
  testservers::Http http;
  std::string docroot;
  TempDir outer;
  std::string target;
};

TEST_F(MirrorTest, DebianAndCentos8BuildsServeTheRealTools) {
  // Two builds of the same release are mirrored in one run.
  mirror({{"demo-1.0", "deb12.inf3"}, {"demo-1.0", "el8.inf3"}});

  for (const char* path : {"products.inf3", "korvu/product.inf3", "korvu/ext.inf3", "korvu/deb12.inf3",
                           "korvu/dist/korvu-demo-base_1.0-1_all.deb", "korvu/dists/stable/Release",
                           "korvu/dists/stable/InRelease", "korvu/dists/stable/Release.gpg",
                           "korvu/dists/stable/main/binary-amd64/Packages.gz", "korvu/el8.inf3",
                           "korvu/rpm/korvu-demo-base-1.0-1.noarch.rpm", "korvu/rpm/repodata/repomd.xml",
                           "korvu/patches/patches.xml", "korvu/patches/files/fix.sh", "korvu/patches/files/fix2.sh",
                           "korvu/ext-deb12.inf3", "korvu/extdist/korvu-demo-ext_1.0-1_all.deb",
                           "debian/ext/Packages.gz"})
    EXPECT_TRUE(mirrored(path)) << path;
  // Every document the index names, under the name it gives.
  for (const auto& entry : fs::directory_iterator(docroot + "/korvu/rpm/repodata"))
    EXPECT_TRUE(mirrored("korvu/rpm/repodata/" + entry.path().filename().string())) << entry.path();
  // A package of size 0 is not fetched; a build that was not asked for stays behind.
  EXPECT_FALSE(asked("korvu/dist/korvu-demo-docs_1.0-1_all.deb"));
  // inc.inf3 belongs to no request here, so it is never fetched.
  EXPECT_FALSE(asked("korvu/inc.inf3"));
  // This check runs before the apt, root and local directories are made inside outer, because
  // those would otherwise fail it.
  nothingOutsideTheTarget();

  // APT accepts the mirrored tree as a signed file:// source.
  const std::string apt = outer / "apt";
  // A private apt directory tree, so that apt-get needs no system state and no root.
  ASSERT_EQ(sh("mkdir -p " + apt + "/lists/partial " + apt + "/cache/archives/partial " + apt + "/etc/preferences.d " +
               apt + "/etc/apt.conf.d"),
            0);
  test_support::writeFile(apt + "/sources.list", "deb [signed-by=" + http.dir / "key.gpg" + "] file://" + target +
                                                     "/korvu stable main\n");
  test_support::writeFile(apt + "/status", "");
  // These options send apt's source list, configuration parts, preferences, lists, status and
  // cache to the private tree, and Debug::NoLocking lets it run without the system locks.
  const std::string aptOptions = " -o Dir::Etc::sourcelist=" + apt + "/sources.list -o Dir::Etc::sourceparts=- -o Dir::Etc::parts=" +
                                 apt + "/etc/apt.conf.d -o Dir::Etc::preferencesparts=" + apt +
                                 "/etc/preferences.d -o Dir::State::lists=" + apt + "/lists -o Dir::State::status=" +
                                 apt + "/status -o Dir::Cache=" + apt + "/cache -o APT::Architecture=amd64" +
                                 " -o Debug::NoLocking=1";
  auto update = test_support::runTool("apt-get -q" + aptOptions + " update");
  EXPECT_EQ(update.status, 0) << update.out;
  // The absence of NO_PUBKEY shows that the mirrored signature files verified against key.gpg.
  EXPECT_EQ(update.out.find("NO_PUBKEY"), std::string::npos) << update.out;
  // apt-get download writes the package into the current directory, which is apt, where dpkg picks
  // it up below.
  auto download = test_support::runTool("cd " + apt + " && apt-get -q -y" + aptOptions + " download korvu-demo-base");
  EXPECT_EQ(download.status, 0) << download.out;
  // Installed into a throwaway root by dpkg.
  const std::string root = outer / "root";
  // dpkg needs its info and updates directories and an existing status file under the alternative
  // root.
  ASSERT_EQ(sh("mkdir -p " + root + "/var/lib/dpkg/info " + root + "/var/lib/dpkg/updates && touch " + root +
               "/var/lib/dpkg/status"),
            0);
  // The force options allow installing into the root as a normal user, with maintainer scripts run
  // outside a chroot.
  auto install = test_support::runTool("dpkg --root=" + root + " --force-not-root --force-script-chrootless -i " + apt +
                                       "/korvu-demo-base_1.0-1_all.deb");
  EXPECT_EQ(install.status, 0) << install.out;
  // The README appearing under the root proves that the package mirrored from the catalogue
  // unpacked.
  EXPECT_TRUE(fs::is_regular_file(root + "/usr/share/korvu-demo-base/README"));

  // The repository metadata source reads the mirrored rpm metadata.
  Repository repository;
  // The last argument is a directory inside outer, so this reader's files also stay inside the
  // temporary tree.
  SourceRepodata source(&repository, target + "/korvu/rpm/", "", "", outer / "local");
  source.getFull();
  // The mirrored rpm metadata lists exactly one package.
  ASSERT_EQ(repository.getPackages().size(), 1u);
  EXPECT_STREQ(repository.getPackages()[0]->getName(), "korvu-demo-base");

  // So does dnf, in a throwaway root.
  if (test_support::runTool("command -v dnf").status == 0) {
    const std::string dnfRoot = outer / "dnfroot";
    fs::create_directories(dnfRoot);
    // reposdir points at a directory that does not exist, so no system repositories load.
    // --repofrompath and --repo=m then restrict the query to the mirrored rpm directory.
    auto query = test_support::runTool("dnf -q --installroot=" + dnfRoot + " --releasever=8 --setopt=reposdir=" +
                                       dnfRoot + "/none --setopt=cachedir=" + dnfRoot + "/cache --repofrompath=m,file://" +
                                       target + "/korvu/rpm --repo=m repoquery --qf '%{name}-%{version}'");
    EXPECT_EQ(query.status, 0) << query.out;
    EXPECT_NE(query.out.find("korvu-demo-base-1.0"), std::string::npos) << query.out;
  }
}

TEST_F(MirrorTest, AnIncludeFetchesNoIndexOfItsOwn) {
  // inc.inf3 includes sub/part.inf3, whose package and repodata are served from under
  // korvu/sub/parts.
  mirror({{"demo-1.0", "inc.inf3"}});
  EXPECT_TRUE(mirrored("korvu/inc.inf3"));
  EXPECT_TRUE(mirrored("korvu/sub/part.inf3"));
  EXPECT_TRUE(mirrored("korvu/sub/parts/korvu-demo-part-1.0-1.noarch.rpm"));
  // The including description asks for no repository index; the included one does.
  EXPECT_FALSE(askedUnder("korvu/none/", ""));
  EXPECT_FALSE(askedUnder("korvu/repodata", ""));
  EXPECT_TRUE(asked("korvu/sub/parts/repodata/repomd.xml"));
  EXPECT_FALSE(askedUnder("korvu/dists", ""));
}

TEST_F(MirrorTest, RequestErrors) {
  // Each case lists requests, the message key whose text the error must carry, and a fragment the
  // log must contain.
  struct Case {
    const char* what;
    Mirror::requests_t requests;
    bool withoutAddons;
    const char* key;
    std::string logged;
  } cases[] = {
      {"the same request twice", {{"demo-1.0", "deb12.inf3"}, {"demo-1.0", "deb12.inf3"}}, false, "err_build_notfound",
       "Unable to find build deb12.inf3 in release demo-1.0"},
      {"no such build", {{"demo-1.0", "nothing.inf3"}}, false, "err_build_notfound", "Unable to find build nothing"},
      {"unknown release", {{"demo-9", "deb12.inf3"}, {"demo-0", "x"}}, false, "err_rel_notfound",
       "Unable to find release with ID(s)  'demo-0' 'demo-9'"},
      {"unknown release, no add-ons", {{"demo-9", "deb12.inf3"}}, true, "err_rel_notfound",
       "Unable to find release with ID(s)  'demo-9'"},
  };
  for (const Case& t : cases) {
    // The rewrite leaves only the korvu product, and it persists in the docroot. It is safe only
    // because this case comes last in the array.
    if (t.withoutAddons)
      test_support::writeFile(docroot + "/products.inf3",
                              "<vendors><vendor><products><product id='korvu' name='Korvu' "
                              "reference='korvu/product.inf3'/></products></vendor></vendors>");
    LogCapture log;
    const error e = mirrorFailure(t.requests);
    // Request errors carry class 2, and their text is the message for the key followed by a
    // newline.
    EXPECT_EQ(e.errorClass, 2) << t.what << ": " << e.text();
    EXPECT_EQ(e.text(), Messages::getMessage(t.key) + "\n") << t.what;
    EXPECT_NE(log.text().find(t.logged), std::string::npos) << t.what << "\n" << log.text();
    // These failures arise before any package is fetched, so no package file is present in the
    // target.
    EXPECT_FALSE(mirrored("korvu/dist/korvu-demo-base_1.0-1_all.deb")) << t.what;  // nothing mirrored yet
  }
}

TEST_F(MirrorTest, CorruptedPackageFailsItsChecksum) {
  // Overwrites one byte at offset 100 without truncating, so the package keeps its size but no
  // longer matches its recorded checksum.
  ASSERT_EQ(sh("printf 'X' | dd of=" + docroot + "/korvu/dist/korvu-demo-base_1.0-1_all.deb bs=1 seek=100 "
               "conv=notrunc 2>/dev/null"),
            0);
  const error e = mirrorFailure({{"demo-1.0", "deb12.inf3"}});
  // A checksum failure has class 4, its text names MD5, and the corrupted file is not kept in the
  // target.
  EXPECT_EQ(e.errorClass, 4) << e.text();
  EXPECT_NE(e.text().find("MD5"), std::string::npos) << e.text();
  EXPECT_FALSE(mirrored("korvu/dist/korvu-demo-base_1.0-1_all.deb"));
}

TEST_F(MirrorTest, MetadataNotMatchingTheIndexIsNotKept) {
  std::string primary;
  for (const auto& entry : fs::directory_iterator(docroot + "/korvu/rpm/repodata"))
    if (entry.path().string().find("-primary.xml.gz") != std::string::npos) primary = entry.path().filename();
  ASSERT_FALSE(primary.empty());
  // The replacement is still valid gzip, but its content no longer matches what the index records.
  ASSERT_EQ(sh("echo tampered | gzip > " + docroot + "/korvu/rpm/repodata/" + primary), 0);
  LogCapture log;
  mirror({{"demo-1.0", "el8.inf3"}});
  // The mismatch only produces a warning, and the mirror still completes. repomd.xml is kept, the
  // mismatching primary file is dropped, and the rpm is still mirrored.
  EXPECT_NE(log.text().find("Warning: repomd not mirrored: "), std::string::npos) << log.text();
  EXPECT_NE(log.text().find(primary + " of the package source"), std::string::npos) << log.text();
  EXPECT_TRUE(mirrored("korvu/rpm/repodata/repomd.xml"));
  EXPECT_FALSE(mirrored("korvu/rpm/repodata/" + primary));
  EXPECT_TRUE(mirrored("korvu/rpm/korvu-demo-base-1.0-1.noarch.rpm"));  // the build itself is mirrored
}

TEST_F(MirrorTest, NamesWithDotDotStayInsideTheTarget) {
  const std::string description = docroot + "/korvu/deb12.inf3";
  std::string text = test_support::readFile(description);
  const std::string from = "file=\"korvu-demo-base_1.0-1_all.deb\"";
  ASSERT_NE(text.find(from), std::string::npos);
  // Gives a package a relative name that climbs out of the tree. The patches file below adds both
  // a climbing name and an absolute one.
  text.replace(text.find(from), from.size(), "file=\"../../../../../escape/korvu-demo-base_1.0-1_all.deb\"");
  test_support::writeFile(description, text);
  test_support::writeFile(docroot + "/korvu/patches/patches.xml",
                          "<patches><product><patch><package><file name='../../../x.sh'/><file name='/etc/y.sh'/>"
                          "</package></patch></product></patches>");
  // The run may fail on these names, so any error is caught and only the file locations are
  // checked afterwards.
  try {
    mirror({{"demo-1.0", "deb12.inf3"}, {"demo-1.0", "el8.inf3"}});
  } catch (const error&) {
    // The server may not have such names; what matters is where files land.
  }
  nothingOutsideTheTarget();
}

// The served sample catalogue: demo-1.0's Debian and CentOS 8 builds with the
// add-on that suits them, through kw-catalogue, then read by apt and dnf.
TEST(KwCatalogueMirror, SampleCatalogue) {
  const std::string sample = std::string(KW_BIN_DIR) + "/../samples/catalogue";
  // The sample catalogue may not have been built, in which case the test is skipped rather than
  // failed.
  if (!fs::exists(sample + "/products.inf3")) GTEST_SKIP() << "no sample catalogue";
  testservers::Http http;
  ASSERT_EQ(sh("cp -r " + sample + "/. " + (http.dir / "docroot")), 0);
  TempDir target;
  const std::string tool = std::string(KW_BIN_DIR) + "/kw-catalogue";
  // Each --mirror takes a release:build pair. Standard error is discarded so that run.out holds
  // only standard output.
  auto run = test_support::runTool("{ " + tool + " --source " + http.url + "files/ --target " + target.path() +
                                   " --mirror demo-1.0:deb12.inf3 --mirror demo-1.0:demo-1.0-c8.inf3 2>/dev/null; }");
  ASSERT_EQ(run.status, 0) << run.out;
  // The sample lays out its trees differently from mirror_tree.py, with demo-1.0/debian, a
  // separate addon/debian pool, and rpm/demo-1.0.
  for (const char* path : {"demo-1.0/debian/dists/bookworm/InRelease", "demo-1.0/debian/pool/korvu-demo-base_1.0.0_all.deb",
                           "addon/debian/pool/korvu-demo-addon_1.0.0_all.deb", "rpm/demo-1.0/repodata/repomd.xml",
                           "rpm/demo-1.0/korvu-demo-base-1.0.0-1.noarch.rpm"})
    EXPECT_TRUE(fs::is_regular_file(target / path)) << path;
  // Failed fetches (the description's own "repodata", absent on the server) leave nothing behind.
  for (const auto& entry : fs::recursive_directory_iterator(target.path()))
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();

  TempDir apt;
  // Fewer apt options are set here than in the fixture test; the source uses the sample's key.asc
  // and the bookworm suite.
  ASSERT_EQ(sh("mkdir -p " + apt / "lists/partial " + apt / "cache/archives/partial"), 0);
  test_support::writeFile(apt / "sources.list", "deb [signed-by=" + sample + "/key.asc] file://" + target.path() +
                                                    "/demo-1.0/debian bookworm main\n");
  test_support::writeFile(apt / "status", "");
  const std::string options = " -o Dir::Etc::sourcelist=" + apt / "sources.list" + " -o Dir::Etc::sourceparts=-" +
                              " -o Dir::State::lists=" + apt / "lists" + " -o Dir::State::status=" + apt / "status" +
                              " -o Dir::Cache=" + apt / "cache" + " -o Debug::NoLocking=1";
  auto update = test_support::runTool("apt-get -q" + options + " update");
  EXPECT_EQ(update.status, 0) << update.out;
  auto policy = test_support::runTool("apt-cache" + options + " policy korvu-demo-base");
  // A candidate of 1.0.0 shows that apt read the mirrored package index.
  EXPECT_NE(policy.out.find("Candidate: 1.0.0"), std::string::npos) << policy.out;

  if (test_support::runTool("command -v dnf").status == 0) {
    TempDir dnfRoot;
    auto query = test_support::runTool("dnf -q --installroot=" + dnfRoot.path() + " --releasever=8 --setopt=reposdir=" +
                                       dnfRoot / "none" + " --setopt=cachedir=" + dnfRoot / "cache" +
                                       " --repofrompath=m,file://" + target.path() + "/rpm/demo-1.0 --repo=m repoquery "
                                       "--qf '%{name}-%{version}'");
    EXPECT_EQ(query.status, 0) << query.out;
    EXPECT_NE(query.out.find("korvu-demo-base-1.0.0"), std::string::npos) << query.out;
  }
}

TEST(KwCatalogueMirror, MirrorsIntoTheTarget) {
  testservers::Http http;
  const std::string docroot = http.dir / "docroot";
  ASSERT_EQ(sh("/usr/bin/python3 " + std::string(KW_SOURCE_DIR) + "/tests/catalogue/mirror_tree.py " + docroot), 0);
  TempDir target;
  const std::string tool = std::string(KW_BIN_DIR) + "/kw-catalogue";
  auto run = test_support::runTool("{ " + tool + " --source " + http.url + "files/ --target " + target.path() +
                                   " --mirror demo-1.0:el8.inf3 2>/dev/null; }");
  EXPECT_EQ(run.status, 0) << run.out;
  // On success the tool prints one "mirrored" line per request, quoting the release:build pair.
  EXPECT_EQ(run.out, "mirrored demo-1.0:el8.inf3\n");
  EXPECT_TRUE(fs::is_regular_file(target / "korvu/rpm/korvu-demo-base-1.0-1.noarch.rpm"));

  // A local directory as source, rather than an HTTP address, is refused as a "user:" error with
  // exit 1 and the err_mirr_src message.
  run = test_support::runTool(tool + " --source " + docroot + "/ --target " + target.path() + " --mirror demo-1.0:el8.inf3");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out.rfind("user: " + Messages::getMessage("err_mirr_src"), 0), 0u) << run.out;
  run = test_support::runTool(tool + " --source " + http.url + "files/ --mirror demo-1.0:el8.inf3");
  EXPECT_EQ(run.status, 2) << run.out;  // a mirror needs its target
}

}  // namespace
