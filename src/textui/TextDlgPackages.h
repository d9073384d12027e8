#pragma once
// The package list page on the console: the counts, the kernel warning, and
// on 'S' the whole list in a pager (less, else more, else plain output).

#include <string>

#include "textui/DlgPackages.h"
#include "textui/TextDialog.h"

class TextDlgPackages : public DlgPackages, public TextDialog {
 public:
  using DlgPackages::DlgPackages;
  DialogResult run() override;
  void draw();
  // Shows the list; an error of it gains the "err_show_pkglist" line.
  void showPackages();

  // The more of the fall-back (tests point it elsewhere).
  static std::string morePath;
};
