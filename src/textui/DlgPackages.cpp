/*
 * Counts the resolved list once at construction, and asks a default-no question before a list
 * holding a kernel may go forward.
 */
#include "textui/DlgPackages.h"

#include <memory>
#include <sstream>

#include "messages/Messages.h"
#include "packages/Repository.h"
#include "textui/DlgYesNo.h"
#include "textui/TextDlgMaker.h"

DlgPackages::DlgPackages(const cpkgs_t& packages, Repository* repository, int32_t kernelQuestion)
    : packages(packages), repository(repository), kernelQuestion(kernelQuestion) {
  for (const Package* package : packages) {
    const bool dummy = package->getType() == Package::TYPE_DUMMY;
    // An obsoleting dummy counts only as a removal, even when its name is installed.
    if (dummy && package->getObsolete(0)) {
      ++removeCount;
      continue;
    }
    // Otherwise an installed name is an upgrade, dummy or not; a dummy that is not installed
    // counts nowhere.
    if (this->repository->findInstalledPackage(package->getName()))
      ++upgradeCount;
    else if (!dummy)
      ++installCount;
  }
}

bool DlgPackages::confirmKernel() {
  if (!kernelQuestion) return true;
  std::ostringstream text;
  text << Messages::getMessage("kernel_in_install_list");
  for (const Package* package : packages) {
    if (!const_cast<Package*>(package)->isKernel()) continue;
    package->print(text);
    text << "\n";
  }
  text << Messages::getMessage("kernel_update_question");
  TextDlgMaker maker;
  // The default is no, so an empty answer returns false.
  std::unique_ptr<Dialog> question(maker.makeYesNoDefaultNo(text.str()));
  return question->run() == DIALOG_YES;
}
