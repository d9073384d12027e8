#include "foundation/TextOf.h"

#include "foundation/MessageFormat.h"

namespace textof {

std::string of(const boost::format& f) {
  boost::format copy(f);
  copy.exceptions(boost::io::no_error_bits);
  try {
    return copy.str();
  } catch (const std::exception&) {
    return std::string();
  }
}

std::string of(const MessageFormat& f) { return f.str(); }

}  // namespace textof
