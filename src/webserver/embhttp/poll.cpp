// The poll loop: accepting clients, the access rules, and serving workers.

#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "webserver/embhttp/defs.h"

namespace embhttp {

int64_t now_ms() {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

bool peer_allowed(const embhttp_ctx* ctx, const usa* a) {
  if (ll_empty(&ctx->acl)) return true;
  uint32_t v4;
  if (peer_ipv4(a, &v4)) return acl_allows(ctx, v4);
  // An IPv6 client without an IPv4 form matches only the rules for every address.
  char verdict = '+';
  const llhead* lp;
  LL_FOREACH(&ctx->acl, lp) {
    const acl_rule* r = LL_ENTRY(const_cast<llhead*>(lp), acl_rule, link);
    if (r->mask == 0 && r->ip == 0) verdict = r->flag;
  }
  return verdict == '+';
}

namespace {

bool single_threaded(const embhttp_ctx* ctx) {
  const char* t = ctx->options[OPT_THREADS];
  return t == nullptr || std::strtol(t, nullptr, 10) <= 1;
}

int watch(std::vector<pollfd>& fds, int fd, short events) {
  fds.push_back(pollfd{fd, events, 0});
  return static_cast<int>(fds.size()) - 1;
}

bool ssl_pending(const conn* c) {
  // Also bytes read ahead from the socket but not yet decrypted: the socket will not signal them again.
  return c->rem.io_class == &io_ssl && (c->rem.flags & F_TLS_ACCEPTED) && c->linger_until == 0 &&
         SSL_has_pending(c->rem.chan.ssl.ssl) == 1;
}

bool body_complete(const conn* c) {
  return (c->rem.flags & F_HEADERS_READ) && c->rem.content_len > 0 && c->rem.io.total >= c->rem.content_len;
}

bool local_always_ready(const conn* c) {
  // An include page needs room for a whole directive; with less it waits until the client took the buffer.
  if (c->loc.io_class == &io_ssi && io_space_len(&c->loc.io) <= SSI_CMD_SIZE) return false;
  if (c->send_blocked) return false;  // a file sent straight to the socket waits for it to take more
  return (c->loc.flags & F_ALWAYS_READY) && !(c->loc.flags & F_SUSPENDED) && !embedded_waits_for_body(c);
}

void collect_worker_fds(worker* w, std::vector<pollfd>& fds, int* wait) {
  if (w->ctl[0] >= 0) watch(fds, w->ctl[0], POLLIN);
  llhead* lp;
  LL_FOREACH(&w->connections, lp) {
    conn* c = LL_ENTRY(lp, conn, link);
    c->pfd_rem = c->pfd_loc = -1;
    if ((c->loc.flags & F_SUSPENDED) && c->resume_at_ms != 0) {
      const int64_t left = c->resume_at_ms - now_ms();
      if (left <= 0) {
        c->loc.flags &= ~F_SUSPENDED;
        c->resume_at_ms = 0;
      } else if (*wait < 0 || left < *wait) {
        *wait = static_cast<int>(left);
      }
    }
    if (c->linger_until != 0) {
      // Closing: only what the client still sends is read, and dropped.
      c->pfd_rem = watch(fds, c->rem.chan.sock, POLLIN);
      if (*wait > 1000 || *wait < 0) *wait = 1000;
      continue;
    }
    short ev = 0;
    const bool room = rem_room(c) > 0;
    if (room && !c->rem_eof && !body_complete(c)) ev |= POLLIN;
    // A suspended page (a login waiting for its password check) notices its
    // client leaving, so that the work it waits for is dropped.
    if ((c->loc.flags & F_SUSPENDED) && !c->rem_eof) ev |= POLLRDHUP;
    if (io_data_len(&c->loc.io) > 0 && !(c->loc.flags & F_SUSPENDED)) ev |= POLLOUT;
    if (c->send_blocked) ev |= POLLOUT;
    if (c->rem.io_class != nullptr && ev != 0) c->pfd_rem = watch(fds, c->rem.chan.sock, ev);
    if (c->loc.io_class == &io_cgi) {
      short cev = 0;
      if (io_space_len(&c->loc.io) > 0 && (c->loc.flags & F_READ)) cev |= POLLIN;
      if (io_data_len(&c->rem.io) > 0 && (c->loc.flags & F_WRITE) && (c->rem.flags & F_HEADERS_READ)) cev |= POLLOUT;
      if (cev != 0) c->pfd_loc = watch(fds, c->loc.chan.cgi.sock, cev);
    }
    if (room && ssl_pending(c)) *wait = 0;
    // A head that already waits in the buffer (a pipelined request) is parsed without waiting.
    if (!(c->rem.flags & F_HEADERS_READ) && !(c->loc.flags & F_CLOSED) && io_data_len(&c->rem.io) > 0 &&
        c->rem.headers_len != 0)
      *wait = 0;
    if (io_space_len(&c->loc.io) > 0 && (c->loc.flags & F_READ) && local_always_ready(c)) *wait = 0;
    if (io_data_len(&c->rem.io) > 0 && (c->loc.flags & F_WRITE) && local_always_ready(c) &&
        (c->rem.flags & F_HEADERS_READ))
      *wait = 0;
    // Expired connections are noticed within a second.
    if (*wait > 1000 || *wait < 0) *wait = 1000;
  }
}

void read_control(worker* w) {
  for (;;) {
    char msg[12];
    const ssize_t n = ::recv(w->ctl[0], msg, sizeof msg, 0);
    if (n < 4) break;
    int cmd;
    std::memcpy(&cmd, msg, 4);
    if (cmd == CMD_ADD_SOCKET && n == 12) {
      int sock, is_ssl;
      std::memcpy(&sock, msg + 4, 4);
      std::memcpy(&is_ssl, msg + 8, 4);
      add_socket(w, sock, is_ssl);
    } else if (cmd == CMD_WAKEUP && n == 12) {
      void* p;
      std::memcpy(&p, msg + 4, 8);
      // Only a connection of this worker, still alive, is woken.
      llhead* lp;
      LL_FOREACH(&w->connections, lp) {
        conn* c = LL_ENTRY(lp, conn, link);
        if (c == p) {
          c->loc.flags &= ~F_SUSPENDED;
          c->resume_at_ms = 0;
          break;
        }
      }
    } else {
      log_error(LOG_FATAL, nullptr, "ctx %p: ctl cmd %d", static_cast<void*>(w->ctx), cmd);
    }
  }
}

// How long a pass serves pipelined requests one after another on a connection
// before it gives every other connection its turn.
constexpr int64_t kPipelinedMsPerPass = 20;

void serve_worker(worker* w, const std::vector<pollfd>& fds, size_t ctl_index) {
  if (w->ctl[0] >= 0 && ctl_index < fds.size() && (fds[ctl_index].revents & POLLIN)) read_control(w);
  const int64_t pipelined_until = now_ms() + kPipelinedMsPerPass;
  llhead *lp, *tmp;
  LL_FOREACH_SAFE(&w->connections, lp, tmp) {
    conn* c = LL_ENTRY(lp, conn, link);
    const bool remote_ready =
        (c->pfd_rem >= 0 && (fds[static_cast<size_t>(c->pfd_rem)].revents & (POLLIN | POLLHUP | POLLERR))) ||
        ssl_pending(c);
    if (c->send_blocked && c->pfd_rem >= 0 &&
        (fds[static_cast<size_t>(c->pfd_rem)].revents & (POLLOUT | POLLHUP | POLLERR)))
      c->send_blocked = 0;
    if ((c->loc.flags & F_SUSPENDED) && c->pfd_rem >= 0 &&
        (fds[static_cast<size_t>(c->pfd_rem)].revents & (POLLRDHUP | POLLHUP | POLLERR)))
      c->rem_eof = 1;
    bool local_ready = local_always_ready(c);
    if (c->pfd_loc >= 0 && (fds[static_cast<size_t>(c->pfd_loc)].revents & (POLLIN | POLLHUP | POLLERR)))
      local_ready = true;
    c->pfd_rem = c->pfd_loc = -1;
    process_connection(c, remote_ready, local_ready, pipelined_until);
  }
}

void poll_worker(worker* w) {
  std::vector<pollfd> fds;
  int wait = 10000;
  collect_worker_fds(w, fds, &wait);
  if (::poll(fds.data(), fds.size(), wait) < 0) return;
  note_auth_file_changes();
  serve_worker(w, fds, 0);
}

void accept_clients(embhttp_ctx* ctx, listener* l) {
  for (;;) {
    usa sa;
    sa.len = sizeof sa.u;
    const int sock = ::accept4(l->sock, &sa.u.sa, &sa.len, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (sock < 0) {
      // Out of descriptors: the pending client stays in the backlog; try again a little later.
      if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
        ctx->accept_paused_until_ms = now_ms() + 100;
      return;
    }
    // A full table is made room in by the worker that takes the socket (add_socket).
    if (sock > MAX_FD) {
      log_error(LOG_WRITE, nullptr, "ctx %p: discarding socket %d, too busy", static_cast<void*>(ctx), sock);
      ::close(sock);
      continue;
    }
    if (!peer_allowed(ctx, &sa)) {
      char addr[64];
      log_error(LOG_WRITE, nullptr, "%s is not allowed to connect", peer_text(&sa, addr, sizeof addr));
      ::close(sock);
      continue;
    }
    if (single_threaded(ctx)) {
      add_socket(LL_ENTRY(ctx->workers.next, worker, link), sock, l->is_ssl);
      continue;
    }
    worker* best = nullptr;
    llhead* lp;
    LL_FOREACH(&ctx->workers, lp) {
      worker* w = LL_ENTRY(lp, worker, link);
      if (w->threaded && (best == nullptr || w->num_conns < best->num_conns)) best = w;
    }
    char msg[12];
    const int cmd = CMD_ADD_SOCKET;
    std::memcpy(msg, &cmd, 4);
    std::memcpy(msg + 4, &sock, 4);
    std::memcpy(msg + 8, &l->is_ssl, 4);
    if (best == nullptr || ::send(best->ctl[1], msg, sizeof msg, MSG_NOSIGNAL) != sizeof msg) ::close(sock);
  }
}

}  // namespace

void* worker_thread(void* arg) {
  worker* w = static_cast<worker*>(arg);
  embhttp_ctx* ctx = w->ctx;
  while (!__atomic_load_n(&w->stop, __ATOMIC_SEQ_CST)) poll_worker(w);
  while (!ll_empty(&w->connections)) destroy_connection(LL_ENTRY(w->connections.next, conn, link));
  release_spare_conns(w);
  if (w->ctl[0] >= 0) ::close(w->ctl[0]);
  if (w->ctl[1] >= 0) ::close(w->ctl[1]);
  std::free(w);
  // The last touch of the context: embhttp_fini waits for this.
  __atomic_sub_fetch(&ctx->live_threads, 1, __ATOMIC_SEQ_CST);
  return nullptr;
}

void embhttp_poll(embhttp_ctx* ctx, int milliseconds) {
  current_time = std::time(nullptr);
  std::vector<pollfd> fds;
  std::vector<listener*> watched;
  int wait = milliseconds;
  const int64_t now = now_ms();
  llhead* lp;
  if (now >= ctx->accept_paused_until_ms) {
    LL_FOREACH(&ctx->listeners, lp) {
      listener* l = LL_ENTRY(lp, listener, link);
      watch(fds, l->sock, POLLIN);
      watched.push_back(l);
    }
  } else if (wait > ctx->accept_paused_until_ms - now) {
    wait = static_cast<int>(ctx->accept_paused_until_ms - now);
  }
  const bool single = single_threaded(ctx) && !ll_empty(&ctx->workers);
  worker* first = single ? LL_ENTRY(ctx->workers.next, worker, link) : nullptr;
  const size_t ctl_index = fds.size();
  if (single) collect_worker_fds(first, fds, &wait);
  if (::poll(fds.data(), fds.size(), wait) < 0) return;
  current_time = std::time(nullptr);
  note_auth_file_changes();
  for (size_t i = 0; i < watched.size(); ++i)
    if (fds[i].revents & POLLIN) accept_clients(ctx, watched[i]);
  if (single) serve_worker(first, fds, ctl_index);
}

}  // namespace embhttp
