#pragma once
// The builds of a release, in catalogue order.

#include <memory>
#include <string>
#include <vector>

class Build;

class BuildList : public std::vector<std::shared_ptr<Build>> {
 public:
  // The first build whose description file name (its config after the last
  // '/') is `fileName`; empty when none.
  std::shared_ptr<Build> findByConfig(const std::string& fileName) const;
};
