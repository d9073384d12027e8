#pragma once
// The factory of the wizard's dialogs; a front end (the console:
// TextDlgMaker) makes its own classes of the models.  The caller owns what a
// make operation returns and deletes it through Dialog.  The objects given
// (component tree, catalogue, repository, settings) stay the caller's and must
// outlive the dialog; texts and the proxy are copied.

#include <cstdint>
#include <map>
#include <string>

#include "foundation/Downloader.h"
#include "packages/Package.h"

class BuildManager;
class ComponentManager;
class DlgComponents;
class DlgAdvSettings;
class DlgDiskSpace;
class DlgHello;
class DlgInstTypes;
class DlgMessage;
class DlgOptions;
class DlgPackages;
class ParamManager;
class Repository;
class DlgPrompt;
class DlgReleases;
class DlgYesNo;

class DlgMaker {
 public:
  virtual ~DlgMaker() = default;
  virtual DlgHello* makeHello() = 0;
  virtual DlgAdvSettings* makeAdvSettings(const std::string& source, const std::string& targetDir,
                                          const Downloader::Proxy& proxy) = 0;
  virtual DlgReleases* makeReleases(BuildManager& buildManager, Repository& repository) = 0;
  virtual DlgInstTypes* makeInstTypes(ComponentManager& manager) = 0;
  virtual DlgComponents* makeComponents(ComponentManager& manager, BuildManager& buildManager) = 0;
  virtual DlgOptions* makeOptions(ParamManager& params, Repository& repository) = 0;
  // kernelQuestion: non-zero when the list holds a kernel package.
  virtual DlgPackages* makePackages(const cpkgs_t& packages, Repository& repository, int32_t kernelQuestion) = 0;
  // Required KiB per directory; the page keeps its own copy.
  virtual DlgDiskSpace* makeDiskSpace(const std::map<std::string, uint64_t>& requirements) = 0;
  virtual DlgYesNo* makeYesNoDefaultYes(const std::string& question) = 0;
  virtual DlgYesNo* makeYesNoDefaultNo(const std::string& question) = 0;
  virtual DlgMessage* makeMessage(const std::string& text) = 0;
  virtual DlgPrompt* makePrompt(const std::string& question, const std::string& defaultAnswer) = 0;
};
