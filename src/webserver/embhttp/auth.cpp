// Digest logins: which password file applies, the check of the Authorization
// header against it, the challenge, and the password-file editor.
//
// A nonce is the time it was issued, a random part and an HMAC-SHA256 of both
// under a key drawn once per process, so nobody can forge one.  It is good for
// nonce_lifetime seconds; with qop the nonce count must grow for every use,
// without qop a nonce serves once.  Issued nonces live in a bounded table.

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <initializer_list>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_set>

#include "foundation/SysUtils.h"
#include "webserver/embhttp/defs.h"

namespace embhttp {

int nonce_lifetime = 300;

namespace {

struct digest_fields {
  vec user, uri, nonce, cnonce, response, qop, nc;
};

struct nonce_entry {
  char nonce[96];
  time_t issued;
  unsigned long last_nc;  // highest count seen; for a nonce without qop, 1 once used
  bool used;
};

constexpr int kNonceSlots = 4096;
nonce_entry nonce_table[kNonceSlots];
std::mutex nonce_mutex;
unsigned char nonce_key[32];
std::once_flag nonce_key_once;

void init_key() {
  if (RAND_bytes(nonce_key, sizeof nonce_key) != 1) std::abort();
}

std::string nonce_mac(const std::string& body) {
  std::call_once(nonce_key_once, init_key);
  unsigned char mac[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  HMAC(EVP_sha256(), nonce_key, sizeof nonce_key, reinterpret_cast<const unsigned char*>(body.data()), body.size(),
       mac, &len);
  char hex[65];
  for (unsigned i = 0; i < 16; ++i) std::snprintf(hex + 2 * i, 3, "%02x", mac[i]);
  return std::string(hex, 32);
}

std::string new_nonce() {
  unsigned char r[8];
  if (RAND_bytes(r, sizeof r) != 1) std::abort();
  char body[64];
  std::snprintf(body, sizeof body, "%lu.%02x%02x%02x%02x%02x%02x%02x%02x", static_cast<unsigned long>(current_time), r[0],
                r[1], r[2], r[3], r[4], r[5], r[6], r[7]);
  const std::string nonce = std::string(body) + "." + nonce_mac(body);
  std::lock_guard<std::mutex> lock(nonce_mutex);
  // The slot of the oldest nonce takes the new one.
  nonce_entry* slot = &nonce_table[0];
  for (nonce_entry& e : nonce_table) {
    if (e.nonce[0] == '\0') {
      slot = &e;
      break;
    }
    if (e.issued < slot->issued) slot = &e;
  }
  copy_bounded(slot->nonce, nonce.c_str(), sizeof slot->nonce);
  slot->issued = current_time;
  slot->last_nc = 0;
  slot->used = false;
  return nonce;
}

// Whether the nonce is one of ours: its MAC verifies.  *issued gets its time.
bool nonce_genuine(const vec& n, time_t* issued) {
  const std::string s(n.ptr ? n.ptr : "", static_cast<size_t>(n.len));
  const size_t dot = s.rfind('.');
  if (dot == std::string::npos || s.size() - dot - 1 != 32) return false;
  const std::string mac = nonce_mac(s.substr(0, dot));
  if (CRYPTO_memcmp(mac.data(), s.data() + dot + 1, 32) != 0) return false;
  *issued = static_cast<time_t>(std::strtoul(s.c_str(), nullptr, 10));
  return true;
}

enum nonce_verdict { NONCE_OK, NONCE_STALE, NONCE_BAD };

// Records one use of a genuine nonce that the server still knows.
nonce_verdict use_nonce(const vec& n, const digest_fields& f) {
  std::lock_guard<std::mutex> lock(nonce_mutex);
  for (nonce_entry& e : nonce_table) {
    if (e.nonce[0] == '\0' || std::strlen(e.nonce) != static_cast<size_t>(n.len) ||
        std::memcmp(e.nonce, n.ptr, static_cast<size_t>(n.len)) != 0)
      continue;
    if (f.qop.len > 0) {
      char ncbuf[16];
      if (f.nc.len <= 0 || f.nc.len >= static_cast<int>(sizeof ncbuf)) return NONCE_BAD;
      std::memcpy(ncbuf, f.nc.ptr, static_cast<size_t>(f.nc.len));
      ncbuf[f.nc.len] = '\0';
      char* end;
      const unsigned long nc = std::strtoul(ncbuf, &end, 16);
      if (*end != '\0' || nc <= e.last_nc) return NONCE_BAD;
      e.last_nc = nc;
      return NONCE_OK;
    }
    if (e.used) return NONCE_BAD;
    e.used = true;
    return NONCE_OK;
  }
  return NONCE_STALE;  // genuine but forgotten: the client is asked to use a new one
}

std::string md5_of(std::initializer_list<vec> views) {
  std::string text;
  bool first = true;
  for (const vec& v : views) {
    if (v.len < 0) std::abort();
    if (v.len == 0) continue;
    if (!first) text += ':';
    text.append(v.ptr, static_cast<size_t>(v.len));
    first = false;
  }
  return md5Hex(text.data(), text.size());
}

vec view(const char* s) { return vec{s, static_cast<int>(std::strlen(s))}; }

void parse_fields(const char* s, const char* end, digest_fields* f) {
  static const struct {
    const char* name;
    size_t offset;
  } table[] = {
      {"username=", offsetof(digest_fields, user)}, {"cnonce=", offsetof(digest_fields, cnonce)},
      {"response=", offsetof(digest_fields, response)}, {"uri=", offsetof(digest_fields, uri)},
      {"qop=", offsetof(digest_fields, qop)}, {"nc=", offsetof(digest_fields, nc)},
      {"nonce=", offsetof(digest_fields, nonce)},
  };
  while (s < end) {
    while (s < end && (*s == ' ' || *s == ',')) ++s;
    if (s >= end) break;
    const char* name = s;
    while (s < end && *s != '=') ++s;
    if (s < end) ++s;  // past "="
    const size_t name_len = static_cast<size_t>(s - name);
    vec* field = nullptr;
    for (const auto& t : table) {
      const size_t tl = std::strlen(t.name);
      if (name_len >= tl && std::memcmp(name, t.name, tl) == 0) {
        field = reinterpret_cast<vec*>(reinterpret_cast<char*>(f) + t.offset);
        break;
      }
    }
    const char* v = s;
    const char* ve;
    if (s < end && *s == '"') {
      v = ++s;
      while (s < end && *s != '"') ++s;
      ve = s;
      if (s < end) ++s;
    } else {
      while (s < end && *s != ' ' && *s != ',') ++s;
      ve = s;
    }
    if (field) *field = vec{v, static_cast<int>(ve - v)};
  }
}

// The request target exactly as the client sent it on the request line.
vec request_target(const conn* c) {
  const char* p = c->request;
  while (*p && *p != ' ') ++p;
  while (*p == ' ') ++p;
  const char* e = p;
  while (*e && *e != ' ' && *e != '\t') ++e;
  return vec{p, static_cast<int>(e - p)};
}

const char* const method_names[] = {"GET", "POST", "PUT", "DELETE", "HEAD"};

}  // namespace

// 1 when the header matches the file, 0 when not, -1 when everything matched
// but the nonce has run out (the challenge then says stale).
int check_digest(conn* c, FILE* fp) {
  const vec& h = c->hdrs.authorization;
  if (h.ptr == nullptr || h.len <= 20 || compare_nocase(h.ptr, "Digest ", 7) != 0) return 0;
  digest_fields f;
  std::memset(&f, 0, sizeof f);
  parse_fields(h.ptr + 7, h.ptr + h.len, &f);
  const char* realm = c->ctx->options[OPT_AUTH_REALM] ? c->ctx->options[OPT_AUTH_REALM] : "";

  char line[256];
  while (std::fgets(line, sizeof line, fp) != nullptr) {
    const size_t ll = std::strlen(line);
    if (ll == sizeof line - 1 && line[ll - 1] != '\n') {
      // A line longer than the buffer is skipped whole, never read as pieces.
      int ch;
      while ((ch = std::fgetc(fp)) != EOF && ch != '\n') {
      }
      continue;
    }
    char* c1 = std::strchr(line, ':');
    if (c1 == nullptr) continue;
    char* c2 = std::strchr(c1 + 1, ':');
    if (c2 == nullptr) continue;
    const vec user{line, static_cast<int>(c1 - line)};
    const vec domain{c1 + 1, static_cast<int>(c2 - c1 - 1)};
    const char* ha1 = c2 + 1;
    size_t ha1_len = 0;
    while (ha1[ha1_len] && !std::isspace(static_cast<unsigned char>(ha1[ha1_len]))) ++ha1_len;
    if (user.len == 0 || domain.len == 0 || ha1_len == 0) continue;
    if (user.len != f.user.len || std::memcmp(user.ptr, f.user.ptr, static_cast<size_t>(user.len)) != 0) continue;
    if (static_cast<size_t>(domain.len) != std::strlen(realm) ||
        std::memcmp(domain.ptr, realm, static_cast<size_t>(domain.len)) != 0)
      continue;
    // The first line of the user decides.
    if (f.response.len != 32) return 0;
    const vec target = request_target(c);
    if (f.uri.len != target.len || std::memcmp(f.uri.ptr, target.ptr, static_cast<size_t>(target.len)) != 0) return 0;
    if (f.qop.len > 0 && !(f.qop.len == 4 && std::memcmp(f.qop.ptr, "auth", 4) == 0)) return 0;
    if (f.qop.len > 0 && (f.nc.len == 0 || f.cnonce.len == 0)) return 0;
    const std::string ha2 = md5_of({view(method_names[c->method]), f.uri});
    const std::string expected =
        md5_of({vec{ha1, static_cast<int>(ha1_len)}, f.nonce, f.nc, f.cnonce, f.qop, vec{ha2.data(), 32}});
    if (CRYPTO_memcmp(expected.data(), f.response.ptr, 32) != 0) return 0;
    time_t issued = 0;
    if (!nonce_genuine(f.nonce, &issued)) return 0;
    if (issued + nonce_lifetime < current_time || issued > current_time + 5) return -1;
    const nonce_verdict v = use_nonce(f.nonce, f);
    if (v == NONCE_STALE) return -1;
    if (v == NONCE_BAD) return 0;
    c->hdrs.remote_user = f.user;  // only a verified login names a user
    return 1;
  }
  return 0;
}

namespace {

// Opens a password file; null with *protect set when the request must be
// challenged (the file exists but cannot be read, or is not to be trusted),
// null without it when there is no file.  Only a regular file that root or
// the server's own account owns, and that no group or other account may
// write, is read as a password file: anyone else's (or a device, a FIFO)
// would let that account lock everyone out or let the server read a file it
// should not.  A file looked for in a served directory (found, rather than
// named by the configuration) is not followed through a symbolic link
// either: a link planted there could name any file root may read.
FILE* open_password_file(conn* c, const char* name, bool* protect, bool found = false) {
  *protect = false;
  const int fd = ::open(name, O_RDONLY | O_CLOEXEC | O_NONBLOCK | (found ? O_NOFOLLOW : 0));
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return nullptr;
    *protect = true;
    if (errno == ELOOP)
      log_error(LOG_WRITE, c, "check_auth: refusing %s: a symbolic link", name);
    else
      log_error(LOG_WRITE, c, "check_auth: cannot open %s: %s", name, last_error_text());
    return nullptr;
  }
  struct stat st;
  const char* refusal = nullptr;
  if (::fstat(fd, &st) != 0)
    refusal = "cannot be examined";
  else if (!S_ISREG(st.st_mode))
    refusal = "not a regular file";
  else if (st.st_uid != 0 && st.st_uid != ::geteuid())
    refusal = "owned by another account";
  else if (st.st_mode & (S_IWGRP | S_IWOTH))
    refusal = "writable by group or others";
  if (refusal != nullptr) {
    log_error(LOG_WRITE, c, "check_auth: refusing %s: %s", name, refusal);
    ::close(fd);
    *protect = true;
    return nullptr;
  }
  FILE* fp = ::fdopen(fd, "r");
  if (fp == nullptr) {
    ::close(fd);
    *protect = true;
  }
  return fp;
}

int check_file(conn* c, FILE* fp) {
  const int r = check_digest(c, fp);
  std::fclose(fp);
  return r;
}

}  // namespace

namespace {

// Directories known to hold no ".htpasswd", so that a request for a file in one
// costs no look for it.  Each is watched, with every directory above it, before
// it is taken in; any sign that a ".htpasswd" may have come, or that a name on
// the way may now lead elsewhere (a name moved or deleted, a watched directory
// moved or gone, lost events), forgets them all.  The events are read once per
// pass of the poll loop, before any request of that pass is served.
struct absent_dirs {
  std::mutex m;
  int fd = -2;  // inotify; -2 before its first use, -1 when it cannot be had
  std::unordered_set<std::string> dirs;
};
absent_dirs absent;
constexpr size_t kMaxAbsentDirs = 4096;
constexpr uint32_t kWatchMask =
    IN_CREATE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

// Watches dir and each directory above it (for a relative name, up to the working directory).
bool watch_dir_and_parents(int fd, const std::string& dir) {
  if (dir[0] != '/' && ::inotify_add_watch(fd, ".", kWatchMask) < 0) return false;
  if (dir[0] == '/' && ::inotify_add_watch(fd, "/", kWatchMask) < 0) return false;
  for (size_t i = 1; i <= dir.size(); ++i) {
    if (i < dir.size() && dir[i] != '/') continue;
    if (::inotify_add_watch(fd, dir.substr(0, i).c_str(), kWatchMask) < 0) return false;
  }
  return true;
}

}  // namespace

void note_auth_file_changes() {
  std::lock_guard<std::mutex> lock(absent.m);
  if (absent.fd < 0 || absent.dirs.empty()) return;
  alignas(inotify_event) char buf[8192];
  ssize_t n;
  while ((n = ::read(absent.fd, buf, sizeof buf)) > 0) {
    for (char* p = buf; p < buf + n;) {
      const auto* ev = reinterpret_cast<const inotify_event*>(p);
      const bool created = (ev->mask & IN_CREATE) && !(ev->mask & (IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE));
      if (!created || (ev->len > 0 && std::strcmp(ev->name, ".htpasswd") == 0)) absent.dirs.clear();
      p += sizeof(inotify_event) + ev->len;
    }
  }
}

int open_auth_file(conn* c, const char* path) {
  embhttp_ctx* ctx = c->ctx;
  char name[4096];
  const char* list = ctx->options[OPT_PROTECT];
  vec item;
  while (next_list_item(&list, &item)) {
    const char* eq = static_cast<const char*>(std::memchr(item.ptr, '=', static_cast<size_t>(item.len)));
    if (eq == nullptr || eq == item.ptr) continue;
    const size_t plen = static_cast<size_t>(eq - item.ptr);
    if (std::strncmp(c->uri, item.ptr, plen) != 0) continue;
    format_bounded(name, sizeof name, "%.*s", static_cast<int>(item.ptr + item.len - eq - 1), eq + 1);
    bool unread;
    FILE* fp = open_password_file(c, name, &unread);
    if (fp != nullptr) return check_file(c, fp);
    // A protecting file that cannot be read (or is not to be trusted) keeps the address closed.
    if (!unread) log_error(LOG_WRITE, c, "check_auth: cannot open %s: %s", name, last_error_text());
    return 0;
  }
  if (ctx->options[OPT_AUTH_GPASSWD] != nullptr) {
    copy_bounded(name, ctx->options[OPT_AUTH_GPASSWD], sizeof name);
  } else {
    const char* slash = std::strrchr(path, '/');
    const int dir_len = slash ? static_cast<int>(slash - path) : 1;
    format_bounded(name, sizeof name, "%.*s/%s", dir_len, slash ? path : ".", ".htpasswd");
  }
  std::string dir;
  bool watched = false;
  if (ctx->options[OPT_AUTH_GPASSWD] == nullptr) {
    const char* slash = std::strrchr(path, '/');
    dir = slash ? std::string(path, static_cast<size_t>(slash - path)) : std::string(".");
    if (dir.empty()) dir = "/";
    std::lock_guard<std::mutex> lock(absent.m);
    if (absent.dirs.count(dir) != 0) return 1;
    if (absent.fd == -2) {
      absent.fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
      if (absent.fd < 0) absent.fd = -1;
    }
    // Watched before the look, so that a file that comes right after it is noticed.
    watched = absent.fd >= 0 && absent.dirs.size() < kMaxAbsentDirs && watch_dir_and_parents(absent.fd, dir);
  }
  bool protect = false;
  FILE* fp = open_password_file(c, name, &protect, ctx->options[OPT_AUTH_GPASSWD] == nullptr);
  if (fp == nullptr && !protect && watched && errno == ENOENT) {
    std::lock_guard<std::mutex> lock(absent.m);
    absent.dirs.insert(dir);
  }
  if (fp == nullptr) return protect ? 0 : 1;
  return check_file(c, fp);
}

int check_put_permission(conn* c) {
  bool unread;
  FILE* fp = open_password_file(c, c->ctx->options[OPT_AUTH_PUT], &unread);
  if (fp == nullptr) return 0;
  return check_file(c, fp);
}

void send_digest_challenge(conn* c, bool stale) {
  char header[1024];
  const std::string nonce = new_nonce();
  format_bounded(header, sizeof header, "WWW-Authenticate: Digest qop=\"auth\", realm=\"%s\", nonce=\"%s\"%s\r\n",
                 c->ctx->options[OPT_AUTH_REALM] ? c->ctx->options[OPT_AUTH_REALM] : "", nonce.c_str(),
                 stale ? ", stale=true" : "");
  send_error(c, 401, "Unauthorized", header);
}

int update_password_file(const char* fname, const char* domain, const char* user, const char* pass) {
  // The new file is written beside the old one and takes its name in one
  // rename, so a reader never sees a missing or half-written file.
  std::string tmpl = std::string(fname) + ".XXXXXX";
  const int tfd = ::mkstemp(&tmpl[0]);
  if (tfd < 0) log_error(LOG_FATAL, nullptr, "Cannot open %s: %s", tmpl.c_str(), last_error_text());
  ::fcntl(tfd, F_SETFD, FD_CLOEXEC);
  FILE* out = ::fdopen(tfd, "w");
  FILE* in = ::fopen(fname, "re");
  if (in == nullptr && errno != ENOENT) {
    const int err = errno;
    ::unlink(tmpl.c_str());
    log_error(LOG_FATAL, nullptr, "Cannot open %s: %s", fname, std::strerror(err));
  }
  const std::string ha1 = md5_of({view(user), view(domain), view(pass)});
  int replaced = 0;
  if (in != nullptr) {
    char* line = nullptr;
    size_t cap = 0;
    while (::getline(&line, &cap, in) > 0) {
      const char* c1 = std::strchr(line, ':');
      const char* c2 = c1 ? std::strchr(c1 + 1, ':') : nullptr;
      if (c2 == nullptr) continue;
      if (static_cast<size_t>(c1 - line) == std::strlen(user) && std::strncmp(line, user, std::strlen(user)) == 0 &&
          static_cast<size_t>(c2 - c1 - 1) == std::strlen(domain) &&
          std::strncmp(c1 + 1, domain, std::strlen(domain)) == 0) {
        std::fprintf(out, "%s:%s:%.32s\n", user, domain, ha1.c_str());
        ++replaced;
      } else {
        std::fputs(line, out);
      }
    }
    std::free(line);
    std::fclose(in);
  }
  if (replaced == 0) std::fprintf(out, "%s:%s:%.32s\n", user, domain, ha1.c_str());
  if (std::fflush(out) != 0 || ::fsync(tfd) != 0 || std::ferror(out)) {
    const int err = errno;
    ::unlink(tmpl.c_str());
    log_error(LOG_FATAL, nullptr, "Cannot open %s: %s", tmpl.c_str(), std::strerror(err));
  }
  std::fclose(out);
  if (::rename(tmpl.c_str(), fname) != 0) {
    const int err = errno;
    ::unlink(tmpl.c_str());
    log_error(LOG_FATAL, nullptr, "Cannot open %s: %s", fname, std::strerror(err));
  }
  return 0;
}

}  // namespace embhttp
