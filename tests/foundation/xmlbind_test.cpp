#include "foundation/xmlbind.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TempDir.h"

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
