#pragma once
// A patch item that runs one shell command.  A command is never skipped; it
// counts as failed when it ends with a non-zero status or writes anything to
// its standard error.

#include <string>

#include "microupdates/MUEntity.h"

class MUEntityCmd : public MUEntity {
 public:
  MUEntityCmd(const ProgressCounterPtr& patchingProgress, const std::string& command);

  void check() override;
  void prepare() override;
  void apply() override;

  const std::string& getCommand() const { return command; }

 private:
  std::string command;
};
