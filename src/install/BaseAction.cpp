/*
 * Reads the attributes every package action shares and resolves text through the owning package.
 */
#include "install/BaseAction.h"

#include "foundation/error.h"
#include "packages/Package.h"

int BaseAction::init(const xmlbind::Element& element, Package* owner) {
  if (!element.valid()) throw xmlbind::err(0, "no element pointer");
  TiXmlPrinter printer;
  printer.SetStreamPrinting();
  element.element->Accept(&printer);
  // Stream printing writes the element without line breaks or indentation, so xmlText fits in one
  // message line.
  xmlText += printer.CStr();
  // Any value but exactly "false" keeps the action critical.
  critical = element.attr("critical") != "false";
  package = owner;
  // package is set first, so the display name is resolved against the owner; with a null owner the
  // text stays as written.
  displayName = evaluate(element.attr("displayname"));
  return 0;
}

std::string BaseAction::evaluate(const std::string& text) const {
  return package ? package->evaluateString(text) : text;
}
