// Server-side include pages: the "ssi" channel copies the page to the client
// and replaces the directives written as "<!--#command ... -->" by their result
// (included files, a shell command's output, registered functions, conditions).
//
// Everything here runs on the serving thread and blocks it: included files and
// command output are read synchronously, and a command is waited for when its
// output ends.

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "webserver/embhttp/defs.h"

namespace embhttp {

namespace {

const char kOpen[] = "<!--#";

struct keyword {
  const char* text;
  size_t len;
  void (*run)(ssi_state*, char* dst, size_t room, size_t* n);
};

ssi_level* level(ssi_state* st) { return &st->levels[st->depth]; }

// The argument of a directive: the collected text less its final "--" and
// the blanks before it, less the first word and the blanks after it.
char* argument(ssi_level* lv) {
  size_t end = lv->nbuf >= 2 ? lv->nbuf - 2 : 0;
  while (end > 0 && (lv->cmd[end - 1] == ' ' || lv->cmd[end - 1] == '\t' || lv->cmd[end - 1] == '\r' ||
                     lv->cmd[end - 1] == '\n'))
    --end;
  lv->cmd[end] = '\0';
  char* p = lv->cmd;
  while (*p != '\0' && *p != ' ' && *p != '\t' && *p != '\r' && *p != '\n') ++p;
  while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') ++p;
  return p;
}

// Looks the function named by the first word of `arg` up and calls it with the
// rest as its input.  Answers the flags it set (0 when none is registered) and
// adds what it wrote to *n.
unsigned call_function(ssi_state* st, char* arg, char* out, size_t room, size_t* n) {
  char* input = std::strchr(arg, ' ');
  if (input != nullptr) *input++ = '\0';
  const llhead* lp;
  LL_FOREACH(&st->conn->ctx->ssi_functions, lp) {
    const ssi_func* f = LL_ENTRY(const_cast<llhead*>(lp), ssi_func, link);
    if (std::strcmp(f->name, arg) != 0) continue;
    embhttp_arg a;
    std::memset(&a, 0, sizeof a);
    char none = '\0';
    a.priv = st->conn;
    a.user_data = f->user_data;
    a.in.buf = input != nullptr ? input : &none;
    a.in.len = input != nullptr ? static_cast<int>(std::strlen(input)) : 0;
    a.out.buf = room > 0 ? out : &none;
    a.out.len = static_cast<int>(room);
    f->func(&a);
    if (a.out.num_bytes > 0) *n += static_cast<size_t>(a.out.num_bytes) < room ? static_cast<size_t>(a.out.num_bytes) : room;
    return a.flags;
  }
  return 0;
}

bool condition(ssi_state* st) {
  size_t none = 0;
  return (call_function(st, argument(level(st)), nullptr, 0, &none) & CONDITION_TRUE) != 0;
}

void do_if(ssi_state* st, char*, size_t, size_t*) { level(st)->skipping = condition(st) ? 0 : 1; }

void do_elif(ssi_state* st, char*, size_t, size_t*) {
  ssi_level* lv = level(st);
  if (lv->skipping)
    lv->skipping = condition(st) ? 0 : 1;
  else
    lv->skipping = 1;
}

void do_else(ssi_state* st, char*, size_t, size_t*) { level(st)->skipping = !level(st)->skipping; }

void do_endif(ssi_state* st, char*, size_t, size_t*) { level(st)->skipping = 0; }

// Runs the current level's function once more (state 3).  A function that
// writes nothing and does not end is taken as ended, so it cannot hold the
// answer forever.
void continue_call(ssi_state* st, char* dst, size_t room, size_t* n) {
  ssi_level* lv = level(st);
  const size_t before = *n;
  const unsigned flags = call_function(st, lv->cmd, dst, room, n);
  if ((flags & END_OF_OUTPUT) || (*n == before && room > 0)) lv->state = 0;
}

void do_call(ssi_state* st, char* dst, size_t room, size_t* n) {
  ssi_level* lv = level(st);
  if (lv->skipping) return;
  const char* arg = argument(lv);
  std::memmove(lv->cmd, arg, std::strlen(arg) + 1);
  lv->state = 3;
  continue_call(st, dst, room, n);
}

// Copies the running command's output until it ends or the room is used up;
// at its end the command is waited for.
void copy_output(ssi_level* lv, char* dst, size_t room, size_t* n) {
  while (room > 0) {
    const ssize_t got = ::read(lv->pipe, dst, room);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      ::close(lv->pipe);
      lv->pipe = -1;
      ssi_ops.wait_command(lv->pid);
      lv->pid = 0;
      lv->state = 0;
      return;
    }
    dst += got;
    room -= static_cast<size_t>(got);
    *n += static_cast<size_t>(got);
  }
}

void do_exec(ssi_state* st, char* dst, size_t room, size_t* n) {
  ssi_level* lv = level(st);
  if (lv->skipping) return;
  const char* arg = argument(lv);
  const char* close_quote = arg[0] == '"' ? std::strchr(arg + 1, '"') : nullptr;
  if (close_quote == nullptr) {
    log_error(LOG_WRITE, st->conn, "ssi: bad exec(%s)", arg);
    return;
  }
  char command[512];
  if (url_decode(arg + 1, static_cast<int>(close_quote - arg - 1), command, sizeof command) <= 0) {
    log_error(LOG_WRITE, st->conn, "ssi: cannot url_decode: exec(%s)", arg);
    return;
  }
  lv->pipe = ssi_ops.start_command(st->conn, command, &lv->pid);
  if (lv->pipe < 0) {
    log_error(LOG_WRITE, st->conn, "ssi: popen(%s)", command);
    return;
  }
  lv->state = 2;
  copy_output(lv, dst, room, n);
}

// A name an include may use: no ".." segment, and relative, except that the
// virtual form names an address below the root and may begin with "/".
bool safe_include_name(const char* name, bool is_virtual) {
  if (name[0] == '/' && !is_virtual) return false;
  for (const char* s = name; *s != '\0';) {
    const char* e = std::strchr(s, '/');
    const size_t len = e ? static_cast<size_t>(e - s) : std::strlen(s);
    if (len == 2 && s[0] == '.' && s[1] == '.') return false;
    if (e == nullptr) break;
    s = e + 1;
  }
  return true;
}

void do_include(ssi_state* st, char*, size_t, size_t*) {
  ssi_level* lv = level(st);
  if (lv->skipping) return;
  conn* c = st->conn;
  if (st->depth >= SSI_LEVELS - 1) {
    log_error(LOG_WRITE, c, "ssi: #include: maximum nested level reached");
    return;
  }
  static const struct {
    const char* text;
    size_t len;
  } forms[] = {{"\"", 1}, {"file=\"", 6}, {"virtual=\"", 9}};
  const char* inc = lv->cmd + 13;
  const size_t inc_len = lv->nbuf - 13;
  int form = -1;
  for (int i = 0; i < 3; ++i)
    if (inc_len > forms[i].len && std::strncmp(inc, forms[i].text, forms[i].len) == 0) {
      form = i;
      break;
    }
  const char* name = form >= 0 ? inc + forms[form].len : nullptr;
  const char* name_end = name ? static_cast<const char*>(std::memchr(name, '"', lv->nbuf - (name - lv->cmd))) : nullptr;
  if (name_end == nullptr) {
    log_error(LOG_WRITE, c, "ssi: bad #include: [%.*s]", static_cast<int>(lv->nbuf), lv->cmd);
    return;
  }
  const char* root = c->ctx->options[OPT_ROOT] ? c->ctx->options[OPT_ROOT] : ".";
  char path[4096];
  int len;
  if (form == 1) {
    // The directory of the requested page.
    const char* slash = c->uri ? std::strrchr(c->uri, '/') : nullptr;
    const int dir_len = slash ? static_cast<int>(slash - c->uri + 1) : 0;
    len = format_bounded(path, sizeof path, "%s/%.*s", root, dir_len, c->uri ? c->uri : "");
  } else {
    len = format_bounded(path, sizeof path, "%s/", root);
  }
  if (static_cast<size_t>(len) + 1 >= sizeof path) {
    log_error(LOG_WRITE, c, "ssi: bad #include: [%.*s]", static_cast<int>(lv->nbuf), lv->cmd);
    return;
  }
  char* decoded = path + len;
  url_decode(name, static_cast<int>(name_end - name), decoded, static_cast<int>(sizeof path) - len);
  // Names come from page text and may be percent-encoded: none may leave the root.
  if (!safe_include_name(decoded, form == 2)) {
    log_error(LOG_WRITE, c, "ssi: bad #include: [%.*s]", static_cast<int>(lv->nbuf), lv->cmd);
    return;
  }
  FILE* fp = ssi_ops.open_include(path);
  if (fp == nullptr) {
    log_error(LOG_WRITE, c, "ssi: fopen(%s): %s", path, last_error_text());
    return;
  }
  st->depth++;
  ssi_level* next = level(st);
  next->file = fp;
  next->nbuf = 0;
  next->skipping = 0;
  next->state = 0;
  next->pipe = -1;
}

const keyword keywords[] = {
    {"include ", 8, do_include}, {"if ", 3, do_if},     {"elif ", 5, do_elif},  {"else", 4, do_else},
    {"endif", 5, do_endif},      {"call ", 5, do_call}, {"exec ", 5, do_exec},
};

// Passes the collected text on as page text (unless hidden) and stops collecting.
void flush_collected(ssi_level* lv, char* buf, size_t* n) {
  if (!lv->skipping) {
    std::memcpy(buf + *n, lv->cmd, lv->nbuf);
    *n += lv->nbuf;
  }
  lv->nbuf = 0;
  lv->state = 0;
}

void run_directive(ssi_state* st, char* buf, size_t len, size_t* n) {
  ssi_level* lv = level(st);
  lv->state = 0;
  lv->cmd[lv->nbuf] = '\0';
  for (const keyword& k : keywords) {
    if (lv->nbuf > k.len + 5 && std::strncmp(lv->cmd + 5, k.text, k.len) == 0) {
      k.run(st, buf + *n, len - *n, n);
      lv->nbuf = 0;
      return;
    }
  }
  flush_collected(lv, buf, n);
}

int read_ssi(stream* s, void* vbuf, size_t len) {
  conn* c = s->c;
  ssi_state* st = static_cast<ssi_state*>(c->ssi);
  if (st == nullptr) return 0;
  char* buf = static_cast<char*>(vbuf);
  size_t n = 0;
  // Too little room is "later"; only the end of the page ends the answer.
  s->flags |= F_KEEP_OPEN;
  for (;;) {
    ssi_level* lv = level(st);
    if (lv->state == 3) {
      continue_call(st, buf + n, len - n, &n);
      if (lv->state == 3) return static_cast<int>(n);
    }
    if (lv->state == 2) {
      copy_output(lv, buf + n, len - n, &n);
      if (lv->state == 2) return static_cast<int>(n);
    }
    bool at_end = false;
    while (n + lv->nbuf < len) {
      const int ch = getc_unlocked(lv->file);
      if (ch == EOF) {
        at_end = true;
        break;
      }
      if (lv->state == 1) {
        if (lv->nbuf > 510) {
          // Too long for a directive: page text, the character read included.
          flush_collected(lv, buf, &n);
        } else if (ch == '>' && lv->nbuf >= 2 && lv->cmd[lv->nbuf - 1] == '-' && lv->cmd[lv->nbuf - 2] == '-') {
          run_directive(st, buf, len, &n);
          if (lv->state >= 2) return static_cast<int>(n);  // output under way goes on at the next read
          if (level(st) != lv) break;                      // an include opened a level
          continue;
        } else if (lv->nbuf >= 5 || ch == kOpen[lv->nbuf]) {
          lv->cmd[lv->nbuf++] = static_cast<char>(ch);
          continue;
        } else {
          // Not a directive after all: what was collected is page text, and the
          // character read is looked at afresh (it may start a directive).
          flush_collected(lv, buf, &n);
        }
      }
      if (ch == '<') {
        lv->cmd[0] = '<';
        lv->nbuf = 1;
        lv->state = 1;
      } else if (!lv->skipping) {
        buf[n++] = static_cast<char>(ch);
      }
    }
    if (level(st) != lv) continue;
    if (!at_end) return static_cast<int>(n);
    // The end of this level's file: an unfinished directive is page text.
    if (lv->state == 1) flush_collected(lv, buf, &n);
    if (st->depth == 0) {
      s->flags &= ~F_KEEP_OPEN;
      return static_cast<int>(n);
    }
    std::fclose(lv->file);
    lv->file = nullptr;
    st->depth--;
  }
}

void ssi_close(stream* s) {
  conn* c = s->c;
  ssi_state* st = static_cast<ssi_state*>(c->ssi);
  if (st == nullptr) {
    if (s->chan.fd >= 0) ::close(s->chan.fd);
    s->chan.fd = -1;
    return;
  }
  for (ssi_level& lv : st->levels) {
    if (lv.file != nullptr) std::fclose(lv.file);
    if (lv.pipe >= 0) {
      ::close(lv.pipe);
      // A command whose output nobody reads any more is ended; the reaper collects it.
      if (lv.pid > 0) ::kill(-lv.pid, SIGTERM);
    }
  }
  std::free(st);
  c->ssi = nullptr;
}

FILE* open_include_file(const char* path) {
  // Only regular files: a FIFO or device would block the serving thread.
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return nullptr;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    return nullptr;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  FILE* fp = ::fdopen(fd, "r");
  if (fp == nullptr) ::close(fd);
  return fp;
}

// The command runs in "/bin/sh -c" in its own process group, with default
// signal dispositions, nothing blocked, standard input from /dev/null, its
// output on a pipe and its standard error in the error log (when one is open).
int start_shell_command(conn* c, const char* command, pid_t* pid) {
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return -1;
  const int null_fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  const int log_fd = c->ctx->error_log ? ::fileno(c->ctx->error_log) : -1;
  const pid_t child = ::fork();
  if (child == 0) {
    for (int sig = 1; sig < NSIG; ++sig) ::signal(sig, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    ::setpgid(0, 0);
    if (null_fd >= 0) ::dup2(null_fd, 0);
    ::dup2(out[1], 1);
    if (log_fd >= 0) ::dup2(log_fd, 2);
    if (::syscall(SYS_close_range, 3u, ~0u, 0u) != 0)
      for (int fd = 3; fd < 65536; ++fd) ::close(fd);
    ::execl("/bin/sh", "sh", "-c", command, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  if (null_fd >= 0) ::close(null_fd);
  ::close(out[1]);
  if (child < 0) {
    ::close(out[0]);
    return -1;
  }
  ::setpgid(child, child);
  *pid = child;
  return out[0];
}

void wait_shell_command(pid_t pid) {
  // The process's own reaper may have collected it already (ECHILD).
  while (pid > 0 && ::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

ssi_hooks ssi_ops = {open_include_file, start_shell_command, wait_shell_command};

const struct io_class io_ssi = {"ssi", read_ssi, nullptr, ssi_close};

bool begin_ssi(conn* c, FILE* page) {
  auto* st = static_cast<ssi_state*>(std::calloc(1, sizeof(ssi_state)));
  if (st == nullptr) return false;
  st->conn = c;
  for (ssi_level& lv : st->levels) lv.pipe = -1;
  st->levels[0].file = page;
  c->ssi = st;
  return true;
}

void setup_ssi(conn* c) {
  stream* s = &c->loc;
  char date[64];
  struct tm tm;
  gmtime_r(&current_time, &tm);
  std::strftime(date, sizeof date, "%a, %d %b %Y %H:%M:%S GMT", &tm);
  io* o = &s->io;
  const int h = format_bounded(io_space(o), io_space_len(o),
                               "HTTP/1.1 200 OK\r\nDate: %s\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n",
                               date);
  o->head = static_cast<uint64_t>(h);
  s->headers_len = h;
  c->status = 200;
  c->must_close = 1;
  s->flags |= F_READ | F_ALWAYS_READY;
  s->io_class = &io_ssi;
  c->ssi = nullptr;
  if (c->method == METHOD_HEAD) {
    stop_stream(s);
    return;
  }
  FILE* page = ::fdopen(s->chan.fd, "r");
  if (page == nullptr) {
    ::close(s->chan.fd);
    s->chan.fd = -1;
    s->io_class = nullptr;
    io_clear(o);
    send_error(c, 500, "SSI open error");
    return;
  }
  if (!begin_ssi(c, page)) {
    std::fclose(page);
    s->chan.fd = -1;
    s->io_class = nullptr;
    io_clear(o);
    send_error(c, 500, "Cannot allocate SSI descriptor");
  }
}

}  // namespace embhttp
