/*
 * Draws the disk-space report for `requirements` and a legend, then waits for a key. Back and quit
 * return at once. Forward is accepted only when `mayGoForward` agrees; otherwise the outer loop
 * draws the whole page again, so the figures shown are current.
 */
#include "textui/TextDlgDiskSpace.h"

#include <iostream>

#include "foundation/DiskSpace.h"
#include "messages/Messages.h"

void TextDlgDiskSpace::draw() {
  showHeader(Messages::getMessage("diskspace_page_hdr"));
  diskSpacePage(requirements, std::cout);
  std::cout << "\n"
            << Messages::getMessage("wizard_legend_header") << "\n"
            << Messages::getMessage("wizard_legend_f_forward") << "\n"
            << Messages::getMessage("wizard_legend_b_back") << "\n"
            << Messages::getMessage("wizard_legend_q_quit") << "\n\n"
            << Messages::getMessage("wizard_prompt_action");
}

DialogResult TextDlgDiskSpace::run() {
  for (;;) {
    draw();
    // Keys outside forward, back and quit print the retry prompt without redrawing. 'P' and 'N'
    // act as back and forward; an empty answer counts as 'F'.
    for (;;) {
      const char key = readAnswer("F/b/q", 'F').key;
      if (key == 'B' || key == 'P') return DIALOG_BACK;
      if (key == 'Q') return DIALOG_QUIT;
      if (key == 'F' || key == 'N') break;
      std::cout << Messages::getMessage("wizard_prompt_action_retry");
    }
    if (mayGoForward()) return DIALOG_FORWARD;
  }
}
