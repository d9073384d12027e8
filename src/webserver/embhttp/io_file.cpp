// File answers (ranges, entity tags, dates), PUT uploads and directory listings.

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/SourceUrl.h"
#include "webserver/embhttp/defs.h"

namespace embhttp {

namespace {

// Plain read on the file descriptor; for a range, get_file has already seeked to its first byte.
int read_file(stream* s, void* buf, size_t len) { return static_cast<int>(::read(s->chan.fd, buf, len)); }

// PUT: the body goes into the file as it arrives; the answer comes when every
// byte has been written, and a failed or short write is an error, not success.
int write_file(stream* s, const void* buf, size_t len) {
  conn* c = s->c;
  const ssize_t n = len > 0 ? ::write(s->chan.fd, buf, len) : 0;
  // An interrupted or would-block write answers -1 and leaves errno as it is, so the same bytes
  // can be written again.
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return -1;
  // A write that takes fewer bytes than given counts as a failure. The connection is marked to
  // close and errno becomes EIO.
  if ((len > 0 && n <= 0) || static_cast<size_t>(n) < len) {
    c->must_close = 1;
    send_error(c, 500, "PUT Error");
    errno = EIO;
    return n > 0 ? static_cast<int>(n) : -1;
  }
  // Example: a length of 1000 with 900 bytes taken and n 100 ends the upload, so the data is
  // synced before the answer is built.
  if (c->body_taken + static_cast<big_int_t>(n) >= c->rem.content_len) {
    if (::fsync(s->chan.fd) != 0) {
      c->must_close = 1;
      send_error(c, 500, "PUT Error");
      return static_cast<int>(n);
    }
    io_clear(&s->io);
    // The answer uses c->status and says Connection: close; must_close matches that.
    const int h = format_bounded(io_space(&s->io), io_space_len(&s->io),
                                 "HTTP/1.1 %d OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", c->status);
    s->io.head = static_cast<uint64_t>(h);
    s->headers_len = h;
    c->must_close = 1;
    stop_stream(s);
  }
  return static_cast<int>(n);
}

void close_file(stream* s) { ::close(s->chan.fd); }

// Room a listing row may need at most: a name of 255 bytes escaped, the address escaped twice.
constexpr size_t kRowRoom = 65536;

int read_dir(stream* s, void* buf, size_t len) {
  conn* c = s->c;
  // Too little room means later, not the end: the buffer drains and comes back.
  if (len < kRowRoom) {
    errno = EAGAIN;
    return -1;
  }
  char* out = static_cast<char*>(buf);
  size_t used = 0;
  const std::string base = html_escape(c->uri);
  const std::string href_base = SourceUrl::escapedFilePath(c->uri);
  // Rows are added while at least kRowRoom bytes are free. The loop ends when room runs short or
  // readdir finds no more entries.
  while (len - used >= kRowRoom) {
    errno = 0;
    struct dirent* de = ::readdir(s->chan.dir.dirp);
    // At the end of the directory the table is closed and F_CLOSED marks the listing as complete.
    if (de == nullptr) {
      static const char tail[] = "</table></pre></body></html>\n";
      std::memcpy(out + used, tail, sizeof tail - 1);
      used += sizeof tail - 1;
      s->flags |= F_CLOSED;
      break;
    }
    // ".." stays, so the listing links to the parent directory.
    if (std::strcmp(de->d_name, ".") == 0 || std::strcmp(de->d_name, ".htpasswd") == 0) continue;
    // The name is appended with no separator, so the stored directory path is joined to it as it
    // stands.
    std::string path = std::string(s->chan.dir.path) + de->d_name;
    struct stat st;
    char size[64] = "-", date[64] = "-";
    bool is_dir = false;
    // If stat fails, the entry is still listed, as a plain file with "-" for size and date.
    if (::stat(path.c_str(), &st) == 0) {
      is_dir = S_ISDIR(st.st_mode);
      // Example sizes: 500 prints "500"; 1024 and 2048 print "2k" and "3k", since the kilobyte
      // count is rounded up by adding 1; 3145728 prints "3.0M".
      if (is_dir)
        copy_bounded(size, "&lt;DIR&gt;", sizeof size);
      else if (st.st_size < 1024)
        format_bounded(size, sizeof size, "%lu", static_cast<unsigned long>(st.st_size));
      else if (st.st_size < 1048576)
        format_bounded(size, sizeof size, "%luk", static_cast<unsigned long>(st.st_size / 1024) + 1);
      else
        format_bounded(size, sizeof size, "%.1fM", static_cast<double>(static_cast<float>(st.st_size) / 1048576.0f));
      struct tm tm;
      // Listing dates use local time, while the answer headers use GMT.
      localtime_r(&st.st_mtime, &tm);
      std::strftime(date, sizeof date, "%d-%b-%Y %H:%M", &tm);
    }
    // The link gets a trailing slash for directories, so following it opens the directory's own
    // listing.
    const std::string row = "<tr><td><a href=\"" + href_base + SourceUrl::escapedFilePath(de->d_name) +
                            (is_dir ? "/" : "") + "\">" + html_escape(de->d_name) + (is_dir ? "/" : "") +
                            "</a></td><td>&nbsp;" + date + "</td><td>&nbsp;&nbsp;" + size + "</td></tr>\n";
    std::memcpy(out + used, row.data(), row.size());
    used += row.size();
  }
  (void)base;
  if (used == 0 && !(s->flags & F_CLOSED)) {
    errno = EAGAIN;
    return -1;
  }
  return static_cast<int>(used);
}

void close_dir(stream* s) {
  ::closedir(s->chan.dir.dirp);
  // The path allocated for the listing is freed here, or by get_dir if opening fails.
  std::free(s->chan.dir.path);
}

}  // namespace

const struct io_class io_file = {"file", read_file, write_file, close_file};
// Listings have no write hook: nothing is ever written into a directory stream.
const struct io_class io_dir = {"dir", read_dir, nullptr, close_dir};

void get_file(conn* c, const struct stat* st) {
  if (c->mime_type.len == 0) c->mime_type = get_mime_type(c->ctx, c->uri, static_cast<int>(std::strlen(c->uri)));
  const big_int_t size = static_cast<big_int_t>(st->st_size);
  big_int_t length = size;
  int status = 200;
  const char* reason = "OK";
  char range[64] = "";
  unsigned long first = 0, last = 0;
  int fields = 0;
  const vec& r = c->hdrs.range;
  // Only the first 127 bytes of the Range header are examined. Examples: "bytes=100-199" gives
  // fields 2; "bytes=100-" gives fields 1; "bytes=-500" and "bytes=0-9,20-29" give fields 0, so
  // the whole file is sent.
  if (r.ptr != nullptr) {
    char value[128];
    copy_bounded(value, r.ptr, std::min(sizeof value, static_cast<size_t>(r.len) + 1));
    // One plain range only: suffix, multiple and backward ranges get the whole file.
    if (std::strchr(value, ',') == nullptr && std::strncmp(value, "bytes=", 6) == 0 &&
        std::isdigit(static_cast<unsigned char>(value[6])))
      fields = std::sscanf(value, "bytes=%lu-%lu", &first, &last);
  }
  if (fields >= 1 && !(fields == 2 && last < first)) {
    if (first >= size) {
      char header[96];
      format_bounded(header, sizeof header, "Content-Range: bytes */%lu\r\n", static_cast<unsigned long>(size));
      stop_stream(&c->loc);
      send_error(c, 416, "Range Not Satisfiable", header);
      return;
    }
    // Example: size 1000 and "bytes=900-5000" give last 999 and length 100, answered as "bytes
    // 900-999/1000".
    if (fields == 1 || last >= size) last = static_cast<unsigned long>(size - 1);
    length = last - first + 1;
    // The seek puts read_file at the range's first byte.
    if (::lseek(c->loc.chan.fd, static_cast<off_t>(first), SEEK_SET) < 0) {
      stop_stream(&c->loc);
      send_error(c, 500, "Internal Error");
      return;
    }
    format_bounded(range, sizeof range, "Content-Range: bytes %lu-%lu/%lu\r\n", first, last,
                   static_cast<unsigned long>(size));
    status = 206;
    reason = "Partial Content";
  }
  char date[64], modified[64], etag[64];
  struct tm tm;
  gmtime_r(&current_time, &tm);
  std::strftime(date, sizeof date, "%a, %d %b %Y %H:%M:%S GMT", &tm);
  gmtime_r(&st->st_mtime, &tm);
  std::strftime(modified, sizeof modified, "%a, %d %b %Y %H:%M:%S GMT", &tm);
  // The tag is the mtime and the size in hex, so a change to either gives a new tag.
  format_bounded(etag, sizeof etag, "%lx.%lx", static_cast<unsigned long>(st->st_mtime),
                 static_cast<unsigned long>(size));
  io* o = &c->loc.io;
  const int h = format_bounded(io_space(o), io_space_len(o),
                               "HTTP/1.1 %d %s\r\nDate: %s\r\nLast-Modified: %s\r\nEtag: \"%s\"\r\nContent-Type: "
                               "%.*s\r\nContent-Length: %lu\r\nAccept-Ranges: bytes\r\n%s%s\r\n",
                               status, reason, date, modified, etag, c->mime_type.len, c->mime_type.ptr,
                               static_cast<unsigned long>(length), range,
                               // Said aloud, so that no client sends a next request the server will not read.
                               wants_close(c) ? "Connection: close\r\n" : "");
  o->head = static_cast<uint64_t>(h);
  c->loc.headers_len = h;
  c->loc.content_len = length;
  c->loc.io_class = &io_file;
  c->loc.flags |= F_READ | F_ALWAYS_READY;
  c->status = status;
  // HEAD and empty files end after the headers.
  if (c->method == METHOD_HEAD || length == 0) {
    stop_stream(&c->loc);
    c->loc.content_len = length ? length : 1;  // a known length keeps the connection
  }
}

// The listing has no Content-Length and ends when the stream closes, so the connection is always
// closed after it.
void get_dir(conn* c) {
  DIR* d = ::opendir(c->loc.chan.dir.path);
  if (d == nullptr) {
    std::free(c->loc.chan.dir.path);
    send_error(c, 500, "Cannot open directory");
    return;
  }
  c->loc.chan.dir.dirp = d;
  const std::string p = html_escape(c->uri);
  io* o = &c->loc.io;
  const int h = format_bounded(
      io_space(o), io_space_len(o),
      "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Type: text/html; charset=utf-8\r\n\r\n<html><head><title>Index "
      "of %s</title><style>th {text-align: left;}</style></head><body><h1>Index of %s</h1><pre><table "
      "cellpadding=\"0\"><tr><th>Name</th><th>Modified</th><th>Size</th></tr><tr><td colspan=\"3\"><hr></td></tr>",
      p.c_str(), p.c_str());
  o->head = static_cast<uint64_t>(h);
  c->status = 200;
  c->loc.io_class = &io_dir;
  c->loc.flags |= F_READ | F_ALWAYS_READY;
  c->must_close = 1;
  if (c->method == METHOD_HEAD) stop_stream(&c->loc);
}

// Creates each missing directory on the way to path, starting the search two bytes in. It answers
// -1 if a prefix is 4096 bytes or longer or mkdir fails, 0 if path ends in '/', and 1 otherwise.
// Example: "./a/b/f.txt" makes "./a" and "./a/b", then answers 1; "./a/" answers 0.
int put_dir(const char* path) {
  const size_t len = std::strlen(path);
  for (const char* s = len > 2 ? path + 2 : path + len; (s = std::strchr(s, '/')) != nullptr; ++s) {
    const size_t n = static_cast<size_t>(s - path);
    if (n >= 4096) return -1;
    char dir[4096];
    std::memcpy(dir, path, n);
    dir[n] = '\0';
    struct stat st;
    if (::stat(dir, &st) != 0 && ::mkdir(dir, 0755) != 0) return -1;
    if (s[1] == '\0') return 0;
  }
  return 1;
}

// Answers the descriptor or -1. An existing file is truncated; a new one gets mode 0644.
int open_put_target(const char* path) {
  // Never through a link: the target is the named file itself.
  return ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0644);
}

}  // namespace embhttp
