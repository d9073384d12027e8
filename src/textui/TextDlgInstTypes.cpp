/*
 * Shows installation types on the console as numbered lines. When several products are offered,
 * the products are listed first, and a number either makes one current or chooses a type for the
 * current product. `draw` and `selectNumber` must count lines the same way. The key 'L' goes
 * forward with `listComponents` set.
 */
#include "textui/TextDlgInstTypes.h"

#include <iomanip>
#include <iostream>

#include "components/ComponentManager.h"
#include "foundation/MessageFormat.h"
#include "messages/Messages.h"

namespace {

// The running number of a line, right-aligned in two columns.
void number(long& n) { std::cout << std::setw(2) << n++ << std::setw(0); }

}  // namespace

DialogResult TextDlgInstTypes::run() {
  listComponents = false;
  // With nothing to choose, the page is skipped without being drawn.
  if (choices.empty()) return DIALOG_FORWARD;
  currentProduct = choices.front().first;
  draw();
  for (;;) {
    // `itemCount` comes from the last `draw`, so the numbers offered always match the lines on
    // screen.
    const Answer answer = readAnswer(makeKeys("F/b/q", itemCount), 'F');
    if (answer.isNumber) {
      if (selectNumber(answer.number))
        draw();
      else
        std::cout << Messages::getMessage("wizard_prompt_action_or_number_retry");
      continue;
    }
    switch (answer.key) {
      case 'B':
      case 'P':
        return DIALOG_BACK;
      case 'Q':
        return DIALOG_QUIT;
      case 'F':
      case 'N':
        listComponents = false;
        return DIALOG_FORWARD;
      case 'L':
        // 'L' is a forward step that also asks for the component list; 'F' clears that request.
        listComponents = true;
        return DIALOG_FORWARD;
      default:
        std::cout << Messages::getMessage("wizard_prompt_action_retry");
    }
  }
}

void TextDlgInstTypes::draw() {
  const InstTypes& table = manager->instTypes;
  const ProductInstTypes& current = table.getProduct(currentProduct);
  long n = 1;
  // With one product there are no product lines, so the types are numbered from 1.
  if (choices.size() == 1) {
    showHeader((formatMessage("insttypes_page_hdr1") % current.productName).str());
    std::cout << Messages::getMessage("insttypes_page_body") << "\n\n";
  } else {
    showHeader(Messages::getMessage("insttypes_page_hdr"));
    std::cout << Messages::getMessage("insttypes_page_body") << "\n\n";
    for (const ProductInstTypes& product : table.products) {
      number(n);
      std::cout << ". (" << (product.productId == currentProduct ? '*' : ' ') << ") " << product.productName << " ("
                << product.getInstallationType(chosenType(product.productId)).name << " installation)\n";
    }
    std::cout << "\n" << (formatMessage("insttypes_page_hdr1") % current.productName).str() << ":\n\n";
  }
  const std::string chosen = chosenType(currentProduct);
  for (const InstallationType& type : current.types) {
    number(n);
    std::cout << ". (" << (type.name == chosen ? '*' : ' ') << ") " << type.name << "\n       " << type.description
              << "\n\n";
  }
  // `n` is one past the last number drawn. For example, 2 products and 3 types leave `n` at 6, so
  // `itemCount` is 5.
  itemCount = n - 1;
  std::cout << "\n"
            << Messages::getMessage("wizard_legend_header") << "\n"
            << Messages::getMessage("wizard_legend_f_forward") << "\n"
            << Messages::getMessage("wizard_legend_b_back") << "\n"
            << Messages::getMessage("wizard_legend_q_quit") << "\n\n"
            << Messages::getMessage("wizard_prompt_action_or_number");
}

// Mirrors the numbering of `draw`. With 2 products, k=1 or 2 makes that product current, and k=4
// reaches the second type: the product loop stops at `i`=3, and the type loop then counts 3 and 4.
bool TextDlgInstTypes::selectNumber(long k) {
  long i = 1;
  const InstTypes& table = manager->instTypes;
  if (choices.size() > 1) {
    for (const ProductInstTypes& product : table.products) {
      if (i == k) {
        currentProduct = product.productId;
        return true;
      }
      ++i;
    }
  }
  for (const InstallationType& type : table.getProduct(currentProduct).types) {
    if (i == k) {
      chosenType(currentProduct) = type.name;
      return true;
    }
    ++i;
  }
  return false;
}
