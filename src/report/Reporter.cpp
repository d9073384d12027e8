/*
 * Turns a status, a message and an error class into the run's single result document, in text or
 * XML as the process-wide flag says. Subclasses call put for the text head, or hand their own
 * element to putXml, which wraps it in the shared root.
 */
#include "report/Reporter.h"

#include <tinyxml.h>

#include <iostream>

bool Reporter::xmlOutput = false;
std::string Reporter::statusPrefix;

// A null message becomes empty, so no error_message attribute is written in XML.
Reporter::Reporter(int32_t status, const char* message) : status_(status), message_(message ? message : "") {}

Reporter::Reporter(int32_t status, const std::string& message, const char* errorClass)
    : status_(status), message_(message), errorClass_(errorClass ? errorClass : "") {}

Reporter::~Reporter() = default;

std::ostream& Reporter::put(std::ostream& out) const {
  if (xmlOutput) {
    if (status_ == 1) std::cerr << "ERROR: " << message_ << std::endl;
    return putXml(out);
  }
  switch (status_) {
    case 1: out << "\nERROR: "; break;
    case 2: out << "\nBUSY: "; break;
    default: out << "\n"; break;
  }
  out << message_ << "\n";
  out.flush();
  return out;
}

std::ostream& Reporter::putXml(std::ostream& out, const TiXmlNode* child) const {
  // The prefix is joined to the word: "query_" with status 1 gives "query_error", and a status
  // outside 0 to 2 leaves only the prefix.
  std::string status = statusPrefix;
  switch (status_) {
    case 0: status += "ok"; break;
    case 1: status += "error"; break;
    case 2: status += "busy"; break;
    default: break;
  }
  TiXmlDocument doc;
  doc.InsertEndChild(TiXmlDeclaration("1.0", "UTF-8", "yes"));
  TiXmlElement root("kitwright");
  root.SetAttribute("status", status);
  if (!message_.empty()) {
    root.SetAttribute("error_message", message_);
    if (!errorClass_.empty()) root.SetAttribute("error_class", errorClass_);
  }
  if (child) root.InsertEndChild(*child);
  doc.InsertEndChild(root);
  // The library's compact stream form: one line, no indentation.
  TiXmlPrinter printer;
  printer.SetStreamPrinting();
  doc.Accept(&printer);
  out << printer.Str() << "\n";
  out.flush();
  return out;
}
