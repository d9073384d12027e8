// The streaming reader: the same events whatever the pieces the document
// comes in, the text kept only where asked, and every bound on what the
// parser holds refused with its position.
#include "foundation/XmlStream.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Writes each event as a line: "+name depth a=v ...", "-name depth [text]".
class Recorder : public XmlStream::Handler {
 public:
  void startElement(XmlStream& stream, const char* name, const char** attributes) override {
    std::string line = "+" + std::string(name) + " " + std::to_string(stream.depth());
    for (const char** a = attributes; *a; a += 2) line += std::string(" ") + a[0] + "=" + a[1];
    events.push_back(line + stream.position());
    if (keep == name) stream.keepText();
    if (throwAt == name) throw std::runtime_error("handler refused " + throwAt);
  }
  void endElement(XmlStream& stream, const char* name) override {
    std::string line = "-" + std::string(name) + " " + std::to_string(stream.depth());
    if (keep == name) line += " [" + stream.text() + "]";
    events.push_back(line);
  }
  std::string keep;
  std::string throwAt;
  std::vector<std::string> events;
};

// Feeds the document in pieces of `piece` bytes (the whole at once for 0).
void feed(XmlStream& stream, const std::string& text, size_t piece) {
  if (piece == 0) piece = text.size();
  for (size_t at = 0; at < text.size(); at += piece) stream.feed(text.data() + at, std::min(piece, text.size() - at), false);
  stream.feed("", 0, true);
}

TEST(XmlStream, SameEventsAndKeptTextInAnyPieces) {
  const std::string document =
      "<?xml version=\"1.0\"?>\n<metadata packages=\"2\">\n"
      "  <package type=\"rpm\"><name>\n  alpha \n beta\t</name><!-- <name>x</name> -->\n"
      "    <version epoch=\"0\" ver=\"1&amp;2\"/><name>second</name>\n"
      "  </package>\n  <package><name><![CDATA[a<b]]> c<x>hidden</x>d</name></package>\n</metadata>\n";
  std::vector<std::string> first;
  for (size_t piece : {size_t(0), size_t(1), size_t(7), size_t(64)}) {
    SCOPED_TRACE(piece);
    Recorder recorder;
    recorder.keep = "name";
    XmlStream stream(recorder, "doc.xml");
    feed(stream, document, piece);
    if (first.empty()) first = recorder.events;
    EXPECT_EQ(recorder.events, first);
  }
  const std::vector<std::string> expected = {
      "+metadata 1 packages=2 (line 2 column 1)",
      "+package 2 type=rpm (line 3 column 3)",
      "+name 3 (line 3 column 23)",
      "-name 3 [alpha beta]",
      "+version 3 epoch=0 ver=1&2 (line 6 column 5)",
      "-version 3",
      "+name 3 (line 6 column 39)",
      "-name 3 [second]",
      "-package 2",
      "+package 2 (line 8 column 3)",
      "+name 3 (line 8 column 12)",
      "+x 4 (line 8 column 35)",
      "-x 4",
      "-name 3 [a<b cd]",
      "-package 2",
      "-metadata 1",
  };
  EXPECT_EQ(first, expected);
  EXPECT_STREQ(XmlStream::attribute(nullptr, "a"), nullptr);
}

