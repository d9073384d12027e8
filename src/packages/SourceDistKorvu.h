#pragma once
// The kind 'b' source of a build: its own packages, with the build's package
// signature settings for the system package-manager configuration.

#include <string>

#include "packages/SourceKorvu.h"

class SourceDistKorvu : public SourceKorvu {
 public:
  SourceDistKorvu(Repository* repository, const FileFetcher& fetcher, const std::shared_ptr<Build>& build);
  ~SourceDistKorvu() override;

  void setGpgCheck(int flag, const std::string& key);
};
