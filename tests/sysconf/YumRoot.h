#pragma once
// A throwaway root with yum: dnf under the name "yum", the yum stand-in's
// Python package and output module (tests/sysconf/yumstandin), an empty rpm
// database, and fixture rpms built here with rpmbuild in a createrepo_c
// repository served by python3 http.server on 127.0.0.1 inside the root.
//
// In the root: the repository is at /mnt/repo and at http://127.0.0.1:8765/,
// /etc/yum.repos.d/kw.repo names it as "kw-dist" (disabled), an empty
// repository "base" is enabled, $HELPER is the helper script the program
// carries (mode 0700), /mnt/out is the test's output directory.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/Log.h"
#include "foundation/Opsys.h"
#include "support/TestSupport.h"
#include "sysconf/YumHelperScript.h"

namespace yum_root {

// A setting the test hands a scenario in the environment, or the fallback.
inline std::string env(const char* name, const char* fallback = "") {
  const char* v = std::getenv(name);
  return v ? v : fallback;
}

// The system a scenario runs on: one of the Red Hat family (its signing-key
// manager is rpm's) on x86_64, logging everything to /tmp/kw-yum.log.
inline void redHatSystem(const std::string& vendor = "CentOS", const std::string& version = "7") {
  Opsys::overrideName = "Linux";
  Opsys::overrideVendor = vendor;
  Opsys::overrideVersion = version;
  Opsys::overrideArch = "x86_64";
  Log::open("/tmp/kw-yum.log", false);
  Log::fileLevel = 3;
}

struct Rpm {
  std::string name, version, release, epoch;
  std::string extra;  // further header lines
};

inline const std::vector<Rpm>& fixtures() {
  static const std::vector<Rpm> all = {
      {"kwy-lib", "1.0", "1", "", ""},
      {"kwy-app", "1.0", "1", "", "Requires: kwy-lib\n"},
      {"kwy-app", "2.0", "1", "", "Requires: kwy-lib\n"},
      {"kwy-a", "1.0", "1", "", "Conflicts: kwy-b\n"},
      {"kwy-b", "1.0", "1", "1", ""},
      {"kwy-epoch", "2.4", "3.el6", "1", ""},
      {"kwy-plain", "1.0", "2", "", ""},
      // yum itself, an old and a new version, for the preparation
      {"yum", "3.2.19", "1", "", ""},
      {"yum", "3.4.3", "1", "", ""},
  };
  return all;
}

inline std::string fileOf(const Rpm& r) { return r.name + "-" + r.version + "-" + r.release + ".noarch.rpm"; }

// The repository with the fixture rpms, built once per process.
inline const std::string& repoDir() {
  static test_support::TempDir dir;
  static const bool built = [] {
    test_support::TempDir work;
    for (const Rpm& r : fixtures()) {
      const std::string spec = work.write(r.name + "-" + r.version + ".spec",
                                          "Name: " + r.name + "\nVersion: " + r.version + "\nRelease: " + r.release +
                                              (r.epoch.empty() ? "" : "\nEpoch: " + r.epoch) +
                                              "\nSummary: fixture\nLicense: MIT\nBuildArch: noarch\n" + r.extra +
                                              "%description\nfixture\n%files\n");
      const auto run = test_support::runTool("rpmbuild -bb --quiet --define '_topdir " + work.file("top") +
                                             "' --define '_rpmdir " + dir.path() +
                                             "' --define '_build_name_fmt %%{NAME}-%%{VERSION}-%%{RELEASE}.%%{ARCH}.rpm' " +
                                             spec);
      if (run.status != 0) ADD_FAILURE() << run.out;
    }
    const auto repo = test_support::runTool("createrepo_c -q " + dir.path());
    if (repo.status != 0) ADD_FAILURE() << repo.out;
    return true;
  }();
  (void)built;
  return dir.path();
}

inline std::string standinDir() { return std::string(KW_SOURCE_DIR) + "/tests/sysconf/yumstandin"; }

// Runs the shell script in a fresh root prepared as above; extra binds are
// "SRC:DST" pairs.  Returns the combined output of the whole run.
inline test_support::ToolRun run(const std::string& script, const std::string& outDir,
                                 const std::vector<std::string>& binds = {}) {
  const std::string repo = repoDir();
  test_support::TempDir helper;
  const std::string helperFile = helper.write("yum_install", yumHelperScriptText());
  std::string bindArgs = " --bind " + repo + ":/mnt/repo --bind " + outDir + ":/mnt/out --bind " + standinDir() +
                         ":/mnt/standin --bind " + helper.path() + ":/mnt/helper";
  for (const std::string& b : binds) bindArgs += " --bind " + b;
  const std::string prologue =
      "set -u\n"
      "sh /mnt/standin/setup-root.sh || exit 97\n"
      "cp /mnt/helper/yum_install /tmp/yum_install && chmod 0700 /tmp/yum_install\n"
      "HELPER=/tmp/yum_install\n"
      "(cd /mnt/repo && exec python3 -m http.server --bind 127.0.0.1 8765 >/dev/null 2>&1) &\n"
      "for i in $(seq 50); do python3 -c 'import socket; socket.create_connection((\"127.0.0.1\", 8765))' "
      "2>/dev/null && break; sleep 0.1; done\n"
      "mkdir -p /tmp/empty && createrepo_c -q /tmp/empty\n"
      "printf '[kw-dist]\\nname=kw dist\\nbaseurl=http://127.0.0.1:8765/\\nenabled=0\\ngpgcheck=0\\n' "
      "> /etc/yum.repos.d/kw.repo\n"
      "printf '[base]\\nname=base\\nbaseurl=file:///tmp/empty\\nenabled=1\\ngpgcheck=0\\n' "
      "> /etc/yum.repos.d/base.repo\n";
  test_support::TempDir scriptDir;
  scriptDir.write("script.sh", prologue + script);
  return test_support::runTool(std::string(KW_BIN_DIR) + "/debroot.sh run" + bindArgs + " --bind " +
                               scriptDir.path() + ":/mnt/script -- /bin/sh /mnt/script/script.sh");
}

// Scenarios that run inside the root as this test executable started again
// with KW_YUM_CHILD=Name: the body runs once main has started (the program's
// statics are ready), before any test, and the process then exits.
//
//   KW_YUM_CHILD(Name) { ...prints with printChildValue... }
using ChildBody = void (*)();
inline std::map<std::string, ChildBody>& childBodies() {
  static std::map<std::string, ChildBody> bodies;
  return bodies;
}
struct ChildRunner : ::testing::Environment {
  void SetUp() override {
    const char* name = std::getenv("KW_YUM_CHILD");
    if (!name) return;
    const auto body = childBodies().find(name);
    if (body != childBodies().end()) body->second();
    std::fflush(nullptr);
    std::_Exit(0);
  }
};
inline bool registerChild(const char* name, ChildBody body) {
  static const bool added = ::testing::AddGlobalTestEnvironment(new ChildRunner) != nullptr;
  (void)added;
  childBodies()[name] = body;
  return true;
}
#define KW_YUM_CHILD(name)                                                                  \
  static void kwYumChild_##name();                                                          \
  static const bool kwYumChildRegistered_##name = ::yum_root::registerChild(#name, &kwYumChild_##name); \
  static void kwYumChild_##name()

// The shell line that runs a scenario of the executable inside the root,
// its output in /mnt/out/OUT.out.
inline std::string childLine(const std::string& executable, const std::string& name, const std::string& vars,
                             const std::string& out) {
  return "env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin KW_YUM_CHILD=" + name + " " + vars + " " + KW_BIN_DIR + "/" +
         executable + " > '/mnt/out/" + out + ".out' 2>&1\n";
}

// What the scenario run by childLine(..., out) printed, from the output
// directory given to run().
inline std::string childOutput(const test_support::TempDir& outDir, const std::string& out) {
  return test_support::readFile(outDir.file(out + ".out"));
}

class YumRootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "needs root for the throwaway root";
  }
};

}  // namespace yum_root
