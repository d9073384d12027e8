/*
 * Runs the component selection page for the products of the selected releases. draw numbers what
 * it lists, which is the products when several are offered and then the current product's
 * components at the current level, and it stores the count. selectNumber walks the same order, so
 * a number picks the item that was shown. groupPath holds the subgroups entered and is empty at
 * the top level. A and D act on the current level for the current product only.
 */
#include "textui/TextDlgComponents.h"

#include <iomanip>
#include <iostream>

#include "catalogue/BuildManager.h"
#include "components/KwComponent.h"
#include "components/KwRadioGroup.h"
#include "components/KwSubGroup.h"
#include "foundation/MessageFormat.h"
#include "foundation/TerminationRequest.h"
#include "foundation/error.h"
#include "messages/Messages.h"

namespace {

const std::string& text(const char* key) { return Messages::getMessage(key); }

// Prints at width 2 and post-increments, so each call prints the next item number.
void number(long& n) { std::cout << std::setw(2) << n++; }

// Legacy components and hidden ones (unless shown because installed) get no line.
bool shown(const KwComponent& c) {
  if (c.legacy) return false;
  // A hidden component is listed only when it is installed and marked to be shown when installed.
  if (c.hidden && !(c.show_installed_hidden && c.isInstalled())) return false;
  return true;
}

std::string selectedCount(ComponentManager& manager, const std::string& productId) {
  ComponentManager::SelectedCounter counter(productId);
  // The counter visits the tree and tallies the product's selected and total components for the
  // message's two arguments.
  manager.accept(counter);
  return (formatMessage("components_page_num_selected") % counter.selected % counter.total).str();
}

}  // namespace

TextDlgComponents::TextDlgComponents(ComponentManager* manager, BuildManager* buildManager)
    : DlgComponents(manager), buildManager(buildManager) {
  for (const ReleasePtr& release : buildManager->releases) {
    if (!release || !release->selected) continue;
    // Removal counts as possible when any build of a selected release supports uninstalling.
    for (const BuildPtr& build : release->builds)
      if (build && build->uninstallSupport) removalPossible = true;
    products.emplace_back(release->product->id, release->product->name);
  }
  if (products.empty()) throw internalError("TextDlgComponents", 35);
  currentProduct = products.front().first;
  // Marks are gathered while the visitor walks the tree and are applied in a second step.
  ComponentManager::MarkComponentsForUpgrade upgrades({});
  manager->accept(upgrades);
  upgrades.apply(*manager);
}

const ComponentManager::nodes_t& TextDlgComponents::currentRange() const {
  return groupPath.empty() ? manager->topNodes : groupPath.back()->children;
}

DialogResult TextDlgComponents::run() {
  // Each run opens at the top level with the first offered product current.
  groupPath.clear();
  // The page flow always offers a product; without one there is nothing to choose.
  if (productIds.empty()) return DIALOG_FORWARD;
  currentProduct = *productIds.begin();
  // When everything is installed and nothing can be removed, the page has no work and quits.
  if (manager->isAllInstalled() && !removalPossible) {
    std::cout << "\n" << text("components_allready_installed") << "\n" << std::flush;
    return DIALOG_QUIT;
  }
  draw();
  for (;;) {
    const bool top = groupPath.empty();
    // The keys depend on the level: at the top with 6 items they are "F/b/q/a/d/1-6" with default
    // F, and inside a group "B/q/a/d/1-6" with default B.
    const Answer answer = readAnswer(makeKeys(top ? "F/b/q/a/d" : "B/q/a/d", itemCount), top ? 'F' : 'B');
    if (answer.isNumber) {
      bool done = false;
      try {
        done = selectNumber(answer.number);
      } catch (const error& e) {
        // An error from a toggle is shown after passCancellation, and the prompt then repeats
        // without a redraw.
        passCancellation();
        showMessage(e.text());
        continue;
      }
      if (done)
        draw();
      else
        std::cout << text("wizard_prompt_action_or_number_retry");
      continue;
    }
    const ComponentManager::nodes_t& range = currentRange();
    switch (answer.key) {
      case 'A':
        manager->setRequestForNodes(range.begin(), range.end(), REQ_INSTALL, currentProduct, true);
        draw();
        continue;
      case 'D':
        manager->setRequestForNodes(range.begin(), range.end(), REQ_LEAVE, currentProduct, true);
        // Only at the top level does a MarkNeedForRequired pass run over the whole tree after the
        // requests are cleared.
        if (top) {
          ComponentManager::MarkNeedForRequired needs(manager);
          manager->accept(needs);
        }
        draw();
        continue;
      case 'B':
      case 'P':
        // At the top, back leaves the page; inside a group it goes up one level.
        if (top) return DIALOG_BACK;
        groupPath.pop_back();
        draw();
        continue;
      case 'F':
      case 'N':
        // Forward works only at the top and only when something is selected; inside a group, F and
        // N fall through to the retry prompt.
        if (top) {
          if (canForward()) return DIALOG_FORWARD;
          draw();
          continue;
        }
        break;
      case 'Q':
        return DIALOG_QUIT;
      default:
        break;
    }
    std::cout << text("wizard_prompt_action_or_number_retry");
  }
}

