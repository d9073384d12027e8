#include "webserver/WebServerLib.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <list>
#include <mutex>
#include <string>

#include "foundation/Log.h"
#include "webserver/WebSession.h"

namespace {

struct Binding {
  PageHandler handler;
  void* userData;
};

bool overflowed = false;

// Every answer forbids other sites to show it in a frame: a page of the
// logged-in installer under someone else's page could be clicked blind.
const char kNoFraming[] = "X-Frame-Options: DENY\r\nContent-Security-Policy: frame-ancestors 'none'\r\n";

// Puts the anti-framing headers after the status line of the answer the page
// wrote; false when they do not fit into the response space.
bool addNoFramingHeaders(RequestArg* arg) {
  char* out = arg->out.buf;
  const size_t used = static_cast<size_t>(arg->out.num_bytes);
  static const char kStatus[] = "HTTP/1.";
  if (used < sizeof kStatus - 1 || std::memcmp(out, kStatus, sizeof kStatus - 1) != 0) return true;
  const char* lineEnd = static_cast<const char*>(memmem(out, used, "\r\n", 2));
  if (lineEnd == nullptr) return true;
  const size_t at = static_cast<size_t>(lineEnd - out) + 2, extra = sizeof kNoFraming - 1;
  if (used + extra > static_cast<size_t>(arg->out.len)) return false;
  std::memmove(out + at + extra, out + at, used - at);
  std::memcpy(out + at, kNoFraming, extra);
  arg->out.num_bytes += static_cast<int>(extra);
  return true;
}

// Every bound page runs through here: the page sees its own user data, and an
// answer that did not fit into the response space is never served cut: the
// written bytes are dropped and a 500 page goes out instead.
void callPage(RequestArg* arg) {
  if (arg->flags & embhttp::CONNECTION_ERROR) {
    // The connection closes before the page answered: what the page kept goes.
    delete static_cast<PageRequestState*>(arg->state);
    arg->state = nullptr;
    return;
  }
  if (namesLoggedInSession(getRequestHeader(arg, "Cookie"))) trustConnection(arg);
  const auto* binding = static_cast<const Binding*>(arg->user_data);
  arg->user_data = binding->userData;
  overflowed = false;
  binding->handler(arg);
  arg->user_data = const_cast<Binding*>(binding);
  if (!overflowed && addNoFramingHeaders(arg)) return;
  overflowed = false;
  const char* uri = getRequestEnv(arg, "REQUEST_URI");
  Log(Log::LEVEL_CONSOLE, true) << "Error: the answer to " << (uri ? uri : "?")
                                << " does not fit into the response space of " << arg->out.len << " bytes";
  arg->out.num_bytes = 0;
  static const char page[] =
      "HTTP/1.1 500 Internal Server Error\r\nX-Frame-Options: DENY\r\n"
      "Content-Security-Policy: frame-ancestors 'none'\r\nContent-Type: text/html\r\n\r\n\r\n"
      "<!DOCTYPE html><html>\r\n<head>\r\n  <meta charset=\"utf-8\">\r\n"
      "  <title>500 Internal Server Error</title>\r\n</head>\r\n<body>\r\n"
      "Internal error occured:<br>\r\nThe answer is too large.<br>\r\n<hr>\r\n</body></html>\r\n";
  const int n = static_cast<int>(sizeof page - 1) < arg->out.len ? static_cast<int>(sizeof page - 1) : arg->out.len;
  std::memcpy(arg->out.buf, page, static_cast<size_t>(n));
  arg->out.num_bytes = n;
  arg->flags |= embhttp::END_OF_OUTPUT;
}

}  // namespace

WebServerContext* webServerInit(int argc, char* argv[]) { return embhttp::embhttp_init(argc, argv); }

void webServerRegisterUri(WebServerContext* ctx, const char* uri, PageHandler handler, void* userData) {
  // Bindings live as long as the process (the server never unbinds an
  // address), held here: the engine does not own what it is given.
  static std::list<Binding> bindings;
  static std::mutex bindingsMutex;
  Binding* binding;
  {
    std::lock_guard<std::mutex> lock(bindingsMutex);
    bindings.push_back(Binding{handler, userData});
    binding = &bindings.back();
  }
  embhttp::embhttp_register_uri(ctx, uri, callPage, binding);
}

void webServerLimitBody(WebServerContext* ctx, const char* uri, size_t maxBytes) {
  embhttp::embhttp_limit_body(ctx, uri, static_cast<long long>(maxBytes));
}

void webServerPagesOnly(WebServerContext* ctx) { embhttp::embhttp_pages_only(ctx); }

void trustConnection(RequestArg* arg) { embhttp::embhttp_trust_connection(arg); }

void letWaitingRequestGo(RequestArg* arg, bool late) {
  embhttp::embhttp_closable_while_suspended(arg, late ? embhttp::CLOSABLE_LATE : embhttp::CLOSABLE_UNPROVEN);
}

void suspendRequest(RequestArg* arg, int milliseconds) {
  embhttp::embhttp_resume_after(arg, milliseconds);
  arg->flags |= embhttp::SUSPEND;
}

void wakeRequest(const void* request) { embhttp::embhttp_wakeup(request); }

void webServerPoll(WebServerContext* ctx, int milliseconds) { embhttp::embhttp_poll(ctx, milliseconds); }

void webServerFini(WebServerContext* ctx) { embhttp::embhttp_fini(ctx); }

const char* getRequestEnv(RequestArg* arg, const char* name) { return embhttp::embhttp_get_env(arg, name); }

const char* getRequestHeader(RequestArg* arg, const char* name) { return embhttp::embhttp_get_header(arg, name); }

int writeResponse(RequestArg* arg, const char* fmt, ...) {
  const int room = responseRoom(arg);
  if (room <= 0) {
    overflowed = true;
    return 0;
  }
  va_list ap;
  va_start(ap, fmt);
  int n = std::vsnprintf(arg->out.buf + arg->out.num_bytes, static_cast<size_t>(room), fmt, ap);
  va_end(ap);
  if (n < 0) n = 0;
  if (n >= room) {  // cut: vsnprintf kept the last byte for its NUL
    overflowed = true;
    n = room - 1;
  }
  arg->out.num_bytes += n;
  return n;
}

void markResponseOverflow(RequestArg*) { overflowed = true; }

bool responseOverflowed() { return overflowed; }

void resetResponseOverflow() { overflowed = false; }
