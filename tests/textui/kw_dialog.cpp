// kw-dialog [--no-clear] KIND [ARGS]: runs one console dialog of the wizard on
// this terminal and prints "result=NNN" on a line of its own.  Kinds:
//   hello | yesno-yes TEXT | yesno-no TEXT | message TEXT
//   prompt QUESTION DEFAULT          (also prints answer=TEXT)
//   password QUESTION DEFAULT        (also prints answer-length=N, never the text)
//   advsettings --source S --target T [--proxy HOST:PORT] [--proxy-user U]
//               [--proxy-password P] [--quit-only]
// The end-of-input and cancellation errors print their text and exit 1; bad
// arguments exit 2.

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "driver/Options.h"
#include "foundation/TerminationRequest.h"
#include "foundation/error.h"
#include "textui/DlgAdvSettings.h"
#include "textui/DlgHello.h"
#include "textui/DlgMessage.h"
#include "textui/DlgYesNo.h"
#include "textui/DlgPrompt.h"
#include "textui/TextDialog.h"
#include "textui/TextDlgMaker.h"

namespace {

int usage() {
  std::cerr << "usage: kw-dialog [--no-clear] hello | yesno-yes TEXT | yesno-no TEXT | message TEXT |"
               " prompt QUESTION DEFAULT | password QUESTION DEFAULT |"
               " advsettings --source S --target T [--proxy HOST:PORT] [--proxy-user U]"
               " [--proxy-password P] [--quit-only]\n";
  return 2;
}

int run(int argc, char** argv) {
  int i = 1;
  if (i < argc && std::strcmp(argv[i], "--no-clear") == 0) {
    noClearScreen = true;
    ++i;
  }
  if (i >= argc) return usage();
  const std::string kind = argv[i++];
  auto arg = [&](int k) { return std::string(argv[i + k]); };
  const int left = argc - i;
  TextDlgMaker maker;
  std::unique_ptr<Dialog> dialog;
  DialogResult result;
  if (kind == "hello" && left == 0) {
    dialog.reset(maker.makeHello());
    result = dialog->run();
  } else if ((kind == "yesno-yes" || kind == "yesno-no") && left == 1) {
    dialog.reset(kind == "yesno-yes" ? maker.makeYesNoDefaultYes(arg(0)) : maker.makeYesNoDefaultNo(arg(0)));
    result = dialog->run();
  } else if (kind == "message" && left == 1) {
    dialog.reset(maker.makeMessage(arg(0)));
    result = dialog->run();
  } else if (kind == "prompt" && left == 2) {
    DlgPrompt* prompt = maker.makePrompt(arg(0), arg(1));
    dialog.reset(prompt);
    result = dialog->run();
    std::cout << "\nanswer=" << prompt->answer;
  } else if (kind == "password" && left == 2) {
    const std::string answer = TextDialog::askPassword(arg(0), arg(1));
    result = DIALOG_DONE;
    std::cout << "\nanswer-length=" << answer.size();
  } else if (kind == "advsettings") {
    std::string source, target;
    Downloader::Proxy proxy;
    bool quitOnly = false;
    for (int k = 0; k < left; ++k) {
      const std::string option = arg(k);
      const bool hasValue = k + 1 < left;
      if (option == "--quit-only") {
        quitOnly = true;
      } else if (!hasValue) {
        return usage();
      } else if (option == "--source") {
        source = arg(++k);
      } else if (option == "--target") {
        target = arg(++k);
      } else if (option == "--proxy") {
        const std::string value = arg(++k);
        const size_t colon = value.rfind(':');
        if (colon == std::string::npos) return usage();
        proxy.host = value.substr(0, colon);
        proxy.port = std::atoi(value.c_str() + colon + 1);
      } else if (option == "--proxy-user") {
        proxy.user = arg(++k);
      } else if (option == "--proxy-password") {
        proxy.password = arg(++k);
      } else {
        return usage();
      }
    }
    DlgAdvSettings* page = maker.makeAdvSettings(source, target, proxy);
    page->quitOnly = quitOnly;
    dialog.reset(page);
    result = dialog->run();
  } else {
    return usage();
  }
  std::cout << "\nresult=" << result << std::endl;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  installTerminationHandlers();
  try {
    return run(argc, argv);
  } catch (const error& e) {
    std::cout << "\n" << e.text() << std::flush;
    return 1;
  }
}
