// Request parsing, dispatch to the answering channel, and the built-in error answers.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "webserver/embhttp/defs.h"

namespace embhttp {

namespace {

// Matched only by the first len bytes of the head. The index of the first match becomes c->method
// and is later compared with METHOD_GET, METHOD_PUT, METHOD_DELETE and METHOD_HEAD, so this order
// is tied to those constants.
const struct {
  const char* name;
  size_t len;
} methods[] = {{"GET", 3}, {"POST", 4}, {"PUT", 3}, {"DELETE", 6}, {"HEAD", 4}};

// Gives 0 to 15 for a hex digit of either case, such as 'c' or 'C' giving 12, and -1 for anything
// else.
int hex_value(int ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

// Space, tab, newline, vertical tab, form feed and carriage return end the request target.
bool is_white(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r'; }

// Cleans an address in place: after a "/" or "\" every following ".", "/" and "\" is dropped.
void clean_uri(char* s) {
  // Works in place, since the write pointer never passes the read pointer. For example, "/a/../b"
  // becomes "/a/b", "//x" becomes "/x" and "/.hidden" becomes "/hidden".
  char* out = s;
  for (const char* in = s; *in != '\0';) {
    const char ch = *in++;
    *out++ = ch;
    if (ch == '/' || ch == '\\')
      while (*in == '.' || *in == '/' || *in == '\\') ++in;
  }
  *out = '\0';
}

// Percent-encodes an address for a Location header: everything but unreserved
// characters and "/" is escaped, so no decoded byte can split the header.
void encode_location(const char* s, char* dst, size_t size) {
  static const char hex[] = "0123456789ABCDEF";
  size_t o = 0;
  for (; *s != '\0'; ++s) {
    const unsigned char ch = static_cast<unsigned char>(*s);
    if (std::isalnum(ch) || ch == '/' || ch == '-' || ch == '.' || ch == '_' || ch == '~') {
      // A plain byte needs one slot and an escape three, with one slot always kept for the
      // terminator, so the output is cut at a whole unit. A space, for instance, becomes "%20".
      if (o + 1 >= size) break;
      dst[o++] = static_cast<char>(ch);
    } else {
      if (o + 3 >= size) break;
      dst[o++] = '%';
      dst[o++] = hex[ch >> 4];
      dst[o++] = hex[ch & 15];
    }
  }
  dst[o] = '\0';
}

// Joins a directory and an address with exactly one "/" between them.
int join_path(char* dst, size_t size, const char* dir, const char* rest) {
  // Trailing slashes are trimmed but one character is kept, and a bare "/" is trimmed to nothing.
  // So dir "/srv/" with rest "/a" gives "/srv/a", and dir "/" with rest "x" gives "/x".
  size_t dl = std::strlen(dir);
  while (dl > 1 && dir[dl - 1] == '/') --dl;
  if (dl == 1 && dir[0] == '/') dl = 0;
  while (*rest == '/') ++rest;
  return format_bounded(dst, size, "%.*s/%s", static_cast<int>(dl), dir, rest);
}

// Whether the request's body (if any) is refused before it is dispatched.
bool refuse_framing(conn* c) {
  const parsed_headers& h = c->hdrs;
  // Only "identity" is accepted, case-insensitively and with surrounding spaces and tabs ignored.
  // Anything else, such as "chunked", leaves the body's end unknown, so the connection is closed
  // after the 501.
  if (h.flags & HDR_TRANSFER_ENCODING) {
    const char* v = h.transfer_encoding.ptr;
    int len = h.transfer_encoding.len;
    while (len > 0 && (*v == ' ' || *v == '\t')) ++v, --len;
    while (len > 0 && (v[len - 1] == ' ' || v[len - 1] == '\t')) --len;
    if (!(len == 8 && compare_nocase(v, "identity", 8) == 0)) {
      c->must_close = 1;
      send_error(c, 501, "Transfer-Encoding Not Implemented");
      return true;
    }
  }
  if (h.flags & (HDR_LENGTH_MALFORMED | HDR_LENGTH_CONFLICT)) {
    c->must_close = 1;
    send_error(c, 400, "Bad Content-Length");
    return true;
  }
  return false;
}

}  // namespace

// A "%" followed by two hex digits is decoded, "+" becomes a space, and a bad escape is copied as
// it stands. Output never outruns input, so src and dst may be the same buffer. For example,
// "a%2Fb+c" decodes to "a/b c". The return value is the count of bytes written.
int url_decode(const char* src, int src_len, char* dst, int dst_size) {
  int i = 0, j = 0;
  for (; i < src_len && j < dst_size - 1; ++i, ++j) {
    int a, b;
    if (src[i] == '%' && i + 2 < src_len &&
        (a = hex_value(static_cast<unsigned char>(src[i + 1]))) >= 0 &&
        (b = hex_value(static_cast<unsigned char>(src[i + 2]))) >= 0) {
      dst[j] = static_cast<char>((a << 4) | b);
      i += 2;
    } else if (src[i] == '+') {
      dst[j] = ' ';
    } else {
      dst[j] = src[i];
    }
  }
  if (dst_size > 0) dst[j] = '\0';
  return j;
}

void send_error(conn* c, int status, const char* reason, const char* extra_headers) {
  c->status = status;
  // A body the client sent and nobody read would be taken for the next request.
  if (c->rem.content_len > c->body_taken) c->must_close = 1;
  const llhead* lp;
  LL_FOREACH(&c->ctx->error_handlers, lp) {
    const error_handler* e = LL_ENTRY(const_cast<llhead*>(lp), error_handler, link);
    // The first handler registered for this status answers instead of the built-in text, after the
    // current local channel is closed.
    if (e->code != status) continue;
    if (c->loc.io_class && c->loc.io_class->close) c->loc.io_class->close(&c->loc);
    io_clear(&c->loc.io);
    setup_embedded_stream(c, e->callback, e->user_data);
    return;
  }
  io_clear(&c->loc.io);
  const bool body = status != 304 && c->method != METHOD_HEAD;
  // Content-Length 12 is the length of "Error: %03d\r\n": 7 + 3 + 2. It is still announced for
  // HEAD and 304, where the body is left out.
  const int n = format_bounded(io_space(&c->loc.io), io_space_len(&c->loc.io),
                               "HTTP/1.1 %d %s\r\n%s%sContent-Type: text/plain\r\nContent-Length: 12\r\n\r\n", status,
                               reason, extra_headers ? extra_headers : "", c->must_close ? "Connection: close\r\n" : "");
  c->loc.io.head = static_cast<uint64_t>(n);
  if (body)
    c->loc.io.head += static_cast<uint64_t>(format_bounded(io_space(&c->loc.io), io_space_len(&c->loc.io),
                                                           "Error: %03d\r\n", status));
  c->loc.content_len = 10;
  stop_stream(&c->loc);
}

void parse_http_request(conn* c) {
  io* r = &c->rem.io;
  // A result of 0 means the end of the head is not in the buffer yet.
  const int n = get_headers_len(io_data(r), io_data_len(r));
  c->rem.headers_len = n;
  if (n == 0) {
    if (io_data_len(r) >= MAX_HEAD || io_space_len(r) == 0) {
      io_clear(r);
      c->must_close = 1;
      c->head_refused = 1;
      send_error(c, 400, "Request is too big");
    } else {
      io_compact(r);  // the rest of the head comes in behind what is here
    }
    return;
  }
  // 16 is the length of the shortest head with a one-character target, "GET / HTTP/1.0\n\n": 14
  // bytes plus two newlines.
  if (n < 16) {
    c->must_close = 1;
    send_error(c, 400, "Bad request");
    return;
  }
  c->method = -1;
  for (size_t i = 0; i < sizeof methods / sizeof methods[0]; ++i)
    if (std::memcmp(io_data(r), methods[i].name, methods[i].len) == 0) {
      c->method = static_cast<int>(i);
      break;
    }
  // GET is set so the error answer keeps its body and is not treated as HEAD.
  if (c->method < 0) {
    c->method = METHOD_GET;
    c->must_close = 1;
    send_error(c, 501, "Method Not Implemented");
    return;
  }
  // Parsing works on this copy, and the head is then consumed from the receive buffer so only body
  // bytes, or the next request, stay in it.
  c->request = dup_bounded(io_data(r), static_cast<size_t>(n));
  if (c->request == nullptr) {
    c->must_close = 1;
    send_error(c, 500, "Cannot allocate request");
    return;
  }
  io_inc_tail(r, static_cast<uint64_t>(n));
  c->rem.flags |= F_HEADERS_READ;
  c->head_deadline = 0;

  char* req = c->request;
  char* end = req + n;
  // The request line is cut off at its newline, with any CR before it removed. The header lines
  // start just after it.
  char* nl = static_cast<char*>(std::memchr(req, '\n', static_cast<size_t>(n)));
  *nl = '\0';
  if (nl > req && nl[-1] == '\r') nl[-1] = '\0';
  c->headers = nl + 1;

  // The method token is skipped, and the target runs to the next whitespace.
  char* p = req;
  while (p < end && *p != ' ') ++p;
  while (p < end && *p == ' ') ++p;
  char* target = p;
  while (p < end && !is_white(*p)) ++p;
  const size_t target_len = static_cast<size_t>(p - target);
  while (p < end && *p == ' ') ++p;

  int used = -1;
  // %n records how many characters the version used. The byte after it must end the line, so
  // "HTTP/1.1" gives used 8, and "HTTP/1.1 x" is refused.
  if (std::sscanf(p, "HTTP/%lu.%lu%n", &c->http_major, &c->http_minor, &used) != 2 || used < 0 ||
      p[used] != '\0') {
    c->http_major = c->http_minor = 0;
    send_error(c, 400, "Bad HTTP version");
    return;
  }
  if (c->http_major > 1 || (c->http_major == 1 && c->http_minor > 1)) {
    send_error(c, 505, "HTTP version not supported");
    return;
  }
  // Only an absolute path is an address: "../x" and "x" never reach the file system.
  if (target_len == 0 || target[0] != '/') {
    send_error(c, 400, "Bad URI");
    return;
  }
  c->uri = dup_bounded(target, target_len);
  if (c->uri == nullptr) {
    send_error(c, 500, "Cannot allocate URI");
    return;
  }
  parse_headers(c->headers, static_cast<int>(end - c->headers), &c->hdrs);
  // The total counted the head as well. Subtracting it, with a floor of 0, leaves body bytes only,
  // which the poll loop's body_complete compares with content_len.
  c->rem.io.total = c->rem.io.total >= static_cast<big_int_t>(n) ? c->rem.io.total - static_cast<big_int_t>(n) : 0;
  c->rem.content_len = c->hdrs.content_length;
  if (c->rem.content_len > 0) io_compact(r);  // the body may fill the whole buffer
  // The allowance is body_timeout plus one second per body_min_rate bytes, with a rate of 0
  // treated as 1. For example, a 100000-byte body at a rate of 10000 gets 10 extra seconds.
  if (c->rem.content_len > 0)
    c->body_deadline = current_time + body_timeout +
                       static_cast<time_t>(c->rem.content_len / static_cast<big_int_t>(body_min_rate > 0 ? body_min_rate : 1));
  // Checked after content_len is set, so send_error can close a connection whose body stays
  // unread.
  if (refuse_framing(c)) return;
  dispatch_request(c);
}

void dispatch_request(conn* c) {
  embhttp_ctx* ctx = c->ctx;
  // The query is split off before decoding, so an encoded "?" stays part of the path.
  char* q = std::strchr(c->uri, '?');
  if (q != nullptr) {
    *q = '\0';
    c->query = q + 1;
  }
  url_decode(c->uri, static_cast<int>(std::strlen(c->uri)), c->uri, static_cast<int>(std::strlen(c->uri)) + 1);
  // Cleaning after decoding also removes dots and slashes that arrived percent-encoded.
  clean_uri(c->uri);

  const char* root = ctx->options[OPT_ROOT] ? ctx->options[OPT_ROOT] : ".";
  // Keeps root, the joining slash and the address inside path.
  if (std::strlen(root) + std::strlen(c->uri) > 16383) {
    send_error(c, 400, "URI is too long");
    return;
  }
  char path[16384];
  // Used by the path-information search below, so that it never cuts into the root or alias
  // directory.
  size_t root_len = std::strlen(root);
  join_path(path, sizeof path, root, c->uri);

  // Aliases: a prefix matches whole segments only, so "/pub" never serves "/pubx".
  const char* list = ctx->options[OPT_ALIASES];
  vec item;
  while (next_list_item(&list, &item)) {
    const char* eq = static_cast<const char*>(std::memchr(item.ptr, '=', static_cast<size_t>(item.len)));
    // Items are "prefix=dir". An item without "=" or with an empty prefix is skipped.
    if (eq == nullptr || eq == item.ptr) continue;
    const size_t plen = static_cast<size_t>(eq - item.ptr);
    if (std::strncmp(c->uri, item.ptr, plen) != 0) continue;
    const char next = c->uri[plen];
    // With "/pub=/data", "/pub" and "/pub/x" match but "/pubx" does not. A prefix that itself ends
    // in "/" matches whatever follows it.
    if (!(next == '\0' || next == '/' || item.ptr[plen - 1] == '/')) continue;
    char dir[4096];
    copy_bounded(dir, eq + 1, std::min(sizeof dir, static_cast<size_t>(item.ptr + item.len - eq)));
    join_path(path, sizeof path, dir, c->uri + plen);
    root_len = std::strlen(dir);
    break;
  }

  // Password files apply to every request, registered pages included.
  const int auth = ctx->pages_only ? 1 : open_auth_file(c, path);
  if (auth != 1) {
    send_digest_challenge(c, auth < 0);
    return;
  }

  const llhead* lp;
  LL_FOREACH(&ctx->registered_uris, lp) {
    const registered_uri* ru = LL_ENTRY(const_cast<llhead*>(lp), registered_uri, link);
    if (!match_pattern(ru->uri, c->uri)) continue;
    // A body larger than the receive buffer, or than the handler's own limit, is refused. A
    // body_limit of 0 sets no handler limit.
    if (c->rem.content_len > c->rem.io.size || (ru->body_limit != 0 && c->rem.content_len > ru->body_limit)) {
      c->must_close = 1;
      send_error(c, 413, "Request Entity Too Large");
      return;
    }
    setup_embedded_stream(c, ru->callback, ru->user_data);
    return;
  }

  if (ctx->pages_only) {
    send_error(c, 404, "Not Found");
    return;
  }
  // Any path containing ".htpasswd", anywhere in it, is refused.
  if (std::strstr(path, ".htpasswd") != nullptr) {
    send_error(c, 403, "Forbidden");
    return;
  }
  if (c->method == METHOD_PUT || c->method == METHOD_DELETE) {
    // PUT and DELETE are challenged outright unless OPT_AUTH_PUT is configured.
    if (ctx->options[OPT_AUTH_PUT] == nullptr) {
      send_digest_challenge(c, false);
      return;
    }
    const int put_auth = check_put_permission(c);
    if (put_auth != 1) {
      send_digest_challenge(c, put_auth < 0);
      return;
    }
    struct stat st;
    if (c->method == METHOD_DELETE) {
      if (sys_remove(path) == 0)
        send_error(c, 200, "OK");
      else
        send_error(c, 500, "DELETE Error");
      return;
    }
    // 201 when the target did not exist before. The status is kept for the answer sent once the
    // body is written.
    c->status = ::lstat(path, &st) == 0 ? 200 : 201;
    if (c->hdrs.range.ptr != nullptr && c->hdrs.range.len > 0) {
      send_error(c, 501, "PUT Range Not Implemented");
      return;
    }
    // A result of 0 is answered with 200 at once, and a negative one with 500. Only a positive
    // result goes on to write a file.
    const int made = put_dir(path);
    if (made == 0) {
      send_error(c, 200, "OK");
      return;
    }
    if (made < 0) {
      send_error(c, 500, "PUT Directory Error");
      return;
    }
    if (!(c->hdrs.flags & HDR_LENGTH_SEEN)) {
      c->must_close = 1;
      send_error(c, 411, "Length Required");
      return;
    }
    const int fd = open_put_target(path);
    if (fd < 0) {
      send_error(c, 500, "PUT Error");
      return;
    }
    c->loc.chan.fd = fd;
    c->loc.io_class = &io_file;
    // F_ALWAYS_READY lets the poll loop pass body bytes to the file without waiting on its
    // descriptor.
    c->loc.flags |= F_WRITE | F_ALWAYS_READY;
    if (c->rem.content_len == 0) {
      // An empty body: nothing to write, the file is there.
      c->loc.io_class->write(&c->loc, "", 0);
    }
    return;
  }

  struct stat st;
  if (sys_stat(path, &st) != 0) {
    // A file further up the path, the rest being path information.
    bool found = false;
    // Cuts the path at each "/" from the end until a prefix names a file that is not a directory.
    // With root "/srv" and address "/cgi/x.cgi/extra", "/srv/cgi/x.cgi" is found and path_info
    // becomes "extra". Slashes within root_len + 3 are never tried.
    for (char* s = path + std::strlen(path); s > path; --s) {
      if (*s != '/' || static_cast<size_t>(s - path) < root_len + 3) continue;
      *s = '\0';
      if (sys_stat(path, &st) == 0 && !S_ISDIR(st.st_mode)) {
        c->path_info = s + 1;
        found = true;
        break;
      }
      *s = '/';
    }
    if (!found) {
      send_error(c, 404, "Not Found");
      return;
    }
  }
  if (S_ISDIR(st.st_mode)) {
    const size_t plen = std::strlen(path);
    // A directory asked for without a trailing slash is redirected to the same address with one,
    // so relative links inside it resolve.
    if (plen == 0 || path[plen - 1] != '/') {
      char location[4096], header[4200];
      encode_location(c->uri, location, 1024);
      format_bounded(header, sizeof header, "Location: %s/\r\n", location);
      send_error(c, 301, "Moved Permanently", header);
      return;
    }
    bool index_found = false;
    const char* names = ctx->options[OPT_INDEX_FILES];
    vec name;
    // Index names are tried in list order. The first that exists replaces path and decides the
    // MIME type.
    while (next_list_item(&names, &name)) {
      char candidate[4096];
      format_bounded(candidate, sizeof candidate, "%s%.*s", path, name.len, name.ptr);
      struct stat ist;
      if (sys_stat(candidate, &ist) != 0) continue;
      index_found = true;
      copy_bounded(path, candidate, sizeof path);
      c->mime_type = get_mime_type(ctx, name.ptr, name.len);
      st = ist;
      break;
    }
    // With no index file, or an index that is itself a directory, the directory is listed, if
    // listing is enabled.
    if (!index_found || S_ISDIR(st.st_mode)) {
      if (!is_true(ctx->options[OPT_DIR_LIST])) {
        send_error(c, 403, index_found ? "Directory listing denied" : "Directory Listing Denied");
        return;
      }
      if (index_found) std::strncat(path, "/", sizeof path - std::strlen(path) - 1);
      c->loc.chan.dir.path = dup_string(path);
      if (c->loc.chan.dir.path == nullptr) {
        send_error(c, 500, "GET Directory Error");
        return;
      }
      get_dir(c);
      return;
    }
  }
  if (!S_ISREG(st.st_mode)) {
    send_error(c, 403, "Forbidden");  // FIFOs and devices would block or leak
    return;
  }
  // CGI runs only for GET and POST.
  if (has_extension(path, ctx->options[OPT_CGI_EXTENSIONS])) {
    if (c->method != METHOD_GET && c->method != METHOD_POST) {
      send_error(c, 501, "Bad method ");
      return;
    }
    if (prepare_environment(c, path) != 0) {
      send_error(c, 500, "Cannot exec CGI");
      return;
    }
    do_cgi(c);
    return;
  }
  if (has_extension(path, ctx->options[OPT_SSI_EXTENSIONS])) {
    const int fd = sys_open(path, O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) {
      send_error(c, 500, "SSI open error");
      return;
    }
    c->loc.chan.fd = fd;
    setup_ssi(c);
    return;
  }
  // An If-Modified-Since of 0 means none was sent. A date at or after the file's modification time
  // answers 304.
  if (c->hdrs.if_modified_since != 0 && c->hdrs.if_modified_since >= st.st_mtime) {
    send_error(c, 304, "Not Modified");
    return;
  }
  const int fd = sys_open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0);
  if (fd < 0) {
    send_error(c, 500, "Internal Error");
    return;
  }
  c->loc.chan.fd = fd;
  c->loc.io_class = &io_file;
  get_file(c, &st);
}

}  // namespace embhttp
