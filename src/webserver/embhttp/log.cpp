// The access log and the error messages of the HTTP server.

#include <arpa/inet.h>

#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "webserver/embhttp/defs.h"

namespace embhttp {

// Read by log_error for the date of each error line, instead of a fresh clock call.
time_t current_time;

const char* peer_text(const usa* a, char* buf, size_t size) {
  uint32_t v4;
  if (peer_ipv4(a, &v4)) {
    format_bounded(buf, size, "%u.%u.%u.%u", v4 >> 24, (v4 >> 16) & 255, (v4 >> 8) & 255, v4 & 255);
  } else if (a->u.sa.sa_family == AF_INET6) {
    if (!inet_ntop(AF_INET6, &a->u.sin6.sin6_addr, buf, static_cast<socklen_t>(size))) copy_bounded(buf, "-", size);
  } else {
    copy_bounded(buf, "-", size);
  }
  return buf;
}

bool peer_ipv4(const usa* a, uint32_t* addr) {
  if (a->u.sa.sa_family == AF_INET) {
    *addr = ntohl(a->u.sin.sin_addr.s_addr);
    return true;
  }
  if (a->u.sa.sa_family == AF_INET6 && IN6_IS_ADDR_V4MAPPED(&a->u.sin6.sin6_addr)) {
    const uint8_t* b = a->u.sin6.sin6_addr.s6_addr + 12;
    *addr = (uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) | (uint32_t{b[2]} << 8) | b[3];
    return true;
  }
  return false;
}

// Turns quotes, backslashes, control bytes and DEL into \xHH, so a"b becomes a\x22b. Output stops
// before any character that would not fit whole, and it is NUL-terminated whenever size is
// nonzero.
void escape_log_text(const char* s, size_t len, char* dst, size_t size) {
  if (size == 0) return;
  size_t o = 0;
  for (size_t i = 0; i < len; ++i) {
    const unsigned char ch = static_cast<unsigned char>(s[i]);
    if (ch == '"' || ch == '\\' || ch < 0x20 || ch == 0x7f) {
      // The >= leaves a byte for the terminator, and snprintf gets 5 so it can write the four
      // escape characters plus its own NUL.
      if (o + 4 >= size) break;
      std::snprintf(dst + o, 5, "\\x%02X", ch);
      o += 4;
    } else {
      if (o + 1 >= size) break;
      dst[o++] = static_cast<char>(ch);
    }
  }
  dst[o] = '\0';
}

namespace {

// A header value for a log line: escaped and quoted, or "-" when absent.
void quoted_or_dash(const vec& v, char* dst, size_t size) {
  if (v.ptr == nullptr) {
    copy_bounded(dst, "-", size);
    return;
  }
  // The escaped text gets size - 2 bytes starting at dst + 1, which leaves room for the closing
  // quote and NUL. With size 8 the text ends by dst[5], the quote lands at dst[6] and the NUL at
  // dst[7].
  dst[0] = '"';
  escape_log_text(v.ptr, static_cast<size_t>(v.len), dst + 1, size - 2);
  const size_t n = std::strlen(dst);
  dst[n] = '"';
  dst[n + 1] = '\0';
}

}  // namespace

void write_access_log(FILE* fp, const conn* c) {
  char addr[64], date[64], line[16384];
  char request[8192], referer[4096], agent[4096];
  peer_text(&c->peer, addr, sizeof addr);
  struct tm tm;
  gmtime_r(&c->started, &tm);
  std::strftime(date, sizeof date, "%d/%b/%Y:%H:%M:%S", &tm);
  escape_log_text(c->request ? c->request : "", c->request ? std::strcspn(c->request, "\r\n") : 0, request,
                  sizeof request);
  quoted_or_dash(c->hdrs.referer, referer, sizeof referer);
  quoted_or_dash(c->hdrs.user_agent, agent, sizeof agent);
  const vec& user = c->hdrs.remote_user;
  // A missing user prints "-". The zone is a constant 0 printed through %+05d, which gives +0000
  // to match the UTC time from gmtime_r.
  int n = format_bounded(line, sizeof line, "%s - %.*s [%s %+05d] \"%s\" %d %lu %s %s", addr,
                         user.ptr ? user.len : 1, user.ptr ? user.ptr : "-", date, 0, request, c->status,
                         static_cast<unsigned long>(c->loc.io.total), referer, agent);
  std::fprintf(fp, "%.*s\n", n, line);
  std::fflush(fp);
}

// Prints the message to stderr unless the connection runs in inetd mode. It adds a dated line to
// the error log only for a connection whose flags include LOG_FATAL or LOG_WRITE, and LOG_FATAL
// then exits with status 1.
void log_error(int flags, const conn* c, const char* fmt, ...) {
  char msg[16384], line[16384], date[64], addr[64], request[8192];
  va_list ap;
  va_start(ap, fmt);
  const int mlen = vformat_bounded(msg, sizeof msg, fmt, ap);
  va_end(ap);

  FILE* log = nullptr;
  if (c != nullptr) {
    log = c->ctx->error_log;
    if (!is_true(c->ctx->options[OPT_INETD])) std::fprintf(stderr, "%.*s\n", mlen, msg);
  } else {
    std::fprintf(stderr, "%.*s\n", mlen, msg);
  }

  if (log != nullptr && (flags & (LOG_FATAL | LOG_WRITE))) {
    struct tm tm;
    time_t now = current_time;
    localtime_r(&now, &tm);
    std::strftime(date, sizeof date, "%a %b %d %H:%M:%S %Y", &tm);
    peer_text(&c->peer, addr, sizeof addr);
    if (c->request)
      escape_log_text(c->request, std::strcspn(c->request, "\r\n"), request, sizeof request);
    else
      copy_bounded(request, "-", sizeof request);
    const int n = format_bounded(line, sizeof line, "[%s] [error] [client %s] \"%s\" %s", date, addr, request, msg);
    std::fprintf(log, "%.*s\n", n, line);
    std::fflush(log);
  }
  if (flags & LOG_FATAL) std::exit(1);
}

}  // namespace embhttp
