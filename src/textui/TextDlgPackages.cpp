/*
 * The package list page on the console. It shows counts of packages to install, upgrade and
 * remove, plus a kernel warning, and on 'S' pipes the full report into a pager. 'less' is used
 * when "less --version" succeeds; otherwise 'more' at `morePath` is used, followed by a pause;
 * otherwise the list is printed directly. Forward must pass `confirmKernel`.
 */
#include "textui/TextDlgPackages.h"

#include <signal.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <sstream>

#include "foundation/ExecuteCommand.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/error.h"
#include "foundation/fileops.h"
#include "messages/Messages.h"
#include "report/PackagesReporter.h"
#include "textui/DlgMessage.h"
#include "textui/TextDlgMaker.h"

std::string TextDlgPackages::morePath = "/bin/more";

namespace {

const std::string& text(const char* key) { return Messages::getMessage(key); }

// SIGPIPE ignored while it lives: a pager that quits before the end of the
// list makes the write fail instead of ending the process.
class PipeSignalIgnored {
 public:
  // The previous handler is saved so the destructor can restore it when the guard leaves scope.
  PipeSignalIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, &old_);
  }
  ~PipeSignalIgnored() { ::sigaction(SIGPIPE, &old_, nullptr); }

 private:
  struct sigaction old_ {};
};

// Writes the text into the command's standard input and waits until the
// command ends.  A reader that stops early (the user left the pager) ends the
// showing like the pager's normal end.
void pipeTo(const std::string& command, const std::string& content) {
  // Flushing first keeps earlier console output ahead of the pager's output.
  std::cout.flush();
  PipeSignalIgnored guard;
  FILE* pipe = ::popen(command.c_str(), "w");
  if (!pipe) throw error(error::CLASS_SYSTEM, 1, 1, 2) << "Unable to start the pager '" << command << "': " << std::strerror(errno);
  const size_t written = std::fwrite(content.data(), 1, content.size(), pipe);
  // A short write is only logged. The pager is still closed and waited for, and showing the list
  // counts as finished.
  if (written < content.size()) Log(Log::LEVEL_DEBUG, true) << "DEBUG: the pager took " << written << " of " << content.size() << " bytes";
  ::pclose(pipe);
}

// Runs an empty message dialog to hold the screen after output that does not wait for the user by
// itself.
void pause(DlgMaker& maker) {
  std::unique_ptr<Dialog> message(maker.makeMessage(""));
  message->run();
}

}  // namespace

void TextDlgPackages::draw() {
  showHeader(text("packages_page_hdr"));
  std::cout << (formatMessage("packages_page_body_install") % installCount).str() << "\n"
            << (formatMessage("packages_page_body_upgrade") % upgradeCount).str() << "\n";
  // The remove count is printed only when something is removed; the install and upgrade counts are
  // always printed.
  if (removeCount > 0) std::cout << (formatMessage("packages_page_body_remove") % removeCount).str() << "\n";
  if (kernelQuestion) std::cout << text("packages_install_kernel") << "\n";
  std::cout << "\n"
            << text("wizard_legend_header") << "\n"
            << text("wizard_legend_f_forward") << "\n"
            << text("wizard_legend_b_back") << "\n"
            << text("wizard_legend_q_quit") << "\n"
            << text("wizard_legend_s_show_packages") << "\n\n"
            << text("wizard_prompt_action");
}

DialogResult TextDlgPackages::run() {
  for (;;) {
    draw();
    // An unknown key repeats only the prompt. A forward refused by `confirmKernel`, or the list
    // having been shown, ends the inner loop and draws the page again.
    for (bool redraw = false; !redraw;) {
      switch (readAnswer("F/b/q/s", 'F').key) {
        case 'B':
        case 'P':
          return DIALOG_BACK;
        case 'Q':
          return DIALOG_QUIT;
        case 'F':
        case 'N':
          if (confirmKernel()) return DIALOG_FORWARD;
          redraw = true;
          break;
        case 'S':
          showPackages();
          redraw = true;
          break;
        default:
          std::cout << text("wizard_prompt_action_retry");
      }
    }
  }
}

void TextDlgPackages::showPackages() {
  std::ostringstream list;
  PackagesReporter(&packages, repository, false).put(list);
  try {
    TextDlgMaker maker;
    std::ostringstream ignored;
    // Both output streams of the probe are discarded; only an exit code of 0 chooses 'less'.
    if (executeCommand("less --version", false, false, &ignored, &ignored) == 0) {
      pipeTo("less -m -C -Pm\"Use arrow keys for navigation and 'q' to return to installer\"", list.str());
    } else if (fileops::is_file(morePath)) {
      pipeTo("more -d", list.str());
      // 'more' ends at the last line without waiting, so a pause follows.
      pause(maker);
    } else {
      Log(Log::LEVEL_CONSOLE, true) << text("err_no_pagers");
      std::cout << list.str() << "\n";
      pause(maker);
    }
  } catch (error& e) {
    e.addLine(4, 1, 1, 2) << text("err_show_pkglist");
    throw;
  }
}
