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

std::string escapeHtmlText(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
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

namespace {

// The code point of a well-formed sequence of `length` bytes at `at`, or -1.
long decodeUtf8At(const std::string& text, size_t at, size_t& length) {
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  length = 1;
  if (lead < 0x80) return lead;
  size_t n;
  long cp;
  if (lead >= 0xC2 && lead <= 0xDF) {
    n = 2, cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    n = 3, cp = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4, cp = lead & 0x07;
  } else {
    return -1;
  }
  if (at + n > text.size()) return -1;
  for (size_t k = 1; k < n; ++k) {
    const unsigned char c = static_cast<unsigned char>(text[at + k]);
    if ((c & 0xC0) != 0x80) return -1;
    cp = (cp << 6) | (c & 0x3F);
  }
  if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
    return -1;
  length = n;
  return cp;
}

bool isWide(long cp) {
  static const long ranges[][2] = {
      {0x1100, 0x115F}, {0x231A, 0x231B}, {0x2329, 0x232A}, {0x2E80, 0x303E},  {0x3041, 0x33FF},
      {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xA000, 0xA4CF}, {0xA960, 0xA97F},  {0xAC00, 0xD7A3},
      {0xF900, 0xFAFF}, {0xFE10, 0xFE19}, {0xFE30, 0xFE6F}, {0xFF00, 0xFF60},  {0xFFE0, 0xFFE6},
      {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD}};
  for (const auto& r : ranges)
    if (cp >= r[0] && cp <= r[1]) return true;
  return false;
}

bool isZeroWidth(long cp) {
  static const long ranges[][2] = {{0x0300, 0x036F}, {0x1160, 0x11FF}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF},
                                   {0x200B, 0x200F}, {0x20D0, 0x20FF}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}};
  for (const auto& r : ranges)
    if (cp >= r[0] && cp <= r[1]) return true;
  return false;
}

}  // namespace

size_t utf8CharLength(const std::string& text, size_t at) {
  size_t length = 1;
  decodeUtf8At(text, at, length);
  return length;
}

size_t charColumns(const std::string& text, size_t at) {
  size_t length = 1;
  const long cp = decodeUtf8At(text, at, length);
  if (cp < 0) return 1;
  if (isZeroWidth(cp)) return 0;
  return isWide(cp) ? 2 : 1;
}

size_t textColumns(const std::string& text) {
  size_t columns = 0;
  for (size_t at = 0; at < text.size(); at += utf8CharLength(text, at)) columns += charColumns(text, at);
  return columns;
}
