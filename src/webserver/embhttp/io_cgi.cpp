// CGI/1.1 programs: the environment, the start of the program and the "cgi"
// channel that carries a POST body to it and its output to the client.

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "webserver/embhttp/defs.h"

namespace embhttp {

namespace {

// Holds the environment handed to execve: strings packed back to back in buf, each ending in a
// NUL, with len the next free offset and vars the table of pointers into buf that gets a null
// entry after its last string.
struct env_block {
  char buf[4096];
  int len;
  char* vars[64];
  int nvars;
};

void addenv(env_block* b, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void addenv(env_block* b, const char* fmt, ...) {
  // Two bytes of buf stay unused, so buf[len] can take the closing NUL at the end. A value that
  // vsnprintf truncates (n >= room) is dropped, not added cut short. Example: len 4090 gives room
  // 4, so "A=1" (n 3) fits and len becomes 4094.
  const int room = 4094 - b->len;
  if (room <= 0) return;
  va_list ap;
  va_start(ap, fmt);
  const int n = std::vsnprintf(b->buf + b->len, static_cast<size_t>(room), fmt, ap);
  va_end(ap);
  // The limit of 62 keeps a slot free for the null entry that ends vars.
  if (n > 0 && n < room && b->nvars < 62) {
    b->vars[b->nvars++] = b->buf + b->len;
    // The step is n + 1, past the NUL, so the next string starts after this one's terminator.
    b->len += n + 1;
  }
}

// Header names that must not reach programs: "Proxy" would become HTTP_PROXY,
// which programs take as their proxy, and Authorization carries credentials.
bool header_passed(const char* name, size_t len) {
  // Any name holding a character other than a letter, digit or '-' is also skipped, an underscore
  // or a space included, so every variable name is built only by upper-casing letters and turning
  // '-' into '_'.
  if ((len == 5 && compare_nocase(name, "Proxy", 5) == 0) || (len == 13 && compare_nocase(name, "Authorization", 13) == 0))
    return false;
  for (size_t i = 0; i < len; ++i)
    if (!std::isalnum(static_cast<unsigned char>(name[i])) && name[i] != '-') return false;
  return true;
}

// Adds each request header as HTTP_NAME=value, for example "User-Agent: x" as HTTP_USER_AGENT=x.
void add_http_headers_to_env(env_block* b, const conn* c) {
  // The header lines run from c->headers to the end of the header block, whose length is counted
  // from the start of c->request.
  const char* end = c->request + c->rem.headers_len;
  for (const char* s = c->headers; s < end;) {
    const char* nl = static_cast<const char*>(std::memchr(s, '\n', static_cast<size_t>(end - s)));
    const char* le = nl ? nl : end;
    const char* colon = static_cast<const char*>(std::memchr(s, ':', static_cast<size_t>(le - s)));
    // The copy needs (le - s) + 5 bytes: "HTTP_", the name, '=', the value and a NUL, with two
    // bytes after the colon dropped. The bound keeps this under 4094 - len, which leaves buf[len]
    // for the final NUL. A header with an empty name, or fewer than three bytes from the colon to
    // the line end, is skipped.
    if (colon != nullptr && colon != s && le - colon > 2 && header_passed(s, static_cast<size_t>(colon - s)) &&
        le - s < 4089 - b->len && b->nvars < 62) {
      char* p = b->buf + b->len;
      p += std::sprintf(p, "HTTP_");
      for (const char* q = s; q < colon; ++q)
        *p++ = *q == '-' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(*q)));
      *p++ = '=';
      // The value starts two bytes after the colon, past the colon and one separator.
      const char* v = colon + 2;
      const char* ve = le;
      // A CRLF line end loses its CR.
      if (ve > v && ve[-1] == '\r') --ve;
      std::memcpy(p, v, static_cast<size_t>(ve - v));
      p += ve - v;
      *p++ = '\0';
      b->vars[b->nvars++] = b->buf + b->len;
      b->len = static_cast<int>(p - b->buf);
    }
    // A last line with no newline ends the scan.
    s = nl ? nl + 1 : end;
  }
}

// The child: only async-signal-safe calls between fork and exec.
[[noreturn]] void run_child(int sock, int log_fd, const char* dir, const char* prog, const char* interp,
                            char* const* env, const char* fail_line, size_t fail_len) {
  // Signals as a fresh program expects them: default dispositions, nothing blocked.
  for (int sig = 1; sig < NSIG; ++sig) ::signal(sig, SIG_DFL);
  // Clearing the mask and the dispositions matters because both survive execve.
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  ::setpgid(0, 0);
  // If chdir fails the program starts in the server's own directory; exec still goes ahead.
  if (::chdir(dir) != 0) {
  }
  ::dup2(sock, 0);
  ::dup2(sock, 1);
  // Without a log descriptor, stderr stays the one the server itself has.
  if (log_fd >= 0) ::dup2(log_fd, 2);
  // The program's standard descriptors are blocking, as programs expect.
  ::fcntl(0, F_SETFL, ::fcntl(0, F_GETFL) & ~O_NONBLOCK);
  // Nothing but the standard descriptors is inherited.
  if (::syscall(SYS_close_range, 3u, ~0u, 0u) != 0)
    for (int fd = 3; fd < 65536; ++fd) ::close(fd);
  // With an interpreter the script is its argument; otherwise the script is run itself. prog is
  // only the file name, and it is found because the child has already moved into the script's
  // directory.
  if (interp != nullptr) {
    char* const argv[] = {const_cast<char*>(interp), const_cast<char*>(prog), nullptr};
    ::execve(interp, argv, env);
  } else {
    char* const argv[] = {const_cast<char*>(prog), nullptr};
    ::execve(prog, argv, env);
  }
  // Reached only when execve failed. The line was formatted before fork, and _exit skips stdio
  // flushing, so only async-signal-safe calls run here.
  ssize_t w = ::write(2, fail_line, fail_len);
  (void)w;
  ::_exit(1);
}

// Before the header block is whole, each call adds the program's output to s->io behind the
// 17-byte status line placed by do_cgi and answers 0. Once F_HEADERS_READ is set, it answers the
// plain recv count.
int read_cgi(stream* s, void* buf, size_t len) {
  conn* c = s->c;
  // F_KEEP_OPEN is set again only where the header block is still being gathered; every other
  // return leaves it cleared.
  s->flags &= ~F_KEEP_OPEN;
  const ssize_t n = ::recv(s->chan.cgi.sock, buf, len, 0);
  // output_ended stops close_cgi from signalling a program that has finished its output.
  if (n == 0) s->chan.cgi.output_ended = 1;
  if (s->flags & F_HEADERS_READ) return static_cast<int>(n);
  if ((n < 0 && errno != EAGAIN && errno != EINTR) || n == 0) {
    send_error(c, 500, "Error running CGI");
    return static_cast<int>(n);
  }
  s->flags |= F_KEEP_OPEN;
  if (n > 0) io_inc_head(&s->io, static_cast<uint64_t>(n));
  // The header block is measured from offset 0, so the status line placed by do_cgi counts as its
  // first line.
  const int h = get_headers_len(s->io.buf, s->io.head);
  if (h < 0 || (h == 0 && io_space_len(&s->io) == 0)) {
    // A control byte, or a header block that does not fit the buffer.
    s->flags &= ~F_KEEP_OPEN;
    // Offset 17 skips that status line, so only the program's own bytes are logged.
    log_error(LOG_WRITE, c, "CGI script sent invalid headers: [%.*s]", static_cast<int>(s->io.head - 17),
              s->io.buf + 17);
    send_error(c, 500, "Bad headers sent");
    return 0;
  }
  if (h == 0) {
    s->io.tail = s->io.head;  // nothing reaches the client before the header block is whole
    return 0;
  }
  parsed_headers ph;
  std::memset(&ph, 0, sizeof ph);
  parse_headers(s->io.buf, h, &ph);
  s->content_len = ph.content_length;
  int status = static_cast<int>(ph.status);
  // A Location header wins over any Status header; with neither, the answer is 200.
  if (ph.location.len > 0) status = 302;
  if (status == 0) status = 200;
  c->status = status;
  char digits[16];
  std::snprintf(digits, sizeof digits, "%3d", status);
  // "HTTP/1.1" is 8 bytes, so offsets 9 to 11 are three of the blanks in the status line. Status
  // 404 gives "HTTP/1.1 404 OK\r\n"; the reason text stays "OK".
  std::memcpy(s->io.buf + 9, digits, 3);
  s->headers_len = h;
  // With tail back at 0, the status line and the program's headers go to the client along with any
  // body bytes already read.
  s->io.tail = 0;
  s->flags |= F_HEADERS_READ;
  // total now counts only the bytes after the header block. The clamp keeps it from going below
  // zero.
  s->io.total -= static_cast<big_int_t>(h) < s->io.total ? static_cast<big_int_t>(h) : s->io.total;
  // Example: Content-Length 10 with 25 body bytes in the buffer moves head back by 15.
  if (s->content_len > 0 && s->io.total > s->content_len) {
    // More body than announced already came: the answer ends at the announced length.
    s->io.head -= s->io.total - s->content_len;
    s->io.total = s->content_len;
  }
  return 0;
}

int write_cgi(stream* s, const void* buf, size_t len) {
  conn* c = s->c;
  // The body ends when this send reaches the announced length. For example, with a length of 100,
  // 60 bytes taken and n 40, the socket is shut for writing.
  const ssize_t n = ::send(s->chan.cgi.sock, buf, len, MSG_NOSIGNAL);
  // The whole body is in: the program sees the end of its input.
  if (n > 0 && c->body_taken + static_cast<big_int_t>(n) >= c->rem.content_len) ::shutdown(s->chan.cgi.sock, SHUT_WR);
  return static_cast<int>(n);
}

// The negative pid names the process group that both parent and child set to the child's pid, so
// the signal also reaches processes the program started.
void close_cgi(stream* s) {
  ::close(s->chan.cgi.sock);
  // A program that outlives its answer would run on for nobody.
  if (!s->chan.cgi.output_ended && s->chan.cgi.pid > 0) ::kill(-s->chan.cgi.pid, SIGTERM);
}

}  // namespace

