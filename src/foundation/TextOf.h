#pragma once
// How values are turned into text by the << operators of error and Log.

#include <boost/format.hpp>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

class MessageFormat;

namespace textof {

inline std::string of(const std::string& s) { return s; }
inline std::string of(std::string_view s) { return std::string(s); }
inline std::string of(const char* s) { return s ? std::string(s) : std::string(); }
inline std::string of(char* s) { return of(static_cast<const char*>(s)); }
inline std::string of(char c) { return std::string(1, c); }
inline std::string of(bool b) { return b ? "1" : "0"; }
// A raw format never throws here: missing arguments are left empty.
std::string of(const boost::format& f);
std::string of(const MessageFormat& f);

// Every integral type, signed or unsigned, at its full width.
template <class T>
std::enable_if_t<std::is_integral_v<T>, std::string> of(T v) {
  return std::to_string(v);
}

template <class T>
std::enable_if_t<std::is_enum_v<T>, std::string> of(T v) {
  return std::to_string(static_cast<std::underlying_type_t<T>>(v));
}

// Any other object pointer prints its address.
template <class T>
std::enable_if_t<!std::is_same_v<std::remove_cv_t<T>, char>, std::string> of(T* p) {
  char buf[2 + 2 * sizeof(void*) + 1];
  std::snprintf(buf, sizeof buf, "0x%jx", static_cast<std::uintmax_t>(reinterpret_cast<std::uintptr_t>(p)));
  return buf;
}

// Objects with a print operation (versions, dependencies, packages) print themselves.
template <class T>
auto of(const T& v) -> decltype(v.print(std::declval<std::ostream&>()), std::string()) {
  std::ostringstream out;
  v.print(out);
  return out.str();
}

}  // namespace textof
