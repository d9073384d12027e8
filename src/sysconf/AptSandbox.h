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

  // What may make root read something that another account chose.
  struct Fault {
    std::string part;      // "" when only root can change what apt reads
    bool nowhere = false;  // PART is a link that leads nowhere
  };

  // The first part, from "/" down to DIRECTORY hop by hop and then
  // everything in it and wherever its links lead (every directory and link
  // they pass), that is not root's or that group or others may write, or a
  // link in it that leads nowhere (what comes to be there later would be
  // read).  A directory on the way may be writable by others when it has the
  // sticky bit (like /tmp): nobody else can rename or remove what is not
  // theirs.  Nothing is opened but directories, so a pipe cannot hold the walk.
  static Fault firstPartOthersMayChange(const std::string& directory);
};
