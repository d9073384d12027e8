#pragma once
// A failed download: an `error` that also carries the URL and the server's
// status (0 when none was read).

#include <string>

#include "foundation/error.h"

class http_error : public error {
 public:
  http_error(int errorClass, int reportAgain, int systemState, int supportNeed, const std::string& url,
             long status)
      : error(errorClass, reportAgain, systemState, supportNeed), url(url), status(status) {}

  std::string url;
  long status;
};
