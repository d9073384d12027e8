// The yum configurator in the throwaway root: the repository file it writes
// (golden texts, the gpgcheck matrix, real dnf reading it), write failures,
// the helper script on disk, the check's table of helper exits, restoring,
// and the versions yum offers.  Each scenario is this executable run again
// inside the root (KW_YUM_CHILD), printing what it found.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/Build.h"
#include "catalogue/BuildInfFile.h"
#include "driver/Options.h"
#include "foundation/FileFetcher.h"
#include "foundation/Log.h"
#include "foundation/Opsys.h"
#include "foundation/MessageFormat.h"
#include "foundation/error.h"
#include "foundation/fileops.h"
#include "messages/Messages.h"
#include "packages/Package.h"
#include "packages/Repository.h"
#include "packages/SourceManager.h"
#include "packages/SourceSysRPM.h"
#include "packages/Version.h"
#include "support/TestSupport.h"
#include "sysconf/YumConfigurator.h"
#include "sysconf/YumHelperScript.h"
#include "sysconf/YumRoot.h"

namespace {

using test_support::childValue;
using test_support::escapeLineFeeds;
using test_support::printChildValue;
using yum_root::childOutput;
using yum_root::env;

std::shared_ptr<Build> makeBuild(const std::string& release, const std::string& config, bool thirdparty,
                                 bool gpgcheck, const std::string& key) {
  auto build = std::make_shared<Build>(nullptr, "Linux", "CentOS", "7", "x86_64", "", "", config, "");
  build->description = std::make_shared<BuildInfFile>(config);
  build->description->release_id = release;
  build->description->build_dir = "dist";
  build->description->updates_dir = "upd";
  if (thirdparty) build->description->thirdparty_dir = "3rd";
  build->gpgcheck = gpgcheck;
  build->gpgPublicKey = key;
  return build;
}

// The run's objects for a configurator.
struct Run {
  Run() { yum_root::redHatSystem(); }
  Repository repository;
  SourceManager sources{&repository};
  FileFetcher network{"http://mirror.example.com/cat/products.inf3", "/tmp/target"};
  FileFetcher local{"/srv/cat/products.inf3", "/tmp/target"};
  std::vector<std::shared_ptr<Build>> builds;
  void add(FileFetcher& fetcher, std::shared_ptr<Build> build) {
    builds.push_back(build);
    sources.addBuildSources(fetcher, build);
  }
};

std::string ids(const YumConfigurator& yum) {
  std::string s;
  for (const std::string& id : yum.getRepoIds()) s += id + " ";
  return s;
}

std::string logText() { return test_support::readFile("/tmp/kw-yum.log"); }

size_t count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// KW_ROW: a (key and flag on the first build, flag alone on the last), b (the
// same with skip-gpg-check), c (no key anywhere), d (the key with its flag cleared).
KW_YUM_CHILD(Files) {
  const std::string row = env("KW_ROW");
  const std::string key = test_support::readFile(env("KW_KEY"));
  Options::get().skipGpgCheck = row == "b";
  Run run;
  run.add(run.network, makeBuild("KORVU_1", "builds/b.inf3", true, row != "d", row == "c" ? "" : key));
  run.add(run.local, makeBuild("KORVU_1", "builds/b.inf3", false, false, ""));  // ids already written
  run.add(run.local, makeBuild("KORVU_2", "b3/c.inf3", false, true, ""));
  const size_t before = logText().size();
  YumConfigurator yum("/srv/cat/", &run.sources, &run.repository);
  try {
    yum.configureSystem();
  } catch (const error& e) {
    printChildValue("error", e.text());
  }
  printChildValue("file", test_support::readFile(YumConfigurator::repositoryFile));
  printChildValue("ids", ids(yum));
  const std::string log = logText().substr(before);
  printChildValue("warnings", std::to_string(count(log, "Warning: gpg public key was not found in any of product "
                                                        "sources so gpgcheck will be disabled for all product "
                                                        "repositories")));
  printChildValue("assumed", std::to_string(count(log, "DEBUG: gpg public key for source KORVU_2 is empty but "
                                                       "gpgcheck is enabled: assume the key is installed in master "
                                                       "product")));
  struct stat st{};
  printChildValue("script", test_support::readFile(yumHelperScriptPath) == yumHelperScriptText() ? "same" : "differs");
  printChildValue("mode", ::stat(yumHelperScriptPath, &st) == 0 ? std::to_string(st.st_mode & 07777) : "none");
}

// Only update sources: the heading alone.  Then a dropped build's section goes
// with a reconfiguration, and restoring removes the file (twice is no fault).
KW_YUM_CHILD(Reconfigure) {
  Run run;
  auto only = std::make_shared<Build>(nullptr, "Linux", "CentOS", "7", "x86_64", "", "", "u/u.inf3", "");
  only->description = std::make_shared<BuildInfFile>("u/u.inf3");
  only->description->release_id = "UPD";
  only->description->build_dir = "dist";
  only->description->updates_dir = "upd";
  run.add(run.local, only);
  run.sources.dropBuildSources(only);
  // The dist source went with the build above; an updates source alone stays out of the file.
  YumConfigurator yum("/srv/cat/", &run.sources, &run.repository);
  yum.configureSystem();
  printChildValue("empty", test_support::readFile(YumConfigurator::repositoryFile));
  auto one = makeBuild("KORVU_1", "builds/b.inf3", false, false, "");
  auto two = makeBuild("KORVU_2", "b3/c.inf3", false, false, "");
  run.add(run.local, one);
  run.add(run.local, two);
  yum.doReconfigureSystem();
  printChildValue("two", ids(yum));
  run.sources.dropBuildSources(two);
  yum.doReconfigureSystem();
  printChildValue("one", ids(yum));
  printChildValue("onefile", test_support::readFile(YumConfigurator::repositoryFile));
  yum.restoreSystem();
  yum.restoreSystem();
  printChildValue("restored", fileops::exists(YumConfigurator::repositoryFile) ? "file stays" : "gone");
}

// The repository file cannot be written, or the helper script cannot be
// written after it: a system error, and no repository file is left.
KW_YUM_CHILD(WriteFailure) {
  Run run;
  run.add(run.local, makeBuild("KORVU_1", "builds/b.inf3", false, false, ""));
  YumConfigurator yum("/srv/cat/", &run.sources, &run.repository);
  try {
    yum.configureSystem();
    printChildValue("error", "none");
  } catch (const error& e) {
    printChildValue("error", std::to_string(e.errorClass) + " " + e.text());
  }
  printChildValue("file", fileops::exists(YumConfigurator::repositoryFile) ? "left" : "none");
  printChildValue("configured", yum.isConfigured() ? "1" : "0");
}

// KW_HELPER_BODY replaces the helper after the configuration ("real" keeps it).
KW_YUM_CHILD(Check) {
  Run run;
  YumConfigurator yum("/srv/cat/", &run.sources, &run.repository);
  yum.configureSystem();
  const std::string body = env("KW_HELPER_BODY");
  if (body != "real") {
    test_support::writeFile(yumHelperScriptPath, "#!/bin/sh\n" + body + "\n");
    ::chmod(yumHelperScriptPath, 0700);
  }
  const size_t before = logText().size();
  const std::string message = yum.checkConfiguration();
  printChildValue("message", message);
  printChildValue("again", yum.checkConfiguration() == message ? "same" : "differs");
  printChildValue("log", logText().substr(before));
}

// The product repository is the fixture repository (file:///mnt/builds/dist/).
KW_YUM_CHILD(Versions) {
  Run run;
  FileFetcher mnt("/mnt/products.inf3", "/tmp/target");
  run.add(mnt, makeBuild("KORVU_1", "builds/b.inf3", false, false, ""));
  YumConfigurator yum("/mnt/", &run.sources, &run.repository);
  yum.configureSystem();
  const size_t before = logText().size();
  std::vector<std::string> names;
  for (const char* n : {"kwy-epoch", "kwy-app", "kwy-ghost"}) names.push_back(n);
  if (env("KW_FAIL") == "1") {
    // Names and ids that would run something if a shell read them as code.
    names = {"kwy-ghost", "kwy-phantom", "$(touch /tmp/pwned-name)", "a'b`touch /tmp/pwned-tick`"};
    run.add(mnt, makeBuild("R$(touch /tmp/pwned-id)'", "x/x.inf3", false, false, ""));
    yum.doReconfigureSystem();
  }
  yum.prepareAvailablePackagesList(names);
  auto version = [&](const std::string& name) {
    const Package* p = yum.getAvailablePackage(name);
    return p ? p->getVersion()->toString() + (p->getType() == Package::TYPE_UPDATE ? "" : " (type?)") : "null";
  };
  std::string answers;
  for (const std::string& n : names) answers += n + "=" + version(n) + " ";
  // Not in the batch: asked singly, over the system's own repositories (and
  // what is installed); a name found nowhere is asked again each time.
  answers += "kwy-lib=" + version("kwy-lib") + " kwy-plain=" + version("kwy-plain") + " kwy-plain=" +
             version("kwy-plain");
  answers += " single=" + version("$(touch /tmp/pwned-single)");
  // A record handed out stays valid when a later query answers for its name again.
  if (env("KW_FAIL") != "1") {
    const Package* first = yum.getAvailablePackage("kwy-epoch");
    yum.prepareAvailablePackagesList({"kwy-epoch"});
    answers += std::string(" kept=") + (first ? first->getVersion()->toString() : "null");
  }
  printChildValue("answers", answers);
  printChildValue("pwned", fileops::exists("/tmp/pwned-name") || fileops::exists("/tmp/pwned-tick") ||
                                   fileops::exists("/tmp/pwned-id") || fileops::exists("/tmp/pwned-single")
                               ? "yes"
                               : "no");
  const std::string log = logText().substr(before);
  printChildValue("single", std::to_string(count(log, "Most probably new version of package 'kwy-plain' is not "
                                                     "available from enabled repos: ")));
  printChildValue("failed", std::to_string(count(log, "prepareAvailablePackagesList failed: ")));
  printChildValue("helperrun", std::to_string(count(log, "prepareAvailablePackagesList: '")));
}

// Names past the limit of one shell argument go in a second query; the
// yum here records each call's argument count and fails.
KW_YUM_CHILD(Batches) {
  Run run;
  YumConfigurator yum("/srv/cat/", &run.sources, &run.repository);
  yum.configureSystem();
  std::vector<std::string> names;
  for (int i = 0; i < 12000; ++i) names.push_back("package-name-" + std::to_string(i));
  yum.prepareAvailablePackagesList(names);
  printChildValue("calls", test_support::readFile("/tmp/yum-calls"));
  printChildValue("null", yum.getAvailablePackage("package-name-11999") ? "no" : "yes");
}

// Child runs inside a root; "before" prepares the root first.
std::string child(const std::string& name, const std::string& vars, const std::string& before = "true") {
  return "(" + before + ") && " +
         yum_root::childLine("yum_configurator_test", name, vars, name + vars.substr(0, vars.find(' ')));
}

std::string golden(const std::string& name) {
  return escapeLineFeeds(test_support::readFile(std::string(KW_SOURCE_DIR) + "/tests/data/sysconf/yum/" + name));
}

using yum_root::YumRootTest;

TEST_F(YumRootTest, RepositoryFileAndGpgMatrix) {
  test_support::TempDir dir;
  const std::string key = std::string(KW_BIN_DIR) + "/../samples/catalogue/key.asc";
  std::string s;
  for (const char* row : {"b", "c", "d", "a"}) {
    s += "rpm -e --allmatches $(rpm -qa 'gpg-pubkey*') >/dev/null 2>&1\n";
    s += child("Files", std::string("KW_ROW=") + row + " KW_KEY=" + key);
    s += std::string("rpm -qa 'gpg-pubkey*' | wc -l > /mnt/out/keys-") + row + "\n";
  }
  // Real dnf reads the file that row a left.
  s += "dnf -q --setopt=reposdir=/etc/yum.repos.d repolist --disabled > /mnt/out/repolist 2>&1\n";
  const auto run = yum_root::run(s, dir.path());
  ASSERT_EQ(run.status, 0) << run.out;

  const std::string a = childOutput(dir, "FilesKW_ROW=a");
  EXPECT_EQ(childValue(a, "error"), "<missing>") << a;
  EXPECT_EQ(childValue(a, "file"), golden("network-local-duplicate.repo")) << a;
  EXPECT_EQ(childValue(a, "ids"), "KORVU_1-dist KORVU_1-thirdparty KORVU_2-dist ");
  EXPECT_EQ(childValue(a, "warnings"), "0");
  EXPECT_EQ(childValue(a, "assumed"), "1");
  EXPECT_EQ(childValue(a, "script"), "same");
  EXPECT_EQ(childValue(a, "mode"), std::to_string(0700));
  EXPECT_NE(test_support::readFile(dir.file("keys-a")), "0\n") << "the key was imported";

  struct Row {
    const char* row;
    const char* gpgchecks;  // of the three sections, in file order
    const char* warnings;
    const char* keys;
  } rows[] = {{"a", "101", "0", ""}, {"b", "000", "0", "0\n"}, {"c", "000", "1", "0\n"}, {"d", "001", "0", ""}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.row);
    const std::string o = childOutput(dir, std::string("FilesKW_ROW=") + r.row);
    const std::string file = childValue(o, "file");
    std::string checks;
    for (size_t at = file.find("gpgcheck="); at != std::string::npos; at = file.find("gpgcheck=", at + 1))
      checks += file[at + 9];
    // A section checks with its flag set, a key imported in the run and no
    // skip-gpg-check; the third-party source never has the flag.
    EXPECT_EQ(checks, r.gpgchecks) << o;
    EXPECT_EQ(childValue(o, "warnings"), r.warnings);
    if (*r.keys) {
      EXPECT_EQ(test_support::readFile(dir.file(std::string("keys-") + r.row)), r.keys);
    }
  }
  const std::string repolist = test_support::readFile(dir.file("repolist"));
  for (const char* id : {"KORVU_1-dist", "KORVU_1-thirdparty", "KORVU_2-dist"})
    EXPECT_NE(repolist.find(id), std::string::npos) << repolist;
}

