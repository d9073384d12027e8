#pragma once
// Fixed-width text columns of the reports: a field pads a shorter value with
// blanks and never cuts a longer one.

#include <string>

namespace columns {

inline std::string left(const std::string& text, size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}
inline std::string right(const std::string& text, size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace columns
