#include "textui/TextDlgMaker.h"

#include "textui/TextDlgMessage.h"

DlgMessage* TextDlgMaker::makeMessage(const std::string& text) { return new TextDlgMessage(text); }
