#pragma once
// Makes APT trust a product repository's signing key: the armored key goes
// into a file of its own in APT's directory of trusted keys, which current
// APT reads as it is (no apt-key, which Debian 12 warns about and Debian 13
// no longer has).  The key files stay after the run, like keys imported
// into the system's key store.

#include <string>

#include "sysconf/GpgKeyManager.h"

class AptGpgKeyManager : public GpgKeyManager {
 public:
  // Writes the key's file (readable by everyone: APT checks signatures as an
  // unprivileged user); the same key always gets the same file.  A file that
  // cannot be written is an error (4, 1, 1, 2).
  void importKey(const std::string& key) override;

  // The key file of a key: keyDirectory + "/50tn_kitwright_" + a 16-digit
  // hexadecimal digest of the key text + ".asc".
  static std::string keyFile(const std::string& key);
  // Removes every key file of the runs (and any half-written one); never raises.
  static void removeKeyFiles();
  // Removes the half-written key files a killed run left; never raises.
  static void removePartialFiles();

  // "/etc/apt/trusted.gpg.d"; tests point it into a private tree.
  static std::string keyDirectory;
};
