// Package XML actions run as real shell commands: results as wait statuses,
// critical and non-critical steps, property references, standard error, the
// working directory and the element errors.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/LogCapture.h"
#include "foundation/error.h"
#include "install/ActionsSequence.h"
#include "install/Action_Execute.h"
#include "packages/Package.h"
#include "support/TestSupport.h"

namespace {

// Holds the parsed document next to the action built from its root element, so the document lives
// as long as the action; members are destroyed in reverse order, so the action goes first.
struct Parsed {
  TiXmlDocument doc;
  std::unique_ptr<Action> action;
};

// Parses the XML into a fresh Parsed and passes its root element and the package to createAction.
// An element createAction does not know gives a null action, as ElementErrors expects for
// "<other/>"; errors thrown while building propagate.
std::unique_ptr<Parsed> parse(const std::string& xml, Package* package) {
  auto p = std::make_unique<Parsed>();
  p->doc.Parse(xml.c_str());
  p->action.reset(createAction(xmlbind::Element(p->doc.RootElement()), package));
  return p;
}

TEST(PackageActions, SequenceResults) {
  test_support::TempDir dir;
  const std::string log = dir.file("steps");
  // Builds one execute step that appends its word to the log file and exits 1 only for the word
  // "fail", so the log shows which steps ran and in what order.
  auto step = [&](const std::string& word, const char* attrs = "") {
    return "<execute program='/bin/sh' command-line=\"-c 'echo " + word + " >> " + log + "; exit " +
           (word == "fail" ? "1" : "0") + "'\" " + attrs + "/>";
  };
  struct Case {
    std::string xml;
    // The value execute() returns is a raw wait status: exit code 1 reads as 256, and the missing
    // program as 127 * 256 = 32512.
    int result;
    // The lines expected in the log. A failing critical step stops its own sequence and, through
    // the nested sequence, the outer one too, so "b" never runs. With critical='false' the failure
    // is passed over and the sequence returns 0.
    const char* steps;
  } cases[] = {
      {"<actions sequence='install'/>", 0, ""},
      {"<actions sequence='install'>" + step("a") + step("fail", "critical='false'") + step("b") + "</actions>", 0,
       "a\nfail\nb\n"},
      {"<actions sequence='install'>" + step("a") + step("fail") + step("b") + "</actions>", 256, "a\nfail\n"},
      {"<actions sequence='install'>" + step("a") + "<actions sequence='inner'>" + step("fail") + "</actions>" +
           step("b") + "</actions>",
       256, "a\nfail\n"},
      {"<actions sequence='install'><execute program='/no/such/program' command-line=''/></actions>", 127 * 256, ""},
  };
  Package package("demo", "1.0");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xml);
    ::unlink(log.c_str());
    auto p = parse(c.xml, &package);
    ASSERT_TRUE(p->action);
    EXPECT_EQ(p->action->execute(), c.result);
    EXPECT_EQ(test_support::readFile(log), c.steps);
  }
}

TEST(PackageActions, FailureIsLoggedAndReportedWithTheStep) {
  Package package("demo", "1.0");
  auto p = parse("<actions sequence='remove'><execute program='/bin/sh' command-line=\"-c 'exit 1'\" "
                 "critical='false'/></actions>",
                 &package);
  LogCapture log;
  // A non-critical failure still gives 0 from the sequence, but the log names the step as XML
  // written back out, with apostrophes as &apos;, and the status 256 in decimal and hex.
  EXPECT_EQ(p->action->execute(), 0);
  EXPECT_NE(log.text().find("Action '<execute program=\"/bin/sh\" command-line=\"-c &apos;exit 1&apos;\" "
                            "critical=\"false\" />' failed with error 256(0x00000100)"),
            std::string::npos)
      << log.text();
}

TEST(PackageActions, ExecuteResolvesPropertiesCollectsStderrAndUsesTheDirectory) {
  test_support::TempDir dir;
  Package package("demo", "1.0");
  package.setProperty("installdir", dir.path());
  package.setProperty("name", "world");
  auto p = parse("<execute program='/bin/sh' command-line=\"-c 'pwd > out; echo hi [name] >&amp;2'\" "
                 "working-dir='[installdir]' displayname='Step for [name]'/>",
                 &package);
  // displayName is resolved when the action is built, so it is checked before execute runs; each
  // bracketed property name is replaced by the package's value.
  auto* execute = dynamic_cast<Action_Execute*>(p->action.get());
  ASSERT_TRUE(execute);
  EXPECT_EQ(execute->displayName, "Step for world");
  LogCapture log;
  EXPECT_EQ(execute->execute(), 0);
  EXPECT_EQ(test_support::readFile(dir.file("out")), dir.path() + "\n");
  // The child's standard error is logged after a "STDERR:" marker, with [name] in the command line
  // already replaced by "world".
  EXPECT_NE(log.text().find("output='\nSTDERR:hi world\n'"), std::string::npos) << log.text();
  EXPECT_NE(log.text().find("Package action: Execute, package: demo, exec time: "), std::string::npos);
}

TEST(PackageActions, MissingWorkingDirectoryIsAClearErrorAndRunsNothing) {
  // The directory is the child's own working directory: one that does not
  // exist stops the step before anything runs, with a text that names it.
  test_support::TempDir dir;
  const std::string marker = dir.file("marker");
  Package package("demo", "1.0");
  package.setProperty("home", dir.file("gone"));
  auto p = parse("<actions sequence='install'><execute program='/bin/sh' command-line=\"-c 'touch " + marker +
                     "'\" working-dir='[home]'/></actions>",
                 &package);
  LogCapture log;
  // -1 is the sequence's result for an error thrown by the step, not a wait status; the absent
  // marker shows the shell never ran.
  EXPECT_EQ(p->action->execute(), -1);
  EXPECT_FALSE(std::filesystem::exists(marker));
  EXPECT_NE(log.text().find("Error occured while performing action 'execute': The directory " + dir.file("gone") +
                            " was not found."),
            std::string::npos)
      << log.text();
}

TEST(PackageActions, ProgramIsOneWord) {
  test_support::TempDir dir;
  const std::string marker = dir.file("marker");
  Package package("demo", "1.0");
  package.setProperty("tool", "/bin/true $(touch " + marker + ")");
  auto p = parse("<execute program='[tool]' command-line=''/>", &package);
  EXPECT_EQ(p->action->execute(), 127 * 256);
  EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(PackageActions, ElementErrors) {
  Package package("demo", "1.0");
  EXPECT_FALSE(parse("<other/>", &package)->action);
  try {
    parse("<actions sequence='s'><execute program='p' command-line=''/><shell/></actions>", &package);
    ADD_FAILURE();
  } catch (const error& e) {
    // An unknown child element is an error of class 3, even after a valid step.
    EXPECT_EQ(e.text(), "Unable to parse 'action' element shell \n");
    EXPECT_EQ(e.errorClass, 3);
  }
  // A sequence without its name, and an execute without program or without command-line, each
  // throw xmlbind::err.
  for (const char* xml : {"<actions/>", "<execute command-line=''/>", "<execute program='p'/>"}) {
    SCOPED_TRACE(xml);
    EXPECT_THROW(parse(xml, &package), xmlbind::err);
  }
}

}  // namespace
