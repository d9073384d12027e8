#pragma once
// The product releases on offer (mode 0) or the updates of the installed
// products (mode 1): a text table, or a "releases" element with the state of
// each release and, for the installed one, its patch state.  For the
// `upgrade` command without a release it ends with a user error that points
// to the table.

#include <boost/date_time/posix_time/ptime.hpp>
#include <functional>
#include <ostream>
#include <string>

#include "common/checked_pointer.h"
#include "report/Reporter.h"

class BuildManager;
class MicroUpdateManager;

class ReleasesReporter : public Reporter {
 public:
  enum Mode { LIST = 0, UPDATE_CHECK = 1 };

  ReleasesReporter(checked_pointer<const BuildManager> buildManager,
                   checked_pointer<const MicroUpdateManager> microUpdates, int mode);
  ~ReleasesReporter() override;

  std::ostream& put(std::ostream& out) const override;

  // The installed patch state of a product version: the last installed
  // patch's version ("" for none) and install time, and the time the entry
  // was last updated (either time may be not-a-date-time).
  struct InstalledPatches {
    std::string lastPatch;
    boost::posix_time::ptime lastPatchTime;
    boost::posix_time::ptime lastUpdateTime;
  };
  // Where the installed state is read (product id, epoch and version); by
  // default the process-wide installed-patches record.
  static std::function<InstalledPatches(const std::string&, const std::string&)> installedPatches;
  static InstalledPatches installedPatchesFromRecord(const std::string& productId, const std::string& version);

  // The later of the two times in Boost's simple form ("2017-Aug-22
  // 17:17:00"); a special value takes no part; "" when neither does.
  static std::string lastUpdateText(const boost::posix_time::ptime& a, const boost::posix_time::ptime& b);

 private:
  checked_pointer<const BuildManager> buildManager_;
  checked_pointer<const MicroUpdateManager> microUpdates_;
  int mode_;
};
