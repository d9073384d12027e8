#pragma once
// How a page handler of the web server process reaches the installer's back
// end: one request document in, the answer document out.

#include <string>

#include "webui/WebUiTransport.h"

// `holder` is the calling unit's transport handle, made (client mode) on its
// first request and kept for the life of the process.  Failures of the
// exchange pass as `error`.
std::string sendBackendRequest(WebUiTransport*& holder, const std::string& request);
