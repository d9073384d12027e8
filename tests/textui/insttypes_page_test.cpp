// The installation types page on string streams: its screens for one and two
// products, choosing by number, the keys that leave it, and the retries.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "components/ComponentManager.h"
#include "messages/Messages.h"
#include "textui/ConsoleSupport.h"
#include "textui/DlgInstTypes.h"
#include "textui/TextDlgMaker.h"

namespace {

using textui_test::Console;
using textui_test::header;

std::string msg(const char* key) { return Messages::getMessage(key); }

// Builds the legend of forward, back and quit, then the action-or-number prompt with the given key
// list.
std::string legend(const std::string& keys) {
  return "\n" + msg("wizard_legend_header") + "\n" + msg("wizard_legend_f_forward") + "\n" +
         msg("wizard_legend_b_back") + "\n" + msg("wizard_legend_q_quit") + "\n\n" +
         msg("wizard_prompt_action_or_number") + " [" + keys + "]: ";
}

// Numbers below 10 get one leading space, "(*)" marks the chosen type, and the description is
// indented by seven spaces. For example, typeLine(3, true, "Full", "d") gives " 3. (*) Full\n
// d\n\n".
std::string typeLine(int n, bool marked, const std::string& name, const std::string& description) {
  return (n < 10 ? " " : "") + std::to_string(n) + ". (" + (marked ? "*" : " ") + ") " + name + "\n       " +
         description + "\n\n";
}

class InstTypesPage : public ::testing::Test {
 protected:
  // Each type gets the description "<name> set of components".
  void addProduct(const std::string& id, const std::string& name, const std::vector<std::string>& types) {
    ProductInstTypes product{id, name, {}};
    for (const std::string& t : types) product.types.push_back({t, t + " set of components", 0, {}});
    manager.instTypes.products.push_back(product);
  }
  // Rebuilds the page from the current table, so call it after addProduct. The cast relies on the
  // factory building a DlgInstTypes.
  DlgInstTypes* page() {
    dialog.reset(maker.makeInstTypes(manager));
    return static_cast<DlgInstTypes*>(dialog.get());
  }

