/*
 * Parses a deb version text into epoch, upstream part and revision, and orders two versions by the
 * Debian rules: epoch as a number, then the upstream parts, then the revisions, each of the last
 * two by compareParts. compare reports texts that fail to parse, and empty ones, on standard error
 * instead of raising. The partial comparisons inherited from Version are all refused with an
 * error.
 */
#include "packages/DebVersion.h"

#include <cstdio>
#include <cstdlib>

#include "foundation/error.h"
#include "messages/Messages.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

int weight(char c) {
  // In a non-digit stretch, '~' sorts before the end of the text and before a digit (both weigh
  // 0), letters sort by their code, and anything else sorts after all letters. Example: "1.0~rc1"
  // against "1.0" meets '~' (-1) against the end (0), so it is less.
  if (c == '\0' || isDigit(c)) return 0;
  if (c == '~') return -1;
  if (isAlpha(c)) return static_cast<unsigned char>(c);
  return static_cast<unsigned char>(c) + 256;
}

error partialComparison() {
  error e(3, 1, 1, 3);
  e << Messages::getMessage("err_no_debpartver");
  return e;
}

bool noninformative(const DebVersion::Parsed& p) { return p.epoch == 0 && p.upstream.empty() && p.revision.empty(); }

// The text compare() works on: "<unknown>" stands for the empty version.
const char* parseForCompare(const Version& v, DebVersion::Parsed& out) {
  const std::string text = v.toString();
  if (text == "<unknown>") {
    out = DebVersion::Parsed();
    return nullptr;
  }
  return DebVersion::parse(text, out);
}

}  // namespace

DebVersion::~DebVersion() = default;

int DebVersion::compareEpoch(const Version*) const { throw partialComparison(); }
int DebVersion::compareVersion(const Version*) const { throw partialComparison(); }
int DebVersion::compareRelease(const Version*) const { throw partialComparison(); }
int DebVersion::compareStrings(const char*, const char*) const { throw partialComparison(); }

const char* DebVersion::parse(const std::string& text, Parsed& out) {
  out = Parsed();
  if (text.empty()) return "version string is empty";

  size_t start = 0;
  while (start < text.size() && isBlank(text[start])) ++start;
  // A text of blanks only parses as the empty version, which compare then treats as
  // noninformative.
  if (start == text.size()) return nullptr;

  size_t end = start;
  while (end < text.size() && !isBlank(text[end])) ++end;
  for (size_t i = end; i < text.size(); ++i)
    if (!isBlank(text[i])) return "version string has embedded spaces";

  std::string rest = text.substr(start);
  // The first colon ends the epoch, so "2:1.0-3" gives epoch 2, then "1.0-3". The last dash splits
  // upstream from revision, so "1.0-beta-3" gives upstream "1.0-beta" and revision "3".
  const size_t colon = rest.find(':');
  if (colon != std::string::npos) {
    if (colon == 0) return "epoch in version is not number";
    for (size_t i = 0; i < colon; ++i)
      if (!isDigit(rest[i])) return "epoch in version is not number";
    if (colon + 1 == rest.size()) return "nothing after colon in version number";
    out.epoch = std::strtoul(rest.substr(0, colon).c_str(), nullptr, 10);
    rest.erase(0, colon + 1);
  }

  const size_t dash = rest.rfind('-');
  if (dash == std::string::npos) {
    out.upstream = rest;
  } else {
    out.upstream = rest.substr(0, dash);
    out.revision = rest.substr(dash + 1);
  }
  return nullptr;
}

int DebVersion::compareParts(const char* x, const char* y) {
  if (!x) x = "";
  if (!y) y = "";
  while (*x || *y) {
    while ((*x && !isDigit(*x)) || (*y && !isDigit(*y))) {
      const int wx = weight(*x);
      const int wy = weight(*y);
      if (wx != wy) return wx - wy;
      if (*x) ++x;
      if (*y) ++y;
    }
    while (*x == '0') ++x;
    while (*y == '0') ++y;
    int firstDiff = 0;
    while (isDigit(*x) && isDigit(*y)) {
      if (!firstDiff) firstDiff = *x - *y;
      ++x;
      ++y;
    }
    if (isDigit(*x)) return 1;
    if (isDigit(*y)) return -1;
    // Equal digit runs go on to the next non-digit stretch.
    if (firstDiff) return firstDiff;
  }
  return 0;
}

bool DebVersion::isComparable() const {
  Parsed p;
  return !parseForCompare(*this, p) && !noninformative(p);
}

int DebVersion::compare(const Version* other) const {
  Parsed a;
  Parsed b;
  if (const char* msg = parseForCompare(*this, a)) {
    std::fprintf(stderr, "version a has bad syntax: %s\n", msg);
    return -255;
  }
  if (const char* msg = parseForCompare(*other, b)) {
    std::fprintf(stderr, "version b has bad syntax: %s\n", msg);
    return -255;
  }
  if (noninformative(a)) {
    std::fprintf(stderr, "version a is noninformative\n");
    return -255;
  }
  if (noninformative(b)) {
    std::fprintf(stderr, "version b is noninformative\n");
    return -255;
  }
  if (a.epoch != b.epoch) return a.epoch > b.epoch ? 1 : -1;
  if (int r = compareParts(a.upstream.c_str(), b.upstream.c_str())) return r;
  return compareParts(a.revision.c_str(), b.revision.c_str());
}
