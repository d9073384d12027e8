#pragma once
// A yes/no question on the console: " [Y/n]" or " [y/n]"; asked again until
// the answer is yes or no.

#include "textui/DlgYesNo.h"
#include "textui/TextDialog.h"

class TextDlgYesNo : public DlgYesNo, public TextDialog {
 public:
  using DlgYesNo::DlgYesNo;
  DialogResult run() override;
};
