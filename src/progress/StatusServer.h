#pragma once
// The status server: a process that answers on TCP port 10108 with the stage,
// step and finished or failed state of the run, read from the status segment.
// One request per connection: any XML document, whose root element may carry
// the attribute "cookie"; the answer is one compact XML element.  Clients are
// served side by side (poll), each within its own time and size limits, and
// a request with a missing or wrong cookie is refused on its root element
// before the document is parsed.

#include <string>

// Stores the status cookie of the options and starts the server process,
// unless a server already runs.  Raises error when it cannot fork.
void startStatusServer();
// Sends SIGTERM to the running server, if any.
void stopStatusServer();
// The body of the server process; ends the process, never returns.
[[noreturn]] void serveStatusRequests();
// The answer to one request; with checkCookie, a stored cookie must match
// the request's.  An answer that reports a finished run also stops the
// server after the connection.
std::string answerStatusRequest(const std::string& request, bool checkCookie);

// Fixed values of the protocol.
const unsigned short kStatusServerPort = 10108;
// Limits of one connection: the request size and the time the client gets to
// send it (and to take its answer).
const size_t kStatusRequestLimit = 64 * 1024;
const int kStatusConnectionSeconds = 10;
// A request nested deeper than this is answered with the parse error.
const int kStatusRequestNesting = 16;
