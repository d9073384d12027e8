#include "foundation/XmlStream.h"

#include <expat.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace {

XML_Parser parserOf(void* parser) { return static_cast<XML_Parser>(parser); }

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The code of a fault found here rather than by the parser.
constexpr int kLimitFault = 1;

std::string longName() {
  return "An element or attribute name longer than " + std::to_string(XmlStream::kMaxName) + " bytes";
}

// A byte that ends a name in a tag.
bool endsName(char c) { return isBlank(c) || c == '/' || c == '>' || c == '='; }

}  // namespace

XmlStream::XmlStream(Handler& handler, const std::string& name)
    : handler_(handler), name_(name), parser_(XML_ParserCreate(nullptr)) {
  if (!parser_) throw std::bad_alloc();
  XML_Parser p = parserOf(parser_);
  XML_SetUserData(p, this);
  XML_SetElementHandler(p, &XmlStream::onStart, &XmlStream::onEnd);
  XML_SetCharacterDataHandler(p, &XmlStream::onText);
  XML_SetStartDoctypeDeclHandler(p, &XmlStream::onDoctype);
  XML_SetEntityDeclHandler(p, &XmlStream::onEntity);
  XML_SetParamEntityParsing(p, XML_PARAM_ENTITY_PARSING_NEVER);
}

XmlStream::~XmlStream() { XML_ParserFree(parserOf(parser_)); }

void XmlStream::feed(const char* data, size_t size, bool last) {
  if (failed_) throw xmlbind::parse_err(kLimitFault, "The document was refused before", 0, 0);
  XML_Parser p = parserOf(parser_);
  // In pieces the parser's int length can take.
  constexpr size_t kMost = 1 << 30;
  do {
    const size_t n = std::min(size, kMost);
    const bool end = last && n == size;
    fed_ += n;
    if (XML_Parse(p, data, static_cast<int>(n), end ? XML_TRUE : XML_FALSE) != XML_STATUS_OK) {
      failed_ = true;
      if (failure_) std::rethrow_exception(failure_);
      throw xmlbind::parse_err(static_cast<int>(XML_GetErrorCode(p)) + 100, XML_ErrorString(XML_GetErrorCode(p)),
                               static_cast<int>(XML_GetCurrentLineNumber(p)),
                               static_cast<int>(XML_GetCurrentColumnNumber(p)) + 1);
    }
    // What the parser holds back is the construct it has not seen the end
    // of: it keeps it whole, so a construct without end would take all the
    // memory there is.  A tag whose name is already too long is refused
    // here, before the parser has the whole of it and keeps its name.
    const XML_Index at = XML_GetCurrentByteIndex(p);
    const uint64_t held = !end && at >= 0 ? fed_ - static_cast<uint64_t>(at) : 0;
    if (held > kMaxName && holdsLongName()) {
      failed_ = true;
      throw xmlbind::parse_err(kLimitFault, longName(), line(), column());
    }
    if (held > kMaxConstruct) {
      failed_ = true;
      throw xmlbind::parse_err(kLimitFault,
                               "A tag, comment or declaration longer than " + std::to_string(kMaxConstruct) + " bytes",
                               line(), column());
    }
    data += n;
    size -= n;
  } while (size > 0);
}

void XmlStream::keepText() {
  keepDepth_ = depth_;
  text_.clear();
  blankPending_ = false;
}

int XmlStream::line() const { return static_cast<int>(XML_GetCurrentLineNumber(parserOf(parser_))); }

int XmlStream::column() const { return static_cast<int>(XML_GetCurrentColumnNumber(parserOf(parser_))) + 1; }

std::string XmlStream::position() const {
  return " (line " + std::to_string(line()) + " column " + std::to_string(column()) + ")";
}

const char* XmlStream::attribute(const char** attributes, const char* name) {
  for (const char** a = attributes; a && *a; a += 2)
    if (std::strcmp(*a, name) == 0) return a[1];
  return nullptr;
}

void XmlStream::stop(const std::string& why) {
  stop(std::make_exception_ptr(xmlbind::parse_err(kLimitFault, why, line(), column())));
}

