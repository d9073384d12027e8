#pragma once
// The components page on the console: the tree of the current product as
// numbered lines (the products first when several are offered); a number on
// a component toggles it, on a sub-group opens it, on a product makes it the
// current one.  'A' and 'D' select and deselect every component of the level.

#include <string>
#include <utility>
#include <vector>

#include "components/ComponentManager.h"
#include "textui/DlgComponents.h"
#include "textui/TextDialog.h"

class BuildManager;
class KwSubGroup;

class TextDlgComponents : public DlgComponents, public TextDialog {
 public:
  TextDlgComponents(ComponentManager* manager, BuildManager* buildManager);
  DialogResult run() override;

  void draw();
  // Lists the shown nodes of the range with running numbers from n.
  void listNodes(const ComponentManager::nodes_t& nodes, long& n);
  // Acts on the number as drawn; false when no line has it.
  bool selectNumber(long number);
  static bool hasSubGroup(const ComponentManager::nodes_t& nodes);
  bool canForward();

  BuildManager* buildManager;                                 // not owned
  std::vector<std::pair<std::string, std::string>> products;  // id, name
  std::string currentProduct;
  long itemCount = 0;
  std::vector<KwSubGroup*> groupPath;
  bool removalPossible = false;

 private:
  const ComponentManager::nodes_t& currentRange() const;
};