bool TextDlgComponents::canForward() {
  if (manager->isAnySelected()) return true;
  showMessage(text("components_atleast_one"));
  return false;
}

void TextDlgComponents::draw() {
  long n = 1;
  if (!groupPath.empty()) {
    showHeader(text("components_page_hdr") + " / " + groupPath.back()->description);
    std::cout << text("components_page_body3") << "\n";
    listNodes(groupPath.back()->children, n);
  } else if (productIds.size() > 1) {
    showHeader(text("components_page_hdr"));
    std::cout << text("components_page_body1") << "\n\n";
    std::string currentName;
    for (const auto& product : products) {
      if (!productIds.count(product.first)) continue;
      const bool current = product.first == currentProduct;
      if (current) currentName = product.second;
      std::cout << n++ << ". (" << (current ? '*' : ' ') << ") " << product.second << "  ........ "
                << selectedCount(*manager, product.first) << "\n";
    }
    std::cout << "\n" << (formatMessage("components_page_body2") % currentName).str() << "\n\n";
    listNodes(manager->topNodes, n);
  } else {
    // With one offered product, its name goes in the header and the list holds components only.
    const std::pair<std::string, std::string>* offered = nullptr;
    for (const auto& product : products)
      if (productIds.count(product.first)) {
        offered = &product;
        break;
      }
    if (!offered) throw internalError("TextDlgComponents", 105);
    showHeader(text("components_page_hdr1") + offered->second);
    std::cout << " " << selectedCount(*manager, offered->first) << "\n";
    std::cout << "\n" << (formatMessage("components_page_body2") % offered->second).str() << "\n\n";
    listNodes(manager->topNodes, n);
  }
  // Items are numbered 1 to n - 1: with 2 products and 4 component lines, n ends at 7, so
  // itemCount is 6.
  itemCount = n - 1;
  // The hint depends on whether the current level holds subgroups.
  std::cout << "\n"
            << text(hasSubGroup(currentRange()) ? "components_page_bottom_toggle_groups"
                                                : "components_page_bottom_toggle_components")
            << "\n\n";
  std::cout << text("wizard_legend_header") << "\n";
  if (groupPath.empty()) std::cout << text("wizard_legend_f_forward") << "\n";
  std::cout << text("wizard_legend_b_back") << "\n"
            << text("wizard_legend_q_quit") << "\n"
            << text("wizard_legend_a_select_all") << "\n"
            << text("wizard_legend_d_deselect_all") << "\n\n"
            << text("wizard_prompt_action_or_number");
}

void TextDlgComponents::listNodes(const ComponentManager::nodes_t& nodes, long& n) {
  for (const KwCompNodePtr& node : nodes) {
    // Nodes of other products are not listed here and are not counted in selectNumber.
    if (!node || node->getProductId() != currentProduct) continue;
    if (auto* component = dynamic_cast<KwComponent*>(node.get())) {
      if (!shown(*component)) continue;
      // Required components are numbered with a star and no mark.
      if (component->required) {
        number(n);
        std::cout << ".  *  " << component->getText() << "\n";
        continue;
      }
    } else if (auto* group = dynamic_cast<KwRadioGroup*>(node.get())) {
      // The group heading is not numbered; its shown members are numbered with round marks.
      std::cout << "\n  " << group->getText() << "\n";
      for (KwComponent* member : group->members) {
        if (!member || !shown(*member)) continue;
        number(n);
        std::cout << ". (" << member->getMark() << ") " << member->getText() << "\n";
      }
      std::cout << "\n";
      continue;
    }
    // Optional components and all other nodes, subgroups included, get a square mark.
    number(n);
    std::cout << ". [" << node->getMark() << "] " << node->getText() << "\n";
  }
}

bool TextDlgComponents::selectNumber(long k) {
  long i = 1;
  // Products are counted first, exactly when draw lists them.
  if (groupPath.empty() && productIds.size() > 1) {
    for (const auto& product : products) {
      if (!productIds.count(product.first)) continue;
      if (i == k) {
        currentProduct = product.first;
        return true;
      }
      ++i;
    }
  }
  for (const KwCompNodePtr& node : currentRange()) {
    if (!node || node->getProductId() != currentProduct) continue;
    if (auto* group = dynamic_cast<KwRadioGroup*>(node.get())) {
      for (KwComponent* member : group->members) {
        if (!member || !shown(*member)) continue;
        // Radio members are counted one by one, skipping hidden ones, in the same way listNodes
        // numbers them.
        if (i++ == k) {
          toggleComponent(member);
          return true;
        }
      }
      continue;
    }
    auto* component = dynamic_cast<KwComponent*>(node.get());
    if (component && !shown(*component)) continue;
    if (i++ != k) continue;
    // The number of a subgroup enters that group.
    if (auto* sub = dynamic_cast<KwSubGroup*>(node.get())) {
      groupPath.push_back(sub);
      return true;
    }
    if (component) {
      toggleComponent(component);
      return true;
    }
    throw internalError("TextDlgComponents", 304);
  }
  return false;
}

bool TextDlgComponents::hasSubGroup(const ComponentManager::nodes_t& nodes) {
  for (const KwCompNodePtr& node : nodes)
    if (dynamic_cast<KwSubGroup*>(node.get())) return true;
  return false;
}
