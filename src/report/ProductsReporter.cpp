/*
 * Lists the products of the catalogue's releases, each once, in the order of the first release
 * that names it. The output is a text table or product elements in XML, and releases without a
 * product add nothing. For the upgrade command the report ends with a user error; in text form the
 * table is printed first so the user can pick a product from it.
 */
#include "report/ProductsReporter.h"

#include <tinyxml.h>

#include <set>

#include "catalogue/BuildManager.h"
#include "driver/Options.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "report/TextColumns.h"

namespace {


error upgradeError() {
  return error(error::CLASS_USER, 1, 1, 2)
         << Messages::getMessage("err_cmd_upgrade_no_smth") + Messages::getMessage("err_cmd_upgrade_no_product");
}

}  // namespace

ProductsReporter::ProductsReporter(checked_pointer<const BuildManager> buildManager)
    : Reporter(0, std::string(), ""), buildManager_(buildManager) {}

ProductsReporter::~ProductsReporter() = default;

std::ostream& ProductsReporter::put(std::ostream& out) const {
  if (buildManager_->releases.empty())
    return Reporter(1, Messages::getMessage("releases_reporter_list_empty"), "").put(out);
  std::vector<ProductPtr> products;
  std::set<std::string> seen;
  for (const ReleasePtr& r : buildManager_->releases)
    if (r->prod() && seen.insert(r->prod()->id).second) products.push_back(r->prod());
  const bool upgrade = Options::get().commandKind == Options::CK_UPGRADE;

  if (xmlOutput) {
    // In XML the error is thrown before any element is built, so no partial document is written.
    if (upgrade) throw upgradeError();
    TiXmlElement list("products");
    for (const ProductPtr& p : products) {
      TiXmlElement product("product");
      product.SetAttribute("id", p->id);
      product.SetAttribute("description", p->name);
      list.InsertEndChild(product);
    }
    return putXml(out, &list);
  }
  out << columns::left("--- prod_id", 12) << " " << columns::left("(description) ---", 40) << "\n";
  for (const ProductPtr& p : products) out << columns::left(p->id, 12) << " " << columns::left("(" + p->name + ")", 40) << "\n";
  if (upgrade) {
    // Flushed before the throw so the table is out before the error is reported.
    out << std::flush;
    throw upgradeError();
  }
  return out;
}
