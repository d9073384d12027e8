#pragma once
// A read-only FILE over a copy of a text, for feeding package cache text to
// the readers without touching the disk.

#include <cstdio>
#include <string>

class CacheTextFile {
 public:
  explicit CacheTextFile(const std::string& text) : text_(text) {
    file_ = text_.empty() ? std::fopen("/dev/null", "r") : fmemopen(text_.data(), text_.size(), "r");
  }
  ~CacheTextFile() { std::fclose(file_); }
  CacheTextFile(const CacheTextFile&) = delete;
  CacheTextFile& operator=(const CacheTextFile&) = delete;
  FILE* get() const { return file_; }

 private:
  std::string text_;
  FILE* file_;
};
