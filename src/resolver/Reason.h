#pragma once
// Why the resolver gave up on a package.  Held by shared pointers: one reason
// may stand behind several black-list entries (identical copies of a package,
// and the black lists copied into trial resolutions).

#include <ostream>

class Reason {
 public:
  Reason() = default;
  Reason(const Reason&) = delete;
  Reason& operator=(const Reason&) = delete;
  virtual ~Reason();
  // Writes a one-line description.
  virtual std::ostream& describe(std::ostream& out) const = 0;
};
