#pragma once
// One copy of every distinct name: equal names are the same pointer, for the
// life of the process.  Pooled texts are never freed or changed, and every one
// starts at an address that is a multiple of 4.

#include <cstddef>
#include <string>

class StringPool {
 public:
  // The pooled copy of the text; a null text gives null.
  static const char* intern(const char* text);
  static const char* intern(const char* text, size_t length);
  static const char* intern(const std::string& text) { return intern(text.data(), text.size()); }
};
