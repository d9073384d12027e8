#pragma once
// Imports signing keys into rpm's key store, erasing the product maker's
// installed keys before each import.

#include <string>
#include <vector>

#include "sysconf/GpgKeyManager.h"

class YumGpgKeyManager : public GpgKeyManager {
 public:
  void importKey(const std::string& key) override;
};

// The summaries of the product maker's package-signing keys, as rpm shows
// them ("gpg(Signer <address>)"); installed keys are compared with them exactly.
const std::vector<std::string>& korvuKeySummaries();

// Whether an installed key's summary is exactly one of the maker's, as older
// rpm writes it or as rpm 4.17 and later do ("Signer <address> public key").
bool isKorvuKeySummary(const std::string& summary);

// Erases every installed rpm key whose summary is one of the maker's, in one
// "rpm -e --allmatches"; failures are logged, never raised.
void removeInstalledKorvuKeys();
