// kw-embhttp [--catch-all] [--head-timeout S] [--quiet-timeout S] [--stall-timeout S] [--nonce-lifetime S] [--body-timeout S] [--client-limit N]
//            [--network-limit N] [--body-budget BYTES] -- SERVER-ARGS...
// (--client-limit 0 lifts the network's cap too: every client on one address.)
// Runs the embedded HTTP server the way the web server process does (SIGPIPE
// ignored, children reaped) on SERVER-ARGS, with test pages:
//   /echo      the request's environment and some headers
//   /post      the body's length and MD5; /post?trust=1 vouches for the client first
//   /big?n=N   N bytes of a repeating pattern
//   /never     never ends its answer; logs each CONNECTION_ERROR call on standard error
//   /wait?id=N waits, as a login waits for its password check, and lets its
//              connection be closed for room meanwhile (CLOSABLE_LATE, with
//              &unproven=1 CLOSABLE_UNPROVEN); logs "waiting N" when it starts
//              and "let go N" when it was closed
//   *          with --catch-all, registered last: 404 for every other address
// and two include-page functions: "true" (its condition holds) and "say" (writes its input text).
// Prints "listening PORT" per listener, then polls until SIGTERM or SIGINT.

#include <arpa/inet.h>
#include <openssl/evp.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "webserver/embhttp/defs.h"

using namespace embhttp;

