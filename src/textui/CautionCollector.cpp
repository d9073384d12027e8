/*
 * Shows the caution text of each selected release visited on its own message page.
 */
#include "textui/CautionCollector.h"

#include "common/checked_pointer.h"
#include "textui/DlgMaker.h"
#include "textui/DlgMessage.h"

void CautionCollector::visit(std::shared_ptr<Release> release) {
  checked_pointer<Release> r(release.get());
  if (!r->selected) return;
  const std::string caution = r->getCaution();
  if (caution.empty()) return;
  // run blocks until the page is left; its answer is ignored.
  std::unique_ptr<DlgMessage> page(maker_->makeMessage(caution));
  page->run();
}
