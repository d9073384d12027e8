#pragma once
// Imports signing keys into APT's key store.

#include "sysconf/GpgKeyManager.h"

class AptGpgKeyManager : public GpgKeyManager {
 public:
  void importKey(const std::string& key) override;
};
