#pragma once
// A value shared between copies of its holder until one of them changes it:
// copying the holder copies a pointer; edit() makes a private copy first
// when another holder still shares the value.  Readers keep a reference
// (or iterators) into the value they read: a later edit() by another holder
// leaves that value untouched.
//
// Not for use across threads: the sharing test is a plain use count.

#include <memory>

template <class T>
class CopyOnWrite {
 public:
  CopyOnWrite() : value(std::make_shared<T>()) {}

  const T& get() const { return *value; }

  T& edit() {
    if (value.use_count() > 1) value = std::make_shared<T>(*value);
    return *value;
  }

 private:
  std::shared_ptr<T> value;
};
