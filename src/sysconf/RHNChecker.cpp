/*
 * Decides whether up2date is registered, meaning a Red Hat system that has the systemid file, and
 * whether a Red Hat version text names el4 or earlier; both checks only read Opsys data and the
 * file system.
 */
#include "sysconf/RHNChecker.h"

#include <cctype>
#include <string>

#include "foundation/Log.h"
#include "foundation/error.h"
#include "foundation/fileops.h"

const char* const RHNChecker::systemIdPath = "/etc/sysconfig/rhn/systemid";

RHNChecker::RHNChecker() { check(Opsys()); }

RHNChecker::RHNChecker(const Opsys& os) { check(os); }

void RHNChecker::check(const Opsys& os) {
  // Reset first, so each early return and each handler leaves the answer negative.
  configured = false;
  try {
    if (os.vendor() != "RedHat") {
      Log(Log::LEVEL_DEBUG, true) << "DEBUG: RHNChecker: os vendor not RedHat: " << os.vendor();
      return;
    }
    if (fileops::exists(systemIdPath)) {
      Log(Log::LEVEL_INFO, true) << "Notice: seems up2date is configured and ready to use.";
      configured = true;
    } else {
      Log(Log::LEVEL_INFO, true) << "Notice: seems up2date is not configured: "
                                 << "absent " << systemIdPath;
    }
  } catch (const error& e) {
    Log(Log::LEVEL_INFO, true) << "Error in check RedHat Network up2date configuration: " << e.text();
    configured = false;
  } catch (const std::exception& e) {
    // fileops lets the file system's own errors pass (a directory that
    // cannot be searched); the check stays negative as with an `error`.
    Log(Log::LEVEL_INFO, true) << "Error in check RedHat Network up2date configuration: " << e.what();
    configured = false;
  }
}

bool RHNChecker::isLegacyRedHat() { return isLegacyRedHat(Opsys()); }

bool RHNChecker::isLegacyRedHat(const Opsys& os) {
  const std::string& version = os.version();
  if (os.vendor() != "RedHat" || version.size() < 3 || version.compare(0, 2, "el") != 0) return false;
  // The whole major number counts: "el10" is no el1.
  size_t end = 2;
  while (end < version.size() && end < 12 && std::isdigit(static_cast<unsigned char>(version[end]))) ++end;
  // Example: "el4" stops end at 3 and reads 4, so true; "el10" reads 10, so false; at most ten
  // digits are read.
  if (end > 2) return std::stoul(version.substr(2, end - 2)) <= 4;
  // With no digit after "el", the third character is compared as a character: "el-" passes and
  // "elx" does not.
  return version[2] <= '4';
}
