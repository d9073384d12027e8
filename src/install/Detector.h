#pragma once
// Property detectors: a value found on the running system by running a
// command.  A holding element lists detector elements; the first that finds
// a value wins.

#include <memory>
#include <string>

#include "foundation/xmlbind.h"

namespace Detecting {

class Detector {
 public:
  // The value, with found set; "" and found false when nothing was found.
  virtual std::string detect(bool& found) = 0;
  virtual ~Detector() = default;
};

// The detector of a "read-exec-xml-output" element; any other name is an
// error (3, 1, 1, 3), a missing attribute an xmlbind::err.
std::shared_ptr<Detector> createDetector(const xmlbind::Element& element);

// Tries the holding element's detectors in document order.
std::string detectValue(const xmlbind::Element& holder, bool& found);

}  // namespace Detecting
