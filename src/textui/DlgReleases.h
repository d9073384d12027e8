#pragma once
// The releases page: which products to install or upgrade and which release
// of each.  The selection lives in the catalogue (the releases' selected
// flags).  canContinue is the check before the wizard leaves the page: at
// least one release chosen, an explicit yes for every upgrade of an installed
// product, and the catalogue's compatibility rules between the chosen releases.

#include "common/checked_pointer.h"
#include "textui/Dialog.h"

class BuildManager;
class Repository;

class DlgReleases : public Dialog {
 public:
  DlgReleases(BuildManager* buildManager, Repository* repository)
      : buildManager(buildManager), repository(repository) {}

  bool canContinue();

  BuildManager* buildManager;           // not owned
  checked_pointer<Repository> repository;  // not owned
  checked_pointer<Dialog> advSettings;  // the advanced-settings page, set by the page flow; not owned
};
