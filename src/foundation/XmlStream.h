#pragma once
// An XML document read as a stream: fed in pieces as it is read or unpacked,
// its elements handed to a handler as they start and end, nothing of it held
// but the open elements and the text the handler asks to keep.  What the
// reading costs follows what the handler builds, not the document's size or
// its number of elements.
//
// A document from outside is held to the limits of the XML binding (nesting,
// attributes per element) and to bounds of its own on what the parser would
// otherwise hold: one tag, comment or other construct, a kept text, the
// length of an element or attribute name (the parser keeps a copy of each
// open element's) and the number and bytes of the different names (each
// stays in the parser's tables, and in this reader's).  A
// document type declaration, and with it every entity of its own, is
// refused: the documents read this way never have one.  Every fault is an
// xmlbind::parse_err with the line and column (1-based) where it was found.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <unordered_set>

#include "foundation/xmlbind.h"

class XmlStream {
 public:
  class Handler {
   public:
    virtual ~Handler() = default;
    // An element starts; attributes are name/value pairs, null-terminated.
    // depth() is its level (1 for the root).  Exceptions pass to the caller
    // of feed().
    virtual void startElement(XmlStream& stream, const char* name, const char** attributes) = 0;
    // An element ends, at the depth it started at.  text() holds its text
    // when keepText() was called at its start.
    virtual void endElement(XmlStream& stream, const char* name) = 0;
  };

  // The most bytes one construct (a start tag with its attributes, a
  // comment, a processing instruction) may take, the most bytes of a kept
  // text, the most bytes of one element or attribute name, and the most
  // different element and attribute names a document may use, in number
  // and in bytes together.
  static constexpr size_t kMaxConstruct = 4 << 20;
  static constexpr size_t kMaxText = 1 << 20;
  static constexpr size_t kMaxName = 1024;
  static constexpr size_t kMaxNames = 1024;
  static constexpr size_t kMaxNameBytes = 64 << 10;

  XmlStream(Handler& handler, const std::string& name);
  ~XmlStream();
  XmlStream(const XmlStream&) = delete;
  XmlStream& operator=(const XmlStream&) = delete;

  // The next piece of the document; `last` with its end.  parse_err for a
  // document that is no well-formed XML or passes a limit; the handler's
  // exceptions pass through.  After a failure the stream takes no more.
  void feed(const char* data, size_t size, bool last);

  // From startElement: the text of this element (its character data, CDATA
  // included, not that of its children) is kept, leading and trailing blanks
  // dropped and other runs of blanks made one space, until its endElement.
  void keepText();
  const std::string& text() const { return text_; }

  int depth() const { return depth_; }
  // The line and column (1-based) of the construct being reported.
  int line() const;
  int column() const;
  // " (line R column C)"
  std::string position() const;
  const std::string& name() const { return name_; }

  // The value of an attribute in startElement's list; null when absent.
  static const char* attribute(const char** attributes, const char* name);

 private:
  static void onStart(void* self, const char* name, const char** attributes);
  static void onEnd(void* self, const char* name);
  static void onText(void* self, const char* text, int length);
  static void onDoctype(void* self, const char*, const char*, const char*, int);
  static void onEntity(void* self, const char*, int, const char*, int, const char*, const char*, const char*,
                       const char*);
  // Stops the parser with a fault at the present position.
  void stop(const std::string& why);
  void stop(std::exception_ptr thrown);
  // Whether the construct the parser holds unfinished starts with a name
  // longer than kMaxName.
  bool holdsLongName() const;

  Handler& handler_;
  std::string name_;
  void* parser_;  // XML_Parser
  int depth_ = 0;
  int keepDepth_ = 0;  // the depth whose text is kept, 0 for none
  std::string text_;
  bool blankPending_ = false;
  uint64_t fed_ = 0;
  std::unordered_set<std::string> names_;
  size_t nameBytes_ = 0;  // of names_
  std::string lastName_;  // the last element name found among names_
  std::exception_ptr failure_;
  bool failed_ = false;
};
