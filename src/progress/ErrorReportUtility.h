#pragma once
// The bytes of the error-report utility (send-error-report), built with the
// program and carried inside it; ReportError writes them to disk.

#include <cstddef>

class ErrorReportUtility {
 public:
  static const unsigned char* data();
  static size_t size();
};
