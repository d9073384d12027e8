#pragma once
// A one-line question on the console; an empty answer takes the default.

#include "textui/DlgPrompt.h"
#include "textui/TextDialog.h"

class TextDlgPrompt : public DlgPrompt, public TextDialog {
 public:
  using DlgPrompt::DlgPrompt;
  DialogResult run() override {
    answer = askString(question, defaultAnswer);
    return DIALOG_DONE;
  }
};
