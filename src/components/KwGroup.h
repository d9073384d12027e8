#pragma once
// A group of the component tree: a sub-group or a radio group.

#include <string>

#include "catalogue/Build.h"
#include "components/KwCompNode.h"

class KwGroup : public KwCompNode {
 public:
  // The build must not be empty.
  KwGroup(const std::string& name, const std::string& description, const BuildPtr& build);
  ~KwGroup() override;

  char getMark() const override = 0;
  std::string getText() const override;
  std::string getProductId() const override;
  virtual bool isEmpty() const = 0;

  const BuildPtr& getBuild() const { return build; }

  // The name a component's requires may use for the whole group.
  std::string name;
  std::string description;
  BuildPtr build;
};
