#pragma once
// A titled group of child nodes.

#include <vector>

#include "components/KwGroup.h"

class KwSubGroup : public KwGroup {
 public:
  KwSubGroup(const std::string& name, const std::string& description, const BuildPtr& build);
  ~KwSubGroup() override;

  // A blank without children; the children's common mark; '.' when they differ.
  char getMark() const override;
  // "<+> description // k of n components selected", k counting non-blank marks.
  std::string getText() const override;
  bool isEmpty() const override { return children.empty(); }

  std::vector<KwCompNodePtr> children;
};
