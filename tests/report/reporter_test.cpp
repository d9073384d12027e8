// The result document: text and XML forms byte for byte.
#include "report/Reporter.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <sstream>

#include "support/TestSupport.h"

namespace {

// Fixture resets the Reporter's static switches, so XML mode or a status prefix set by one test
// can't leak into the next.
class ResultDocument : public ::testing::Test {
 protected:
  void SetUp() override {
    Reporter::xmlOutput = false;
    Reporter::statusPrefix.clear();
  }
  // TearDown reuses SetUp, so the statics are back to text mode with no prefix after every test,
  // even one that fails midway.
  void TearDown() override { SetUp(); }
  // Renders a reporter into a string so whole outputs can be compared byte for byte.
  static std::string put(const Reporter& r) {
    std::ostringstream out;
    r.put(out);
    return out.str();
  }
  // xmllint's verdict on one document.
  static void expectWellFormed(const std::string& xml) {
    test_support::TempDir dir;
    test_support::writeFile(dir.file("d.xml"), xml);
    // An xmllint exit status of zero means the document parsed; on failure the document and the
    // tool's output are printed with the assertion.
    auto run = test_support::runTool("xmllint --noout " + dir.file("d.xml"));
    EXPECT_EQ(run.status, 0) << xml << run.out;
  }
};

// Each XML document begins with this declaration, with no newline before the root element.
const std::string kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>";

TEST_F(ResultDocument, TextForm) {
  // The text form is a newline, the message with a label chosen by status, then a newline: status
  // 1 adds "ERROR: ", 2 adds "BUSY: ", and other codes such as 7 show the message bare.
  EXPECT_EQ(put(Reporter(0, "")), "\n\n");
  EXPECT_EQ(put(Reporter(0, "done")), "\ndone\n");
  EXPECT_EQ(put(Reporter(1, std::string("bad"), "user")), "\nERROR: bad\n");
  EXPECT_EQ(put(Reporter(2, "m")), "\nBUSY: m\n");
  EXPECT_EQ(put(Reporter(7, "m")), "\nm\n");
}

TEST_F(ResultDocument, XmlForm) {
  Reporter::xmlOutput = true;
  struct Row {
    int status;
    std::string message;
    const char* errorClass;
    std::string prefix;
    std::string root;
  };
  // Status 0 gives "ok" and drops an empty message and any error class; 2 with prefix "query_"
  // gives "query_busy"; unknown status 5 gives the prefix alone; a message holding double quotes
  // is written in single quotes.
  const std::vector<Row> rows = {
      {0, "", "", "", "<kitwright status=\"ok\" />"},
      {0, "", "user", "", "<kitwright status=\"ok\" />"},
      {2, "held", "", "query_", "<kitwright status=\"query_busy\" error_message=\"held\" />"},
      {5, "", "", "install_", "<kitwright status=\"install_\" />"},
      {5, "", "", "", "<kitwright status=\"\" />"},
      {1, "line 1\nline 2 & <b> 'q' &#x41; &#x", "system", "install_",
       // Debian's library escapes the "&" of a character reference too.
       "<kitwright status=\"install_error\" error_message=\"line 1&#x0A;line 2 &amp; &lt;b&gt; &apos;q&apos; &amp;#x41; "
       "&amp;#x\" error_class=\"system\" />"},
      {1, "say \"hi\"", "user", "", "<kitwright status=\"error\" error_message='say &quot;hi&quot;' error_class=\"user\" />"},
  };
  for (const Row& r : rows) {
    Reporter::statusPrefix = r.prefix;
    // Stderr is captured for each row because status 1 also echoes "ERROR: message" there, while
    // other statuses write nothing.
    test_support::CaptureStderr err;
    const std::string doc = put(Reporter(r.status, r.message, r.errorClass));
    EXPECT_EQ(doc, kDecl + r.root + "\n");
    EXPECT_EQ(err.text(), r.status == 1 ? "ERROR: " + r.message + "\n" : "");
    expectWellFormed(doc);
  }
}

TEST_F(ResultDocument, XmlErrorWithoutClass) {
  Reporter::xmlOutput = true;
  test_support::CaptureStderr err;
  // With no error class given, the error_class attribute is left out entirely.
  const std::string doc = put(Reporter(1, "m"));
  EXPECT_EQ(err.text(), "ERROR: m\n");
  EXPECT_EQ(doc, kDecl + "<kitwright status=\"error\" error_message=\"m\" />\n");
}

TEST_F(ResultDocument, AChildElementIsCopiedUnderTheRoot) {
  TiXmlElement data("data");
  data.SetAttribute("a", "1");
  TiXmlElement item("item");
  item.InsertEndChild(TiXmlText("x < y"));
  data.InsertEndChild(item);
  std::ostringstream out;
  // putXml nests a copy of the given element inside the root, which then closes with an end tag
  // instead of self-closing.
  Reporter(0, "").putXml(out, &data);
  EXPECT_EQ(out.str(), kDecl + "<kitwright status=\"ok\"><data a=\"1\"><item>x &lt; y</item></data></kitwright>\n");
  expectWellFormed(out.str());
}

}  // namespace
