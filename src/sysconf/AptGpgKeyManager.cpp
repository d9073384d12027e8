/*
 * Stores each repository signing key as its own file in keyDirectory, named by a digest of the key
 * text, so importing the same key again rewrites the same file. importKey writes through
 * FileReplacement under the hidden partial prefix and commits it into place. removePartialFiles
 * clears only leftovers with that prefix, while removeKeyFiles clears both named key files and
 * partial ones. Both removers collect names first, unlink after the directory walk, and only log
 * what they fail to remove.
 */
#include "sysconf/AptGpgKeyManager.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "foundation/FileReplacement.h"
#include "foundation/Log.h"
#include "foundation/error.h"
#include "foundation/fileops.h"

// Static and read on every keyFile call, so changing it before any call redirects every name the
// class builds.
std::string AptGpgKeyManager::keyDirectory = "/etc/apt/trusted.gpg.d";

namespace {

// Both removers find files by these prefixes alone, so renaming either one leaves the files of
// earlier runs behind for good.
const std::string kPrefix = "50tn_kitwright_";
// Where a key file is written before it takes its name.
const std::string kPartialPrefix = ".50tn_kitwright.";

// FNV-1a: a digest that stays the same from one build of the program to the
// next, so a later run finds the files of an earlier one by their name.
uint64_t digest(const std::string& text) {
  // The multiply relies on uint64_t wrapping on overflow, and iterating as unsigned char keeps
  // bytes above 127 from sign-extending into the XOR.
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace

std::string AptGpgKeyManager::keyFile(const std::string& key) {
  // Sixteen digits plus the terminating NUL; the zero padding fixes the name's length, e.g. a
  // digest of 0xab prints as 00000000000000ab.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016" PRIx64, digest(key));
  return keyDirectory + "/" + kPrefix + hex + ".asc";
}

void AptGpgKeyManager::importKey(const std::string& key) {
  const std::string target = keyFile(key);
  if (!fileops::is_directory(keyDirectory)) fileops::create_directory(keyDirectory);
  // Written aside, synced and renamed, so that APT never reads half a key.
  try {
    FileReplacement file(target, kPartialPrefix);
    file.write(key + "\n");
    file.setMode(0644);
    file.commit();
  } catch (const error& e) {
    // Only the last line of the inner error is carried into the new message, after the target
    // path.
    throw error(error::CLASS_SYSTEM, 1, 1, 2) << "Can not store the gpg public key in " << target << ": "
                                              << e.lines.back();
  }
  Log(Log::LEVEL_NOTABLE, true) << "add key file '" << target << "' for the product's repositories";
}

void AptGpgKeyManager::removePartialFiles() {
  std::vector<std::string> partial;
  std::error_code failure;
  // The error_code overloads let a missing or unreadable directory end the walk quietly instead of
  // throwing; unlinking waits until after the walk so the directory is not changed while it is
  // being iterated.
  for (std::filesystem::directory_iterator entry(keyDirectory, failure), end; !failure && entry != end;
       entry.increment(failure))
    if (entry->path().filename().string().rfind(kPartialPrefix, 0) == 0) partial.push_back(entry->path().string());
  for (const std::string& path : partial)
    if (::unlink(path.c_str()) != 0)
      Log(Log::LEVEL_INFO, true) << "Warning: can not remove " << path << ": " << std::strerror(errno);
}

void AptGpgKeyManager::removeKeyFiles() {
  std::vector<std::string> own;
  std::error_code failure;
  for (std::filesystem::directory_iterator entry(keyDirectory, failure), end; !failure && entry != end;
       entry.increment(failure)) {
    const std::string name = entry->path().filename().string();
    // Needs at least one character between the prefix and ".asc", so the bare prefix followed by
    // ".asc" is not taken as a key file.
    const bool keyFile = name.rfind(kPrefix, 0) == 0 && name.size() > kPrefix.size() + 4 &&
                         name.compare(name.size() - 4, 4, ".asc") == 0;
    if (keyFile || name.rfind(kPartialPrefix, 0) == 0) own.push_back(entry->path().string());
  }
  for (const std::string& path : own)
    if (::unlink(path.c_str()) != 0)
      Log(Log::LEVEL_INFO, true) << "Warning: can not remove " << path << ": " << std::strerror(errno);
}