namespace {

volatile sig_atomic_t stop_requested = 0;

void on_stop(int) { stop_requested = 1; }

void reap_children(int) {
  const int saved = errno;
  while (::waitpid(-1, nullptr, WNOHANG) > 0) {
  }
  errno = saved;
}

void echo_page(embhttp_arg* arg) {
  if (arg->flags & CONNECTION_ERROR) return;
  if (arg->flags & MORE_POST_DATA) return;
  embhttp_printf(arg, "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n");
  for (const char* name : {"REQUEST_METHOD", "REQUEST_URI", "QUERY_STRING", "REMOTE_ADDR", "REMOTE_USER", "HTTPS"}) {
    const char* v = embhttp_get_env(arg, name);
    embhttp_printf(arg, "%s=%s\n", name, v ? v : "(null)");
  }
  unsigned long major = 0, minor = 0;
  embhttp_get_http_version(arg, &major, &minor);
  embhttp_printf(arg, "HTTP_VERSION=%lu.%lu\n", major, minor);
  for (const char* name : {"Cookie", "User-Agent", "X-Test"}) {
    const char* v = embhttp_get_header(arg, name);
    embhttp_printf(arg, "header %s=%s\n", name, v ? v : "(null)");
  }
  const char* q = embhttp_get_env(arg, "QUERY_STRING");
  char value[20];
  for (const char* var : {"a", "v"}) {
    const int n = q ? embhttp_get_var(var, q, static_cast<int>(std::strlen(q)), value, sizeof value) : -1;
    embhttp_printf(arg, "var %s=%d:%s\n", var, n, n >= 0 ? value : "");
  }
  arg->flags |= END_OF_OUTPUT;
}

void post_page(embhttp_arg* arg) {
  if (arg->flags & CONNECTION_ERROR) return;
  const char* query = embhttp_get_env(arg, "QUERY_STRING");
  if (query != nullptr && std::strcmp(query, "trust=1") == 0) embhttp_trust_connection(arg);
  if (arg->flags & MORE_POST_DATA) return;
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int mdlen = 0;
  EVP_Digest(arg->in.buf, static_cast<size_t>(arg->in.len), md, &mdlen, EVP_md5(), nullptr);
  std::string hex;
  char b[3];
  for (unsigned i = 0; i < mdlen; ++i) {
    std::snprintf(b, sizeof b, "%02x", md[i]);
    hex += b;
  }
  embhttp_printf(arg, "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\nlength=%d md5=%s\n",
                 arg->in.len, hex.c_str());
  arg->in.num_bytes = arg->in.len;
  arg->flags |= END_OF_OUTPUT;
}

struct big_state {
  long long sent;
  long long left;
};

// Sends N bytes over as many calls as the output room needs; state holds the progress.
void big_page(embhttp_arg* arg) {
  auto* st = static_cast<big_state*>(arg->state);
  if (arg->flags & CONNECTION_ERROR) {
    delete st;
    return;
  }
  if (st == nullptr) {
    const char* q = embhttp_get_env(arg, "QUERY_STRING");
    char n[32] = "0";
    if (q) embhttp_get_var("n", q, static_cast<int>(std::strlen(q)), n, sizeof n);
    char bare[8] = "";
    if (q) embhttp_get_var("bare", q, static_cast<int>(std::strlen(q)), bare, sizeof bare);
    st = new big_state{0, std::atoll(n)};
    arg->state = st;
    if (bare[0] == '1')  // no length: the end of the connection ends the answer
      embhttp_printf(arg, "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n\r\n");
    else
      embhttp_printf(arg, "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: %lld\r\n\r\n",
                     st->left);
  }
  const int room = arg->out.len - arg->out.num_bytes;
  const long long chunk = st->left < room ? st->left : room;
  // The pattern is copied a block at a time: made byte by byte, the pages of
  // the slow-reader attack took the server seconds of a loaded machine's
  // processor, and the engine's own work waited behind them.
  static const std::string pattern = [] {
    std::string p(65536 + 26, '\0');
    for (size_t i = 0; i < p.size(); ++i) p[i] = static_cast<char>('a' + i % 26);
    return p;
  }();
  char* out = arg->out.buf + arg->out.num_bytes;
  for (long long done = 0; done < chunk;) {
    const size_t from = static_cast<size_t>((st->sent + done) % 26);
    const long long n = std::min<long long>(chunk - done, 65536);
    std::memcpy(out + done, pattern.data() + from, static_cast<size_t>(n));
    done += n;
  }
  arg->out.num_bytes += static_cast<int>(chunk);
  st->left -= chunk;
  st->sent += chunk;
  if (st->left == 0) {
    delete st;
    arg->state = nullptr;
    arg->flags |= END_OF_OUTPUT;
  }
}

void never_page(embhttp_arg* arg) {
  if (arg->flags & CONNECTION_ERROR) {
    std::fprintf(stderr, "never: CONNECTION_ERROR\n");
    std::fflush(stderr);
  }
}

void wait_page(embhttp_arg* arg) {
  auto* id = static_cast<std::string*>(arg->state);
  if (arg->flags & CONNECTION_ERROR) {
    if (id != nullptr) std::fprintf(stderr, "let go %s\n", id->c_str());
    std::fflush(stderr);
    delete id;
    arg->state = nullptr;
    return;
  }
  if (id == nullptr) {
    const char* q = embhttp_get_env(arg, "QUERY_STRING");
    const int len = q ? static_cast<int>(std::strlen(q)) : 0;
    char value[32] = "";
    if (q) embhttp_get_var("id", q, len, value, sizeof value);
    id = new std::string(value);
    arg->state = id;
    char unproven[4] = "";
    if (q) embhttp_get_var("unproven", q, len, unproven, sizeof unproven);
    embhttp_closable_while_suspended(arg, unproven[0] == '1' ? CLOSABLE_UNPROVEN : CLOSABLE_LATE);
    std::fprintf(stderr, "waiting %s\n", id->c_str());
    std::fflush(stderr);
  }
  embhttp_resume_after(arg, 3600 * 1000);
  arg->flags |= SUSPEND;
}

void not_found_page(embhttp_arg* arg) {
  if (arg->flags & CONNECTION_ERROR) return;
  embhttp_printf(arg, "HTTP/1.1 404 Not Found\r\nContent-Type: text/plain\r\nContent-Length: 12\r\n\r\nError: 404\r\n");
  arg->flags |= END_OF_OUTPUT;
}

void true_function(embhttp_arg* arg) { arg->flags |= CONDITION_TRUE | END_OF_OUTPUT; }

void say_function(embhttp_arg* arg) {
  const int n = arg->in.len < arg->out.len ? arg->in.len : arg->out.len;
  std::memcpy(arg->out.buf, arg->in.buf, static_cast<size_t>(n));
  arg->out.num_bytes = n;
  arg->flags |= END_OF_OUTPUT;
}

}  // namespace

