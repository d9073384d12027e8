#pragma once
// The console toolkit of the wizard's dialogs: all output to standard output,
// all input from standard input.  So far the message with a pause.

#include <string>

class TextDialog {
 public:
  // Two line ends, the text and a line end (the text is also logged), then
  // "(press Enter to continue)" and a wait for the next line.  The end of
  // input raises the end-of-input error.
  static void showMessage(const std::string& text);

  // The error of a closed input: class 4 with the text of "err_user_lost".
  static void throwEndOfInput();
};
