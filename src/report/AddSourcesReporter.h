#pragma once
// Work mode 9: the additional package sources of the run (type, priority and
// location); user names and passwords are never shown.

#include <ostream>
#include <string>

#include "common/checked_pointer.h"
#include "driver/Options.h"
#include "report/Reporter.h"

class AddSourcesReporter : public Reporter {
 public:
  AddSourcesReporter(int32_t status, const std::string& message, const char* errorClass,
                     checked_pointer<const std::list<Options::AdditionalSource>> sources);
  ~AddSourcesReporter() override;

  std::ostream& put(std::ostream& out) const override;

 private:
  checked_pointer<const std::list<Options::AdditionalSource>> sources_;
};
