#pragma once
// The web UI's local socket between the web server process (client, mode 0)
// and the installer's web mode (server, mode 1).  A frame is the payload's
// length in decimal, a line feed and the XML text; one request and one answer
// per connection.
//
// The transport is process-wide: every handle reaches the same one.  A handle
// made with a mode (or given one through `init`) counts as one user until it
// goes; the last user's going closes the transport (the server removes its
// socket and the socket's directory).
//
// The socket lies in a directory the server makes for its run, private to its
// user (root): "/tmp/kitwright_webui.XXXXXX/socket".  Nothing another account
// puts in /tmp can stop the server or take the channel over.  The web server
// process forked by the back end keeps the back end's channel; a web server
// started on its own (the tests' tools) is told the path by `channelVariable`.

#include <string>

#include "foundation/error.h"

class TiXmlDocument;

class WebUiTransport {
 public:
  enum { CLIENT = 0, SERVER = 1 };

  // Raised by the server's wait when nothing happened for the idle limit.
  class timeout {};

  // A handle without a transport of its own; `init` gives it one.
  WebUiTransport() = default;
  // `init(mode)` at once.
  explicit WebUiTransport(int mode);
  // One `deinit` per `init` made through this handle.
  ~WebUiTransport();
  WebUiTransport(const WebUiTransport&) = delete;
  WebUiTransport& operator=(const WebUiTransport&) = delete;

  // The path of this process's channel: the server's socket, or where a
  // client connects ("" when it knows of none).
  static std::string socketPath();
  // The environment variable that names the socket to a client that was not
  // forked from the back end.
  static const char* const channelVariable;

  // Makes the process-wide transport in the given mode when there is none yet
  // and counts one more user of it.  The server opens its socket here, in a
  // new directory of mode 0700, and first removes the channels that earlier
  // runs of its user left behind (killed by SIGKILL, or replaced by exec in a
  // self-upgrade) and nobody listens on.
  // A failure leaves no transport, no directory, and counts nothing.
  void init(int mode);
  // Counts one user less; the last one closes the transport.
  void deinit();

  // Server: waits for the next complete request, dropping a connection that
  // was not answered.  Connections are served one at a time; one that ends,
  // fails, overruns its frame, declares more than `maxFrameBytes` or is not
  // complete within the connection deadline is closed and the next one
  // waited for.  Raises `timeout` after the idle limit without any event, the
  // user-cancel error when a termination request was recorded.
  bool waitCommand();
  // Server: the request's payload.
  std::string getCommand();
  // Server: sends the document (compact form) as the answer and closes the
  // connection.  A second answer to one request is only logged; so is a peer
  // that went away before its answer.
  void sendAnswer(const TiXmlDocument& answer);
  void sendAnswer(const std::string& answer);

  // The client side of one exchange: connects to the back end (which must run
  // as root or as this process's effective user), writes the whole frame,
  // reads the answer until the back end closes and returns its payload.
  // Throws `error` (class 4) when the exchange fails or the answer's length
  // differs from its length line.
  std::string request(const std::string& text);

  // Users counted by init; 0 when the process has no transport.
  static int users();

  // In a forked child: forgets the transport inherited from the parent,
  // closing only this process's copies of its descriptors.  The socket, its
  // directory and the parent's connection stay, also when the child ends by
  // exit(); the child's own `init` makes a client of the parent's channel.
  static void abandonInherited();

  // The limits of the server (tests shorten them).
  static int idleTimeoutMs;        // without any event: 1800 s
  static int connectionDeadlineMs;  // from accept to the whole request, and for the answer: 10 s
  static const size_t maxFrameBytes = 16u << 20;

  class rep;

 private:
  int inits_ = 0;
};
