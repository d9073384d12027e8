// The components page and the change states of a toggle, on string streams
// over component trees made in code: the toggle cycles and refusals, the
// confirmation of implicit changes, the page's screens (expected texts in
// tests/data/wizard/screens/, KW_WIZARD_SCREENS_RECORD=1 writes them anew),
// every number of a screen acting on the node drawn with it, and the keys.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "catalogue/CatalogueFixture.h"
#include "components/ComponentManager.h"
#include "components/KwComponent.h"
#include "components/KwRadioGroup.h"
#include "components/KwSubGroup.h"
#include "foundation/MessageFormat.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "support/TestSupport.h"
#include "textui/ConsoleSupport.h"
#include "textui/DlgComponents.h"
#include "textui/TextDlgComponents.h"
#include "textui/TextDlgMaker.h"

namespace {

using textui_test::Console;

std::string msg(const char* key) { return Messages::getMessage(key); }

// Expected screens are read from this directory, and recording mode writes them there.
const std::string kScreens = std::string(KW_TEST_DATA) + "/wizard/screens/";

// The screen file of a row: compared, or written with KW_WIZARD_SCREENS_RECORD=1.
void expectScreen(const std::string& name, const std::string& screen) {
  const std::string path = kScreens + name + ".txt";
  // In recording mode the file is written and nothing is compared, so a recording run passes
  // whatever the page prints.
  if (std::getenv("KW_WIZARD_SCREENS_RECORD")) {
    test_support::writeFile(path, screen);
    return;
  }
  EXPECT_EQ(screen, test_support::TempDir::read(path)) << path;
}

// A catalogue with selected releases and a component tree over their builds.
struct Tree {
  Tree() { catfix::machine(); }

  BuildPtr product(const std::string& id, bool removal) {
    ReleasePtr r = cat.release(id, id + "-1", "1.0");
    r->selected = true;
    BuildPtr b = cat.build(r, id + ".inf3");
    // Also registers the build under the product id so that component() can look it up; removal
    // becomes the build's uninstallSupport, which the change-state rows vary.
    b->uninstallSupport = removal;
    builds[id] = b;
    return b;
  }
  std::shared_ptr<KwComponent> component(const std::string& productId, const std::string& name, int mode,
                                         ComponentRequest request = REQ_LEAVE) {
    // The text is the name followed by " text", which the page prints and EveryNumberActsOnItsLine
    // parses back into the name; builds.at throws if product() has not been called for that
    // product first.
    auto c = std::make_shared<KwComponent>(builds.at(productId), name, name + " text", "",
                                           std::vector<Component::KeypackagesSet>{});
    c->installMode = static_cast<KwComponent::InstallMode>(mode);
    c->request = request;
    return c;
  }
  std::shared_ptr<KwComponent> add(const std::string& productId, const std::string& name, int mode,
                                   ComponentRequest request = REQ_LEAVE) {
    auto c = component(productId, name, mode, request);
    // Only add puts the node at the top level; nodes made with component() are placed into groups
    // by the caller.
    manager.topNodes.push_back(c);
    return c;
  }
  TextDlgComponents* page(const std::set<std::string>& ids) {
    // Resetting dialog destroys any earlier page of this tree, so a pointer returned by an earlier
    // call dangles afterwards; the dynamic_cast relies on TextDlgMaker making a TextDlgComponents.
    dialog.reset(maker.makeComponents(manager, cat.bm));
    auto* p = dynamic_cast<TextDlgComponents*>(dialog.get());
    p->productIds = ids;
    return p;
  }
  KwComponent* find(const std::string& name) {
    // Walks the manager's whole tree with its visitor; when several components share a name the
    // last one visited wins, and nullptr means that no component has the name.
    KwComponent* found = nullptr;
    struct Finder : ComponentManager::Visitor {
      std::string name;
      KwComponent** out;
      void visitComponent(KwComponent& c) override {
        if (c.name == name) *out = &c;
      }
    } finder;
    finder.name = name;
    finder.out = &found;
    manager.accept(finder);
    return found;
  }

