#include "foundation/xmlbind.h"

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

Document::Document(const std::string& path) : TiXmlDocument(path.c_str()) {
  if (!fileops::exists(path)) throw err(-1, "File " + path + " not exists");
  if (fileops::is_directory(path)) throw err(-1, path + " is directory, xml file expected.");
  if (!LoadFile(TIXML_ENCODING_UNKNOWN)) throw parse_err(ErrorId(), ErrorDesc(), ErrorRow(), ErrorCol());
}

Element Document::root(const std::string& expected) {
  TiXmlElement* r = RootElement();
  if (!r) throw err(ErrorId(), ErrorDesc());
  if (!expected.empty() && expected != r->Value()) throw err(1, "Root element name not match");
  return Element(r);
}

}  // namespace xmlbind
