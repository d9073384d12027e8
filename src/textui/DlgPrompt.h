#pragma once
// A one-line question: run stores the user's answer (the default for an empty
// one) in `answer` and returns DIALOG_DONE.

#include <string>

#include "textui/Dialog.h"

class DlgPrompt : public Dialog {
 public:
  DlgPrompt(const std::string& question, const std::string& defaultAnswer)
      : question(question), defaultAnswer(defaultAnswer) {}
  std::string question;
  std::string defaultAnswer;
  std::string answer;
};
