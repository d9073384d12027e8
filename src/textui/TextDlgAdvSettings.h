#pragma once
// The advanced-settings page on the console.  The proxy password is never
// shown.

#include "textui/DlgAdvSettings.h"
#include "textui/TextDialog.h"

class TextDlgAdvSettings : public DlgAdvSettings, public TextDialog {
 public:
  using DlgAdvSettings::DlgAdvSettings;
  DialogResult run() override;
  void draw();
};