TEST_F(YumRootTest, ReconfigureRestoreAndWriteFailures) {
  test_support::TempDir dir;
  const auto run = yum_root::run(
      child("Reconfigure", "") +
          child("WriteFailure", "KW_CASE=repofile",
                "rm -f /etc/yum.repos.d/*.repo && mount -t tmpfs -o ro none /etc/yum.repos.d") +
          child("WriteFailure", "KW_CASE=helper",
                "umount /etc/yum.repos.d && rm -rf /usr/local/zoq/bin && mkdir -p /usr/local/zoq && "
                "touch /usr/local/zoq/bin"),
      dir.path());
  ASSERT_EQ(run.status, 0) << run.out;

  const std::string r = childOutput(dir, "Reconfigure");
  EXPECT_EQ(childValue(r, "empty"), golden("heading-only.repo")) << r;
  EXPECT_EQ(childValue(r, "two"), "KORVU_1-dist KORVU_2-dist ");
  EXPECT_EQ(childValue(r, "one"), "KORVU_1-dist ");
  EXPECT_EQ(childValue(r, "onefile").find("KORVU_2"), std::string::npos) << r;
  EXPECT_EQ(childValue(r, "restored"), "gone");

  const std::string message =
      "4 " + escapeLineFeeds((formatMessage("err_file_create") % YumConfigurator::repositoryFile).str());
  for (const char* name : {"WriteFailureKW_CASE=repofile", "WriteFailureKW_CASE=helper"}) {
    SCOPED_TRACE(name);
    const std::string w = childOutput(dir, name);
    EXPECT_EQ(childValue(w, "file"), "none") << w;
    EXPECT_EQ(childValue(w, "configured"), "0");
    EXPECT_EQ(childValue(w, "error").substr(0, 2), "4 ") << w;
  }
  EXPECT_EQ(childValue(childOutput(dir, "WriteFailureKW_CASE=repofile"), "error").rfind(message, 0), 0u);
}

