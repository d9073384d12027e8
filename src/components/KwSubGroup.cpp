/*
 * Derives a sub-group's mark and summary text from its children's marks.
 */
#include "components/KwSubGroup.h"

KwSubGroup::KwSubGroup(const std::string& name, const std::string& description, const BuildPtr& build)
    : KwGroup(name, description, build) {}

KwSubGroup::~KwSubGroup() = default;

char KwSubGroup::getMark() const {
  if (children.empty()) return ' ';
  const char first = children.front()->getMark();
  // The front child is also compared with itself. Marks '*', '*', ' ' give '.', while '*', '*'
  // give '*'.
  for (const KwCompNodePtr& child : children)
    if (child->getMark() != first) return '.';
  return first;
}

std::string KwSubGroup::getText() const {
  size_t selected = 0;
  for (const KwCompNodePtr& child : children)
    if (child->getMark() != ' ') ++selected;
  return "<+> " + description + " // " + std::to_string(selected) + " of " + std::to_string(children.size()) +
         " components selected";
}
