#pragma once
// What an installation would do to the system's packages: a numbered list of
// installations [I], upgrades [U] and removals [R], or in XML the packages
// grouped into system, kernel and product-build packages with counts and sizes
// (removals under the system packages).

#include <ostream>
#include <string>
#include <vector>

#include "common/checked_pointer.h"
#include "packages/Package.h"
#include "report/Reporter.h"

class Repository;

class PackagesReporter : public Reporter {
 public:
  enum action_t { ACTION_INSTALL = 0, ACTION_UPGRADE = 1, ACTION_REMOVE = 2 };
  struct Entry {
    Package* package;
    int action;
  };

  // The list is the caller's and must outlive the reporter.
  PackagesReporter(const cpkgs_t* packages, checked_pointer<Repository> repository, bool xml);
  ~PackagesReporter() override;

  std::ostream& put(std::ostream& out) const override;

  // The entries in report order: by action, then by name.
  std::vector<Entry> entries() const;

 private:
  std::ostream& putText(std::ostream& out, const std::vector<Entry>& list) const;
  std::ostream& putXml(std::ostream& out, const std::vector<Entry>& list) const;

  const cpkgs_t* packages_;
  checked_pointer<Repository> repository_;
  bool xml_;
};
