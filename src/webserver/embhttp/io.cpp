// Moving bytes between a connection's channels and buffers, and the end of an answer.

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "webserver/embhttp/defs.h"

namespace embhttp {

int head_timeout = 30;
int stall_timeout = 60;
int idle_timeout = 3600;
// A browser sends at once; a connection that stays silent only holds a slot.
int quiet_timeout = 10;
// Far below the table (MAX_CONNECTIONS), far above what a browser opens.
int client_limit = 32;
// Eight clients' shares: a few networks of many addresses cannot fill the table on their own.
int network_limit = 256;
// Sixty-four bodies of the buffer's size at once; clients nobody vouched for share half of it.
big_int_t body_budget = 64ull * IO_BUF_SIZE;
// A body that trickles in keeps the stall timer from running out: it has a
// deadline of its own, long enough for a slow link.
int body_timeout = 30;
int body_min_rate = 4096;

void stop_stream(stream* s) {
  if (s->io_class != nullptr && s->io_class->close != nullptr) s->io_class->close(s);
  s->io_class = nullptr;
  s->flags |= F_CLOSED;
  s->flags &= ~(F_READ | F_WRITE | F_ALWAYS_READY);
}

uint64_t rem_room(const conn* c) {
  const io* r = &c->rem.io;
  const uint64_t space = io_space_len(r), held = io_data_len(r);
  const uint64_t head_room = held >= MAX_HEAD ? 0 : MAX_HEAD - held;
  if (!(c->rem.flags & F_HEADERS_READ) || c->rem.content_len == 0) return space < head_room ? space : head_room;
  // A body, no further than its end; past what a head may hold only with its claim on the budget.
  const big_int_t missing = c->rem.content_len > r->total ? c->rem.content_len - r->total : 0;
  uint64_t room = space < missing ? space : static_cast<uint64_t>(missing);
  if (c->body_claim == 0 && room > head_room) room = head_room;
  return room;
}

void read_stream(stream* s) {
  conn* c = s->c;
  uint64_t len = s == &c->rem ? rem_room(c) : io_space_len(&s->io);
  int n = 0;
  bool attempted = false;
  if (s->content_len > 0) {
    const big_int_t missing = s->content_len > s->io.total ? s->content_len - s->io.total : 0;
    if (missing == 0) {
      // All announced bytes are in: a local channel is done, a request body is complete.
      if (s == &c->loc) stop_stream(s);
      return;
    }
    if (len > missing) len = missing;
  }
  if (len > 0 && s->io_class != nullptr && s->io_class->read != nullptr) {
    const uint64_t before = s->io.head;
    n = s->io_class->read(s, io_space(&s->io), static_cast<size_t>(len));
    attempted = true;
    if (s == &c->loc && s->io.head != before) c->expires = current_time + idle_timeout;  // a callback wrote
  }
  if (n > 0) {
    io_inc_head(&s->io, static_cast<uint64_t>(n));
    c->expires = current_time + idle_timeout;
    if (s == &c->rem) c->client_moved = current_time;
  } else if (attempted && n < 0 && (errno == EINTR || errno == EAGAIN)) {
    // nothing yet
  } else if (s == &c->rem && len > 0) {
    // The client closed its side (or failed): a request under way still gets its answer.
    c->rem_eof = 1;
    c->must_close = 1;
  } else if (!(s->flags & F_KEEP_OPEN)) {
    // A file that shrank under its answer ends short of the announced length:
    // the client cannot find the next answer, so the connection closes.
    if (s == &c->loc && s->content_len > 0 && s->io.total < s->content_len) c->must_close = 1;
    stop_stream(s);
  }
  if (s == &c->loc && s->content_len > 0 && s->io.total >= s->content_len) stop_stream(s);
}

void write_stream(stream* from, stream* to) {
  conn* c = to->c;
  const uint64_t len = io_data_len(&from->io);
  const int n = to->io_class->write(to, io_data(&from->io), static_cast<size_t>(len));
  if (n > 0) {
    io_inc_tail(&from->io, static_cast<uint64_t>(n));
    c->expires = current_time + idle_timeout;
    if (to == &c->rem) c->client_moved = current_time;
    if (from == &c->rem) c->body_taken += static_cast<big_int_t>(n);
  } else if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
    // later
  } else if (!(to->flags & F_KEEP_OPEN)) {
    stop_stream(to);
  }
}

