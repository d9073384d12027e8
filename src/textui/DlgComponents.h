#pragma once
// The components page: the component tree and the products whose components
// it offers.  Making the page requires the base component when it is not
// installed and marks what required components need.  A number typed on a
// component toggles its requested change through the change states: the next
// state of its cycle is resolved against the component relations, implicit
// changes are confirmed by the user, and only then is the tree changed.

#include <set>
#include <string>

#include "textui/Dialog.h"

class ComponentManager;
class KwComponent;

class DlgComponents : public Dialog {
 public:
  explicit DlgComponents(ComponentManager* manager);

  // Raises the error that explains a refused change (the tree is unchanged).
  void toggleComponent(KwComponent* component);

  ComponentManager* manager;  // not owned
  std::set<std::string> productIds;
};
