/*
 * Shows the advanced settings read-only and waits for back or quit. Only a non-local source gets
 * the target directory, proxy and retry lines. quitOnly removes back from both the legend and the
 * accepted keys.
 */
#include "textui/TextDlgAdvSettings.h"

#include <iostream>

#include "driver/Options.h"
#include "foundation/SourceUrl.h"
#include "messages/Messages.h"

namespace {
const std::string& text(const char* key) { return Messages::getMessage(key); }
}  // namespace

void TextDlgAdvSettings::draw() {
  showHeader(text("settings_page_hdr"));
  std::cout << text("wizard_current_settings") << "\n" << text("source_product_source");
  const bool local = SourceUrl::isAbsolutePath(source);
  // The default source gets its own label and is not printed; any other source is labelled local
  // or network and printed after its label.
  if (source == Options::defaultSource())
    std::cout << text("source_from_korvu");
  else
    std::cout << text(local ? "source_from_local" : "source_from_network") << " " << source;
  std::cout << "\n";
  if (!local) {
    std::cout << text("source_target_dir") << targetDir << "\n";
    if (!proxy.host.empty()) {
      std::cout << text("proxy_proxy_host") << proxy.host << ":" << proxy.port << "\n";
      if (!proxy.user.empty())
        std::cout << text("proxy_auth") << proxy.user;
      else
        std::cout << text("proxy_no_auth");
      std::cout << "\n";
    } else {
      std::cout << text("proxy_no_proxy") << "\n";
    }
    std::cout << text("settings_download_retries") << Options::get().downloadRetryCount << "\n";
  }
  std::cout << "\n" << text("settings_page_body") << "\n";
  // Names the last of the configuration-file candidates.
  std::cout << text("settings_page_cfg") << Options::rcFileCandidates().back() << "\n";
  std::cout << "\n" << text("wizard_legend_header") << "\n";
  if (!quitOnly) std::cout << text("wizard_legend_b_back") << "\n";
  std::cout << text("wizard_legend_q_quit") << "\n\n" << text("wizard_prompt_action");
}

DialogResult TextDlgAdvSettings::run() {
  draw();
  for (;;) {
    // The default key is what an empty line gives: Q when quitting is the only choice, otherwise
    // B.
    const Answer answer = quitOnly ? readAnswer("Q", 'Q') : readAnswer("B/q", 'B');
    // P works like B, though the legend shows only B.
    if (!quitOnly && (answer.key == 'B' || answer.key == 'P')) return DIALOG_BACK;
    if (answer.key == 'Q') return DIALOG_QUIT;
    // A wrong key repeats the prompt without redrawing the page.
    std::cout << text("wizard_prompt_action_retry");
  }
}