  catfix::Catalogue cat;
  std::map<std::string, BuildPtr> builds;
  ComponentManager manager;
  TextDlgMaker maker;
  std::unique_ptr<Dialog> dialog;
};

// Short names for the install modes used in the rows below.
constexpr int NI = KwComponent::NOT_INSTALLED, UP = KwComponent::UPGRADABLE, IN = KwComponent::INSTALLED,
              ER = KwComponent::ERROR;

// The error a toggle raises, as "codes text" ("" when it returns).
std::string toggleError(DlgComponents& page, KwComponent* c) {
  try {
    page.toggleComponent(c);
  } catch (const error& e) {
    // Four single-digit flags and then the text: errorClass 2, reportAgain 1, systemState 1 and
    // supportNeed 1 give "2111 …".
    return std::to_string(e.errorClass) + std::to_string(e.reportAgain) + std::to_string(e.systemState) +
           std::to_string(e.supportNeed) + " " + e.text();
  }
  return "";
}

TEST(ChangeStates, OneToggleFromEachState) {
  struct Row {
    int mode;
    ComponentRequest request;
    bool buildRemoval;
    bool componentRemoval;
    std::string marks;  // the mark before, then after each toggle
    std::string error;  // of the first toggle that fails
  };
  // Only this prefix is compared (see the substr below), because the full text goes on past
  // "rev.".
  const std::string line304 = "3113 An internal error occured in kit-wright, rev.";
  // In each marks string, the first character is the state before any toggle. For example, "* X*
  // X" means upgrade, keep, remove and back again. When either removal flag is off, the cycle
  // shrinks to "* * ".
  const std::vector<Row> rows = {
      {NI, REQ_LEAVE, true, true, " * * ", ""},
      {IN, REQ_LEAVE, true, true, "=X=X", ""},
      {UP, REQ_INSTALL, true, true, "* X* X", ""},
      {UP, REQ_INSTALL, false, true, "* * ", ""},
      {UP, REQ_INSTALL, true, false, "* * ", ""},
      {UP, REQ_REMOVE, true, true, "X* ", ""},
      {IN, REQ_LEAVE, false, true, "=", "2111 " + (formatMessage("err_comp_instalr") % "x text").str()},
      {IN, REQ_LEAVE, true, false, "=", "2111 " + (formatMessage("err_comp_uninstall_not_supported") % "x text").str()},
      {ER, REQ_LEAVE, true, true, "!", "1112 " + (formatMessage("err_comp_notavail") % "korvu/x").str()},
      {NI, REQ_REMOVE, true, true, "X", line304},
  };
  for (const Row& row : rows) {
    Tree tree;
    tree.product("korvu", row.buildRemoval);
    tree.add("korvu", "base", IN);
    auto x = tree.add("korvu", "x", row.mode, row.request);
    x->uninstall_support = row.componentRemoval;
    TextDlgComponents* page = tree.page({"korvu"});
    if (row.mode == UP && row.request == REQ_REMOVE) x->request = REQ_REMOVE;  // after the upgrade marking
    std::string marks(1, x->getMark());
    std::string err;
    // A row that ends in an error gets one extra toggle, the failing one, and its mark is not
    // appended: "=" with an error makes one toggle and expects "=" unchanged, while " * * " makes
    // four toggles.
    const size_t toggles = row.error.empty() ? row.marks.size() - 1 : row.marks.size();
    for (size_t i = 0; i < toggles && err.empty(); ++i) {
      Console console("");  // no question may be asked
      err = toggleError(*page, x.get());
      if (err.empty()) marks += x->getMark();
    }
    if (!row.error.empty()) {
      EXPECT_EQ(err.substr(0, row.error.size()), row.error) << row.marks;
      EXPECT_EQ(marks, row.marks) << "the tree changed";
    } else {
      EXPECT_EQ(err, "");
      EXPECT_EQ(marks, row.marks);
    }
  }
  // The relations cannot be met: nothing changes.
  Tree tree;
  tree.product("korvu", true);
  tree.add("korvu", "base", IN);
  auto x = tree.add("korvu", "x", NI);
  auto y = tree.add("korvu", "y", NI);
  x->requires = {"y"};
  y->conflicts = {"x"};
  TextDlgComponents* page = tree.page({"korvu"});
  Console console("");
  EXPECT_EQ(toggleError(*page, x.get()),
            "5112 Unable to change state for korvu/x due to inter-component dependencies\n");
  EXPECT_EQ(std::string() + x->getMark() + y->getMark(), "  ");
}

TEST(ChangeStates, ImplicitChangesAreConfirmed) {
  // x requires y and conflicts with the installed z, so toggling x implies installing y and
  // removing z; denied sets z's deny_implicit_removal flag.
  auto make = [](Tree& tree, bool denied) {
    tree.product("korvu", true);
    tree.add("korvu", "base", IN);
    auto x = tree.add("korvu", "x", NI);
    tree.add("korvu", "y", NI);
    auto z = tree.add("korvu", "z", IN);
    x->requires = {"y"};
    x->conflicts = {"z"};
    z->deny_implicit_removal = denied;
    return x;
  };
  const std::string question = "\n" + msg("components_toggle_also") + "\n" + msg("components_install_also") + "y\n" +
                               msg("components_remove_also") + "z\n\n" + msg("components_install_remove_them") +
                               " [Y/n]: ";
  for (const std::string& answer : {std::string("n"), std::string("y")}) {
    Tree tree;
    auto x = make(tree, false);
    TextDlgComponents* page = tree.page({"korvu"});
    // The selection is saved so that a refusal can be checked for leaving it exactly as it was.
    const std::vector<std::string> before = tree.manager.getSelection();
    Console console(answer + "\n");
    page->toggleComponent(x.get());
    EXPECT_EQ(console.output(), question);
    const std::string marks = std::string() + x->getMark() + tree.find("y")->getMark() + tree.find("z")->getMark();
    // "n" must keep every mark and the selection unchanged; "y" applies all three changes, with x
    // and y marked for install (*) and z for removal (X).
    if (answer == "n") {
      EXPECT_EQ(marks, "  =");
      EXPECT_EQ(tree.manager.getSelection(), before);
    } else {
      EXPECT_EQ(marks, "**X");
    }
  }
  {
    // Keeping an upgradable component at its version deselects the upgrade of
    // one hardwired with it: only the deselect line.
    Tree tree;
    tree.product("korvu", true);
    tree.add("korvu", "base", IN);
    auto x = tree.add("korvu", "x", UP);
    tree.add("korvu", "k", UP);
    x->hardwired_with = {"k"};
    TextDlgComponents* page = tree.page({"korvu"});
    // Both components already show '*' right after page(), before any toggle has been made.
    EXPECT_EQ(std::string() + x->getMark() + tree.find("k")->getMark(), "**");
    Console console("y\n");
    page->toggleComponent(x.get());
    EXPECT_EQ(console.output(), "\n" + msg("components_toggle_also") + "\n" + msg("components_unmark_also") +
                                    "k\n\n" + msg("components_install_remove_them") + " [Y/n]: ");
    EXPECT_EQ(std::string() + x->getMark() + tree.find("k")->getMark(), "  ");
  }
  // A denied implicit removal: a message, no question, no change.
  Tree tree;
  auto x = make(tree, true);
  TextDlgComponents* page = tree.page({"korvu"});
  // The single Enter answers the press-Enter wait that follows the denial message.
  Console console("\n");
  page->toggleComponent(x.get());
  EXPECT_EQ(console.output(), "\n\n" + msg("components_deny_implicit_remove") + "\nz text (z)\n\n" +
                                  msg("message_press_enter") + " ");
  EXPECT_EQ(std::string() + x->getMark() + tree.find("y")->getMark() + tree.find("z")->getMark(), "  =");
}

// The screens of the page; each row builds its tree afresh.
struct Screen {
  std::string name;
  std::set<std::string> products;
  // build runs on a fresh Tree each time it is used, so one row can be drawn and acted on many
  // times.
  std::function<void(Tree&)> build;
};

// Keys refers to rows by position: index 3 is the two-product tree and index 4 is the sub-group
// tree.
const std::vector<Screen>& screens() {
  static const std::vector<Screen> rows = {
      {"components_one_product", {"korvu"},
       [](Tree& t) {
         t.product("korvu", true);
         t.add("korvu", "a", NI);
         t.add("korvu", "b", NI, REQ_INSTALL);
         t.add("korvu", "base", IN);
       }},
      {"components_required_hidden_legacy", {"korvu"},
       [](Tree& t) {
         t.product("korvu", false);
         t.add("korvu", "base", NI);  // required: not installed, no removal
         t.add("korvu", "hidden", NI)->hidden = true;
         t.add("korvu", "legacy", NI)->legacy = true;
         auto shown = t.add("korvu", "shown", IN);
         // shown is hidden but installed with show_installed_hidden set, while absent has the same
         // flags but is not installed; the recorded screen fixes which of them appear.
         shown->hidden = shown->show_installed_hidden = true;
         auto absent = t.add("korvu", "absent", NI);
         absent->hidden = absent->show_installed_hidden = true;
         t.add("korvu", "last", NI);
       }},
      {"components_radio_group", {"korvu"},
       [](Tree& t) {
         t.product("korvu", true);
         t.add("korvu", "base", IN);
         auto group = std::make_shared<KwRadioGroup>("db", "Database server", t.builds.at("korvu"));
         group->addComponent(t.component("korvu", "mysql", NI, REQ_INSTALL));
         group->addComponent(t.component("korvu", "pgsql", NI));
         auto hidden = t.component("korvu", "hiddendb", NI);
         hidden->hidden = true;
         group->addComponent(hidden);
         t.manager.topNodes.push_back(group);
         t.add("korvu", "after", NI);
       }},
      {"components_two_products", {"korvu", "mail"},
       [](Tree& t) {
         t.product("korvu", true);
         t.product("mail", true);
         t.add("korvu", "base", IN);
         t.add("korvu", "k1", NI);
         t.add("mail", "m1", NI, REQ_INSTALL);
         t.add("mail", "m2", NI);
       }},
      {"components_sub_group", {"korvu"},
       [](Tree& t) {
         t.product("korvu", true);
         t.add("korvu", "base", IN);
         auto sub = std::make_shared<KwSubGroup>("tools", "Tools", t.builds.at("korvu"));
         sub->children.push_back(t.component("korvu", "t1", NI));
         sub->children.push_back(t.component("korvu", "t2", NI, REQ_INSTALL));
         t.manager.topNodes.push_back(sub);
         t.add("korvu", "after", NI);
       }},
  };
  return rows;
}

TEST(ComponentsPage, Screens) {
  for (const Screen& row : screens()) {
    Tree tree;
    row.build(tree);
    TextDlgComponents* page = tree.page(row.products);
    Console console("q\n");
    // "q" quits at the first prompt, so the output is exactly one drawing followed by its prompt.
    EXPECT_EQ(page->run(), DIALOG_QUIT);
    expectScreen(row.name, console.output());
  }
  // The numbers and the prompt of the first screen.
  Tree tree;
  screens()[0].build(tree);
  Console console("q\n");
  tree.page({"korvu"})->run();
  const std::string out = console.output();
  // Not installed and left alone draws [ ], requested for install draws [*], and installed draws
  // [=]; the prompt's range 1-3 matches the three numbered lines.
  for (const char* line : {" 1. [ ] a text\n", " 2. [*] b text\n", " 3. [=] base text\n", "[F/b/q/a/d/1-3]: "})
    EXPECT_NE(out.find(line), std::string::npos) << line;
}

// Every numbered line of every screen: typing its number acts on what it shows.
TEST(ComponentsPage, EveryNumberActsOnItsLine) {
  // Group 1 is the number; the alternatives match a product line with its dotted summary, a
  // bracketed mark, a mark in parentheses, and a line that starts with " *  ".
  const std::regex numbered(R"(^ ?(\d+)\. (?:\((.)\) (.*?)  \.\.\.\.\.\.\.\. .*|\[(.)\] (.*)|\((.)\) (.*)| \*  (.*))$)");
  for (const Screen& row : screens()) {
    std::vector<std::pair<long, std::string>> lines;  // number, the line
    {
      Tree tree;
      row.build(tree);
      Console console("q\n");
      tree.page(row.products)->run();
      std::istringstream in(console.output());
      std::string line;
      while (std::getline(in, line)) {
        std::smatch m;
        if (std::regex_match(line, m, numbered)) lines.emplace_back(std::stol(m[1]), line);
      }
    }
    ASSERT_FALSE(lines.empty()) << row.name;
    // Numbers must run 1, 2, 3 … without gaps, in the order the lines are drawn.
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].first, static_cast<long>(i + 1)) << row.name;
    for (const auto& numberedLine : lines) {
      Tree tree;
      row.build(tree);
      TextDlgComponents* page = tree.page(row.products);
      {
        Console console("q\n");
        page->run();
      }
      const std::string& line = numberedLine.second;
      Console console("\n\n");  // a confirmation or a refusal may ask
      std::string err;
      bool acted = false;
      try {
        acted = page->selectNumber(numberedLine.first);
      } catch (const error& e) {
        err = e.text();
      }
      // A product line switches the page to that product, so the line has to carry the new current
      // product's name.
      if (line.find("  ........ ") != std::string::npos) {
        EXPECT_TRUE(acted);
        EXPECT_NE(line.find(") " + tree.cat.products.at(page->currentProduct)->name + "  "), std::string::npos)
            << line;
      } else if (line.find("<+> ") != std::string::npos) {
        // A sub-group line opens that group, which becomes the only entry of groupPath.
        ASSERT_EQ(page->groupPath.size(), 1u) << line;
        EXPECT_NE(line.find("<+> " + page->groupPath.back()->description), std::string::npos) << line;
      } else {
        // A component line: its text is "NAME text"; the toggle changed it
        // or said why it could not.
        const size_t end = line.rfind(" text");
        // For " 2. [*] b text", end points at " text" and start just after the space before it, so
        // the name is "b".
        const size_t start = line.find_last_of(" ", end - 1) + 1;
        const std::string name = line.substr(start, end - start);
        KwComponent* c = tree.find(name);
        ASSERT_NE(c, nullptr) << line;
        // The mark sits three characters after ". ", past the opening bracket: in " 2. [*] b text"
        // the ". " is at index 2 and the '*' at index 5.
        const char before = line[line.find(". ") + 3];
        // The line passes if the mark changed, if it is a " *  " line whose mark is not
        // comparable, or if the error text names the component.
        EXPECT_TRUE((acted && (c->getMark() != before || line.find("  *  ") != std::string::npos)) ||
                    err.find(name) != std::string::npos)
            << row.name << ": " << line << " -> " << c->getMark() << " " << err;
      }
    }
  }
}

