/*
 * Writes text into the fixed-size fields of the status record and reads it back out.
 */
#include "progress/StatusShmData.h"

#include <cstring>

void copyBounded(char* field, size_t limit, const std::string& text) {
  // A zero limit writes nothing, not even the terminating zero.
  if (limit == 0) return;
  size_t n = std::min(::strnlen(text.c_str(), text.size()), limit - 1);
  std::memcpy(field, text.data(), n);
  field[n] = '\0';
}

std::string fieldText(const char* field, size_t size) { return std::string(field, ::strnlen(field, size)); }
