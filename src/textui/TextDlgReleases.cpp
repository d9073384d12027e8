/*
 * The release page on the console. The constructor flattens the build manager's releases into
 * `items`: a header item for each product, followed by one item per release that has a usable
 * build for this system. `draw` numbers every header, but numbers release lines only under ticked
 * headers. `selectNumber` counts the same way to tick, untick or select. Forward also asks once
 * about feedback while that choice is undecided.
 */
#include "textui/TextDlgReleases.h"

#include <iostream>
#include <memory>
#include <sstream>

#include "catalogue/BuildManager.h"
#include "foundation/MessageFormat.h"
#include "foundation/Opsys.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "progress/Feedback.h"
#include "textui/DlgYesNo.h"
#include "textui/TextDlgMaker.h"

namespace {

const std::string& text(const char* key) { return Messages::getMessage(key); }

error badItem() { return error(error::CLASS_INTERNAL, 1, 1, 3) << "bad item object"; }

}  // namespace

// A header is added whenever the product differs from the previous kept release, so releases of
// one product that are not adjacent get a header for each run. A header is ticked when the product
// has a selected or current release id. In that case `selectRelease` is called with the first kept
// release, and it is called again for each release that `isCurrent`.
TextDlgReleases::TextDlgReleases(BuildManager* buildManager, Repository* repository)
    : DlgReleases(buildManager, repository) {
  const Opsys os;
  std::string previous;
  for (const ReleasePtr& release : buildManager->releases) {
    if (!release || !release->hasUsableBuildFor(os)) continue;
    const std::string& productId = release->product->id;
    if (productId != previous) {
      std::string sel = buildManager->getSelectedReleaseId(productId);
      if (sel.empty()) sel = buildManager->getCurrentReleaseId(productId);
      Item product;
      product.ticked = !sel.empty();
      product.productId = productId;
      product.productName = release->product->name;
      items.push_back(product);
      if (!sel.empty()) buildManager->selectRelease(productId, release->id);
    }
    Item line;
    line.release = release.get();
    items.push_back(line);
    previous = productId;
    if (release->isCurrent()) buildManager->selectRelease(productId, release->id);
  }
}

void TextDlgReleases::draw() {
  showHeader(text("releases_page_hdr"));
  // With no releases, only the notice naming this system is drawn, and `itemCount` keeps its
  // previous value.
  if (buildManager->releases.empty()) {
    std::ostringstream system;
    Opsys().print(system);
    std::cout << (formatMessage("releases_no_avail") % system.str()).str() << "\n\n\n";
  } else {
    std::cout << text("releases_page_body") << "\n";
    long n = 1;
    bool expanded = false;
    for (const Item& item : items) {
      // A non-empty product id marks a header. Its tick decides whether the release lines after it
      // are shown and numbered.
      if (!item.productId.empty()) {
        std::cout << "\n" << n++ << ". [" << (item.ticked ? '*' : ' ') << "] " << item.productName << "\n";
        expanded = item.ticked;
        continue;
      }
      if (!item.release) throw badItem();
      if (!expanded) continue;
      std::cout << "  " << n++ << ". " << (item.release->selected ? "(*) " : "( ) ") << item.release->name;
      if (item.release->isVisibleFor(Release::CONTEXT_WIZARD)) std::cout << " (" << item.release->getTierLabel() << ")";
      std::cout << "\n";
    }
    std::cout << "\n";
    // For example, product A ticked with 2 releases and product B unticked number A as 1, its
    // releases as 2 and 3, and B as 4, giving `itemCount` 4.
    itemCount = n - 1;
  }
  std::cout << text("wizard_legend_header") << "\n"
            << text("wizard_legend_f_forward") << "\n"
            << text("wizard_legend_b_back") << "\n"
            << text("wizard_legend_q_quit") << "\n"
            << text("wizard_legend_s_advanced_settings") << "\n\n"
            << text("wizard_prompt_action_or_number");
}

// Unlike `draw`, which counts only items with a usable build, this loop and the one below walk
// every release of the product. Picking a ticked header unticks it and unselects the product's
// releases. Picking an unticked header ticks it and selects the product's first release and any
// current one. A numbered release line selects that release.
bool TextDlgReleases::selectNumber(long k) {
  long i = 1;
  bool expanded = false;
  for (Item& item : items) {
    if (!item.productId.empty()) {
      if (item.ticked) {
        if (i == k) {
          buildManager->unselectProductReleases(item.productId);
          item.ticked = false;
          return true;
        }
        expanded = true;
      } else {
        if (i == k) {
          item.ticked = true;
          bool first = true;
          for (const ReleasePtr& release : buildManager->releases) {
            if (!release || release->product->id != item.productId) continue;
            if (first || release->isCurrent()) buildManager->selectRelease(item.productId, release->id);
            first = false;
          }
          return true;
        }
        expanded = false;
      }
      ++i;
      continue;
    }
    if (!item.release) throw badItem();
    if (!expanded) continue;
    if (i == k) {
      buildManager->selectRelease(item.release->product->id, item.release->id);
      return true;
    }
    ++i;
  }
  return false;
}

void TextDlgReleases::askFeedback() {
  // The question is asked only while the feedback choice is undecided; only a yes answer enables
  // it.
  if (!Feedback::is_undecided()) return;
  std::cout << "\n" << std::flush;
  std::unique_ptr<DlgMaker> maker(new TextDlgMaker);
  std::unique_ptr<Dialog> question(maker->makeYesNoDefaultYes(text("ask_customer_feedback")));
  Feedback::set_enabled(question->run() == DIALOG_YES);
}

DialogResult TextDlgReleases::run() {
  draw();
  for (;;) {
    const Answer answer = readAnswer(makeKeys("F/b/q/s", itemCount), 'F');
    if (answer.isNumber) {
      if (selectNumber(answer.number))
        draw();
      else
        std::cout << text("wizard_prompt_action_or_number_retry");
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
        // When `canContinue` refuses, the page is drawn again instead of going forward.
        if (canContinue()) {
          askFeedback();
          return DIALOG_FORWARD;
        }
        draw();
        continue;
      case 'S':
        // Advanced settings are optional. Quitting inside them quits the wizard; any other result
        // returns here and redraws the page.
        if (advSettings && advSettings->run() == DIALOG_QUIT) return DIALOG_QUIT;
        draw();
        continue;
      default:
        std::cout << text("wizard_prompt_action_retry");
    }
  }
}
