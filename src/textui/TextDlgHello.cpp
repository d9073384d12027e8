/*
 * Shows the welcome text with a legend of forward and quit. It returns forward on 'F' or 'N' and
 * quit on 'Q'; any other answer repeats the prompt without drawing the page again.
 */
#include "textui/TextDlgHello.h"

#include <iostream>

#include "messages/Messages.h"

void TextDlgHello::draw() {
  showHeader(Messages::getMessage("hello_page_hdr"));
  std::cout << Messages::getMessage("hello_page_body") << "\n"
            << Messages::getMessage("wizard_legend_header") << "\n"
            << Messages::getMessage("wizard_legend_f_forward") << "\n"
            << Messages::getMessage("wizard_legend_q_quit") << "\n\n"
            << Messages::getMessage("wizard_prompt_action");
}

DialogResult TextDlgHello::run() {
  draw();
  for (;;) {
    switch (readAnswer("F/q", 'F').key) {
      case 'F':
      case 'N':
        return DIALOG_FORWARD;
      case 'Q':
        return DIALOG_QUIT;
      default:
        std::cout << Messages::getMessage("wizard_prompt_action_retry");
    }
  }
}
