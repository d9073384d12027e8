#pragma once
// The releases page on the console: a checkbox line per product and, under
// each ticked product, a line per release.  A number ticks or unticks a
// product or selects a release; leaving forward asks once for the consent to
// send problem reports while it is undecided.

#include <string>
#include <vector>

#include "textui/DlgReleases.h"
#include "textui/TextDialog.h"

class Release;

class TextDlgReleases : public DlgReleases, public TextDialog {
 public:
  // A product line (productId not empty) or a release line (release set).
  struct Item {
    Release* release = nullptr;
    bool ticked = false;
    std::string productId;
    std::string productName;
  };

  // Lists the releases with a usable build for this system; a product with a
  // selected or installed release starts ticked, with its installed release
  // selected when that is listed, else its first listed release.
  TextDlgReleases(BuildManager* buildManager, Repository* repository);
  DialogResult run() override;

  void draw();
  // Acts on the number as drawn; false when no line has it.
  bool selectNumber(long number);
  void askFeedback();

  std::vector<Item> items;
  long itemCount = 0;
};
