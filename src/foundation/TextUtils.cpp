#include "foundation/TextUtils.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "foundation/Log.h"
#include "foundation/StdioFile.h"
#include "foundation/SysUtils.h"
#include "foundation/error.h"
#include "messages/Messages.h"

bool parseBool(const std::string& text) {
  if (text == "true" || text == "1" || text == "yes" || text == "on") return true;
  if (!text.empty() && text != "false" && text != "0" && text != "no" && text != "off")
    Log(Log::LEVEL_INFO, true) << "Converting to boolean: '" << text << "' has been converted to 'false'";
  return false;
}

bool parseBool(const char* text) { return text ? parseBool(std::string(text)) : false; }

int64_t parseNumber(const std::string& text) {
  error bad(0, 0, 0, 0);
  bad << Messages::getMessage("err_non_digit");
  for (char c : text)
    if (c != '+' && c != '-' && (c < '0' || c > '9')) throw bad;
  errno = 0;
  long long value = std::strtoll(text.c_str(), nullptr, 10);
  if (errno != 0) throw bad;
  return static_cast<int64_t>(value);
}

std::string quoteArgument(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '"') {
      out += "\\\"";
    } else if (c >= 0x20 && c <= 0x7E) {
      out += static_cast<char>(c);
    } else {
      char buf[5];
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      out += buf;
    }
  }
  return out + "\"";
}

std::string escapeRegex(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (std::strchr(".^$|()[]{}*+?\\", c) && c != '\0') out += '\\';
    out += c;
  }
  return out;
}

std::string escapeHtml(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    switch (c) {
      case '\t': out += "\\t"; break;
      case '\n': out += "<br>\\n"; break;
      case '\f': out += "\\f"; break;
      case '"': out += "&quot;"; break;
      case '&': out += "&amp;"; break;
      case '\'': out += "&apos;"; break;
      case '/': out += "\\/"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '\\': out += "\\\\"; break;
      default:
        if (c >= 0x20) out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

std::string newlinesToBr(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n')
      out += "<br />\n";
    else if (c != '\r')
      out += c;
  }
  return out;
}

bool fileHasLine(const std::string& path, const std::string& line) {
  StdioFile file(path, "r");
  std::string wanted = trimWhitespace(line.substr(0, 4095));
  // Whole lines, however long: a line split into pieces could otherwise match
  // by one of its pieces.
  std::string current;
  char buf[4096];
  while (std::fgets(buf, sizeof buf, file)) {
    current += buf;
    if (!current.empty() && current.back() != '\n' && !std::feof(file)) continue;
    if (trimWhitespace(current) == wanted) return true;
    current.clear();
  }
  return !current.empty() && trimWhitespace(current) == wanted;
}
