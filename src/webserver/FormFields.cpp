/*
 * Small helpers that escape text for double-quoted attributes, turn text into script identifier
 * parts, and read posted form fields through embhttp_get_var.
 */
#include "webserver/FormFields.h"

#include <cstdio>
#include <cstring>

std::string htmlAttr(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      case '\n': out += "&#10;"; break;
      case '\r': out += "&#13;"; break;
      case '\t': out += "&#9;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string scriptIdentifier(const std::string& text) {
  std::string out;
  for (const unsigned char c : text) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_') {
      out += static_cast<char>(c);
    } else {
      char b[4];
      // Any byte outside [A-Za-z0-9_] becomes "$" and two lowercase hex digits: "a-b" gives
      // "a$2db", "$" gives "$24"; the 4-byte buffer fits the three characters and the terminator.
      std::snprintf(b, sizeof b, "$%02x", c);
      out += b;
    }
  }
  return out;
}

std::string formField(RequestArg* arg, const std::string& name, size_t limit) {
  // One byte beyond the limit leaves room for the terminator; the resize then drops the unused
  // zero bytes.
  std::string value(limit + 1, '\0');
  if (embhttp::embhttp_get_var(name.c_str(), arg->in.buf, arg->in.len, &value[0], static_cast<int>(value.size())) < 0)
    return "";
  value.resize(std::strlen(value.c_str()));
  return value;
}

bool formFieldSent(RequestArg* arg, const std::string& name) {
  char probe[2];
  return embhttp::embhttp_get_var(name.c_str(), arg->in.buf, arg->in.len, probe, sizeof probe) >= 0;
}
