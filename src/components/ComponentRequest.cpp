/*
 * Maps each request to its enumerator's name for logs; an out-of-range value falls past the switch
 * to "REQ_UNKNOWN".
 */
#include "components/ComponentRequest.h"

const char* componentRequestName(ComponentRequest request) {
  switch (request) {
    case REQ_UNSPECIFIED:
      return "REQ_UNSPECIFIED";
    case REQ_LEAVE:
      return "REQ_LEAVE";
    case REQ_INSTALL:
      return "REQ_INSTALL";
    case REQ_REMOVE:
      return "REQ_REMOVE";
  }
  return "REQ_UNKNOWN";
}