// What each refusal says and where.  The parser's own faults (not
// well-formed, an entity it does not know) come with their position too.
TEST(XmlStream, RefusesWhatItWouldHaveToHold) {
  std::string deep = "<r>";
  for (int i = 0; i < 300; ++i) deep += "<d>";
  std::string wide = "<r>\n<e";
  for (int i = 0; i < 257; ++i) wide += " a" + std::to_string(i) + "=\"1\"";
  wide += "/></r>";
  std::string names = "<r>";
  for (int i = 0; i < 1100; ++i) names += "<a x" + std::to_string(i) + "=\"1\"/>";
  names += "</r>";
  std::string elementNames = "<r>";
  for (int i = 0; i < 1100; ++i) elementNames += "<e" + std::to_string(i) + "/>";
  elementNames += "</r>";
  const std::string laughs =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE r [\n<!ENTITY a \"aaaaaaaaaa\">\n<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;\">\n]>\n"
      "<r>&b;</r>";
  const std::string internal = "<!DOCTYPE r><r/>";
  const std::string keptText = "<r><name>" + std::string((1 << 20) + 1, 'n') + "</name></r>";
  const std::string longElement = "<r>\n<" + std::string(1025, 'n') + "/></r>";
  const std::string longAttribute = "<r>\n<e " + std::string(1025, 'a') + "=\"1\"/></r>";
  // 70 names of 1,000 bytes: the 66th passes 64 KiB.
  std::string nameBytes = "<r>";
  for (int i = 1000; i < 1070; ++i) nameBytes += "<" + std::string(996, 'n') + std::to_string(i) + "/>";
  nameBytes += "</r>";
  struct Case {
    const char* label;
    std::string document;
    std::string text;
    int line;
  } cases[] = {
      {"nesting", deep, "Elements nested deeper than 256 levels", 1},
      {"attributes", wide, "An element with more than 256 attributes", 2},
      {"attribute names", names, "More than 1024 different element and attribute names", 1},
      {"element names", elementNames, "More than 1024 different element and attribute names", 1},
      {"entities", laughs, "A document type declaration, which this document may not have", 2},
      {"document type", internal, "A document type declaration, which this document may not have", 1},
      {"unknown entity", "<r>\n&lol;</r>", "undefined entity", 2},
      {"kept text", keptText, "A text longer than 1048576 bytes", 1},
      {"long element name", longElement, "An element or attribute name longer than 1024 bytes", 2},
      {"long attribute name", longAttribute, "An element or attribute name longer than 1024 bytes", 2},
      {"bytes of names", nameBytes, "Different element and attribute names of more than 65536 bytes together", 1},
      {"not well-formed", "<r>\n<a b=1/></r>", "not well-formed (invalid token)", 2},
      {"unclosed", "<r><a>", "no element found", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Recorder recorder;
    recorder.keep = "name";
    XmlStream stream(recorder, "doc.xml");
    try {
      feed(stream, c.document, 4096);
      ADD_FAILURE() << "no fault";
    } catch (const xmlbind::parse_err& e) {
      EXPECT_EQ(e.text, c.text);
      EXPECT_EQ(e.row, c.line);
      EXPECT_GT(e.col, 0);
    }
    EXPECT_THROW(stream.feed("<x/>", 4, true), xmlbind::parse_err) << "no more after a fault";
  }
}

// One construct the parser has to hold whole (a comment, a start tag with
// its attributes) is refused once it passes the bound, before the parser
// holds much more; a text of any length is read through, and so are
// elements by the million.
TEST(XmlStream, HoldsNoConstructLongerThanTheBound) {
  const size_t piece = 64 * 1024;
  const std::string filler(piece, 'x');
  for (const std::string& opening : {std::string("<r><!-- "), std::string("<r><a b=\""), std::string("<r><?pi ")}) {
    SCOPED_TRACE(opening);
    Recorder recorder;
    XmlStream stream(recorder, "doc.xml");
    stream.feed(opening.data(), opening.size(), false);
    size_t fed = opening.size();
    try {
      while (fed < 64u << 20) {
        stream.feed(filler.data(), filler.size(), false);
        fed += filler.size();
      }
      ADD_FAILURE() << "no fault after " << fed << " bytes";
    } catch (const xmlbind::parse_err& e) {
      EXPECT_EQ(e.text, "A tag, comment or declaration longer than 4194304 bytes");
      EXPECT_LE(fed, XmlStream::kMaxConstruct + 2 * piece);
    }
  }
  struct Counter : XmlStream::Handler {
    void startElement(XmlStream&, const char*, const char**) override { ++events; }
    void endElement(XmlStream&, const char*) override { ++events; }
    size_t events = 0;
  } counter;
  XmlStream stream(counter, "doc.xml");
  stream.feed("<r>", 3, false);
  for (int i = 0; i < 256; ++i) stream.feed(filler.data(), filler.size(), false);  // 16 MiB of text
  std::string elements;
  for (int i = 0; i < 16384; ++i) elements += "<a/>";
  for (int i = 0; i < 256; ++i) stream.feed(elements.data(), elements.size(), false);  // 4 million elements
  stream.feed("</r>", 4, true);
  EXPECT_EQ(counter.events, 2u + 2u * 256 * 16384);
}

// A name the parser would keep is refused as soon as the unfinished tag
// shows it too long, whatever the tag's length: the parser never holds it
// whole.  Names up to the bound are read, as deep as nesting goes.
TEST(XmlStream, RefusesALongNameBeforeItsTagEnds) {
  const size_t piece = 64 * 1024;
  const std::string filler(piece, 'n');
  for (const std::string& opening : {std::string("<r>\n<"), std::string("<r>\n</"), std::string("<r>\n<n")}) {
    SCOPED_TRACE(opening);
    Recorder recorder;
    XmlStream stream(recorder, "doc.xml");
    stream.feed(opening.data(), opening.size(), false);
    size_t fed = opening.size();
    try {
      while (fed < 64u << 20) {
        stream.feed(filler.data(), filler.size(), false);
        fed += filler.size();
      }
      ADD_FAILURE() << "no fault after " << fed << " bytes";
    } catch (const xmlbind::parse_err& e) {
      EXPECT_EQ(e.text, "An element or attribute name longer than 1024 bytes");
      EXPECT_EQ(e.row, 2);
      EXPECT_EQ(e.col, 1);
      EXPECT_LE(fed, opening.size() + piece);
    }
  }
  const std::string longest(XmlStream::kMaxName, 'n');
  std::string deep = "<r " + longest + "=\"1\">";
  for (int i = 0; i < 255; ++i) deep += "<" + longest + ">";
  for (int i = 0; i < 255; ++i) deep += "</" + longest + ">";
  deep += "</r>";
  for (size_t pieces : {size_t(0), size_t(100)}) {
    Recorder recorder;
    XmlStream stream(recorder, "doc.xml");
    feed(stream, deep, pieces);
    EXPECT_EQ(recorder.events.size(), 2u * 256);
  }
}

// The handler's exception reaches the caller of feed() as it was thrown.
TEST(XmlStream, HandlerExceptionsPassThrough) {
  Recorder recorder;
  recorder.throwAt = "b";
  XmlStream stream(recorder, "doc.xml");
  EXPECT_THROW(
      {
        try {
          feed(stream, "<r><a/><b/><c/></r>", 3);
        } catch (const std::runtime_error& e) {
          EXPECT_STREQ(e.what(), "handler refused b");
          throw;
        }
      },
      std::runtime_error);
  EXPECT_EQ(recorder.events.back(), "+b 2 (line 1 column 8)");
}

}  // namespace
