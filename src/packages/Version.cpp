/*
 * Parses [epoch:]version[-release] into public fields and orders versions the rpm way: epoch
 * first, then version, then release, with each text compared segment by segment in compareStrings.
 * Objects of exactly Version's size are placed in a pool slab through the class's own new and
 * delete.
 */
#include "packages/Version.h"

#include "packages/PoolAllocator.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "foundation/error.h"
#include "messages/Messages.h"

namespace {

// ASCII classes: the order must not depend on the process locale.
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAlnum(char c) { return isDigit(c) || isAlpha(c); }

int sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

Version::Version(const std::string& text) : epoch(0), hasEpoch(false) {
  // Only the first '-' splits the text: "1:2.3-4-5" gives "1:2.3" before it and the release "4-5".
  const size_t dash = text.find('-');
  std::string epochAndVersion = text.substr(0, dash);
  if (dash != std::string::npos) release = text.substr(dash + 1);
  if (epochAndVersion.empty()) throw error(error::CLASS_REPOSITORY, 1, 1, 3) << Messages::getMessage("err_empty_version");

  const size_t colon = epochAndVersion.find(':');
  if (colon == std::string::npos) {
    version = epochAndVersion;
    return;
  }
  // strtoll's reading: blanks and a sign, digits up to the first other
  // character, 0 without digits.  An overflowing epoch is no epoch at all.
  const std::string epochText = epochAndVersion.substr(0, colon);
  // strtoll sets errno only on a range error, so errno is cleared first.
  errno = 0;
  const long long value = std::strtoll(epochText.c_str(), nullptr, 10);
  if (errno == ERANGE) {
    // The whole text, colon included, stays the version: "99999999999999999999:1" keeps that full
    // text as its version and has no epoch.
    version = epochAndVersion;
    return;
  }
  // The value is never negative, because the text before the colon holds no '-' (a '-' would
  // already have ended the part); "+5:1" gives epoch 5 and version "1".
  epoch = static_cast<uint64_t>(value);
  hasEpoch = true;
  version = epochAndVersion.substr(colon + 1);
}

Version::~Version() = default;

int Version::compareEpoch(const Version* other) const {
  // A present epoch beats a missing one whatever its value, so "0:1" is newer than "1".
  if (!hasEpoch && !other->hasEpoch) return 0;
  if (!hasEpoch) return -1;
  if (!other->hasEpoch) return 1;
  if (epoch == other->epoch) return 0;
  return epoch < other->epoch ? -1 : 1;
}

int Version::compareVersion(const Version* other) const {
  return compareStrings(version.c_str(), other->version.c_str());
}

int Version::compareRelease(const Version* other) const {
  return compareStrings(release.c_str(), other->release.c_str());
}

int Version::compare(const Version* other) const {
  if (int r = compareEpoch(other)) return r;
  if (int r = compareVersion(other)) return r;
  return compareRelease(other);
}

int Version::compareStrings(const char* a, const char* b) const {
  if (std::strcmp(a, b) == 0) return 0;

  const char* one = a;
  const char* two = b;
  // The loop stops as soon as either text is used up, before separators are
  // skipped: trailing separators count as something left over.
  while (*one && *two) {
    while (*one && !isAlnum(*one)) ++one;
    while (*two && !isAlnum(*two)) ++two;

    const char* end1 = one;
    const char* end2 = two;
    // The segment kind follows a's character, so a run of letters in a against digits in b gives
    // -1, and digits against letters give 1: "a" is older than "1".
    const bool numeric = isDigit(*one);
    if (numeric) {
      while (isDigit(*end1)) ++end1;
      while (isDigit(*end2)) ++end2;
    } else {
      while (isAlpha(*end1)) ++end1;
      while (isAlpha(*end2)) ++end2;
    }

    if (end1 == one) return -1;  // also when only separators were left in a
    if (end2 == two) return numeric ? 1 : -1;

    // Leading zeros are dropped and the longer digit run is the larger number, with no limit on
    // length: "007" equals "7", and "10" beats "9".
    if (numeric) {
      while (*one == '0' && one < end1) ++one;
      while (*two == '0' && two < end2) ++two;
      const ptrdiff_t len1 = end1 - one;
      const ptrdiff_t len2 = end2 - two;
      if (len1 != len2) return len1 > len2 ? 1 : -1;
    }
    const int r = std::string_view(one, end1 - one).compare(std::string_view(two, end2 - two));
    if (r) return sign(r);

    one = end1;
    two = end2;
  }
  // Whichever text still has characters left is newer: "1.0" beats "1".
  if (!*one && !*two) return 0;
  return !*one ? -1 : 1;
}

int Version::setRelease(const char* text) {
  if (!text || !*text) return -1;
  release = text;
  return 0;
}

std::string Version::getEpochVersion() const {
  std::string out;
  if (hasEpoch) out = std::to_string(epoch) + ":";
  out += version.empty() ? "no_versioning_data" : version;
  return out;
}

std::string Version::toString() const {
  std::string out = getEpochVersion();
  if (!release.empty()) out += "-" + release;
  return out;
}

std::ostream& Version::print(std::ostream& out) const { return out << toString(); }

void* Version::operator new(size_t size) {
  // Only objects of exactly Version's size use the slab; delete takes the same branch from the
  // size it is given, so the two stay paired.
  if (size == sizeof(Version)) return PoolSlab<sizeof(Version), alignof(Version)>::take();
  return ::operator new(size);
}

void Version::operator delete(void* memory, size_t size) {
  if (size == sizeof(Version)) return PoolSlab<sizeof(Version), alignof(Version)>::give(memory);
  ::operator delete(memory);
}
