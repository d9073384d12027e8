#pragma once
// The HTTP server library as the web server process's pages see it: thin
// names over the embedded engine (embhttp/embhttp.h), a handler binding that
// guards the response space, and the request getters.

#include <cstddef>

#include "webserver/embhttp/embhttp.h"

using RequestArg = embhttp::embhttp_arg;
using WebServerContext = embhttp::embhttp_ctx;
using PageHandler = void (*)(RequestArg*);

// Argument vector: a program name, then option/value pairs ("-ports", "-ssl_cert", ...).
// A configuration the engine refuses ends the process with status 1.
WebServerContext* webServerInit(int argc, char* argv[]);
// Binds the exact path (query split off) to the handler.  The handler runs
// once the whole request body is there unless it wants the parts (see
// webServerRegisterUri's note in WebServerLib.cpp); an answer that overflows
// the response space is replaced by a logged 500 page.
void webServerRegisterUri(WebServerContext* ctx, const char* uri, PageHandler handler, void* userData);
// Caps the request body a bound address (null: every address bound so far)
// takes: a longer one gets 413 before any of it is read; without a cap (0) the
// response space's size (1 MiB) holds.
void webServerLimitBody(WebServerContext* ctx, const char* uri, size_t maxBytes);
// Serves the bound addresses only: no file of the working directory, and no
// password file, is ever looked up.
void webServerPagesOnly(WebServerContext* ctx);
// The request's connection belongs to a logged-in browser: when the server
// must close connections for room it closes this one last, and its request
// bodies may use the whole body budget.  The binding calls it for every
// request whose cookie names the logged-in session.
void trustConnection(RequestArg* arg);
// A suspended request of a client not logged in that waits for something that
// proves nothing about its client (a login waiting for its password check):
// when the server must close connections for room, it may close this one
// while it waits, like one whose request is still coming; with `late`, only
// after the idle connections of clients not logged in.  For the current request.
// A suspended request not let go is kept until it answers, as a logged-in
// browser's is (a login with a valid device cookie: its cookie vouches for it).
void letWaitingRequestGo(RequestArg* arg, bool late);
// A handler that cannot answer yet: it writes nothing, returns, and is called
// again with the same request after `milliseconds`, or sooner when woken.
void suspendRequest(RequestArg* arg, int milliseconds);
// Has the handler of a suspended request (arg->priv) called again at once;
// any thread may call it while the request is still open (see PageRequestState).
void wakeRequest(const void* request);
// What a handler keeps in arg->state between the calls for one request: the
// handler deletes it when it answers, the binding when the connection closes
// before that (the handler is not called then).
struct PageRequestState {
  virtual ~PageRequestState() = default;
};
void webServerPoll(WebServerContext* ctx, int milliseconds);
void webServerFini(WebServerContext* ctx);

// "REQUEST_METHOD", "QUERY_STRING", "HTTPS", "REQUEST_URI", "REMOTE_USER",
// "REMOTE_ADDR"; null when absent.
const char* getRequestEnv(RequestArg* arg, const char* name);
const char* getRequestHeader(RequestArg* arg, const char* name);
// Appends printf-style text to the response space; what does not fit is cut
// (and marks the response as overflowed).  Returns the bytes written.
int writeResponse(RequestArg* arg, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

// Room left in the response space.
inline int responseRoom(const RequestArg* arg) { return arg->out.len - arg->out.num_bytes; }
// Records that part of the answer did not fit; the binding answers 500 instead.
void markResponseOverflow(RequestArg* arg);
bool responseOverflowed();
// The binding clears the mark before each call of a page.
void resetResponseOverflow();
