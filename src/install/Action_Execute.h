#pragma once
// One command of a package ("execute" element): the program and its command
// line, run through the shell in the working directory, with the owning
// package's [property] references resolved.  Its result is the raw wait
// status (an exit code x reads as x * 256).

#include <string>

#include "install/BaseAction.h"

class Action_Execute : public BaseAction {
 public:
  int init(const xmlbind::Element& element, Package* package) override;
  int execute() override;

  std::string commandLine;
  std::string program;
  std::string workingDir;
  std::string context;
  std::string arch;
};
