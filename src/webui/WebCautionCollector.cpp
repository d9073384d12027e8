/*
 * As a catalogue visitor, keeps the non-empty caution of each selected release; addons and builds
 * add nothing.
 */
#include "webui/WebCautionCollector.h"

#include "common/checked_pointer.h"

void WebCautionCollector::visit(std::shared_ptr<Release> release) {
  checked_pointer<Release> r(release.get());
  if (!r->selected) return;
  const std::string caution = r->getCaution();
  if (!caution.empty()) cautions.push_back(caution);
}
