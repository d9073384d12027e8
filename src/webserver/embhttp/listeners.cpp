// Listening sockets, the TLS context, new connections and workers.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "webserver/embhttp/defs.h"

namespace embhttp {

void* worker_thread(void* w);

namespace {

[[noreturn]] void fatal(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void fatal(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::vfprintf(stderr, fmt, ap);
  va_end(ap);
  std::fputc('\n', stderr);
  std::exit(1);
}

int open_listening_port(int port) {
  int sock = ::socket(AF_INET6, SOCK_STREAM, 0);
  usa sa;
  std::memset(&sa, 0, sizeof sa);
  if (sock >= 0) {
    int off = 0;
    if (::setsockopt(sock, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off) != 0)
      std::fprintf(stderr, "Unable to set socket option IPV6_V6ONLY to the listener, %s\n", last_error_text());
    sa.u.sin6.sin6_family = AF_INET6;
    sa.u.sin6.sin6_addr = in6addr_any;
    sa.u.sin6.sin6_port = htons(static_cast<uint16_t>(port));
    sa.len = sizeof sa.u.sin6;
  } else {
    sock = ::socket(AF_INET, SOCK_STREAM, 0);
    sa.u.sin.sin_family = AF_INET;
    sa.u.sin.sin_addr.s_addr = htonl(INADDR_ANY);
    sa.u.sin.sin_port = htons(static_cast<uint16_t>(port));
    sa.len = sizeof sa.u.sin;
  }
  int on = 1;
  if (sock < 0 || set_nonblocking(sock) != 0 || ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
      ::bind(sock, &sa.u.sa, sa.len) != 0 || ::listen(sock, 128) != 0) {
    const int err = errno;
    if (sock >= 0) ::close(sock);
    std::fprintf(stderr, "open_listening_port(%d): %s\n", port, std::strerror(err));
    fatal("cannot open port %d", port);
  }
  set_close_on_exec(sock);
  return sock;
}

}  // namespace

void set_ports(embhttp_ctx* ctx, const char* value) {
  while (!ll_empty(&ctx->listeners)) {
    llhead* lp = ctx->listeners.next;
    ll_del(lp);
    listener* l = LL_ENTRY(lp, listener, link);
    ::close(l->sock);
    std::free(l);
  }
  const char* list = value;
  vec item;
  while (next_list_item(&list, &item)) {
    const char last = item.ptr[item.len - 1];
    const int port = static_cast<int>(std::strtoul(item.ptr, nullptr, 10) & 0xffff);
    const int sock = open_listening_port(port);
    auto* l = static_cast<listener*>(std::calloc(1, sizeof(listener)));
    if (l == nullptr) fatal("cannot allocate listener");
    l->ctx = ctx;
    l->sock = sock;
    l->is_ssl = last == 's';
    if (l->is_ssl && ctx->ssl_ctx == nullptr) {
      ::close(sock);
      std::free(l);
      fatal("cannot add SSL socket, please specify certificate file");
    }
    ll_add_tail(&ctx->listeners, &l->link);
  }
}

void create_ssl_context(embhttp_ctx* ctx) {
  const char* cert = ctx->options[OPT_SSL_CERTIFICATE];
  const char* ciphers = ctx->options[OPT_SSL_CIPHERS] ? ctx->options[OPT_SSL_CIPHERS] : EMBHTTP_DEFAULT_CIPHERS;
  SSL_CTX* sc = SSL_CTX_new(TLS_server_method());
  if (sc == nullptr) fatal("SSL_CTX_new error");
  if (SSL_CTX_use_certificate_file(sc, cert, SSL_FILETYPE_PEM) != 1 ||
      SSL_CTX_use_PrivateKey_file(sc, cert, SSL_FILETYPE_PEM) != 1)
    fatal("cannot open %s", cert);
  if (SSL_CTX_set_cipher_list(sc, ciphers) != 1) fatal("SSL_CTX_set_cipher_list error");

  // Only TLS 1.2 and 1.3 are ever enabled; the older names are accepted words
  // that enable nothing.
  int lowest = TLS1_2_VERSION, highest = TLS1_3_VERSION;
  const char* v = ctx->options[OPT_SSL_PROTOCOLS];
  while (v != nullptr && (*v == ' ' || *v == '\t' || *v == '\n')) ++v;
  if (v != nullptr && *v != '\0') {
    std::string value = v;
    lowest = highest = 0;
    size_t p = 0;
    while (p < value.size()) {
      while (p < value.size() && value[p] == ' ') ++p;
      if (p >= value.size()) break;
      const size_t e = value.find(' ', p);
      const std::string word = value.substr(p, e == std::string::npos ? std::string::npos : e - p);
      p = e == std::string::npos ? value.size() : e;
      int version = 0;
      if (word == "TLSv1.2") {
        version = TLS1_2_VERSION;
      } else if (word == "TLSv1.3") {
        version = TLS1_3_VERSION;
      } else if (word != "SSLv2" && word != "SSLv3" && word != "TLSv1" && word != "TLSv1.1") {
        std::fprintf(stderr, "Unknown protocol %s\n", word.c_str());
        continue;
      }
      if (version == 0) continue;
      if (lowest == 0 || version < lowest) lowest = version;
      if (version > highest) highest = version;
    }
    if (lowest == 0) fatal("None of the requested SSL protocols (%s) are supported.", v);
  }
  SSL_CTX_set_min_proto_version(sc, lowest);
  SSL_CTX_set_max_proto_version(sc, highest);
  SSL_CTX_set_options(sc, SSL_OP_NO_RENEGOTIATION);
  SSL_CTX_set_mode(sc, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
  ctx->ssl_ctx = sc;
}

namespace {

// Whom a search for room looks at: the new connection's client (its own
// connections), its network, or everyone.
enum room_scope { SCOPE_CLIENT, SCOPE_NETWORK, SCOPE_TABLE };

// Whether two peers count as one client (the same IPv4 address or IPv6 /64),
// or with network set as one network (the same IPv4 /24 or IPv6 /48).
bool same_client(const usa* a, const usa* b, bool network = false);
// A client's key, or with network set its network's (16 bytes).
void peer_key(const usa* a, uint8_t key[16], bool network = false);
// The key of the coarse network a peer belongs to (16 bytes): an IPv4 /16, an
// IPv6 /32, all of loopback as one (an IPv4-mapped address as its IPv4 one).
void coarse_key(const usa* a, uint8_t key[16]);

// Whether the client has already left a connection that carries nothing of
// it: no request has come on it, and the client hung up or reset it.  A
// browser leaves many such on a busy server (connections it gave up before or
// during their TLS handshake); they are closed by this worker's next pass, but
// a new socket of the same client is counted before that.  A plain connection
// whose client hung up after sending bytes may hold a whole request, and a TLS
// one its last request before the alert: those are left to the normal pass.
bool left_by_client(conn* c) {
  if ((c->rem.flags & F_HEADERS_READ) || c->loc.io_class != nullptr || c->rem.io_class == nullptr ||
      c->linger_until != 0)
    return false;
  pollfd p{c->rem.chan.sock, POLLRDHUP, 0};
  if (::poll(&p, 1, 0) != 1) return false;
  if (p.revents & (POLLHUP | POLLERR)) return true;
  if (!(p.revents & POLLRDHUP)) return false;
  // A TLS handshake cannot end once the client stopped sending.
  if (c->rem.io_class == &io_ssl && !(c->rem.flags & F_TLS_ACCEPTED)) return true;
  int pending = 0;
  if (c->rem.io_class == &io_ssl && SSL_has_pending(c->rem.chan.ssl.ssl) == 1) return false;  // read ahead
  return io_data_len(&c->rem.io) == 0 && ::ioctl(c->rem.chan.sock, FIONREAD, &pending) == 0 && pending == 0;
}

bool unread_bytes(const conn* c) {
  int pending = 0;
  return c->rem.io_class != nullptr && (::ioctl(c->rem.chan.sock, FIONREAD, &pending) != 0 || pending > 0);
}

bool handshaking(const conn* c) {
  return c->rem.io_class == &io_ssl && !(c->rem.flags & F_TLS_ACCEPTED);
}

// The order in which connections are closed to make room, first to go
// first; RANK_KEEP is never closed.  Among one rank the longest waiting
// (the oldest request, or the longest idle) goes first.
enum room_rank {
  RANK_CLOSING,      // its answer is out, only what the client still sends is dropped
  RANK_UNPROVEN,     // nobody vouched for its client, and it has not sent a whole request (or body) yet,
                     // or its answer waits for the client to read, or its page let it go (CLOSABLE_UNPROVEN)
  RANK_IDLE,         // waits for the next request after an answer
  RANK_LATE,         // its page let it go after the idle ones (CLOSABLE_LATE)
  RANK_TRUSTED_IDLE, // waits for the next request, of a client the embedding vouched for
  RANK_KEEP,
};

// A suspended request whose page lets it be closed (embhttp_closable_while_suspended),
// and has not been woken: what it waits for is not there yet.
bool closable_now(const conn* c) {
  return c->closable != 0 && !c->trusted && c->loc.io_class == &io_embedded &&
         !__atomic_load_n(&c->wake_pending, __ATOMIC_ACQUIRE);
}

// For a connection of another client: a client that holds slots with
// handshakes, heads or bodies it does not finish (or answers it does not
// read) loses them before anyone's idle connection, and a logged-in user's
// idle connection is the last to go.  *what names the state for the log.
room_rank rank_among_others(conn* c, const char** what) {
  *what = "closing";
  if (c->linger_until != 0) return RANK_CLOSING;
  const bool head_read = (c->rem.flags & F_HEADERS_READ) != 0;
  const bool answering = c->loc.io_class != nullptr || io_data_len(&c->loc.io) > 0 || c->send_blocked;
  if (!head_read && !answering) {
    if (c->served && io_data_len(&c->rem.io) == 0 && !handshaking(c) && !unread_bytes(c)) {
      *what = "idle";
      return c->trusted ? RANK_TRUSTED_IDLE : RANK_IDLE;
    }
    if (c->trusted) return RANK_KEEP;  // its next request is coming
    *what = !c->heard_from ? "silent" : handshaking(c) ? "in its TLS handshake" : "sending its head";
    return RANK_UNPROVEN;
  }
  if (c->trusted) return RANK_KEEP;
  if (head_read && c->rem.content_len > c->rem.io.total && !c->rem_eof) {
    *what = "sending its body";
    return RANK_UNPROVEN;
  }
  if (io_data_len(&c->loc.io) > 0 || c->send_blocked) {
    *what = "not reading its answer";
    return RANK_UNPROVEN;
  }
  if (closable_now(c)) {
    *what = "its request waits";
    return c->closable == CLOSABLE_LATE ? RANK_LATE : RANK_UNPROVEN;
  }
  return RANK_KEEP;  // its answer is being made
}

// For a connection of the new connection's own client, at its share: a
// connection that has not brought a whole request of a client nobody vouched
// for (silent, in its TLS handshake, sending its head or body) and one that
// waits for its next request go alike, the longest held first, so that a
// client cannot keep its share with connections it never uses, and a newcomer
// has the time of the others' turns to make its request; then a suspended
// request its page lets go; a logged-in user's waiting connection last.
// Never a request being answered, nor bytes that came and are not read yet
// (a new connection's first ones, a request).
room_rank rank_among_own(conn* c, const char** what) {
  *what = "closing";
  if (c->linger_until != 0) return RANK_CLOSING;
  if (closable_now(c)) {
    *what = "its request waits";
    return RANK_LATE;
  }
  const bool head_read = (c->rem.flags & F_HEADERS_READ) != 0;
  const bool answering = c->loc.io_class != nullptr || io_data_len(&c->loc.io) > 0 || c->send_blocked;
  if (answering || unread_bytes(c)) return RANK_KEEP;
  if (!head_read) {
    const bool idle = c->served && io_data_len(&c->rem.io) == 0 && !handshaking(c);
    if (idle) {
      *what = "waiting";
      return c->trusted ? RANK_TRUSTED_IDLE : RANK_IDLE;
    }
    if (c->trusted) return RANK_KEEP;  // its next request is coming
    *what = !c->heard_from ? "waiting" : handshaking(c) ? "in its TLS handshake" : "sending its head";
    return RANK_IDLE;
  }
  if (!c->trusted && c->rem.content_len > c->rem.io.total && !c->rem_eof) {
    *what = "sending its body";
    return RANK_IDLE;
  }
  return RANK_KEEP;
}

// The connections a client (or network) may hold before it counts as holding
// more than others when room is made: a browser opens six at once for a page
// (its style sheet, scripts and images), and those are no more to blame than
// an attacker's one stalled handshake per network.  Between the clients of a
// /24 at its share, and between the /24s of the coarse network that pays in
// a full table; the coarse networks themselves count every connection
// (close_fairly).
constexpr std::ptrdiff_t kFairAllowance = 8;

// A connection accepted this recently is, when room is made, ranked with the
// waiting logins of its group and goes after them, not with the handshakes and
// heads it is in (in a full table, inside the coarse network that pays: it
// never decides which network that is).  A browser's new connection spends its first moments in its
// TLS handshake and then sends its request: a logged-in browser's page, a
// login with the device cookie, an administrator's first login are all "in a
// handshake" or "sending a head" there, states an attacker's stalled
// connections share, and would go before the attacker's waiting logins.  It
// changes no more of the order than that: older handshakes and heads, and
// idle connections, still go before it, the oldest first.  (Sparing the
// connections of a client that holds a trusted one would miss the browser that
// is not logged in yet: its cookie login, the administrator's first login.)
constexpr int64_t kGraceMs = 2000;

// A seed nobody outside can guess, for the lots drawn between networks.
uint64_t lot_seed() {
  uint64_t seed = 0;
  if (::getrandom(&seed, sizeof seed, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof seed))
    seed = static_cast<uint64_t>(now_ms()) ^ (static_cast<uint64_t>(::getpid()) << 32) ^
           reinterpret_cast<uintptr_t>(&seed);
  return seed;
}

// Closes a connection of the given client's network (scope SCOPE_NETWORK) or
// of anyone (SCOPE_TABLE), the one that gives up its slot most fairly.  A
// closing one goes first, a logged-in user's idle one last; between them
// those of clients nobody vouched for.
//
// In the full table (SCOPE_TABLE) the coarse network pays first (an IPv4 /16,
// an IPv6 /32, all of loopback: coarse_key, the unit the logins take turns
// over and the one an attacker cannot multiply cheaply): the one that holds
// the most connections of that kind, counted one by one, a few as well as
// many.  So no connection of a coarse network is closed while another holds
// more than it does: an attacker who fills the table from many networks pays
// with its own connections, wherever each holds only four, and a network
// that holds one, an administrator's first login, keeps it until no other
// holds more.  What a network holds is what may go at this step: its
// connections of clients nobody vouched for that could be closed now (once
// only a logged-in user's idle ones are left, those).  A request being
// answered, a logged-in user's connections and a login with a valid device
// cookie waiting for its check are not counted: the server keeps them, and
// counting them would make a network pay with its other connections (a first
// login beside a logged-in browser of the same network) for slots that are
// not to be had.
// On a tie, the newcomer's own network pays when it is one of those that hold
// the most (it asks for a slot while holding as many as anyone); else the
// network whose connection stands first by its rank alone (one that never
// brought a request, or an idle one, before a waiting login); still tied, one
// drawn by lot.  Which network pays never depends on the grace, on which one
// finished its handshake, nor on ages: a client sets those by its own timing
// (sending nothing, closing each connection inside the grace, sending its
// logins before another's), and they would pick the one network that holds
// least.  Those order the connections inside the network chosen, where a
// browser's six for a page are no more to blame than anyone's one: first the
// /24 (IPv6 /48) that holds the most beyond kFairAllowance, so that a
// network's few keep their place beside the many of another /24 of their
// coarse network.
//
// Inside the network (and for a /24 at its share, SCOPE_NETWORK, the client
// that holds the most beyond kFairAllowance first): by rank_among_others,
// one accepted less than kGraceMs ago ranked with the waiting requests and
// after them; then one that never finished its TLS handshake (or sent
// nothing) before one that did; then one that is not a waiting request
// (closable_now) before one that is; then the longest waiting, except among
// waiting requests, where the newest goes first: a login waiting for its
// password check gets nearer its turn the longer it waits (the checks take the
// oldest of each network in turn), and closing the oldest would close, for
// ever, the very login that was about to be checked.  So whoever fills the
// table or a share makes the room for a newcomer, and among many that each
// hold a handful, the connection that has shown least and waited longest
// goes, not a browser's page load for holding six.  False when there is none
// to close.
bool close_fairly(worker* w, const usa* client, room_scope scope, const char** why, usa* whose) {
  using key = std::array<uint8_t, 16>;
  struct candidate {
    conn* c;
    room_rank rank;
    const char* what;
    key group;     // of the client (SCOPE_NETWORK) or the coarse network (SCOPE_TABLE)
    key subgroup;  // SCOPE_TABLE: of the /24 network in the coarse one
    bool fresh;    // accepted less than kGraceMs ago
    bool shown;    // it has finished its TLS handshake (or sent bytes over plain TCP)
    bool waiting;  // a suspended request its page let go (closable_now)
  };
  const int64_t now = now_ms();
  std::vector<candidate> found;
  std::vector<key> held, held_sub;  // the group and subgroup of every connection looked at, but a logged-in one
  llhead* lp;
  LL_FOREACH(&w->connections, lp) {
    conn* c = LL_ENTRY(lp, conn, link);
    if (scope == SCOPE_NETWORK && !same_client(client, &c->peer, true)) continue;
    candidate k{c, RANK_KEEP, "", {}, {}, now - c->accepted_ms < kGraceMs, c->heard_from && !handshaking(c),
                closable_now(c)};
    if (scope == SCOPE_TABLE) {
      coarse_key(&c->peer, k.group.data());
      peer_key(&c->peer, k.subgroup.data(), true);
    } else {
      peer_key(&c->peer, k.group.data());
    }
    // A logged-in browser's connections are not what a client or /24 holds
    // against others: counted, its six idle ones and the new ones of its next
    // page would put its /24 past the allowance among attackers holding one
    // each, and the page's new connections would go first.
    if (!c->trusted) {
      held.push_back(k.group);
      held_sub.push_back(k.subgroup);
    }
    k.rank = rank_among_others(c, &k.what);
    if (k.rank != RANK_KEEP) found.push_back(k);
  }
  if (found.empty()) return false;
  std::sort(held.begin(), held.end());
  std::sort(held_sub.begin(), held_sub.end());
  const auto count = [](const std::vector<key>& all, const key& g) {
    const auto range = std::equal_range(all.begin(), all.end(), g);
    const std::ptrdiff_t n = range.second - range.first;
    return n > kFairAllowance ? n - kFairAllowance : std::ptrdiff_t{0};
  };
  // A connection just accepted goes with the waiting logins, after them: it
  // is in the handshake or the head every new connection passes through.
  const auto closing_rank = [](const candidate& k) {
    return k.fresh && k.rank < RANK_LATE ? RANK_LATE : k.rank;
  };
  const auto tier = [](room_rank r) { return r == RANK_CLOSING ? 0 : r == RANK_TRUSTED_IDLE ? 2 : 1; };
  int first_tier = 2;
  for (const candidate& k : found) first_tier = std::min(first_tier, tier(k.rank));

  // The full table: the coarse network that pays, of those with connections
  // of the first tier.
  bool one_network = false;
  key paying{};
  if (scope == SCOPE_TABLE) {
    struct network {
      std::ptrdiff_t holds = 0;
      room_rank first = RANK_KEEP;  // its connection that stands first, by rank alone
      uint64_t lot = 0;
    };
    std::map<key, network> networks;
    for (const candidate& k : found) {
      if (tier(k.rank) != first_tier) continue;
      network& n = networks[k.group];
      ++n.holds;
      n.first = std::min(n.first, k.rank);
    }
    key own;
    coarse_key(client, own.data());
    static thread_local std::mt19937_64 draw{lot_seed()};
    const network* best = nullptr;
    for (auto& entry : networks) {
      network& n = entry.second;
      n.lot = draw();
      if (best != nullptr) {
        const bool mine = entry.first == own, best_mine = paying == own;
        if (n.holds != best->holds) {
          if (n.holds < best->holds) continue;
        } else if (mine != best_mine) {
          if (!mine) continue;
        } else if (n.first != best->first) {
          if (n.first > best->first) continue;
        } else if (n.lot < best->lot) {
          continue;
        }
      }
      best = &n;
      paying = entry.first;
    }
    one_network = true;
  }

  const candidate* best = nullptr;
  std::ptrdiff_t best_count = 0, best_sub = 0;
  for (const candidate& k : found) {
    if (tier(k.rank) != first_tier || (one_network && k.group != paying)) continue;
    // In the table the network is chosen: the clients' count is that of a /24 network.
    const std::ptrdiff_t n = one_network ? 0 : count(held, k.group), sub = count(held_sub, k.subgroup);
    if (best != nullptr) {
      // The list is in the order of acceptance: on a tie the first found is the older.
      if (n != best_count) {
        if (n < best_count) continue;
      } else if (sub != best_sub) {
        if (sub < best_sub) continue;
      } else if (closing_rank(k) != closing_rank(*best)) {
        if (closing_rank(k) > closing_rank(*best)) continue;
      } else if (k.fresh != best->fresh) {
        if (k.fresh) continue;
      } else if (k.shown != best->shown) {
        // A handshake never finished goes before a connection that got
        // through one: a browser opens connections ahead of its requests and
        // may send nothing on them for a while, and the oldest of those must
        // not go for connections that stalled in their handshakes since.
        if (k.shown) continue;
      } else if (k.waiting != best->waiting) {
        if (k.waiting) continue;
      } else if (k.waiting) {
        if (k.c->closable_since_ms < best->c->closable_since_ms) continue;  // on a tie the later found
      } else if (k.c->started >= best->c->started) {
        continue;
      }
    }
    best = &k;
    best_count = n;
    best_sub = sub;
  }
  *why = best->what;
  *whose = best->c->peer;
  destroy_connection(best->c);
  return true;
}

// Makes room for a new connection of the given client.  For a client at its
// share (scope SCOPE_CLIENT), the connections it already left are closed
// first, all of them and without a word: they hold nothing and are no
// eviction; otherwise one of its connections that waits for a request is
// closed, the longest waiting first (a browser opens sockets ahead of its
// requests, and may send nothing on them for a while), then one whose page
// lets it go.  For its network at its share, or a full table, close_fairly.
// Only this worker's connections are looked at.  False when there is none to
// close.
bool make_room(worker* w, const usa* client, room_scope scope) {
  char addr[64], net[64];
  if (scope != SCOPE_CLIENT) {
    const char* why = "";
    usa whose;
    if (!close_fairly(w, client, scope, &why, &whose)) return false;
    if (scope == SCOPE_NETWORK)
      log_error(LOG_WRITE, nullptr, "the network of %s holds too many connections, closing one of %s (%s)",
                peer_text(client, net, sizeof net), peer_text(&whose, addr, sizeof addr), why);
    else
      log_error(LOG_WRITE, nullptr, "connection table full, closing a connection of %s (%s)",
                peer_text(&whose, addr, sizeof addr), why);
    return true;
  }
  llhead *lp, *tmp;
  bool freed = false;
  LL_FOREACH_SAFE(&w->connections, lp, tmp) {
    conn* c = LL_ENTRY(lp, conn, link);
    if (same_client(client, &c->peer) && left_by_client(c)) {
      destroy_connection(c);
      freed = true;
    }
  }
  if (freed) return true;
  conn* victim = nullptr;
  room_rank best = RANK_KEEP;
  const char* victim_what = "";
  LL_FOREACH(&w->connections, lp) {
    conn* c = LL_ENTRY(lp, conn, link);
    if (!same_client(client, &c->peer)) continue;
    const char* what;
    const room_rank r = rank_among_own(c, &what);
    // The list is in the order of acceptance: on a tie the first found is the older.
    if (r > best || (r == best && (victim == nullptr || c->started >= victim->started))) continue;
    victim = c;
    best = r;
    victim_what = what;
    if (r == RANK_CLOSING) break;
  }
  if (victim == nullptr) return false;
  log_error(LOG_WRITE, nullptr, "%s holds too many connections, closing its oldest one (%s)",
            peer_text(&victim->peer, addr, sizeof addr), victim_what);
  destroy_connection(victim);
  return true;
}

}  // namespace

void add_socket(worker* w, int sock, int is_ssl) {
  embhttp_ctx* ctx = w->ctx;
  const bool inetd = is_true(ctx->options[OPT_INETD]);
  auto fail = [&](const char* fmt, const char* what) {
    std::fprintf(stderr, fmt, what);
    std::fputc('\n', stderr);
    if (inetd) std::exit(1);
  };
  set_nonblocking(sock);
  usa sa;
  std::memset(&sa, 0, sizeof sa);
  sa.len = sizeof sa.u;
  if (::getpeername(sock, &sa.u.sa, &sa.len) != 0) {
    fail("add_socket: %s", last_error_text());
    ::close(sock);
    return;
  }
  // Counted here, on the worker's own thread, under the table's lock: the
  // accepting thread hands sockets over faster than workers take them.
  // A client at its share makes room among its own connections that wait, a
  // network at its share among the network's.
  int counted = count_peer(ctx, &sa);
  for (int tries = 0; counted != PEER_COUNTED && tries < 2; ++tries) {
    if (!make_room(w, &sa, counted == PEER_CLIENT_FULL ? SCOPE_CLIENT : SCOPE_NETWORK)) break;
    counted = count_peer(ctx, &sa);
  }
  if (counted != PEER_COUNTED) {
    char addr[64];
    log_error(LOG_WRITE, nullptr, "%s%s holds too many connections, discarding socket %d",
              counted == PEER_NETWORK_FULL ? "the network of " : "", peer_text(&sa, addr, sizeof addr), sock);
    ::close(sock);
    return;
  }
  if (__atomic_load_n(&ctx->num_conns, __ATOMIC_RELAXED) >= MAX_CONNECTIONS && !make_room(w, &sa, SCOPE_TABLE)) {
    log_error(LOG_WRITE, nullptr, "ctx %p: discarding socket %d, too busy", static_cast<void*>(ctx), sock);
    uncount_peer(ctx, &sa);
    ::close(sock);
    return;
  }
  SSL* ssl = nullptr;
  if (is_ssl) {
    ssl = SSL_new(ctx->ssl_ctx);
    if (ssl == nullptr) {
      fail("add_socket: SSL_new: %s", last_error_text());
      uncount_peer(ctx, &sa);
      ::close(sock);
      return;
    }
    if (SSL_set_fd(ssl, sock) != 1) {
      fail("add_socket: SSL_set_fd: %s", last_error_text());
      uncount_peer(ctx, &sa);
      ::close(sock);
      SSL_free(ssl);
      return;
    }
  }
  conn* c = new_conn_block(w);
  if (c == nullptr) {
    if (ssl) SSL_free(ssl);
    uncount_peer(ctx, &sa);
    ::close(sock);
    fail("add_socket: calloc: %s", last_error_text());
    return;
  }
  c->ctx = ctx;
  c->w = w;
  c->loc.c = c;
  c->rem.c = c;
  c->peer = sa;
  c->peer_counted = 1;
  c->started = current_time;
  c->accepted_ms = now_ms();
  c->expires = current_time + idle_timeout;
  c->head_deadline = current_time + (quiet_timeout < head_timeout ? quiet_timeout : head_timeout);
  c->client_moved = current_time;
  usa local;
  local.len = sizeof local.u;
  if (::getsockname(sock, &local.u.sa, &local.len) == 0)
    c->local_port = local.u.sa.sa_family == AF_INET6 ? local.u.sin6.sin6_port : local.u.sin.sin_port;
  set_close_on_exec(sock);
  const int one = 1;
  (void)::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);  // answers go out as they are written
  char* bufs = reinterpret_cast<char*>(c + 1);
  c->loc.io.buf = bufs;
  c->loc.io.size = IO_BUF_SIZE;
  c->rem.io.buf = bufs + IO_BUF_SIZE;
  c->rem.io.size = IO_BUF_SIZE;
  c->rem.chan.sock = sock;
  c->rem.io_class = &io_socket;
  c->pfd_rem = c->pfd_loc = -1;
  if (is_ssl) {
    c->rem.chan.ssl.ssl = ssl;
    c->rem.io_class = &io_ssl;
  }
  ll_add_tail(&w->connections, &c->link);
  w->num_conns++;
  __atomic_add_fetch(&ctx->num_conns, 1, __ATOMIC_RELAXED);
  if (is_ssl) ssl_handshake(&c->rem);
}

namespace {

// A client's key, or with network set its network's: an IPv4 address (or
// /24) in its IPv4-mapped form, an IPv6 /64 (or /48) with the rest zero.
void peer_key(const usa* a, uint8_t key[16], bool network) {
  std::memset(key, 0, 16);
  uint32_t v4;
  if (peer_ipv4(a, &v4)) {
    key[10] = key[11] = 0xff;
    for (int i = 0; i < (network ? 3 : 4); ++i) key[12 + i] = static_cast<uint8_t>(v4 >> (24 - 8 * i));
  } else if (a->u.sa.sa_family == AF_INET6) {
    // An IPv6 host is given a whole /64 and may pick any address in it; a site a /48.
    std::memcpy(key, a->u.sin6.sin6_addr.s6_addr, network ? 6 : 8);
  }
}

void coarse_key(const usa* a, uint8_t key[16]) {
  std::memset(key, 0, 16);
  uint32_t v4;
  if (peer_ipv4(a, &v4)) {
    if ((v4 >> 24) == 127) {  // the machine itself, whatever address of 127/8: ::1's key
      key[15] = 1;
      return;
    }
    key[10] = key[11] = 0xff;
    key[12] = static_cast<uint8_t>(v4 >> 24);
    key[13] = static_cast<uint8_t>(v4 >> 16);
  } else if (a->u.sa.sa_family == AF_INET6) {
    if (IN6_IS_ADDR_LOOPBACK(&a->u.sin6.sin6_addr)) {
      key[15] = 1;
      return;
    }
    // A provider's allocation: an IPv6 site gets a /48, and an attacker as
    // many /48s as it likes within one.
    std::memcpy(key, a->u.sin6.sin6_addr.s6_addr, 4);
  }
}

bool same_client(const usa* a, const usa* b, bool network) {
  uint8_t ka[16], kb[16];
  peer_key(a, ka, network);
  peer_key(b, kb, network);
  return std::memcmp(ka, kb, 16) == 0;
}

peer_count* find_peer(peer_count* table, const uint8_t key[16]) {
  for (int i = 0; i < PEER_SLOTS; ++i)
    if (table[i].count > 0 && std::memcmp(table[i].key, key, 16) == 0) return &table[i];
  return nullptr;
}

// The slot of a key in the table, a free one taken for it when it has none; null when the table is full.
peer_count* peer_slot(peer_count* table, const uint8_t key[16]) {
  if (peer_count* p = find_peer(table, key)) return p;
  for (int i = 0; i < PEER_SLOTS; ++i) {
    if (table[i].count != 0) continue;
    std::memcpy(table[i].key, key, 16);
    return &table[i];
  }
  return nullptr;
}

}  // namespace

int count_peer(embhttp_ctx* ctx, const usa* peer) {
  uint8_t key[16], net_key[16];
  peer_key(peer, key);
  peer_key(peer, net_key, true);
  pthread_mutex_lock(&ctx->peers_lock);
  peer_count* p = peer_slot(ctx->peers, key);
  peer_count* n = peer_slot(ctx->networks, net_key);
  int result = PEER_COUNTED;
  if (p == nullptr || (client_limit > 0 && p->count >= client_limit))
    result = PEER_CLIENT_FULL;
  else if (n == nullptr || (network_limit > 0 && n->count >= network_limit))
    result = PEER_NETWORK_FULL;
  if (result == PEER_COUNTED) {
    ++p->count;
    ++n->count;
  }
  pthread_mutex_unlock(&ctx->peers_lock);
  return result;
}

void uncount_peer(embhttp_ctx* ctx, const usa* peer) {
  uint8_t key[16], net_key[16];
  peer_key(peer, key);
  peer_key(peer, net_key, true);
  pthread_mutex_lock(&ctx->peers_lock);
  if (peer_count* p = find_peer(ctx->peers, key)) --p->count;
  if (peer_count* n = find_peer(ctx->networks, net_key)) --n->count;
  pthread_mutex_unlock(&ctx->peers_lock);
}

void stop_worker_thread(worker* w) {
  __atomic_store_n(&w->stop, 1, __ATOMIC_SEQ_CST);
  // Wake its thread at once; a wakeup for no connection of the worker changes nothing.
  char msg[12] = {};
  const int cmd = CMD_WAKEUP;
  std::memcpy(msg, &cmd, 4);
  if (w->ctl[1] >= 0) (void)::send(w->ctl[1], msg, sizeof msg, MSG_NOSIGNAL);
}

worker* add_worker(embhttp_ctx* ctx) {
  auto* w = static_cast<worker*>(std::calloc(1, sizeof(worker)));
  if (w == nullptr) fatal("Cannot allocate worker");
  w->ctx = ctx;
  ll_init(&w->connections);
  // A private pair: no other process can reach it, and only this worker reads it.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, w->ctl) != 0) w->ctl[0] = w->ctl[1] = -1;
  ll_add_tail(&ctx->workers, &w->link);
  return w;
}

void set_threads(embhttp_ctx* ctx, const char* value) {
  if (value == nullptr) return;
  long n = std::strtol(value, nullptr, 10);
  if (n < 1) n = 1;
  int count = 0;
  llhead* lp;
  LL_FOREACH(&ctx->workers, lp) ++count;
  if (n == 1) {
    if (count == 1 && !LL_ENTRY(ctx->workers.next, worker, link)->threaded) return;
    while (!ll_empty(&ctx->workers)) {
      lp = ctx->workers.next;
      ll_del(lp);
      worker* w = LL_ENTRY(lp, worker, link);
      ll_init(&w->link);
      if (!w->threaded) {
        while (!ll_empty(&w->connections)) destroy_connection(LL_ENTRY(w->connections.next, conn, link));
        if (w->ctl[0] >= 0) ::close(w->ctl[0]);
        if (w->ctl[1] >= 0) ::close(w->ctl[1]);
        std::free(w);
        continue;
      }
      stop_worker_thread(w);
    }
    add_worker(ctx);
    return;
  }
  for (; count < n; ++count) {
    worker* w = add_worker(ctx);
    w->threaded = 1;
    pthread_t t;
    __atomic_add_fetch(&ctx->live_threads, 1, __ATOMIC_SEQ_CST);
    if (pthread_create(&t, nullptr, worker_thread, w) != 0) {
      __atomic_sub_fetch(&ctx->live_threads, 1, __ATOMIC_SEQ_CST);
      std::fprintf(stderr, "cannot start a worker thread: %s\n", last_error_text());
      ll_del(&w->link);
      if (w->ctl[0] >= 0) ::close(w->ctl[0]);
      if (w->ctl[1] >= 0) ::close(w->ctl[1]);
      std::free(w);
      break;
    }
    pthread_detach(t);
  }
}

void set_inetd(embhttp_ctx* ctx, const char* value) {
  if (!is_true(value)) return;
  set_option_now(ctx, "ports", nullptr);
  if (std::freopen("/dev/null", "a", stderr) == nullptr) {
  }
  ctx->inetd_pending = 1;  // standard input joins the first worker once it exists
}

}  // namespace embhttp
