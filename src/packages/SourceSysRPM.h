#pragma once
// The packages installed on an rpm-based system, listed by the rpm tool: a
// brief list (names, versions, architectures, times, provides) at start-up,
// the full information (requires, provides, files with modes and MD5 sums,
// conflicts, obsoletes) before the resolver runs.  The full list passes
// through the system package cache file, which later runs may read instead
// of asking rpm (SourceSysCache).

#include <string>

#include "packages/Source.h"

class SourceSysRPM : public Source {
 public:
  explicit SourceSysRPM(Repository* repository);
  ~SourceSysRPM() override;

  bool isSystemSource() const override { return true; }
  // The installed version (without epoch or release), or "" when rpm does
  // not know the package or cannot be asked.
  std::string getPkgVersionFromSystemDirectly(const std::string& name) override;

  // "/tmp/kitwright_system_packages.cache"
  static const char* cacheFilePath();

 protected:
  void doGetBrief() override;
  void doGetFull() override;
};