const struct io_class io_cgi = {"cgi", read_cgi, write_cgi, close_cgi};

// The block is thread-local and refilled on each call; the child gets its own copy through fork.
// The function answers 0 once the program runs, with its socket and pid stored in c->loc, and -1
// when the socketpair or fork fails.
int prepare_environment(conn* c, const char* path) {
  embhttp_ctx* ctx = c->ctx;
  static thread_local env_block blk;
  env_block* b = &blk;
  b->len = 0;
  b->nvars = 0;
  const char* root = ctx->options[OPT_ROOT] ? ctx->options[OPT_ROOT] : ".";
  char addr[64];
  uint16_t port = 0;
  if (c->peer.u.sa.sa_family == AF_INET6)
    port = ntohs(c->peer.u.sin6.sin6_port);
  else
    port = ntohs(c->peer.u.sin.sin_port);
  const size_t root_len = std::strlen(root);
  // Example: root "/srv" and path "/srv/cgi/a.cgi" give SCRIPT_NAME "/cgi/a.cgi" and prog "a.cgi".
  // A path outside the root falls back to the URI.
  const char* script_name = std::strncmp(path, root, root_len) == 0 ? path + root_len : c->uri;
  const char* slash = std::strrchr(path, '/');
  const char* prog = slash ? slash + 1 : path;
  static const char* const names[] = {"GET", "POST", "PUT", "DELETE", "HEAD"};

  addenv(b, "GATEWAY_INTERFACE=CGI/1.1");
  addenv(b, "SERVER_PROTOCOL=HTTP/1.1");
  addenv(b, "REDIRECT_STATUS=200");
  // local_port is kept in network byte order.
  addenv(b, "SERVER_PORT=%d", ntohs(static_cast<uint16_t>(c->local_port)));
  addenv(b, "SERVER_NAME=%s", ctx->options[OPT_AUTH_REALM] ? ctx->options[OPT_AUTH_REALM] : "");
  addenv(b, "SERVER_ROOT=%s", root);
  addenv(b, "DOCUMENT_ROOT=%s", root);
  addenv(b, "REQUEST_METHOD=%s", names[c->method]);
  addenv(b, "REMOTE_ADDR=%s", peer_text(&c->peer, addr, sizeof addr));
  addenv(b, "REMOTE_PORT=%hu", port);
  addenv(b, "REQUEST_URI=%s", c->uri);
  addenv(b, "SCRIPT_NAME=%s", script_name);
  addenv(b, "SCRIPT_FILENAME=%s", prog);
  addenv(b, "PATH_TRANSLATED=%s", path);
  if (c->hdrs.content_type.len > 0) addenv(b, "CONTENT_TYPE=%.*s", c->hdrs.content_type.len, c->hdrs.content_type.ptr);
  if (c->query != nullptr) addenv(b, "QUERY_STRING=%s", c->query);
  if (c->path_info != nullptr) addenv(b, "PATH_INFO=/%s", c->path_info);
  if (c->hdrs.content_length != 0) addenv(b, "CONTENT_LENGTH=%lu", static_cast<unsigned long>(c->hdrs.content_length));
  // Only these three variables are taken from the server's own environment.
  for (const char* var : {"PATH", "LD_LIBRARY_PATH", "PERLLIB"}) {
    const char* v = std::getenv(var);
    if (v != nullptr) addenv(b, "%s=%s", var, v);
  }
  if (c->hdrs.remote_user.len > 0) {
    addenv(b, "REMOTE_USER=%.*s", c->hdrs.remote_user.len, c->hdrs.remote_user.ptr);
    addenv(b, "AUTH_TYPE=Digest");
  }
  const char* list = ctx->options[OPT_CGI_ENV];
  vec item;
  while (next_list_item(&list, &item)) addenv(b, "%.*s", item.len, item.ptr);
  // Headers come last and take only the room that is left.
  add_http_headers_to_env(b, c);
  b->vars[b->nvars] = nullptr;
  b->buf[b->len] = '\0';

  char dir[4096];
  copy_bounded(dir, path, sizeof dir);
  char* last = std::strrchr(dir, '/');
  // Example: "/srv/cgi/a.cgi" gives "/srv/cgi", the directory the child moves into.
  if (last != nullptr && last != dir) *last = '\0';

  int pair[2];
  // dup2 in the child clears close-on-exec on descriptors 0 and 1, so the program keeps its end
  // while pair[1] itself closes at exec.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pair) != 0) return -1;
  // Everything the child needs is ready before it exists: it only calls async-signal-safe functions.
  const char* interp = ctx->options[OPT_CGI_INTERPRETER];
  char fail_line[8192];
  // One byte is held back for the newline added after the text.
  int fail_len = interp ? format_bounded(fail_line, sizeof fail_line - 1, "redirect: exec(%s %s)", interp, path)
                        : format_bounded(fail_line, sizeof fail_line - 1, "redirect: exec(%s)", path);
  fail_line[fail_len++] = '\n';
  const int log_fd = ctx->error_log ? ::fileno(ctx->error_log) : -1;
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) {
    log_error(LOG_WRITE, c, "redirect: fork: %s", last_error_text());
    ::close(pair[0]);
    ::close(pair[1]);
    return -1;
  }
  // run_child never returns.
  if (pid == 0) run_child(pair[1], log_fd, dir, prog, interp, b->vars, fail_line, static_cast<size_t>(fail_len));
  ::setpgid(pid, pid);
  ::close(pair[1]);
  // The parent keeps pair[0]; read_cgi, write_cgi and close_cgi find it here.
  c->loc.chan.cgi.sock = pair[0];
  c->loc.chan.cgi.pid = pid;
  c->loc.chan.cgi.output_ended = 0;
  return 0;
}

void do_cgi(conn* c) {
  stream* s = &c->loc;
  // "HTTP/1.1", five blanks, "OK" and CRLF make 17 bytes; read_cgi writes the status into the
  // blanks.
  std::memcpy(s->io.buf, "HTTP/1.1     OK\r\n", 17);
  // tail equal to head holds the line back until read_cgi has the whole header block.
  s->io.head = s->io.tail = s->io.total = 17;
  s->io_class = &io_cgi;
  // F_WRITE is added only when there is a POST body to pass to the program.
  s->flags = F_READ;
  if (c->method == METHOD_POST && c->rem.content_len > 0)
    s->flags |= F_WRITE;
  else
    ::shutdown(s->chan.cgi.sock, SHUT_WR);  // no body: the program's input ends at once
}

}  // namespace embhttp