TEST_F(YumRootTest, CheckTurnsHelperExitsIntoMessages) {
  test_support::TempDir dir;
  struct Row {
    const char* id;
    const char* body;
    std::string message;
    const char* logged;
  } rows[] = {
      {"real", "real", "", nullptr},
      {"quiet", "exit 0", "", nullptr},
      {"note", "echo note >&2; exit 0", "note\\n", nullptr},
      {"norepos", "echo gone >&2; exit 2", escapeLineFeeds(Messages::getMessage("err_yum_no_repos")),
       "finished with errors (rc = 2)\\ngone"},
      {"errors", "echo bad >&2; exit 1",
       "Failed to check system configuration - Yum utility finished with errors. Installation may fail.\\nbad\\n",
       "doCheckConfiguration: '/usr/local/zoq/bin/yum_install -l '/tmp/kw-yum.log'' finished with errors (rc = 1)\\nbad"},
      // The helper runs under "/bin/sh -c": its shell is what the wait status tells of.
      {"signal", "echo dying >&2; kill -TERM $PPID; sleep 1",
       "Failed to check system configuration - Yum utility was terminated by signal 15.\\ndying\\n",
       "' was terminated by signal 15"},
  };
  std::string s;
  for (const Row& r : rows) s += child("Check", std::string("KW_CASE=") + r.id + " 'KW_HELPER_BODY=" + r.body + "'");
  const auto run = yum_root::run(s, dir.path());
  ASSERT_EQ(run.status, 0) << run.out;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    const std::string o = childOutput(dir, std::string("CheckKW_CASE=") + r.id);
    EXPECT_EQ(childValue(o, "message"), r.message) << o;
    EXPECT_EQ(childValue(o, "again"), "same");
    if (r.logged) {
      EXPECT_NE(childValue(o, "log").find(r.logged), std::string::npos) << o;
    }
  }
}

