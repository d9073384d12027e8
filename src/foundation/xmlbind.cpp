#include "foundation/xmlbind.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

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

namespace {

// Where a part of the text lies, as a 1-based line and column.
void placeAt(const char* text, const char* at, int& row, int& col) {
  row = 1;
  const char* lineStart = text;
  for (const char* q = text; q < at; ++q)
    if (*q == '\n') {
      ++row;
      lineStart = q + 1;
    }
  col = static_cast<int>(at - lineStart) + 1;
}

}  // namespace

const ScanFault& TextScan::scan(const char* text, size_t size, bool complete) {
  if (fault_ || (!complete && size < waitUntil_)) return fault_;
  const char* const end = text + size;
  const char* p = text + pos_;
  // Moves p past the first occurrence of the terminator; false, with p at
  // the end, when there is none.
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
  auto fail = [&](ScanFault::Kind kind, const char* at) -> const ScanFault& {
    fault_.kind = kind;
    if (at) placeAt(text, at, fault_.row, fault_.col);
    return fault_;
  };
  auto tooManyParts = [&] { return limits_.parts != 0 && parts_ > limits_.parts; };
  while (p < end) {
    // Text up to the next markup is one part when it is more than blanks.
    const char* const lt = static_cast<const char*>(std::memchr(p, '<', end - p));
    const char* const gapEnd = lt ? lt : end;
    if (!textCounted_) {
      for (const char* q = p; q < gapEnd; ++q) {
        if (!isBlank(*q)) {
          textCounted_ = true;
          ++parts_;
          break;
        }
      }
      if (tooManyParts()) return fail(ScanFault::PARTS, nullptr);
    }
    p = gapEnd;
    if (!lt) break;
    const char* const tagStart = p;
    // Waits for the rest of a construct that the text so far does not finish
    // (read again from its start once at least as much again has come).
    auto wait = [&]() -> const ScanFault& {
      pos_ = static_cast<size_t>(tagStart - text);
      waitUntil_ = size + std::max<size_t>(size - pos_, 64 * 1024);
      return fault_;
    };
    // Enough text to tell the kinds of construct apart ("<![CDATA[").
    if (!complete && end - p < 9) return wait();
    // The character after '<' tells most constructs apart at once.
    const char next = p + 1 < end ? p[1] : '\0';
    if (next == '!' && startsWith("<!--")) {
      p += 4;
      if (!skipPast("-->") && !complete) return wait();
      ++parts_;
    } else if (next == '!' && startsWith("<![CDATA[")) {
      p += 9;
      if (!skipPast("]]>") && !complete) return wait();
      ++parts_;
    } else if (next == '?' && startsWithNoCase("<?xml")) {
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
      if (p >= end && !complete) return wait();
      if (p < end) ++p;
      ++parts_;
    } else if (next == '/' || p + 1 >= end || !isNameStart(next)) {
      // An end tag, and anything the library does not know (declarations,
      // processing instructions, a '<' before no name), ends at the first
      // '>' as the library reads it.
      const bool endTag = next == '/';
      if (!skipPast(">") && !complete) return wait();
      if (!endTag) ++parts_;
      if (endTag && depth_ > 0) --depth_;
    } else {
      // A start tag.  The parser enters every start tag, an empty element's
      // or a broken one's too, one level below the open elements.
      if (depth_ + 1 > limits_.nesting) return fail(ScanFault::NESTING, tagStart);
      // As the library reads it, a value is quoted only right after its '='
      // (blanks between), and a quoted value may hold '>'.  Every attribute
      // has its '='.
      bool selfClosing = false;
      bool closed = false;
      int attributes = 0;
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
          if (++attributes > limits_.attributes) return fail(ScanFault::ATTRIBUTES, tagStart);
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
      if (!closed && !complete) return wait();
      parts_ += 1 + static_cast<uint64_t>(attributes);
      if (!selfClosing) ++depth_;
      if (closed) ++p;
    }
    textCounted_ = false;
    if (tooManyParts()) return fail(ScanFault::PARTS, nullptr);
  }
  pos_ = static_cast<size_t>(p - text);
  waitUntil_ = size;
  return fault_;
}

NestingFault findDeepNesting(const char* text, size_t size, int limit) {
  ScanLimits limits;
  limits.nesting = limit;
  limits.attributes = std::numeric_limits<int>::max();
  TextScan scan(limits);
  const ScanFault& fault = scan.scan(text, size, true);
  NestingFault nesting;
  if (fault.kind == ScanFault::NESTING) {
    nesting.row = fault.row;
    nesting.col = fault.col;
  }
  return nesting;
}

parse_err deepNestingError(const NestingFault& fault) {
  return parse_err(TiXmlBase::TIXML_ERROR_PARSING_ELEMENT,
                   "Elements nested deeper than " + std::to_string(kMaxNesting) + " levels", fault.row, fault.col);
}

parse_err scanError(const ScanFault& fault) {
  if (fault.kind == ScanFault::ATTRIBUTES)
    return parse_err(TiXmlBase::TIXML_ERROR_PARSING_ELEMENT,
                     "An element with more than " + std::to_string(kMaxAttributes) + " attributes", fault.row,
                     fault.col);
  if (fault.kind == ScanFault::PARTS)
    return parse_err(TiXmlBase::TIXML_ERROR_PARSING_ELEMENT, "Too many elements, attributes and texts", 0, 0);
  NestingFault nesting;
  nesting.row = fault.row;
  nesting.col = fault.col;
  return deepNestingError(nesting);
}

