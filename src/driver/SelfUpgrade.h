#pragma once
// Replacing the running program by the exact version that the catalogue
// demands: the demand itself (check_required_KW_version), the download of the
// demanded version into the cache, the switch to it, and at start-up the
// switch to a newer copy found in the cache.

#include <string>

#include "foundation/Downloader.h"
#include "foundation/xmlbind.h"

class BuildManager;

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

// The cache of downloaded program versions, with a trailing "/"; created
// (mode 0700) when missing.  Tests point it elsewhere.
extern std::string cacheDirectory;
std::string cache_directory();

// At start-up: switches to the newest cached copy that is newer than this
// program and passes its checksum; removes a candidate that is not newer.
// Failures are only logged.  Returns when it does not switch.
void upgrade_from_cache();

// Downloads the demanded version from beside the catalogue source into the
// cache, checks its MD5 sum and its version and makes it executable (0500).
void get_new_version(const std::string& source);

// Replaces the process by the cached candidate with the same arguments (the
// first one replaced).  Never returns: a failed exec ends the process with 1.
[[noreturn]] void restart(char** argv);

// The restart arguments of the wizard and the web interface: the process's
// own arguments, the source, target, proxy and the selected releases, the
// interaction mode; null-terminated, valid until the next call.  The proxy
// password is not among them: it waits on an inherited memory file named by
// the environment variable kProxyPasswordFdVariable (Options.h), which the
// restarted program reads, closes and removes at its start.
char** get_arguments_with_state(const std::string& interactionMode, const std::string& source,
                                const std::string& target, const Downloader::Proxy& proxy,
                                const BuildManager* catalogue);

// The version a program file reports ("" when it cannot be had).
std::string binaryVersion(const std::string& path);

}  // namespace SelfUpgrade
