#pragma once
// Installs a product repository's public signing key into the system's key
// store: APT's through apt-key, rpm's through rpm --import.  The key reaches
// the tool through a temporary file that exists only during the import.

#include <memory>
#include <string>

class GpgKeyManager {
 public:
  virtual ~GpgKeyManager() = default;

  // The key manager of the detected system's family; any other family is an
  // error (1, 1, 1, 3).
  static std::unique_ptr<GpgKeyManager> create();

  // Installs the armored key.  The tool's verdict is only logged; a missing
  // temporary file, a tool that cannot start or a cancelled run raise.
  virtual void importKey(const std::string& key) = 0;
};
