// The answer frame of the back end: status values, error answers over partial
// content, pending warnings and where they may go, the request envelope and
// the strict boolean reading of the request parsers.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AnswerSupport.h"
#include "webui/BackendProtocol.h"

using answer_test::printed;
using answer_test::Request;
using answer_test::wellFormed;
using answer_test::xpath;

namespace {

const std::string kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>";

void appendElement(BackendProtocol& p, const char* name) { p.root().element.element->LinkEndChild(new TiXmlElement(name)); }

// Before reset no answer document exists, so each of these calls must raise an internal error
// instead of returning or creating one.
TEST(AnswerFrame, NeedsADocument) {
  BackendProtocol p;
  // Each pair holds a call and the fragment its error text must contain; root and queueWarning
  // expect the same fragment, so both raise from the same check.
  const std::vector<std::pair<std::function<void()>, std::string>> calls = {
      {[&] { p.root(); }, "line 60."},
      {[&] { p.queueWarning("w"); }, "line 60."},
      {[&] { p.getAnswer(); }, "line 49."},
  };
  for (const auto& c : calls) {
    try {
      c.first();
      // Reached only when the call returned normally, which is a failure tagged with the expected
      // fragment.
      ADD_FAILURE() << c.second;
    } catch (const error& e) {
      EXPECT_NE(e.text().find("BackendProtocol, " + c.second), std::string::npos) << e.text();
      EXPECT_EQ(e.errorClass, error::CLASS_INTERNAL);
    }
  }
  // The refused queueWarning must leave nothing pending.
  EXPECT_TRUE(p.pendingWarnings().empty());
  // reset creates the document; with nothing added it prints as a bare ok status.
  p.reset();
  EXPECT_EQ(printed(p), kDecl + "<kitwright status=\"ok\" />");
}

TEST(AnswerFrame, StatusesAndErrorsOverPartialContent) {
  BackendProtocol p;
  // Each row pairs an action with the exact root element the answer must print as after kDecl; the
  // loop resets before every row.
  const std::vector<std::pair<std::function<void()>, std::string>> rows = {
      {[&] { p.sendOk(); }, "<kitwright status=\"ok\" />"},
      {[&] { p.sendBadPage("summary"); }, "<kitwright status=\"bad_page\"><page id=\"summary\" /></kitwright>"},
      {[&] { p.sendCurrentPage("releases"); }, "<kitwright status=\"ok\"><page id=\"releases\" /></kitwright>"},
      {[&] { p.sendPrepareSelfUpgrade(); }, "<kitwright status=\"prepare_self_upgrade\" />"},
      {[&] { p.sendStartSelfUpgrade(); }, "<kitwright status=\"start_self_upgrade\" />"},
      // An error replaces "warning" and "bad_values" and keeps what was appended.
      {[&] {
         // sendBestWithInfo with an empty argument still appends a bestwith_info element, so this
         // row shows that sendError keeps earlier content.
         p.sendBestWithInfo({});
         p.sendError("it broke", "system");
       },
       "<kitwright status=\"error\" error_message=\"it broke\" error_class=\"system\"><bestwith_info /></kitwright>"},
      {[&] {
         // The ftp source fails to parse, which leaves an error element inside the echoed
         // preferences; the following sendError must set its own status while keeping that
         // content.
         PreferencesRecord r;
         Request req("<preferences><source type=\"ftp\"><target path=\"/t\"/></source></preferences>");
         p.parsePreferences(r, req.root.element);
         error e(1, 1, 1, 1);
         e << "older line";
         // The printed message lists the error's lines newest first, joined by an encoded line
         // feed, and this error prints with error_class repository.
         e.addLine(2, 2, 2, 2) << "newest line";
         p.sendError(e);
       },
       "<kitwright status=\"error\" error_message=\"newest line&#x0A;older line\" error_class=\"repository\">"
       "<preferences><source type=\"ftp\"><target path=\"/t\" /><error>Invalid source type: ftp</error></source>"
       "</preferences></kitwright>"},
      {[&] { p.sendError(xmlbind::notfound("There is no child element 'products' in tag 'request'")); },
       "<kitwright status=\"error\" error_message=\"There is no child element &apos;products&apos; in tag "
       "&apos;request&apos;\" error_class=\"user\" />"},
  };
  for (const auto& row : rows) {
    p.reset();
    row.first();
    // The printed answer must pass wellFormed and match the expected text exactly.
    EXPECT_EQ(wellFormed(printed(p)), kDecl + row.second);
  }
}

// Two warnings are made pending: one through addWarning and one through queueWarning, whose text
// needs escaping.
TEST(AnswerFrame, WarningsWaitForAnAnswerThatTakesThem) {
  BackendProtocol p;
  p.reset();
  p.addWarning("first");
  p.queueWarning("second & third");
  // Answers that never carry warnings: they stay pending.
  const std::vector<std::function<void()>> refusing = {
      [&] { p.sendOk(); },
      [&] { p.sendCurrentPage("summary"); },
      [&] { p.sendData("icon"); },
      [&] { p.sendLog("text"); },
      [&] {
        // Content of its own plus an error status still refuses warnings.
        appendElement(p, "products");
        p.sendError("failed", "internal");
      },
      [&] {
        appendElement(p, "products");
        // The bad_values status is set by hand on the root; it refuses warnings like the error
        // status.
        p.root().element.element->SetAttribute("status", "bad_values");
      },
      [&] {
        appendElement(p, "products");
        p.sendBadPage("x");
      },
  };
  // Each refusing answer starts from reset, and the count stays at two after every one, so pending
  // warnings survive both reset and printing.
  for (size_t i = 0; i < refusing.size(); ++i) {
    p.reset();
    refusing[i]();
    EXPECT_EQ(xpath(printed(p), "count(//warning)"), "0") << i;
    EXPECT_EQ(p.pendingWarnings().size(), 2u) << i;
  }
  // The next answer with content of its own takes them, in order, once.
  for (const char* status : {"ok", "warning"}) {
    p.reset();
    appendElement(p, "products");
    p.root().element.element->SetAttribute("status", status);
    // Printing is the step that attaches the warnings; afterwards the pending list is empty.
    const std::string xml = wellFormed(printed(p));
    // The warnings follow the existing content in the order they were added, and the ampersand
    // comes out escaped.
    EXPECT_EQ(xml, kDecl + "<kitwright status=\"warning\"><products /><warning>first</warning>"
                           "<warning>second &amp; third</warning></kitwright>");
    EXPECT_TRUE(p.pendingWarnings().empty());
    // Restores the same two warnings so the next pass of the loop starts from the same pending
    // list.
    p.addWarning("first");
    p.addWarning("second & third");
  }
}

// checkRequest returns the command's value attribute and points the cursor at the request root; a
// command without value yields an empty string, not an error.
TEST(RequestReading, EnvelopeChecks) {
  const struct {
    const char* text;
    const char* command;  // null: raises
    const char* failure;
  } rows[] = {
      {"<request><command value=\"get_log\" size=\"5\"/></request>", "get_log", ""},
      {"<request><command/></request>", "", ""},
      {"<!-- nothing -->", nullptr, "no XML root node in request package"},
      {"<answer><command value=\"x\"/></answer>", nullptr, "XML root node in request must have named 'request'."},
      {"<request><products/></request>", nullptr, "There is no child element 'command' in tag 'request'"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    TiXmlDocument doc;
    doc.Parse(row.text);
    XmlCursor request;
    try {
      const std::string command = BackendProtocol::checkRequest(doc, request);
      ASSERT_NE(row.command, nullptr);
      EXPECT_EQ(command, row.command);
      EXPECT_STREQ(request.element.tag(), "request");
    } catch (const error& e) {
      ASSERT_EQ(row.command, nullptr);
      EXPECT_EQ(e.errorClass, error::CLASS_INTERNAL);
      EXPECT_EQ(e.lines.back(), row.failure);
    } catch (const xmlbind::err& e) {
      ASSERT_EQ(row.command, nullptr);
      EXPECT_EQ(e.text, row.failure);
    }
  }
}

// boolAttribute accepts exactly the lowercase words true, yes, false and no; other case, digits
// and the empty string are rejected.
TEST(RequestReading, StrictBooleansAndFilteredChildren) {
  Request r(
      "<request>\n"
      "  <flags a=\"true\" b=\"yes\" c=\"false\" d=\"no\" e=\"True\" f=\"YES\" g=\"1\" h=\"\"/>\n"
      "  <item name=\"x\"/><item/><item name=\"y\"/>\n"
      "</request>");
  XmlCursor flags = XmlCursor(r.root).child("flags");
  ASSERT_TRUE(flags);
  EXPECT_TRUE(flags.boolAttribute("a"));
  EXPECT_TRUE(flags.boolAttribute("b"));
  EXPECT_FALSE(flags.boolAttribute("c"));
  EXPECT_FALSE(flags.boolAttribute("d"));
  // Each rejected value raises xmlbind::err with code 1, and the message names the attribute.
  for (const char* bad : {"e", "f", "g", "h"}) {
    try {
      flags.boolAttribute(bad);
      ADD_FAILURE() << bad;
    } catch (const xmlbind::err& e) {
      EXPECT_EQ(e.code, 1);
      // The position is row 2, column 3 because the request text puts flags on its second line
      // after two spaces.
      EXPECT_EQ(e.text, std::string("There is incorrect boolean attribute '") + bad +
                            "' in element flags (row:2 col:3). Must be 'true' or 'false'.");
    }
  }
  try {
    flags.boolAttribute("missing");
    ADD_FAILURE();
  } catch (const xmlbind::err& e) {
    // Only the prefix is checked: rfind from position 0 returns 0 exactly when the text starts
    // with it.
    EXPECT_EQ(e.text.rfind("There is no attribute 'missing' in element flags", 0), 0u) << e.text;
  }

  // The attribute filter never falls back to the first child of the name.
  XmlCursor y = XmlCursor(r.root).child("item", "name", "y");
  ASSERT_TRUE(y);
  // The match is the third item, on row 3; the first item is named x and the second has no name.
  EXPECT_EQ(y.element.row(), 3);
  XmlCursor none = XmlCursor(r.root).child("item", "name", "z");
  EXPECT_FALSE(none);
  EXPECT_EQ(none.errorText, "not found child element item in element request with attribute name=\"z\"");
  // flags has no kind attribute, and an empty wanted value must not match an absent attribute.
  XmlCursor other = XmlCursor(r.root).child("flags", "kind", "");
  EXPECT_FALSE(other) << "a child without the attribute matched";
  // An empty child name gives an unset cursor with its own error text.
  EXPECT_EQ(XmlCursor(r.root).child("").errorText, "not specified child element name");
}

}  // namespace
