#pragma once
// The result document of a run and the base of every query report: a status
// (0 ok, 1 error, 2 busy), a message and the error's class name.  Subclasses
// write their report's body in put: plain text, or in XML one element that
// they hand to putXml, so that the stream receives exactly one document.  The
// error report collects the text form of the package and selection reports
// through it.

#include <cstdint>
#include <ostream>
#include <string>

class TiXmlNode;

class Reporter {
 public:
  Reporter(int32_t status, const char* message);
  Reporter(int32_t status, const std::string& message, const char* errorClass);
  virtual ~Reporter();

  // Text form: a line end, "ERROR: " or "BUSY: " for those statuses, the
  // message and a line end.  XML form: the document of putXml without a child;
  // an error's message also goes to standard error.
  virtual std::ostream& put(std::ostream& out) const;

  // One compact line: the declaration and the root element "kitwright" with
  // "status", "error_message" and "error_class", and a copy of the child.
  std::ostream& putXml(std::ostream& out, const TiXmlNode* child = nullptr) const;

  int32_t status() const { return status_; }
  const std::string& message() const { return message_; }
  const std::string& errorClass() const { return errorClass_; }

  // Process-wide: result documents in XML, and the text put before the
  // status word ("install_", "query_" or empty).  Written while the options
  // are read, before any document is printed.
  static bool xmlOutput;
  static std::string statusPrefix;

 private:
  int32_t status_;
  std::string message_;
  std::string errorClass_;
};