namespace {

constexpr size_t kConnBlockSize = sizeof(conn) + 2 * IO_BUF_SIZE;
// Spare blocks a worker keeps: a client that opens a connection per request
// reuses them instead of a fresh 2 MiB mapping (and its page faults) each time.
constexpr int kMaxSpareConns = 128;
// The front of each buffer that a spare block keeps in memory; what lies beyond
// (a large page, a long body) goes back to the system when the block is kept.
constexpr size_t kKeptBufferBytes = 16384;

// Gives the part of a buffer beyond its first kKeptBufferBytes, and beyond
// what it holds, back to the system; what it holds moves to its front.
void trim_buffer(io* b) {
  if (b->peak <= kKeptBufferBytes) return;  // nothing was touched beyond
  if (b->tail > 0) io_compact(b);
  const long page = ::sysconf(_SC_PAGESIZE);
  const uint64_t keep = b->head > kKeptBufferBytes ? b->head : kKeptBufferBytes;
  const uintptr_t from = (reinterpret_cast<uintptr_t>(b->buf) + keep + page - 1) & ~(uintptr_t(page) - 1);
  // Whole pages inside the buffer only: the system zeroes every page the range
  // touches, and the page of the buffer's end holds the start of the next one.
  const uintptr_t to = (reinterpret_cast<uintptr_t>(b->buf) + b->size) & ~(uintptr_t(page) - 1);
  if (from < to) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
  b->peak = b->head;
}

void keep_or_unmap(worker* w, conn* c) {
  if (w->num_spare >= kMaxSpareConns) {
    ::munmap(c, kConnBlockSize);
    return;
  }
  for (io* b : {&c->loc.io, &c->rem.io}) {
    io_clear(b);
    trim_buffer(b);
  }
  c->link.next = reinterpret_cast<llhead*>(w->spare);
  w->spare = c;
  w->num_spare++;
}

}  // namespace

