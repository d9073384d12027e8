// The rpm back end against the real rpm: fixture packages built here with
// rpmbuild, installed by the installer inside the throwaway Debian root
// (a tmpfs over rpm's database there, rpm --initdb).  Each scenario runs this
// executable again inside the root (RpmInRoot.Scenario with KW_RPM_SCENARIO
// set), which prints its findings; the test outside reads them and rpm -qa.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "components/ComponentManager.h"
#include "foundation/Log.h"
#include "foundation/StringPool.h"
#include "foundation/TerminationRequest.h"
#include "foundation/error.h"
#include "install/InstallRPM.h"
#include "messages/Messages.h"
#include "packages/RPMPackage.h"
#include "packages/Repository.h"
#include "progress/ReportError.h"
#include "support/TestSupport.h"

namespace {

// One fixture package. extra goes verbatim into the spec header, and each file line becomes a file
// written in %install.
struct Spec {
  std::string name, version;
  std::string extra;      // further header lines
  // Every line, the last included, ends with a line feed, since fixtureDir steps from one line
  // feed to the next.
  std::string files;      // "path:content" pairs, one per line
  std::string post;       // %post scriptlet
};

// kwt-low comes in two versions, so 0.9 can be installed while 1.0 is offered. kwt-ping and
// kwt-pong require each other, and kwt-f-one and kwt-f-two write different content to one path.
// kwt-sh, installed with --justdb, provides /bin/sh in rpm's database for the %post scriptlets of
// kwt-loud and kwt-slow.
const std::vector<Spec>& specs() {
  static const std::vector<Spec> all = {
      {"kwt-old", "1.0", "", "/opt/kwt/old:old\n", ""},
      {"kwt-new", "2.0", "Obsoletes: kwt-old\n", "/opt/kwt/new:new\n", ""},
      {"kwt-lib", "1.0", "", "/opt/kwt/lib:lib\n", ""},
      {"kwt-user", "1.0", "Requires: kwt-lib\n", "", ""},
      {"kwt-other", "1.0", "", "", ""},
      {"kwt-low", "0.9", "", "/opt/kwt/low:low0\n", ""},
      {"kwt-low", "1.0", "", "/opt/kwt/low:low1\n", ""},
      {"kwt-mid", "1.0", "Requires: kwt-low >= 1.0\n", "", ""},
      {"kwt-top", "1.0", "Requires: kwt-mid\n", "", ""},
      {"kwt-ping", "1.0", "Requires: kwt-pong\n", "", ""},
      {"kwt-pong", "1.0", "Requires: kwt-ping\n", "", ""},
      {"kwt-f-one", "1.0", "", "/opt/kwt/same:one\n", ""},
      {"kwt-f-two", "1.0", "", "/opt/kwt/same:two\n", ""},
      {"kwt-sh", "1.0", "Provides: /bin/sh\n", "", ""},
      {"kwt-loud", "1.0", "", "", "python3 -c \"print('x' * 10000)\"; echo LOUD-END"},
      {"kwt-slow", "1.0", "", "", "sleep 3"},
  };
  return all;
}

// The fixture packages, built once per process.
const std::string& fixtureDir() {
  // Both are function-local statics, so the directory and the rpmbuild runs happen once, on the
  // first call.
  static test_support::TempDir dir;
  static const bool built = [] {
    for (const Spec& s : specs()) {
      std::string install = "mkdir -p %{buildroot}\n", files;
      std::string list = s.files;
      // Each "path:content" line becomes a mkdir of the parent and an echo into the build root,
      // and its path is added to %files. For example, "/opt/kwt/old:old" gives mkdir -p
      // %{buildroot}/opt/kwt and echo old > %{buildroot}/opt/kwt/old.
      for (size_t at = 0; at < list.size();) {
        const size_t end = list.find('\n', at);
        const std::string line = list.substr(at, end - at);
        at = end + 1;
        const std::string path = line.substr(0, line.find(':')), content = line.substr(line.find(':') + 1);
        install += "mkdir -p %{buildroot}" + path.substr(0, path.rfind('/')) + "\necho " + content + " > %{buildroot}" +
                   path + "\n";
        files += path + "\n";
      }
      const std::string spec = dir.file(s.name + "-" + s.version + ".spec");
      test_support::writeFile(spec, "Name: " + s.name + "\nVersion: " + s.version +
                                        "\nRelease: 1\nSummary: fixture\nLicense: MIT\nBuildArch: noarch\n" + s.extra +
                                        "%description\nfixture\n%install\n" + install +
                                        (s.post.empty() ? "" : "%post\n" + s.post + "\n") + "%files\n" + files);
      // _rpmdir puts the packages directly in the directory. _build_name_fmt, with %% for a
      // literal percent, names them NAME-VERSION-RELEASE.ARCH.rpm, for example
      // kwt-old-1.0-1.noarch.rpm, the names that the `before` commands use.
      const auto run = test_support::runTool("rpmbuild -bb --quiet --define '_topdir " + dir.file("top") +
                                             "' --define '_rpmdir " + dir.path() +
                                             "' --define '_build_name_fmt %%{NAME}-%%{VERSION}-%%{RELEASE}.%%{ARCH}.rpm' " +
                                             spec);
      // A failed build is recorded as a test failure, and the remaining specs are still built.
      if (run.status != 0) ADD_FAILURE() << run.out;
    }
    return true;
  }();
  (void)built;
  return dir.path();
}

struct RootRun {
  std::string out;  // what the scenario printed
  std::string qa;   // rpm -qa afterwards, NAME-VERSION sorted
};

// Runs the scenario in a throwaway root after the shell commands in `before`
// (the fixtures are at /mnt/rpms).
RootRun inRoot(const std::string& scenario, const std::string& before = "") {
  const std::string rpms = fixtureDir();
  test_support::TempDir out;
  const std::string self = std::string(KW_BIN_DIR) + "/rpm_transaction_test";
  // The tmpfs over /root/.rpmdb and rpm --initdb give each run an empty database. `before` runs in
  // /mnt/rpms, and then this executable runs again with only the scenario name and PATH in its
  // environment. rpm -qa follows a ';', so the list is written even when the scenario fails.
  const std::string script = "mount -t tmpfs none /root/.rpmdb && rpm --initdb && cd /mnt/rpms && " +
                             (before.empty() ? std::string("true") : before) +
                             " && env -i KW_RPM_SCENARIO=" + scenario +
                             " PATH=/usr/sbin:/usr/bin:/sbin:/bin " + self +
                             " --gtest_filter=RpmInRoot.Scenario > /mnt/out/out 2>&1; "
                             "rpm -qa --qf '%{NAME}-%{VERSION}\\n' 2>/dev/null | sort > /mnt/out/qa";
  // The fixtures and a fresh output directory are bind-mounted at /mnt/rpms and /mnt/out. The
  // status checked is that of the final pipeline, so a failing scenario shows in out rather than
  // here.
  const auto run = test_support::runTool(std::string(KW_BIN_DIR) + "/debroot.sh run --bind " + rpms +
                                         ":/mnt/rpms --bind " + out.path() + ":/mnt/out -- /bin/sh -c \"" + script +
                                         "\"");
  EXPECT_EQ(run.status, 0) << run.out;
  return {test_support::readFile(out.file("out")), test_support::readFile(out.file("qa"))};
}

class RpmBackEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "needs root for the throwaway root";
  }
};