TEST(ComponentsPage, Keys) {
  {
    // 'A' then 'D' leaves only what required components need.
    Tree tree;
    tree.product("korvu", false);
    auto base = tree.add("korvu", "base", NI);
    auto lib = tree.add("korvu", "lib", NI);
    tree.add("korvu", "extra", NI);
    base->requires = {"lib"};
    TextDlgComponents* page = tree.page({"korvu"});
    Console console("a\nd\nq\n");
    EXPECT_EQ(page->run(), DIALOG_QUIT);
    EXPECT_EQ(std::string() + lib->getMark() + tree.find("extra")->getMark(), "* ");
    EXPECT_TRUE(base->required);
  }
  {
    // A refused toggle shows its text, waits for Enter, keeps the tree and
    // does not redraw; 'F' with nothing selected shows the notice and redraws.
    Tree tree;
    tree.product("korvu", false);
    tree.add("korvu", "base", IN);
    tree.add("korvu", "other", NI);
    TextDlgComponents* page = tree.page({"korvu"});
    // "1" toggles base and is refused because the build has no removal, the empty line answers
    // Enter, "f" with nothing selected shows the notice, the next empty line answers it, and "q"
    // quits.
    Console console("1\n\nf\n\nq\n");
    EXPECT_EQ(page->run(), DIALOG_QUIT);
    const std::string out = console.output();
    const std::string refused = "\n\n" + (formatMessage("err_comp_instalr") % "base text").str() + "\n\n" +
                                msg("message_press_enter") + " " + " [F/b/q/a/d/1-2]: ";
    EXPECT_NE(out.find(" [F/b/q/a/d/1-2]: " + refused), std::string::npos) << out;
    EXPECT_NE(out.find("\n\n" + msg("components_atleast_one") + "\n"), std::string::npos);
    EXPECT_EQ(tree.find("base")->getMark(), '=');
    size_t headers = 0;
    for (size_t p = out.find(msg("components_page_hdr1")); p != std::string::npos;
         p = out.find(msg("components_page_hdr1"), p + 1))
      ++headers;
    EXPECT_EQ(headers, 2u);  // the first drawing and the one after the notice
  }
  {
    // A sub-group refuses 'F'; 'B' and Enter go up; '2' on two products moves the '*'.
    Tree tree;
    screens()[4].build(tree);
    TextDlgComponents* page = tree.page({"korvu"});
    // "2" opens Tools and "f" is refused there; the empty line goes up and "2" opens Tools again;
    // "b" goes up and the final "f" moves forward.
    Console console("2\nf\n\n2\nb\nf\n");
    EXPECT_EQ(page->run(), DIALOG_FORWARD);
    const std::string out = console.output();
    EXPECT_NE(out.find(msg("components_page_hdr") + " / Tools\n"), std::string::npos);
    // Inside the sub-group the prompt offers B and no F, and the refused "f" gets the retry text
    // followed by the same prompt.
    EXPECT_NE(out.find("[B/q/a/d/1-2]: " + msg("wizard_prompt_action_or_number_retry") + " [B/q/a/d/1-2]: "),
              std::string::npos);
  }
  {
    // Everything installed and nothing removable: the notice and quit, before drawing.
    Tree tree;
    tree.product("korvu", false);
    tree.add("korvu", "base", IN);
    TextDlgComponents* page = tree.page({"korvu"});
    Console console("");
    EXPECT_EQ(page->run(), DIALOG_QUIT);
    // The output is only the notice; no page header is drawn at all.
    EXPECT_EQ(console.output(), "\n" + msg("components_allready_installed") + "\n");
  }
  {
    // A number beyond the last: the retry text without redrawing.
    Tree tree;
    screens()[3].build(tree);
    TextDlgComponents* page = tree.page({"korvu", "mail"});
    // "9" is beyond 1-4 and gets the retry text, "2" selects the mail product line, and "q" quits.
    Console console("9\n2\nq\n");
    EXPECT_EQ(page->run(), DIALOG_QUIT);
    EXPECT_EQ(page->currentProduct, "mail");
    EXPECT_NE(console.output().find("[F/b/q/a/d/1-4]: " + msg("wizard_prompt_action_or_number_retry") +
                                    " [F/b/q/a/d/1-4]: "),
              std::string::npos);
    // The line reads 1 of 2 because m1 carries an install request and m2 does not.
    EXPECT_NE(console.output().find("2. (*) mail name  ........ 1 of 2 components selected"), std::string::npos);
  }
}

}  // namespace
