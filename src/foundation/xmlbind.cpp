#include "foundation/xmlbind.h"

#include <strings.h>

#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>

#include "foundation/fileops.h"

namespace xmlbind {

namespace {

TiXmlElement* findElement(TiXmlElement* first, const std::string& name) {
  for (TiXmlElement* e = first; e; e = e->NextSiblingElement())
    if (name.empty() || name == e->Value()) return e;
  return nullptr;
}

}  // namespace

Element Element::child(const std::string& childName) const {
  if (!element) throw err(0, "no element pointer");
  TiXmlElement* found = element->FirstChildElement(childName.c_str());
  if (!found) throw notfound("There is no child element '" + childName + "' in tag '" + tag() + "'");
  return Element(found);
}

Element Element::firstChild(const std::string& childName) const {
  if (!element) return Element();
  return Element(findElement(element->FirstChildElement(), childName), childName);
}

Element Element::nextSibling() const {
  if (!element) return Element();
  return Element(findElement(element->NextSiblingElement(), name), name);
}

std::string Element::attribute(const std::string& attrName) const {
  if (!element) throw err(0, "no element pointer");
  const char* value = element->Attribute(attrName.c_str());
  return value ? value : "";
}

std::string Element::requiredAttribute(const std::string& attrName) const {
  if (!element) throw err(0, "no element pointer");
  const char* value = element->Attribute(attrName.c_str());
  if (!value) throw err(1, "There is no attribute '" + attrName + "' in element " + tag() + rowCol());
  return value;
}

std::string Element::text(bool optional) const {
  if (!element) throw err(0, "no element pointer");
  const TiXmlText* found = nullptr;
  for (const TiXmlNode* n = element->FirstChild(); n; n = n->NextSibling()) {
    const TiXmlText* t = n->ToText();
    if (!t) continue;
    if (found) throw err(1, std::string("There is not only text node in element '") + tag() + "'" + rowCol());
    found = t;
  }
  if (found) return found->Value();
  if (optional) return std::string();
  throw err(1, std::string("Text node not found in element '") + tag() + "'" + rowCol());
}

int Element::row() const { return element ? element->Row() : 0; }
int Element::column() const { return element ? element->Column() : 0; }

std::string Element::rowCol() const {
  return " (row:" + std::to_string(row()) + " col:" + std::to_string(column()) + ")";
}

std::string Element::position() const {
  return " (line " + std::to_string(row()) + " column " + std::to_string(column()) + ")";
}

namespace {

// The character classes of the XML library: bytes from 127 up count as
// letters (the parts of UTF-8 sequences).
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
bool isNameStart(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return u >= 127 || std::isalpha(u) || c == '_';
}
bool isNameChar(char c) {
  return isNameStart(c) || std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == ':';
}

}  // namespace

// The scan follows the library's reading of each construct wherever the two
// could differ in what they take as markup: it must never see less nesting
// than the parser will.
NestingFault findDeepNesting(const char* text, size_t size, int limit) {
  const char* const end = text + size;
  const char* p = text;
  int depth = 0;
  // Moves p past the first occurrence of the terminator; false at the end.
  auto skipPast = [&](const char* terminator) {
    const size_t n = std::strlen(terminator);
    for (; p + n <= end; ++p) {
      if (std::memcmp(p, terminator, n) == 0) {
        p += n;
        return true;
      }
    }
    p = end;
    return false;
  };
  auto startsWith = [&](const char* prefix) {
    const size_t n = std::strlen(prefix);
    return static_cast<size_t>(end - p) >= n && std::memcmp(p, prefix, n) == 0;
  };
  auto startsWithNoCase = [&](const char* prefix) {
    const size_t n = std::strlen(prefix);
    return static_cast<size_t>(end - p) >= n && ::strncasecmp(p, prefix, n) == 0;
  };
  while (p < end) {
    p = static_cast<const char*>(std::memchr(p, '<', end - p));
    if (!p) break;
    const char* const tagStart = p;
    if (startsWith("<!--")) {
      p += 4;
      skipPast("-->");
    } else if (startsWith("<![CDATA[")) {
      p += 9;
      skipPast("]]>");
    } else if (startsWithNoCase("<?xml")) {
      // The XML declaration: its version, encoding and standalone values
      // may be quoted and hold '>'; anything else in it is read over up to
      // a blank or the '>' that ends it.
      p += 5;
      while (p < end && *p != '>') {
        if (isBlank(*p)) {
          ++p;
        } else if (startsWithNoCase("version") || startsWithNoCase("encoding") || startsWithNoCase("standalone")) {
          while (p < end && isNameChar(*p)) ++p;
          while (p < end && isBlank(*p)) ++p;
          if (p < end && *p == '=') {
            ++p;
            while (p < end && isBlank(*p)) ++p;
            if (p < end && (*p == '"' || *p == '\'')) {
              const void* quote = std::memchr(p + 1, *p, static_cast<size_t>(end - p - 1));
              p = quote ? static_cast<const char*>(quote) + 1 : end;
            } else {
              while (p < end && !isBlank(*p) && *p != '/' && *p != '>') ++p;
            }
          }
        } else {
          while (p < end && *p != '>' && !isBlank(*p)) ++p;
        }
      }
      if (p < end) ++p;
    } else if (startsWith("</") || p + 1 >= end || !isNameStart(p[1])) {
      // An end tag, and anything the library does not know (declarations,
      // processing instructions, a '<' before no name), ends at the first
      // '>' as the library reads it.
      const bool endTag = startsWith("</");
      skipPast(">");
      if (endTag && depth > 0) --depth;
    } else {
      // A start tag.  As the library reads it, a value is quoted only right
      // after its '=' (blanks between), and a quoted value may hold '>'.
      bool selfClosing = false;
      bool closed = false;
      for (++p; p < end; ++p) {
        if (*p == '>') {
          closed = true;
          break;
        }
        if (*p == '/' && p + 1 < end && p[1] == '>') {
          selfClosing = closed = true;
          ++p;
          break;
        }
        if (*p == '=') {
          const char* q = p + 1;
          while (q < end && isBlank(*q)) ++q;
          if (q < end && (*q == '"' || *q == '\'')) {
            const void* quote = std::memchr(q + 1, *q, static_cast<size_t>(end - q - 1));
            if (!quote) {
              p = end;
              break;
            }
            p = static_cast<const char*>(quote);
          }
        }
      }
      // The parser enters every start tag, an empty element's or a broken
      // one's too, one level below the open elements.
      if (depth + 1 > limit) {
        NestingFault fault;
        fault.row = 1;
        const char* lineStart = text;
        for (const char* q = text; q < tagStart; ++q)
          if (*q == '\n') {
            ++fault.row;
            lineStart = q + 1;
          }
        fault.col = static_cast<int>(tagStart - lineStart) + 1;
        return fault;
      }
      if (!selfClosing) ++depth;
      if (closed) ++p;
    }
  }
  return NestingFault();
}

parse_err deepNestingError(const NestingFault& fault) {
  return parse_err(TiXmlBase::TIXML_ERROR_PARSING_ELEMENT,
                   "Elements nested deeper than " + std::to_string(kMaxNesting) + " levels", fault.row, fault.col);
}

bool parseChecked(TiXmlDocument& document, const std::string& text) {
  if (findDeepNesting(text)) return false;
  document.Parse(text.c_str());
  return !document.Error();
}

bool loadFileChecked(TiXmlDocument& document, const std::string& path, uint64_t maxBytes) {
  std::ifstream in(path, std::ios::binary);
  if (in) {
    // Read no more than the limit allows (and one byte to see that there is
    // more): neither memory nor the library ever holds a larger document.
    std::string text;
    char chunk[65536];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
      text.append(chunk, static_cast<size_t>(in.gcount()));
      if (maxBytes != 0 && text.size() > maxBytes)
        throw parse_err(TiXmlBase::TIXML_ERROR_OPENING_FILE,
                        "Document larger than " + std::to_string(maxBytes) + " bytes", 0, 0);
    }
    if (const NestingFault fault = findDeepNesting(text)) throw deepNestingError(fault);
  }
  return document.LoadFile(path.c_str(), TIXML_ENCODING_UNKNOWN);
}

Document::Document(const std::string& path, uint64_t maxBytes) : TiXmlDocument(path.c_str()) {
  if (!fileops::exists(path)) throw err(-1, "File " + path + " not exists");
  if (fileops::is_directory(path)) throw err(-1, path + " is directory, xml file expected.");
  if (!loadFileChecked(*this, path, maxBytes)) throw parse_err(ErrorId(), ErrorDesc(), ErrorRow(), ErrorCol());
}

Element Document::root(const std::string& expected) {
  TiXmlElement* r = RootElement();
  if (!r) throw err(ErrorId(), ErrorDesc());
  if (!expected.empty() && expected != r->Value()) throw err(1, "Root element name not match");
  return Element(r);
}

}  // namespace xmlbind
