#include "foundation/xmlbind.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/TestSupport.h"

using test_support::TempDir;

namespace {

const std::string kData = std::string(KW_TEST_DATA) + "/xmlbind/";

// The exception of type E that f throws, or none.
template <class E>
std::optional<E> thrown(const std::function<void()>& f) {
  try {
    f();
  } catch (const E& e) {
    return e;
  }
  return std::nullopt;
}

void expectErr(const std::function<void()>& f, int code, const std::string& text) {
  auto e = thrown<xmlbind::err>(f);
  ASSERT_TRUE(e) << "nothing thrown, expected: " << text;
  EXPECT_EQ(e->code, code);
  EXPECT_EQ(e->text, text);
}

TEST(XmlbindLoad, MissingFileAndDirectory) {
  expectErr([] { xmlbind::Document d(kData + "nothing.xml"); }, -1, "File " + kData + "nothing.xml not exists");
  expectErr([] { xmlbind::Document d(kData); }, -1, kData + " is directory, xml file expected.");
}

TEST(XmlbindLoad, EmptyAndMalformedFilesGiveTheParsersErrorWithPosition) {
  auto empty = thrown<xmlbind::parse_err>([] { xmlbind::Document d(kData + "empty.xml"); });
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->code, TiXmlBase::TIXML_ERROR_DOCUMENT_EMPTY);
  EXPECT_FALSE(empty->text.empty());

  auto bad = thrown<xmlbind::parse_err>([] { xmlbind::Document d(kData + "malformed.xml"); });
  ASSERT_TRUE(bad);
  EXPECT_NE(bad->code, 0);
  EXPECT_FALSE(bad->text.empty());
  // The end tag of product on line 4 lacks its ">": the parser stops at the
  // start of line 5.
  EXPECT_EQ(bad->row, 5);
  EXPECT_EQ(bad->col, 1);

  // An error the parser places on the first line is row 1.
  TempDir d;
  std::string f = d.write("first.xml", "<a><b></a>");
  auto first = thrown<xmlbind::parse_err>([&] { xmlbind::Document doc(f); });
  ASSERT_TRUE(first);
  EXPECT_EQ(first->row, 1);
  EXPECT_GE(first->col, 1);

  // A handler for err sees the parser's failure too.
  EXPECT_TRUE(thrown<xmlbind::err>([&] { xmlbind::Document doc(f); }));
}

