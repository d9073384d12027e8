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

// The library looks every new attribute up among those its element already
// has (time quadratic in their number): no element may carry more.
constexpr int kMaxAttributes = 256;

// What the scan before a parse holds a text to.
struct ScanLimits {
  int nesting = kMaxNesting;
  int attributes = kMaxAttributes;
  // The most parts the parse may build: elements, attributes, texts,
  // comments and other markup, each an object of the library (of about 100
  // to 250 bytes, whatever its size in the text).  0: no limit.
  uint64_t parts = 0;
};

// Why a text may not be parsed.  Row and column (1-based) are those of the
// start tag that nests too deep or carries too many attributes; a text of too
// many parts has none.
struct ScanFault {
  enum Kind { NONE, NESTING, ATTRIBUTES, PARTS };
  Kind kind = NONE;
  int row = 0;
  int col = 0;
  explicit operator bool() const { return kind != NONE; }
};

// The scan of a text before it is parsed, fed as the text arrives (read or
// unpacked piece by piece): each call goes on over the text held so far.
// Counts start and end tags and the parts the parse would build without
// building anything (comments, CDATA, declarations, processing instructions
// and quoted attribute values are skipped), in linear time also when one
// construct spans many calls.  It follows the library's reading of each
// construct wherever the two could differ in what they take as markup: it
// never sees less nesting or fewer parts than the parser will build.
class TextScan {
 public:
  explicit TextScan(const ScanLimits& limits = ScanLimits()) : limits_(limits) {}

  // Goes on over text[0, size): the text of the earlier calls with more
  // after it.  Unless `complete`, a construct still open at the end waits for
  // more text.  The first fault stays.
  const ScanFault& scan(const char* text, size_t size, bool complete);
  const ScanFault& fault() const { return fault_; }
  uint64_t parts() const { return parts_; }

 private:
  ScanLimits limits_;
  size_t pos_ = 0;        // where the scan goes on
  size_t waitUntil_ = 0;  // an open construct is read again from this size on
  int depth_ = 0;
  uint64_t parts_ = 0;
  bool textCounted_ = false;  // the text since the last construct has its part
  ScanFault fault_;
};

// Where the text first nests elements deeper than `limit` levels (the
// start tag of the first element below `limit` open ones, an empty element
// included), as a 1-based line and column; {0, 0} when it never does.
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
// The parse error for a nesting or attribute fault of the scan.
parse_err scanError(const ScanFault& fault);

// The text of a document held for parsing: NUL-terminated, grown where it
// lies when the allocator can (large blocks are remapped, not copied).
class TextBuffer {
 public:
  TextBuffer() = default;
  TextBuffer(TextBuffer&& other) noexcept;
  TextBuffer& operator=(TextBuffer&& other) noexcept;
  TextBuffer(const TextBuffer&) = delete;
  TextBuffer& operator=(const TextBuffer&) = delete;
  ~TextBuffer();

  // Room for `more` bytes after the text (std::bad_alloc when there is none);
  // where they go.
  char* space(size_t more);
  // The next `count` bytes written to space() belong to the text.
  void grow(size_t count);
  const char* data() const { return data_ ? data_ : ""; }
  char* data() { return data_; }
  size_t size() const { return size_; }
  // Gives the memory back.
  void clear();

 private:
  char* data_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

// Parses text held in memory into the document unless the scan refuses it
// (nesting, attributes); false, with nothing parsed, when it does or when
// the library refuses it.
bool parseChecked(TiXmlDocument& document, const std::string& text);

// The parse of a document under a byte cap builds at most one part for
// every kBytesPerPart bytes of the cap: ordinary documents have one per 18
// to 40 bytes, while each part costs the parse 100 to 250 bytes whatever its
// size in the text.
constexpr uint64_t kBytesPerPart = 16;

// Loads a file into the document as LoadFile does, after the scan: parse_err
// for too deep a document, an element with too many attributes, a file of
// more than maxBytes bytes (0: no limit) or one whose parse would build more
// than maxBytes / kBytesPerPart parts, false when the library refuses it.
// The file is read once; its text is gone when the call returns.
bool loadFileChecked(TiXmlDocument& document, const std::string& path, uint64_t maxBytes = 0);

// Parses a text as LoadFile parses a file's (line ends made "\n"), then
// frees the text; false when the library refuses it.  The caller has
// scanned it.
bool parseText(TiXmlDocument& document, TextBuffer&& text);

// A document loaded from a file by its constructor (scanned and size checked first).
class Document : public TiXmlDocument {
 public:
  explicit Document(const std::string& path, uint64_t maxBytes = 0);
  // A document parsed from a text the caller read and scanned (parseText);
  // `name` is the file it came from.
  Document(const std::string& name, TextBuffer&& text);
  // The root element; a non-empty expected name must match exactly.
  Element root(const std::string& expected = std::string());
};

}  // namespace xmlbind
