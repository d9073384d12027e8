/*
 * Makes the client transport on first use, keeps it in the caller's holder, and sends every
 * request through it.
 */
#include "webserver/BackendRequest.h"

#include <memory>

std::string sendBackendRequest(WebUiTransport*& holder, const std::string& request) {
  if (holder == nullptr) {
    auto handle = std::make_unique<WebUiTransport>();
    handle->init(WebUiTransport::CLIENT);
    holder = handle.release();  // lives until the process ends
  }
  return holder->request(request);
}
