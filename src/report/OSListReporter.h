#pragma once
// The operating systems for which the selected releases have a build, with
// the name of the build's description file.  Text only: in XML form it is
// refused with a user error.

#include <ostream>

#include "common/checked_pointer.h"
#include "report/Reporter.h"

class BuildManager;

class OSListReporter : public Reporter {
 public:
  explicit OSListReporter(checked_pointer<const BuildManager> buildManager);
  ~OSListReporter() override;

  std::ostream& put(std::ostream& out) const override;

 private:
  checked_pointer<const BuildManager> buildManager_;
};
