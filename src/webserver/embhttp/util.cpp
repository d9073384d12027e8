// Bounded text helpers and thin system-call wrappers of the HTTP server.

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "webserver/embhttp/defs.h"

namespace embhttp {

// Returns the length actually stored, not the length vsnprintf wanted: with size 8 and output
// "hello world" it stores "hello w" and returns 7; size 0 writes nothing.
int vformat_bounded(char* buf, size_t size, const char* fmt, va_list ap) {
  if (size == 0) return 0;
  int n = std::vsnprintf(buf, size, fmt, ap);
  if (n < 0 || static_cast<size_t>(n) >= size) n = static_cast<int>(size - 1);
  buf[n] = '\0';
  return n;
}

int format_bounded(char* buf, size_t size, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  int n = vformat_bounded(buf, size, fmt, ap);
  va_end(ap);
  return n;
}

// n is dst's capacity: at most n-1 characters are copied and dst is always terminated; n of 0
// leaves dst untouched.
void copy_bounded(char* dst, const char* src, size_t n) {
  if (n == 0) return;
  size_t i = 0;
  for (; i + 1 < n && src[i] != '\0'; ++i) dst[i] = src[i];
  dst[i] = '\0';
}

// Null when malloc fails; otherwise the caller frees the copy with free.
char* dup_bounded(const char* src, size_t n) {
  char* p = static_cast<char*>(std::malloc(n + 1));
  if (p) copy_bounded(p, src, n + 1);
  return p;
}

char* dup_string(const char* src) { return dup_bounded(src, std::strlen(src)); }

static int lower(char c) { return std::tolower(static_cast<unsigned char>(c)); }

// Walks over equal pairs while more than one character remains, then returns the difference of the
// lowered characters where it stopped, so all n matching gives 0.
int compare_nocase(const char* a, const char* b, size_t n) {
  for (; n > 1 && *a != '\0' && *b != '\0' && lower(*a) == lower(*b); --n, ++a, ++b) {
  }
  return lower(*a) - lower(*b);
}

// "html, htm" yields "html" (len 4) and leaves *list at "htm"; text starting with a separator ends
// the list, so items are never empty.
bool next_list_item(const char** list, vec* item) {
  const char* s = *list;
  if (s == nullptr || *s == '\0' || *s == ',' || *s == ' ') return false;
  item->ptr = s;
  item->len = static_cast<int>(std::strcspn(s, ", "));
  s += item->len;
  s += std::strspn(s, ", ");
  *list = s;
  return true;
}

// "index.HTML" against "htm, html": k=3 fails because path[6] is not a dot, k=4 finds the dot at
// path[5] and the case-blind compare matches.
bool has_extension(const char* path, const char* ext_list) {
  const size_t path_len = std::strlen(path);
  vec ext;
  while (next_list_item(&ext_list, &ext)) {
    const size_t k = static_cast<size_t>(ext.len);
    if (path_len > k && path[path_len - k - 1] == '.' &&
        compare_nocase(path + path_len - k, ext.ptr, k) == 0)
      return true;
  }
  return false;
}

// Keeps the status flags already set; -1 if either fcntl call fails.
int set_nonblocking(int fd) {
  int flags = ::fcntl(fd, F_GETFL, 0);
  if (flags == -1) return -1;
  if (::fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0) return -1;
  return 0;
}

int set_close_on_exec(int fd) { return ::fcntl(fd, F_SETFD, FD_CLOEXEC); }

// Reads errno as it is now, so call it before anything else can change it.
const char* last_error_text() { return std::strerror(errno); }

int sys_open(const char* path, int flags, int mode) { return ::open(path, flags, mode); }
int sys_stat(const char* path, struct stat* st) { return ::stat(path, st); }
int sys_mkdir(const char* path, int mode) { return ::mkdir(path, static_cast<mode_t>(mode)); }
int sys_rename(const char* a, const char* b) { return ::rename(a, b); }
int sys_remove(const char* path) { return ::remove(path); }
char* sys_getcwd(char* buf, size_t size) { return ::getcwd(buf, size); }

// Text for an HTML page: markup characters and both quotes as entities; null reads as empty.
std::string html_escape(const char* s) {
  std::string out;
  for (; s && *s; ++s) {
    switch (*s) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += *s;
    }
  }
  return out;
}

}  // namespace embhttp
