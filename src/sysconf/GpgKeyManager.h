#pragma once
// Installs a product repository's public signing key into the system's key
// store: APT's as a key file among its trusted keys (AptGpgKeyManager), rpm's
// through rpm --import, which reads the key from a temporary file that exists
// only during the import.

#include <memory>
#include <string>

class GpgKeyManager {
 public:
  virtual ~GpgKeyManager() = default;

  // The key manager of the detected system's family; any other family is an
  // error (1, 1, 1, 3).
  static std::unique_ptr<GpgKeyManager> create();

  // Installs the armored key.  A tool's verdict is only logged; a file that
  // cannot be written, a tool that cannot start or a cancelled run raise.
  virtual void importKey(const std::string& key) = 0;
};