// The parser recurses once per level: a document nested deeply enough would
// overflow the stack, so nesting beyond the limit is a parse error.
TEST(XmlbindLoad, DeepNestingIsAParseErrorNotACrash) {
  TempDir d;
  std::string deep = "<metadata>";
  for (int i = 0; i < 300000; ++i) deep += "<a>";
  const std::string f = d.write("deep.xml", deep);
  auto e = thrown<xmlbind::parse_err>([&] { xmlbind::Document doc(f); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code, TiXmlBase::TIXML_ERROR_PARSING_ELEMENT);
  EXPECT_EQ(e->text, "Elements nested deeper than 256 levels");
  EXPECT_EQ(e->row, 1);
  EXPECT_EQ(e->col, 1 + 10 + 255 * 3);  // the 257th start tag

  // In memory too: nothing is parsed.
  TiXmlDocument doc;
  EXPECT_FALSE(xmlbind::parseChecked(doc, deep));
  EXPECT_EQ(doc.RootElement(), nullptr);
}

TEST(XmlbindLoad, NestingLimitCountsOnlyElements) {
  auto nested = [](int levels, const std::string& inner) {
    std::string open, close;
    for (int i = 0; i < levels; ++i) {
      open += "<e k='v'>";
      close = "</e>" + close;
    }
    return open + inner + close;
  };
  struct Row {
    const char* what;
    std::string text;
    bool refused;
    int row;
  };
  const Row rows[] = {
      {"at the limit", nested(256, "text"), false, 0},
      {"one past", nested(257, ""), true, 1},
      {"empty elements at the limit", nested(255, "<x/><y a='1'/>"), false, 0},
      {"an empty element one past", nested(256, "<x/>"), true, 1},
      {"a broken start tag one past", nested(256, "<x<y/>"), true, 1},
      {"siblings do not add", nested(200, nested(50, "") + nested(50, "")), false, 0},
      {"tags in comments, CDATA and attribute values",
       nested(250,
              "<!-- <a><a><a><a><a><a><a> --><![CDATA[<a><a><a><a><a><a><a>]]>"
              "<b q=\"<a><a><a><a><a><a><a>\" r = '>'/><?pi x?>"),
       false, 0},
      // Where the parser ends a construct earlier than a plain reading of
      // XML would, the nesting after it counts.
      {"a quote in an instruction", "<?pi '>" + nested(300, "") + "'?>", true, 1},
      {"a quote in an unknown declaration", "<!DOCTYPE x '>" + nested(300, "") + "'>", true, 1},
      {"a quoted other item of the XML declaration", "<?xml foo='>" + nested(300, "") + "'?>", true, 1},
      {"a quote after '<' and a blank", "< x='>" + nested(300, "") + "'>", true, 1},
      {"a quote inside an unquoted value", "<a b=x\">" + nested(300, "") + "\">", true, 1},
      {"declaration with internal subset",
       "<?xml version='1.0'?>\n<!DOCTYPE r [ <!ELEMENT r ANY> <!-- <a> --> ]>\n" + nested(256, ""), false, 0},
      {"position on a later line", "<r>\n\n  " + nested(256, ""), true, 3},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const xmlbind::NestingFault fault = xmlbind::findDeepNesting(r.text);
    EXPECT_EQ(static_cast<bool>(fault), r.refused);
    if (r.refused) {
      EXPECT_EQ(fault.row, r.row);
    }
    TiXmlDocument doc;
    EXPECT_EQ(xmlbind::parseChecked(doc, r.text), !r.refused) << doc.ErrorDesc();
  }
}

// The parts the library built for a document: every node below it and every
// attribute.
uint64_t partsBuilt(const TiXmlNode* node) {
  uint64_t n = 0;
  for (const TiXmlNode* c = node->FirstChild(); c; c = c->NextSibling()) {
    ++n;
    if (const TiXmlElement* e = c->ToElement())
      for (const TiXmlAttribute* a = e->FirstAttribute(); a; a = a->Next()) ++n;
    n += partsBuilt(c);
  }
  return n;
}

// The scan counts what the parse will build (never less) and finds the same
// whether the text comes whole or in pieces of any size.
TEST(XmlbindScan, CountsThePartsTheParseBuildsWholeOrInPieces) {
  struct Row {
    const char* what;
    std::string content;  // of a root element
    uint64_t extra;       // parts counted that the parse does not build
  };
  const Row rows[] = {
      {"elements, attributes, texts",
       "\n  <package type=\"rpm\">\n    <name>x</name>\n    <version epoch=\"0\" ver=\"1\" rel=\"2\"/>\n  </package>\n", 0},
      {"comments, CDATA, unknown markup, text between", "x<>y<!>z<?q?><!--c--><![CDATA[d]]>  <!DOCTYPE t>\t", 0},
      {"blanks are no text, entities are", " \n\t <a>&amp;</a> &#60; ", 0},
      {"quoted markup and '=' are no parts", "<a b=\"<c d='1'/>\" e = '>'/><!-- <f g='2'/> -->", 0},
      {"an unquoted value with '=' counts twice", "<a b=c=d/>", 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const std::string text = "<?xml version='1.0'?>\n<root>" + r.content + "</root>";
    TiXmlDocument doc;
    ASSERT_TRUE(xmlbind::parseChecked(doc, text)) << doc.ErrorDesc();
    xmlbind::TextScan whole;
    ASSERT_FALSE(whole.scan(text.data(), text.size(), true));
    EXPECT_EQ(whole.parts(), partsBuilt(&doc) + r.extra);
    // Many times over, in pieces: every construct is cut somewhere.
    std::string many = "<root>";
    for (int i = 0; i < 3000; ++i) many += r.content;
    many += "</root>";
    xmlbind::TextScan once;
    once.scan(many.data(), many.size(), true);
    EXPECT_EQ(once.parts(), 1 + 3000 * (whole.parts() - 2));
    for (size_t piece : {1, 7, 4096}) {
      xmlbind::TextScan pieces;
      for (size_t size = 0; size < many.size(); size += piece) pieces.scan(many.data(), size, false);
      pieces.scan(many.data(), many.size(), true);
      EXPECT_EQ(pieces.parts(), once.parts()) << "pieces of " << piece;
    }
  }
  // Text after the root ends the parse; the scan counts it.
  TiXmlDocument tail;
  ASSERT_TRUE(xmlbind::parseChecked(tail, "<r/>tail<x/>"));
  xmlbind::TextScan scanTail;
  scanTail.scan("<r/>tail<x/>", 12, true);
  EXPECT_EQ(scanTail.parts(), partsBuilt(&tail) + 2);

  // A limit of parts stops the scan where the text passes it.
  xmlbind::ScanLimits limits;
  limits.parts = 1000;
  xmlbind::TextScan scan(limits);
  std::string dense = "<r>";
  while (dense.size() < 100000) dense += "<a/>";
  size_t stopped = 0;
  for (size_t size = 4096; size <= dense.size() && !stopped; size += 4096)
    if (scan.scan(dense.data(), size, false)) stopped = size;
  EXPECT_EQ(scan.fault().kind, xmlbind::ScanFault::PARTS);
  EXPECT_LE(stopped, 8192u);
  EXPECT_EQ(scan.parts(), 1001u);
  // The piece-wise scan reads a long construct again only as the text
  // doubles: a comment of 4 MB arriving in 1 KB pieces is read about 8 MB
  // over, not 8 GB (seconds rather than hours).
  std::string comment = "<r><!--" + std::string(4 << 20, '-') + "--></r>";
  xmlbind::TextScan slow;
  for (size_t size = 0; size < comment.size(); size += 1024) slow.scan(comment.data(), size, false);
  EXPECT_FALSE(slow.scan(comment.data(), comment.size(), true));
  EXPECT_EQ(slow.parts(), 2u);
}

// The library looks each attribute up among its element's others (an element
// of 40,000 took 33 s): more than 256 on one element are refused unparsed.
TEST(XmlbindScan, AnElementWithTooManyAttributesIsAParseError) {
  auto element = [](int attributes) {
    std::string text = "<r>\n <e";
    for (int i = 0; i < attributes; ++i) text += " a" + std::to_string(i) + "=''";
    return text + "/></r>";
  };
  TiXmlDocument doc;
  EXPECT_TRUE(xmlbind::parseChecked(doc, element(256)));
  EXPECT_FALSE(xmlbind::parseChecked(doc, element(257)));
  TempDir d;
  const std::string f = d.write("wide.xml", element(100000));
  auto e = thrown<xmlbind::parse_err>([&] { xmlbind::Document document(f); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->text, "An element with more than 256 attributes");
  EXPECT_EQ(e->row, 2);
  EXPECT_EQ(e->col, 2);
}

// A document under a byte cap builds at most one part per 16 bytes of the
// cap: a dense one is refused before its parse, while one of ordinary
// density loads at exactly its own size as the cap, and without a cap any
// density loads.
TEST(XmlbindLoad, ACappedDocumentBuildsAtMostOnePartPer16BytesOfItsCap) {
  TempDir d;
  std::string dense = "<r>";
  for (int i = 0; i < 20000; ++i) dense += "<a/>";
  dense += "</r>";
  const std::string denseFile = d.write("dense.xml", dense);
  std::string ordinary = "<releases>\n";
  for (int i = 0; i < 500; ++i)
    ordinary += "  <release id=\"demo-" + std::to_string(i) + "\" name=\"Demo release\">description</release>\n";
  ordinary += "</releases>\n";
  const std::string ordinaryFile = d.write("ordinary.xml", ordinary);
  auto e = thrown<xmlbind::parse_err>([&] { xmlbind::Document document(denseFile, dense.size()); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->text, "Too many elements, attributes and texts");
  // One part per 4 bytes: a cap of 16 times the parts is enough.
  EXPECT_NO_THROW({ xmlbind::Document loaded(denseFile, (20000 + 1) * xmlbind::kBytesPerPart); });
  EXPECT_NO_THROW({ xmlbind::Document loaded(denseFile); });
  EXPECT_NO_THROW({ xmlbind::Document loaded(ordinaryFile, ordinary.size()); });
}

// A document read into memory parses as the library's own LoadFile would
// parse its file, line ends included.
TEST(XmlbindLoad, TextInMemoryParsesAsTheFile) {
  TempDir d;
  const std::string text = "<?xml version='1.0'?>\r\n<a>\r\n <b k='v'>x\ry\r\nz</b>\r\r<c/>\n</a>\r\n";
  const std::string f = d.write("crlf.xml", text);
  TiXmlDocument byLibrary;
  ASSERT_TRUE(byLibrary.LoadFile(f.c_str()));
  xmlbind::TextBuffer buffer;
  std::memcpy(buffer.space(text.size()), text.data(), text.size());
  buffer.grow(text.size());
  xmlbind::Document inMemory(f, std::move(buffer));
  EXPECT_EQ(buffer.size(), 0u) << "the text is given back";
  xmlbind::Document loaded(f);
  for (TiXmlDocument* doc : {static_cast<TiXmlDocument*>(&inMemory), static_cast<TiXmlDocument*>(&loaded)}) {
    const TiXmlElement* b = doc->RootElement()->FirstChildElement("b");
    const TiXmlElement* c = doc->RootElement()->FirstChildElement("c");
    const TiXmlElement* expectedB = byLibrary.RootElement()->FirstChildElement("b");
    const TiXmlElement* expectedC = byLibrary.RootElement()->FirstChildElement("c");
    EXPECT_EQ(std::string(b->GetText()), expectedB->GetText());
    EXPECT_EQ(b->Row(), expectedB->Row());
    EXPECT_EQ(c->Row(), expectedC->Row());
    EXPECT_EQ(c->Column(), expectedC->Column());
  }
}

TEST(XmlbindRoot, NameCheck) {
  xmlbind::Document doc(kData + "catalogue.xml");
  EXPECT_STREQ(doc.root().tag(), "vendors");
  EXPECT_STREQ(doc.root("vendors").tag(), "vendors");
  expectErr([&] { doc.root("products"); }, 1, "Root element name not match");
}

TEST(XmlbindElement, ChildAndAttributes) {
  xmlbind::Document doc(kData + "catalogue.xml");
  xmlbind::Element vendor = doc.root().child("vendor");
  EXPECT_EQ(vendor.attribute("id"), "korvu");
  EXPECT_EQ(vendor.attr("id"), "korvu");
  EXPECT_EQ(vendor.child("product").requiredAttribute("id"), "panel");
  EXPECT_EQ(vendor.attribute("empty"), "");
  EXPECT_EQ(vendor.requiredAttribute("empty"), "");
  EXPECT_EQ(vendor.attribute("absent"), "");

  // Errors name the element and where its start tag is.
  expectErr([&] { vendor.requiredAttribute("absent"); }, 1,
            "There is no attribute 'absent' in element vendor (row:3 col:3)");
  expectErr([&] { xmlbind::getAttribute(vendor, "absent"); }, 1,
            "There is no attribute 'absent' in element vendor (row:3 col:3)");
  auto missing = thrown<xmlbind::notfound>([&] { vendor.child("release"); });
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->code, 1);
  EXPECT_EQ(missing->text, "There is no child element 'release' in tag 'vendor'");
  EXPECT_EQ(vendor.position(), " (line 3 column 3)");

  xmlbind::Element none;
  expectErr([&] { none.attribute("id"); }, 0, "no element pointer");
  expectErr([&] { none.requiredAttribute("id"); }, 0, "no element pointer");
}

TEST(XmlbindElement, Text) {
  xmlbind::Document doc(kData + "catalogue.xml");
  xmlbind::Element vendor = doc.root().child("vendor");
  EXPECT_EQ(vendor.child("product").child("name").text(), "Panel");
  // CDATA is text; an empty child element beside text does not count.
  xmlbind::Element mail = vendor.firstChild("product").nextSibling();
  EXPECT_EQ(mail.child("name").text(), "Mail <server>");
  EXPECT_EQ(vendor.child("blank").text(true), "");
  expectErr([&] { vendor.child("blank").text(); }, 1, "Text node not found in element 'blank' (row:8 col:5)");
  expectErr([&] { vendor.child("note").getText(); }, 1,
            "There is not only text node in element 'note' (row:5 col:5)");

  TempDir d;
  std::string f = d.write("a.xml", "<a>x<b/></a>");
  xmlbind::Document small(f);
  EXPECT_EQ(small.root().text(), "x");
  std::string g = d.write("e.xml", "<a/>");
  xmlbind::Document emptyA(g);
  expectErr([&] { emptyA.root().text(); }, 1, "Text node not found in element 'a' (row:1 col:1)");
}

TEST(XmlbindElement, Cursors) {
  xmlbind::Document doc(kData + "catalogue.xml");
  xmlbind::Element vendor = doc.root().child("vendor");
  std::vector<std::string> all, products;
  for (xmlbind::Element e = vendor.firstChild(); e.valid(); e = e.nextSibling()) all.push_back(e.tag());
  for (xmlbind::Element e = vendor.firstChild("product"); e; e = e.nextSibling())
    products.push_back(e.attribute("id"));
  EXPECT_EQ(all, (std::vector<std::string>{"product", "note", "addon", "product", "blank"}));
  EXPECT_EQ(products, (std::vector<std::string>{"panel", "mail"}));
  EXPECT_FALSE(vendor.firstChild("release").valid());
}

}  // namespace
