#pragma once
// A yes/no question (DIALOG_YES or DIALOG_NO); `defaultYes` is the answer
// taken when the user gives none.

#include <string>

#include "textui/Dialog.h"

class DlgYesNo : public Dialog {
 public:
  DlgYesNo(const std::string& question, bool defaultYes) : question(question), defaultYes(defaultYes) {}
  std::string question;
  bool defaultYes;
};
