#include "foundation/ShellQuote.h"

#include "foundation/error.h"

std::string shellQuote(const std::string& value) {
  if (value.find('\0') != std::string::npos)
    throw error(error::CLASS_INTERNAL, 2, 1, 3) << "A command argument contains a NUL byte";
  std::string quoted;
  quoted.reserve(value.size() + 2);
  quoted += '\'';
  for (char c : value) {
    if (c == '\'')
      quoted += "'\\''";
    else
      quoted += c;
  }
  quoted += '\'';
  return quoted;
}

std::string shellQuotePath(const std::string& path) {
  return shellQuote(!path.empty() && path[0] == '-' ? "./" + path : path);
}
