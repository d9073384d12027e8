// Kept apart from SourceUrl.cpp so that the log, which masks every line with it,
// needs nothing else of the URL handling.
#include <string>

#include "foundation/SourceUrl.h"

// Replaces the user information of every URL in the text ("scheme://user:pass@host")
// by the mask, so that no credential leaves the machine in a report.
std::string maskUrlUserinfo(const std::string& text) {
  std::string out;
  size_t pos = 0;
  for (;;) {
    size_t scheme = text.find("://", pos);
    if (scheme == std::string::npos) break;
    size_t authority = scheme + 3;
    size_t end = text.find_first_of("/?# \t\n", authority);
    if (end == std::string::npos) end = text.size();
    size_t at = text.rfind('@', end - 1);
    out.append(text, pos, authority - pos);
    if (at != std::string::npos && at >= authority) {
      out += "***";
      pos = at;  // keeps the "@host..."
    } else {
      pos = authority;
    }
  }
  out.append(text, pos, std::string::npos);
  return out;
}
