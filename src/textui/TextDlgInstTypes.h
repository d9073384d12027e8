#pragma once
// The installation types page on the console: the products (when there are
// several) and the types of the current product as numbered lines; a number
// makes a product current or chooses a type.

#include <string>

#include "textui/DlgInstTypes.h"
#include "textui/TextDialog.h"

class TextDlgInstTypes : public DlgInstTypes, public TextDialog {
 public:
  explicit TextDlgInstTypes(ComponentManager* manager) : DlgInstTypes(manager) {}
  DialogResult run() override;
  void draw();
  // Acts on the number as drawn; false when no line has it.
  bool selectNumber(long number);

  std::string currentProduct;
  long itemCount = 0;
};
