#pragma once
// The packages installed on a Debian or Ubuntu system, listed by dpkg-query
// in package cache text (the ".deb" file names make DebPackage objects).
// Only the brief phase reads anything: names, versions, architectures and
// provides.  A package counts as installed when it is wanted for
// installation or held, has no error flag and its files are on the system
// (any state but "not-installed" and "config-files").

#include <string>

#include "packages/Source.h"

class SourceSysDeb : public Source {
 public:
  explicit SourceSysDeb(Repository* repository);
  ~SourceSysDeb() override;

  bool isSystemSource() const override { return true; }
  // The installed version up to its first '-' (the epoch stays), or "".
  std::string getPkgVersionFromSystemDirectly(const std::string& name) override;

  void readSystemPackagesBrief();

  // The dpkg-query pipeline that lists the installed packages.
  static const char* listCommand();
  // The dpkg status of a package that is on the system but broken (wanted,
  // with its files unpacked but not configured: "install ok half-configured",
  // "install ok unpacked", "install reinstreq half-installed" ...); "" for a
  // package that is configured, gone or unknown.  Such a package is not
  // listed as installed.
  static std::string brokenStatus(const std::string& name);
  // The dpkg status of a package that dpkg still holds on the system in any
  // state ("install ok installed", "hold ok installed", "install ok
  // half-configured" ...); "" for a package that is gone, left with its
  // configuration files only, or unknown.
  static std::string presentStatus(const std::string& name);

 protected:
  void doGetBrief() override { readSystemPackagesBrief(); }
  void doGetFull() override {}
};
