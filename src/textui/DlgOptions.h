#pragma once
// The component settings page: the settings of the components chosen for
// installation, asked component by component.

#include "textui/Dialog.h"

class ParamManager;

class DlgOptions : public Dialog {
 public:
  explicit DlgOptions(ParamManager* params) : params(params) {}
  ParamManager* params;  // not owned
};
