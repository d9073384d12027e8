/*
 * Runs the checks for leaving the releases page, in order: an empty selection is refused with a
 * message, each upgrade needs a yes, then the compatibility checker's errors stop the page and its
 * warnings ask. Every question and message is a console dialog that is made, run and deleted on
 * the spot.
 */
#include "textui/DlgReleases.h"

#include <map>
#include <memory>

#include "catalogue/BuildManager.h"
#include "catalogue/ReleasesCompatibilityChecker.h"
#include "foundation/Log.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "textui/DlgMessage.h"
#include "textui/DlgYesNo.h"
#include "textui/TextDlgMaker.h"

namespace {

bool ask(DlgMaker& maker, const std::string& question) {
  std::unique_ptr<Dialog> dialog(maker.makeYesNoDefaultYes(question));
  return dialog->run() == DIALOG_YES;
}

void tell(DlgMaker& maker, const std::string& text) {
  std::unique_ptr<Dialog> dialog(maker.makeMessage(text));
  dialog->run();
}

}  // namespace

bool DlgReleases::canContinue() {
  std::unique_ptr<DlgMaker> maker(new TextDlgMaker);
  // Keying by product id puts the upgrade questions in id order and catches a second selected
  // release of one product.
  std::map<std::string, ReleasePtr> chosen;  // by product id
  for (const ReleasePtr& release : buildManager->releases) {
    if (!release || !release->selected) continue;
    if (!chosen.emplace(release->product->id, release).second) throw internalError("DlgReleases", 33);
  }
  if (chosen.empty()) {
    tell(*maker, Messages::getMessage("releases_no_selected"));
    return false;
  }
  // The first refused upgrade returns false, and later products are not asked.
  for (const auto& entry : chosen) {
    if (entry.second->getUpdateMode() != Release::UPGRADE) continue;
    const std::string question = Messages::getMessage("releases_upgrade_request1") + entry.second->product->name +
                                 " " + buildManager->getCurrentReleaseVersion(entry.first) +
                                 Messages::getMessage("releases_upgrade_request2");
    if (!ask(*maker, question)) return false;
  }
  Log(Log::LEVEL_DEBUG, true) << "DlgReleases::canContinue: ReleasesCompatibilityChecker";
  ReleasesCompatibilityChecker checker(*buildManager, *repository);
  // The checker visits the catalogue, and its verdict is read only after the visit.
  buildManager->accept(checker);
  if (checker.isError()) {
    Log(Log::LEVEL_DEBUG, true) << "DlgReleases::canContinue: bwc.isError()";
    tell(*maker, checker.errorText() + "\n");
    return false;
  }
  // Warnings alone leave the decision to the user, with yes as the default.
  if (checker.isWarning()) {
    Log(Log::LEVEL_DEBUG, true) << "DlgReleases::canContinue: bwc.isWarning()";
    return ask(*maker, checker.warningText() + "\n\n" + Messages::getMessage("question_continue"));
  }
  return true;
}
