#pragma once
// The console of the wizard's dialogs replaced for one test: standard input
// reads a string, standard output writes into one, hidden entries come from
// a queue (none left: the reader has no text, as at the end of input), the
// screen is never cleared and a pending termination request is cleared.

#include <deque>
#include <iostream>
#include <sstream>
#include <string>

#include "driver/Options.h"
#include "foundation/TerminationRequest.h"
#include "textui/TextDialog.h"

namespace textui_test {

inline std::deque<std::string>& hiddenEntries() {
  static std::deque<std::string> entries;
  return entries;
}

inline bool queuedHidden(std::string& line) {
  if (hiddenEntries().empty()) return false;
  line = hiddenEntries().front();
  hiddenEntries().pop_front();
  return true;
}

struct Console {
  explicit Console(const std::string& input, std::deque<std::string> hidden = {}) : in(input) {
    oldIn = std::cin.rdbuf(in.rdbuf());
    oldOut = std::cout.rdbuf(out.rdbuf());
    std::cin.clear();
    hiddenEntries() = std::move(hidden);
    oldReader = TextDialog::hiddenReader;
    TextDialog::hiddenReader = &queuedHidden;
    oldNoClear = noClearScreen;
    noClearScreen = true;
    resetTermination();
  }
  ~Console() {
    std::cin.rdbuf(oldIn);
    std::cout.rdbuf(oldOut);
    std::cin.clear();
    TextDialog::hiddenReader = oldReader;
    noClearScreen = oldNoClear;
    resetTermination();
  }
  std::string output() const { return out.str(); }
  // What standard input still holds.
  std::string rest() {
    std::ostringstream left;
    left << in.rdbuf();
    return left.str();
  }

  std::istringstream in;
  std::ostringstream out;
  std::streambuf* oldIn;
  std::streambuf* oldOut;
  TextDialog::HiddenReader oldReader;
  bool oldNoClear;
};

// The header of a page with clearing off.
inline std::string header(const std::string& title) {
  return "\n\n\n\n\n" + title + "\n" + std::string(79, '=') + "\n\n";
}

}  // namespace textui_test
