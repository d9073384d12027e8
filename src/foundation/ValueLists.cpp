#include "foundation/ValueLists.h"

#include "foundation/MessageFormat.h"
#include "foundation/error.h"
#include "messages/Messages.h"

namespace {

bool isWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

std::list<std::string> splitCsv(const std::string& text) {
  std::list<std::string> values;
  const size_t n = text.size();
  size_t p = 0;
  while (p < n) {
    char c = text[p];
    if (isWhite(c)) {
      ++p;
    } else if (c == ',') {
      // A field without a value (a leading comma, or a comma after an empty
      // field) adds nothing, like the comma after the last value.
      ++p;
    } else if (c == '"') {
      std::string value;
      ++p;
      while (p < n && text[p] != '"') {
        if (text[p] == '\\' && p + 1 < n && text[p + 1] == '"') {
          value += '"';
          p += 2;
        } else {
          value += text[p++];
        }
      }
      values.push_back(value);
      // Whatever stands between the closing quote and the next comma is dropped.
      size_t comma = text.find(',', p);
      if (comma == std::string::npos) break;
      p = comma + 1;
    } else {
      size_t start = p;
      while (p < n && !isWhite(text[p]) && text[p] != ',') ++p;
      values.push_back(text.substr(start, p - start));
      while (p < n && isWhite(text[p])) ++p;
      if (p == n) break;
      if (text[p] != ',') {
        error e(0, 0, 0, 0);
        e << Messages::getMessage("err_csv_no_quote");
        throw e;
      }
      ++p;
    }
  }
  return values;
}

std::list<std::string> splitSpaceSeparated(const std::string& text) {
  std::list<std::string> values;
  const size_t n = text.size();
  size_t p = 0;
  for (;;) {
    while (p < n && isWhite(text[p])) ++p;
    if (p == n) break;
    std::string value;
    char quote = text[p];
    if (quote == '"' || quote == '\'') {
      ++p;
      while (p < n && text[p] != quote) {
        if (quote == '"' && text[p] == '\\') {
          if (++p == n) break;  // a final backslash adds nothing
        }
        value += text[p++];
      }
      if (p < n) ++p;  // the closing quote
    } else {
      while (p < n && !isWhite(text[p])) value += text[p++];
    }
    if (p < n && !isWhite(text[p])) {
      error e(0, 1, 1, 2);
      e << (formatMessage("err_spsepval") % text);
      throw e;
    }
    values.push_back(value);
  }
  return values;
}
