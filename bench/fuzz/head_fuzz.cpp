// Fuzz target: request-head length, header parsing over the head, the date reader.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "webserver/embhttp/defs.h"

using namespace embhttp;

namespace {

void inside(const vec& v, const char* start, size_t size) {
  if (v.ptr == nullptr) return;
  if (v.ptr < start || v.len < 0 || v.ptr + v.len > start + size) std::abort();
}

}  // namespace

extern "C" int kw_fuzz_head(const uint8_t* data, size_t size) {
  // An exact-size copy, so that any read past the input is caught.
  char* buf = static_cast<char*>(std::malloc(size ? size : 1));
  if (size) std::memcpy(buf, data, size);
  const int len = get_headers_len(buf, size);
  if (len < -1 || (len > 0 && static_cast<size_t>(len) > size)) std::abort();
  if (len > 0) {
    parsed_headers ph;
    std::memset(&ph, 0, sizeof ph);
    parse_headers(buf, len, &ph);
    for (const vec* v : {&ph.content_type, &ph.connection, &ph.remote_user, &ph.authorization, &ph.user_agent,
                         &ph.referer, &ph.cookie, &ph.location, &ph.range, &ph.transfer_encoding})
      inside(*v, buf, static_cast<size_t>(len));
  }
  parse_http_date(buf, static_cast<int>(size > 200 ? 200 : size));
  std::free(buf);
  return 0;
}
