// The yum helper script the program carries, run under the yum stand-in in a
// throwaway root: one root per scenario list, each step's exit status,
// output, error output and log kept in the test's output directory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sysconf/YumRoot.h"

namespace {

// One scenario step: the script runs `before`, then the helper with `args`, and sends its output,
// error output and exit status to /mnt/out/<id>.out, .err and .rc. The id must be unique within a
// list, or a later step overwrites an earlier step's files.
struct Step {
  std::string id;
  std::string before;  // shell commands run first
  std::string args;    // the helper's arguments; LOG is the step's log file
};

// The four files of one step, read back as whole texts. rc keeps the line feed that echo writes,
// so a zero status reads as "0\n".
struct StepResult {
  std::string rc, out, err, log;
};

// Counts occurrences of `what`. The search moves on by one character, not by the match length, so
// overlapping matches count: "aaa" holds "aa" twice.
size_t count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Builds one shell script for the whole list. The steps run in order in the same root, so a step
// sees the packages and files left by the steps before it. $HELPER is left for the shell to
// expand.
std::string script(const std::vector<Step>& steps) {
  std::string s;
  for (const Step& step : steps) {
    const std::string base = "/mnt/out/" + step.id;
    std::string args = step.args;
    // Every LOG becomes the step's log path, so "-s -l LOG" for step "nothing" becomes "-s -l
    // /mnt/out/nothing.log". The search resumes at the start of the inserted path, which holds no
    // LOG as long as the id holds none.
    for (size_t at = args.find("LOG"); at != std::string::npos; at = args.find("LOG", at)) {
      args.replace(at, 3, base + ".log");
    }
    // echo $? runs straight after the helper, so the .rc file holds the helper's status and not
    // the status of the `before` commands.
    s += step.before + "\n$HELPER " + args + " > " + base + ".out 2> " + base + ".err; echo $? > " + base + ".rc\n";
  }
  // After all steps, the installed packages are listed by name and version and sorted, so the list
  // can be compared exactly with what the perform steps should have left.
  s += "rpm -qa --qf '%{NAME}-%{VERSION}\\n' | sort > /mnt/out/qa\n";
  return s;
}

// The file names follow the /mnt/out/<id> paths that script() wrote, since the output directory is
// mounted at /mnt/out.
StepResult result(const test_support::TempDir& out, const std::string& id) {
  return {test_support::readFile(out.file(id + ".rc")), test_support::readFile(out.file(id + ".out")),
          test_support::readFile(out.file(id + ".err")), test_support::readFile(out.file(id + ".log"))};
}

using yum_root::YumRootTest;

// The order of the steps matters. norepos moves base.repo away and check puts it back. installb
// installs kwy-b, which the conflict step then meets as an installed package.
TEST_F(YumRootTest, HelperModesAndConflicts) {
  test_support::TempDir out;
  const std::vector<Step> steps = {
      {"norepos", "mv /etc/yum.repos.d/base.repo /tmp/base.repo", "-l LOG"},
      {"check", "mv /tmp/base.repo /etc/yum.repos.d/base.repo", "-l LOG"},
      {"nothing", "", "-s -l LOG"},
      {"solvethenperform", "", "-e kw-dist -s -p -l LOG -i kwy-lib"},
      {"performthensolve", "", "-e kw-dist -p -s -l LOG -i kwy-app.noarch"},
      {"installb", "", "-e kw-dist -p -l LOG -i kwy-b"},
      {"conflict", "", "-e kw-dist -s -l LOG -i kwy-a"},
      {"twoconflicting", "", "-e kw-dist -s -l LOG -i kwy-a -i kwy-b"},
      {"unknownrepo", "", "-e no-such-repo -s -l LOG"},
      {"badoption", "", "--no-such-option"},
  };
  // run.status covers the script as a whole. The helper's own statuses are judged only through the
  // .rc files, because the script records each failure instead of stopping.
  const auto run = yum_root::run(script(steps), out.path());
  ASSERT_EQ(run.status, 0) << run.out;

  const StepResult norepos = result(out, "norepos");
  // A missing repository gives status 2, unlike the status 1 of the solve and repository errors
  // further down.
  EXPECT_EQ(norepos.rc, "2\n");
  EXPECT_NE(norepos.log.find("There are no enabled Yum repositories, installation is not possible."),
            std::string::npos);
  EXPECT_EQ(norepos.err, norepos.log) << "with -l a message goes to both places";

  const StepResult check = result(out, "check");
  EXPECT_EQ(check.rc, "0\n") << check.err;
  EXPECT_EQ(check.out, "");

  const StepResult nothing = result(out, "nothing");
  EXPECT_EQ(nothing.rc, "0\n") << nothing.err;
  // The -s output is the install list and then the remove list, each ended by one line feed. With
  // nothing requested, both lists are empty and the output is just "\n\n".
  EXPECT_EQ(nothing.out, "\n\n");

  // The last of -s and -p wins.
  const StepResult performed = result(out, "solvethenperform");
  EXPECT_EQ(performed.rc, "0\n") << performed.err;
  EXPECT_NE(performed.out.find("Installing: kwy-lib-1.0-1.noarch [1/1]"), std::string::npos) << performed.out;
  // The transaction can report the same install line more than once, yet the output must carry it
  // exactly once.
  EXPECT_EQ(count(performed.out, "Installing: kwy-lib-1.0-1.noarch [1/1]"), 1u) << "a repeated line shows once";
  EXPECT_NE(performed.log.find("processTransaction event: "), std::string::npos) << "debug lines reach the log file";
  const StepResult solved = result(out, "performthensolve");
  EXPECT_EQ(solved.rc, "0\n") << solved.err;
  // The request named kwy-app.noarch, but the install list shows the bare name. The empty second
  // line means nothing is removed.
  EXPECT_EQ(solved.out, "+ kwy-app\n\n");

  // A conflict with an installed package removes it.
  const StepResult conflict = result(out, "conflict");
  EXPECT_EQ(conflict.rc, "0\n") << conflict.err;
  // kwy-b comes from the installb step. Resolving kwy-a removes it, so both lists have one line
  // and there is no trailing empty line.
  EXPECT_EQ(conflict.out, "+ kwy-a\n- kwy-b\n");
  EXPECT_NE(conflict.log.find("Attempt to remove 'kwy-b' to resolve conflict has succeeded"), std::string::npos)
      << conflict.log;
  EXPECT_NE(conflict.log.find("Attempt to remove 'kwy-a' to resolve conflict has failed"), std::string::npos)
      << "a requested package is never removed";

  // Two requests that conflict: five more resolutions, then the failure.
  const StepResult two = result(out, "twoconflicting");
  // Status 1 with empty standard output: when solving fails, no lists are printed.
  EXPECT_EQ(two.rc, "1\n");
  EXPECT_EQ(two.out, "");
  EXPECT_NE(two.err.find("SolveError: Failed to solve dependencies:\nkwy-a-1.0-1.noarch conflicts with kwy-b"),
            std::string::npos)
      << two.err;
  // The log holds every failed removal attempt over the repeated resolutions; the total expected
  // here is 10.
  EXPECT_EQ(count(two.log, "to resolve conflict has failed"), 10u) << two.log;
  EXPECT_NE(two.log.find("Traceback (most recent call last)"), std::string::npos) << "the traceback goes to the log";
  EXPECT_EQ(two.err.find("Traceback"), std::string::npos) << "standard error has the type and message only";

  const StepResult unknown = result(out, "unknownrepo");
  EXPECT_EQ(unknown.rc, "1\n");
  EXPECT_NE(unknown.err.find("RepoError: "), std::string::npos) << unknown.err;

  const StepResult bad = result(out, "badoption");
  EXPECT_EQ(bad.rc, "0\n") << "the parser's exit request is swallowed";
  EXPECT_NE(bad.err.find("no such option: --no-such-option"), std::string::npos) << bad.err;

  // Nothing of the resolve-only steps was installed.
  EXPECT_EQ(test_support::readFile(out.file("qa")), "kwy-b-1.0\nkwy-lib-1.0\n");
}

// Each step writes /etc/kw-yum-standin to set the failures that the yum used here injects. The
// last step deletes the file, so it runs with no failures.
TEST_F(YumRootTest, HelperRetriesDownloads) {
  test_support::TempDir out;
  const std::vector<Step> steps = {
      {"metadata", "echo 'metadata-failures 3' > /etc/kw-yum-standin", "-e kw-dist -s -l LOG -i kwy-lib --tries=3"},
      {"recovers", "echo 'metadata-failures 1' > /etc/kw-yum-standin", "-e kw-dist -s -l LOG -i kwy-lib"},
      {"fatal", "echo 'transaction-failure 1' > /etc/kw-yum-standin", "-e kw-dist -p -l LOG -i kwy-lib"},
      {"quiet", "rm /etc/kw-yum-standin", "-e kw-dist -s -i kwy-lib"},
  };
  const auto run = yum_root::run(script(steps), out.path());
  ASSERT_EQ(run.status, 0) << run.out;

  const StepResult metadata = result(out, "metadata");
  EXPECT_EQ(metadata.rc, "1\n");
  // --tries=3 against three metadata failures: the first two failures are logged and followed by
  // ". Trying again.", and the third ends the attempts with "Number of retries is exceeded.".
  EXPECT_EQ(count(metadata.log, "Error while downloading packages metainfo: "), 2u) << metadata.log;
  EXPECT_EQ(count(metadata.log, ". Trying again."), 2u) << metadata.log;
  EXPECT_NE(metadata.log.find("Number of retries is exceeded."), std::string::npos) << metadata.log;
  EXPECT_NE(metadata.log.find("Failed to install kwy-lib:"), std::string::npos) << metadata.log;

  const StepResult recovers = result(out, "recovers");
  EXPECT_EQ(recovers.rc, "0\n") << recovers.err;
  // Without --tries the helper's own count applies, and it is more than one here, so a single
  // metadata failure is retried once and the install list comes out.
  EXPECT_EQ(recovers.out, "+ kwy-lib\n\n");
  EXPECT_EQ(count(recovers.log, "Trying again."), 1u);

  // Past the downloads a failure is not retried.
  const StepResult fatal = result(out, "fatal");
  EXPECT_EQ(fatal.rc, "1\n");
  EXPECT_NE(fatal.log.find("Fatal error during packages installation: "), std::string::npos) << fatal.log;
  // The transaction failure is injected after the downloads, where no retry loop applies, so the
  // step fails at once with status 1.
  EXPECT_EQ(fatal.log.find("Trying again."), std::string::npos) << fatal.log;

  // Without -l messages and debug lines stay off the file system; the lists
  // are the only standard output.
  const StepResult quiet = result(out, "quiet");
  EXPECT_EQ(quiet.rc, "0\n") << quiet.err;
  EXPECT_EQ(quiet.out, "+ kwy-lib\n\n");
  // This list runs in a fresh root, and no step here installs anything: three steps only resolve,
  // and the perform step fails. So the package list is empty.
  EXPECT_EQ(test_support::readFile(out.file("qa")), "");
}

}  // namespace
