// The server context, the embedding interface and the "embedded" channel
// through which page callbacks answer.

#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <strings.h>

#include "webserver/embhttp/defs.h"

namespace embhttp {

namespace {

// The head of a page's answer, looked at once, when the page first wrote.
// An answer that gives its length, has a body by its status and method, and
// has no Connection line of the page's own keeps the connection for the next
// request: its bytes are counted against that length, and bytes beyond it
// are dropped.  Any other answer ends the connection, and its head says so
// unless the page wrote a Connection line itself.  (A client that took a
// length-framed answer for a lasting connection sent its next request into
// the closing socket; and a browser that must open a connection, and go
// through a TLS handshake, for every image of a page makes a busy server
// busier.)  Only a head written whole in one call can keep the connection.
void frame_page_answer(conn* c, embhttp_arg* arg) {
  char* out = arg->out.buf;
  const size_t used = static_cast<size_t>(arg->out.num_bytes);
  static const char kStatus[] = "HTTP/1.";
  if (used < sizeof kStatus - 1 || std::memcmp(out, kStatus, sizeof kStatus - 1) != 0) return;
  const char* line_end = static_cast<const char*>(memmem(out, used, "\r\n", 2));
  if (line_end == nullptr) return;
  const char* head_end = static_cast<const char*>(memmem(out, used, "\r\n\r\n", 4));
  const char* const last = head_end != nullptr ? head_end : out + used;
  const char* const end = out + used;
  long long length = -1;
  for (const char* p = line_end; p != nullptr && p < last;
       p = static_cast<const char*>(memmem(p + 2, static_cast<size_t>(end - p - 2), "\r\n", 2))) {
    const char* name = p + 2;
    if (end - name >= 11 && strncasecmp(name, "Connection:", 11) == 0) return;  // the page's own word
    if (end - name >= 15 && strncasecmp(name, "Content-Length:", 15) == 0) {
      const char* v = name + 15;
      while (v < end && (*v == ' ' || *v == '\t')) ++v;
      long long n = 0;
      const char* digits = v;
      while (v < end && *v >= '0' && *v <= '9' && n < (1LL << 50)) n = n * 10 + (*v++ - '0');
      while (v < end && (*v == ' ' || *v == '\t')) ++v;
      const bool valid = v > digits && v + 1 < end && v[0] == '\r' && v[1] == '\n';
      length = valid && (length < 0 || length == n) ? n : -2;  // two different lengths are no length
      if (length == -2) break;
    }
  }
  const int status = used > 12 && line_end - out >= 12 ? std::atoi(out + 9) : 0;
  const bool has_body = status >= 200 && status != 204 && status != 304 && c->method != METHOD_HEAD;
  if (head_end != nullptr && length >= 0 && has_body) {
    const big_int_t whole = static_cast<big_int_t>(head_end - out + 4) + static_cast<big_int_t>(length);
    c->loc.content_len = whole;
    return;
  }
  static const char kClose[] = "Connection: close\r\n";
  const size_t at = static_cast<size_t>(line_end - out) + 2, extra = sizeof kClose - 1;
  if (used + extra > static_cast<size_t>(arg->out.len)) return;
  std::memmove(out + at + extra, out + at, used - at);
  std::memcpy(out + at, kClose, extra);
  arg->out.num_bytes += static_cast<int>(extra);
}

void call_user(conn* c, unsigned flags) {
  stream* s = &c->loc;
  embhttp_arg arg;
  std::memset(&arg, 0, sizeof arg);
  arg.priv = c;
  arg.state = s->chan.emb.state;
  arg.user_data = s->chan.emb.user_data;
  arg.out.buf = io_space(&s->io);
  arg.out.len = static_cast<int>(io_space_len(&s->io));
  arg.in.buf = io_data(&c->rem.io);
  // Only the request's own body: a pipelined next request that came with it
  // is no part of its form.
  const big_int_t body_left = c->rem.content_len > c->body_taken ? c->rem.content_len - c->body_taken : 0;
  const uint64_t held = io_data_len(&c->rem.io);
  arg.in.len = static_cast<int>(held < body_left ? held : body_left);
  arg.flags = flags;
  if (static_cast<uint64_t>(arg.in.len) >= c->rem.io.size) arg.flags |= POST_BUFFER_FULL;
  if (c->rem.content_len > 0 && c->rem.io.total < c->rem.content_len) arg.flags |= MORE_POST_DATA;
  c->post_seen = c->rem.io.total;
  c->called_once = 1;
  c->resume_at_ms = 0;
  __atomic_store_n(&c->wake_pending, 0, __ATOMIC_RELEASE);

  s->chan.emb.callback(&arg);

  if (!c->head_looked_at && arg.out.num_bytes > 0) {
    c->head_looked_at = 1;
    frame_page_answer(c, &arg);
  }
  // Past its given length nothing of the answer goes out: it would be taken for the next answer.
  if (s->content_len > 0 && arg.out.num_bytes > 0 &&
      s->io.total + static_cast<big_int_t>(arg.out.num_bytes) > s->content_len)
    arg.out.num_bytes = static_cast<int>(s->content_len > s->io.total ? s->content_len - s->io.total : 0);
  if (arg.out.num_bytes > 0) io_inc_head(&s->io, static_cast<uint64_t>(arg.out.num_bytes));
  if (arg.in.num_bytes > 0) {
    const int taken = arg.in.num_bytes > arg.in.len ? arg.in.len : arg.in.num_bytes;
    io_inc_tail(&c->rem.io, static_cast<uint64_t>(taken));
    c->body_taken += static_cast<big_int_t>(taken);
  }
  s->chan.emb.state = arg.state;
  if (arg.flags & END_OF_OUTPUT)
    s->flags &= ~F_KEEP_OPEN;
  else
    s->flags |= F_KEEP_OPEN;
  if (arg.flags & SUSPEND) s->flags |= F_SUSPENDED;
}

int do_embedded(stream* s, void*, size_t) {
  conn* c = s->c;
  // A callback waiting for the rest of a form is called again only when new
  // body bytes have come, not in every pass.
  if (!embedded_waits_for_body(c)) call_user(c, 0);
  return 0;
}

int write_embedded(stream* s, const void*, size_t) { return do_embedded(s, nullptr, 0); }

void close_embedded(stream* s) {
  if (s->flags & F_KEEP_OPEN) call_user(s->c, CONNECTION_ERROR);
}

}  // namespace

const struct io_class io_embedded = {"embedded", do_embedded, write_embedded, close_embedded};

bool embedded_waits_for_body(const conn* c) {
  return c->loc.io_class == &io_embedded && c->called_once && c->rem.content_len > 0 &&
         c->rem.io.total < c->rem.content_len && c->rem.io.total == c->post_seen;
}

void setup_embedded_stream(conn* c, embhttp_callback_t cb, void* user_data) {
  c->loc.chan.emb.state = nullptr;
  c->loc.chan.emb.callback = cb;
  c->loc.chan.emb.user_data = user_data;
  c->loc.io_class = &io_embedded;
  c->loc.flags |= F_READ | F_WRITE | F_ALWAYS_READY;
  c->called_once = 0;
  c->head_looked_at = 0;
}

bool match_pattern(const char* p, const char* s) {
  const char* star = nullptr;
  const char* resume = nullptr;
  while (*s != '\0') {
    if (*p == '*') {
      star = p++;
      resume = s;
    } else if (*p == *s) {
      ++p;
      ++s;
    } else if (star != nullptr) {
      p = star + 1;
      s = ++resume;
    } else {
      return false;
    }
  }
  while (*p == '*') ++p;
  return *p == '\0';
}

embhttp_ctx* embhttp_init(int argc, char* argv[]) {
  embhttp_ctx* ctx = new_context();
  if (argv != nullptr && argc > 0) process_command_line(ctx, argv);
  if (ctx->options[OPT_SSL_CERTIFICATE] != nullptr) create_ssl_context(ctx);
  for (const option_row* o = option_table; o->name != nullptr; ++o)
    if (o->setter != nullptr && ctx->options[o->index] != nullptr) o->setter(ctx, ctx->options[o->index]);
  if (ll_empty(&ctx->workers)) add_worker(ctx);  // threads given without a value
  current_time = std::time(nullptr);
  tzset();
  if (ctx->inetd_pending) {
    ctx->inetd_pending = 0;
    add_socket(LL_ENTRY(ctx->workers.next, worker, link), 0, 0);
  }
  return ctx;
}

void embhttp_register_uri(embhttp_ctx* ctx, const char* uri, embhttp_callback_t func, void* user_data) {
  auto* ru = static_cast<registered_uri*>(std::calloc(1, sizeof(registered_uri)));
  if (ru == nullptr) return;
  ru->uri = dup_string(uri);
  if (ru->uri == nullptr) {
    std::free(ru);
    return;
  }
  ru->callback = func;
  ru->user_data = user_data;
  ll_add_tail(&ctx->registered_uris, &ru->link);
}

void embhttp_limit_body(embhttp_ctx* ctx, const char* uri, long long max_bytes) {
  llhead* lp;
  LL_FOREACH(&ctx->registered_uris, lp) {
    registered_uri* ru = LL_ENTRY(lp, registered_uri, link);
    if (uri == nullptr || std::strcmp(ru->uri, uri) == 0) ru->body_limit = max_bytes > 0 ? static_cast<big_int_t>(max_bytes) : 0;
  }
}

void embhttp_pages_only(embhttp_ctx* ctx) { ctx->pages_only = 1; }

void embhttp_handle_error(embhttp_ctx* ctx, int status, embhttp_callback_t func, void* user_data) {
  auto* e = static_cast<error_handler*>(std::calloc(1, sizeof(error_handler)));
  if (e == nullptr) return;
  e->code = status;
  e->callback = func;
  e->user_data = user_data;
  ll_add_tail(&ctx->error_handlers, &e->link);
}

void embhttp_add_ssi_function(embhttp_ctx* ctx, const char* name, embhttp_callback_t func, void* user_data) {
  auto* f = static_cast<ssi_func*>(std::calloc(1, sizeof(ssi_func)));
  if (f == nullptr) return;
  f->name = dup_string(name);
  f->func = func;
  f->user_data = user_data;
  ll_add_tail(&ctx->ssi_functions, &f->link);
}

void embhttp_fini(embhttp_ctx* ctx) {
  while (!ll_empty(&ctx->workers)) {
    llhead* lp = ctx->workers.next;
    ll_del(lp);
    worker* w = LL_ENTRY(lp, worker, link);
    ll_init(&w->link);
    if (w->threaded) {
      // Its thread closes its connections and frees it.
      stop_worker_thread(w);
      continue;
    }
    while (!ll_empty(&w->connections)) destroy_connection(LL_ENTRY(w->connections.next, conn, link));
    release_spare_conns(w);
    if (w->ctl[0] >= 0) ::close(w->ctl[0]);
    if (w->ctl[1] >= 0) ::close(w->ctl[1]);
    std::free(w);
  }
  // Every worker thread, also those stopped earlier, uses the context until it ends.
  while (__atomic_load_n(&ctx->live_threads, __ATOMIC_SEQ_CST) > 0) {
    struct timespec pause = {0, 1000000};
    ::nanosleep(&pause, nullptr);
  }
  while (!ll_empty(&ctx->registered_uris)) {
    llhead* lp = ctx->registered_uris.next;
    ll_del(lp);
    registered_uri* ru = LL_ENTRY(lp, registered_uri, link);
    std::free(ru->uri);
    std::free(ru);
  }
  set_acl(ctx, nullptr);
  set_ports(ctx, nullptr);
  while (!ll_empty(&ctx->ssi_functions)) {
    llhead* lp = ctx->ssi_functions.next;
    ll_del(lp);
    ssi_func* f = LL_ENTRY(lp, ssi_func, link);
    std::free(f->name);
    std::free(f);
  }
  while (!ll_empty(&ctx->error_handlers)) {
    llhead* lp = ctx->error_handlers.next;
    ll_del(lp);
    std::free(LL_ENTRY(lp, error_handler, link));
  }
  for (char*& o : ctx->options) {
    std::free(o);
    o = nullptr;
  }
  if (ctx->access_log) std::fclose(ctx->access_log);
  if (ctx->error_log) std::fclose(ctx->error_log);
  if (ctx->ssl_ctx) SSL_CTX_free(ctx->ssl_ctx);
  std::free(ctx);
}

int embhttp_get_var(const char* name, const char* text, int text_len, char* dst, int dst_size) {
  const int n = static_cast<int>(std::strlen(name));
  for (int p = 0; p + n < text_len; ++p) {
    if ((p == 0 || text[p - 1] == '&') && text[p + n] == '=' && n > 0 &&
        ::strncasecmp(text + p, name, static_cast<size_t>(n)) == 0) {
      const char* v = text + p + n + 1;
      const char* e = static_cast<const char*>(std::memchr(v, '&', static_cast<size_t>(text + text_len - v)));
      const int vlen = static_cast<int>((e ? e : text + text_len) - v);
      return url_decode(v, vlen, dst, dst_size);
    }
  }
  return -1;
}

const char* embhttp_get_env(embhttp_arg* arg, const char* name) {
  conn* c = static_cast<conn*>(arg->priv);
  static const char* const method_names[] = {"GET", "POST", "PUT", "DELETE", "HEAD"};
  static thread_local char addr[64];
  if (std::strcmp(name, "REQUEST_METHOD") == 0) return c->method >= 0 && c->method < 5 ? method_names[c->method] : nullptr;
  if (std::strcmp(name, "REQUEST_URI") == 0) return c->uri;
  if (std::strcmp(name, "QUERY_STRING") == 0) return c->query;
  if (std::strcmp(name, "REMOTE_USER") == 0) {
    static thread_local char user[256];
    const vec& u = c->hdrs.remote_user;
    if (u.ptr == nullptr) return nullptr;
    format_bounded(user, sizeof user, "%.*s", u.len, u.ptr);
    return user;
  }
  if (std::strcmp(name, "REMOTE_ADDR") == 0) return peer_text(&c->peer, addr, sizeof addr);
  if (std::strcmp(name, "HTTPS") == 0) return c->ctx->ssl_ctx ? "1" : nullptr;
  return nullptr;
}

const char* embhttp_get_header(embhttp_arg* arg, const char* name) {
  conn* c = static_cast<conn*>(arg->priv);
  if (c->request == nullptr || c->headers == nullptr) return nullptr;
  const size_t n = std::strlen(name);
  char* end = c->request + c->rem.headers_len;
  for (char* p = c->headers; p < end;) {
    char* e = p;
    while (e < end && *e != '\r' && *e != '\n' && *e != '\0') ++e;
    if (e == p) break;  // the empty line ends the head
    if (e < end) *e = '\0';
    // The whole name and its colon: "Cookie" must not find "Cookies:".
    if (static_cast<size_t>(e - p) > n && ::strncasecmp(p, name, n) == 0 && p[n] == ':') {
      char* v = p + n + 1;
      while (*v == ' ' || *v == '\t') ++v;
      return v;
    }
    p = e + 1;
    if (p < end && *p == '\n') ++p;
  }
  return nullptr;
}

int embhttp_printf(embhttp_arg* arg, const char* fmt, ...) {
  const int room = arg->out.len - arg->out.num_bytes;
  if (room <= 0) return 0;
  va_list ap;
  va_start(ap, fmt);
  const int n = vformat_bounded(arg->out.buf + arg->out.num_bytes, static_cast<size_t>(room), fmt, ap);
  va_end(ap);
  arg->out.num_bytes += n;
  return n;
}

const char* embhttp_version() { return EMBHTTP_VERSION; }

void embhttp_get_http_version(embhttp_arg* arg, unsigned long* major, unsigned long* minor) {
  const conn* c = static_cast<const conn*>(arg->priv);
  *major = c->http_major;
  *minor = c->http_minor;
}

void embhttp_wakeup(const void* priv) {
  conn* c = static_cast<conn*>(const_cast<void*>(priv));
  // Seen at once by a search for room on the connection's own thread, before the message below.
  __atomic_store_n(&c->wake_pending, 1, __ATOMIC_RELEASE);
  char msg[12];
  const int cmd = CMD_WAKEUP;
  std::memcpy(msg, &cmd, 4);
  std::memcpy(msg + 4, &priv, 8);
  if (c->w->ctl[1] >= 0) (void)::send(c->w->ctl[1], msg, sizeof msg, MSG_NOSIGNAL);
}

void embhttp_trust_connection(embhttp_arg* arg) { static_cast<conn*>(arg->priv)->trusted = 1; }

void embhttp_closable_while_suspended(embhttp_arg* arg, int how) {
  conn* c = static_cast<conn*>(arg->priv);
  if (c->closable == 0) c->closable_since_ms = now_ms();
  c->closable = how;
}

void embhttp_resume_after(embhttp_arg* arg, int milliseconds) {
  conn* c = static_cast<conn*>(arg->priv);
  c->resume_at_ms = now_ms() + (milliseconds > 0 ? milliseconds : 0);
  if (c->resume_at_ms == 0) c->resume_at_ms = 1;
}

}  // namespace embhttp