conn* new_conn_block(worker* w) {
  if (w->spare != nullptr) {
    conn* c = w->spare;
    w->spare = reinterpret_cast<conn*>(c->link.next);
    w->num_spare--;
    std::memset(c, 0, sizeof(conn));
    return c;
  }
  // Mapped directly, so the buffers cost only the pages a connection touches.
  void* block = ::mmap(nullptr, kConnBlockSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  return block == MAP_FAILED ? nullptr : static_cast<conn*>(block);
}

void release_spare_conns(worker* w) {
  while (w->spare != nullptr) {
    conn* c = w->spare;
    w->spare = reinterpret_cast<conn*>(c->link.next);
    ::munmap(c, kConnBlockSize);
  }
  w->num_spare = 0;
}

namespace {

// Whether the answer is a file that goes straight from its descriptor to a plain socket.
bool sends_file_directly(const conn* c) {
  return c->loc.io_class == &io_file && (c->loc.flags & F_READ) && c->rem.io_class == &io_socket &&
         c->loc.content_len > 0;
}

// A file answer on a plain socket: the header leaves from the loc buffer, held
// back (MSG_MORE) to go out with the first file bytes; the file itself goes by
// sendfile, never through the buffer.  The file's own offset is the position
// (a range has set it), and no more than the announced length is sent: a
// file that grows meanwhile is cut, one that shrinks ends the answer short and
// the connection with it.
void send_file_direct(conn* c) {
  stream* s = &c->loc;
  io* o = &s->io;
  const int sock = c->rem.chan.sock;
  c->send_blocked = 0;
  if (io_data_len(o) > 0) {
    const ssize_t n = ::send(sock, io_data(o), static_cast<size_t>(io_data_len(o)), MSG_NOSIGNAL | MSG_MORE);
    if (n > 0) {
      io_inc_tail(o, static_cast<uint64_t>(n));
      c->expires = current_time + idle_timeout;
      c->client_moved = current_time;
    } else if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
      c->send_blocked = 1;
      return;
    } else {
      stop_stream(&c->rem);
      return;
    }
    if (io_data_len(o) > 0) {
      c->send_blocked = 1;
      return;
    }
  }
  const big_int_t missing = s->content_len > o->total ? s->content_len - o->total : 0;
  if (missing > 0) {
    // One buffer's worth per step, as a buffered answer would move, so one
    // large file does not hold up the worker's other connections.
    const size_t len = missing < IO_BUF_SIZE ? static_cast<size_t>(missing) : static_cast<size_t>(IO_BUF_SIZE);
    const ssize_t n = ::sendfile(sock, s->chan.fd, nullptr, len);
    if (n > 0) {
      o->total += static_cast<big_int_t>(n);  // counted as sent, for the access log
      c->expires = current_time + idle_timeout;
      c->client_moved = current_time;
      if (static_cast<size_t>(n) < len) c->send_blocked = 1;  // the socket is full
    } else if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
      c->send_blocked = 1;
    } else if (n == 0) {
      c->must_close = 1;  // the file shrank under its answer
      stop_stream(s);
      return;
    } else {
      c->must_close = 1;
      stop_stream(s);
      stop_stream(&c->rem);
      return;
    }
  }
  if (o->total >= s->content_len) stop_stream(s);
}

}  // namespace

bool wants_close(const conn* c) {
  const vec& v = c->hdrs.connection;
  if (v.len > 4 && compare_nocase(v.ptr, "close", 5) == 0) return true;
  return c->http_major == 0 || c->http_minor == 0;
}

namespace {

void release_body_claim(conn* c) {
  if (c->body_claim == 0) return;
  embhttp_ctx* ctx = c->ctx;
  pthread_mutex_lock(&ctx->peers_lock);
  ctx->body_claimed -= c->body_claim;
  if (c->claim_untrusted) ctx->body_claimed_untrusted -= c->body_claim;
  pthread_mutex_unlock(&ctx->peers_lock);
  c->body_claim = 0;
  c->claim_untrusted = 0;
}

// A body longer than a head's room is read into the buffer only with a claim
// on the body budget, taken once its page has seen the head (and could vouch
// for the client).  A request that finds no room in the budget is refused
// with 503 at once, rather than left waiting with its slot and what it sent:
// a client that posts again a few seconds later finds the room that
// finished and dropped bodies gave back.
void claim_body_room(conn* c) {
  if (c->body_claim != 0 || !(c->rem.flags & F_HEADERS_READ) || c->rem.content_len <= MAX_HEAD ||
      c->rem.io.total >= c->rem.content_len || (c->loc.flags & F_CLOSED) || io_data_len(&c->loc.io) > 0 ||
      c->rem_eof)
    return;
  const big_int_t want = c->rem.content_len < IO_BUF_SIZE ? c->rem.content_len : static_cast<big_int_t>(IO_BUF_SIZE);
  embhttp_ctx* ctx = c->ctx;
  pthread_mutex_lock(&ctx->peers_lock);
  const bool room = ctx->body_claimed + want <= body_budget &&
                    (c->trusted || ctx->body_claimed_untrusted + want <= body_budget / 2);
  if (room) {
    ctx->body_claimed += want;
    if (!c->trusted) ctx->body_claimed_untrusted += want;
    c->body_claim = want;
    c->claim_untrusted = !c->trusted;
  }
  pthread_mutex_unlock(&ctx->peers_lock);
  if (room) return;
  log_error(LOG_WRITE, c, "no room for a request body of %llu bytes, refused",
            static_cast<unsigned long long>(c->rem.content_len));
  c->must_close = 1;
  send_error(c, 503, "Service Unavailable", "Retry-After: 5\r\n");
}

}  // namespace

