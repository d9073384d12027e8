// Fuzz target: a connection's bytes through request parsing, address decoding,
// cleaning and dispatch (against a root that does not exist, so nothing is opened).

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "webserver/embhttp/defs.h"

using namespace embhttp;

extern "C" int kw_fuzz_request(const uint8_t* data, size_t size) {
  static embhttp_ctx* ctx = [] {
    embhttp_ctx* c = new_context();
    set_option(c, "root", "/nonexistent-fuzz-root");
    set_option(c, "aliases", "/pub=/nonexistent-fuzz-alias,/x/=/nonexistent-fuzz-x");
    return c;
  }();
  const size_t buf_size = 4096;  // a small buffer, so that "too big" is reached too
  auto* c = static_cast<conn*>(std::calloc(1, sizeof(conn) + 2 * buf_size));
  c->ctx = ctx;
  c->loc.c = c->rem.c = c;
  c->loc.io.buf = reinterpret_cast<char*>(c + 1);
  c->loc.io.size = buf_size;
  c->rem.io.buf = c->loc.io.buf + buf_size;
  c->rem.io.size = buf_size;
  const size_t n = size < buf_size ? size : buf_size;
  std::memcpy(c->rem.io.buf, data, n);
  io_inc_head(&c->rem.io, n);
  parse_http_request(c);
  if (c->loc.io.head > c->loc.io.size || c->rem.io.tail > c->rem.io.head) std::abort();
  // A dispatched address keeps no dot after a slash (framing refusals come before cleaning).
  if (c->uri != nullptr && c->status != 400 && c->status != 501 && std::strstr(c->uri, "/.") != nullptr) std::abort();
  if (c->uri != nullptr && c->uri[0] != '/') std::abort();
  std::free(c->request);
  std::free(c->uri);
  std::free(c);
  return 0;
}
