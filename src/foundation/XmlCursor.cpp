#include "foundation/XmlCursor.h"

XmlCursor& XmlCursor::child(const std::string& elementName, const std::string& attributeName,
                            const std::string& attributeValue) {
  if (!element.valid()) return *this;
  if (elementName.empty()) {
    errorText = "not specified child element name";
    element = xmlbind::Element();
    return *this;
  }
  for (TiXmlElement* e = element.element->FirstChildElement(elementName.c_str()); e;
       e = e->NextSiblingElement(elementName.c_str())) {
    if (!attributeName.empty()) {
      const char* value = e->Attribute(attributeName.c_str());
      if (!value || attributeValue != value) continue;
    }
    element = xmlbind::Element(e);
    return *this;
  }
  errorText = "not found child element " + elementName + " in element " + element.tag();
  if (!attributeName.empty()) errorText += " with attribute " + attributeName + "=\"" + attributeValue + "\"";
  element = xmlbind::Element();
  return *this;
}

bool XmlCursor::boolAttribute(const std::string& attributeName) const {
  const std::string value = element.requiredAttribute(attributeName);
  if (value == "true" || value == "yes") return true;
  if (value == "false" || value == "no") return false;
  throw xmlbind::err(1, "There is incorrect boolean attribute '" + attributeName + "' in element " + element.tag() +
                            " (row:" + std::to_string(element.row()) + " col:" + std::to_string(element.column()) +
                            "). Must be 'true' or 'false'.");
}
