#pragma once
// Whether up2date is registered and usable on this server: the vendor is
// "RedHat" and "/etc/sysconfig/rhn/systemid" exists.  Together with
// isLegacyRedHat (el2 to el4) it makes the configurator factory choose up2date.

#include "foundation/Opsys.h"

class RHNChecker {
 public:
  // "/etc/sysconfig/rhn/systemid": present once the server is registered.
  static const char* const systemIdPath;

  // Checks the detected system; never raises.
  RHNChecker();
  // Checks the given system (tests); never raises.
  explicit RHNChecker(const Opsys& os);

  // A Red Hat version text of at least three characters that begins with
  // "el" and whose major number (the digits after "el") is at most 4: el2,
  // el3 and el4, not el5 or el10.  Without a digit there, the third
  // character at most '4'.  Reads nothing of a checker.
  static bool isLegacyRedHat();
  static bool isLegacyRedHat(const Opsys& os);

  bool configured = false;

 private:
  void check(const Opsys& os);
};
