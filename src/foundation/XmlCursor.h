#pragma once
// A cursor for optional lookups in an XML document: it either stands on an
// element or on none, and a failed step leaves it on none with a text saying
// what was not found.  Nothing here throws; callers test `valid()`.

#include <string>

#include "foundation/xmlbind.h"

class XmlCursor {
 public:
  XmlCursor() = default;
  explicit XmlCursor(const xmlbind::Element& element) : element(element) {}

  // Moves to the first child element of that name; with an attribute name,
  // to the first such child whose attribute equals the value.  A cursor on no
  // element stays as it is.
  XmlCursor& child(const std::string& elementName, const std::string& attributeName = std::string(),
                   const std::string& attributeValue = std::string());

  // The required attribute read strictly: "true" and "yes" are true, "false"
  // and "no" false (case counts).  xmlbind::err (code 1) for a missing
  // attribute or any other text, naming the element's row and column.
  bool boolAttribute(const std::string& attributeName) const;

  bool valid() const { return element.valid(); }
  explicit operator bool() const { return valid(); }

  xmlbind::Element element;
  // The text of the last failed step.
  std::string errorText;
};
