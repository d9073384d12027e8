#pragma once
// apt fetches through its download account ("_apt", apt's setting
// APT::Sandbox::User), which may not read a local repository that root can:
// one below /root (mode 0700) or in a directory only its owner may enter.
// What the APT configurator asks before it lets apt read such a repository of
// the product as root, for one update of the indexes.

#include <string>

class AptSandbox {
 public:
  // apt's download account; "" when apt fetches as root anyway (the setting
  // is empty or names root, or no such account exists).
  static std::string account();

  // Whether ACCOUNT may read DIRECTORY and everything in it (each directory
  // entered and listed, each file opened), tried as that account.  True when
  // this cannot be told (no setpriv on the system): apt is then left as it is.
  static bool canRead(const std::string& account, const std::string& directory);

  // The first path, from "/" down to DIRECTORY and then everything in it and
  // wherever its symbolic links lead, that is not root's or that group or
  // others may write; "" when only root can change what apt reads there.  A
  // directory above DIRECTORY may be writable by others when it has the sticky
  // bit (like /tmp): nobody else can rename or remove what is not theirs.
  static std::string firstPartOthersMayChange(const std::string& directory);
};