void XmlStream::stop(std::exception_ptr thrown) {
  if (!failure_) failure_ = std::move(thrown);
  XML_StopParser(parserOf(parser_), XML_FALSE);
}

bool XmlStream::holdsLongName() const {
  int offset = 0, size = 0;
  const char* buffer = XML_GetInputContext(parserOf(parser_), &offset, &size);
  if (!buffer || offset < 0 || size <= offset) return false;
  const char* c = buffer + offset;
  const char* const end = buffer + size;
  if (*c++ != '<') return false;
  if (c < end && *c == '/') ++c;
  const char* const name = c;
  while (c < end && static_cast<size_t>(c - name) <= kMaxName && !endsName(*c) && *c != '!' && *c != '?') ++c;
  return static_cast<size_t>(c - name) > kMaxName;
}

void XmlStream::onStart(void* self, const char* name, const char** attributes) {
  XmlStream& s = *static_cast<XmlStream*>(self);
  if (s.failure_) return;
  if (++s.depth_ > xmlbind::kMaxNesting)
    return s.stop("Elements nested deeper than " + std::to_string(xmlbind::kMaxNesting) + " levels");
  // The parser keeps every element and attribute name it has met for the
  // rest of the document, and the name of each open element: a name is
  // short, and the names are few.  The reason a name is refused, or empty.
  auto refusal = [&s](const char* n) -> std::string {
    const size_t length = std::strlen(n);
    if (length > kMaxName) return longName();
    if (s.names_.count(n)) return std::string();
    if (s.names_.size() >= kMaxNames)
      return "More than " + std::to_string(kMaxNames) + " different element and attribute names";
    if (s.nameBytes_ + length > kMaxNameBytes)
      return "Different element and attribute names of more than " + std::to_string(kMaxNameBytes) +
             " bytes together";
    s.names_.emplace(n, length);
    s.nameBytes_ += length;
    return std::string();
  };
  if (s.lastName_ != name) {
    const std::string why = refusal(name);
    if (!why.empty()) return s.stop(why);
    s.lastName_ = name;
  }
  int count = 0;
  for (const char** a = attributes; *a; a += 2) {
    if (++count > xmlbind::kMaxAttributes)
      return s.stop("An element with more than " + std::to_string(xmlbind::kMaxAttributes) + " attributes");
    const std::string why = refusal(*a);
    if (!why.empty()) return s.stop(why);
  }
  try {
    s.handler_.startElement(s, name, attributes);
  } catch (...) {
    s.stop(std::current_exception());
  }
}

void XmlStream::onEnd(void* self, const char* name) {
  XmlStream& s = *static_cast<XmlStream*>(self);
  if (s.failure_) return;
  try {
    s.handler_.endElement(s, name);
  } catch (...) {
    s.stop(std::current_exception());
    return;
  }
  if (s.keepDepth_ == s.depth_) {
    s.keepDepth_ = 0;
    s.text_.clear();
  }
  --s.depth_;
}

void XmlStream::onText(void* self, const char* text, int length) {
  XmlStream& s = *static_cast<XmlStream*>(self);
  if (s.failure_ || s.keepDepth_ == 0 || s.keepDepth_ != s.depth_) return;
  for (const char* c = text; c < text + length; ++c) {
    if (isBlank(*c)) {
      s.blankPending_ = !s.text_.empty();
      continue;
    }
    if (s.blankPending_) {
      s.text_ += ' ';
      s.blankPending_ = false;
    }
    s.text_ += *c;
  }
  if (s.text_.size() > kMaxText) s.stop("A text longer than " + std::to_string(kMaxText) + " bytes");
}

void XmlStream::onDoctype(void* self, const char*, const char*, const char*, int) {
  static_cast<XmlStream*>(self)->stop("A document type declaration, which this document may not have");
}

void XmlStream::onEntity(void* self, const char*, int, const char*, int, const char*, const char*, const char*,
                         const char*) {
  static_cast<XmlStream*>(self)->stop("An entity declaration, which this document may not have");
}