void destroy_connection(conn* c) {
  release_body_claim(c);
  if (c->loc.io_class && c->loc.io_class->close) c->loc.io_class->close(&c->loc);
  c->loc.io_class = nullptr;
  if (c->rem.io_class && c->rem.io_class->close) c->rem.io_class->close(&c->rem);
  c->rem.io_class = nullptr;
  std::free(c->request);
  std::free(c->uri);
  ll_del(&c->link);
  if (c->peer_counted) uncount_peer(c->ctx, &c->peer);
  c->w->num_conns--;
  __atomic_sub_fetch(&c->ctx->num_conns, 1, __ATOMIC_RELAXED);
  keep_or_unmap(c->w, c);
}

namespace {

// The first byte from the client ends the short wait for it: from then on the
// head has the whole head_timeout from the connection's start.
void note_first_byte(conn* c) {
  if (c->heard_from) return;
  bool heard = c->rem.io.total > 0;
  if (!heard && c->rem.io_class == &io_ssl) heard = BIO_number_read(SSL_get_rbio(c->rem.chan.ssl.ssl)) > 0;
  if (!heard) return;
  c->heard_from = 1;
  c->head_deadline = c->started + head_timeout;
}

// Longest time a closing connection reads and drops what its client still sends.
constexpr time_t linger_timeout = 5;

// The answer is out, but the client may still be sending: the body nobody
// reads, or requests it pipelined behind the last one answered.  Closing the
// socket with bytes unread (or bytes that arrive after the close) resets the
// connection, and the reset throws away the answers still on their way: a
// client that pipelined requests ahead of a refused one would lose some of
// theirs.  Shuts our sending side and keeps the connection, reading and
// dropping, until the client stops sending, the body it declared is over, a
// buffer's worth was dropped, or linger_timeout.  False when there is nothing
// to wait for.
bool start_lingering(conn* c) {
  if (c->rem.io_class == nullptr || c->rem_eof || (c->rem.flags & F_CLOSED)) return false;
  const big_int_t had = c->body_taken + static_cast<big_int_t>(io_data_len(&c->rem.io));
  // The rest of a head refused for its length is dropped like a body, up to a buffer's worth.
  const big_int_t buffer = IO_BUF_SIZE;
  big_int_t owed = c->head_refused ? buffer : c->rem.content_len > had ? c->rem.content_len - had : 0;
  // The server ends the connection (a refused request), or the client sent
  // more than the request answered last: what else it sends is dropped the same way.
  int pending = 0;
  if (owed == 0 && (c->must_close || io_data_len(&c->rem.io) > 0 ||
                    (::ioctl(c->rem.chan.sock, FIONREAD, &pending) == 0 && pending > 0)))
    owed = buffer;
  if (owed == 0) return false;
  if (c->rem.io_class == &io_ssl) {
    if (c->rem.flags & F_TLS_ACCEPTED) {
      SSL_shutdown(c->rem.chan.ssl.ssl);  // the closing alert now; not again when closed
      ERR_clear_error();
    }
    c->rem.flags &= ~F_TLS_ACCEPTED;
  }
  if (::shutdown(c->rem.chan.sock, SHUT_WR) != 0) return false;
  // Encrypted records carry more bytes than their content.
  c->linger_left = c->rem.io_class == &io_ssl ? owed + owed / 16 + 16384 : owed;
  c->linger_until = current_time + linger_timeout;
  io_clear(&c->rem.io);
  return true;
}

// One step of a closing connection (start_lingering).  False when it ended.
bool linger(conn* c, bool remote_ready) {
  bool over = current_time >= c->linger_until;
  while (remote_ready && !over) {
    char drop[16384];
    const size_t want = c->linger_left < static_cast<big_int_t>(sizeof drop) ? static_cast<size_t>(c->linger_left)
                                                                            : sizeof drop;
    const ssize_t n = ::recv(c->rem.chan.sock, drop, want, MSG_DONTWAIT);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) break;
    if (n <= 0 || static_cast<big_int_t>(n) >= c->linger_left) {
      over = true;  // the client closed, the connection failed, or the body is over
    } else {
      c->linger_left -= static_cast<big_int_t>(n);
    }
  }
  if (!over) return true;
  destroy_connection(c);
  return false;
}

