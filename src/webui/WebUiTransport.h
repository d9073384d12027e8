#pragma once
// The web UI's local socket between the web server process (client, mode 0)
// and the installer's web mode (server, mode 1).  A request is framed as its
// length in decimal, a line feed and the XML text; one request per connection.
//
// Only the client side is built so far.

#include <string>

#include "foundation/error.h"

class WebUiTransport {
 public:
  enum { CLIENT = 0, SERVER = 1 };

  // The fixed path of the local socket.
  static const char* socketPath();

  // Makes the process-wide transport in the given mode when there is none yet
  // and counts one more user of it.  A failure leaves no transport and counts nothing.
  void init(int mode);

  // The client side of one exchange: connects to the back end (which must run
  // as root or as this process's effective user), writes the frame in one
  // write, reads the answer until the back end closes and returns its text
  // after the first line.  Throws `error` (class 4) when the exchange fails.
  std::string request(const std::string& text);

  // Users counted by init; 0 when the process has no transport.
  static int users();
};
