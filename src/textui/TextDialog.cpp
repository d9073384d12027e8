#include "textui/TextDialog.h"

#include <iostream>

#include "foundation/Log.h"
#include "foundation/error.h"
#include "messages/Messages.h"

void TextDialog::throwEndOfInput() { throw error(4, 2, 1, 1) << Messages::getMessage("err_user_lost"); }

void TextDialog::showMessage(const std::string& text) {
  std::cout << "\n\n" << text << "\n";
  Log(1, true) << text;
  std::cout << Messages::getMessage("message_press_enter") << " " << std::flush;
  std::string line;
  if (!std::getline(std::cin, line)) throwEndOfInput();
}
