#pragma once
// The builds of a release, in catalogue order.

#include <memory>
#include <string>
#include <vector>

class Build;
class Opsys;

class BuildList : public std::vector<std::shared_ptr<Build>> {
 public:
  // The first build whose description file name (its config after the last
  // '/') is `fileName`; empty when none.
  std::shared_ptr<Build> findByConfig(const std::string& fileName) const;
  // The last compatible build whose OS version and environment are exactly
  // the system's, else the first compatible one; empty when none is.
  std::shared_ptr<Build> getBestBuild(const Opsys& os) const;
};