// Ends the current answer.  Answers false when the connection was destroyed
// (or is closing), true when it stays for the next request.
bool end_answer(conn* c) {
  if (c->request != nullptr && c->ctx->access_log != nullptr) write_access_log(c->ctx->access_log, c);
  if (is_true(c->ctx->options[OPT_INETD])) {
    // The one connection of inetd mode is over: close it properly (its
    // answer's source, its socket and what its request held), then end.
    destroy_connection(c);
    std::exit(0);
  }
  if (c->loc.io_class && c->loc.io_class->close) c->loc.io_class->close(&c->loc);
  c->loc.io_class = nullptr;
  // A body nobody read would be parsed as the next request.
  if (c->rem.content_len > c->body_taken) c->must_close = 1;
  const bool keep = !wants_close(c) && !c->must_close && !c->rem_eof && c->loc.content_len != 0 &&
                    !(c->rem.flags & F_CLOSED);
  std::free(c->request);
  std::free(c->uri);
  c->request = c->uri = nullptr;
  if (!keep) {
    if (!start_lingering(c)) destroy_connection(c);
    return false;
  }
  c->loc.io_class = nullptr;
  c->loc.flags = 0;
  c->loc.content_len = 0;
  c->loc.headers_len = 0;
  io_clear(&c->loc.io);
  // A long answer's or body's memory goes back while the connection waits:
  // once it has waited a second or two.  Given back at once, the pages are
  // taken again by the next answer of a client that keeps asking, and giving
  // them back and taking them again costs more than the answer.
  release_body_claim(c);
  if (c->loc.io.peak > kKeptBufferBytes || c->rem.io.peak > kKeptBufferBytes) c->trim_after = current_time + 2;
  c->served = 1;
  c->rem.flags &= F_TLS_ACCEPTED;
  c->rem.content_len = 0;
  c->rem.io.total = io_data_len(&c->rem.io);  // bytes of the next request already here
  c->path_info = c->query = c->headers = nullptr;
  c->mime_type.len = 0;
  std::memset(&c->hdrs, 0, sizeof c->hdrs);
  c->http_major = c->http_minor = 0;
  c->status = 0;
  c->method = 0;
  c->body_taken = 0;
  c->post_seen = 0;
  c->called_once = 0;
  c->send_blocked = 0;
  c->body_deadline = 0;
  c->resume_at_ms = 0;
  c->closable = 0;
  c->closable_since_ms = 0;
  c->started = current_time;
  c->head_deadline = current_time + head_timeout;
  return true;
}

