#pragma once
// Replacing the running program by the exact version that the catalogue
// demands.  So far: the demand itself (check_required_KW_version), recorded
// for the later download, and the binary name of this system.

#include <string>

#include "foundation/xmlbind.h"

namespace SelfUpgrade {

// Thrown when a catalogue file or build description demands another version
// of the program; caught above the catalogue, which then upgrades the program.
class NeedSelfUpgrade {};

// The recorded demand; every text empty until a demand was read.
struct Requirement {
  std::string version;
  std::string binaryDirectory;
  std::string binaryName;
  std::string md5;
};

// Reads the element's child "exact_required_kitwright" (none, or an empty
// "version": no effect), records it and raises NeedSelfUpgrade when the
// version differs from the program's own, unless self-upgrade is switched
// off (then only logged).
void check_required_KW_version(const xmlbind::Element& element);

// The demand recorded last.
Requirement requirement();
// Forgets the demand (tests).
void clearRequirement();

// "vellacore_installer_" VENDOR "_" VERSION "_" ARCH of the detected system,
// the version cut to what a binary of that family is built for.
std::string computedBinaryName();

// Makes the catalogue's readers call check_required_KW_version.
void installCatalogueCheck();

}  // namespace SelfUpgrade
