/*
 * Keeps one chosen type name per product, seeded with the product's first type, in pairs searched
 * linearly.
 */
#include "textui/DlgInstTypes.h"

#include "components/ComponentManager.h"

DlgInstTypes::DlgInstTypes(ComponentManager* manager) : manager(manager) {
  for (const ProductInstTypes& product : this->manager->instTypes.products)
    chosenType(product.productId) = product.types.empty() ? std::string() : product.types.front().name;
}

std::string& DlgInstTypes::chosenType(const std::string& productId) {
  for (auto& choice : choices)
    if (choice.first == productId) return choice.second;
  // Appending may reallocate the vector, which invalidates references returned by earlier calls.
  choices.emplace_back(productId, std::string());
  return choices.back().second;
}
