#pragma once
// A step that belongs to one package and is written as an XML element of the
// package's description: a sequence of steps ("actions") or a command
// ("execute").  createAction turns an element into its action.

#include "foundation/xmlbind.h"

class Package;

class Action {
 public:
  virtual ~Action() = default;
  // Reads the element; the package is the one whose properties the texts refer to.
  virtual int init(const xmlbind::Element& element, Package* package) = 0;
  // 0 on success, else the failure code.
  virtual int execute() = 0;
};

// A new action for an "actions" or "execute" element (the caller owns it), or
// null for an element of any other name.
Action* createAction(const xmlbind::Element& element, Package* package);
