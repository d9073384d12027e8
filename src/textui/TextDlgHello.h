#pragma once
// The welcome page on the console: 'F' (or 'N') goes forward, 'Q' quits.

#include "textui/DlgHello.h"
#include "textui/TextDialog.h"

class TextDlgHello : public DlgHello, public TextDialog {
 public:
  DialogResult run() override;
  void draw();
};
