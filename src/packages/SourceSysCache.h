#pragma once
// The installed packages read from a system package cache file (as the full
// rpm listing writes it) in place of asking the package database.

#include <string>

#include "packages/Source.h"

class SourceSysCache : public Source {
 public:
  SourceSysCache(Repository* repository, const std::string& path);
  ~SourceSysCache() override;

  std::string path;

 protected:
  void doGetBrief() override;
  void doGetFull() override {}
};
