#pragma once
// The console front end's dialog factory: each model is made as its console
// class, which derives from the model first and from TextDialog second.

#include "textui/DlgMaker.h"

class TextDlgMaker : public DlgMaker {
 public:
  DlgHello* makeHello() override;
  DlgAdvSettings* makeAdvSettings(const std::string& source, const std::string& targetDir,
                                  const Downloader::Proxy& proxy) override;
  DlgReleases* makeReleases(BuildManager& buildManager, Repository& repository) override;
  DlgInstTypes* makeInstTypes(ComponentManager& manager) override;
  DlgComponents* makeComponents(ComponentManager& manager, BuildManager& buildManager) override;
  DlgOptions* makeOptions(ParamManager& params, Repository& repository) override;
  DlgPackages* makePackages(const cpkgs_t& packages, Repository& repository, int32_t kernelQuestion) override;
  DlgDiskSpace* makeDiskSpace(const std::map<std::string, uint64_t>& requirements) override;
  DlgYesNo* makeYesNoDefaultYes(const std::string& question) override;
  DlgYesNo* makeYesNoDefaultNo(const std::string& question) override;
  DlgMessage* makeMessage(const std::string& text) override;
  DlgPrompt* makePrompt(const std::string& question, const std::string& defaultAnswer) override;
};
