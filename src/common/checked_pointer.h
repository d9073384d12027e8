#pragma once
// Pointer holders whose access raises an internal error when the pointer is null.

#include <utility>

#include "foundation/error.h"

namespace checked_pointer_detail {
// The null-access error names the accessor by its fixed place in this header.
inline error nullAccess(int line) {
  error e(error::CLASS_INTERNAL, 1, 0, 3);
  e << "Try of use NULL pointer: " << "../common/checked_pointer" << ":" << line;
  return e;
}
}  // namespace checked_pointer_detail

// A copyable, non-owning holder.
template <class T>
class checked_pointer {
 public:
  checked_pointer(T* p = nullptr) : p_(p) {}
  T* operator->() const {
    if (!p_) throw checked_pointer_detail::nullAccess(20);
    return p_;
  }
  T& operator*() const {
    if (!p_) throw checked_pointer_detail::nullAccess(47);
    return *p_;
  }
  T* get() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }

 private:
  T* p_;
};

// A holder that owns its object; giving it another deletes the first.
template <class T>
class checked_autoclean_pointer {
 public:
  checked_autoclean_pointer(T* p = nullptr) : p_(p) {}
  checked_autoclean_pointer(const checked_autoclean_pointer&) = delete;
  checked_autoclean_pointer& operator=(const checked_autoclean_pointer&) = delete;
  ~checked_autoclean_pointer() { delete p_; }

  checked_autoclean_pointer& operator=(T* p) {
    reset(p);
    return *this;
  }
  void reset(T* p = nullptr) {
    if (p == p_) return;
    T* old = std::exchange(p_, p);
    delete old;
  }
  T* release() { return std::exchange(p_, nullptr); }
  T* operator->() const {
    if (!p_) throw checked_pointer_detail::nullAccess(107);
    return p_;
  }
  T* get() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }

 private:
  T* p_;
};
