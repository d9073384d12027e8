#pragma once
// Tests of the up2date road that need up2date's fixed paths run in private
// namespaces: /etc and /usr become overlays whose writes land in the private
// /tmp, "/etc/sysconfig/rhn" gets a tmpfs of its own, and the up2date
// stand-in (tests/sysconf/up2date) can be installed at "/" there.

#include <sys/mount.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "support/IsolatedMain.h"
#include "support/TestSupport.h"

namespace up2date_test {

inline bool overlay(const std::string& directory, const std::string& name) {
  const std::string base = "/tmp/.kw-overlay-" + name;
  const std::string upper = base + "/upper", work = base + "/work";
  for (const std::string& d : {base, upper, work})
    if (::mkdir(d.c_str(), 0755) != 0) return false;
  const std::string options = "lowerdir=" + directory + ",upperdir=" + upper + ",workdir=" + work;
  return ::mount("overlay", directory.c_str(), "overlay", 0, options.c_str()) == 0;
}

inline bool prepareRhnPaths() {
  if (!overlay("/etc", "etc") || !overlay("/usr", "usr")) {
    std::perror("overlay");
    return false;
  }
  if (test_support::runTool("mkdir -p /etc/sysconfig/rhn").status != 0) return false;
  return ::mount("tmpfs", "/etc/sysconfig/rhn", "tmpfs", 0, "mode=0755") == 0;
}

inline test_support::Isolation isolation() { return test_support::Isolation::full().preparedBy(prepareRhnPaths); }

// Installs the stand-in at "/" of the private namespace; layout
// "networkconfig" or "configfile".
inline void installStandIn(const std::string& layout, bool registered = false) {
  const auto r = test_support::runTool(std::string(KW_SOURCE_DIR) + "/tests/sysconf/up2date/install.sh / " + layout +
                                        (registered ? " registered" : ""));
  if (r.status != 0) std::fprintf(stderr, "install.sh: %s\n", r.out.c_str());
}

}  // namespace up2date_test

#define REQUIRE_RHN_NAMESPACE() \
  if (!test_support::inPrivateNamespace()) GTEST_SKIP() << "needs root for private namespaces"