// One step; answers false when the connection was destroyed, true when it
// stays, and sets *answered when an answer ended and the connection was kept.
bool step(conn* c, bool remote_ready, bool local_ready, bool* answered) {
  *answered = false;
  if (c->linger_until != 0) return linger(c, remote_ready);
  if (c->trim_after != 0 && c->trim_after <= current_time && !(c->rem.flags & F_HEADERS_READ) &&
      c->loc.io_class == nullptr && io_data_len(&c->rem.io) == 0) {
    trim_buffer(&c->loc.io);
    trim_buffer(&c->rem.io);
    c->trim_after = 0;
  }
  claim_body_room(c);
  if (remote_ready && !c->rem_eof && rem_room(c) > 0) read_stream(&c->rem);
  if (!(c->rem.flags & F_HEADERS_READ) && !(c->loc.flags & F_CLOSED)) {
    parse_http_request(c);
    // A channel set up just now that needs no readiness is read in this same
    // step, so a small answer leaves in one write with its header.
    if ((c->loc.flags & F_ALWAYS_READY) && !(c->loc.flags & F_SUSPENDED) && !embedded_waits_for_body(c))
      local_ready = true;
  }
  const bool direct = sends_file_directly(c);
  if (direct) {
    if (local_ready) send_file_direct(c);
  } else if (local_ready && io_space_len(&c->loc.io) > 0 && (c->loc.flags & F_READ)) {
    read_stream(&c->loc);
  }
  if (io_data_len(&c->rem.io) > 0 && (c->loc.flags & F_WRITE) && c->loc.io_class && c->loc.io_class->write &&
      (c->rem.flags & F_HEADERS_READ))
    write_stream(&c->rem, &c->loc);
  if (!direct && io_data_len(&c->loc.io) > 0 && c->rem.io_class != nullptr) write_stream(&c->loc, &c->rem);
  claim_body_room(c);  // a page that saw the head just now may have vouched for its client

  note_first_byte(c);
  const bool waiting_for_head = !(c->rem.flags & F_HEADERS_READ) && !(c->loc.flags & F_CLOSED);
  const bool owes_body = (c->rem.flags & F_HEADERS_READ) && c->rem.content_len > c->rem.io.total && !c->rem_eof;
  const bool not_reading = io_data_len(&c->loc.io) > 0 || c->send_blocked;
  bool expired = c->expires < current_time;
  if (waiting_for_head && c->head_deadline != 0 && c->head_deadline < current_time) expired = true;
  if ((owes_body || not_reading) && c->client_moved + stall_timeout < current_time) expired = true;
  if (owes_body && c->body_deadline != 0 && c->body_deadline < current_time) expired = true;
  // A client that left while no answer is under way, or while a page still produces one.
  if (c->rem_eof && (waiting_for_head || c->loc.io_class == &io_cgi ||
                     (c->loc.io_class == &io_embedded && (c->loc.flags & F_KEEP_OPEN))))
    expired = true;
  // A client that ended its side short of the body it announced: the request
  // can never be whole, and nothing answers it yet.  Dropped now, with its
  // buffer and its slot, not kept until the body's deadline.
  if (c->rem_eof && (c->rem.flags & F_HEADERS_READ) && c->rem.content_len > c->rem.io.total &&
      !(c->loc.flags & F_CLOSED) && io_data_len(&c->loc.io) == 0)
    expired = true;
  if (expired || (c->rem.flags & F_CLOSED)) {
    destroy_connection(c);
    return false;
  }
  if ((c->loc.flags & F_CLOSED) && io_data_len(&c->loc.io) == 0) {
    if (!end_answer(c)) return false;
    *answered = true;
  }
  return true;
}

}  // namespace

void process_connection(conn* c, bool remote_ready, bool local_ready, int64_t pipelined_until_ms) {
  bool answered = false;
  if (!step(c, remote_ready, local_ready, &answered)) return;
  // Requests that already wait in the buffer (pipelined) are served at once,
  // one after another, while the pass is young; later in the pass each
  // connection gets one answer, and the rest waits for the next pass, which
  // comes without waiting.  Served all at once, the forty login posts each
  // of a thousand connections had sent took one pass four seconds, and every
  // other connection waited for them.
  while (answered && io_data_len(&c->rem.io) > 0 && now_ms() < pipelined_until_ms) {
    if (!step(c, false, (c->loc.flags & F_ALWAYS_READY) != 0, &answered)) return;
    // An answer still under way is carried on by the next poll pass.
  }
}

}  // namespace embhttp
