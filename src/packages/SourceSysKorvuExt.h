#pragma once
// The extension-catalogue packages already installed on the server: for each
// extension package in the repository, the extension tool's installed
// version becomes an installed copy of the package (type 's').

#include "packages/Source.h"

class ComponentManager;

class SourceSysKorvuExt : public Source {
 public:
  SourceSysKorvuExt(Repository* repository, ComponentManager* componentManager);
  ~SourceSysKorvuExt() override;

 protected:
  void doGetBrief() override;
  void doGetFull() override {}

 private:
  ComponentManager* componentManager;
};
