#pragma once
// A message page: shows its text until the user has read it (DIALOG_DONE).

#include <string>

#include "textui/Dialog.h"

class DlgMessage : public Dialog {
 public:
  explicit DlgMessage(const std::string& text) : text(text) {}
  std::string text;
};
