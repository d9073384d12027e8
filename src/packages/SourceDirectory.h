#pragma once
// The .rpm files of a local directory (an additional source of type
// "directory"): names and versions first, each file's header later.

#include <string>

#include "packages/Source.h"

class SourceDirectory : public Source {
 public:
  SourceDirectory(Repository* repository, const std::string& directory);
  ~SourceDirectory() override;

  std::string directory;

 protected:
  void doGetBrief() override;
  void doGetFull() override;
};
