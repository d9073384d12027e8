#pragma once
// Shared pieces of the back-end document tests: the answer as the transport
// sends it, xmllint's verdict on it and its XPath answers, and requests
// parsed from text or from the fixtures in tests/data/webui.

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <memory>
#include <string>

#include "support/TestSupport.h"
#include "webui/BackendProtocol.h"

namespace answer_test {

// The answer in the transport's compact form (warnings placed).
inline std::string printed(BackendProtocol& protocol) {
  TiXmlPrinter printer;
  printer.SetStreamPrinting();
  protocol.getAnswer().Accept(&printer);
  return printer.Str();
}

// The document passes `xmllint --noout`; returns it for the XPath checks.
inline std::string wellFormed(const std::string& xml) {
  test_support::TempDir dir;
  test_support::writeFile(dir.file("d.xml"), xml);
  auto run = test_support::runTool("xmllint --noout " + dir.file("d.xml") + " 2>&1");
  EXPECT_EQ(run.status, 0) << xml << run.out;
  return xml;
}

// xmllint's answer to an XPath expression ("" when it finds nothing).
inline std::string xpath(const std::string& xml, const std::string& expression) {
  test_support::TempDir dir;
  test_support::writeFile(dir.file("d.xml"), xml);
  auto run = test_support::runTool("xmllint --xpath '" + expression + "' " + dir.file("d.xml") + " 2>/dev/null");
  std::string out = run.status == 0 ? run.out : std::string();
  if (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

// The text of a request fixture.
inline std::string fixture(const std::string& name) {
  return test_support::readFile(std::string(KW_TEST_DATA) + "/webui/" + name);
}

// A parsed request and a cursor on its root.
class Request {
 public:
  explicit Request(const std::string& text) {
    doc.Parse(text.c_str());
    EXPECT_FALSE(doc.Error()) << doc.ErrorDesc() << "\n" << text;
    root = XmlCursor(xmlbind::Element(doc.RootElement()));
  }
  Request(const Request&) = delete;
  Request& operator=(const Request&) = delete;
  TiXmlDocument doc;
  XmlCursor root;
};

}  // namespace answer_test
