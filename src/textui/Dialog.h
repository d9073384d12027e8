#pragma once
// A page or question of the wizard, independent of the terminal: run shows
// it and returns the user's answer.  Made by a DlgMaker; the caller owns it
// and deletes it through this base.

enum DialogResult {
  DIALOG_FORWARD = 200,
  DIALOG_BACK = 201,
  DIALOG_QUIT = 202,
  DIALOG_YES = 203,
  DIALOG_NO = 204,
  DIALOG_DONE = 205
};

class Dialog {
 public:
  virtual ~Dialog() = default;
  virtual DialogResult run() = 0;
};
