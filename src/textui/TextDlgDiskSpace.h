#pragma once
// The disk-space page on the console: the report of every directory and, on
// 'F', the check again; short space draws the page anew with new figures.

#include "textui/DlgDiskSpace.h"
#include "textui/TextDialog.h"

class TextDlgDiskSpace : public DlgDiskSpace, public TextDialog {
 public:
  using DlgDiskSpace::DlgDiskSpace;
  DialogResult run() override;
  void draw();
};
