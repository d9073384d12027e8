#pragma once
// The result document of a run and the base of every query report: a status
// (0 ok, 1 error, 2 busy), a message and the error's class name.  Subclasses
// write their report's body in put; the error report collects the text form
// of the package and selection reports through it.

#include <cstdint>
#include <ostream>
#include <string>

class Reporter {
 public:
  Reporter(int32_t status, const char* message);
  Reporter(int32_t status, const std::string& message, const char* errorClass);
  virtual ~Reporter();

  // The document in text form: a line end, "ERROR: " or "BUSY: " for those
  // statuses, the message and a line end.
  virtual std::ostream& put(std::ostream& out) const;

  int32_t status() const { return status_; }
  const std::string& message() const { return message_; }
  const std::string& errorClass() const { return errorClass_; }

 private:
  int32_t status_;
  std::string message_;
  std::string errorClass_;
};
