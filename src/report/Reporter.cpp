#include "report/Reporter.h"

Reporter::Reporter(int32_t status, const char* message) : status_(status), message_(message ? message : "") {}

Reporter::Reporter(int32_t status, const std::string& message, const char* errorClass)
    : status_(status), message_(message), errorClass_(errorClass ? errorClass : "") {}

Reporter::~Reporter() = default;

std::ostream& Reporter::put(std::ostream& out) const {
  switch (status_) {
    case 1: out << "\nERROR: "; break;
    case 2: out << "\nBUSY: "; break;
    default: out << "\n"; break;
  }
  out << message_ << "\n";
  out.flush();
  return out;
}
