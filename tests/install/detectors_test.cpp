// Property detectors over real commands: the first detector that finds a
// value wins; failures of a command are logged and the search goes on.
#include <gtest/gtest.h>

#include "foundation/LogCapture.h"
#include "foundation/error.h"
#include "install/Detector.h"

namespace {

// Parses the holder XML and hands its root element to Detecting::detectValue; found is an in/out
// flag that the caller sets before the call.
std::string detect(const std::string& holderXml, bool& found) {
  TiXmlDocument doc;
  doc.Parse(holderXml.c_str());
  return Detecting::detectValue(xmlbind::Element(doc.RootElement()), found);
}

// Builds one read-exec-xml-output detector. The command goes into a double-quoted attribute, so
// the cases write their inner quotes and angle brackets as XML entities. The parser turns them
// back into shell text such as echo '<r version="2.5"/>'.
std::string d(const std::string& command, const char* attr = "version") {
  return "<read-exec-xml-output command-line=\"" + command + "\" value-attr='" + attr + "'/>";
}

// Each case fixes the returned value, the found flag and, when logged is set, a fragment the log
// must contain. An empty version attribute counts as not found, and the search moves on. A value
// only on a child of the output's root is ignored.
TEST(Detectors, SearchTable) {
  struct Case {
    const char* name;
    std::string xml;
    const char* value;
    bool found;
    const char* logged;
  } cases[] = {
      {"no detectors", "<detection/>", "", false, nullptr},
      {"first fails, second finds",
       "<detection>" + d("exit 1") + d("echo '&lt;r version=&quot;2.5&quot;/&gt;'") + "</detection>", "2.5", true,
       "Execution of exit 1 failed: Command (exit) exited with non-zero status (1)."},
      {"an empty attribute goes on",
       "<detection>" + d("echo '&lt;r version=&quot;&quot;/&gt;'") + d("echo '&lt;r version=&quot;3&quot;/&gt;'") +
           "</detection>",
       "3", true, nullptr},
      {"no output", "<detection>" + d("true") + "</detection>", "", false, "no XML root node in output"},
      {"only the root counts", "<detection>" + d("echo '&lt;r&gt;&lt;c version=&quot;9&quot;/&gt;&lt;/r&gt;'") +
                                   "</detection>",
       "", false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    // found starts as the opposite of the expected result, so the check below proves that
    // detectValue wrote the flag rather than leaving it alone.
    bool found = !c.found;
    EXPECT_EQ(detect(c.xml, found), c.value);
    EXPECT_EQ(found, c.found);
    // A null logged means the log is not examined for that case.
    if (c.logged) { EXPECT_NE(log.text().find(c.logged), std::string::npos) << log.text(); }
  }
}

// The first detector fails and is only logged, so the search reaches read-file. That unknown
// element throws error with class 3 before the last detector, which would have found "1", can run.
TEST(Detectors, UnknownDetectorStopsTheSearch) {
  bool found = true;
  try {
    detect("<detection>" + d("exit 1") + "<read-file path='/x'/>" + d("echo '&lt;r version=&quot;1&quot;/&gt;'") +
               "</detection>",
           found);
    ADD_FAILURE();
  } catch (const error& e) {
    EXPECT_EQ(e.text(), "Unknown detection type 'read-file' has been occured\n");
    EXPECT_EQ(e.errorClass, 3);
  }
  // A detector without value-attr throws xmlbind::err instead of the error type caught above.
  EXPECT_THROW(detect("<detection><read-exec-xml-output command-line='true'/></detection>", found), xmlbind::err);
}

}  // namespace
