#pragma once
// Work mode 8: the types of additional package source that this system
// accepts, with the kind of location and whether credentials may be given.
// No types on the Debian family.

#include <ostream>
#include <string>
#include <vector>

#include "report/Reporter.h"

class AddSourceTypesReporter : public Reporter {
 public:
  struct SourceType {
    std::string type;
    int urlType;  // 0 network, 1 local
    bool authPossible;
  };

  AddSourceTypesReporter(int32_t status, const std::string& message, const char* errorClass);
  ~AddSourceTypesReporter() override;

  std::ostream& put(std::ostream& out) const override;

  // The types of the detected system.
  static std::vector<SourceType> sourceTypes();
};