TEST_F(RpmBackEnd, RemoverAndInstallRunAsOneTransaction) {
  // The remover for kwt-old and the install of kwt-new go through one transaction, so only kwt-new
  // remains.
  const RootRun r = inRoot("transaction", "rpm -i kwt-old-1.0-1.noarch.rpm");
  EXPECT_NE(r.out.find("result: ok"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Committing changes..."), std::string::npos) << r.out;
  EXPECT_EQ(r.qa, "kwt-new-2.0\n");
}

TEST_F(RpmBackEnd, DependencyProblemFailsTheTransaction) {
  // Removing kwt-lib would break kwt-user's requirement, so the run fails with class 6 and both
  // packages stay installed.
  const RootRun r = inRoot("depproblem", "rpm -i kwt-lib-1.0-1.noarch.rpm kwt-user-1.0-1.noarch.rpm");
  EXPECT_NE(r.out.find("result: An error occurred during installation of packages.\n class=6"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("kwt-lib is needed by (installed) kwt-user"), std::string::npos) << r.out;
  EXPECT_EQ(r.qa, "kwt-lib-1.0\nkwt-user-1.0\n");
}

TEST_F(RpmBackEnd, EverythingTheChildWritesArrives) {
  // All 10000 'x' of the scriptlet's output and its closing marker must reach the error report
  // buffer, which the scenario counts.
  const RootRun r = inRoot("loud", "rpm -i --justdb kwt-sh-1.0-1.noarch.rpm");
  EXPECT_NE(r.out.find("result: ok"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("xs: 10000 end: 1"), std::string::npos) << r.out;
  EXPECT_EQ(r.qa, "kwt-loud-1.0\nkwt-sh-1.0\n");
}

// A termination request during the transaction (a scriptlet still sleeping)
// lets rpm finish it, so the database is never left half-changed; then the
// run ends as cancelled.
TEST_F(RpmBackEnd, TerminationRequestWaitsForTheTransaction) {
  const RootRun r = inRoot("terminate", "rpm -i --justdb kwt-sh-1.0-1.noarch.rpm");
  EXPECT_NE(r.out.find("result: Interrupted by user"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("an unhandled signal"), std::string::npos) << r.out;
  // kwt-slow is installed in full even though termination was requested mid-transaction.
  EXPECT_NE(r.qa.find("kwt-slow-1.0\n"), std::string::npos) << r.qa;
}

TEST_F(RpmBackEnd, TransactionsBesideABusyThreadNeverHang) {
#if defined(__SANITIZE_ADDRESS__)
  // The address sanitizer's allocator (GCC 12) is not made consistent in a
  // forked child: a child that allocates while another thread held its lock
  // waits for ever.  glibc's allocator, which the program uses, is.
  GTEST_SKIP() << "the sanitizer's allocator is not fork-safe";
#endif
  const RootRun r = inRoot("concurrent", "rpm -i kwt-old-1.0-1.noarch.rpm");
  // "ok 6" means all six alternating transactions completed.
  EXPECT_NE(r.out.find("result: ok 6"), std::string::npos) << r.out;
}

TEST_F(RpmBackEnd, FileConflictStopsAtTheTestRun) {
  const RootRun r = inRoot("conflict");
  // Class 5, reportAgain 1, systemState 2 and supportNeed 3, in reportError's order. The failure
  // comes from rpm -U --test, so nothing is installed and the return code is not 0.
  EXPECT_NE(r.out.find("result: Installation will not continue\n class=5 1 2 3"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("report: Rpm failed to install packages:\nError: Installation will not continue\n"
                       "Command line: rpm -U  --test '/mnt/rpms/kwt-f-one-1.0-1.noarch.rpm' "
                       "'/mnt/rpms/kwt-f-two-1.0-1.noarch.rpm' \nReturn code: "),
            std::string::npos)
      << r.out;
  EXPECT_EQ(r.out.find("Return code: 0"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("file /opt/kwt/same conflicts between attempted installs of kwt-f-one"), std::string::npos) << r.out;
  EXPECT_EQ(r.qa, "");
}

TEST_F(RpmBackEnd, GroupOrderWithRealRpm) {
  const RootRun r = inRoot("order", "rpm -i kwt-low-0.9-1.noarch.rpm");
  EXPECT_NE(r.out.find("result: ok\n"), std::string::npos) << r.out;
  // kwt-low forms the first group, since kwt-mid requires kwt-low >= 1.0. The mutually requiring
  // kwt-ping and kwt-pong share one group.
  EXPECT_NE(r.out.find("groups: kwt-low | kwt-mid | kwt-top | kwt-pong kwt-ping\n"), std::string::npos) << r.out;
  // The installed 0.9 is gone from the repository once 1.0 is in.
  EXPECT_NE(r.out.find("kwt-low in repository: 1.0-1\n"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("kwt-low in repository: 0.9"), std::string::npos) << r.out;
  EXPECT_EQ(r.qa, "kwt-low-1.0\nkwt-mid-1.0\nkwt-ping-1.0\nkwt-pong-1.0\nkwt-top-1.0\n");
}

// ---- the half inside the root ----

struct Run {
  Repository repository;
  ComponentManager manager;
  // Holds the packages created by package(), which the repository is given as pointers.
  std::vector<std::unique_ptr<Package>> owned;

  // Builds an RPMPackage at version-1 for noarch that provides "name = version-1" and points at
  // the fixture file, and registers it with no source. The scenarios pass 's' for the package
  // already installed and 'b' for each one to install.
  RPMPackage* package(const std::string& name, const std::string& version, char type,
                      const std::vector<std::string>& requires = {}) {
    auto* p = new RPMPackage(name, version + "-1");
    p->setArch("noarch");
    p->setType(type);
    p->addProvide(name + " = " + version + "-1");
    for (const std::string& r : requires) p->addRequire(r);
    p->setFileName("/mnt/rpms/" + name + "-" + version + "-1.noarch.rpm");
    owned.emplace_back(p);
    repository.addPackage(p, nullptr);
    return p;
  }
};

// Records the groups it installs.
class RecordingRpm : public InstallRPM {
 public:
  using InstallRPM::InstallRPM;
  using Installer::installPackages;
  // Records the group as blank-separated names, with groups separated by " | ", then calls the
  // base version so the group is really installed.
  void installPackages(const cpkgs_t& group) override {
    std::string names;
    for (const Package* p : group) names += (names.empty() ? "" : " ") + std::string(p->getName());
    groups += (groups.empty() ? "" : " | ") + names;
    Installer::installPackages(group);
  }
  std::string groups;
};

void report(const std::string& result) {
  std::printf("result: %s\n", result.c_str());
  std::printf("report: %s\n", ReportError::bufferText().c_str());
}

void reportError(const error& e) {
  // Prints the error's text and its four fields in the form the outside tests search for.
  std::printf("result: %s class=%d %d %d %d\n", e.text().c_str(), e.errorClass, e.reportAgain, e.systemState,
              e.supportNeed);
  std::printf("report: %s\n", ReportError::bufferText().c_str());
}

void scenario(const std::string& name) {
  Log::open("/tmp/kwt-rpm.log", true);
  Log::fileLevel = 3;
  if (name == "concurrent") {
    // One transaction after another, back and forth, while another thread
    // logs and looks texts up all the time.
    std::atomic<bool> stop{false};
    // Logs and looks up a message without pause, so the transactions' child processes are started
    // while another thread may hold allocator or log locks.
    std::thread busy([&] {
      while (!stop) Log(3, true) << "busy " << Messages::getMessage("installing_pkglist");
    });
    int done = 0;
    try {
      for (int i = 0; i < 6; ++i) {
        // Even rounds replace kwt-old by kwt-new and odd rounds do the reverse, so each round
        // finds the package the round before installed. The first round finds the one `before`
        // installed.
        const bool forward = i % 2 == 0;
        Run run;
        InstallRPM installer(&run.repository, &run.manager, nullptr);
        run.package(forward ? "kwt-old" : "kwt-new", forward ? "1.0" : "2.0", 's');
        RPMPackage* next = run.package(forward ? "kwt-new" : "kwt-old", forward ? "2.0" : "1.0", 'b');
        installer.Installer::installPackages(
            cpkgs_t{run.repository.addRemoverFor(forward ? "kwt-old" : "kwt-new"), next});
        // Counts completed rounds; an error ends the loop and is reported, and done shows how far
        // it got.
        ++done;
      }
    } catch (const error& e) {
      reportError(e);
    }
    // Set before the join, since the busy thread only ends once stop is true.
    stop = true;
    busy.join();
    report("ok " + std::to_string(done));
    return;
  }
  Run run;
  RecordingRpm installer(&run.repository, &run.manager, nullptr);
  try {
    if (name == "transaction") {
      run.package("kwt-old", "1.0", 's');
      installer.Installer::installPackages(
          cpkgs_t{run.repository.addRemoverFor("kwt-old"), run.package("kwt-new", "2.0", 'b')});
    } else if (name == "depproblem") {
      run.package("kwt-lib", "1.0", 's');
      // Entered as installed and requiring kwt-lib, matching what `before` installed.
      run.package("kwt-user", "1.0", 's', {"kwt-lib"});
      installer.Installer::installPackages(
          cpkgs_t{run.repository.addRemoverFor("kwt-lib"), run.package("kwt-other", "1.0", 'b')});
    } else if (name == "loud") {
      // kwt-absent has nothing installed to remove; the remover only fills the transaction
      // alongside kwt-loud.
      installer.Installer::installPackages(
          cpkgs_t{run.repository.addRemoverFor("kwt-absent"), run.package("kwt-loud", "1.0", 'b')});
      const std::string text = ReportError::bufferText();
      std::printf("xs: %zu end: %d\n", static_cast<size_t>(std::count(text.begin(), text.end(), 'x')),
                  text.find("LOUD-END") != std::string::npos ? 1 : 0);
    } else if (name == "terminate") {
      std::thread stopper([] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        // Runs about one second in, while kwt-slow's three-second scriptlet is still sleeping.
        setTerminationSignal(SIGTERM);
      });
      // The thread is joined on both paths, because destroying a joinable std::thread calls
      // std::terminate.
      try {
        installer.Installer::installPackages(
            cpkgs_t{run.repository.addRemoverFor("kwt-absent"), run.package("kwt-slow", "1.0", 'b')});
      } catch (...) {
        stopper.join();
        throw;
      }
      stopper.join();
    } else if (name == "conflict") {
      installer.Installer::installPackages(
          cpkgs_t{run.package("kwt-f-one", "1.0", 'b'), run.package("kwt-f-two", "1.0", 'b')});
    } else if (name == "order") {
      run.package("kwt-low", "0.9", 's');
      const cpkgs_t list{run.package("kwt-top", "1.0", 'b', {"kwt-mid"}),
                         run.package("kwt-mid", "1.0", 'b', {"kwt-low >= 1.0-1"}),
                         run.package("kwt-low", "1.0", 'b'), run.package("kwt-ping", "1.0", 'b', {"kwt-pong"}),
                         run.package("kwt-pong", "1.0", 'b', {"kwt-ping"})};
      // packages is set to the same list before installPackages(list, false) splits it into the
      // groups that RecordingRpm records.
      installer.packages = list;
      installer.installPackages(list, false);
      std::printf("groups: %s\n", installer.groups.c_str());
      // Prints every kwt-low the repository still holds after the install.
      for (Package* p : run.repository.getPackages())
        if (p->getName() == std::string("kwt-low"))
          std::printf("kwt-low in repository: %s\n", p->getVersion()->toString().c_str());
    }
    report("ok");
  } catch (const error& e) {
    reportError(e);
  }
}

TEST(RpmInRoot, Scenario) {
  const char* name = std::getenv("KW_RPM_SCENARIO");
  // Without the variable the test passes at once, so an ordinary run of the suite skips the
  // scenario half.
  if (!name) return;  // only inside the throwaway root
  Log::consoleLevel = -1;
  scenario(name);
}

}  // namespace
