#pragma once
// One copy of every distinct name: equal names are the same pointer, for the
// life of the process.

#include <cstddef>

class StringPool {
 public:
  static const char* intern(const char* text);
  static const char* intern(const char* text, size_t length);
};
