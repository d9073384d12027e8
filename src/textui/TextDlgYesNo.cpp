/*
 * Asks the question on the console until the answer, lowercased, is y, yes, n or no; an empty
 * answer counts as yes only when defaultYes is set.
 */
#include "textui/TextDlgYesNo.h"

#include <cctype>
#include <iostream>

#include "messages/Messages.h"

DialogResult TextDlgYesNo::run() {
  std::cout << "\n" << question;
  for (;;) {
    std::string answer = askString(defaultYes ? " [Y/n]" : " [y/n]", "");
    for (char& c : answer) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if ((answer.empty() && defaultYes) || answer == "y" || answer == "yes") return DIALOG_YES;
    if (answer == "n" || answer == "no") return DIALOG_NO;
    std::cout << Messages::getMessage("yesno_retry");
  }
}
