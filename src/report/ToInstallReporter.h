#pragma once
// The installation plan as text: the releases that are selected or installed,
// then every component with its requested change, install state and versions
// as a fixed-width table.  The error report carries it as the selection.

#include <ostream>

#include "common/checked_pointer.h"
#include "report/Reporter.h"

class BuildManager;
class ComponentManager;

class ToInstallReporter : public Reporter {
 public:
  ToInstallReporter(checked_pointer<BuildManager> buildManager, checked_pointer<ComponentManager> componentManager);
  ~ToInstallReporter() override;

  // Raises the null-pointer error before writing anything when either the
  // catalogue or the component manager is missing.  A release or component
  // whose line cannot be made shows "< error text >" in its place, except an
  // unchecked release that is not selected and a component whose state was
  // never checked: their errors pass on.
  std::ostream& put(std::ostream& out) const override;

 private:
  checked_pointer<BuildManager> buildManager_;
  checked_pointer<ComponentManager> componentManager_;
};
