// Options of the HTTP server: the table, the configuration file and argument
// vector, truth words, MIME types, access rules, change of user and log files.

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <string>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "webserver/embhttp/defs.h"

namespace embhttp {

// Each row holds an index, name, usage text, default and setter, and the table ends at the row
// whose name is null. new_context copies each default, and only set_option_now runs a setter.
const option_row option_table[] = {
    {OPT_ROOT, "root", "\tWeb root directory", ".", nullptr},
    {OPT_INDEX_FILES, "index_files", "Index files", "index.html,index.htm,index.php,index.cgi", nullptr},
    {OPT_SSL_CERTIFICATE, "ssl_cert", "SSL certificate file", nullptr, nullptr},
    {OPT_SSL_PROTOCOLS, "ssl_protocols", "SSL protocols (if empty, enable all except SSLv2 and SSLv3)", "",
     nullptr},
    {OPT_SSL_CIPHERS, "ssl_ciphers", "SSL ciphers list", EMBHTTP_DEFAULT_CIPHERS, nullptr},
    {OPT_PORTS, "ports", "Listening ports", "80", set_ports},
    {OPT_DIR_LIST, "dir_list", "Directory listing", "yes", nullptr},
    {OPT_CFG_URI, "cfg_uri", "Config uri", nullptr, set_cfg_uri},
    {OPT_PROTECT, "protect", "URI to htpasswd mapping", nullptr, nullptr},
    {OPT_CGI_EXTENSIONS, "cgi_ext", "CGI extensions", "cgi,pl,php", nullptr},
    {OPT_CGI_INTERPRETER, "cgi_interp", "CGI interpreter", nullptr, nullptr},
    {OPT_CGI_ENV, "cgi_env", "Additional CGI env vars", nullptr, nullptr},
    {OPT_SSI_EXTENSIONS, "ssi_ext", "SSI extensions", "shtml,shtm", nullptr},
    {OPT_AUTH_REALM, "auth_realm", "Authentication domain name", "example.com", nullptr},
    {OPT_AUTH_GPASSWD, "auth_gpass", "Global passwords file", nullptr, nullptr},
    {OPT_AUTH_PUT, "auth_PUT", "PUT,DELETE auth file", nullptr, nullptr},
    {OPT_INETD, "inetd", "Inetd mode", "no", set_inetd},
    {OPT_UID, "uid", "\tRun as user", nullptr, set_uid},
    {OPT_ACCESS_LOG, "access_log", "Access log file", nullptr, set_access_log},
    {OPT_ERROR_LOG, "error_log", "Error log file", nullptr, set_error_log},
    {OPT_MIME_TYPES, "mime_types", "Additional mime types list", nullptr, nullptr},
    {OPT_ALIASES, "aliases", "Path=URI mappings", nullptr, nullptr},
    {OPT_ACL, "acl", "\tAllow/deny IP addresses/subnets", nullptr, set_acl},
    {OPT_THREADS, "threads", "Number of worker threads", "1", set_threads},
    {-1, nullptr, nullptr, nullptr, nullptr},
};

namespace {

// Being noreturn lets find_option fall off its end after calling it.
[[noreturn]] void fatal(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void fatal(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::vfprintf(stderr, fmt, ap);
  va_end(ap);
  std::fputc('\n', stderr);
  std::exit(1);
}

struct mime_row {
  const char* ext;
  int len;
  const char* type;
};

// Searched in order and the first match wins, so "tar.gz" must stay above "gz" for a.tar.gz to get
// application/x-tar-gz. Each len must equal the length of its ext.
const mime_row builtin_mime_types[] = {
    {"html", 4, "text/html"},
    {"htm", 3, "text/html"},
    {"txt", 3, "text/plain"},
    {"css", 3, "text/css"},
    {"ico", 3, "image/x-icon"},
    {"gif", 3, "image/gif"},
    {"jpg", 3, "image/jpeg"},
    {"jpeg", 4, "image/jpeg"},
    {"png", 3, "image/png"},
    {"svg", 3, "image/svg+xml"},
    {"torrent", 7, "application/x-bittorrent"},
    {"wav", 3, "audio/x-wav"},
    {"mp3", 3, "audio/x-mp3"},
    {"mid", 3, "audio/mid"},
    {"m3u", 3, "audio/x-mpegurl"},
    {"ram", 3, "audio/x-pn-realaudio"},
    {"ra", 2, "audio/x-pn-realaudio"},
    {"doc", 3, "application/msword"},
    {"exe", 3, "application/octet-stream"},
    {"zip", 3, "application/x-zip-compressed"},
    {"xls", 3, "application/excel"},
    {"tgz", 3, "application/x-tar-gz"},
    {"tar.gz", 6, "application/x-tar-gz"},
    {"tar", 3, "application/x-tar"},
    {"gz", 2, "application/x-gunzip"},
    {"arj", 3, "application/x-arj-compressed"},
    {"rar", 3, "application/x-arj-compressed"},
    {"rtf", 3, "application/rtf"},
    {"pdf", 3, "application/pdf"},
    {"swf", 3, "application/x-shockwave-flash"},
    {"mpg", 3, "video/mpeg"},
    {"mpeg", 4, "video/mpeg"},
    {"asf", 3, "video/x-ms-asf"},
    {"avi", 3, "video/x-msvideo"},
    {"bmp", 3, "image/bmp"},
    {nullptr, 0, nullptr},
};

// The name of `len` bytes ends in "." and the extension, case ignored.
bool ends_with_extension(const char* name, int len, const char* ext, int ext_len) {
  // Example: "index.HTML" (len 10) with "html" (4) checks that name[5] is '.' and then matches.
  // The extension must be shorter than the name, so ".html" matches but "html" does not.
  if (ext_len >= len || name[len - ext_len - 1] != '.') return false;
  for (int i = 0; i < ext_len; ++i)
    if (std::tolower(static_cast<unsigned char>(name[len - ext_len + i])) !=
        std::tolower(static_cast<unsigned char>(ext[i])))
      return false;
  return true;
}

// A configuration file is trusted only when it is a regular file owned by
// root or by the user the server runs as, and nobody else may write it:
// whoever can write it chooses interpreters, the user, log paths and aliases.
// Answers the open stream, or null with errno set (EPERM for an untrusted file).
FILE* open_trusted_config(const char* path) {
  // O_NOFOLLOW refuses a symlink as the last component, which is reported as EPERM. O_NONBLOCK
  // keeps a FIFO from blocking the open before fstat rejects it.
  int fd = ::open(path, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    if (errno == ELOOP) errno = EPERM;
    return nullptr;
  }
  struct stat st;
  // The checks run on the open descriptor, so the file inspected is the file read even if the path
  // is swapped meanwhile.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (st.st_uid != 0 && st.st_uid != ::geteuid()) ||
      (st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    ::close(fd);
    errno = EPERM;
    return nullptr;
  }
  // Nonblocking mode is cleared again so stdio reads wait for data normally.
  const int fl = ::fcntl(fd, F_GETFL);
  ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
  FILE* fp = ::fdopen(fd, "r");
  if (!fp) ::close(fd);
  return fp;
}

// A named file must open or the program exits, while the default path is skipped silently when
// absent. Each line holds a name and a value running up to # or newline, so "ports 8080 # web"
// sets ports to "8080 " with its trailing space. Values are only stored, never passed to setters.
void read_config_file(embhttp_ctx* ctx, const char* path, bool named) {
  errno = 0;
  FILE* fp = open_trusted_config(path);
  if (fp == nullptr) {
    if (named) fatal("cannot open config file %s: %s", path, std::strerror(errno));
    if (errno != ENOENT && errno != ENOTDIR)
      std::fprintf(stderr,
                   "ignoring config file %s: %s (it must be a regular file owned by root or the server's user, "
                   "writable by no one else)\n",
                   path, std::strerror(errno));
    return;
  }
  std::fprintf(stderr, "Loading config file %s\n", path);
  std::vector<char> line(8192), name(8192), value(8192);
  int line_no = 0;
  while (std::fgets(line.data(), static_cast<int>(line.size()), fp) != nullptr) {
    ++line_no;
    // Only lines beginning with a newline or # are skipped; a name with no value, or a line of
    // spaces, is fatal.
    if (line[0] == '\n' || line[0] == '#') continue;
    if (std::sscanf(line.data(), "%8191s %8191[^\n#]", name.data(), value.data()) != 2)
      fatal("line %d in %s is invalid", line_no, path);
    set_option(ctx, name.data(), value.data());
  }
  std::fclose(fp);
}

void close_log(FILE** fp) {
  if (*fp) std::fclose(*fp);
  *fp = nullptr;
}

// Any previous stream is closed first, and a null path leaves the log closed. "a" appends and "e"
// sets close-on-exec, and a failed open exits.
void open_log(FILE** fp, const char* path) {
  close_log(fp);
  if (path == nullptr) return;
  *fp = std::fopen(path, "ae");
  if (*fp == nullptr) fatal("cannot open log file %s: %s", path, std::strerror(errno));
}

}  // namespace

// calloc leaves every option and pointer null. Defaults are duplicated so that each stored value
// is heap memory that set_option can free.
embhttp_ctx* new_context() {
  auto* ctx = static_cast<embhttp_ctx*>(std::calloc(1, sizeof(embhttp_ctx)));
  if (ctx == nullptr) fatal("cannot allocate embhttp context");
  ll_init(&ctx->registered_uris);
  ll_init(&ctx->error_handlers);
  ll_init(&ctx->acl);
  ll_init(&ctx->ssi_functions);
  ll_init(&ctx->listeners);
  ll_init(&ctx->workers);
  pthread_mutex_init(&ctx->peers_lock, nullptr);
  for (const option_row* o = option_table; o->name != nullptr; ++o)
    if (o->default_value != nullptr) ctx->options[o->index] = dup_string(o->default_value);
  return ctx;
}

// Matches names exactly and case-sensitively. An unknown name exits the program, so callers never
// get null.
const option_row* find_option(const char* name) {
  for (const option_row* o = option_table; o->name != nullptr; ++o)
    if (std::strcmp(o->name, name) == 0) return o;
  fatal("no such option: [%s]", name);
}

// Frees the old value and stores a copy, or null for a null value, without running the option's
// setter.
void set_option(embhttp_ctx* ctx, const char* name, const char* value) {
  const option_row* o = find_option(name);
  std::free(ctx->options[o->index]);
  ctx->options[o->index] = value ? dup_string(value) : nullptr;
}

// The setter runs before the value is stored, so a setter that exits leaves the stored option
// unchanged.
void set_option_now(embhttp_ctx* ctx, const char* name, const char* value) {
  const option_row* o = find_option(name);
  if (o->setter) o->setter(ctx, value);
  std::free(ctx->options[o->index]);
  ctx->options[o->index] = value ? dup_string(value) : nullptr;
}

// Only "1" and the exact lowercase words count; "Yes", "0" and null are false.
bool is_true(const char* v) {
  return v != nullptr && (std::strcmp(v, "1") == 0 || std::strcmp(v, "yes") == 0 || std::strcmp(v, "true") == 0 ||
                          std::strcmp(v, "on") == 0);
}

// User items of the form ext=type are tried before the builtin table. Items without = or with an
// empty extension are skipped, and anything unmatched is text/plain. With mime_types
// "mp4=video/mp4", "a.MP4" yields video/mp4, and the vec points into the option string or a static
// table.
vec get_mime_type(const embhttp_ctx* ctx, const char* name, int len) {
  const char* list = ctx->options[OPT_MIME_TYPES];
  vec item;
  while (next_list_item(&list, &item)) {
    const char* eq = static_cast<const char*>(std::memchr(item.ptr, '=', static_cast<size_t>(item.len)));
    if (eq == nullptr || eq == item.ptr) continue;
    const int ext_len = static_cast<int>(eq - item.ptr);
    if (ends_with_extension(name, len, item.ptr, ext_len))
      return vec{eq + 1, static_cast<int>(item.ptr + item.len - eq - 1)};
  }
  for (const mime_row* m = builtin_mime_types; m->ext != nullptr; ++m)
    if (ends_with_extension(name, len, m->ext, m->len)) return vec{m->type, static_cast<int>(std::strlen(m->type))};
  return vec{"text/plain", 10};
}

void usage(const char* prog) {
  std::fprintf(stderr, "EMBHTTP version %s\n", EMBHTTP_VERSION);
  std::fprintf(stderr, "usage: %s [options] [config_file]\n", prog);
  std::fprintf(stderr, "  -A <htpasswd_file> <realm> <user> <passwd>\n");
  for (const option_row* o = option_table; o->name != nullptr; ++o) {
    std::fprintf(stderr, "  -%s\t%s", o->name, o->description);
    if (o->default_value != nullptr) std::fprintf(stderr, " (default: %s)", o->default_value);
    std::fputc('\n', stderr);
  }
  std::exit(1);
}

// Arguments come as -name value pairs followed by at most one config path. The config file is read
// first and the pairs are applied afterwards, so the command line overrides it. Without a path,
// embhttp.conf beside argv[0] is tried: /usr/sbin/embhttp gives dir_len 10 and so
// /usr/sbin/embhttp.conf.
void process_command_line(embhttp_ctx* ctx, char* argv[]) {
  int i = 1;
  // This pass only checks that each flag has a value; a flag in last place prints usage and exits.
  for (; argv[i] != nullptr && argv[i][0] == '-'; i += 2)
    if (argv[i + 1] == nullptr) usage(argv[0]);
  const char* named = nullptr;
  if (argv[i] != nullptr) {
    if (argv[i + 1] != nullptr) usage(argv[0]);
    named = argv[i];
  }
  if (named != nullptr) {
    read_config_file(ctx, named, true);
  } else {
    char path[4096];
    const char* slash = std::strrchr(argv[0], '/');
    const int dir_len = slash ? static_cast<int>(slash - argv[0] + 1) : 0;
    format_bounded(path, sizeof path, "%.*s%s", dir_len, argv[0], "embhttp.conf");
    read_config_file(ctx, path, false);
  }
  // argv[i] + 1 drops the dash, and an unknown name exits through find_option.
  for (i = 1; argv[i] != nullptr && argv[i][0] == '-'; i += 2) set_option(ctx, argv[i] + 1, argv[i + 1]);
}

void set_acl(embhttp_ctx* ctx, const char* value) {
  while (!ll_empty(&ctx->acl)) {
    llhead* lp = ctx->acl.next;
    ll_del(lp);
    std::free(LL_ENTRY(lp, acl_rule, link));
  }
  const char* list = value;
  vec item;
  while (next_list_item(&list, &item)) {
    char flag = 0;
    int a, b, c, d, n = 0, prefix = 32;
    if (std::sscanf(item.ptr, "%c%d.%d.%d.%d%n", &flag, &a, &b, &c, &d, &n) != 5)
      fatal("[%s]: subnet must be [+|-]x.x.x.x[/x]", item.ptr);
    if (flag != '+' && flag != '-') fatal("flag must be + or -: [%s]", item.ptr);
    if (a < 0 || a > 255 || b < 0 || b > 255 || c < 0 || c > 255 || d < 0 || d > 255)
      fatal("bad ip address: [%s]", item.ptr);
    // A slash with no number sets prefix to -1, so the range check below rejects it.
    if (item.ptr[n] == '/' && std::sscanf(item.ptr + n, "/%d", &prefix) != 1) prefix = -1;
    if (prefix < 0 || prefix > 32) fatal("bad subnet mask: %d [%s]", prefix, item.ptr);
    auto* rule = static_cast<acl_rule*>(std::calloc(1, sizeof(acl_rule)));
    if (rule == nullptr) fatal("cannot malloc subnet");
    rule->ip = (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(b) << 16) |
               (static_cast<uint32_t>(c) << 8) | static_cast<uint32_t>(d);
    // Prefix 0 is special-cased because shifting a 32-bit value by 32 is undefined. Its zero mask
    // matches every address.
    rule->mask = prefix == 0 ? 0 : 0xffffffffu << (32 - prefix);
    rule->flag = flag;
    ll_add_tail(&ctx->acl, &rule->link);
  }
}

bool acl_allows(const embhttp_ctx* ctx, uint32_t addr) {
  char verdict = '+';
  const llhead* lp;
  LL_FOREACH(&ctx->acl, lp) {
    const acl_rule* r = LL_ENTRY(const_cast<llhead*>(lp), acl_rule, link);
    if ((addr & r->mask) == r->ip) verdict = r->flag;
  }
  return verdict == '+';
}

// A null value does nothing. The name is copied because getpwnam returns static storage that later
// lookups may overwrite. Groups and gid change before the uid, since after setuid the process may
// lack the right to change them.
void set_uid(embhttp_ctx*, const char* value) {
  if (value == nullptr) return;
  struct passwd* pw = ::getpwnam(value);
  if (pw == nullptr) fatal("%s: unknown user [%s]", "set_uid", value);
  const uid_t uid = pw->pw_uid;
  const gid_t gid = pw->pw_gid;
  const std::string name = pw->pw_name;
  // The supplementary groups of root must not survive the change.
  if (::initgroups(name.c_str(), gid) != 0) fatal("%s: setgid(%s): %s", "set_uid", value, std::strerror(errno));
  if (::setgid(gid) != 0) fatal("%s: setgid(%s): %s", "set_uid", value, std::strerror(errno));
  if (::setuid(uid) != 0) fatal("%s: setuid(%s): %s", "set_uid", value, std::strerror(errno));

  uid_t ru, eu, su;
  gid_t rg, eg, sg;
  // Real, effective and saved ids must all equal the target, so no saved id remains to switch back
  // to.
  if (::getresuid(&ru, &eu, &su) != 0 || ru != uid || eu != uid || su != uid)
    fatal("%s: setuid(%s): %s", "set_uid", value, std::strerror(EPERM));
  if (::getresgid(&rg, &eg, &sg) != 0 || rg != gid || eg != gid || sg != gid)
    fatal("%s: setgid(%s): %s", "set_uid", value, std::strerror(EPERM));
  int wanted_n = 64;
  std::vector<gid_t> wanted(static_cast<size_t>(wanted_n));
  // getgrouplist fails when the buffer is too small and sets wanted_n to the count needed, so a
  // second call with that size fills it.
  if (::getgrouplist(name.c_str(), gid, wanted.data(), &wanted_n) < 0) {
    wanted.resize(static_cast<size_t>(wanted_n));
    ::getgrouplist(name.c_str(), gid, wanted.data(), &wanted_n);
  }
  wanted.resize(static_cast<size_t>(wanted_n));
  const int have_n = ::getgroups(0, nullptr);
  std::vector<gid_t> have(static_cast<size_t>(std::max(have_n, 0)));
  if (have_n > 0) ::getgroups(have_n, have.data());
  // Every group the process still has must be one the user belongs to.
  for (gid_t g : have)
    if (std::find(wanted.begin(), wanted.end(), g) == wanted.end())
      fatal("%s: setgid(%s): %s", "set_uid", value, std::strerror(EPERM));
  // If a non-root target can still become root, the drop is incomplete and the program exits.
  if (uid != 0 && ::setuid(0) == 0) fatal("%s: setuid(%s): %s", "set_uid", value, std::strerror(EPERM));
}

// Each setter reopens its log, and a null value closes it.
void set_access_log(embhttp_ctx* ctx, const char* value) { open_log(&ctx->access_log, value); }
void set_error_log(embhttp_ctx* ctx, const char* value) { open_log(&ctx->error_log, value); }

}  // namespace embhttp
