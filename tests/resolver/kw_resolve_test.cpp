// kw-resolve's interface: output lines, exit codes, bad input, statistics.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "ResolverHarness.h"

using harness::rec;

namespace {

// `status` is the exit code, or -1 when the tool did not exit normally; `out` is standard output
// only.
struct Result {
  int status;
  std::string out;
};

// Standard error is discarded, so --stats counts and diagnostics never reach `out`. `args` goes
// into the shell unquoted, so paths must not contain spaces or shell characters.
Result run(const std::string& args) {
  const std::string cmd = std::string(KW_BIN_DIR) + "/kw-resolve " + args + " 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  const int status = pclose(p);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// Each test gets a fresh directory under /tmp, removed in TearDown even if the test fails.
struct KwResolve : ::testing::Test {
  std::string dir;
  void SetUp() override {
    char name[] = "/tmp/kw_resolve_XXXXXX";
    dir = mkdtemp(name);
  }
  void TearDown() override { std::system(("rm -rf " + dir).c_str()); }
  // The temporary ofstream is flushed and closed at the end of the statement, before the returned
  // path is used.
  std::string file(const std::string& name, const std::string& text) {
    std::ofstream(dir + "/" + name) << text;
    return dir + "/" + name;
  }
};

// Epochs print as "1:" for app and as an empty field before ':' for libc and zlib. Running twice
// checks that the output repeats. --arch i686 switches zlib to its i686 copy while app and libc
// keep x86_64.
TEST_F(KwResolve, PrintsTheNecessaryListAndExitsZero) {
  const auto s = file("s", rec("libc 2-1", {"P:libc.so"}));
  const auto b = file("b", rec("app 1:1.0-3", {"R:libc.so", "R:zlib"}));
  const auto u = file("u", rec("zlib 1.2-1 i686") + rec("zlib 1.2-1 x86_64"));
  const std::string args = "--installed " + s + " --available " + b + " --available " + u + ":u --install app";
  const Result r = run(args);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "b app 1:1.0-3.x86_64\ns libc :2-1.x86_64\nu zlib :1.2-1.x86_64\n");
  EXPECT_EQ(run(args).out, r.out);
  EXPECT_EQ(run(args + " --arch i686").out, "b app 1:1.0-3.x86_64\ns libc :2-1.x86_64\nu zlib :1.2-1.i686\n");
}

// The remover prints as type d, with version 0.0, an empty release, and noarch.
TEST_F(KwResolve, RemoverLineHasTheFormOfEveryOtherLine) {
  const auto s = file("s", rec("mta 1-1"));
  const auto u = file("u", rec("app 1-1", {"C:mta"}));
  const Result r = run("--installed " + s + " --available " + u + ":u --install app --force-remove-tree");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "u app :1-1.x86_64\nd dummy_obsoleter_mta :0.0-.noarch\n");
}

// Failure output begins with the error class "dependencies", then the text, then the dependency
// report.
TEST_F(KwResolve, FailureGivesClassTextAndReportWithExitOne) {
  const auto b = file("b", rec("app 1-1", {"R:nothing"}));
  const Result r = run("--available " + b + " --install app");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out.rfind("dependencies: Unable to install the \"app-1-1.x86_64\" package.\n", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("The following could cause the installation failure:"), std::string::npos);
}

// Three separate routes to exit 2: a malformed cache record (class "repository"), a missing file,
// and an unknown option.
TEST_F(KwResolve, BadInputExitsTwo) {
  const auto bad = file("bad", "N:app\nV:1\nR:x\nN:late\nX:\n");
  const Result malformed = run("--available " + bad + " --install app");
  EXPECT_EQ(malformed.status, 2);
  EXPECT_EQ(malformed.out.rfind("repository: ", 0), 0u) << malformed.out;
  const Result missing = run("--available " + dir + "/none --install app");
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.out.find("Failed to open the file " + dir + "/none."), std::string::npos) << missing.out;
  EXPECT_EQ(run("--bogus").status, 2);
}

// An installed libc6-dev pins the installed libc6 and has no newer version:
// the choice rules keep the installed libc6, which meets every require.
// Only with --upgrade-system-packages is the newest libc6 taken first, and
// the run then asks for libc6-dev's removal (a known limit).
TEST_F(KwResolve, APinnedInstalledVersionStandsUnlessSystemUpgradesAreAsked) {
  // libc6-dev pins libc6 at 2.36-14. app and lib2 accept either libc6, so the default run keeps
  // the installed one. Asking to upgrade system packages instead picks 2.36-15 first, which leaves
  // libc6-dev unmet and fails.
  const auto s = file("s", rec("libc6 2.36-14") + rec("libc6-dev 2.36-14", {"R:libc6 = 2.36-14"}));
  const auto u = file("u", rec("libc6 2.36-15") + rec("libc6 2.36-14") + rec("libc6-dev 2.36-14", {"R:libc6 = 2.36-14"}) +
                               rec("app 1-1", {"R:libc6 >= 2.36-1", "R:lib2"}) + rec("lib2 1-1", {"R:libc6 >= 2.36"}));
  const std::string args = "--installed " + s + " --available " + u + ":u --install app";
  const Result kept = run(args);
  EXPECT_EQ(kept.status, 0);
  EXPECT_EQ(kept.out, "u app :1-1.x86_64\ns libc6 :2.36-14.x86_64\nu lib2 :1-1.x86_64\n");
  const Result upgraded = run(args + " --upgrade-system-packages");
  EXPECT_EQ(upgraded.status, 1);
  EXPECT_NE(upgraded.out.find("until the package libc6-dev-2.36-14.x86_64 is removed"), std::string::npos)
      << upgraded.out;
}

}  // namespace