TextBuffer::TextBuffer(TextBuffer&& other) noexcept
    : data_(other.data_), size_(other.size_), capacity_(other.capacity_) {
  other.data_ = nullptr;
  other.size_ = other.capacity_ = 0;
}

TextBuffer& TextBuffer::operator=(TextBuffer&& other) noexcept {
  if (this != &other) {
    clear();
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
  }
  return *this;
}

TextBuffer::~TextBuffer() { clear(); }

char* TextBuffer::space(size_t more) {
  // One byte more for the NUL the parser needs.
  if (more >= std::numeric_limits<size_t>::max() - size_ - 1) throw std::bad_alloc();
  const size_t needed = size_ + more + 1;
  if (needed > capacity_) {
    // A quarter more each time: the text never takes much more address
    // space than it needs, and glibc moves large blocks by remapping them.
    const size_t grown = std::max({needed, capacity_ + capacity_ / 4, size_t(64) * 1024});
    char* moved = static_cast<char*>(std::realloc(data_, grown));
    if (!moved) throw std::bad_alloc();
    data_ = moved;
    capacity_ = grown;
  }
  return data_ + size_;
}

void TextBuffer::grow(size_t count) {
  size_ += count;
  data_[size_] = '\0';
}

void TextBuffer::clear() {
  std::free(data_);
  data_ = nullptr;
  size_ = capacity_ = 0;
}

bool parseChecked(TiXmlDocument& document, const std::string& text) {
  if (TextScan().scan(text.data(), text.size(), true)) return false;
  document.Parse(text.c_str());
  return !document.Error();
}

bool parseText(TiXmlDocument& document, TextBuffer&& held) {
  TextBuffer text(std::move(held));
  // As LoadFile: "\r\n" and a lone "\r" end a line as "\n" does.
  if (char* q = static_cast<char*>(std::memchr(text.data(), '\r', text.size()))) {
    const char* p = q;
    const char* const end = text.data() + text.size();
    while (p < end) {
      if (*p == '\r') {
        *q++ = '\n';
        if (++p < end && *p == '\n') ++p;
      } else {
        *q++ = *p++;
      }
    }
    *q = '\0';
  }
  document.Parse(text.data(), nullptr, TIXML_ENCODING_UNKNOWN);
  return !document.Error();
}

bool loadFileChecked(TiXmlDocument& document, const std::string& path, uint64_t maxBytes) {
  TextBuffer text;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return document.LoadFile(path.c_str(), TIXML_ENCODING_UNKNOWN);  // the library's own error
  // Read no more than the limit allows (and one byte to see that there is
  // more): neither memory nor the library ever holds a larger document.
  struct stat st;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
    text.space(static_cast<size_t>(maxBytes != 0 ? std::min<uint64_t>(st.st_size, maxBytes + 1) : st.st_size));
  bool readable = true;
  for (;;) {
    const ssize_t n = ::read(fd, text.space(65536), 65536);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      readable = n == 0;
      break;
    }
    text.grow(static_cast<size_t>(n));
    if (maxBytes != 0 && text.size() > maxBytes) {
      ::close(fd);
      throw parse_err(TiXmlBase::TIXML_ERROR_OPENING_FILE,
                      "Document larger than " + std::to_string(maxBytes) + " bytes", 0, 0);
    }
  }
  ::close(fd);
  if (!readable) return document.LoadFile(path.c_str(), TIXML_ENCODING_UNKNOWN);
  // A document of a byte cap builds at most one part per kBytesPerPart
  // bytes of it: the tree of a dense document would otherwise cost a few
  // hundred times its text.
  ScanLimits limits;
  if (maxBytes != 0) limits.parts = std::max<uint64_t>(maxBytes / kBytesPerPart, 1);
  if (const ScanFault& fault = TextScan(limits).scan(text.data(), text.size(), true)) throw scanError(fault);
  document.Clear();
  document.SetValue(path);
  return parseText(document, std::move(text));
}

Document::Document(const std::string& path, uint64_t maxBytes) : TiXmlDocument(path.c_str()) {
  if (!fileops::exists(path)) throw err(-1, "File " + path + " not exists");
  if (fileops::is_directory(path)) throw err(-1, path + " is directory, xml file expected.");
  if (!loadFileChecked(*this, path, maxBytes)) throw parse_err(ErrorId(), ErrorDesc(), ErrorRow(), ErrorCol());
}

Document::Document(const std::string& name, TextBuffer&& text) : TiXmlDocument(name.c_str()) {
  if (!parseText(*this, std::move(text))) throw parse_err(ErrorId(), ErrorDesc(), ErrorRow(), ErrorCol());
}

Element Document::root(const std::string& expected) {
  TiXmlElement* r = RootElement();
  if (!r) throw err(ErrorId(), ErrorDesc());
  if (!expected.empty() && expected != r->Value()) throw err(1, "Root element name not match");
  return Element(r);
}

}  // namespace xmlbind
