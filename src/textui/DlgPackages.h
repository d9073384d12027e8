#pragma once
// The package list page: how many packages the resolved list installs,
// upgrades and removes, a warning when a new system kernel is among them, and
// an explicit yes before going forward with such a kernel.  The list and the
// repository stay the caller's and must outlive the page.

#include <cstdint>

#include "common/checked_pointer.h"
#include "packages/Package.h"
#include "textui/Dialog.h"

class Repository;

class DlgPackages : public Dialog {
 public:
  // Counts the list once: a dummy with an obsoletes entry is a removal, a
  // package whose name is installed an upgrade, any other non-dummy an
  // installation.
  DlgPackages(const cpkgs_t& packages, Repository* repository, int32_t kernelQuestion);

  // True when the page may go forward: no kernel in the list, or the user
  // agreed to install it.
  bool confirmKernel();

  const cpkgs_t& packages;            // not owned
  checked_pointer<Repository> repository;  // not owned
  int32_t installCount = 0;
  int32_t upgradeCount = 0;
  int32_t removeCount = 0;
  int32_t kernelQuestion;
};
