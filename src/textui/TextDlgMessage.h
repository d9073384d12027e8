/*
 * Shows its text once with `showMessage` and always reports `DIALOG_DONE`, never back or quit.
 */
#pragma once
// The message page on the console.

#include "textui/DlgMessage.h"
#include "textui/TextDialog.h"

class TextDlgMessage : public DlgMessage, public TextDialog {
 public:
  explicit TextDlgMessage(const std::string& text) : DlgMessage(text) {}
  DialogResult run() override {
    showMessage(text);
    return DIALOG_DONE;
  }
};
