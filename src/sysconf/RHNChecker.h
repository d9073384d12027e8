#pragma once
// Whether up2date is registered and usable on this server.

class RHNChecker {
 public:
  RHNChecker();

  // Whether the server is an old Red Hat release that installs through up2date.
  static bool isLegacyRedHat();

  bool configured = false;
};
