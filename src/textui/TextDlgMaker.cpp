/*
 * The console dialog factory. Each make method allocates its console dialog with `new` and returns
 * it as the model type; callers in this code hold the result in a `unique_ptr`. Arguments passed
 * by reference are kept as pointers, so they must outlive the dialog.
 */
#include "textui/TextDlgMaker.h"

#include "textui/TextDlgAdvSettings.h"
#include "textui/TextDlgComponents.h"
#include "textui/TextDlgDiskSpace.h"
#include "textui/TextDlgHello.h"
#include "textui/TextDlgInstTypes.h"
#include "textui/TextDlgMessage.h"
#include "textui/TextDlgOptions.h"
#include "textui/TextDlgPackages.h"
#include "textui/TextDlgPrompt.h"
#include "textui/TextDlgReleases.h"
#include "textui/TextDlgYesNo.h"

DlgHello* TextDlgMaker::makeHello() { return new TextDlgHello; }

DlgAdvSettings* TextDlgMaker::makeAdvSettings(const std::string& source, const std::string& targetDir,
                                              const Downloader::Proxy& proxy) {
  return new TextDlgAdvSettings(source, targetDir, proxy);
}

DlgReleases* TextDlgMaker::makeReleases(BuildManager& buildManager, Repository& repository) {
  return new TextDlgReleases(&buildManager, &repository);
}

DlgInstTypes* TextDlgMaker::makeInstTypes(ComponentManager& manager) { return new TextDlgInstTypes(&manager); }

DlgComponents* TextDlgMaker::makeComponents(ComponentManager& manager, BuildManager& buildManager) {
  return new TextDlgComponents(&manager, &buildManager);
}

// The repository is not passed on; the options page needs only the parameters.
DlgOptions* TextDlgMaker::makeOptions(ParamManager& params, Repository&) { return new TextDlgOptions(&params); }

// `kernelQuestion` is handed on unchanged; the packages page prints its kernel warning when it is
// nonzero.
DlgPackages* TextDlgMaker::makePackages(const cpkgs_t& packages, Repository& repository, int32_t kernelQuestion) {
  return new TextDlgPackages(packages, &repository, kernelQuestion);
}

DlgDiskSpace* TextDlgMaker::makeDiskSpace(const std::map<std::string, uint64_t>& requirements) {
  return new TextDlgDiskSpace(requirements);
}

// The two yes/no makers differ only in the flag handed on: true here, false in
// `makeYesNoDefaultNo`.
DlgYesNo* TextDlgMaker::makeYesNoDefaultYes(const std::string& question) { return new TextDlgYesNo(question, true); }

DlgYesNo* TextDlgMaker::makeYesNoDefaultNo(const std::string& question) { return new TextDlgYesNo(question, false); }

DlgMessage* TextDlgMaker::makeMessage(const std::string& text) { return new TextDlgMessage(text); }

DlgPrompt* TextDlgMaker::makePrompt(const std::string& question, const std::string& defaultAnswer) {
  return new TextDlgPrompt(question, defaultAnswer);
}
