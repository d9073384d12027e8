#pragma once
// The packages that a build description lists itself, added one by one by
// the catalogue's build loader.  They stand in the repository only until the
// full information is read: then the product's package lists take over.  The
// extension-catalogue packages stay: no package list carries them, and the
// installers hand them to the extension tool.

#include "packages/Source.h"

class SourceConfig : public Source {
 public:
  explicit SourceConfig(Repository* repository);
  ~SourceConfig() override;

  void addPackage(Package* package);

 protected:
  void doGetBrief() override {}
  void doGetFull() override;
};
