#pragma once
// The installation types (presets of components) of every product in the
// component manager's table, as text or XML.  An empty table is a user
// error: types exist only for products not yet installed.

#include <ostream>

#include "common/checked_pointer.h"
#include "report/Reporter.h"

class ComponentManager;

class InstallationTypesReporter : public Reporter {
 public:
  explicit InstallationTypesReporter(checked_pointer<const ComponentManager> componentManager);
  ~InstallationTypesReporter() override;

  std::ostream& put(std::ostream& out) const override;

 private:
  checked_pointer<const ComponentManager> componentManager_;
};