  ComponentManager manager;
  TextDlgMaker maker;
  std::unique_ptr<Dialog> dialog;
};

TEST_F(InstTypesPage, EmptyTableGoesForwardSilently) {
  Console console("");
  // An empty table prints nothing and reads nothing.
  EXPECT_EQ(page()->run(), DIALOG_FORWARD);
  EXPECT_EQ(console.output(), "");
}

TEST_F(InstTypesPage, OneProductThreeTypes) {
  addProduct("korvu", "Korvu Panel", {"Typical", "Full", "Custom"});
  DlgInstTypes* p = page();
  EXPECT_EQ(p->chosenType("korvu"), "Typical");
  // "2" moves the mark to the second type and redraws the page, then "f" goes forward. The first
  // type starts chosen.
  Console console("2\nf\n");
  EXPECT_EQ(p->run(), DIALOG_FORWARD);
  const std::string top = header("Select the installation type for Korvu Panel") + msg("insttypes_page_body") + "\n\n";
  const std::string first = top + typeLine(1, true, "Typical", "Typical set of components") +
                            typeLine(2, false, "Full", "Full set of components") +
                            typeLine(3, false, "Custom", "Custom set of components") + legend("F/b/q/1-3");
  const std::string second = top + typeLine(1, false, "Typical", "Typical set of components") +
                             typeLine(2, true, "Full", "Full set of components") +
                             typeLine(3, false, "Custom", "Custom set of components") + legend("F/b/q/1-3");
  EXPECT_EQ(console.output(), first + second);
  EXPECT_EQ(p->choices, (DlgInstTypes::choices_t{{"korvu", "Full"}}));
  EXPECT_FALSE(p->listComponents);
}

// With two products, the products are numbered 1 and 2 and the current product's types continue
// from 3. The key range grows to 1-5 for three types.
TEST_F(InstTypesPage, TwoProducts) {
  addProduct("korvu", "Korvu Panel", {"Typical", "Full"});
  addProduct("mail", "Mail Add-on", {"Minimal", "Complete", "Custom"});
  DlgInstTypes* p = page();
  // "2" lists the second product (its own choice marked), "4" chooses its
  // second type, "1" goes back to the first product, whose choice stayed.
  Console console("2\n4\n1\n\n");
  EXPECT_EQ(p->run(), DIALOG_FORWARD);
  // Marks the current product and shows each product's chosen type in parentheses.
  auto products = [](bool firstCurrent, const std::string& mailType) {
    return header("Select the installation type") + Messages::getMessage("insttypes_page_body") + "\n\n" + " 1. (" +
           (firstCurrent ? "*" : " ") + ") Korvu Panel (Typical installation)\n" + " 2. (" +
           (firstCurrent ? " " : "*") + ") Mail Add-on (" + mailType + " installation)\n\nSelect the installation type for " +
           (firstCurrent ? "Korvu Panel" : "Mail Add-on") + ":\n\n";
  };
  const std::string korvuTypes = typeLine(3, true, "Typical", "Typical set of components") +
                                 typeLine(4, false, "Full", "Full set of components") + legend("F/b/q/1-4");
  const std::string expected =
      products(true, "Minimal") + korvuTypes + products(false, "Minimal") +
      typeLine(3, true, "Minimal", "Minimal set of components") +
      typeLine(4, false, "Complete", "Complete set of components") +
      typeLine(5, false, "Custom", "Custom set of components") + legend("F/b/q/1-5") + products(false, "Complete") +
      typeLine(3, false, "Minimal", "Minimal set of components") +
      typeLine(4, true, "Complete", "Complete set of components") +
      typeLine(5, false, "Custom", "Custom set of components") + legend("F/b/q/1-5") + products(true, "Complete") +
      korvuTypes;
  EXPECT_EQ(console.output(), expected);
  EXPECT_EQ(p->choices, (DlgInstTypes::choices_t{{"korvu", "Typical"}, {"mail", "Complete"}}));
}

TEST_F(InstTypesPage, KeysAndRetries) {
  addProduct("korvu", "Korvu Panel", {"Typical", "Full"});
  // The same page object is reused across rows, so each run must reset its own state.
  DlgInstTypes* p = page();
  struct Row {
    std::string input;
    DialogResult result;
    bool listComponents;
    std::string afterFirstPrompt;  // what follows the first prompt
  };
  const std::string numberRetry = msg("wizard_prompt_action_or_number_retry") + " [F/b/q/1-2]: ";
  const std::string actionRetry = msg("wizard_prompt_action_retry") + " [F/b/q/1-2]: ";
  // 'l' goes forward and sets listComponents; 'n' acts as forward and 'p' as back. Numbers outside
  // 1-2, including 2^32 + 1, get the number retry; unknown letters and words get the action retry.
  const std::vector<Row> rows = {
      {"l\n", DIALOG_FORWARD, true, ""},
      {"F\n", DIALOG_FORWARD, false, ""},  // a new run clears the flag
      {"n\n", DIALOG_FORWARD, false, ""},
      {"b\n", DIALOG_BACK, false, ""},
      {"p\n", DIALOG_BACK, false, ""},
      {"q\n", DIALOG_QUIT, false, ""},
      {"9\n0\n-1\n4294967297\nq\n", DIALOG_QUIT, false, numberRetry + numberRetry + numberRetry + numberRetry},
      {"x\nforward\nq\n", DIALOG_QUIT, false, actionRetry + actionRetry},
  };
  for (const Row& row : rows) {
    Console console(row.input);
    EXPECT_EQ(p->run(), row.result) << row.input;
    EXPECT_EQ(p->listComponents, row.listComponents) << row.input;
    const std::string out = console.output();
    const size_t prompt = out.find(" [F/b/q/1-2]: ");
    ASSERT_NE(prompt, std::string::npos);
    // 14 is the length of " [F/b/q/1-2]: ". Only retry prompts follow, so a refused answer never
    // redraws the page.
    EXPECT_EQ(out.substr(prompt + 14), row.afterFirstPrompt) << row.input;  // no redraw
  }
}

TEST_F(InstTypesPage, ChosenTypeAppendsUnknownProducts) {
  addProduct("korvu", "Korvu Panel", {"Typical"});
  DlgInstTypes* p = page();
  // An unknown id returns an empty entry, and the returned reference lets the caller set it; ids
  // are compared case-sensitively.
  EXPECT_EQ(p->chosenType("other"), "");
  p->chosenType("other") = "Full";
  EXPECT_EQ(p->choices, (DlgInstTypes::choices_t{{"korvu", "Typical"}, {"other", "Full"}}));
  EXPECT_EQ(p->chosenType("Korvu"), "");  // exact comparison
}

}  // namespace
