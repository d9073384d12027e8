// Finding the end of a message head and picking the known headers out of it.

#include <cstdio>
#include <cstring>

#include "webserver/embhttp/defs.h"

namespace embhttp {

// Returns the head's length including its blank line (LF LF or LF CR LF). It returns 0 while no
// blank line has arrived, and -1 on a control byte other than CR and LF, tab included. Example:
// "GET / HTTP/1.0\r\n\r\n" has its first LF at 15, followed by CR LF, so the result is 15 + 3 =
// 18.
int get_headers_len(const char* buf, size_t len) {
  if (len < 2) return 0;
  const unsigned char* s = reinterpret_cast<const unsigned char*>(buf);
  const unsigned char* last = s + len - 1;  // only ever looked at as the byte after
  for (const unsigned char* p = s; p < last; ++p) {
    const unsigned char ch = *p;
    if (!((ch >= 0x20 && ch <= 0x7e) || ch == '\r' || ch == '\n' || ch >= 0x80)) return -1;
    if (ch == '\n') {
      if (p[1] == '\n') return static_cast<int>(p - s) + 2;
      // The p + 2 <= last test keeps p[2] inside the buffer.
      if (p + 2 <= last && p[1] == '\r' && p[2] == '\n') return static_cast<int>(p - s) + 3;
    }
  }
  return 0;
}

namespace {

// Sets how a matched value is stored. TEXT is a vec pointing into the parsed text, NUMBER is a
// big_int_t and DATE is a time_t.
enum kind { TEXT, NUMBER, DATE };

struct known_header {
  const char* name;
  int len;
  kind k;
  size_t offset;
};

// Each len is strlen(name), colon and one space included, and the name is matched as a prefix of
// the line. The entry with len 0 ends the scan in parse_headers.
const known_header known_headers[] = {
    {"Content-Length: ", 16, NUMBER, offsetof(parsed_headers, content_length)},
    {"Content-Type: ", 14, TEXT, offsetof(parsed_headers, content_type)},
    {"User-Agent: ", 12, TEXT, offsetof(parsed_headers, user_agent)},
    {"If-Modified-Since: ", 19, DATE, offsetof(parsed_headers, if_modified_since)},
    {"Authorization: ", 15, TEXT, offsetof(parsed_headers, authorization)},
    {"Referer: ", 9, TEXT, offsetof(parsed_headers, referer)},
    {"Cookie: ", 8, TEXT, offsetof(parsed_headers, cookie)},
    {"Location: ", 10, TEXT, offsetof(parsed_headers, location)},
    {"Status: ", 8, NUMBER, offsetof(parsed_headers, status)},
    {"Range: ", 7, TEXT, offsetof(parsed_headers, range)},
    {"Connection: ", 12, TEXT, offsetof(parsed_headers, connection)},
    {"Transfer-Encoding: ", 19, TEXT, offsetof(parsed_headers, transfer_encoding)},
    {nullptr, 0, TEXT, 0},
};

const char* const month_names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Reads an unsigned decimal number as the engine always did (leading blanks
// skipped, stopping at the first non-digit, wrapping on overflow), and tells
// whether the text was a clean number.
big_int_t read_number(const char* s, const char* end, bool* clean) {
  while (s < end && (*s == ' ' || *s == '\t')) ++s;
  big_int_t v = 0;
  bool digits = false, overflow = false;
  // Example: " 42\r" gives 42, clean. "12a" gives 12, not clean, because 'a' is left before end.
  for (; s < end && *s >= '0' && *s <= '9'; ++s) {
    const big_int_t d = static_cast<big_int_t>(*s - '0');
    // The test is true exactly when v * 10 + d would pass UINT64_MAX. v still wraps, but the
    // result no longer counts as clean.
    if (v > (UINT64_MAX - d) / 10) overflow = true;
    v = v * 10 + d;
    digits = true;
  }
  while (s < end && (*s == ' ' || *s == '\t' || *s == '\r')) ++s;
  *clean = digits && !overflow && s == end;
  return v;
}

}  // namespace

time_t parse_http_date(const char* s, int len) {
  // sscanf needs a terminated string, so at most 127 bytes are copied.
  char text[128];
  if (len < 0) len = 0;
  if (static_cast<size_t>(len) >= sizeof text) len = sizeof text - 1;
  std::memcpy(text, s, static_cast<size_t>(len));
  text[len] = '\0';

  int day = 0, year = 0, hour = 0, minute = 0, second = 0;
  char mon[4] = "";
  // A value of the form "Wkd, DD Mon YYYY hh:mm:ss" fails the first two layouts at the weekday and
  // matches the third. Month names are compared with strcmp, so "nov" is refused.
  if (std::sscanf(text, "%d/%3s/%d %d:%d:%d", &day, mon, &year, &hour, &minute, &second) != 6 &&
      std::sscanf(text, "%d %3s %d %d:%d:%d", &day, mon, &year, &hour, &minute, &second) != 6 &&
      std::sscanf(text, "%*3s, %d %3s %d %d:%d:%d", &day, mon, &year, &hour, &minute, &second) != 6 &&
      std::sscanf(text, "%d-%3s-%d %d:%d:%d", &day, mon, &year, &hour, &minute, &second) != 6)
    return 0;  // an unreadable date counts as absent
  int month = -1;
  for (int i = 0; i < 12; ++i)
    if (std::strcmp(mon, month_names[i]) == 0) month = i;
  if (month < 0) return 0;
  long long y = year;
  // Two-digit years: 99 becomes 1999 and 05 becomes 2005.
  if (y > 1900) {
  } else if (y < 70) {
    y += 2000;
  } else {
    y += 1900;
  }
  // Fields out of range are carried over by timegm; absurd ones count as unreadable.
  const long long limit = 1000000;
  if (y < 0 || y > 9999 || day < -limit || day > limit || hour < -limit || hour > limit ||
      minute < -limit || minute > limit || second < -limit || second > limit)
    return 0;
  struct tm tm;
  std::memset(&tm, 0, sizeof tm);
  tm.tm_year = static_cast<int>(y - 1900);
  tm.tm_mon = month;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  const time_t t = timegm(&tm);
  return t == static_cast<time_t>(-1) ? 0 : t;
}

// Walks the head line by line and fills the field of the first table entry a line starts with.
// Lines matching no entry are skipped, and a repeated header overwrites the earlier one. TEXT
// fields point into s, so s must outlive ph.
void parse_headers(const char* s, int len, parsed_headers* ph) {
  const char* end = s + len;
  while (s < end) {
    const char* nl = static_cast<const char*>(std::memchr(s, '\n', static_cast<size_t>(end - s)));
    const char* line_end = nl ? nl : end;
    for (const known_header* h = known_headers; h->len > 0; ++h) {
      // Requiring len < end - s keeps the compare inside the text and leaves at least one byte
      // after the name.
      if (!(h->len < end - s) || compare_nocase(s, h->name, static_cast<size_t>(h->len)) != 0) continue;
      const char* v = s + h->len;
      if (v > line_end) break;
      char* field = reinterpret_cast<char*>(ph) + h->offset;
      if (h->k == TEXT) {
        const char* ve = line_end;
        // Drops the CR of a CRLF ending: "Cookie: a=1\r\n" gives "a=1", length 3.
        if (ve > v && ve[-1] == '\r') --ve;
        vec* text = reinterpret_cast<vec*>(field);
        text->ptr = v;
        text->len = static_cast<int>(ve - v);
        // Only the header's presence is flagged; the value, even an empty one, does not matter
        // here.
        if (h->offset == offsetof(parsed_headers, transfer_encoding)) ph->flags |= HDR_TRANSFER_ENCODING;
      } else if (h->k == NUMBER) {
        bool clean = false;
        const big_int_t n = read_number(v, line_end, &clean);
        big_int_t* num = reinterpret_cast<big_int_t*>(field);
        if (h->offset == offsetof(parsed_headers, content_length)) {
          if (!clean) ph->flags |= HDR_LENGTH_MALFORMED;
          // Two Content-Length lines of 5 and 6 set the conflict flag, while a repeated 5 does
          // not. The field keeps the last value read.
          if ((ph->flags & HDR_LENGTH_SEEN) && *num != n) ph->flags |= HDR_LENGTH_CONFLICT;
          ph->flags |= HDR_LENGTH_SEEN;
        }
        *num = n;
      } else {
        *reinterpret_cast<time_t*>(field) = parse_http_date(v, static_cast<int>(line_end - v));
      }
      break;
    }
    // A last line with no LF is still parsed; end stops the walk.
    s = nl ? nl + 1 : end;
  }
}

}  // namespace embhttp
