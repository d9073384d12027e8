#pragma once
// The factory of the wizard's dialogs; a front end (the console:
// TextDlgMaker) makes its own classes of the models.  The caller owns what a
// make operation returns.  So far the message page; the other pages join it.

#include <string>

class DlgMessage;

class DlgMaker {
 public:
  virtual ~DlgMaker() = default;
  virtual DlgMessage* makeMessage(const std::string& text) = 0;
};
