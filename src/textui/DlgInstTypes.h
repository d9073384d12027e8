#pragma once
// The installation types page: the chosen installation type of every product
// of the component manager's installation-types table, and whether the page
// was left with the (unlisted) key 'L' to list the components.

#include <string>
#include <utility>
#include <vector>

#include "common/checked_pointer.h"
#include "textui/Dialog.h"

class ComponentManager;

class DlgInstTypes : public Dialog {
 public:
  typedef std::vector<std::pair<std::string, std::string>> choices_t;  // product id, type name

  // Every product of the table starts with its first type.
  explicit DlgInstTypes(ComponentManager* manager);

  // The chosen type name of the product; a product without an entry gets one
  // (with an empty name) appended.
  std::string& chosenType(const std::string& productId);

  checked_pointer<ComponentManager> manager;  // not owned
  choices_t choices;
  bool listComponents = false;
};