TEST_F(YumRootTest, VersionsYumOffers) {
  test_support::TempDir dir;
  const std::string prepare =
      "mkdir -p /mnt/builds && ln -s /mnt/repo /mnt/builds/dist && "
      "(cd /mnt/repo && rpm -i kwy-lib-1.0-1.noarch.rpm kwy-app-1.0-1.noarch.rpm) 2>/dev/null";
  const auto run = yum_root::run(
      child("Versions", "KW_FAIL=0", prepare) + child("Versions", "KW_FAIL=1") +
          child("Batches", "",
                "rm /usr/bin/yum && printf '#!/bin/sh\\necho $# >> /tmp/yum-calls\\nexit 1\\n' > /usr/bin/yum && "
                "chmod 755 /usr/bin/yum"),
      dir.path());
  ASSERT_EQ(run.status, 0) << run.out;
  const std::string o = childOutput(dir, "VersionsKW_FAIL=0");
  // The installed kwy-app 1.0 is listed before the available 2.0: the later record counts.
  EXPECT_EQ(childValue(o, "answers"),
            "kwy-epoch=1:2.4-3.el6 kwy-app=2.0-1 kwy-ghost=null kwy-lib=1.0-1 kwy-plain=null kwy-plain=null single=null "
            "kept=1:2.4-3.el6")
      << o;
  EXPECT_EQ(childValue(o, "single"), "2") << "a name not found is asked again";
  EXPECT_EQ(childValue(o, "failed"), "0");
  const std::string f = childOutput(dir, "VersionsKW_FAIL=1");
  EXPECT_EQ(childValue(f, "answers").substr(0, 32), "kwy-ghost=null kwy-phantom=null ") << f;
  EXPECT_EQ(childValue(f, "failed"), "1") << f;
  EXPECT_EQ(childValue(f, "pwned"), "no") << f;
  // 12,000 names of 19 bytes and more, quoted: past 128 KiB, so two queries.
  const std::string b = childOutput(dir, "Batches");
  const std::string calls = childValue(b, "calls");
  ASSERT_EQ(std::count(calls.begin(), calls.end(), '\\'), 2) << b;
  const int first = std::stoi(calls), second = std::stoi(calls.substr(calls.find("\\n") + 2));
  EXPECT_EQ(first + second, 12000 + 2 * 1) << "\"info\" and the names: " << calls;
  EXPECT_EQ(childValue(b, "null"), "yes");
  EXPECT_EQ(childValue(o, "pwned"), "no") << o;
}

}  // namespace
