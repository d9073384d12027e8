#pragma once
// The requested change of a component.

#include <cstdint>

enum ComponentRequest : int32_t {
  REQ_UNSPECIFIED = 0,  // no request recorded
  REQ_LEAVE = 1,        // leave the component unchanged
  REQ_INSTALL = 2,      // install it, or upgrade an older installation
  REQ_REMOVE = 3,       // remove it
};

// "REQ_LEAVE" etc.; "REQ_UNKNOWN" for any other value.
const char* componentRequestName(ComponentRequest request);
