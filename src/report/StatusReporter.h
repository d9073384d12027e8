#pragma once
// The state of an installer run for another process: the result document
// with the stage and step that the run published in the shared status
// segment, and whether it finished or failed.  Printing the report of a
// finished run also stops that run's status server.

#include <ostream>
#include <string>

#include "report/Reporter.h"

class StatusReporter : public Reporter {
 public:
  StatusReporter(int32_t status, const std::string& message, const char* errorClass);
  ~StatusReporter() override;

  std::ostream& put(std::ostream& out) const override;
};