int main(int argc, char** argv) {
  bool catch_all = false;
  int i = 1;
  for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    if (std::strcmp(argv[i], "--catch-all") == 0) {
      catch_all = true;
    } else if (std::strcmp(argv[i], "--head-timeout") == 0 && i + 1 < argc) {
      head_timeout = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--quiet-timeout") == 0 && i + 1 < argc) {
      quiet_timeout = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--stall-timeout") == 0 && i + 1 < argc) {
      stall_timeout = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--nonce-lifetime") == 0 && i + 1 < argc) {
      nonce_lifetime = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--body-timeout") == 0 && i + 1 < argc) {
      body_timeout = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--client-limit") == 0 && i + 1 < argc) {
      client_limit = std::atoi(argv[++i]);
      if (client_limit == 0) network_limit = 0;
    } else if (std::strcmp(argv[i], "--network-limit") == 0 && i + 1 < argc) {
      network_limit = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--body-budget") == 0 && i + 1 < argc) {
      body_budget = std::strtoull(argv[++i], nullptr, 10);
    } else {
      std::fprintf(stderr, "usage: kw-embhttp [--catch-all] [--head-timeout S] [--quiet-timeout S] [--stall-timeout S] [--nonce-lifetime S] [--body-timeout S] [--client-limit N] "
                   "[--network-limit N] [--body-budget BYTES] -- SERVER-ARGS...\n");
      return 2;
    }
  }
  std::vector<char*> args = {const_cast<char*>("kw-embhttp")};
  for (++i; i < argc; ++i) args.push_back(argv[i]);
  const int server_argc = static_cast<int>(args.size());
  args.push_back(nullptr);

  ::signal(SIGPIPE, SIG_IGN);
  ::signal(SIGXFSZ, SIG_IGN);  // a PUT over the file-size limit fails its write instead of ending the server
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sa.sa_handler = reap_children;
  sa.sa_flags = SA_RESTART | SA_NOCLDSTOP;
  ::sigaction(SIGCHLD, &sa, nullptr);
  sa.sa_handler = on_stop;
  sa.sa_flags = 0;
  ::sigaction(SIGTERM, &sa, nullptr);
  ::sigaction(SIGINT, &sa, nullptr);

  embhttp_ctx* ctx = embhttp_init(server_argc, args.data());
  embhttp_register_uri(ctx, "/echo", echo_page, nullptr);
  embhttp_register_uri(ctx, "/post", post_page, nullptr);
  embhttp_register_uri(ctx, "/big", big_page, nullptr);
  embhttp_register_uri(ctx, "/never", never_page, nullptr);
  embhttp_register_uri(ctx, "/wait", wait_page, nullptr);
  if (catch_all) embhttp_register_uri(ctx, "*", not_found_page, nullptr);
  embhttp_add_ssi_function(ctx, "true", true_function, nullptr);
  embhttp_add_ssi_function(ctx, "say", say_function, nullptr);

  llhead* lp;
  LL_FOREACH(&ctx->listeners, lp) {
    listener* l = LL_ENTRY(lp, listener, link);
    usa a;
    a.len = sizeof a.u;
    ::getsockname(l->sock, &a.u.sa, &a.len);
    std::printf("listening %d\n", ntohs(a.u.sa.sa_family == AF_INET6 ? a.u.sin6.sin6_port : a.u.sin.sin_port));
  }
  std::fflush(stdout);
  while (!stop_requested) embhttp_poll(ctx, 1000);
  embhttp_fini(ctx);
  return 0;
}
