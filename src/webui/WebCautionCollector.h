#pragma once
// The web interface's release cautions: walking the catalogue collects the
// caution text of every selected release (never the installed one), in
// catalogue order, for the next answer.

#include <memory>
#include <string>
#include <vector>

#include "catalogue/BuildManager.h"

class WebCautionCollector : public BuildManager::Visitor {
 public:
  void visit(std::shared_ptr<Release> release) override;
  void visitAddon(const Addon*) override {}
  void visitBuild(const Build*) override {}

  std::vector<std::string> cautions;
};
