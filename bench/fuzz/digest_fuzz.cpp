// Fuzz target: the Authorization header's digest fields checked against a password file.

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "webserver/embhttp/defs.h"

using namespace embhttp;

extern "C" int kw_fuzz_digest(const uint8_t* data, size_t size) {
  // Created once and reused by every input, like the request line and password text below.
  static embhttp_ctx* ctx = new_context();
  static char request[] = "GET /f.txt HTTP/1.1";
  static const char passwords[] =
      "alice:example.com:b1726872c344b6dc8365b774f8fd6412\n"
      "bob:example.com:00000000000000000000000000000000\n"
      "::\nbroken\n";
  // An exact-size copy of the input, at least one byte so malloc is never asked for zero, so a
  // read past the input falls outside the block.
  char* header = static_cast<char*>(std::malloc(size ? size : 1));
  if (size) std::memcpy(header, data, size);
  conn c;
  std::memset(&c, 0, sizeof c);
  c.ctx = ctx;
  c.request = request;
  c.method = METHOD_GET;
  c.hdrs.authorization = vec{header, static_cast<int>(size)};
  FILE* fp = fmemopen(const_cast<char*>(passwords), sizeof passwords - 1, "r");
  check_digest(&c, fp);
  std::fclose(fp);
  const vec& u = c.hdrs.remote_user;
  // A user name set by the check must lie wholly inside the header copy.
  if (u.ptr != nullptr && (u.ptr < header || u.ptr + u.len > header + size)) std::abort();
  std::free(header);
  return 0;
}
