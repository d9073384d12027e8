/*
 * Keeps the shared patching progress: addStep grows its total during the earlier passes, and
 * advance counts one applied item and renames the shown text.
 */
#include "microupdates/MUEntity.h"

#include "messages/Messages.h"

MUEntity::MUEntity(const ProgressCounterPtr& progress) : patchingProgress(progress) {}

MUEntity::~MUEntity() = default;

void MUEntity::addStep() {
  // A null counter makes both methods do nothing.
  if (!patchingProgress) return;
  patchingProgress->maximum += 1;
  patchingProgress->notify();
}

void MUEntity::advance(const char* labelKey, const std::string& what) {
  if (!patchingProgress) return;
  ProgressValueRender::checkRange(0, patchingProgress->value + 1, patchingProgress->maximum);
  patchingProgress->value += 1;
  // The command or file name may hold "%": it follows the format, never joins it.
  patchingProgress->text = Messages::getMessage(labelKey) + Messages::getMessage("mu_total_progress");
  patchingProgress->detail = what;
  patchingProgress->notify();
}
