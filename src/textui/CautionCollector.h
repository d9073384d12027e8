#pragma once
// The wizard's release cautions: walking the catalogue, every selected
// release with a caution text (never the installed one) shows it on a
// message page before the walk goes on, in catalogue order.

#include <memory>

#include "catalogue/BuildManager.h"

class DlgMaker;

class CautionCollector : public BuildManager::Visitor {
 public:
  explicit CautionCollector(DlgMaker* maker) : maker_(maker) {}
  void visit(std::shared_ptr<Release> release) override;
  void visitAddon(const Addon*) override {}
  void visitBuild(const Build*) override {}

 private:
  DlgMaker* maker_;  // not owned
};
