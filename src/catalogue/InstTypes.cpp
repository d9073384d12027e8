/*
 * Looks up installation types per product. Products sit in a vector in first-added order and are
 * found by exact id, while within a product the first type whose name matches ignoring ASCII case
 * is returned. A failed lookup raises an internal error.
 */
#include "catalogue/InstTypes.h"

#include <algorithm>

#include "catalogue/Build.h"
#include "foundation/error.h"

namespace {

// Only A–Z are folded, whatever the locale: "Full" matches "FULL", but other letters must match
// exactly. The size test comes first because std::equal reads as many characters of b as a has.
bool sameIgnoringAsciiCase(const std::string& a, const std::string& b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
           return lower(x) == lower(y);
         });
}

}  // namespace

const InstallationType& ProductInstTypes::getInstallationType(const std::string& name) const {
  if (name.empty()) throw error(error::CLASS_INTERNAL, 1, 1, 3) << "InstTypes data: tname is empty in request";
  for (const InstallationType& type : types)
    if (sameIgnoringAsciiCase(type.name, name)) return type;
  throw error(error::CLASS_INTERNAL, 1, 1, 3)
      << "InstTypes data: can't get install type from product: " << productId << "/" << name;
}

void InstTypes::add(const Build& build, const InstallationType& type) {
  const ReleasePtr& release = build.getRelease();
  KW_CHECK(release && release->prod(), "InstTypes.cpp");
  const Product& product = *release->prod();
  auto entry = std::find_if(products.begin(), products.end(),
                            [&](const ProductInstTypes& p) { return p.productId == product.id; });
  // end()-1 addresses the entry just appended; the same type added twice is kept twice.
  if (entry == products.end()) {
    products.push_back(ProductInstTypes{product.id, product.name, {}});
    entry = products.end() - 1;
  }
  entry->types.push_back(type);
}

InstTypes::table_t::const_iterator InstTypes::findProduct(const std::string& productId) const {
  return std::find_if(products.begin(), products.end(),
                      [&](const ProductInstTypes& p) { return p.productId == productId; });
}

const ProductInstTypes& InstTypes::getProduct(const std::string& productId) const {
  const auto entry = findProduct(productId);
  if (entry == products.end())
    throw error(error::CLASS_INTERNAL, 1, 1, 3) << "InstTypes data: can't get product by id='" << productId << "'";
  return *entry;
}
