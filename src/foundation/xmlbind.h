#pragma once
// The layer through which XML files are read: a TinyXML document loaded from
// a file, and typed lookups of the root, child elements, attributes and text
// that fail with an exception saying what is missing and where.  Positions
// in messages count lines and columns from 1.  Nothing here logs.

#include <tinyxml.h>

#include <cstdint>
#include <string>

namespace xmlbind {

// The exception of the layer (not an `error`).  Codes: -1 the file is missing
// or a directory; 0 a lookup on a handle without element; 1 something is
// missing or not as expected; otherwise the XML library's error id.
class err {
 public:
  err(int code, const std::string& text) : code(code), text(text) {}
  int code;
  std::string text;
};

// A missing child element (code 1).
class notfound : public err {
 public:
  explicit notfound(const std::string& text) : err(1, text) {}
};

// The parser refused the file; row and col count from 1 (0 when the library
// gives no position, as for a file it cannot open).
class parse_err : public err {
 public:
  parse_err(int code, const std::string& text, int row, int col) : err(code, text), row(row), col(col) {}
  int row;
  int col;
};

// A handle on an element of a document, or on none.  As a cursor it steps to
// the next sibling of the same `name` (any name when empty).  Valid only while
// its document lives.
class Element {
 public:
  Element() = default;
  explicit Element(TiXmlElement* element, const std::string& name = std::string())
      : element(element), name(name) {}

  bool valid() const { return element != nullptr; }
  explicit operator bool() const { return valid(); }

  // The first child element of that name; notfound when there is none.
  Element child(const std::string& childName) const;
  Element getChild(const std::string& childName) const { return child(childName); }
  // Cursor on the first child element of that name (any name when empty).
  Element firstChild(const std::string& childName = std::string()) const;
  Element nextSibling() const;

  // The attribute's value, "" when absent.
  std::string attribute(const std::string& attrName) const;
  std::string attr(const std::string& attrName) const { return attribute(attrName); }
  std::string requiredAttribute(const std::string& attrName) const;

  // The value of the element's only text node (CDATA counts as text).
  std::string text(bool optional = false) const;
  std::string getText(bool optional = false) const { return text(optional); }

  // 1-based position of the start tag, and " (line R column C)".
  int row() const;
  int column() const;
  std::string position() const;
  const char* tag() const { return element ? element->Value() : ""; }

  TiXmlElement* element = nullptr;
  std::string name;

 private:
  std::string rowCol() const;
};

inline std::string getAttribute(const Element& element, const std::string& attrName) {
  return element.requiredAttribute(attrName);
}

// The XML library parses recursively, one stack frame chain per level of
// nesting, so a document nested deep enough overflows the stack.  Every
// document from outside is measured first: nesting beyond this is refused.
constexpr int kMaxNesting = 256;

// Where the text first nests elements deeper than `limit` levels (the
// start tag of the first element below `limit` open ones, an empty element
// included), as a 1-based line and column; {0, 0} when it never does.  Counts start and end
// tags without building anything (comments, CDATA, declarations, processing
// instructions and quoted attribute values are skipped), in linear time.
struct NestingFault {
  int row = 0;
  int col = 0;
  explicit operator bool() const { return row != 0; }
};
NestingFault findDeepNesting(const char* text, size_t size, int limit = kMaxNesting);
inline NestingFault findDeepNesting(const std::string& text, int limit = kMaxNesting) {
  return findDeepNesting(text.data(), text.size(), limit);
}

// The parse error for such a document.
parse_err deepNestingError(const NestingFault& fault);

// Parses text held in memory into the document unless it nests too deeply;
// false, with nothing parsed, when it does or when the library refuses it.
bool parseChecked(TiXmlDocument& document, const std::string& text);

// Loads a file into the document as LoadFile does, after the nesting check:
// parse_err for too deep a document or for one of more than maxBytes bytes
// (0: no limit), false when the library refuses it.
bool loadFileChecked(TiXmlDocument& document, const std::string& path, uint64_t maxBytes = 0);

// A document loaded from a file by its constructor (nesting and size checked first).
class Document : public TiXmlDocument {
 public:
  explicit Document(const std::string& path, uint64_t maxBytes = 0);
  // The root element; a non-empty expected name must match exactly.
  Element root(const std::string& expected = std::string());
};

}  // namespace xmlbind
