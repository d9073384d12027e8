/*
 * Lists the installation types of each product in the component manager's table, in table order.
 * An empty table stops the report with a user error before any output. Otherwise the XML form
 * nests product, installation_types and type elements, and the text form prints a heading per
 * product followed by one indented name-and-description line per type.
 */
#include "report/InstallationTypesReporter.h"

#include <tinyxml.h>

#include "components/ComponentManager.h"
#include "foundation/error.h"

InstallationTypesReporter::InstallationTypesReporter(checked_pointer<const ComponentManager> componentManager)
    : Reporter(0, std::string(), ""), componentManager_(componentManager) {}

InstallationTypesReporter::~InstallationTypesReporter() = default;

std::ostream& InstallationTypesReporter::put(std::ostream& out) const {
  const InstTypes::table_t& table = componentManager_->instTypes.products;
  // The check comes before the format branch, so both forms refuse an empty table the same way.
  if (table.empty())
    throw error(error::CLASS_USER, 1, 1, 1) << "Installation types may be shown only for not yet installed products.\n";
  if (xmlOutput) {
    TiXmlElement products("products");
    for (const ProductInstTypes& p : table) {
      TiXmlElement product("product");
      product.SetAttribute("id", p.productId);
      product.SetAttribute("name", p.productName);
      TiXmlElement types("installation_types");
      for (const InstallationType& t : p.types) {
        TiXmlElement type("type");
        type.SetAttribute("name", t.name);
        type.SetAttribute("description", t.description);
        types.InsertEndChild(type);
      }
      product.InsertEndChild(types);
      products.InsertEndChild(product);
    }
    return putXml(out, &products);
  }
  for (const ProductInstTypes& p : table) {
    out << "Installation types for " << p.productName << ":\n";
    for (const InstallationType& t : p.types) out << "    " << t.name << " - " << t.description << "\n";
  }
  return out;
}
