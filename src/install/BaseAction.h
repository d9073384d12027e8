#pragma once
// What every package action reads of its element: the text shown before it
// runs, whether its failure ends its sequence, and the element itself as
// compact XML for the messages.

#include <string>

#include "install/Action.h"

class BaseAction : public Action {
 public:
  int init(const xmlbind::Element& element, Package* package) override;
  // The text with the owning package's [property] references resolved.
  std::string evaluate(const std::string& text) const;

  std::string displayName;
  std::string xmlText;
  Package* package = nullptr;  // not owned
  bool critical = true;
};
