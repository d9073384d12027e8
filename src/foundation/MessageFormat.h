#pragma once
// Filling catalogue texts with their arguments.  A text whose placeholders do
// not match the arguments (a translation may differ from the English text)
// never throws: it is filled as far as it can be and a warning is logged.

#include <boost/format.hpp>
#include <string>

class MessageFormat {
 public:
  explicit MessageFormat(const std::string& text);

  template <class T>
  MessageFormat& operator%(const T& value) {
    ++fed_;
    if (valid_) format_ % value;
    return *this;
  }

  // The filled text; logs one warning when the argument count did not match.
  std::string str() const;
  int expectedArgs() const { return valid_ ? format_.expected_args() : 0; }

 private:
  std::string text_;
  boost::format format_;
  int fed_ = 0;
  bool valid_ = true;
};

// The catalogue text of a key, ready to be filled.
MessageFormat formatMessage(const char* key);
