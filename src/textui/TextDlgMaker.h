#pragma once
// The console front end's dialog factory.

#include "textui/DlgMaker.h"

class TextDlgMaker : public DlgMaker {
 public:
  DlgMessage* makeMessage(const std::string& text) override;
};
